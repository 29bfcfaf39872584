#pragma once
// What the dumps of the DEBUG command share: the channel "DEBUG" made current
// for the life of a dump, pieces of a line with their widths, and the words,
// strings and kind names of elements that may not have them.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv::debug_output {

// The current channel pushed and "DEBUG" selected; popped at the end.
class DebugChannel {
public:
    DebugChannel();
    ~DebugChannel();
    DebugChannel(const DebugChannel&) = delete;
    DebugChannel& operator=(const DebugChannel&) = delete;
};

// A piece of the open line; the output drops its trailing blanks, so a
// piece that ends in one is put together with what follows.
void put(std::string_view text);
// The open line ended.
void end_line();
// The number right-aligned in width characters (wider when it needs more).
std::string right(int64_t value, int32_t width);
// The real with decimals, right-aligned in width characters.
std::string fixed_real(float value, int32_t width, int32_t decimals);
// Word n of the element, 0 when it has no such word.
int32_t word(int32_t element, int32_t n);
// String n of the element, empty when it has none.
std::string text(int32_t element, int32_t n);
// The kind name without its padding.
std::string kind_name(int32_t kind);

}  // namespace krv::debug_output
