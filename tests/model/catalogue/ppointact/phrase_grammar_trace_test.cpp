// The p-point and p-line phrases pinned through the trace harness: which
// phrase steps each form delivers, around the identifier's, the
// expression's and the position's own.
#include <gtest/gtest.h>

#include "command_trace.h"

namespace krv::testing {
namespace {

using PhraseGrammarTrace = TypeWordTraceTest;

// Each case gives the text, the steps expected in order, and the error text. A word stands before
// the step it sets off, so <WORD>PA PPID/2 means that step 2 of PPID follows the word PA.
TEST_F(PhraseGrammarTrace, PhrasesDeliverTheirSteps) {
    // The grammar is read from the main grammar file, so a renumbered or moved step there shows up
    // as a changed trace here.
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    // Starting at EXPRG puts each phrase inside an expression, which is why the cases are
    // bracketed and end in <RPAREN> EXPRG/6.
    grammar.start_at("EXPRG");
    install(grammar);
    // The steps of a 2 written after a space. A digit directly after another character is traced
    // as <XDIGIT>, so P2 and (5) spell their steps out instead of using this string.
    const std::string two = "VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9";
    // The steps of the direction E 5. The axis alone, as in DIR E, skips the number and leaves
    // through DOPBAS/3 instead of DOPBAS/4.
    const std::string e5 = "DOPBAS/1 <WORD>E DOPAX/1 EXPRR/1 VAL/1 <SDIGIT>5 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 "
                           "EXPRR/5 DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4";
    // PPOI/1 and PPOI/2 enclose a p-point phrase, PLINE/1 and PLINE/2 a p-line phrase; the
    // expression then takes them with EXPP/1 and EXPP/5 respectively. Nested rules finish before
    // the step that uses their result: GID/2 comes before PPID/10, and the number's INT/9 before
    // PPID/8. FROM has no step of its own, because the word after it decides: END gives PLNPOS/6,
    // START PLNPOS/9 and PPLINE NB PLNPOS/8. CUTBACK and NORMAL deliver PLNIDD steps even inside a
    // p-point phrase.
    expect_cases({
        {"(PP 2 OF /EL2 )",
         "EXPRG/1 <LPAREN> PPOI/1 <WORD>PP PPID/6 " + two +
             " PPID/8 <WORD>OF GID/1 <NAME>/EL2 ID/2 GID/2 PPID/10 PPOI/2 EXPP/1 EXPP/2 <RPAREN> EXPRG/6",
         ""},
        {"(PH OF CE WRT /Z1 )",
         "EXPRG/1 <LPAREN> PPOI/1 <WORD>PH PPID/4 <WORD>OF GID/1 <WORD>CE OTHID/1 GID/2 PPID/10 PPOI/2 EXPP/1 "
         "<WORD>WRT EXPP/3 GID/1 <NAME>/Z1 ID/2 GID/2 EXPP/4 <RPAREN> EXPRG/6",
         ""},
        {"(DPP 2 PPOS BOLT 2 CUTBACK)",
         "EXPRG/1 <LPAREN> PPOI/1 <WORD>DPP PPID/7 " + two + " PPID/8 <WORD>PPOS PPID/13 <WORD>BOLT " + two +
             " PPID/30 <WORD>CUTBACK PLNIDD/3 PPOI/2 EXPP/1 EXPP/2 <RPAREN> EXPRG/6",
         ""},
        {"(PA PDIR PPBO PPCO PGRD SPRE NORMAL)",
         "EXPRG/1 <LPAREN> PPOI/1 <WORD>PA PPID/2 <WORD>PDIR PPID/14 <WORD>PPBO PPID/12 <WORD>PPCO PPID/11 "
         "<WORD>PGRD PPID/15 <WORD>SPRE PPID/31 <WORD>NORMAL PLNIDD/4 PPOI/2 EXPP/1 EXPP/2 <RPAREN> EXPRG/6",
         ""},
        {"(PL RTEXT BDIA BLEN NOFF)",
         "EXPRG/1 <LPAREN> PPOI/1 <WORD>PL PPID/3 <WORD>RTEXT PPID/32 <WORD>BDIA PPID/38 <WORD>BLEN PPID/39 "
         "<WORD>NOFF PPID/40 PPOI/2 EXPP/1 EXPP/2 <RPAREN> EXPRG/6",
         ""},
        // Pn is PP n.
        {"(P2 OF CE)",
         "EXPRG/1 <LPAREN> PPOI/1 <WORD>P PPID/6 VAL/1 <XDIGIT>2 VAL/5 VAL/8 INT/9"
         " PPID/8 <WORD>OF GID/1 <WORD>CE OTHID/1 GID/2 PPID/10 PPOI/2 EXPP/1 EXPP/2 <RPAREN> EXPRG/6",
         ""},
        {"(PT)", "EXPRG/1 <LPAREN> PPOI/1 <WORD>PT PPID/5 PPOI/2 EXPP/1 EXPP/2 <RPAREN> EXPRG/6", ""},
        {"(PREVPP)", "EXPRG/1 <LPAREN> PPOI/1 <WORD>PREVPP PPID/41 PPOI/2 EXPP/1 EXPP/2 <RPAREN> EXPRG/6", ""},
        {"(NEXTPP)", "EXPRG/1 <LPAREN> PPOI/1 <WORD>NEXTPP PPID/42 PPOI/2 EXPP/1 EXPP/2 <RPAREN> EXPRG/6", ""},
        {"(PPLINE NA OF /S1 DISTANCE (5) FROM END)",
         "EXPRG/1 <LPAREN> PLINE/1 <WORD>PPLINE <WORD>NA PLNID/1 <WORD>OF GID/1 <NAME>/S1 ID/2 GID/2 PLNID/2 "
         "<WORD>DISTANCE PLNPOS/4 EXPRR/1 <LPAREN> VAL/1 <XDIGIT>5 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 "
         "EXRPN/1 EXCONS/3 <RPAREN> EXPRR/9 PLNPOS/5 <WORD>FROM <WORD>END PLNPOS/6 PLINE/2 EXPP/5 EXPP/2 "
         "<RPAREN> EXPRG/6",
         ""},
        {"(PPLINE NA PROPORTION FROM START FROM PPLINE NB VIA SPINE UNBOUND PLDIST X DIR)",
         "EXPRG/1 <LPAREN> PLINE/1 <WORD>PPLINE <WORD>NA PLNID/1 <WORD>PROPORTION PLNPOS/3 <WORD>FROM "
         "<WORD>START PLNPOS/9 <WORD>FROM <WORD>PPLINE <WORD>NB PLNPOS/8 <WORD>VIA <WORD>SPINE PLNPOS/2 "
         "<WORD>UNBOUND PLNPOS/15 <WORD>PLDIST PLNPOS/16 <WORD>X <WORD>DIR PLNDIR/2 PLINE/2 EXPP/5 EXPP/2 "
         "<RPAREN> EXPRG/6",
         ""},
        {"(PPLINE NA NEAR DIR E THROUGH E 5 BOUND)",
         "EXPRG/1 <LPAREN> PLINE/1 <WORD>PPLINE <WORD>NA PLNID/1 <WORD>NEAR PLNPOS/11 DOPDIR/1 <WORD>DIR "
         "DOPDR2/1 DOPBAS/1 <WORD>E DOPAX/1 DOPWRP/1 DOPBAS/3 DOPDIR/3 PLNPOS/12 <WORD>THROUGH DOPPOS/1 " +
             e5 + " DOPPOS/3 PLNPOS/13 <WORD>BOUND PLNPOS/14 PLINE/2 EXPP/5 EXPP/2 <RPAREN> EXPRG/6",
         ""},
        {"(PPLINE NA THRU E 5 SEGMENT OFFSET ONPLINE PLKEY)",
         "EXPRG/1 <LPAREN> PLINE/1 <WORD>PPLINE <WORD>NA PLNID/1 <WORD>THRU PLNPOS/20 DOPPOS/1 " + e5 +
             " DOPPOS/3 PLNPOS/13 <WORD>SEGMENT PLNGEN/2 <WORD>OFFSET PLNGEN/1 <WORD>ONPLINE PLNGEN/4 "
             "<WORD>PLKEY PLNGEN/6 PLINE/2 EXPP/5 EXPP/2 <RPAREN> EXPRG/6",
         ""},
        // A p-point ends at the first word that is none of its items.
        {"(PP 2 PPLINE)", "", "not recognised"},
    });
}

// Positions take a p-point or a position along a p-line as their point.
TEST_F(PhraseGrammarTrace, PointsOfPositions) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    // Starting at DOPE leaves out the expression's brackets and its EXPRG and EXPP steps.
    grammar.start_at("DOPE");
    install(grammar);
    // Both forms begin with DOPAT/1 and end with DOPE/3, but the point comes back through DOPPT/2
    // for a p-point and DOPPT/6 for a p-line. The p-line here runs through PLPOSI instead of
    // PLINE, with ATPLPS/1 before its place. DISTANCE without an expression stops at PLNPOS/4,
    // with no PLNPOS/5.
    expect_cases({
        {"AT PA OF /EL2 ",
         "DOPE/1 <WORD>AT DOPAT/1 PPOI/1 <WORD>PA PPID/2 <WORD>OF GID/1 <NAME>/EL2 ID/2 GID/2 PPID/10 PPOI/2 "
         "DOPPT/2 DOPE/3",
         ""},
        {"AT PPLINE NA DISTANCE",
         "DOPE/1 <WORD>AT DOPAT/1 PLPOSI/1 <WORD>PPLINE <WORD>NA PLNID/1 ATPLPS/1 <WORD>DISTANCE PLNPOS/4 "
         "PLPOSI/2 DOPPT/6 DOPE/3",
         ""},
    });
}

}  // namespace
}  // namespace krv::testing
