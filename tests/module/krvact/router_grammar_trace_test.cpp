// The router sub-mode's own commands pinned through the trace harness: each
// line's decoded list or its error, and the module's own commands that the
// router's language does not hold.
#include <gtest/gtest.h>

#include <string>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Runs command lines against the router's grammar alone, so a command of the main module is
// accepted here only if the router's language holds it too. A test compiles the grammar, installs
// it and then compares what each line decodes to.
class RouterGrammarTrace : public TypeWordTraceTest {
protected:
    void SetUp() override {
        TypeWordTraceTest::SetUp();
        const std::string main(KRV_MAIN_GRAMMAR);
        // The router's grammar is looked for beside the main one: a main path of /a/b/x.grm gives
        // /a/b/router.grm. For a path without a slash rfind returns npos, adding 1 wraps to 0, and
        // the bare name router.grm remains.
        grammar_path = main.substr(0, main.rfind('/') + 1) + "router.grm";
    }
    std::string grammar_path;
};

// A case holds the line, its decoded list and its error; a refused line has an empty list. In the
// list GRAPH/n is an action step and a name in angle brackets is a token with its text, in the
// order they occur. Q RSET PRPT asks for step 7 of QROCON alone, while Q RSET without a part goes
// through steps 1 to 8.
TEST_F(RouterGrammarTrace, TheRoutersOwnCommands) {
    TraceGrammar grammar = TraceGrammar::from_file(grammar_path);
    // A grammar that did not compile ends the test here, before it is installed and every case
    // fails for the same reason.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // The two errors tell where a line went wrong. RSET stops while a word is still due and is not
    // complete; RSET WIDTH 3 has a word there that the grammar does not know. ROUTER and ISODRAFT
    // are refused as well, although ROUTE is a command here.
    expect_cases({
        {"EXIT", "<WORD>EXIT ROUT/1 <NEWLINE>", ""},
        {"RSET MESS MESS", "<WORD>RSET <WORD>MESS <WORD>MESS ROCONF/1 <NEWLINE>", ""},
        {"RSET COUNT 3", "<WORD>RSET <WORD>COUNT VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 ROCONF/5 <NEWLINE>", ""},
        {"Q RSET PRPT", "<WORD>Q QUERY/1 <WORD>RSET <WORD>PRPT QROCON/7 QUERY/2 <NEWLINE>", ""},
        {"Q RSET",
         "<WORD>Q QUERY/1 <WORD>RSET QROCON/1 QROCON/2 QROCON/3 QROCON/4 QROCON/5 QROCON/6 QROCON/7 QROCON/8 "
         "QUERY/2 <NEWLINE>",
         ""},
        {"Q RBANNER", "<WORD>Q QUERY/1 <WORD>RBANNER QRBANN/1 QUERY/2 <NEWLINE>", ""},
        {"RSET", "", "The command is not complete"},
        {"RSET WIDTH 3", "", "Command not recognised here"},
        {"ROUTE ORDER /P2",
         "<WORD>ROUTE ROUTS/1 <WORD>ORDER SELATT/1 GID/1 <NAME>/P2 ID/2 GID/2 SELCLA/1 SELCLA/9 ROUTS/2 ROUTS/4 <NEWLINE>",
         ""},
        {"ROUTE", "", "The command is not complete"},
        {"ROUTER", "", "Command not recognised here"},
        {"ISODRAFT", "", "Command not recognised here"},
    });
}

