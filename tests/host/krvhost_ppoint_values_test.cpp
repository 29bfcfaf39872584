// P-points typed into krvhost on a fresh sample project: compiled from the
// phrase and evaluated in expressions, in the frame of the current
// element's owner; a p-point that cannot be read, a bolting value of an end
// that is not flanged and an element that cannot be found each print their
// message.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class PpointValuesOnTheSample : public ::testing::Test {
protected:
    SampleProject project;
};

TEST_F(PpointValuesOnTheSample, PpointAttributesAreTheirValuesInExpressions) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/Z1", "/Z1\n"},
        // /EL2 turns 45 degrees: its leave p-point lies back along the bend.
        {"Q (PP 2 OF /EL2 PPOS)", "PPOS E 985mm N 15mm U 0mm\n"},
        {"Q (PP 2 OF /EL2 PDIR)", "PDIR W 45 N\n"},
        {"Q (PP 2 OF /EL2 PPBO)", "PPBO 50mm\n"},
        // The reducer is arrived at by its p-point 2, its small end.
        {"Q (PA OF /R1 PPBO)", "PPBO 50mm\n"},
        {"/EL2", "/EL2\n"},
        {"Q (PL PPCO)", "PPCO BWD\n"},
        {"Q (PP 9 PPOS)", "(2,201)   Attribute PPOS of ELBO /EL2 cannot be read\n In line 11 of Command/Form Input\n"
                          "Q (PP 9 PPOS)\n"},
        {"Q (PP 2 BOLT 1 BDIA)", "(61,641)  P-point 2 of ELBO /EL2 is not a flanged end\n"
                                 " In line 12 of Command/Form Input\nQ (PP 2 BOLT 1 BDIA)\n"},
        {"Q (PP 2 OF /NOSUCH PPBO)", "(2,109)   /NOSUCH cannot be found\n In line 13 of Command/Form Input\n"
                                     "Q (PP 2 OF /NOSUCH PPBO)\n"},
        {"Q NAME", "NAME /EL2\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

// A nozzle is placed by its own geometry but names a catalogue component, by
// its CATR (/N1) or only through its specification (/N3): its p-points, bores
// and directions are the catalogue's. A primitive of its own geometry still
// has no bore.
TEST_F(PpointValuesOnTheSample, NozzlesTakeTheirPpointsFromTheirCatalogue) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/N1", "/N1\n"},
        {"Q PPOS 1", "PPOS E 0mm N 0mm U 2200mm\n"},
        {"Q PPBO 1", "PPBO 100mm\n"},
        {"Q PDIR 1", "PDIR U\n"},
        // Where /P100/B1's head meets it.
        {"Q PPOS 1 WRT /*", "PPOS E 5000mm N 2000mm U 2200mm\n"},
        {"/N3", "/N3\n"},
        {"Q PPBO 1", "PPBO 100mm\n"},
        {"Q PDIR 1 WRT /*", "PDIR S\n"},
        {"Q PPOS 2", "(2,201)   Attribute PPOS of NOZZ /N3 cannot be read\n In line 12 of Command/Form Input\n"
                     "Q PPOS 2\n"},
        {"/SHELL", "/SHELL\n"},
        {"Q PPBO 1", "(2,201)   Attribute PPBO of CYLI /SHELL cannot be read\n In line 14 of Command/Form Input\n"
                     "Q PPBO 1\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
