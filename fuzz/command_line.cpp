// A command line through the whole parse path: the reader with its escapes,
// the queue and the directives, the scanner, the graph interpreter and the
// delivery, dispatched by the macro engine to an action that checks each item.
// The input's first line is queued (as actions queue commands); the rest is
// the command text, cut into lines at line feeds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/any_graph.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/command_engine.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"

namespace {

using krv::fuzzing::require;

void syntax() { krv::CIGRAF(krv::fuzzing::any_graph_tables()); }

// Every item handed on names a graph of the table and one of its steps.
void check_item(int32_t& graph, int32_t& step) {
    require(graph == 2, "only ANY has steps");
    require((step >= 1 && step <= 6) || step == krv::kOpenListStep || step == krv::kCloseListStep,
            "steps come from the table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::discard_stream_output_once();
    krv::fuzzing::FuzzInput input(data, size);
    const std::string_view queued = input.text_until('\n');
    const std::string_view text = input.rest();
    krv::CISCIN();
    krv::CISMOD(syntax, check_item);
    krv::CIQUEU(queued, 1);
    const int32_t result = krv::ZEKDO1(text, static_cast<int32_t>(text.size()));
    require(result == 0 || result == 1, "the runner answers 0 or 1");
    return 0;
}