// ROCON/1 stands before the word RCONSTRAINT itself, so it comes first in each of the constraint
// commands, DELETE and MOVE included. In the PLANE and POINT forms ROCON/9 follows each element
// given after AFTER or LAST, and ROCON/10 comes once at the end, behind the optional END. The
// query steps of a point are not in ascending order (3, 21, 31, 4, 5, 16, 6, 22): the sequence is
// what is pinned, so sorting them would change the expectation.
TEST_F(RouterGrammarTrace, RouteConstraintCommandsAndTheirQuery) {
    TraceGrammar grammar = TraceGrammar::from_file(grammar_path);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    expect_cases({
        {"RCONSTRAINT DELETE ALL", "ROCON/1 <WORD>RCONSTRAINT <WORD>DELETE <WORD>ALL ROCON/15 <NEWLINE>", ""},
        // Each number is taken by the step right behind it.
        {"RCONSTRAINT MOVE 3 BEFORE 1",
         "ROCON/1 <WORD>RCONSTRAINT <WORD>MOVE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 ROCON/19 <WORD>BEFORE ROCON/20 VAL/1 "
         "<SDIGIT>1 VAL/5 VAL/8 INT/9 ROCON/21 <NEWLINE>",
         ""},
        {"RCONSTRAINT PLANE /G1 FLAG AFTER /E1 LAST /E2 END",
         "ROCON/1 <WORD>RCONSTRAINT <WORD>PLANE ROCON/13 GID/1 <NAME>/G1 ID/2 GID/2 ROCON/16 <WORD>FLAG ROCON/22 "
         "<WORD>AFTER ROCON/7 GID/1 <NAME>/E1 ID/2 GID/2 ROCON/9 <WORD>LAST ROCON/23 GID/1 <NAME>/E2 ID/2 GID/2 ROCON/9 "
         "<WORD>END ROCON/18 ROCON/10 <NEWLINE>",
         ""},
        // Fewer than two directions end with the marker 104 (step 5).
        {"RCONSTRAINT POINT ELEMENT /D1 AFTER /E1",
         "ROCON/1 <WORD>RCONSTRAINT <WORD>POINT ROCON/2 <WORD>ELEMENT GID/1 <NAME>/D1 ID/2 GID/2 ROCON/26 ROCON/5 "
         "<WORD>AFTER ROCON/7 GID/1 <NAME>/E1 ID/2 GID/2 ROCON/9 ROCON/10 <NEWLINE>",
         ""},
        {"Q RCONSTRAINT 2 EVALUATE VALUE",
         "<WORD>Q QUERY/1 <WORD>RCONSTRAINT VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 <WORD>EVALUATE <WORD>VALUE QROCO/24 "
         "QROCO/26 QROCO/30 QUERY/2 <NEWLINE>",
         ""},
        // Every part of a point, quietly.
        {"Q RCONSTRAINT 1 POINT",
         "<WORD>Q QUERY/1 <WORD>RCONSTRAINT VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 <WORD>POINT QROCO/3 QROCO/21 QROCO/31 "
         "QROCO/4 QROCO/5 QROCO/16 QROCO/6 QROCO/22 QUERY/2 <NEWLINE>",
         ""},
        {"RCONSTRAINT POINT", "", "The command is not complete"},
        {"RCONSTRAINT PLANE /G1 AFTER", "", "The command is not complete"},
        {"RCONSTRAINT MOVE 3 BESIDE 1", "", "Command not recognised here"},
        {"RCONSTRAINT TWIST 1", "", "Command not recognised here"},
        {"Q RCONSTRAINT 1 EVALUATE", "", "The command is not complete"},
    });
}

