// The format-word engine: a value and a field length from the input's first
// bytes, the rest as the format word (or placement word) for every writer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_text.h"

using krv::fuzzing::require;

// Cuts the input into an integer, a float, a double whose upper half is the float's bits, a field
// of 0 to 80 characters and the word that is left. The word is first parsed into parts for the
// writers that take them, then given whole to the writers that take text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const int32_t integer = input.word();
    const auto bits = static_cast<uint32_t>(input.word());
    float single = 0;
    std::memcpy(&single, &bits, sizeof single);
    const uint64_t wide_bits = static_cast<uint64_t>(bits) << 32 | static_cast<uint32_t>(input.word());
    double wide = 0;
    std::memcpy(&wide, &wide_bits, sizeof wide);
    std::vector<char> field(static_cast<std::size_t>(input.small(0, 80)));
    const std::string_view word = input.rest();
    const auto fits = [&](int32_t written) {
        // An empty field still allows a count of 1; a field of 8 allows 0 to 8.
        return written >= 0 && static_cast<std::size_t>(written) <= std::max<std::size_t>(field.size(), 1);
    };

    krv::FormatParts parts;
    if (krv::SYFMTW(word, static_cast<int32_t>(field.size()), parts)) {
        // An integer word is tried on the real writers as F, so they run for it as well.
        const char kind = parts.kind == 'I' ? 'F' : parts.kind;
        if (kind == 'F' || kind == 'E' || kind == 'G') {
            krv::SYFREL(single, kind, parts.digits, parts.exponent_digits, parts.placement, parts.sign,
                        parts.multiple, field);
            krv::SYFREL(wide, kind, parts.digits, parts.exponent_digits, parts.placement, parts.sign,
                        parts.multiple, field);
        }
        krv::SYFINT(integer, parts.base, parts.digits, parts.placement, parts.sign, field);
    }
    require(fits(krv::SYFMTI(integer, word, field)), "SYFMTI stays in its field");
    require(fits(krv::SYFMTR(single, word, field)), "SYFMTR stays in its field");
    krv::FLITOA(integer, word, field);
    // The remainder keeps this argument between -39 and 39, with the integer's sign.
    krv::SYFMTF(single, integer % 40, word, field);
    krv::SYFBIN(wide, word.empty() ? 'M' : word.front(), integer < 0, field);
    krv::SYFPLC(word, word.empty() ? 'M' : word.back(), field);
    return 0;
}
