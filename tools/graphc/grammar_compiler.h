#pragma once
// Checking a grammar and lowering its graph bodies to the words of a command
// graph table, with the name, class and action tables beside them.
#include <cstdint>
#include <string>
#include <vector>

#include "grammar_model.h"

namespace krv_tools::graphc {

struct StepSource {
    int32_t graph = 0;
    int32_t step = 0;
    int32_t line = 0;
    auto operator<=>(const StepSource&) const = default;
};

struct CompiledTables {
    std::vector<int32_t> words;    // words[0] unused
    std::vector<int32_t> headers;  // per graph number, index 0 unused
    std::string names;             // six characters per graph
    std::vector<int32_t> classes;  // per graph number, index 0 unused
    std::vector<std::string> actions;  // routine per graph number, "" for none
    std::vector<std::string> routines;   // distinct routines, sorted
    std::vector<std::string> generated;  // routines that get a stand-in, sorted
    std::vector<StepSource> step_sources;
    std::string class_labels;  // eight characters per class entry
    int32_t keyword_entries = 0;
};

// Throws GrammarError at the line of the first refusal.
CompiledTables compile_grammar(const Grammar& grammar);

}  // namespace krv_tools::graphc
