// The small setting graphs of the main grammar pinned through the trace
// harness: the direction flags cleared before an axis word sets one, the
// axis words with and without a sign, the two-dimensional position read in
// world co-ordinates before it is kept, and the pin query's one co-ordinate
// chosen by the flags.
#include <gtest/gtest.h>

#include "command_trace.h"

namespace krv::testing {
namespace {

class SettingGraphsTrace : public TypeWordTraceTest {};

TEST_F(SettingGraphsTrace, DirectionFlagsAreClearedBeforeTheAxisWord) {
    expect_main_grammar_cases("DL", {
        {"E", "DL/7 <WORD>E DL/1", ""},
        {"WEST", "DL/7 <WORD>WEST DL/2", ""},
        {"N", "DL/7 <WORD>N DL/3", ""},
        {"S", "DL/7 <WORD>S DL/4", ""},
        {"UP", "DL/7 <WORD>UP DL/5", ""},
        {"D", "DL/7 <WORD>D DL/6", ""},
        {"X", "", "X"},
    });
}

TEST_F(SettingGraphsTrace, AxisWordsTakeTheSignOrPlus) {
    expect_main_grammar_cases("DLTWO", {
        {"X", "DLTWO/4 <WORD>X DLTWO/1", ""},
        {"- Y", "<MINUS> SIGN/2 DLTWO/3 <WORD>Y DLTWO/2", ""},
        {"+ X", "<PLUS> SIGN/1 DLTWO/3 <WORD>X DLTWO/1", ""},
    });
}

TEST_F(SettingGraphsTrace, TwoDimensionalPositionIsReadInTheWorldFirst) {
    expect_main_grammar_cases("TWODP", {
        {"E 100 N 200",
         "TWODP/1 DOPPOS/1 DOPBAS/1 <WORD>E DOPAX/1 EXPRR/1 VAL/1 <SDIGIT>100 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 "
         "VLEXUN/11 EXPRR/5 DOPBAS/2 <WORD>N DOPAX/3 EXPRR/1 VAL/1 <SDIGIT>200 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 "
         "VLEXUN/11 EXPRR/5 DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 DOPPOS/3 BPOS/1 TWODP/2",
         ""},
    });
}

TEST_F(SettingGraphsTrace, PinQueryOfOneCoordinateSetsTheFlagsThenTheFrame) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    expect_cases({
        {"Q PIN 3 E WRT /VESSEL",
         "<WORD>Q QUERY/1 <WORD>PIN VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 PIN/1 DL/7 <WORD>E DL/1 <WORD>WRT GID/1 "
         "<NAME>/VESSEL ID/2 GID/2 QPIN/1 QPIN/5 QUERY/2 <NEWLINE>",
         ""},
        {"Q PIN S", "<WORD>Q QUERY/1 <WORD>PIN DL/7 <WORD>S DL/4 QPIN/2 QPIN/5 QUERY/2 <NEWLINE>", ""},
        // STATE and NUMBER are not axis words.
        {"Q PIN STATE", "<WORD>Q QUERY/1 <WORD>PIN <WORD>STATE QPIN/6 QUERY/2 <NEWLINE>", ""},
        {"Q PIN NUMBER", "<WORD>Q QUERY/1 <WORD>PIN <WORD>NUMBER QPIN/7 QUERY/2 <NEWLINE>", ""},
    });
}

}  // namespace
}  // namespace krv::testing
