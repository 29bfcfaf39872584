// Record lists held in element words: each record begins with its length.
#include "graphics/kernel/interface/kernel_records.h"
#include "system/memory/memory_areas.h"

namespace krv {

// With after given, the search starts behind that record: after 1 on a record of length 4 puts at
// on 5. Both at and n are 64-bit, so a huge length word cannot wrap the sum. An empty element
// skips the loop and answers false with position 0.
bool GKRFND(int32_t element, int32_t after, int32_t word_index, int32_t value, int32_t& position) {
    position = 0;
    const std::span<const int32_t> words = HQIXIR(element);
    const auto n = static_cast<int64_t>(words.size());
    int64_t at = 1;
    if (after > 0) {
        if (after > n) return false;
        const int32_t length = words[static_cast<std::size_t>(after - 1)];
        if (length < 1) return false;
        at = int64_t{after} + length;
    }
    while (at <= n) {
        const int32_t length = words[static_cast<std::size_t>(at - 1)];
        // A damaged length ends the list instead of looping or reading past it.
        if (length < 1 || at - 1 + length > n) return false;
        // A word_index outside this record only passes it over, so records of different lengths
        // can share a list.
        if (word_index >= 0 && word_index < length && words[static_cast<std::size_t>(at - 1 + word_index)] == value) {
            position = static_cast<int32_t>(at);
            return true;
        }
        at += length;
    }
    return false;
}

void GKRPUT(int32_t element, int32_t after, int32_t word_index, int32_t value, int32_t source, int32_t source_position,
            int32_t& position, int32_t& result) {
    const int32_t source_length = HGETI1(source, source_position);
    // An empty source leaves the target as it was. Result 0 also means a replacement of equal
    // length, so callers must tell the two apart by position 0.
    if (source_length < 1) {
        position = 0;
        result = 0;
        return;
    }
    if (GKRFND(element, after, word_index, value, position)) {
        const int32_t length = HGETI1(element, position);
        result = 0;
        if (length != source_length) {
            if (source_length > length) {
                // The gap opens behind the old record, so the records after it move up intact.
                HEXTIR(element, position + length, source_length - length);
            } else {
                // The count is negative here and removes words: 5 words replaced by 3 at position
                // 10 drop words 13 and 14.
                HEXTIR(element, position + source_length, source_length - length);
            }
            result = 1;
        }
    } else {
        position = HQLNIR(element) + 1;
        result = 2;
    }
    HCPYIR(element, position, source, source_position, source_length);
}

}  // namespace krv
