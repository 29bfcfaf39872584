// The commands that aim a 3D view and set its limits, through the main
// grammar: each line's steps pinned by the trace harness.
#include <gtest/gtest.h>

#include "tests/ui/forms/imsyntax/forms_grammar_fixture.h"

namespace krv::testing {
namespace {

// Each case is a triple: the input line, the steps expected in order, and the error expected,
// empty for a line that is accepted. A step such as VOLUM/3 is a routine with its step number, and
// a token in angle brackets is a word, name or number the grammar matched. Renumbering a step or
// moving it within a graph breaks the cases here even when the command still does the same thing.
class ViewAimGrammar : public MainGrammarTrace {};

// Steps of the position U 300, shared by the cases that take a position. The blank at the end is
// needed because the callers append the next step straight after it; without it DOPPOS/3 and
// VOLUM/10 would run together.
constexpr const char* kUp300 =
    "DOPPOS/1 DOPBAS/1 <WORD>U DOPAX/5 EXPRR/1 VAL/1 <SDIGIT>300 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 "
    "DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 DOPPOS/3 ";

// The same keyword ends in a different step according to what follows it. LOOK ISO alone ends in
// VOLUM/7 and with a number in VOLUM/3, and a negative number takes that same path. LOOK EAST has
// its own step 23, while LOOK E is read as a direction through DOPDIR and ends in VOLUM/2.
// THROUGH, FROM and TOWARDS each have one step for a position and another for an element (10 and
// 11, 16 and 17, 19 and 20), the element's coming after VOLUM/21.
TEST_F(ViewAimGrammar, EveryAimStep) {
    // Held as a std::string so that the literals on either side can be joined to it with +.
    const std::string up = kUp300;
    // These lines start in the named graph, so their traces stop at its last step. The checks with
    // an empty name start at the root and end in NEWLINE as well.
    check("VOLUM",
          {
              {"LOOK ISO", "VOLUM/1 <WORD>LOOK <WORD>ISO VOLUM/7", ""},
              {"LOOK ISO 1.5",
               "VOLUM/1 <WORD>LOOK <WORD>ISO VAL/1 <SDIGIT>1 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 VOLUM/3", ""},
              {"LOOK ISO -1", "VOLUM/1 <WORD>LOOK <WORD>ISO VAL/1 <SDIGIT>-1 VAL/5 VAL/8 VOLUM/3", ""},
              {"LOOK DOWN", "VOLUM/1 <WORD>LOOK <WORD>DOWN VOLUM/4", ""},
              {"LOOK SOUTH", "VOLUM/1 <WORD>LOOK <WORD>SOUTH VOLUM/5", ""},
              {"LOOK WEST", "VOLUM/1 <WORD>LOOK <WORD>WEST VOLUM/6", ""},
              {"LOOK NORTH", "VOLUM/1 <WORD>LOOK <WORD>NORTH VOLUM/22", ""},
              {"LOOK EAST", "VOLUM/1 <WORD>LOOK <WORD>EAST VOLUM/23", ""},
              {"LOOK E", "VOLUM/1 <WORD>LOOK DOPDIR/1 DOPBAS/1 <WORD>E DOPAX/1 DOPWRP/1 DOPBAS/3 DOPDIR/3 VOLUM/2", ""},
              {"PERSPECTIVE", "VOLUM/1 <WORD>PERSPECTIVE VOLUM/8", ""},
              {"PARALLEL", "VOLUM/1 <WORD>PARALLEL VOLUM/9", ""},
              {"THROUGH U 300", "VOLUM/1 <WORD>THROUGH " + up + "VOLUM/10", ""},
              {"THROUGH /E1", "VOLUM/1 <WORD>THROUGH GID/1 <NAME>/E1 ID/2 GID/2 VOLUM/21 VOLUM/11", ""},
             // A p-point of an element is a position, not the element.
             {"THROUGH P1 OF /E1",
              "VOLUM/1 <WORD>THROUGH DOPPOS/1 DOPOPS/1 PPOI/1 <WORD>P PPID/6 VAL/1 <XDIGIT>1 VAL/5 VAL/8 INT/9 PPID/8 "
              "<WORD>OF GID/1 <NAME>/E1 ID/2 GID/2 PPID/10 PPOI/2 DOPPT/2 DOPPOS/3 VOLUM/10",
              ""},
              {"FROM U 300", "VOLUM/1 <WORD>FROM " + up + "VOLUM/16", ""},
              {"FROM /E1", "VOLUM/1 <WORD>FROM GID/1 <NAME>/E1 ID/2 GID/2 VOLUM/21 VOLUM/17", ""},
              {"TOWARDS U 300", "VOLUM/1 <WORD>TOWARDS " + up + "VOLUM/19", ""},
              {"TOWARDS /E1", "VOLUM/1 <WORD>TOWARDS GID/1 <NAME>/E1 ID/2 GID/2 VOLUM/21 VOLUM/20", ""},
              {"RADIUS 0", "VOLUM/1 <WORD>RADIUS VAL/1 <SDIGIT>0 VAL/5 VAL/8 VOLUM/12", ""},
              {"RANGE 8000", "VOLUM/1 <WORD>RANGE VAL/1 <SDIGIT>8000 VAL/5 VAL/8 VOLUM/18", ""},
              {"WALK ON", "VOLUM/1 <WORD>WALK <WORD>ON VOLUM/13", ""},
              {"WALK OFF", "VOLUM/1 <WORD>WALK <WORD>OFF VOLUM/14", ""},
              {"STEP 250", "VOLUM/1 <WORD>STEP VAL/1 <SDIGIT>250 VAL/5 VAL/8 VOLUM/15", ""},
          });
}

// At the root the attribute settings come first: RADI and PARA stay
// attributes of the current element, RADIUS is the view's.
TEST_F(ViewAimGrammar, LimitsByCornersOrElementsAndTheAttributesBeside) {
    const std::string up = kUp300;
    // Corners and elements share the closing step but not the ones before it. In LIMITS, corners
    // run ALIMI/3 and ALIMI/4, while elements run ALIMI/2 once for each name and ALIMI/6 after the
    // last; both then finish with ALIMI/5. AUTOLIMITS does the same through ALALL and finishes
    // with ALALL/3. Its WRT case spells out the second position because the WRT words fall inside
    // it and turn DOPWRP/1 into DOPWRP/2, so the shared constant does not fit.
    check("",
          {
              {"LIMITS U 300 TO U 300",
               "ALIMI/1 <WORD>LIMITS " + up + "ALIMI/3 <WORD>TO " + up + "ALIMI/4 ALIMI/5 <NEWLINE>", ""},
              {"LIMITS /E1 /E2",
               "ALIMI/1 <WORD>LIMITS GID/1 <NAME>/E1 ID/2 GID/2 ALIMI/2 GID/1 <NAME>/E2 ID/2 GID/2 ALIMI/2 ALIMI/6 "
               "ALIMI/5 "
               "<NEWLINE>",
               ""},
              {"AUTOLIMITS U 300 TO U 300 WRT /*",
               "<WORD>AUTOLIMITS " + up +
                   "ALALL/1 <WORD>TO DOPPOS/1 DOPBAS/1 <WORD>U DOPAX/5 EXPRR/1 VAL/1 <SDIGIT>300 VAL/5 "
                   "VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 DOPBAS/2 <WORD>WRT GID/1 <NAME>/* ID/2 GID/2 DOPWRP/2 "
                   "DOPFRM/1 "
                   "DOPBAS/4 DOPPOS/3 ALALL/2 ALALL/3 <NEWLINE>",
               ""},
              {"AUTOLIMITS /E1 /E2",
               "<WORD>AUTOLIMITS GID/1 <NAME>/E1 ID/2 GID/2 ALALL/4 ALALL/5 GID/1 <NAME>/E2 ID/2 GID/2 ALALL/5 ALALL/6 "
               "ALALL/3 <NEWLINE>",
               ""},
              {"RADIUS 5", "VOLUM/1 <WORD>RADIUS VAL/1 <SDIGIT>5 VAL/5 VAL/8 VOLUM/12 <NEWLINE>", ""},
              {"RADI 5",
               "SETADJ/14 ATCREA/1 <REALATT>711549 ATCREA/2 SETADJ/1 EXPRR/1 VAL/1 <SDIGIT>5 VAL/5 VAL/8 VLEXUN/1 "
               "VLEXUN/2 "
               "VLEXUN/11 EXPRR/5 SETADJ/2 SETADJ/9 SETADJ/15 <NEWLINE>",
               ""},
              {"PARA 5",
               "SETADJ/14 ATCREA/1 <REALATT>564289 ATCREA/2 SETADJ/1 EXPRR/1 VAL/1 <SDIGIT>5 VAL/5 VAL/8 VLEXUN/1 "
               "VLEXUN/2 "
               "VLEXUN/11 EXPRR/5 SETADJ/2 SETADJ/9 SETADJ/15 <NEWLINE>",
               ""},
          });
}

TEST_F(ViewAimGrammar, InsideAViewAndItsEdit) {
    // The order of the lines matters, as each one is read in the state the lines before it left.
    // EXIT shows this: it gives EDIT/3 after EDIT, FVIEW/6 in a view's body and FSETUP/8 in the
    // form's. LOOK DOWN RADIUS 10 holds two commands on one line, and VOLUM/1 runs again for the
    // second.
    check("",
          {
              {"EDIT !!A.v", "<WORD>EDIT <GLOBVAR>A FNAME/7 <PTNAME>V GNAME/8 EDIT/2 <NEWLINE>", ""},
              {"LOOK ISO 2", "VOLUM/1 <WORD>LOOK <WORD>ISO VAL/1 <SDIGIT>2 VAL/5 VAL/8 VOLUM/3 <NEWLINE>", ""},
              {"LIMITS /E1", "ALIMI/1 <WORD>LIMITS GID/1 <NAME>/E1 ID/2 GID/2 ALIMI/2 ALIMI/6 ALIMI/5 <NEWLINE>", ""},
              {"EXIT", "<WORD>EXIT EDIT/3 <NEWLINE>", ""},
              {"SETUP FORM !!A", "<WORD>SETUP <WORD>FORM <GLOBVAR>A FNAME/7 FSETUP/1 <NEWLINE>", ""},
              {"VIEW .v VOLUME", "<WORD>VIEW FVIEW/1 <PTNAME>V GNAME/8 FVIEW/2 <WORD>VOLUME KRVVDF/1 <NEWLINE>", ""},
              {"LOOK DOWN RADIUS 10",
               "VOLUM/1 <WORD>LOOK <WORD>DOWN VOLUM/4 VOLUM/1 <WORD>RADIUS VAL/1 <SDIGIT>10 VAL/5 VAL/8 VOLUM/12 "
               "<NEWLINE>",
               ""},
              {"EXIT", "<WORD>EXIT FVIEW/6 <NEWLINE>", ""},
              {"EXIT", "<WORD>EXIT FSETUP/8 <NEWLINE>", ""},
          });
}

}  // namespace
}  // namespace krv::testing
