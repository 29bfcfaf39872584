// Macro text through the main grammar and the macro-expression actions: each
// input byte below 32 stands for a word of the statements and expressions,
// every other byte for itself, and the text so built runs as command lines.
// The actions dispatched are counted and the drive abandoned after 100,000,
// so a text that never ends its work is a finished run, not a hang.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"

namespace {

constexpr std::array<std::string_view, 32> kWords{
    "\n",      " = ",       " + ",     " - ",      " * ",      " / ",       " & ",     " OR ",
    " AND ",   " NOT ",     " EQ ",    " NE ",     " GT ",     " LE ",      " BETWEEN ", "TRUE",
    "PI",      "!A",        "!!G",     "[1]",      ".SIZE()",  "MAX(1, 2)", "'text'",  "ARRAY()",
    "REAL(",   "STRING(",   "DEFINED(", ")",       "IF (",     "DO !I",     "ENDDO",   "!B[!A] ",
};

constexpr int32_t kMostActions = 100'000;
int32_t actions = 0;

void counted_action(int32_t& graph, int32_t& step) {
    if (++actions > kMostActions) {
        krv::ZEKABN();
        return;
    }
    krv::KRVACT(graph, step);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        krv::fuzzing::discard_stream_output();
        return true;
    }();
    (void)ready;
    krv::fuzzing::FuzzInput input(data, size);
    std::string text;
    for (uint8_t byte = input.byte(); byte != 0 || !input.rest().empty(); byte = input.byte()) {
        if (byte < kWords.size()) {
            text += kWords[byte];
        } else {
            text += static_cast<char>(byte);
        }
    }
    krv::CISCIN();
    krv::CISMOD(krv::KRVSYN, counted_action);
    actions = 0;
    krv::ZEKDO1(text, static_cast<int32_t>(text.size()));
    // Every variable the text made goes, so that runs do not pile them up.
    for (const std::string_view name : {"A", "B", "I"}) {
        if (const int32_t token = krv::ZEKGTK(name, 1, false)) krv::ZEKDVT(token);
    }
    if (const int32_t token = krv::ZEKGTK("G", 1, true)) krv::ZEKDVT(token);
    return 0;
}
