// A component moved to the bottom or top through krvhost on a fresh sample
// project: the elbow after the head of /P100/B1 (connected, facing up at
// U 2200) is placed by the end it leaves by, which runs east: moved down to
// the bottom, the highest point of that end's rim (its outside diameter is
// 114.3) comes onto the plane through the head, or the distance given below
// it. Only the position changes.
#include <gtest/gtest.h>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(ComponentBottomOnTheSample, TheLeaveEndsRimStopsOnThePlaneThroughThePredecessor) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/P100/EL1", "/P100/EL1\n"},
        {"PRECISION DECIMALS 1", ""},
        {"Q LOCATION OF P2", "E 5152.4mm N 2000mm U 3000mm\n"},
        {"MOVE D TO BOTTOM", ""},
        {"Q LOCATION OF P2", "E 5152.4mm N 2000mm U 2142.9mm\n"},
        {"MOVE D TO BOTTOM DISTANCE 100", ""},
        {"Q LOCATION OF P2", "E 5152.4mm N 2000mm U 2042.9mm\n"},
        {"Q POS", "POS E 5000mm N 2000mm U 2042.9mm\n"},
        {"Q ORI", "ORI Y is E and Z is S\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
