// $-substitution of random lines within random capacities, against a fixed
// set of variables: texts, numbers, an array, and values that bring their own
// reference back (the same length again, or longer each time). The first byte
// gives the capacity; each later byte below 16 stands for a piece of a
// reference, every other byte for itself.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/current_store.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_variables.h"
#include "language/macro/substitution/line_substitution.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/sp/input_processor.h"

namespace {

constexpr std::array<std::string_view, 16> kPieces{
    "$!!A", "$!!B[", "]", "$!!I", "$!!SELF", "$!!GROW", "$!<", ">", "$(", "$)", "$V12", "$!!B.", "$_", "$$", "$*", "$!!C",
};

void set_text(std::string_view name, std::string_view text) {
    const int32_t token = krv::ZEKCV(name, static_cast<int32_t>(name.size()), "STRING", 6, true);
    const std::vector<int32_t> codes(text.begin(), text.end());
    krv::ZEKSSV(token, codes, static_cast<int32_t>(codes.size()));
}

void make_variables() {
    set_text("A", "HELLO");
    set_text("C", "$!!A");
    set_text("SELF", "$!!SELF");
    set_text("GROW", "x$!!GROW");
    krv::ZEKSRV(krv::ZEKCV("I", 1, "REAL", 4, true), 2.7);
    krv::ZEKSRV(krv::ZEKCV("V12", 3, "REAL", 4, true), 5);
    const int32_t array = krv::ZEKCV("B", 1, "ARRAY", 5, true);
    for (int32_t i = 1; i <= 2; ++i) {
        const int32_t element = krv::ZEKCV(" ", 1, "STRING", 6, true);
        const std::vector<int32_t> codes{'e', '0' + i};
        krv::ZEKSSV(element, codes, 2);
        int32_t error = 0;
        krv::ZEKINE(array, i, element, error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        krv::fuzzing::discard_stream_output();
        krv::CISCIN();
        make_variables();
        return true;
    }();
    (void)ready;
    krv::fuzzing::FuzzInput input(data, size);
    const int32_t capacity = 16 * input.byte();
    std::string text;
    while (!input.empty()) {
        const uint8_t byte = input.byte();
        if (byte < kPieces.size()) {
            text += kPieces[byte];
        } else {
            text += static_cast<char>(byte);
        }
    }
    std::vector<int32_t> line(static_cast<std::size_t>(capacity), 0);
    int32_t length = static_cast<int32_t>(std::min(text.size(), line.size()));
    std::copy(text.begin(), text.begin() + length, line.begin());
    krv::substituteLine(line, capacity, length);
    if (length < 0 || length > capacity) __builtin_trap();
    if (const int32_t error = krv::zek_take_pending_error()) krv::ZEKDVT(error);
    krv::zek_current_store().clearTemporaries();
    return 0;
}
