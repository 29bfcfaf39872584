// AXES, MARK and UNMARK pinned through the trace harness: the axes command
// started before its position is read, the height read before drawing; the
// marker's text expression taken before the selection is marked.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Adds no members of its own; the fixture base supplies install and expect_cases, and the derived
// name only groups the results.
class MarkersGrammarTrace : public TypeWordTraceTest {};

TEST_F(MarkersGrammarTrace, AxesMarkAndUnmarkSteps) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // A fatal check, so a grammar that did not compile ends the test here and is never installed.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // Each case holds the command line, its expected steps in order, and its expected message.
    // RAXES/2 stands only where a position was given: AXES AT has it after BPOS/1, while AXES
    // HEIGHT 250 goes straight to the number and RAXES/3. OFF ends in RAXES/5 instead of RAXES/4.
    // MARK takes TAG/3 without a text and TAG/4 after one, both before SELATT/1; two names repeat
    // GID/1 to SELCLA/9 but not SELATT/1. The last case, HEIGHT without a number, expects a
    // message and no steps.
    std::vector<TraceCase> cases{
        {"AXES",
         "RAXES/1 <WORD>AXES RAXES/4 <NEWLINE>",
         ""},
        {"AXES OFF",
         "RAXES/1 <WORD>AXES <WORD>OFF RAXES/5 <NEWLINE>",
         ""},
        {"AXES AT E 100 N 200 U 300 HEIGHT 500",
         "RAXES/1 <WORD>AXES <WORD>AT DOPPOS/1 DOPBAS/1 <WORD>E DOPAX/1 EXPRR/1 VAL/1 <SDIGIT>100 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 DOPBAS/2 <WORD>N DOPAX/3 EXPRR/1 VAL/1 <SDIGIT>200 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 DOPBAS/2 <WORD>U DOPAX/5 EXPRR/1 VAL/1 <SDIGIT>300 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 DOPPOS/3 BPOS/1 RAXES/2 <WORD>HEIGHT EXPRR/1 VAL/1 <SDIGIT>500 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 RAXES/3 RAXES/4 <NEWLINE>",
         ""},
        {"AXES HEIGHT 250",
         "RAXES/1 <WORD>AXES <WORD>HEIGHT EXPRR/1 VAL/1 <SDIGIT>250 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 RAXES/3 RAXES/4 <NEWLINE>",
         ""},
        {"MARK /VESSEL",
         "<WORD>MARK TAG/3 SELATT/1 GID/1 <NAME>/VESSEL ID/2 GID/2 SELCLA/1 SELCLA/9 TAG/1 <NEWLINE>",
         ""},
        {"MARK WITH 'Vessel' /VESSEL /PUMP",
         "<WORD>MARK <WORD>WITH EXPRT/1 <TEXT>Vessel EXPRT/2 TAG/4 SELATT/1 GID/1 <NAME>/VESSEL ID/2 GID/2 SELCLA/1 SELCLA/9 GID/1 <NAME>/PUMP ID/2 GID/2 SELCLA/1 SELCLA/9 TAG/1 <NEWLINE>",
         ""},
        {"UNMARK ALL",
         "<WORD>UNMARK SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 TAG/2 <NEWLINE>",
         ""},
        {"UNMARK /PUMP",
         "<WORD>UNMARK SELATT/1 GID/1 <NAME>/PUMP ID/2 GID/2 SELCLA/1 SELCLA/9 TAG/2 <NEWLINE>",
         ""},
        {"AXES HEIGHT", "", "The command is not complete"},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
