// Orientation, rotation and construction pins typed into krvhost on a fresh
// sample project: the pump turned by axis clauses and rotations, a beam
// flipped end for end, and a pin placed in the world and read in the turned
// vessel's frame; refusals leave the element as it was.
#include <gtest/gtest.h>

#include "host_run.h"

namespace krv::testing {
namespace {

class OrientedOnTheSample : public ::testing::Test {
protected:
    void expect_answers(const Exchange& exchange) {
        ASSERT_TRUE(project.built()) << project.build_errors();
        const HostRun run = run_on_design(project, typed_lines(exchange));
        EXPECT_EQ(run.status, 0) << run.err;
        testing::expect_answers(run, exchange);
    }

    SampleProject project;
};

TEST_F(OrientedOnTheSample, AxisClausesStoreTheOrientationTheyDescribe) {
    expect_answers({
        {"/PUMP", "/PUMP\n"},
        {"ORIENTATE Y IS E AND Z IS U", ""},
        {"Q ORI", "?"},
        // One clause: Z is kept along the owner's Z.
        {"ORIENTATE X IS N", ""},
        {"Q ORI", "?"},
        // Axis and target both along X: Z is kept and nothing turns.
        {"ORIENTATE X IS X", ""},
        {"Q ORI", "?"},
        {"Q POS", "POS E 5000mm N 4000mm U 0mm\n"},
    });
}

TEST_F(OrientedOnTheSample, RotationsTurnAboutTheOriginOrAlignAnAxis) {
    expect_answers({
        {"/PUMP", "/PUMP\n"},
        {"ROTATE BY 90 ABOUT U", ""},
        {"Q ORI", "?"},
        {"Q POS", "POS E 5000mm N 4000mm U 0mm\n"},
        {"ROTATE ALIGN X WITH E", ""},
        {"Q ORI", "?"},
        {"ROTATE BY 90 ABOUT U THROUGH E 5000 N 3000", ""},
        {"Q POS", "?"},
        {"Q ORI", "?"},
    });
}

TEST_F(OrientedOnTheSample, RefusalsLeaveTheElementAsItWas) {
    expect_answers({
        {"/P100/B1", "/P100/B1\n"},
        {"ORIENTATE X IS N", "?"},
        {"/PUMP", "/PUMP\n"},
        {"ORIENTATE X IS N AND Y IS N", "?"},
        {"FLIP", "?"},
        {"ROTATE ALIGN Z WITH N", "?"},
        {"Q ORI", "?"},
    });
}

TEST_F(OrientedOnTheSample, AFlipExchangesTheEndsAndMeasuresMembersFromTheOtherEnd) {
    expect_answers({
        {"/BEAM1", "/BEAM1\n"},
        {"NEW SNOD", ""},
        {"ZDIS 1000", ""},
        {"/BEAM1", "/BEAM1\n"},
        {"FLIP", ""},
        {"Q POSS", "?"},
        {"Q POSE", "?"},
        {"Q DRNS", "?"},
        {"Q DRNE", "?"},
        {"FIRST MEMBER", "?"},
        {"Q ZDIS", "?"},
        {"/BEAM1", "/BEAM1\n"},
        {"FLIP", ""},
        {"Q POSS", "?"},
        {"Q DRNS", "?"},
        {"FIRST MEMBER", "?"},
        {"Q ZDIS", "?"},
    });
}

TEST_F(OrientedOnTheSample, PinsArePlacedInTheWorldAndQueriedInAnyFrame) {
    expect_answers({
        {"/PUMP", "/PUMP\n"},
        {"PIN 3 AT E 100 N 200 U 300", ""},
        {"Q PIN 3 POS WRT /VESSEL", "?"},
        {"Q PIN 3 POS", "?"},
        {"PIN 3 DIRECTION N", ""},
        {"Q PIN DIRECTION WRT /VESSEL", "?"},
        {"Q PIN STATE", "?"},
        {"PIN 11 ON", "?"},
        {"Q PIN NUMBER", "?"},
        {"PIN 0 OFF", "?"},
        {"PIN 4 COPY", "?"},
    });
}

}  // namespace
}  // namespace krv::testing
