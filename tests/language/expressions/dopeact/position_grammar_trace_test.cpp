// Positions among the operands of an expression, pinned through the trace
// harness: the operand's steps around the position stream's.
#include <gtest/gtest.h>

#include "command_trace.h"

namespace krv::testing {
namespace {

using PositionGrammarTrace = TypeWordTraceTest;

TEST_F(PositionGrammarTrace, APositionOperandWrapsThePositionStream) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    grammar.start_at("EXPRG");
    install(grammar);
    expect_cases({
        {"(DIR U)",
         "EXPRG/1 <LPAREN> EXDOPE/1 DOPTPS/1 <WORD>DIR DOPDR2/1 DOPBAS/1 <WORD>U DOPAX/5 DOPWRP/1 DOPBAS/3 "
         "DOPTPS/3 EXDOPE/2 <RPAREN> EXPRG/6",
         ""},
        {"(Y IS E)",
         "EXPRG/1 <LPAREN> EXDOPE/1 DOPTPS/1 DOPBAS/1 <WORD>Y DOPAX/3 DOPWRP/1 DOPBAS/3 <WORD>IS DOPBAS/1 "
         "<WORD>E DOPAX/1 DOPWRP/1 DOPBAS/3 DOPTPS/4 EXDOPE/2 <RPAREN> EXPRG/6",
         ""},
        {"(AXES PIN 1 IS N AND Z IS U)",
         "EXPRG/1 <LPAREN> EXDOPE/1 DOPTPS/1 <WORD>AXES DOPODR/1 <WORD>PIN VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 DOPPT/7 "
         "<WORD>IS DOPBAS/1 "
         "<WORD>N DOPAX/3 DOPWRP/1 DOPBAS/3 <WORD>AND DOPBAS/1 <WORD>Z DOPAX/5 DOPWRP/1 DOPBAS/3 <WORD>IS "
         "DOPBAS/1 <WORD>U DOPAX/5 DOPWRP/1 DOPBAS/3 DOPTPS/5 EXDOPE/2 <RPAREN> EXPRG/6",
         ""},
        // A bare point is no operand: it would be an element's.
        {"(/E1 )", "", "not recognised"},
    });
}

}  // namespace
}  // namespace krv::testing
