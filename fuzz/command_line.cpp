// A command line through the whole parse path: the reader with its escapes,
// the queue and the directives, the scanner, the graph interpreter and the
// delivery, dispatched by the runner to an action that checks each item.
// The input's first line is queued (as actions queue commands); the rest is
// the command text, cut into lines at line feeds.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/command_engine.h"
#include "module/sp/command_tables.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "tests/support/graph_words.h"

namespace {

using krv::fuzzing::require;
using krv::testing::append_keyword_entry;
using krv::testing::append_looping_root;
using krv::testing::class_entry_words;
constexpr auto class_entry = krv::testing::class_entry_index;

// The root calls ANY again and again. ANY opens a nested list on entry and
// takes a word, an Sdigit, a "(" that goes on to a ")" closing the list, a
// newline, or the keywords NEXT (from one letter) and PREVIOUS (from four,
// the token then carrying the whole word).
std::vector<int32_t> graph_words() {
    std::vector<int32_t> w = class_entry_words();
    const int32_t any = append_looping_root(w);
    const int32_t first = any + 3;
    const int32_t inside = first + 18 + 1;
    const int32_t next = inside + 6 + 1;
    const int32_t previous = next + 4;
    w.insert(w.end(), {2, first, krv::kOpenListStep,
                       class_entry(2), 4, 0,
                       class_entry(3), 3, 0,
                       class_entry(8), 5, -inside,
                       class_entry(1), 6, 0,
                       -next, 1, 0,
                       -previous, 2, 0,
                       krv::kEndOfAlternatives,
                       class_entry(2), 4, -inside,
                       class_entry(9), krv::kCloseListStep, 0,
                       krv::kEndOfAlternatives});
    append_keyword_entry(w, "NEXT", 1);
    append_keyword_entry(w, "PREVIOUS", -4);
    return w;
}

const std::vector<int32_t>& words() {
    static const std::vector<int32_t> record = graph_words();
    return record;
}

const krv::CommandTables& tables() {
    static const std::vector<int32_t> headers{0, 173, 179};
    static const std::vector<int32_t> classes{0, 0, 0};
    static const krv::CommandTables record{words(), headers, "ROOT  ANY   ", classes, {}, {}, {}, "", "fuzz", 2};
    return record;
}

void syntax() { krv::CIGRAF(tables()); }

// Every item handed on names a graph of the table and one of its steps.
void check_item(int32_t& graph, int32_t& step) {
    require(graph == 2, "only ANY has steps");
    require((step >= 1 && step <= 6) || step == krv::kOpenListStep || step == krv::kCloseListStep,
            "steps come from the table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        krv::fuzzing::discard_stream_output();
        return true;
    }();
    (void)ready;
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
