#pragma once
// The segment routines' lines on the channel "DEBUG", written only while
// bit value 8 of trace flag 40 is set: the routine's text with the first
// word as insert, then "/ $S " with the second, then, for the routines that
// set a value, a further text with the value.
// Implemented in segment_debug.cpp.
#include <cstdint>
#include <optional>
#include <string_view>

namespace krv::segment_debug {

struct Setting {
    std::string_view text;
    int32_t value = 0;
};

void line(std::string_view text, int32_t w0, int32_t w1, std::optional<Setting> setting = std::nullopt);
// A line of the text with one value and no name words.
void value_line(std::string_view text, int32_t value);

}  // namespace krv::segment_debug
