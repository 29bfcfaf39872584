// The orientation, rotation and pin commands of the main grammar pinned
// through the trace harness: the order in which their steps reach the
// actions, the clauses before the store and the turn last.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Adds nothing to its base; the separate name only groups the two tests below into one suite.
class OrientGrammarTrace : public TypeWordTraceTest {};

// Guards the order that the actions depend on: each ORI clause is closed by ORI/4 before ORIEN/11
// and ORIEN/12 run, and ROALG/6 ends each ROTATE line whatever clauses came before it.
// pline_rotation_checks in the rigid move tests calls ROALG by hand with 11 before 6 as well, so a
// change of order here has to be carried over there.
TEST_F(OrientGrammarTrace, ClausesComeBeforeTheStoreAndTheTurnLast) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // ASSERT rather than EXPECT: a grammar that did not compile ends the test here, before it is
    // installed, instead of failing once more in each case.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // Each case holds the typed line, the expected trace and the expected message. The trace mixes
    // action steps, as NAME/step, with the tokens read between them. X and E both give DOPAX/1, Y
    // and N DOPAX/3, Z and U DOPAX/5, so only the word tells them apart. One clause ends in
    // ORIEN/2 ORIEN/4, a second one after AND in ORIEN/3. The incomplete ORIENTATE X expects an
    // empty trace: not even ORIEN/1 may show.
    std::vector<TraceCase> cases{
        {"ORIENTATE Y IS E AND Z IS U",
         "ORIEN/1 <WORD>ORIENTATE ORI/1 DOPDIR/1 DOPBAS/1 <WORD>Y DOPAX/3 DOPWRP/1 DOPBAS/3 DOPDIR/3 "
         "BDIR/1 ORI/2 <WORD>IS ORI/3 DOPDIR/1 DOPBAS/1 <WORD>E DOPAX/1 DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 "
         "ORI/4 ORIEN/2 <WORD>AND ORI/1 DOPDIR/1 DOPBAS/1 <WORD>Z DOPAX/5 DOPWRP/1 DOPBAS/3 DOPDIR/3 "
         "BDIR/1 ORI/2 <WORD>IS ORI/3 DOPDIR/1 DOPBAS/1 <WORD>U DOPAX/5 DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 "
         "ORI/4 ORIEN/3 ORIEN/11 ORIEN/12 <NEWLINE>",
         ""},
        {"ORIEN X IS N",
         "ORIEN/1 <WORD>ORIEN ORI/1 DOPDIR/1 DOPBAS/1 <WORD>X DOPAX/1 DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 "
         "ORI/2 <WORD>IS ORI/3 DOPDIR/1 DOPBAS/1 <WORD>N DOPAX/3 DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 ORI/4 "
         "ORIEN/2 ORIEN/4 ORIEN/11 ORIEN/12 <NEWLINE>",
         ""},
        {"FLIP", "ORIEN/1 <WORD>FLIP ORIEN/6 <NEWLINE>", ""},
        {"ROTATE BY 90 ABOUT U",
         "ROALG/1 <WORD>ROTATE <WORD>BY ANGUL/1 EXPRR/1 VAL/1 <SDIGIT>90 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 "
         "VLEXUN/11 EXPRR/5 ANGUL/2 ROALG/5 <WORD>ABOUT DOPDIR/1 DOPBAS/1 <WORD>U DOPAX/5 DOPWRP/1 "
         "DOPBAS/3 DOPDIR/3 BDIR/1 ROALG/3 ROALG/6 <NEWLINE>",
         ""},
        {"ROTATE ABOUT E THROUGH N 100 ALIGN X WITH U",
         "ROALG/1 <WORD>ROTATE <WORD>ABOUT DOPDIR/1 DOPBAS/1 <WORD>E DOPAX/1 DOPWRP/1 DOPBAS/3 DOPDIR/3 "
         "BDIR/1 ROALG/3 <WORD>THROUGH DOPPOS/1 DOPBAS/1 <WORD>N DOPAX/3 EXPRR/1 VAL/1 <SDIGIT>100 VAL/5 "
         "VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 DOPPOS/3 BPOS/1 "
         "ROALG/4 <WORD>ALIGN ORI/1 DOPDIR/1 DOPBAS/1 <WORD>X DOPAX/1 DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 "
         "ORI/2 <WORD>WITH ORI/3 DOPDIR/1 DOPBAS/1 <WORD>U DOPAX/5 DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 "
         "ORI/4 ROALG/8 ROALG/11 ROALG/6 <NEWLINE>",
         ""},
        {"ROTATE", "ROALG/1 <WORD>ROTATE ROALG/6 <NEWLINE>", ""},
        {"ORIENTATE X", "", "The command is not complete"},
    };
    expect_cases(cases);
}

