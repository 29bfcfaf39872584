// P-lines typed into krvhost on a fresh sample project: a place along a
// p-line is its position there, an axis its direction, and a phrase that asks
// nothing is the p-line's name; a key the element has no p-line for prints
// its message. /BEAM1 runs east from (0 0 3000) to (4000 0 3000).
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class PlineValuesOnTheSample : public ::testing::Test {
protected:
    SampleProject project;
};

TEST_F(PlineValuesOnTheSample, PlineOperandsAreTheirPositionsDirectionsAndNames) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/Z1", "/Z1\n"},
        // Named from another element, in the world and in the current
        // element's owner's frame.
        {"Q (PPLINE TOS OF /BEAM1 PROPORTION 0.5 WRT /* )", "PLPOS E 2000mm N 0mm U 3000mm\n"},
        {"/BEAM1", "/BEAM1\n"},
        {"Q (PPLINE TOS PROPORTION 0.5)", "PLPOS E 2000mm N 0mm U 3000mm\n"},
        {"Q (PPLINE TOS PROPORTION 0.25 FROM END)", "PLPOS E 3000mm N 0mm U 3000mm\n"},
        {"Q (PPLINE TOS DISTANCE 100)", "PLPOS E 100mm N 0mm U 3000mm\n"},
        {"Q (PPLINE TOS Z DIR)", "PLDIR U\n"},
        {"Q (PPLINE TOS - Z DIR)", "PLDIR D\n"},
        {"Q (PPLINE TOS X DIR PROPORTION 0.5)", "PLDIR S\n"},
        {"Q (PPLINE TOS OF /BEAM1 )", "Pline TOS of /BEAM1\n"},
        {"Q (PPLINE XXX PROPORTION 0.5)", "(2,220)   Attribute PLPOS of SCTN /BEAM1 cannot be formed\n"
                                          " In line 14 of Command/Form Input\nQ (PPLINE XXX PROPORTION 0.5)\n"},
        {"Q NAME", "NAME /BEAM1\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
