// CONNECT and HOFFSET typed into krvhost on a fresh sample project: a new
// branch's head connected to the vessel's nozzle /N1 (and the nozzle's old
// partner losing its reference), a branch head onto a member of its own
// branch, the elbow /P100/EL1 connected to its branch head with and without
// the fit test, and the refusals of bad operands, each leaving the model
// as it was.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class ConnectOnTheSample : public ExchangeOnTheSample {
protected:
    // Distances are shown to a tenth of a millimetre, the first line of each
    // exchange (so a report's line number is its place plus four).
    void expect_answers(Exchange exchange) {
        exchange.insert(exchange.begin(), {"PRECISION DECIMALS 1", ""});
        ExchangeOnTheSample::expect_answers(exchange);
    }
};

TEST_F(ConnectOnTheSample, ANewBranchHeadTakesTheNozzleAndItsReference) {
    expect_answers({
        {"/P100", "/P100\n"},
        {"NEW BRAN /P100/B2", "/P100/B2\n"},
        {"PSPE /A1", ""},
        {"CONNECT TO P1 OF /N1", ""},
        {"Q HPOS", "HPOS E 5000mm N 2000mm U 2200mm\n"},
        // The nozzle's own direction: the branch leaves it upwards.
        {"Q HDIR", "HDIR U\n"},
        {"Q HBOR", "HBOR 100mm\n"},
        {"Q HCON", "HCON FBD\n"},
        {"Q LHEA", "LHEA true\n"},
        {"Q HREF", "HREF /N1\n"},
        {"Q HSTU", "HSTU /A1-TUBE-100\n"},
        {"/N1", "/N1\n"},
        {"Q CREF", "CREF /P100/B2\n"},
        {"/P100/B1", "/P100/B1\n"},
        {"Q HREF", "HREF Nulref\n"},
    });
}

// A member of the branch itself gives its end the position data only.
TEST_F(ConnectOnTheSample, ABranchEndOnItsOwnMemberTakesNoReference) {
    expect_answers({
        {"/P100/B1", "/P100/B1\n"},
        {"CONNECT TO P1 OF /P100/EL1", ""},
        {"Q HPOS", "HPOS E 5000mm N 2000mm U 2847.6mm\n"},
        {"Q HDIR", "HDIR U\n"},
        {"Q HCON", "HCON BWD\n"},
        {"Q HREF", "HREF Nulref\n"},
        {"/N1", "/N1\n"},
        {"Q CREF", "CREF Nulref\n"},
        {"/P100/B1", "/P100/B1\n"},
        {"TAIL", ""},
        {"CONNECT TO P2 OF /P100/EL1", ""},
        {"Q TPOS", "TPOS E 5152.4mm N 2000mm U 3000mm\n"},
        {"Q TDIR", "TDIR W\n"},
        {"Q TREF", "TREF Nulref\n"},
    });
}

TEST_F(ConnectOnTheSample, AComponentMeetsItsBranchHeadOnlyWhenTheEndsFit) {
    expect_answers({
        {"/P100/EL1", "/P100/EL1\n"},
        {"Q ORI", "ORI Y is E and Z is S\n"},
        // The head's flanged end does not fit the elbow's butt welds.
        {"CONNECT TO PREVIOUS", "(7,3)     The connection types do not fit\n In line 7 of Command/Form Input\n"
                                "CONNECT TO PREVIOUS\n"},
        {"Q POS", "POS E 5000mm N 2000mm U 3000mm\n"},
        {"CONNECT FORCE TO PREVIOUS", ""},
        {"Q POS", "POS E 5000mm N 2000mm U 2352.4mm\n"},
        // P1 lands on the head and faces it. Its axis is vertical, so the
        // default orientation keeps the elbow's Y axis on its owner's (north).
        {"Q ORI", "ORI Y is N and Z is E\n"},
        {"Q APOS WRT /*", "APOS E 5000mm N 2000mm U 2200mm\n"},
    });
}

// Going backwards the previous element is the next one: the last member
// meets the branch tail with its leave p-point, once the tail may connect.
TEST_F(ConnectOnTheSample, BackwardsTheLastMemberMeetsTheTail) {
    expect_answers({
        {"/P100/EL1", "/P100/EL1\n"},
        {"BACKWARDS", ""},
        {"CONNECT TO PREVIOUS",
         "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
         " In line 7 of Command/Form Input\nCONNECT TO PREVIOUS\n"},
        {"/P100/B1", "/P100/B1\n"},
        {"LTAI TRUE", ""},
        {"/P100/EL1", "/P100/EL1\n"},
        {"CONNECT FORCE TO PREVIOUS", ""},
        {"Q LPOS WRT /*", "LPOS E 6000mm N 2000mm U 3000mm\n"},
        {"Q LDIR WRT /*", "LDIR E\n"},
        {"FORWARDS", ""},
    });
}

