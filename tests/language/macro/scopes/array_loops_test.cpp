// DO VALUES and DO INDICES in a macro: the defined elements of a sparse
// array and of an expression's temporary array, no pass over an empty array
// or an expression without value, the loop variable afterwards, and the
// loop that names the variable a running loop holds.
#include <gtest/gtest.h>

#include "macro_run.h"

namespace krv::testing {
namespace {

class ArrayLoops : public MacroRunTest {};

TEST_F(ArrayLoops, ValuesAndIndicesWalkTheDefinedElements) {
    const Lines sparse = {"!a = ARRAY()", "!a[2] = 'x2'", "!a[5] = 'x5'", "!a[9] = 'x9'", "!!T = ''"};
    struct Case {
        std::string loop;
        std::string walked;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"DO !v VALUES !a", "' x2 x5 x9'", "absent"},
        {"DO !i INDICES !a", "' 2 5 9'", "9"},
        {"DO !i VALUES !a.INDICES()", "' 2 5 9'", "absent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        Lines lines = sparse;
        const std::string variable = c.loop.substr(3, 2);
        lines.insert(lines.end(), {c.loop, "!!T = !!T & ' ' & " + variable, "ENDDO", "!!N = !a.SIZE()",
                                   "!!A = " + variable});
        const std::string shown = run_macro(lines);
        EXPECT_EQ(global("T"), c.walked);
        EXPECT_EQ(global("N"), "3") << "the array is left as it was";
        if (c.after != "absent") {
            EXPECT_EQ(shown, "");
            EXPECT_EQ(global("A"), c.after) << "the variable keeps its last value";
        }
    }
}

TEST_F(ArrayLoops, NothingToWalkRunsNoPass) {
    EXPECT_EQ(run_macro({"!!T = 'none'", "!e = ARRAY()", "DO !i INDICES !e", "!!T = 'ran'", "ENDDO", "!!A = !i"}),
              "");
    EXPECT_EQ(global("T"), "'none'");
    EXPECT_EQ(global("A"), "0");
    EXPECT_EQ(run_macro({"!!T = 'none'", "DO !v VALUES !nosuch", "!!T = 'ran'", "ENDDO", "!!B = 'after'"}), "");
    EXPECT_EQ(global("T"), "'none'") << "an expression without value is no error";
    EXPECT_EQ(global("B"), "'after'");
}

TEST_F(ArrayLoops, AnInnerLoopMayNotTakeTheHeldVariable) {
    const std::string shown = run_macro({"!a = ARRAY()", "!a[1] = 'p'", "!!T = ''", "DO !i INDICES !a",
                                         "DO !i INDICES !a", "!!T = 'inner'", "ENDDO", "ENDDO"});
    EXPECT_EQ(shown.substr(0, 9), "(46,43)  ") << shown;
    EXPECT_NE(shown.find("!i"), std::string::npos) << shown;
    EXPECT_EQ(global("T"), "''");
    EXPECT_EQ(run_macro({"!n = 1", "DO !v VALUES !n", "ENDDO"}).substr(0, 7), "(46,79)");
}

}  // namespace
}  // namespace krv::testing
