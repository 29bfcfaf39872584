#pragma once
// Selections compiled by command lines through the main grammar, from the
// selection graph on, each step reaching the module's own action; the words
// stored are taken back as the commands take them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"
#include "query/selection_buffers.h"
#include "query/selection_results.h"
#include "query/selection_start.h"
#include "query/stored_selection.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {

using Words = std::vector<int32_t>;

class SelectionCompileTest : public TypeWordTraceTest {
protected:
    void SetUp() override {
        TypeWordTraceTest::SetUp();
        SELINI();
        SACINI();
        selection_buffers().selection[0] = 0;
    }
    void TearDown() override {
        SACINI();
        HDLTAR(selection_library().area);
        selection_library() = SelectionLibraryRecord{};
        TypeWordTraceTest::TearDown();
    }

    // The grammar from the selection graph on, every step to the module's
    // own action.
    void start(std::string_view graph = "SELATT") {
        grammar_.start_at(graph);
        install(grammar_);
        dispatch_through_module(true);
    }

    // The line run as a command; the words compiled, or the errors raised.
    Words compiled(std::string_view line, std::string* errors = nullptr) {
        std::string raised;
        run_commands(line, raised);
        if (errors != nullptr) *errors = raised;
        return taken();
    }

    static Words taken() {
        std::vector<int32_t> words(kSelectionBufferWords);
        int32_t status = 0;
        ATGTST(words, status);
        if (status != 0) return {-status};
        return {words.begin(), words.begin() + words[0]};
    }

    TraceGrammar grammar_ = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
};

}  // namespace krv::testing
