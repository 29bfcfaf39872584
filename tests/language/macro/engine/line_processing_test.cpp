// The line loop of a scope, through macro scopes over input buffers: lines
// passed over, the keyword tests, over-long lines, the on-error modes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

struct MacroRun {
    Lines recorded;
    std::string reported;
    bool keeps_lines = false;
};

class LineProcessing : public EngineRunTest {
protected:
    // Runs the lines as a macro, its on-error mode and text set first.
    MacroRun run_macro(const Lines& lines, int32_t on_error_mode = 0, std::string_view on_error_text = {}) {
        SourceIterator held;
        zek_file_manager().newInputBuffer("MAC", held);
        for (const std::string& line : lines) held.appendLine(CommandText(std::string_view(line)));
        auto macro = std::make_unique<ZEKMacroScope>("MAC");
        macro->sourceIterator().attach(*held.buffer());
        macro->setOnErrorMode(on_error_mode);
        macro->setOnErrorText(on_error_text);
        EXPECT_TRUE(zek_push_scope(std::move(macro)));
        MacroRun run;
        ZEKDRV();
        run.reported = reported_lines();
        run.recorded = take_recorded();
        run.keeps_lines = held.buffer()->keepsLines();
        EXPECT_EQ(zek_depth(), 1);
        return run;
    }
};

TEST_F(LineProcessing, CommentsAndKeywordsAreTestedBeforeTheLineIsParsed) {
    struct Case {
        Lines lines;
        Lines recorded;
        std::string error;  // the start of the report; "" for none
        bool keeps_lines;
    };
    const std::vector<Case> cases = {
        {{"  -- x", "REC A"}, {"REC A"}, "", false},
        {{"$* x", "--", "REC B"}, {"REC B"}, "", false},
        {{"-x"}, {}, "(47,15)   Command not recognised here\n In line 1 of Macro MAC\n^^-x\n", false},
        // The tab is no blank of the keyword test: the line is no IF.
        {{"\tIF x"}, {}, "(47,50)", false},
        {{"IF x"}, {}, "(47,15)", true},
        {{"HANDLEX"}, {}, "(47,15)", false},
        {{"HANDLE ANY"}, {}, "(47,15)", true},
        {{"LABEL /L1", "REC C"}, {}, "(47,15)", true},
        {{"REC " + std::string(4'996, 'A'), "REC D"}, {}, "(47,14)   Command line too long", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0].substr(0, 20));
        const MacroRun run = run_macro(c.lines);
        EXPECT_EQ(run.recorded, c.recorded);
        EXPECT_EQ(run.reported.substr(0, c.error.size()), c.error) << run.reported.substr(0, 300);
        if (c.error.empty()) {
            EXPECT_EQ(run.reported, "");
        }
        EXPECT_EQ(run.keeps_lines, c.keeps_lines);
    }
}

TEST_F(LineProcessing, TheOnErrorModeDecidesWhatFollowsAFailingLine) {
    // Mode 0 ends the macro at the next line.
    MacroRun run = run_macro({"FAIL", "REC B"});
    EXPECT_TRUE(run.recorded.empty());
    EXPECT_EQ(run.reported, "(46,96)   The token names no variable\n In line 1 of Macro MAC\nFAIL\n");

    // Mode 1: the error is reported and the macro goes on.
    run = run_macro({"FAIL", "REC B", "REC C"}, 1);
    EXPECT_EQ(run.recorded, (Lines{"REC B", "REC C"}));
    EXPECT_EQ(run.reported, "(46,96)   The token names no variable\n In line 1 of Macro MAC\nFAIL\n");

    // Mode 2 jumps to the label once: the mode is back to 0 after it, so the
    // failing jump (no GOLABEL in this grammar) ends the macro.
    run = run_macro({"FAIL", "REC B"}, 2, "L1");
    EXPECT_TRUE(run.recorded.empty());
    EXPECT_EQ(run.reported,
              "(46,96)   The token names no variable\n In line 1 of Macro MAC\nFAIL\n"
              "(47,15)   Command not recognised here\n In line 2 of Macro MAC\n^^GOLABEL L1\n");

    // Mode 3 calls the text in place of every line while an error is pending.
    run = run_macro({"FAIL", "REC B"}, 3, "ONERR");
    EXPECT_TRUE(run.recorded.empty());
    EXPECT_NE(run.reported.find(" In line 2 of Macro MAC\n^^CALL ONERR\n"), std::string::npos) << run.reported;
}

}  // namespace
}  // namespace krv::testing
