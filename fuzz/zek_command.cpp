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

#include "database/dictionary/attlib.h"
#include "fuzz/any_graph.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/sp/command_tables.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"

namespace {

using krv::fuzzing::require;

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

// Steps of the small table (fuzz/any_graph.h): NEXT 1, PREVIOUS 2, an Sdigit
// 3, a word 4, a "(" 5, a newline 6.
void fixture_syntax() { krv::CIGRAF(krv::fuzzing::any_graph_tables()); }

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
