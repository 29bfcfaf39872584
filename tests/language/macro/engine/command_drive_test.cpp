// Command text through the engine's drivers: lines cut at line feeds and
// queued, nested runs whose error is reported once at the end of the
// command, the scope lines, the nesting bound, the command history.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/project/muvo_mrb/command_history.h"
#include "engine_fixture.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_trace.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/varstore/local_variable_store.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

constexpr int32_t kGraphics = 1;  // the mode word's graphics bit

class CommandDrive : public EngineRunTest {
protected:
    void TearDown() override {
        SETMOD(0);
        ZEKTOF();
        EngineRunTest::TearDown();
    }
    // Lines the Input scope has read since start-up.
    static int32_t input_lines() { return zek_run_state().stack.front()->currentLineNumber(); }
};

TEST_F(CommandDrive, TextIsCutAtLineFeedsIntoQueuedLines) {
    struct Case {
        std::string text;
        int32_t lines;
    };
    const std::vector<Case> cases = {{"REC A\nREC B\n", 2}, {"REC A\n\nREC B", 3}, {"REC A", 1}, {"\n", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int32_t before = input_lines();
        EXPECT_EQ(run_text(c.text), 0);
        EXPECT_EQ(input_lines() - before, c.lines);
        EXPECT_EQ(reported, "");
    }
    EXPECT_EQ(take_recorded(), (Lines{"REC A", "REC B", "REC A", "REC B", "REC A"}));

    // An empty text is one empty line; no text at all still drives the stack.
    const int32_t before = input_lines();
    zek_queue_command(CommandText(std::string_view("")));
    EXPECT_EQ(ZEKDRV(), 0);
    EXPECT_EQ(input_lines() - before, 1);
    zek_queue_forced_input(CommandText(std::string_view("REC F")));
    EXPECT_EQ(ZEKDO1("", 0), 0);
    EXPECT_EQ(take_recorded(), Lines{"REC F"});
    EXPECT_EQ(zek_depth(), 1);
}

TEST_F(CommandDrive, TheCountChoosesTheCharactersThatRun) {
    EXPECT_EQ(ZEKDO1("REC A\nREC B", 5), 0);
    EXPECT_EQ(take_recorded(), Lines{"REC A"});
    EXPECT_EQ(ZEKDO1("REC A\nREC B", 500), 0);
    EXPECT_EQ(take_recorded(), (Lines{"REC A", "REC B"}));
    const int32_t before = input_lines();
    EXPECT_EQ(ZEKDO1("REC A", -3), 0);
    EXPECT_EQ(input_lines(), before) << "a negative count queues nothing";
    EXPECT_TRUE(take_recorded().empty());
}

TEST_F(CommandDrive, HighBytesAndManyLinesRunInOrder) {
    // Words of letters alone, in counting order: "AAA", "AAB" ...
    const auto word = [](int i) {
        return std::string{static_cast<char>('A' + i / 676), static_cast<char>('A' + i / 26 % 26),
                           static_cast<char>('A' + i % 26)};
    };
    std::string text;
    for (int i = 0; i < 10'000; ++i) text += "REC " + word(i) + "\n";
    EXPECT_EQ(run_text(text), 0) << reported;
    const Lines lines = take_recorded();
    ASSERT_EQ(lines.size(), 10'000u);
    for (int i = 0; i < 10'000; i += 997) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "REC " + word(i));

    // A byte above 127 is a character code of its own, not a negative one.
    run_text("REC \xE9");
    EXPECT_EQ(zek_run_state().stack.front()->currentLine().codes().back(), 0xE9);
}

TEST_F(CommandDrive, TypedTextGoesAfterTheLinesAMacroScopeHasWaiting) {
    // A command scope on top takes typed text after what it holds.
    zek_queue_forced_input(CommandText(std::string_view("REC ONE")));
    zek_queue_command(CommandText(std::string_view("REC TWO")));
    EXPECT_EQ(ZEKDRV(), 0);
    EXPECT_EQ(take_recorded(), (Lines{"REC ONE", "REC TWO"}));

    // Over a macro scope typed text goes to Input, which runs after it.
    auto macro = std::make_unique<ZEKMacroScope>("MAC");
    zek_file_manager().newInputBuffer("MAC", macro->sourceIterator());
    macro->sourceIterator().appendLine(CommandText(std::string_view("REC MACRO")));
    ASSERT_TRUE(zek_push_scope(std::move(macro)));
    zek_queue_command(CommandText(std::string_view("REC TYPED")));
    EXPECT_EQ(ZEKDRV(), 0);
    EXPECT_EQ(take_recorded(), (Lines{"REC MACRO", "REC TYPED"}));
    EXPECT_EQ(zek_depth(), 1);
}

// RUN hands its word to a nested run and makes the answer pending again:
// the error is reported once, at the end of the command, with the whole call
// stack below the bottom scope.
TEST_F(CommandDrive, ANestedErrorIsReportedOnceWithItsCallStack) {
    const std::string written =
        "(46,96)   The token names no variable\n"
        " In line 1 of Internal Command Internal Command\n"
        "FAIL\n"
        " Called from line 1 of Command/Form Forced Input\n"
        "RUN FAIL\n";
    zek_queue_forced_input(CommandText(std::string_view("RUN FAIL")));
    EXPECT_EQ(ZEKDRV(), 1);
    EXPECT_EQ(reports.lines.size(), 5u);
    EXPECT_TRUE(commands.lines.empty()) << "terminal mode: no alert after the written report";
    EXPECT_EQ(reported_lines(), written);

    SETMOD(kGraphics);
    zek_queue_forced_input(CommandText(std::string_view("RUN FAIL")));
    EXPECT_EQ(ZEKDRV(), 1);
    ASSERT_EQ(commands.lines.size(), 1u) << "graphics mode: one alert";
    EXPECT_EQ(commands.lines[0], "(46,96)   The token names no variable");
    EXPECT_EQ(reported_lines(), written + "(46,96)   The token names no variable\n");
    EXPECT_EQ(zek_depth(), 1);
}

TEST_F(CommandDrive, ScopeLinesShowTheDepthsOfTheScopesAboveInput) {
    ZEKTCH(true);
    ZEKTEE(true);
    zek_queue_forced_input(CommandText(std::string_view("RUN FAIL")));
    EXPECT_EQ(ZEKDRV(), 1);
    const std::string shown = reported_lines();
    EXPECT_NE(shown.find(" -> ENTER [1] Forced Input\n -> ENTER [2] Internal Command\n"
                         " <-  EXIT [2] Internal Command\n"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find(" <-  EXIT [1] Forced Input\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Input\n"), shown.find("Forced Input\n") + 7) << "no scope line names Input";
}

TEST_F(CommandDrive, AnActionRunningItselfStopsAtTheNestingBound) {
    EXPECT_EQ(run_text("DEEP"), 1);
    EXPECT_EQ(reported.rfind("(46,101)  Macro scopes nested deeper than 200\n", 0), 0u) << reported.substr(0, 200);
    EXPECT_EQ(zek_depth(), 1);
    EXPECT_EQ(run_text("REC AFTER"), 0);
    EXPECT_EQ(take_recorded(), Lines{"REC AFTER"});
}

TEST_F(CommandDrive, LinesReadAreKeptInTheHistoryWithPasswordsMasked) {
    run_text("REC STATUS\nUSER SYSTEM/secret");
    std::array<char, 120> text{};
    int32_t length = 0;
    CMDLST(text, length);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), "USER SYSTEM/***");
    CMDPRV(1, text, length);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), "REC STATUS");
    EXPECT_EQ(reported.find("secret"), std::string::npos) << reported;
}

}  // namespace
}  // namespace krv::testing
