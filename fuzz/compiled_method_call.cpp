// The compiled method calls' reader over random lines, and the check of
// what it takes against a fixed set of locals: an array, a text, a number
// and an array holding an element 0. Each byte below 16 stands for a piece
// of a call, every other byte for itself.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_variables.h"
#include "language/macro/scopes/compiled_method_call.h"
#include "module/sp/input_processor.h"

namespace {

constexpr std::array<std::string_view, 16> kPieces{
    "!A", "!T", "!R", ".APPEND(", ".append(", ")", "(", " ", "!!G", ", ", "!U", "\n", ".SIZE(", "!Z", "'x'", "!A[1]",
};

void make_locals() {
    krv::ZEKSRV(krv::ZEKCV("R", 1, "REAL", 4, false), 2.5);
    const std::vector<int32_t> text{'a', 'b'};
    krv::ZEKSSV(krv::ZEKCV("T", 1, "STRING", 6, false), text, 2);
    krv::ZEKCV("A", 1, "ARRAY", 5, false);
    const int32_t zero = krv::ZEKCV("Z", 1, "ARRAY", 5, false);
    const int32_t element = krv::ZEKCV(" ", 1, "REAL", 4, false);
    krv::ZEKSRV(element, 1.0);
    int32_t error = 0;
    krv::ZEKINE(zero, 0, element, error);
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
    // Unproven, the compiled form only looks: nothing is written.
    const std::unique_ptr<krv::ZEKCompiledMethodCall> compiled = krv::ZEKCompiledMethodCall::compile(text);
    if (compiled != nullptr) (void)compiled->evaluate();
    if (const int32_t error = krv::zek_take_pending_error()) krv::ZEKDVT(error);
    return 0;
}