// An axis clause decides the turn about the source's axis instead of the
// default.
TEST_F(ConnectOnTheSample, AnAxisClauseKeepsTheElbowTurnedAsAsked) {
    expect_answers({
        {"/P100/EL1", "/P100/EL1\n"},
        {"CONNECT FORCE TO PREVIOUS ORIENTATE Y IS E", ""},
        {"Q POS", "POS E 5000mm N 2000mm U 2352.4mm\n"},
        {"Q ORI", "ORI Y is E and Z is S\n"},
    });
}

// A construction pin as the source: the element moves so that the pin lands
// on the target, and the pin goes there with it. A component cannot take a
// pin as its source.
TEST_F(ConnectOnTheSample, APinSourceMovesTheElementAndThePin) {
    expect_answers({
        {"PIN 3 AT E 5000 N 4000 U 100", ""},
        {"PIN 3 DIRECTION D", ""},
        {"/PUMP", "/PUMP\n"},
        {"CONNECT PIN 3 TO P1 OF /N1", ""},
        {"Q POS", "POS E 5000mm N 2000mm U 2100mm\n"},
        {"Q PIN 3 POS", "Position E 5000mm N 2000mm U 2200mm\n"},
        {"Q PIN 3 DIRECTION", "Direction D\n"},
        {"/P100/EL1", "/P100/EL1\n"},
        {"CONNECT PIN 3 TO PREVIOUS",
         "(61,35)   A construction pin cannot be connected to a component, branch or hanger\n"
         " In line 13 of Command/Form Input\nCONNECT PIN 3 TO PREVIOUS\n"},
        {"Q POS", "POS E 5000mm N 2000mm U 3000mm\n"},
    });
}

// Bores are compared as given against the source p-point: 100.05 meets 100,
// 100.2 does not; the elbow stays where it was on the refusal.
TEST_F(ConnectOnTheSample, BoresWithinATenthOfAMillimetreAreEqual) {
    expect_answers({
        {"/P100/B1", "/P100/B1\n"},
        {"HCON BWD", ""},
        {"HBOR 100.2", ""},
        {"/P100/EL1", "/P100/EL1\n"},
        {"CONNECT P1 TO PREVIOUS", "(7,42)    The bores do not match\n In line 9 of Command/Form Input\n"
                                   "CONNECT P1 TO PREVIOUS\n"},
        {"Q POS", "POS E 5000mm N 2000mm U 3000mm\n"},
        {"/P100/B1", "/P100/B1\n"},
        {"HBOR 100.05", ""},
        {"/P100/EL1", "/P100/EL1\n"},
        {"CONNECT P1 TO PREVIOUS", ""},
        {"Q POS", "POS E 5000mm N 2000mm U 2352.4mm\n"},
    });
}

// A tee named as the target of a branch head, with no p-point, gives the
// head its branch p-point: the third, neither its arrive nor its leave.
TEST_F(ConnectOnTheSample, ATeeGivesABranchHeadItsThirdPpoint) {
    expect_answers({
        {"/P1", "/P1\n"},
        {"NEW BRAN /B9", "/B9\n"},
        {"PSPE /A1", ""},
        {"CONNECT TO /T1", ""},
        {"Q HPOS", "HPOS E 2000mm N 63.5mm U 0mm\n"},
        {"Q HDIR", "HDIR N\n"},
        {"Q HREF", "HREF /T1\n"},
        {"/T1", "/T1\n"},
        {"Q CREF", "CREF /B9\n"},
    });
}

TEST_F(ConnectOnTheSample, BadOperandsAreRefusedAndChangeNothing) {
    expect_answers({
        {"/P100/EL1", "/P100/EL1\n"},
        {"CONNECT TO /P100/EL1",
         "(7,7)     The element cannot be connected to itself\n In line 6 of Command/Form Input\nCONNECT TO /P100/EL1\n"},
        {"CONNECT TO NULREF", "(2,102)   A null reference cannot be used here\n In line 7 of Command/Form Input\n"
                              "CONNECT TO NULREF\n"},
        {"CONNECT P1 OF /N1 TO PREVIOUS",
         "(7,6)     The marked p-point is not on the current element\n In line 8 of Command/Form Input\n"
         "CONNECT P1 OF /N1 TO PREVIOUS\n"},
        {"Q POS", "POS E 5000mm N 2000mm U 3000mm\n"},
        {"HOFFSET 0", "(61,175)  The head offset must be greater than 0\n In line 10 of Command/Form Input\n"
                      "HOFFSET 0\n"},
        {"HOFFSET -5", "(61,175)  The head offset must be greater than 0\n In line 11 of Command/Form Input\n"
                       "HOFFSET -5\n"},
        {"HOFFSET 75", ""},
    });
}

}  // namespace
}  // namespace krv::testing
