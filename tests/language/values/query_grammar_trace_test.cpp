// The query graphs of the main grammar pinned through the trace harness.
#include <gtest/gtest.h>

#include "command_trace.h"

namespace krv::testing {
namespace {

using QueryGrammarTrace = TypeWordTraceTest;

// Pins which numbered actions the query graph runs, and in what order, for each form of the
// command. Accepted lines are bracketed by QUERY/1 and QUERY/2, except that REPORT ends in
// QUERY/4. Each queried expression adds its own QMUVO/1 to QMUVO/2 group, so "Q NAME OWNER" holds
// two groups inside one query.
TEST_F(QueryGrammarTrace, QWithAnAttributeWord) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // An ASSERT, because the traces below mean nothing if the grammar did not compile; the test
    // stops here instead of failing case by case.
    ASSERT_TRUE(grammar.compiled());
    // Must come before expect_cases, which is not handed the grammar itself.
    install(grammar);
    // Each case is the typed line, its expected trace and its expected message. A refused line
    // expects an empty trace: "Q NOSUCH" is not recognised, while "Q VALUE" stops where more is
    // needed and is not complete. Without OF the trace has EXATTR/7, and without WRT it has
    // EXATTR/9; "Q XLEN OF /E1 WRT /Z1" replaces them with a GID group followed by EXATTR/6 and
    // EXATTR/8 respectively, each then followed by EXATTR/5.
    expect_cases({
        {"Q NAME",
         "<WORD>Q QUERY/1 QMUVO/1 EXPRG/1 ATQNUM/1 <ANYATT>639374 ATQNUM/2 EXATTR/1 EXATTR/2 EXATTR/7 EXATTR/9 EXPRG/6 "
         "QMUVO/2 QUERY/2 <NEWLINE>",
         ""},
        {"QUERY OWNER",
         "<WORD>QUERY QUERY/1 QMUVO/1 EXPRG/1 ATQNUM/1 <ANYATT>10206636 ATQNUM/2 EXATTR/1 EXATTR/2 EXATTR/7 EXATTR/9 "
         "EXPRG/6 QMUVO/2 QUERY/2 <NEWLINE>",
         ""},
        {"QUE TYPE",
         "<WORD>QUE QUERY/1 QMUVO/1 EXPRG/1 ATQNUM/1 <ANYATT>642215 ATQNUM/2 EXATTR/1 EXATTR/2 EXATTR/7 EXATTR/9 "
         "EXPRG/6 QMUVO/2 QUERY/2 <NEWLINE>",
         ""},
        {"Q", "<WORD>Q QUERY/1 QUERY/2 <NEWLINE>", ""},
        {"Q /E1", "<WORD>Q QUERY/1 GID/1 <NAME>/E1 ID/2 GID/2 QUERYX/1 QUERY/2 <NEWLINE>", ""},
        {"QUERIES NAME", "", "Command not recognised here"},
        {"Q ATT", "<WORD>Q QUERY/1 <WORD>ATT QATTS/1 QUERY/2 <NEWLINE>", ""},
        {"Q VALUE XLEN", "<WORD>Q QUERY/1 <WORD>VALUE <WORD>XLEN QATTS/2 QUERY/2 <NEWLINE>", ""},
        {"Q RULES", "<WORD>Q QUERY/1 <WORD>RULES QATTS/4 QUERY/2 <NEWLINE>", ""},
        {"Q RULE XLEN", "<WORD>Q QUERY/1 <WORD>RULE ATCNUM/1 <ATT>810996 ATCNUM/2 QATTS/3 QUERY/2 <NEWLINE>", ""},
        {"Q ALL", "<WORD>Q QUERY/1 SELATT/1 <WORD>ALL SELCLA/8 SELCLA/9 QUERYX/2 QUERY/2 <NEWLINE>", ""},
        {"Q XLEN REPORT",
         "<WORD>Q QUERY/1 QMUVO/1 EXPRG/1 ATQNUM/1 <ANYATT>810996 ATQNUM/2 EXATTR/1 EXATTR/2 EXATTR/7 EXATTR/9 EXPRG/6 "
         "QMUVO/2 <WORD>REPORT QUERY/4 <NEWLINE>",
         ""},
        {"Q XLEN OF /E1 WRT /Z1",
         "<WORD>Q QUERY/1 QMUVO/1 EXPRG/1 ATQNUM/1 <ANYATT>810996 ATQNUM/2 EXATTR/1 EXATTR/2 <WORD>OF GID/1 <NAME>/E1 "
         "ID/2 GID/2 EXATTR/6 EXATTR/5 <WORD>WRT GID/1 <NAME>/Z1 ID/2 GID/2 EXATTR/8 EXATTR/5 EXPRG/6 QMUVO/2 QUERY/2 "
         "<NEWLINE>",
         ""},
        {"Q (XLEN * 2)",
         "<WORD>Q QUERY/1 QMUVO/1 EXPRG/1 <LPAREN> ATQNUM/1 <ANYATT>810996 ATQNUM/2 EXATTR/1 EXATTR/2 EXATTR/7 "
         "EXATTR/9 <STAR> VAL/1 <SDIGIT>2 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXRPN/1 EXCONS/3 EXMUL/1 <RPAREN> "
         "EXPRG/6 QMUVO/2 QUERY/2 <NEWLINE>",
         ""},
        {"Q NAME OWNER",
         "<WORD>Q QUERY/1 QMUVO/1 EXPRG/1 ATQNUM/1 <ANYATT>639374 ATQNUM/2 EXATTR/1 EXATTR/2 EXATTR/7 EXATTR/9 EXPRG/6 "
         "QMUVO/2 QMUVO/1 EXPRG/1 ATQNUM/1 <ANYATT>10206636 ATQNUM/2 EXATTR/1 EXATTR/2 EXATTR/7 EXATTR/9 EXPRG/6 "
         "QMUVO/2 QUERY/2 <NEWLINE>",
         ""},
        {"Q DEFINITION XLEN", "<WORD>Q QUERY/1 <WORD>DEFINITION <ATT>810996 QDEF/1 QUERY/2 <NEWLINE>", ""},
        {"Q NOSUCH", "", "Command not recognised here"},
        {"Q VALUE", "", "The command is not complete"},
    });
}

}  // namespace
}  // namespace krv::testing
