// The command grammar compiler's reader of its sources, its checks, and the
// words of what it accepts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "grammar_compiler.h"
#include "grammar_reader.h"

using krv::fuzzing::require;

// Compiles the input as grammar source and checks either outcome. A refusal must arrive as a
// GrammarError with a positive line and a message, and ends the run. Accepted text gives tables
// whose graph headers are followed into the word array, each position being checked before it is
// used as an index.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    krv_tools::graphc::CompiledTables tables;
    try {
        tables = krv_tools::graphc::compile_grammar(krv_tools::graphc::read_grammar(text));
    } catch (const krv_tools::graphc::GrammarError& error) {
        require(error.line() > 0 && std::string(error.what()).size() > 0, "every refusal names its line");
        return 0;
    }
    const auto& w = tables.words;
    const auto n = static_cast<int32_t>(w.size());
    require(n > 173 && w[1] == 173, "the root header follows the class entries");
    // Graph numbers start at 1 and entry 0 of headers is not a graph, so four entries mean three
    // graphs and 18 characters.
    require(tables.names.size() == 6 * (tables.headers.size() - 1), "six characters per graph name");
    for (std::size_t g = 1; g < tables.headers.size(); ++g) {
        const int32_t h = tables.headers[g];
        // Zero marks a graph number without a header, so there is no position to follow.
        if (h == 0) continue;
        require(h >= 173 && h + 2 < n && w[static_cast<std::size_t>(h)] == static_cast<int32_t>(g), "a header names its graph");
        const int32_t start = w[static_cast<std::size_t>(h) + 1];
        require(start > h + 2 && start < n, "a graph's first node lies inside the table");
    }
    for (const auto& s : tables.step_sources) require(s.line > 0 && s.graph > 0, "every step has its line");
    return 0;
}
