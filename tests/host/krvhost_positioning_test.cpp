// The positioning commands through krvhost on a fresh sample project: /PUMP
// (an unturned equipment at E 5000 N 4000 with its casing, a cylinder of
// diameter 600, 1500 above it) placed absolutely, relatively, along a
// direction and at a clearance from /SHELL, the cylinder of /VESSEL, which is
// turned a quarter about Z and ends at N 3500.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class PositioningOnTheSample : public ExchangeOnTheSample {};

TEST_F(PositioningOnTheSample, AbsoluteAndRelativePositionsAreStoredInTheOwnersFrame) {
    expect_answers({
        {"/PUMP", "/PUMP\n"},
        {"AT E 6000 N 4000", ""},
        {"Q POS", "POS E 6000mm N 4000mm U 0mm\n"},
        // Given in the turned frame of the vessel, stored in the zone's.
        {"AT E 1000 N 500 WRT /VESSEL", ""},
        {"Q POS", "POS E 4500mm N 3000mm U 0mm\n"},
        {"AT E 5000 N 4000", ""},
        {"BY N 500", ""},
        {"Q POS", "POS E 5000mm N 4500mm U 0mm\n"},
        {"BY S 500", ""},
        {"MOVE N DISTANCE 200", ""},
        {"Q POS", "POS E 5000mm N 4200mm U 0mm\n"},
        {"MOVE S DIST 200", ""},
        {"MOVE E THROUGH E 6000", ""},
        {"Q POS", "POS E 6000mm N 4000mm U 0mm\n"},
        // The casing moves with its equipment.
        {"/CASING", "/CASING\n"},
        {"Q POS WRT /*", "POS E 6000mm N 4000mm U 1500mm\n"},
    });
}

TEST_F(PositioningOnTheSample, DistancesInInchesAreConvertedOnce) {
    expect_answers({
        {"/PUMP", "/PUMP\n"},
        {"UNITS DISTANCE INCH", ""},
        {"MOVE N DISTANCE 4", ""},
        {"UNITS DISTANCE MM", ""},
        {"PRECISION DECIMALS 1", ""},
        {"Q POS", "POS E 5000mm N 4101.6mm U 0mm\n"},
    });
}

// The face of the casing, 300 south of the pump's origin, stops at the
// clearance from the north end of the shell.
TEST_F(PositioningOnTheSample, AClearanceIsKeptBetweenTheFacesOfTheTwoBoxes) {
    expect_answers({
        {"/PUMP", "/PUMP\n"},
        {"MOVE S CLEARANCE 50 FROM /SHELL", ""},
        {"Q POS", "POS E 5000mm N 3850mm U 0mm\n"},
        {"MOVE S CLEARANCE 0 FROM /SHELL", ""},
        {"Q POS", "POS E 5000mm N 3800mm U 0mm\n"},
    });
}

// The element moves so that the p-point, not its origin, lands on the
// position.
TEST_F(PositioningOnTheSample, APpointIsPlacedOnThePositionGiven) {
    expect_answers({
        {"/P100/EL1", "/P100/EL1\n"},
        {"Q LOCATION OF P1", "E 5000mm N 2000mm U 2848mm\n"},
        {"PPOINT 1 AT E 5000 N 2000 U 2500", ""},
        {"Q LOCATION OF P1", "E 5000mm N 2000mm U 2500mm\n"},
        {"Q POS", "POS E 5000mm N 2000mm U 2652mm\n"},
        // Only moved: the orientation is as it was.
        {"Q ORI", "ORI Y is E and Z is S\n"},
    });
}

// A branch's head, facing up, goes down the distance given below its own
// level; its tail stays. Equipment has no bottom to go by.
TEST_F(PositioningOnTheSample, ABranchHeadIsMovedToALevelBelowItsBottom) {
    expect_answers({
        {"/P100/B1", "/P100/B1\n"},
        {"MOVE D TO BOTTOM DISTANCE 100", ""},
        {"Q HPOS", "HPOS E 5000mm N 2000mm U 2100mm\n"},
        {"Q TPOS", "TPOS E 6000mm N 2000mm U 3000mm\n"},
        {"/PUMP", "/PUMP\n"},
        {"MOVE D TO BOTTOM",
         "(61,45)   Only components, branches and hangers can be positioned by their bottom or top\n"
         " In line 9 of Command/Form Input\nMOVE D TO BOTTOM\n"},
    });
}

// The plane through a given position stands square to the direction moved.
TEST_F(PositioningOnTheSample, AMoveThroughAPositionStopsOnThePlaneSquareToItsDirection) {
    expect_answers({
        {"/PUMP", "/PUMP\n"},
        {"MOVE N THROUGH E 6000 N 1000", ""},
        {"Q POS", "POS E 5000mm N 1000mm U 0mm\n"},
    });
}

TEST_F(PositioningOnTheSample, RefusedCommandsWriteNothing) {
    expect_answers({
        {"/PUMP", "/PUMP\n"},
        {"MOVE S CLEARANCE 50 FROM /NOSUCH",
         "(2,109)   /NOSUCH cannot be found\n In line 5 of Command/Form Input\nMOVE S CLEARANCE 50 FROM /NOSUCH\n"},
        {"Q POS", "POS E 5000mm N 4000mm U 0mm\n"},
        {"/P100", "/P100\n"},
        // A pipe has no position of its own to take.
        {"AT E 100", "(41,232)  POS is not an attribute of this element\n In line 8 of Command/Form Input\nAT E 100\n"},
        {"Q POS OF /PUMP", "POS E 5000mm N 4000mm U 0mm\n"},
        {"/PUMP", "/PUMP\n"},
        // A value the expression layer refuses moves nothing.
        {"BY N (SQRT(-1))",
         "(2,434)   The square root of a negative number\n In line 11 of Command/Form Input\nBY N (SQRT(-1))\n"},
        {"Q POS", "POS E 5000mm N 4000mm U 0mm\n"},
    });
}

}  // namespace
}  // namespace krv::testing
