#pragma once
// The forms commands through the main grammar by the trace harness: lines
// decoded from the root or from one graph, each line's steps pinned.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_trace.h"

namespace krv::testing {

class MainGrammarTrace : public TypeWordTraceTest {
protected:
    // The cases in order from the graph (the root for ""), on one state.
    void check(std::string_view start, const std::vector<TraceCase>& cases) {
        TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
        ASSERT_TRUE(grammar.compiled());
        if (!start.empty()) grammar.start_at(start);
        install(grammar);
        expect_cases(cases);
    }
    // Each case from its own graph.
    void check_each(const std::vector<std::pair<std::string, TraceCase>>& cases) {
        for (const auto& [graph, c] : cases) {
            SCOPED_TRACE(graph + ": " + c.line);
            check(graph, {c});
        }
    }
};

}  // namespace krv::testing
