// Computed positions, orientations, bores and coordinates queried through
// krvhost on a fresh sample project: the turned site /SITEA (zone and pump
// each turned a quarter about Z, a box and a motor in the pump) and the
// branch /B1 of the piping site, each line answered in the frame asked for.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

class ComputedOnTheSample : public ExchangeOnTheSample {};

TEST_F(ComputedOnTheSample, PositionsAndOrientationsAreGivenInTheFrameAskedFor) {
    expect_answers({
        {"/PUMPA", "/PUMPA\n"},
        {"Q WORPOS", "WORPOS E 10000mm N 6000mm U 500mm\n"},
        {"Q POS", "POS E 1000mm N 0mm U 500mm\n"},
        {"Q POS WRT /*", "POS E 10000mm N 6000mm U 500mm\n"},
        {"Q WORI", "WORI Y is S and Z is U\n"},
        {"Q E WRT /*", "E 10000mm\n"},
        {"Q W WRT /*", "W -10000mm\n"},
        {"Q N WRT /*", "N 6000mm\n"},
        {"Q S WRT /*", "S -6000mm\n"},
        {"Q D", "D -500mm\n"},
        // Placed by its own position, which its derived one repeats.
        {"Q DRPS", "DRPS E 1000mm N 0mm U 500mm\n"},
        {"/PUMPA-MOTOR", "/PUMPA-MOTOR\n"},
        {"Q WORPOS", "WORPOS E 9700mm N 6000mm U 600mm\n"},
        {"Q WORI", "WORI Y is S and Z is W\n"},
        {"/E2", "/E2\n"},
        {"Q OWNER", "OWNER /Z1\n"},
    });
}

// W, S and D are attributes beside E, N and U, and stay axis words where a
// position is given.
TEST_F(ComputedOnTheSample, TheSixAxisWordsGivePositionsAndNameCoordinates) {
    expect_answers({
        {"/E1", "/E1\n"},
        {"POS W 100 S 50 D 10", ""},
        {"Q POS", "POS W 100mm S 50mm D 10mm\n"},
        {"Q W", "W 100mm\n"},
        {"Q E", "E -100mm\n"},
        {"Q S", "S 50mm\n"},
        {"Q D", "D 10mm\n"},
        {"POS E 5 N 6 U 7", ""},
        {"Q POS", "POS E 5mm N 6mm U 7mm\n"},
    });
}

TEST_F(ComputedOnTheSample, BranchComponentsAnswerTheirEndsAndBores) {
    expect_answers({
        {"/EL1", "/EL1\n"},
        {"Q APOS", "APOS E 51mm N 0mm U 0mm\n"},
        {"Q LPOS", "LPOS E 0mm N 51mm U 0mm\n"},
        {"Q LDIR", "LDIR N\n"},
        {"Q ABOR", "ABOR 50mm\n"},
        {"Q ACON", "ACON BWD\n"},
        {"Q PHBO", "PHBO 50mm\n"},
        {"Q PPLS", "PPLS 1 2\n"},
        {"/EL2", "/EL2\n"},
        {"Q APOS", "APOS E 1021mm N 0mm U 0mm\n"},
        {"Q LPOS", "LPOS E 985mm N 15mm U 0mm\n"},
        // Half the outside diameter 60.3 of the tube before it above and
        // below the arrive p-point of a level pipe.
        {"Q ATOP", "ATOP E 1021mm N 0mm U 30mm\n"},
        {"Q ABOP", "ABOP E 1021mm N 0mm D 30mm\n"},
        {"/R1", "/R1\n"},
        {"Q ABOR", "ABOR 50mm\n"},
        {"Q LBOR", "LBOR 80mm\n"},
        {"Q MAXB", "MAXB 80mm\n"},
    });
}

}  // namespace
}  // namespace krv::testing
