#pragma once
// Macros run over the main grammar: the lines go into an input buffer that a
// macro scope reads, the engine drives it to its end, and what it reported
// comes back. The macros leave what the tests read in global variables.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_variables.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "language/values/zizoz/shown_values.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"

namespace krv::testing {

using Lines = std::vector<std::string>;

class MacroRunTest : public TypeWordTraceTest {
protected:
    void SetUp() override {
        TypeWordTraceTest::SetUp();
        CISMOD(KRVSYN, KRVACT);
    }
    void TearDown() override {
        for (const std::string& name : globals_) {
            if (const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), true)) ZEKDVT(token);
        }
        TypeWordTraceTest::TearDown();
    }

    // Runs the lines as a macro to its end, after the start (which may raise
    // the error its first line finds pending); what was reported.
    std::string run_macro(const Lines& lines, const std::function<void()>& start = {}) {
        SourceIterator held;
        zek_file_manager().newInputBuffer("MAC", held);
        for (const std::string& line : lines) held.appendLine(CommandText(std::string_view(line)));
        auto macro = std::make_unique<ZEKMacroScope>("MAC");
        macro->sourceIterator().attach(*held.buffer());
        EXPECT_TRUE(zek_push_scope(std::move(macro)));
        if (start) start();
        ZEKDRV();
        EXPECT_EQ(zek_depth(), 1);
        return reported_lines();
    }

    // A global's value without its type ("7", "TRUE", "'text'"), "absent",
    // or the type of a value without one; deleted after the test.
    std::string global(std::string_view name) {
        globals_.emplace_back(name);
        const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), true);
        if (token == 0) return "absent";
        const std::string text = shown(token);
        return text.ends_with(" unset") ? text : text.substr(text.find(' ') + 1);
    }

private:
    std::vector<std::string> globals_;
};

}  // namespace krv::testing