// The pin number goes through INT/9 and PIN/1 before the word that says what to do with the pin is
// read, so the later steps can rely on it.
TEST_F(OrientGrammarTrace, PinCommandsAddressThePinFirst) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // ON ends in GMPIN/4 and OFF in GMPIN/3, while COPY and CONNECT share GMCOP/1 and part at
    // GMCOP/2 and GMCOP/3. Queries run no GMPIN step, and without a number PIN/1 is left out too.
    // With WRT, the name is finished by GID/2 before QPIN/1 starts.
    std::vector<TraceCase> cases{
        {"PIN 3 ON",
         "GMPIN/1 <WORD>PIN VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 PIN/1 GMPIN/2 GMPIN/5 <WORD>ON GMPIN/4 "
         "<NEWLINE>",
         ""},
        {"PIN 3 OFF",
         "GMPIN/1 <WORD>PIN VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 PIN/1 GMPIN/2 GMPIN/5 <WORD>OFF GMPIN/3 "
         "<NEWLINE>",
         ""},
        {"PIN 3 AT E 100 N 200 U 300",
         "GMPIN/1 <WORD>PIN VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 PIN/1 GMPIN/2 GMPIN/5 GMPOS/1 <WORD>AT "
         "DOPPOS/1 DOPBAS/1 <WORD>E DOPAX/1 EXPRR/1 VAL/1 <SDIGIT>100 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 "
         "VLEXUN/11 EXPRR/5 DOPBAS/2 <WORD>N DOPAX/3 EXPRR/1 VAL/1 <SDIGIT>200 VAL/5 VAL/8 VLEXUN/1 "
         "VLEXUN/2 VLEXUN/11 EXPRR/5 DOPBAS/2 <WORD>U DOPAX/5 EXPRR/1 VAL/1 <SDIGIT>300 VAL/5 VAL/8 "
         "VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 DOPPOS/3 BPOS/1 GMPOS/2 "
         "<NEWLINE>",
         ""},
        {"PIN 2 DIRECTION N",
         "GMPIN/1 <WORD>PIN VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 PIN/1 GMPIN/2 GMPIN/5 GMORI/1 "
         "<WORD>DIRECTION DOPDIR/1 DOPBAS/1 <WORD>N DOPAX/3 DOPWRP/1 DOPBAS/3 DOPDIR/3 BDIR/1 GMORI/2 "
         "<NEWLINE>",
         ""},
        {"PIN 1 COPY",
         "GMPIN/1 <WORD>PIN VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 PIN/1 GMPIN/2 GMPIN/5 GMCOP/1 <WORD>COPY "
         "GMCOP/2 <NEWLINE>",
         ""},
        {"PIN 1 CONNECT",
         "GMPIN/1 <WORD>PIN VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 PIN/1 GMPIN/2 GMPIN/5 GMCOP/1 <WORD>CONNECT "
         "GMCOP/3 <NEWLINE>",
         ""},
        {"Q PIN 3 POS WRT /VESSEL",
         "<WORD>Q QUERY/1 <WORD>PIN VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 PIN/1 <WORD>POS <WORD>WRT GID/1 "
         "<NAME>/VESSEL ID/2 GID/2 QPIN/1 QPIN/3 QUERY/2 <NEWLINE>",
         ""},
        {"Q PIN DIR", "<WORD>Q QUERY/1 <WORD>PIN <WORD>DIR QPIN/2 QPIN/4 QUERY/2 <NEWLINE>", ""},
        {"Q PIN STATE", "<WORD>Q QUERY/1 <WORD>PIN <WORD>STATE QPIN/6 QUERY/2 <NEWLINE>", ""},
        {"Q PIN NUMBER", "<WORD>Q QUERY/1 <WORD>PIN <WORD>NUMBER QPIN/7 QUERY/2 <NEWLINE>", ""},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
