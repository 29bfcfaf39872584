// HANDLE blocks in macros: which entry takes the pending error, the handler
// running without it, an error no entry takes.
#include <gtest/gtest.h>

#include "macro_run.h"
#include "language/macro/engine_errors.h"

namespace krv::testing {
namespace {

class Handles : public MacroRunTest {
protected:
    // The macro's first line finds the error pending.
    std::string run_with_error(const Lines& lines, int32_t module, int32_t number) {
        return run_macro(lines, [=] {
            if (number != 0) zek_raise_error(module, number, "raised before the macro");
        });
    }
};

TEST_F(Handles, TheFirstEntryThatTakesThePendingErrorRuns) {
    struct Case {
        int32_t module;
        int32_t number;
        std::string taken;
    };
    const std::vector<Case> cases = {
        {41, 12, "'first'"},
        {42, 7, "'any'"},
        {0, 0, "'none'"},
        // A user error: module -1.
        {-1, 77, "'number only'"},
        // An error of module 2 that the message table counts as (41, 301).
        {2, 12, "'counted'"},
    };
    const Lines lines = {"HANDLE (41, 12)", "!!T = 'first'", "ELSEHANDLE (77)", "!!T = 'number only'",
                         "ELSEHANDLE (41, 301)", "!!T = 'counted'", "ELSEHANDLE ANY", "!!T = 'any'",
                         "ELSEHANDLE NONE", "!!T = 'none'", "ENDHANDLE", "!!A = 'after'"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.module) + "," + std::to_string(c.number));
        EXPECT_EQ(run_with_error(lines, c.module, c.number), "");
        EXPECT_EQ(global("T"), c.taken);
        EXPECT_EQ(global("A"), "'after'");
        EXPECT_EQ(zek_run_state().pending_error, 0);
    }
}

TEST_F(Handles, SeveralEntriesOnOneLineAndTheSavedError) {
    EXPECT_EQ(run_with_error({"HANDLE (46, 26), (41, 12)", "!!T = 'taken'", "ENDHANDLE"}, 41, 12), "");
    EXPECT_EQ(global("T"), "'taken'");
    // The handler ran without the error: it is the saved one now.
    EXPECT_NE(zek_run_state().saved_error, 0);
    EXPECT_EQ(run_with_error({"HANDLE (46, 26)", "!!T = 'held'", "ENDHANDLE"}, 46, 26), "");
    EXPECT_EQ(global("T"), "'held'");
}

TEST_F(Handles, WithoutAMatchTheErrorPassesOnToTheNextLine) {
    const std::string shown =
        run_with_error({"!!T = 'start'", "HANDLE (41, 12)", "!!T = 'first'", "ENDHANDLE", "!!T = 'after'"}, 42, 7);
    EXPECT_EQ(shown.substr(0, 24), "raised before the macro\n") << shown;
    EXPECT_EQ(global("T"), "absent");
    // ANY takes no error when none is pending; the lines after run.
    EXPECT_EQ(run_macro({"!!T = 'start'", "HANDLE ANY", "!!T = 'any'", "ENDHANDLE", "!!A = !!T"}), "");
    EXPECT_EQ(global("A"), "'start'");
}

TEST_F(Handles, AHandleAfterAFailingLineInALoopTakesItsErrorEachPass) {
    EXPECT_EQ(run_macro({"!!T = ''", "DO !i FROM 1 TO 3", "!x = !NOSUCH", "HANDLE (2, 751)",
                         "!!T = !!T & !i", "ENDHANDLE", "ENDDO"}),
              "");
    EXPECT_EQ(global("T"), "'123'");
}

}  // namespace
}  // namespace krv::testing
