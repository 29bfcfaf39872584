// One co-ordinate of a construction pin typed into krvhost on a fresh sample
// project: the axis word picks the co-ordinate, a reversed word negates it,
// and WRT reads it in another element's turned frame.
#include <gtest/gtest.h>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(PinCoordinatesOnTheSample, AxisWordsPickOneCoordinateInTheFrame) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/PUMP", "/PUMP\n"},
        {"PIN 3 AT E 100 N 200 U 300", ""},
        {"Q PIN 3 E", "100mm\n"},
        {"Q PIN N", "200mm\n"},
        {"Q PIN UP", "300mm\n"},
        {"Q PIN W", "-100mm\n"},
        {"Q PIN D", "-300mm\n"},
        // The pin stands at (-1800, 4900, 300) in the vessel's frame.
        {"Q PIN E WRT /VESSEL", "-1800mm\n"},
        {"Q PIN S WRT /VESSEL", "-4900mm\n"},
        // The query moves nothing: the position is as it was.
        {"Q PIN POS", "Position E 100mm N 200mm U 300mm\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
