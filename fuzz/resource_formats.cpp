// A resource text of the toolkit's table used as the format of a feedback
// text: whatever the table says, only the arguments given are read, the
// result is bounded by the format and the arguments, and a text without a
// conversion comes out as it stands.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "graphics/handles/gfx_resource_text.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const double number = input.small(-100000, 100000) / 7.0;
    const std::string format(input.rest());
    const std::string name = "/PUMP";
    const std::string out = krv::gfx_format_text(format, {number, name, 1e300});
    // Each conversion writes at most a width and precision of 99 around a
    // number of some 300 digits.
    require(out.size() <= format.size() * 2 + 3 * 512, "a format cannot grow its text without bound");
    if (format.find('%') == std::string::npos) require(out == format, "a text without conversions stands as it is");
    return 0;
}
