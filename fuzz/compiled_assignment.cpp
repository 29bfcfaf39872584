// The compiled assignments' reader over random lines, and the compiled work
// of what it takes run against a fixed set of locals: a number, a text, an
// array of texts and one of numbers. Each byte below 32 stands for a piece of
// an assignment or a condition statement, every other byte for itself. A
// statement's condition is found; its action needs a scope running it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/current_store.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_variables.h"
#include "language/macro/scopes/compiled_assignment.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/sp/input_processor.h"

namespace {

constexpr std::array<std::string_view, 32> kPieces{
    "!R",   "!T",     "!A[",  "!N[",  "]",     " = ",  "INT(",      ")",    "(",   " + ", " - ",
    " * ",  " / ",    " & ",  "0.5",  "1000",  "'x'",  "2",         "!!G",  "!U",  "1E3", "''",
    "!R.",  "\n",     "IF (", ") THEN", " EQ ", " GT ", " AND ", "NOT ", "BREAK IF ", "TRUE",
};

void make_locals() {
    krv::ZEKSRV(krv::ZEKCV("R", 1, "REAL", 4, false), 2.5);
    const std::vector<int32_t> text{'a', 'b'};
    krv::ZEKSSV(krv::ZEKCV("T", 1, "STRING", 6, false), text, 2);
    for (const std::string_view name : {"A", "N"}) {
        const int32_t array = krv::ZEKCV(name, 1, "ARRAY", 5, false);
        for (int32_t i = 1; i <= 3; ++i) {
            int32_t element = 0;
            if (name == "A") {
                element = krv::ZEKCV(" ", 1, "STRING", 6, false);
                krv::ZEKSSV(element, text, 2);
            } else {
                element = krv::ZEKCV(" ", 1, "REAL", 4, false);
                krv::ZEKSRV(element, i);
            }
            int32_t error = 0;
            krv::ZEKINE(array, i, element, error);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        krv::fuzzing::discard_stream_output();
        krv::CISCIN();
        make_locals();
        return true;
    }();
    (void)ready;
    krv::fuzzing::FuzzInput input(data, size);
    std::string text;
    while (!input.empty()) {
        const uint8_t byte = input.byte();
        if (byte < kPieces.size()) {
            text += kPieces[byte];
        } else {
            text += static_cast<char>(byte);
        }
    }
    const std::unique_ptr<krv::ZEKCompiledAssignment> compiled = krv::ZEKCompiledAssignment::compile(text);
    // The values written stay within what the locals can hold: the work runs
    // again on what the last input left.
    if (compiled != nullptr && compiled->evaluate() && !compiled->isStatement()) compiled->commit();
    if (const int32_t error = krv::zek_take_pending_error()) krv::ZEKDVT(error);
    return 0;
}
