// Command text through the macro engine's drivers and scopes. The first byte
// chooses the syntax: the main module's grammar, dispatched to a routine
// that checks each record and runs no action (now and then dropping the rest
// of the line), or a small table whose steps call the engine's entries from
// inside the running line: skip, abandon, suspend, resume, a nested run,
// forced input, an error. The rest is cut at record separators (0x1e) into
// several texts, each handed to ZEKDO1; line feeds, NULs, high bytes and "$"
// stay in them.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "database/dictionary/attlib.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/sp/command_tables.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "tests/support/graph_words.h"

namespace {

using krv::fuzzing::require;
using krv::testing::append_keyword_entry;
using krv::testing::append_looping_root;
using krv::testing::class_entry_words;
constexpr auto class_entry = krv::testing::class_entry_index;

// Nested runs started by the input stay shallow, so that an input runs fast.
constexpr int32_t kDeepestRun = 6;

struct Counts {
    int32_t records = 0;
};

Counts& counts() {
    static Counts record;
    return record;
}

// ---- Mode one: the main grammar ----------------------------------------------------

void main_syntax() { krv::CIGRAF(krv::main_command_tables()); }

void check_main_record(int32_t& graph, int32_t& step) {
    const krv::CommandTables& tables = krv::main_command_tables();
    require(graph >= 1 && graph <= tables.graph_count, "records name graphs of the table");
    (void)step;
    if (++counts().records % 17 == 0) krv::CISKIP();
}

// ---- Mode two: steps that call the engine ---------------------------------------------

// The root calls ANY again and again; ANY takes a word (step 4), an Sdigit
// (3), a "(" (5) going on to a ")", a newline (6), NEXT (1) or PREVIOUS (2).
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

const krv::CommandTables& fixture_tables() {
    static const std::vector<int32_t> words = graph_words();
    static const std::vector<int32_t> headers{0, 173, 179};
    static const std::vector<int32_t> classes{0, 0, 0};
    static const krv::CommandTables record{words, headers, "ROOT  ANY   ", classes, {}, {}, {}, "", "fuzz", 2};
    return record;
}

void fixture_syntax() { krv::CIGRAF(fixture_tables()); }

void engine_step(int32_t& graph, int32_t& step) {
    require(graph == 2, "only ANY has steps");
    ++counts().records;
    switch (step) {
        case 1:
            krv::ZEKSKP();
            break;
        case 2:
            krv::ZEKABN();
            break;
        case 3:
            if (krv::zek_depth() < kDeepestRun) krv::ZEKSER(krv::ZEKRIC("NEXT 1 (W)"));
            break;
        case 4:
            krv::ZEKSUS();
            krv::ZEKRES();
            break;
        case 5:
            if (krv::zek_depth() < kDeepestRun) {
                static constexpr int32_t forced[] = {'W', ' ', '7'};
                krv::ZEKFIN(forced, 3);
            }
            break;
        case 6:
            krv::ERROR(46, 96, true);
            break;
        default:
            break;
    }
}

bool set_up() {
    krv::fuzzing::discard_stream_output();
    int32_t status = -1;
    krv::MROPEN("/" KRV_MESSAGE_FILE, status);
    if (status != 0) return false;
    krv::ATTOPE("/" KRV_ATTLIB_FILE, status);
    return status == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = set_up();
    require(ready, "the message and attribute files open");
    krv::fuzzing::FuzzInput input(data, size);
    const bool main_grammar = input.byte() % 2 == 0;
    krv::CISCIN();
    if (main_grammar) {
        krv::CISMOD(main_syntax, check_main_record);
    } else {
        krv::CISMOD(fixture_syntax, engine_step);
    }
    counts() = {};
    while (!input.empty()) {
        const std::string_view text = input.text_until('\x1e');
        const int32_t result = krv::ZEKDO1(text, static_cast<int32_t>(text.size()));
        require(result == 0 || result == 1, "ZEKDO1 answers 0 or 1");
        require(krv::zek_depth() == 1, "the stack is back to Input");
        require(krv::zek_run_state().pending_error == 0, "no error is left unreported");
        require(krv::zek_top_scope().store().temporaryCount() == 0, "no temporaries stay in Input");
        require(!krv::zek_run_state().abandon, "no unwind is left over");
    }
    return 0;
}
