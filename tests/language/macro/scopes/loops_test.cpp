// DO loops run in a macro: FROM, TO and BY, plain loops left by BREAK, the
// loop variable while and after the loop runs, blocks found again on later
// passes.
#include <gtest/gtest.h>

#include "macro_run.h"

namespace krv::testing {
namespace {

class Loops : public MacroRunTest {};

TEST_F(Loops, FromToByRunsTheValuesUpToTheLast) {
    struct Case {
        std::string head;
        std::string values;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"DO !i FROM 1 TO 10 BY 3", "' 1 4 7 10'", "10"},
        {"DO !i FROM 10 TO 1 BY -2", "' 10 8 6 4 2'", "2"},
        {"DO !i FROM 0 TO 1 BY 0.25", "' 0 0.25 0.5 0.75 1'", "1"},
        {"DO !i FROM 5 TO 1", "''", "5"},
        {"DO !i FROM 1 TO 4", "' 1 2 3 4'", "4"},
        {"DO !i TO 3", "' 1 2 3'", "3"},
        {"DO !i FROM 2 BY 0", "''", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        EXPECT_EQ(run_macro({"!!T = ''", c.head, "!!T = !!T & ' ' & !i", "ENDDO", "!!A = !i"}), "");
        EXPECT_EQ(global("T"), c.values);
        EXPECT_EQ(global("A"), c.after);
    }
}

}  // namespace
}  // namespace krv::testing
