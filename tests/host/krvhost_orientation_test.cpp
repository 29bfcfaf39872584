// Orientation, rotation and construction pins typed into krvhost on a fresh
// sample project: the pump turned by axis clauses and rotations, a beam
// flipped end for end, and a pin placed in the world and read in the turned
// vessel's frame; refusals leave the element as it was.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

// A refusal of module 61 as krvhost prints it, with the line it refused.
std::string refused(int number, const std::string& text, int line, const std::string& command) {
    std::string pair = "(61," + std::to_string(number) + ")";
    pair.resize(10, ' ');
    return pair + text + "\n In line " + std::to_string(line) + " of Command/Form Input\n" + command + "\n";
}

class OrientedOnTheSample : public ExchangeOnTheSample {};

TEST_F(OrientedOnTheSample, AxisClausesStoreTheOrientationTheyDescribe) {
    expect_answers({
        {"/PUMP", "/PUMP\n"},
        // ORI (0, 0, -90).
        {"ORIENTATE Y IS E AND Z IS U", ""},
        {"Q ORI", "ORI Y is E and Z is U\n"},
        // One clause: Z is kept along the owner's Z, ORI (0, 0, 90).
        {"ORIENTATE X IS N", ""},
        {"Q ORI", "ORI Y is W and Z is U\n"},
        // The own X onto the owner's X, Z kept: the unturned orientation.
        {"ORIENTATE X IS X", ""},
        {"Q ORI", "ORI Y is N and Z is U\n"},
        {"Q POS", "POS E 5000mm N 4000mm U 0mm\n"},
        // A turned pump in a turned zone: targets are the owner's directions.
        {"/PUMPA", "/PUMPA\n"},
        {"Q ORI", "ORI Y is W and Z is U\n"},
        {"ORIENTATE X IS E", ""},
        {"Q ORI", "ORI Y is N and Z is U\n"},
        {"ORIENTATE Z IS N AND X IS U", ""},
        {"Q ORI", "ORI Y is E and Z is N\n"},
    });
}

// The other forms of ORIENTATE on the elbow after the head of /P100: along
// the route, its leave end turned onto a direction, the angles as given; the
// p-point numbers of the arrive and leave ends; and the direction and local
// axes an equipment has not.
TEST_F(OrientedOnTheSample, TheRouteTheAnglesLocalAxesAndPpointNumbers) {
    expect_answers({
        {"/P100/EL1", "/P100/EL1\n"},
        {"Q LDIR WRT /*", "LDIR E\n"},
        // The arrive end faces back down the head's upward route, and the
        // default second clause keeps Y along the owner's north.
        {"ORIENTATE ROUTE", ""},
        {"Q ORI", "ORI Y is N and Z is E\n"},
        {"Q LDIR WRT /*", "LDIR N\n"},
        // The elbow turns about the route until it leaves westwards.
        // The elbow turns about the route until it leaves southwards, then
        // eastwards, its arrive end still facing down the route.
        {"ORIENTATE LEAVE IS S", ""},
        {"Q LDIR WRT /*", "LDIR S\n"},
        {"Q ANGL", "ANGL 90\n"},
        {"Q ADIR WRT /*", "ADIR D\n"},
        {"ORIENTATE LEAVE IS E", ""},
        {"Q LDIR WRT /*", "LDIR E\n"},
        {"Q ADIR WRT /*", "ADIR D\n"},
        {"ORIENTATE ANGLES 10 20 30", ""},
        {"Q ORI", "ORI Y is N 26.549 W 9.391 U and Z is E 2.727 N 67.731 U\n"},
        {"ARRIVE 2", ""},
        {"LEAVE 1", ""},
        {"Q ARRI", "ARRI 2\n"},
        {"Q LEAV", "LEAV 1\n"},
        {"/PUMP", "/PUMP\n"},
        {"ORIENTATE LEAVE IS N", refused(20, "EQUI /PUMP has no direction of its own to set", 23, "ORIENTATE LEAVE IS N")},
        {"ORIENTATE LOCAL Y IS N", refused(89, "EQUI /PUMP has no local axes", 24, "ORIENTATE LOCAL Y IS N")},
    });
}

