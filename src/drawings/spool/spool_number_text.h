#pragma once
// The trailing number of a spool-number text, shared by the spool numbering
// and the part-numbering services that read spool numbers back.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace krv {

// What the backward scan of a text found. The scan runs from the last
// non-blank character towards the start: each longer tail that reads as an
// integer (blanks before it, an optional sign, digits) replaces the answer
// when it is not negative; the first tail that does not read as an integer
// ends the scan. A tail whose digits no 32-bit integer holds ends it too, so
// that a long run of digits never overflows: the answer is then the longest
// tail that fitted and overflow is set.
struct TrailingNumber {
    bool found = false;
    bool overflow = false;
    int32_t value = 0;
    // Characters before the tail that gave the answer (the text's prefix).
    std::size_t prefix_length = 0;
};

TrailingNumber scan_trailing_number(std::string_view text);

}  // namespace krv
