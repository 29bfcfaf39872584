// Macro text through the main grammar, the control statements and the
// macro-expression actions: each input byte below 32 stands for a word of
// the expressions, each from 128 on for a word of the statements, every
// other byte for itself, and the text so built runs as a macro over an input
// buffer. The actions dispatched are counted and the drive abandoned after
// 100,000, so a loop that never ends is a finished run, not a hang.
#include <algorithm>
#include <array>
#include <memory>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "database/dictionary/attlib.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_variables.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "module/krvact/command_dispatch.h"
#include "module/library_start.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"

namespace {

constexpr std::array<std::string_view, 32> kWords{
    "\n",      " = ",       " + ",     " - ",      " * ",      " / ",       " & ",     " OR ",
    " AND ",   " NOT ",     " EQ ",    " NE ",     " GT ",     " LE ",      " BETWEEN ", "TRUE",
    "PI",      "!A",        "!!G",     "[1]",      ".SIZE()",  "MAX(1, 2)", "'text'",  "ARRAY()",
    "REAL(",   "STRING(",   "DEFINED(", ")",       "IF (",     "DO !I",     "ENDDO",   "!B[!A] ",
};

constexpr std::array<std::string_view, 30> kStatementWords{
    "IF (",      ") THEN",   "ELSEIF (",  "ELSE",     "ENDIF",    "DO",        "DO !I",     "DO !!G",
    " FROM ",    " TO ",     " BY ",      "ENDDO",    "BREAK",    "SKIP",      " IF (",     "LABEL /L",
    "GOLABEL /L", "HANDLE ", "ELSEHANDLE ", "ENDHANDLE", "ANY",    "NONE",      "(41, 12)",  "(2, 751)",
    "(46, 26)",  "(7)",      ", ",        "1",        "-2",       "!I",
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
    krv::fuzzing::discard_stream_output_once();
    krv::fuzzing::FuzzInput input(data, size);
    std::string text;
    for (uint8_t byte = input.byte(); byte != 0 || !input.empty(); byte = input.byte()) {
        if (byte < kWords.size()) {
            text += kWords[byte];
        } else if (byte >= 128 && byte - 128U < kStatementWords.size()) {
            text += kStatementWords[byte - 128U];
        } else {
            text += static_cast<char>(byte);
        }
    }
    krv::CISCIN();
    // Statement words are told from element types by the attribute data.
    static const bool attributes = [] {
        int32_t status = -1;
        krv::ATTOPE("/" KRV_ATTLIB_FILE, status);
        // The module's start installs what the expressions ask of the plant
        // (units, the element an identification names).
        krv::install_plant_value_services();
        return status == 0;
    }();
    (void)attributes;
    krv::CISMOD(krv::KRVSYN, counted_action);
    actions = 0;
    krv::SourceIterator held;
    krv::zek_file_manager().newInputBuffer("FUZZ", held);
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        held.appendLine(krv::CommandText(std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
    auto macro = std::make_unique<krv::ZEKMacroScope>("FUZZ");
    macro->sourceIterator().attach(*held.buffer());
    if (krv::zek_push_scope(std::move(macro))) krv::ZEKDRV();
    // Every variable the text made goes, so that runs do not pile them up.
    for (const std::string_view name : {"A", "B", "I"}) {
        if (const int32_t token = krv::ZEKGTK(name, 1, false)) krv::ZEKDVT(token);
    }
    if (const int32_t token = krv::ZEKGTK("G", 1, true)) krv::ZEKDVT(token);
    return 0;
}