// The rule commands' steps in the order the routine takes them: the rule
// check before a rule's part, the priority before the selections, the
// list's change after the last of them.
TEST_F(RouterGrammarTrace, TheRuleCommands) {
    TraceGrammar grammar = TraceGrammar::from_file(grammar_path);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // Selections in a list repeat their steps and the closing step comes once: RULES ADD LOW with
    // two names gives GRULE/10 after each name and GRULE/9 only after the second. REMOVE closes
    // with GRULE/7 instead. RULESET OWNER has GRULE/17 after each name, with GRULE/13 in front of
    // it from the second name on. RULE APPLY INLINE goes straight to GRULE/6, without the GRULE/1
    // that SELECT, TEST and NOACTION begin with. Type and attribute words decode to numbers, VALV
    // to 973264 and XLEN to 810996, so another numbering changes these lists.
    expect_cases({
        {"RULE SELECT ALL VALV",
         "<WORD>RULE <WORD>SELECT GRULE/1 SELATT/1 <WORD>ALL NOC/1 <ELEMTYPE>973264 NOC/2 SELCLA/2 SELCLA/9 "
         "GRULE/2 <NEWLINE>",
         ""},
        {"RULE TEST (ABOR GT 40)",
         "<WORD>RULE <WORD>TEST GRULE/1 EXPRG/1 <LPAREN> ATQNUM/1 <ANYATT>896725 ATQNUM/2 EXATTR/1 EXATTR/2 "
         "EXATTR/7 EXATTR/9 <WORD>GT VAL/1 <SDIGIT>40 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXRPN/1 "
         "EXCONS/3 EXEQ/5 <RPAREN> EXPRG/6 GRULE/3 <NEWLINE>",
         ""},
        {"RULE NOACTION", "<WORD>RULE <WORD>NOACTION GRULE/1 GRULE/19 <NEWLINE>", ""},
        {"RULE APPLY INLINE", "<WORD>RULE <WORD>APPLY <WORD>INLINE GRULE/6 <NEWLINE>", ""},
        {"RULE CHECK /P2", "<WORD>RULE CKRULS/1 <WORD>CHECK GID/1 <NAME>/P2 ID/2 GID/2 CKRULS/3 <NEWLINE>", ""},
        {"RULES ADD LOW /RR1 , /RR2",
         "<WORD>RULES <WORD>ADD <WORD>LOW GRULE/12 GRULE/13 SELATT/1 GID/1 <NAME>/RR1 ID/2 GID/2 SELCLA/1 "
         "SELCLA/9 GRULE/10 <COMMA> SELATT/1 GID/1 <NAME>/RR2 ID/2 GID/2 SELCLA/1 SELCLA/9 GRULE/10 GRULE/9 "
         "<NEWLINE>",
         ""},
        {"RULES HIGH /RR1",
         "<WORD>RULES <WORD>HIGH GRULE/11 SELATT/1 GID/1 <NAME>/RR1 ID/2 GID/2 SELCLA/1 SELCLA/9 GRULE/10 "
         "GRULE/9 <NEWLINE>",
         ""},
        {"RULES REMOVE /RR1",
         "<WORD>RULES <WORD>REMOVE GRULE/8 SELATT/1 GID/1 <NAME>/RR1 ID/2 GID/2 SELCLA/1 SELCLA/9 GRULE/10 "
         "GRULE/7 <NEWLINE>",
         ""},
        {"RULES CLEAR", "<WORD>RULES <WORD>CLEAR GRULE/8 GRULE/9 <NEWLINE>", ""},
        {"RULES HIERARCHY OFF", "<WORD>RULES <WORD>HIERARCHY <WORD>OFF GRULE/15 <NEWLINE>", ""},
        {"RULESET ADD /RR1",
         "<WORD>RULESET <WORD>ADD GRULE/8 GRULE/13 SELATT/1 GID/1 <NAME>/RR1 ID/2 GID/2 SELCLA/1 SELCLA/9 "
         "GRULE/5 <NEWLINE>",
         ""},
        {"RULESET STORE", "<WORD>RULESET <WORD>STORE GRULE/14 <NEWLINE>", ""},
        {"RULESET OWNER HIGH /RR1 , /RR2",
         "<WORD>RULESET <WORD>OWNER <WORD>HIGH GRULE/11 SELATT/1 GID/1 <NAME>/RR1 ID/2 GID/2 SELCLA/1 "
         "SELCLA/9 GRULE/17 <COMMA> SELATT/1 GID/1 <NAME>/RR2 ID/2 GID/2 SELCLA/1 SELCLA/9 GRULE/13 GRULE/17 "
         "<NEWLINE>",
         ""},
        {"RULESET CLEAR", "<WORD>RULESET <WORD>CLEAR GRULE/18 <NEWLINE>", ""},
        {"Q RULE ALL", "<WORD>Q QUERY/1 <WORD>RULE <WORD>ALL QGRUL/1 QGRUL/2 QGRUL/3 QGRUL/4 QUERY/2 <NEWLINE>", ""},
        {"Q RULE VALUE INLINE", "<WORD>Q QUERY/1 <WORD>RULE <WORD>VALUE <WORD>INLINE QGRUL/6 QUERY/2 <NEWLINE>", ""},
        {"Q RULE XLEN", "<WORD>Q QUERY/1 <WORD>RULE ATCNUM/1 <ATT>810996 ATCNUM/2 QATTS/3 QUERY/2 <NEWLINE>", ""},
        {"Q RULESET RULES INLINE !A",
         "<WORD>Q QUERY/1 <WORD>RULESET <WORD>RULES <WORD>INLINE QGRSET/4 <LOCALVAR>A VARID/1 VARID/5 "
         "QGRSET/1 QGRSET/3 QUERY/2 <NEWLINE>",
         ""},
        {"Q RULESET RULES !A",
         "<WORD>Q QUERY/1 <WORD>RULESET <WORD>RULES QGRSET/5 <LOCALVAR>A VARID/1 VARID/5 QGRSET/1 QGRSET/3 "
         "QUERY/2 <NEWLINE>",
         ""},
        {"Q RULESET PLANES /RG !A",
         "<WORD>Q QUERY/1 <WORD>RULESET <WORD>PLANES GID/1 <NAME>/RG ID/2 GID/2 <LOCALVAR>A VARID/1 VARID/5 "
         "QGRSET/1 QGRSET/6 QUERY/2 <NEWLINE>",
         ""},
        {"Q RULESET WORKING !A",
         "<WORD>Q QUERY/1 <WORD>RULESET <WORD>WORKING <LOCALVAR>A VARID/1 VARID/5 QGRSET/1 QGRSET/2 QUERY/2 "
         "<NEWLINE>",
         ""},
        {"RULES HIGH", "", "The command is not complete"},
        {"RULES HIERARCHY MAYBE", "", "Command not recognised here"},
        {"RULE BOGUS", "", "Command not recognised here"},
        {"Q RULESET !A", "", "Command not recognised here"},
    });
}

}  // namespace
}  // namespace krv::testing