TEST_F(OrientedOnTheSample, RotationsTurnAboutTheOriginOrAlignAnAxis) {
    expect_answers({
        {"/PUMP", "/PUMP\n"},
        {"ROTATE BY 90 ABOUT U", ""},
        {"Q ORI", "ORI Y is W and Z is U\n"},
        {"Q POS", "POS E 5000mm N 4000mm U 0mm\n"},
        // About the element's Z until its X lies along E.
        {"ROTATE ALIGN X WITH E", ""},
        {"Q ORI", "ORI Y is N and Z is U\n"},
        // About a centre 1000 south of the pump: it swings round to the west.
        {"ROTATE BY 90 ABOUT U THROUGH E 5000 N 3000", ""},
        {"Q POS", "POS E 4000mm N 3000mm U 0mm\n"},
        {"Q ORI", "ORI Y is W and Z is U\n"},
        // Already aligned: a turn by nothing.
        {"ROTATE ALIGN X WITH N", ""},
        {"Q ORI", "ORI Y is W and Z is U\n"},
        // A section turns about its own axis through its start: its ends
        // stay and its angle about the axis changes.
        {"/BEAM1", "/BEAM1\n"},
        {"ROTATE BY 90", ""},
        {"Q POSS", "POSS E 0mm N 0mm U 3000mm\n"},
        {"Q POSE", "POSE E 4000mm N 0mm U 3000mm\n"},
        // Hundredths of a degree.
        {"Q BANG", "BANG 9000\n"},
    });
}

TEST_F(OrientedOnTheSample, RefusalsLeaveTheElementAsItWas) {
    expect_answers({
        {"/P100/B1", "/P100/B1\n"},
        {"ORIENTATE X IS N", refused(8, "BRAN /P100/B1 cannot be oriented", 5, "ORIENTATE X IS N")},
        {"/PUMP", "/PUMP\n"},
        {"ORIENTATE X IS N AND Y IS N",
         refused(7, "The directions are parallel or degenerate: the element cannot be placed", 7,
                 "ORIENTATE X IS N AND Y IS N")},
        {"FLIP", refused(85, "EQUI /PUMP cannot be flipped", 8, "FLIP")},
        // Its Z is the axis it turns about: no turn can bring it round.
        {"ROTATE ALIGN Z WITH N",
         "(73,2)    No direction is given, or there is no axis, centre or angle to rotate by\n In line 9 of Command/Form Input\n"
         "ROTATE ALIGN Z WITH N\n"},
        {"Q ORI", "ORI Y is N and Z is U\n"},
    });
}

TEST_F(OrientedOnTheSample, AFlipExchangesTheEndsAndMeasuresMembersFromTheOtherEnd) {
    expect_answers({
        {"/BEAM1", "/BEAM1\n"},
        {"NEW SNOD", "SNOD 1 of SCTN /BEAM1\n"},
        {"ZDIS 1000", ""},
        {"/BEAM1", "/BEAM1\n"},
        {"FLIP", ""},
        {"Q POSS", "POSS E 4000mm N 0mm U 3000mm\n"},
        {"Q POSE", "POSE E 0mm N 0mm U 3000mm\n"},
        {"Q DRNS", "DRNS E\n"},
        {"Q DRNE", "DRNE W\n"},
        {"FIRST MEMBER", "SNOD 1 of SCTN /BEAM1\n"},
        {"Q ZDIS", "ZDIS 3000mm\n"},
        // Flipped twice: as it was.
        {"/BEAM1", "/BEAM1\n"},
        {"FLIP", ""},
        {"Q POSS", "POSS E 0mm N 0mm U 3000mm\n"},
        {"Q DRNS", "DRNS W\n"},
        {"FIRST MEMBER", "SNOD 1 of SCTN /BEAM1\n"},
        {"Q ZDIS", "ZDIS 1000mm\n"},
    });
}

TEST_F(OrientedOnTheSample, PinsArePlacedInTheWorldAndQueriedInAnyFrame) {
    expect_answers({
        {"/PUMP", "/PUMP\n"},
        {"PIN 3 AT E 100 N 200 U 300", ""},
        // (-1800, 4900, 300) in the vessel's turned frame.
        {"Q PIN 3 POS WRT /VESSEL", "Position W 1800mm N 4900mm U 300mm\n"},
        {"Q PIN 3 POS", "Position E 100mm N 200mm U 300mm\n"},
        {"PIN 3 DIRECTION N", ""},
        {"Q PIN DIRECTION WRT /VESSEL", "Direction E\n"},
        {"Q PIN STATE", "State Off\n"},
        {"PIN 11 ON", refused(50, "Pin 11 is not a pin: pins are numbered 1 to 10", 11, "PIN 11 ON")},
        {"Q PIN NUMBER", "Pin 3\n"},
        {"PIN 0 OFF", refused(50, "Pin 0 is not a pin: pins are numbered 1 to 10", 13, "PIN 0 OFF")},
        {"PIN 4 COPY", refused(53, "The marked point cannot be put into world co-ordinates", 14, "PIN 4 COPY")},
    });
}

}  // namespace
}  // namespace krv::testing
