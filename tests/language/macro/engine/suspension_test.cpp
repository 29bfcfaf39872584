// Macro scopes that stop for input and run on, the abandon unwind through a
// depth-bounded run, and the engine's start switches.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_trace.h"
#include "language/macro/macro_variables.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

class Suspension : public EngineRunTest {
protected:
    void TearDown() override {
        ZEKTOF();
        EngineRunTest::TearDown();
    }
    // Pushes a macro scope over the lines.
    static ZEKMacroScope& push_macro(const Lines& lines) {
        auto macro = std::make_unique<ZEKMacroScope>("MAC");
        zek_file_manager().newInputBuffer("MAC", macro->sourceIterator());
        for (const std::string& line : lines) macro->sourceIterator().appendLine(CommandText(std::string_view(line)));
        ZEKMacroScope& pushed = *macro;
        EXPECT_TRUE(zek_push_scope(std::move(macro)));
        return pushed;
    }
};

TEST_F(Suspension, ASuspendedMacroTakesTypedLinesOverItsStoreAndRunsOn) {
    ZEKMacroScope& macro = push_macro({"SUSP", "REC AFTER"});
    ASSERT_NE(macro.store().CreateVariable("LOC", "STRING", false), nullptr);
    EXPECT_EQ(ZEKDRV(), 0);
    ASSERT_EQ(zek_depth(), 3);
    EXPECT_EQ(zek_top_scope().name(), "Suspended Macro");
    std::array<char, 12> type{};
    EXPECT_NE(ZEKGTO("LOC", 3, false, type), 0) << "typed lines see the macro's local variables";
    EXPECT_TRUE(take_recorded().empty()) << "the macro waits";

    EXPECT_EQ(run_text("REC TYPED"), 0);
    EXPECT_EQ(zek_depth(), 3);
    EXPECT_EQ(run_text("GOON"), 0);
    EXPECT_EQ(zek_depth(), 1);
    EXPECT_EQ(take_recorded(), (Lines{"REC TYPED", "REC AFTER"}));
    EXPECT_EQ(reported, "");
}

TEST_F(Suspension, ACommandScopeIsNeverSuspended) {
    EXPECT_EQ(run_text("SUSP\nREC NEXT"), 0);
    EXPECT_EQ(zek_depth(), 1);
    EXPECT_EQ(take_recorded(), Lines{"REC NEXT"});
}

// The abandon passes out of the depth-bounded run with its flag set; the
// macro that started the run runs none of its remaining lines and is taken
// off by the outer driver.
TEST_F(Suspension, AnAbandonUnwindsThroughADepthBoundedRun) {
    ZEKTCH(true);
    ZEKTEE(true);
    push_macro({"RUN ABN", "REC AFTER"});
    EXPECT_EQ(ZEKDRV(), 0);
    EXPECT_EQ(zek_depth(), 1);
    EXPECT_FALSE(zek_run_state().abandon);
    EXPECT_EQ(reported_lines(),
              " -> ENTER [1] MAC\n -> ENTER [2] Internal Command\n <-  EXIT [2] Internal Command\n"
              " - RESUME [1] MAC\n <-  EXIT [1] MAC\n");
    EXPECT_EQ(take_recorded(), Lines{});

    // From the bottom scope the run clears the flag itself.
    EXPECT_EQ(run_text("RUN ABN\nREC NEXT"), 0);
    EXPECT_FALSE(zek_run_state().abandon);
    EXPECT_EQ(take_recorded(), Lines{"REC NEXT"});
}

// An abandon at the prompt ends with its line: a run started afterwards (a
// callback, say) runs all its lines.
TEST_F(Suspension, AnAbandonAtTheBottomScopeEndsWithItsLine) {
    EXPECT_EQ(run_text("ABN"), 0);
    EXPECT_FALSE(zek_run_state().abandon);
    EXPECT_EQ(ZEKRIC("REC FIRST\nREC SECOND"), 0);
    EXPECT_EQ(take_recorded(), (Lines{"REC FIRST", "REC SECOND"}));
}

}  // namespace
}  // namespace krv::testing
