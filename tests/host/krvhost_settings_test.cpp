// REPRESENTATION and TOLERANCE typed into krvhost in terminal mode on a fresh
// sample project: settings taken without a word, and the refusals of an arc
// tolerance below 0.1, a translucency outside 0 to 99 (the rest of its line
// abandoned), a maximum angle outside 0 to 180 and an eleventh bore range.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class SettingsOnTheSample : public ExchangeOnTheSample {};

TEST_F(SettingsOnTheSample, SettingsAndTheirRefusals) {
    // The host's input starts with its own three lines: the first typed is line 4.
    Exchange exchange{
        {"REPRESENTATION OBSTRUCTION ON TRANSLUCENCY 30 NODE ONE SIZE 5 PPOINTS NUMBERS ON", ""},
        {"REPRESENTATION ARCTOLERANCE 0.09",
         "(61,176)  The arc tolerance must be at least 0.1\n In line 5 of Command/Form Input\n"
         "REPRESENTATION ARCTOLERANCE 0.09\n"},
        {"REPRE INSULATION TRANSLUCENCY 100 MARKERS ON",
         "(61,359)  A translucency must lie between 0 and 99\n In line 6 of Command/Form Input\n"
         "REPRE INSULATION TRANSLUCENCY 100 MARKERS ON\n"},
        {"TOLERANCE SLOPE 1 LENGTH 2 INCHES", ""},
        {"TOLERANCE MAXANGLE 181",
         "(15,87)   The maximum angle must lie between 0 and 180 degrees\n In line 8 of Command/Form Input\n"
         "TOLERANCE MAXANGLE 181\n"},
    };
    for (int bore = 1; bore <= 10; ++bore) {
        exchange.push_back({"TOLERANCE MINTUBE FROM " + std::to_string(bore * 100) + " TO " +
                                std::to_string(bore * 100 + 50) + " LENGTH 10",
                            ""});
    }
    exchange.push_back({"TOLERANCE MINTUBE FROM 2000 TO 2100 LENGTH 10",
                        "(15,8)    At most 10 bore ranges of minimum tube lengths can be given: this one is dropped\n"
                        " In line 19 of Command/Form Input\nTOLERANCE MINTUBE FROM 2000 TO 2100 LENGTH 10\n"});
    expect_answers(exchange);
}

// The settings read back by QUERY: the last translucency band wins, the
// angle and ratio tolerances come from the stored sine, and the refusals of
// a tube specification asked of the wrong kind of element.
TEST_F(SettingsOnTheSample, SettingsAreQueried) {
    expect_answers({
        {"REPRESENTATION OBSTRUCTION ON TRANSLUCENCY 30", ""},
        {"REPRESENTATION OBSTRUCTION TRANSLUCENCY 80", ""},
        {"Q REPRESENTATION OBSTRUCTION TRANSLUCENCY", "Translucency 87\n"},
        {"Q REPRESENTATION OBSTRUCTION", "Obstruction ON\n"},
        {"Q REPRESENTATION", "Centreline OFF\nTube ON\nObstruction ON\nInsulation OFF\n"},
        {"Q REPRESENTATION STRUCTURE", "Centreline OFF\nTube (second set) ON\nObstruction OFF\nInsulation OFF\n"},
        {"REPRESENTATION NODE TWO SIZE 5 COLOUR 3", ""},
        {"Q REPRESENTATION NODE ONE SETTING", "Node 1 Setting Default\n"},
        {"Q REPRESENTATION NODE TWO SETTING", "Node 2 Setting 3\n"},
        {"Q REPRESENTATION NODE TWO SIZE", "Node 2 Size 5mm\n"},
        {"Q REPRESENTATION ARCTOLERANCE", "Arc tolerance 10mm\n"},
        {"Q REPRESENTATION LEVEL N", "REPRESENTATION is NOZZ 0\n"},
        {"TOLERANCE SLOPE 1", ""},
        {"Q TOLERANCE ANGLE", "Tolerance Angle 45\n"},
        {"Q TOLERANCE RATIO", "Tolerance Ratio 1\n"},
        {"Q TOLERANCE ATTACHMENT", "Atta checking ON\n"},
        {"/EL1", "/EL1\n"},
        {"Q INSULATION", "Insulation 0mm\n"},
        {"/P1", "/P1\n"},
        {"Q TUBESPEC HEAD PBOR", "(61,360)  The current element is not a branch\n In line 23 of Command/Form Input\nQ TUBESPEC HEAD PBOR\n"},
        {"Q SPOOLATTACHMENT", "None \n"},
        {"Q IDBMACRO", "(61,635)  No inter-database macro is pending\n In line 25 of Command/Form Input\nQ IDBMACRO\n"},
    });
}

// The two-dimensional position is given as positions are, in the current
// element's owner's frame or WRT an element, and kept in the world's.
TEST_F(SettingsOnTheSample, TheTwoDimensionalPositionIsSetAndQueried) {
    // /PUMPA stands at (1000 0 500) in its zone, turned by 90 about Z.
    expect_answers({
        {"Q TWODPOSITION", "2D position E 0mm N 0mm U 0mm\n"},
        {"/PUMPA", "/PUMPA\n"},
        {"TWODPOSITION E 100 N 200 U 300", ""},
        {"Q TWODPOSITION", "2D position E 9800mm N 5100mm U 300mm\n"},
        {"TWODPOSITION E 50 WRT /PUMPA", ""},
        {"Q TWODPOSITION", "2D position E 9950mm N 6000mm U 500mm\n"},
    });
}

}  // namespace
}  // namespace krv::testing
