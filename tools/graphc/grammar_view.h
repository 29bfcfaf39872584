#pragma once
// A grammar compiled in the running program (as graphc compiles it) seen as
// a module's command tables, so that a program other than the module itself
// (a fuzzer, a benchmark) can parse with it and start a line at any graph
// that has a body. The graph numbers are the source's, so the main grammar's
// steps can go to the module's own dispatcher.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grammar_compiler.h"
#include "grammar_reader.h"
#include "module/sp/command_tables.h"

namespace krv_tools::graphc {

class GrammarView {
public:
    // Throws GrammarError when the text is refused.
    GrammarView(std::string_view text, std::string source_name) : source_name_(std::move(source_name)) {
        compiled_ = compile_grammar(read_grammar(text));
        for (const auto& s : compiled_.step_sources) sources_.push_back({s.graph, s.step, s.line});
        actions_.assign(compiled_.actions.size(), nullptr);
        view_.words = compiled_.words;
        view_.headers = compiled_.headers;
        view_.names = compiled_.names;
        view_.classes = compiled_.classes;
        view_.actions = actions_;
        view_.step_sources = sources_;
        view_.class_labels = compiled_.class_labels;
        view_.stamp = "(compiled in the program)";
        view_.source_name = source_name_;
        view_.graph_count = static_cast<int32_t>(compiled_.headers.size()) - 1;
    }
    GrammarView(const GrammarView&) = delete;
    GrammarView& operator=(const GrammarView&) = delete;

    const krv::CommandTables& tables() const { return view_; }
    // Every line starts at the graph from now on; false for a graph that is
    // not there or has no body.
    bool start_at(std::string_view graph) {
        const int32_t number = krv::command_graph_number(view_, graph);
        if (number <= 0) return false;
        const int32_t header = compiled_.headers[static_cast<std::size_t>(number)];
        if (header == 0) return false;
        compiled_.words[1] = header;
        return true;
    }

private:
    std::string source_name_;
    CompiledTables compiled_;
    std::vector<krv::CommandStepSource> sources_;
    std::vector<krv::CommandAction> actions_;
    krv::CommandTables view_{};
};

}  // namespace krv_tools::graphc
