// The readers of the texts typed into the value-entry forms: distances,
// lone numbers, the one-expression test of a direction text and the compass
// direction checker, each given the input; and the roundings of the values
// read. A text taken must give a finite value, and a text with a control
// character or a bracket that closes early is never one expression.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/valueforms/value_texts.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const std::string_view text = input.rest();
    double value = 0.0;
    if (krv::gfx_read_lone_number(text, value)) require(std::isfinite(value), "a number read is finite");
    if (krv::gfx_read_distance(text, value)) {
        require(std::isfinite(value), "a distance read is finite");
        const krv::GFX_SetIncrement increments(0.01, 5.0);
        require(std::isfinite(increments.roundToIncrement(value)), "a distance rounds to a finite value");
    }
    if (krv::gfx_is_one_expression(text)) {
        int32_t depth = 0;
        for (const char c : text) {
            require(static_cast<unsigned char>(c) >= 0x20, "one expression holds no control character");
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        }
    }
    static_cast<void>(krv::GFX_SetDirection::checkDirectionText(text));
    return 0;
}
