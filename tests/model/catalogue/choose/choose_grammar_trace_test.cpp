// The choose command, its query and the selection-scope command of the main
// grammar pinned through the trace harness: the order in which the options
// and the choice deliver their steps.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

class ChooseGrammarTrace : public TypeWordTraceTest {};

// Pins the order of the steps, since the code behind them acts as they arrive: CHOOS/9 comes last
// before the newline, when the options have already been delivered. CHOOSE DEFAULTS BOTH gives
// CHOOS/2, then CHOOS/7, then CHOOS/9.
TEST_F(ChooseGrammarTrace, OptionsBeforeTheChoiceAndTheQuery) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // Nothing below means anything without a compiled grammar, so the test stops here if there is
    // none.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // Each case holds the line typed, the steps expected and the message expected. ONOFF/1 or
    // ONOFF/2 comes before the CHOOS step that uses it, so the switch is known by then. The last
    // case ends after CONNECT, with no ON or OFF, and expects the message and no steps.
    std::vector<TraceCase> cases{
        {"CHOOSE", "CHOOS/1 <WORD>CHOOSE CHOOS/9 <NEWLINE>", ""},
        {"CHOOSE DEFAULTS BOTH", "CHOOS/1 <WORD>CHOOSE <WORD>DEFAULTS CHOOS/2 <WORD>BOTH CHOOS/7 CHOOS/9 <NEWLINE>", ""},
        {"CHOO ALL ANSW", "CHOOS/1 <WORD>CHOO <WORD>ALL CHOOS/3 <WORD>ANSW CHOOS/8 CHOOS/9 <NEWLINE>", ""},
        {"CHOOSE DESCRIPTIONS", "CHOOS/1 <WORD>CHOOSE <WORD>DESCRIPTIONS CHOOS/6 CHOOS/9 <NEWLINE>", ""},
        {"CHOOSE RTEXT", "CHOOS/1 <WORD>CHOOSE <WORD>RTEXT CHOOS/13 CHOOS/9 <NEWLINE>", ""},
        {"CHOOSE STEXT", "CHOOS/1 <WORD>CHOOSE <WORD>STEXT CHOOS/12 CHOOS/9 <NEWLINE>", ""},
        {"CHOOSE TTEXT", "CHOOS/1 <WORD>CHOOSE <WORD>TTEXT CHOOS/4 CHOOS/9 <NEWLINE>", ""},
        {"CHOOSE XTEXT", "CHOOS/1 <WORD>CHOOSE <WORD>XTEXT CHOOS/15 CHOOS/9 <NEWLINE>", ""},
        {"CHOOSE YTEXT", "CHOOS/1 <WORD>CHOOSE <WORD>YTEXT CHOOS/14 CHOOS/9 <NEWLINE>", ""},
        {"CHOOSE ZTEXT", "CHOOS/1 <WORD>CHOOSE <WORD>ZTEXT CHOOS/5 CHOOS/9 <NEWLINE>", ""},
        {"CHOOSE CONNECT ON", "CHOOS/1 <WORD>CHOOSE <WORD>CONNECT <WORD>ON ONOFF/1 CHOOS/10 CHOOS/9 <NEWLINE>", ""},
        {"CHOOSE DEFAULTS CONNECT OPTION OFF",
         "CHOOS/1 <WORD>CHOOSE <WORD>DEFAULTS CHOOS/2 <WORD>CONNECT <WORD>OPTION <WORD>OFF ONOFF/2 CHOOS/11 CHOOS/9 "
         "<NEWLINE>",
         ""},
        {"Q CHOOSE CONNECT", "<WORD>Q QUERY/1 <WORD>CHOOSE <WORD>CONNECT QCHOO/1 QUERY/2 <NEWLINE>", ""},
        {"Q CHOOSE CONNECT OPTION",
         "<WORD>Q QUERY/1 <WORD>CHOOSE <WORD>CONNECT <WORD>OPTION QCHOO/2 QUERY/2 <NEWLINE>", ""},
        {"CHOOSE CONNECT", "", "The command is not complete"},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
