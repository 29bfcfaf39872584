// IF, ELSEIF, ELSE and ENDIF, labels and jumps, and the words that find
// the wrong block, in macros.
#include <gtest/gtest.h>

#include "macro_run.h"

namespace krv::testing {
namespace {

// Runs short macros and judges them by the text they report and, where a branch or jump leaves a
// trail, by the global T. An empty report stands for a macro that ran without error. Refusals are
// matched on the start of the report, since more text can follow the message.
class Branches : public MacroRunTest {};

// Each branch appends its letter instead of assigning it, so two branches running in one pass
// would show as 'ab' and not pass for the later one.
TEST_F(Branches, OnlyTheFirstTrueBranchRuns) {
    struct Case {
        std::string if_condition;
        std::string else_if_condition;
        std::string taken;
    };
    // The expected values carry quotes because global returns a text with them. In the !NOSUCH
    // case the empty report is the proof: evaluating that variable would report an error.
    const std::vector<Case> cases = {
        {"FALSE", "TRUE", "'b'"},
        {"TRUE", "TRUE", "'a'"},
        {"FALSE", "FALSE", "'c'"},
        // An ELSEIF after a branch has run is not evaluated.
        {"TRUE", "!NOSUCH", "'a'"},
        {"1 GT 2", "'x' EQ 'x'", "'b'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.if_condition + " / " + c.else_if_condition);
        // The last line appends an empty text, so a statement follows ENDIF without changing the
        // letter left in T.
        EXPECT_EQ(run_macro({"!!T = ''", "IF (" + c.if_condition + ") THEN", "!!T = !!T & 'a'",
                             "ELSEIF (" + c.else_if_condition + ") THEN", "!!T = !!T & 'b'", "ELSE",
                             "!!T = !!T & 'c'", "ENDIF", "!!T = !!T & ''"}),
                  "");
        EXPECT_EQ(global("T"), c.taken);
    }
}

TEST_F(Branches, NestedBranchesInsideASkippedOneAreFollowedButNotEvaluated) {
    // The inner ELSE and ENDIF must be matched to the inner IF even while skipped. Taken for the
    // outer block's, they would run 'inner else' and leave the later ELSE without an IF.
    EXPECT_EQ(run_macro({"!!T = ''", "IF (FALSE) THEN", "  IF (!NOSUCH) THEN", "    !!T = 'inner'", "  ELSE",
                         "    !!T = 'inner else'", "  ENDIF", "ELSE", "  !!T = !!T & 'outer else'", "ENDIF"}),
              "");
    EXPECT_EQ(global("T"), "'outer else'");
}

// A failed condition does not count as FALSE: the ELSE is not taken either, so T keeps the value
// set before the IF.
TEST_F(Branches, AConditionThatFailsTakesNoBranchAndLeavesItsError) {
    const std::string shown = run_macro({"!!T = 'before'", "IF (!NOSUCH GT 1) THEN", "!!T = 'then'", "ELSE",
                                         "!!T = 'else'", "ENDIF"});
    EXPECT_NE(shown.find("(2,751)"), std::string::npos) << shown;
    EXPECT_EQ(global("T"), "'before'");
}

TEST_F(Branches, WordsThatFindTheWrongBlockAreRefused) {
    struct Case {
        Lines lines;
        std::string error;
    };
    // The error depends on what is open: ENDIF gives (46,10) with no block at all and (46,9)
    // inside a DO. An IF is no loop, so SKIP within one is still refused, and /A and /a clash
    // because label names ignore case.
    const std::vector<Case> cases = {
        {{"IF (FALSE) THEN", "ELSE", "ELSE", "ENDIF"},
         "(46,6)    A second ELSE in line 3: the ELSE of line 2 has been entered\n In line 3 of Macro MAC\n"},
        {{"ENDDO"}, "(46,15)   ENDDO in line 1 has no DO\n"},
        {{"ELSE"}, "(46,8)    ELSE in line 1 has no IF\n"},
        {{"ELSEIF (TRUE) THEN"}, "(46,5)    ELSEIF in line 1 has no IF\n"},
        {{"ENDIF"}, "(46,10)   ENDIF in line 1 has no IF\n"},
        {{"ENDHANDLE"}, "(46,31)   ENDHANDLE in line 1 has no HANDLE\n"},
        {{"ELSEHANDLE ANY, (41, 12)"}, "(46,30)   ELSEHANDLE in line 1 has no HANDLE\n"},
        {{"DO", "ENDIF"}, "(46,9)    ENDIF in line 2 closes no IF: the DO of line 1 is open\n"},
        {{"DO", "ELSE"}, "(46,7)    ELSE in line 2 belongs to an IF, not to the DO of line 1\n"},
        {{"IF (TRUE) THEN", "ENDDO"}, "(46,13)   ENDDO in line 2 closes no DO: the IF of line 2 is open\n"},
        {{"IF (TRUE) THEN", "ENDHANDLE"},
         "(46,55)   ENDHANDLE in line 2 closes no HANDLE: the IF of line 2 is open\n"},
        {{"BREAK"}, "(46,17)   BREAK or SKIP outside a loop\n"},
        {{"IF (TRUE) THEN", "SKIP IF (TRUE)"}, "(46,17)   BREAK or SKIP outside a loop\n"},
        {{"LABEL /A", "LABEL /a"}, "(46,95)   A label of this name is defined already in the macro\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        const std::string shown = run_macro(c.lines);
        EXPECT_EQ(shown.substr(0, c.error.size()), c.error) << shown;
        // The rest of the statement does not act on a block it does not have.
        EXPECT_EQ(shown.find("Internal Error"), std::string::npos) << shown;
    }
}

TEST_F(Branches, FiftyOneNestedBlocksAreRefusedWithTheirCount) {
    // The assignment after the fiftieth IF shows that 50 open blocks still run; the one after the
    // refused IF must not, so T stays 'fifty'.
    Lines lines(50, "IF (TRUE) THEN");
    lines.push_back("!!T = 'fifty'");
    lines.push_back("IF (TRUE) THEN");
    lines.push_back("!!T = 'fifty-one'");
    const std::string shown = run_macro(lines);
    // The message is 61 characters long with its line break.
    EXPECT_EQ(shown.substr(0, 61), "(46,2)    51 blocks would be open at once: at most 50 may be\n") << shown;
    EXPECT_EQ(global("T"), "'fifty'");
    // The refused statement's other actions do not run on the block around it.
    for (const std::string opener : {"DO !!G FROM 1 TO 2", "HANDLE ANY, NONE", "DO"}) {
        SCOPED_TRACE(opener);
        // The limit counts blocks of different kinds together: 50 open DOs leave no room for a
        // HANDLE either.
        Lines openers(50, "DO");
        openers.push_back(opener);
        const std::string refused = run_macro(openers);
        EXPECT_EQ(refused.substr(0, 61), "(46,2)    51 blocks would be open at once: at most 50 may be\n") << refused;
        EXPECT_EQ(refused.find("Internal Error"), std::string::npos) << refused;
    }
}

TEST_F(Branches, JumpsGoBackAndForwardButNeverIntoABlock) {
    // The jump is taken while !n is 1 and 2; at 3 the condition is false and the macro goes on,
    // giving '123end'. The label is found although its case differs.
    EXPECT_EQ(run_macro({"!!T = ''", "!n = 0", "LABEL /AGAIN", "!n = !n + 1", "!!T = !!T & !n",
                         "GOLABEL /again IF (!n LT 3)", "!!T = !!T & 'end'"}),
              "");
    EXPECT_EQ(global("T"), "'123end'");

    // At !i = 2 the jump leaves both the IF and the DO around it, and the line between ENDDO and
    // the label is passed over, hence '12out'.
    EXPECT_EQ(run_macro({"!!T = ''", "DO !i FROM 1 TO 5", "  !!T = !!T & !i", "  IF (!i EQ 2) THEN",
                         "    GOLABEL /OUT", "  ENDIF", "ENDDO", "!!T = !!T & 'skipped'", "LABEL /OUT",
                         "!!T = !!T & 'out'"}),
              "");
    EXPECT_EQ(global("T"), "'12out'");

    // The label lies ahead, inside a loop not yet entered. The next macro jumps back to a label it
    // has already passed, in a loop that has ended, and gets the same refusal.
    const std::string forward = run_macro({"GOLABEL /IN", "DO !i FROM 1 TO 2", "LABEL /IN", "ENDDO"});
    EXPECT_EQ(forward.substr(0, 56), "(46,20)   A jump may not go into a block from outside it") << forward;
    const std::string back = run_macro({"DO !i FROM 1 TO 1", "LABEL /IN", "ENDDO", "GOLABEL /IN"});
    EXPECT_EQ(back.substr(0, 56), "(46,20)   A jump may not go into a block from outside it") << back;
    const std::string missing = run_macro({"GOLABEL /NOWHERE", "!!T = 'passed over'"});
    // The comparison stops at 58 characters, in the middle of a word, so the rest of the message
    // is not pinned.
    EXPECT_EQ(missing.substr(0, 58), "(46,23)   Label /NOWHERE is not found before the end of th") << missing;
}

}  // namespace
}  // namespace krv::testing
