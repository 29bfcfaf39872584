// The pipe router typed into krvhost on the sample's routing site: the
// routing frame named, a branch routed with its report on the request
// channel, the elbow it gets read back in a second session, a branch whose
// tail joins the first through a new tee, and the settings' query.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class PipeRouterOnTheSample : public ExchangeOnTheSample {};

TEST_F(PipeRouterOnTheSample, ABranchIsRoutedReportedAndKept) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    expect_answers({
        {"PIPEROUTE FRAME /RFRAME", ""},
        {"PIPEROUTE ROUTE /RP/B1", "Branch /RP/B1 \nNo of Elbows  = 1\nTotal Branch Length = 3000.00\n"},
        {"/RP/B1", "/RP/B1\n"},
        {"Q HDIR", "HDIR N\n"},
        {"Q TDIR", "TDIR W\n"},
        {"FIRST MEMBER", "ELBO 1 of BRAN /RP/B1\n"},
        {"Q POS", "POS E 0mm N 2000mm U 0mm\n"},
        // The elbow is the branch's only member.
        {"NEXT", "(2,113)   No element found from ELBO =8193/236\n In line 11 of Command/Form Input\nNEXT\n"},
        // The second branch's tail leads onto the first: it joins it halfway
        // along its first leg through a tee, and ends on the tee's branch.
        {"PIPEROUTE ROUTE /RP/B2", "Branch /RP/B2 \nNo of Elbows  = 0\nTotal Branch Length = 500.00\n"},
        {"/RP/B2", "/RP/B2\n"},
        {"Q TREF", "TREF TEE 1 of BRAN /RP/B1\n"},
        {"Q TPOS", "TPOS E 64mm N 1000mm U 0mm\n"},
        {"PIPEROUTE CLEARANCE 4.9", ""},
        {"PIPEROUTE BENDS", ""},
        {"PIPEROUTE OBSTACLES /ROBST", ""},
        {"Q PIPEROUTE",
         "Routing frame element EQUI /RFRAME \nRouting plane elements none \nPreferred volume elements none \n"
         "Obstacle elements \n/ROBST\nClearance factor 4 \n"},
        // Malformed lines change nothing.
        {"PIPEROUTE CLEARANCE",
         "(47,62)   The command is not complete\n In line 20 of Command/Form Input\nPIPEROUTE CLEARANCE^^\n"},
        {"PIPEROUTE FRAME", "(47,62)   The command is not complete\n In line 21 of Command/Form Input\nPIPEROUTE FRAME^^\n"},
        {"SAVEWORK", ""},
    });
    const HostRun second = run_on_design(project, "/RP/B1\nQ HDIR\nQ TDIR\nFIRST MEMBER\nQ POS\nNEXT\nQ POS\nFINISH\n");
    EXPECT_EQ(second.status, 0) << second.err;
    testing::expect_answers(second, {{"/RP/B1", "/RP/B1\n"},
                                     {"Q HDIR", "HDIR N\n"},
                                     {"Q TDIR", "TDIR W\n"},
                                     {"FIRST MEMBER", "TEE 1 of BRAN /RP/B1\n"},
                                     {"Q POS", "POS E 0mm N 1000mm U 0mm\n"},
                                     {"NEXT", "ELBO 1 of BRAN /RP/B1\n"},
                                     {"Q POS", "POS E 0mm N 2000mm U 0mm\n"}});
}

}  // namespace
}  // namespace krv::testing
