// The rule commands in the main grammar, pinned through the trace harness:
// the steps each form delivers, in order, and the lines it refuses.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Checks the forms of the RULE command from the root of the main grammar, comparing the whole step
// trace of each line. SET, VERIFY, EXECUTE, DELETE, DYNAMIC and STATIC begin with SARULE/1, while
// CHECK runs through CKRULS steps. Forms that name an attribute read it through ATCNUM and then
// pass SARULE/6; FOR adds SARULE/8 and a selection.
class RuleGrammar : public TypeWordTraceTest {};

// The order matters as much as the steps. The step after RULE already depends on the next word:
// CKRULS/1 is delivered before <WORD>CHECK, SARULE/1 before the other verbs.
TEST_F(RuleGrammar, EveryFormDeliversItsStepsInOrder) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // An uncompiled grammar ends the test here, before it is installed.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // DYNAMIC gives SARULE/10 and STATIC SARULE/13, both as verbs and inside SET; "RULE SET ZLEN
    // (1)" names neither and delivers neither. As verbs they close with SARULE/11, where SET,
    // VERIFY, DELETE and EXECUTE with an attribute close with SARULE/9, and EXECUTE HIERARCHY ends
    // on SARULE/12 alone. The attribute being set arrives as <ATT>, those inside the expression as
    // <ANYATT>. SET without an expression is incomplete.
    expect_cases({
        {"RULE SET ZLEN DYNAMIC (XLEN + YLEN)",
         "<WORD>RULE SARULE/1 <WORD>SET SARULE/2 ATCNUM/1 <ATT>810998 ATCNUM/2 SARULE/6 "
         "<WORD>DYNAMIC SARULE/10 EXPRG/1 <LPAREN> ATQNUM/1 <ANYATT>810996 ATQNUM/2 EXATTR/1 "
         "EXATTR/2 EXATTR/7 EXATTR/9 <PLUS> ATQNUM/1 <ANYATT>810997 ATQNUM/2 EXATTR/1 EXATTR/2 "
         "EXATTR/7 EXATTR/9 EXADD/3 <RPAREN> EXPRG/6 SARULE/9 <NEWLINE>",
         ""},
        {"RULE SET XLEN STATIC (2) FOR ALL BOX",
         "<WORD>RULE SARULE/1 <WORD>SET SARULE/2 ATCNUM/1 <ATT>810996 ATCNUM/2 SARULE/6 "
         "<WORD>STATIC SARULE/13 EXPRG/1 <LPAREN> VAL/1 <XDIGIT>2 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 "
         "VLEXUN/11 EXRPN/1 EXCONS/3 <RPAREN> EXPRG/6 <WORD>FOR SARULE/8 SELATT/1 <WORD>ALL NOC/1 "
         "<ELEMTYPE>549344 NOC/2 SELCLA/2 SELCLA/9 SARULE/9 <NEWLINE>",
         ""},
        {"RULE SET ZLEN (1)",
         "<WORD>RULE SARULE/1 <WORD>SET SARULE/2 ATCNUM/1 <ATT>810998 ATCNUM/2 SARULE/6 EXPRG/1 "
         "<LPAREN> VAL/1 <XDIGIT>1 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXRPN/1 EXCONS/3 "
         "<RPAREN> EXPRG/6 SARULE/9 <NEWLINE>",
         ""},
        {"RULE VERIFY ALL", "<WORD>RULE SARULE/1 <WORD>VERIFY SARULE/3 <WORD>ALL SARULE/7 SARULE/9 <NEWLINE>", ""},
        {"RULE VERIFY XLEN FOR /E1",
         "<WORD>RULE SARULE/1 <WORD>VERIFY SARULE/3 ATCNUM/1 <ATT>810996 ATCNUM/2 SARULE/6 "
         "<WORD>FOR SARULE/8 SELATT/1 GID/1 <NAME>/E1 ID/2 GID/2 SELCLA/1 SELCLA/9 SARULE/9 "
         "<NEWLINE>",
         ""},
        {"RULE EXECUTE ZLEN",
         "<WORD>RULE SARULE/1 <WORD>EXECUTE SARULE/4 ATCNUM/1 <ATT>810998 ATCNUM/2 SARULE/6 "
         "SARULE/9 <NEWLINE>",
         ""},
        {"RULE EXECUTE HIERARCHY", "<WORD>RULE SARULE/1 <WORD>EXECUTE <WORD>HIERARCHY SARULE/12 <NEWLINE>", ""},
        {"RULE DELETE ALL", "<WORD>RULE SARULE/1 <WORD>DELETE SARULE/5 <WORD>ALL SARULE/7 SARULE/9 <NEWLINE>", ""},
        {"RULE DYNAMIC ZLEN",
         "<WORD>RULE SARULE/1 <WORD>DYNAMIC SARULE/10 ATCNUM/1 <ATT>810998 ATCNUM/2 SARULE/6 "
         "SARULE/11 <NEWLINE>",
         ""},
        {"RULE STATIC ZLEN",
         "<WORD>RULE SARULE/1 <WORD>STATIC SARULE/13 ATCNUM/1 <ATT>810998 ATCNUM/2 SARULE/6 "
         "SARULE/11 <NEWLINE>",
         ""},
        {"RULE CHECK /E1", "<WORD>RULE CKRULS/1 <WORD>CHECK GID/1 <NAME>/E1 ID/2 GID/2 CKRULS/3 <NEWLINE>", ""},
        {"RULE CHECK REPAIR EXECUTE /E1",
         "<WORD>RULE CKRULS/1 <WORD>CHECK <WORD>REPAIR CKRULS/2 <WORD>EXECUTE CKRULS/4 GID/1 "
         "<NAME>/E1 ID/2 GID/2 CKRULS/3 <NEWLINE>",
         ""},
        {"RULE FROB", "", "Command not recognised here"},
        {"RULE SET ZLEN", "", "The command is not complete"},
    });
}

}  // namespace
}  // namespace krv::testing
