// Edit strings as users type them in name maps: the input is compiled; a
// program is run on a fixed value of 120 characters and written back, and
// the text written back must compile to a program that writes the same text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks/compare/comparison_area.h"
#include "checks/compare/txlib/edit_strings.h"
#include "fuzz/fuzz_input.h"
#include "system/memory/memory_areas.h"

using krv::fuzzing::require;

namespace {

std::string canonical(int32_t program) {
    std::array<char, 4096> text{};
    int32_t length = -1;
    int32_t status = -1;
    krv::TXQFIX(program, text, length, status);
    require(status == 0, "a compiled program writes back");
    require(length >= 0 && length <= static_cast<int32_t>(text.size()), "the written length is within the field");
    return std::string(text.data(), static_cast<std::size_t>(length));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const int32_t area = krv::CMSPAR();
    if (area <= 0) return 0;
    krv::TXINIT(area);
    const std::string_view edit(reinterpret_cast<const char*>(data), size > 2000 ? 2000 : size);
    int32_t program = -1;
    int32_t status = -1;
    krv::TXCOMP(edit, program, status);
    require((status == 0) == (program > 0), "a program comes with status 0 only");
    if (program <= 0) return 0;
    static const std::string value = [] {
        std::string v;
        for (int i = 0; i < 120; ++i) v += static_cast<char>('A' + i % 26);
        return v;
    }();
    std::array<char, 120> out{};
    int32_t length = -1;
    krv::TXEDVM(out, program, value, length, status);
    require(status != 0 || (length > 0 && length <= 120), "a result fits the field");
    const std::string text = canonical(program);
    int32_t again = -1;
    krv::TXCOMP(text, again, status);
    require(status == 0 && again > 0, "the canonical text compiles");
    require(canonical(again) == text, "the canonical text is stable");
    krv::HDLTEL(again);
    krv::HDLTEL(program);
    return 0;
}
