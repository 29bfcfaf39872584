#pragma once
// Appends to a compile buffer whose first word is the length of the array
// it holds, never past its capacity.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "query/stored_selection.h"

namespace krv {

// The buffer becomes exactly the words (their count its first word, which
// the words give first).
inline void set_buffer(std::span<int32_t> buffer, std::initializer_list<int32_t> words) {
    std::copy(words.begin(), words.end(), buffer.begin());
}

inline bool buffer_empty(std::span<const int32_t> buffer) { return buffer[0] < 1; }

// Appends the code and then the words; false (nothing appended) when the
// buffer would pass its capacity. An empty buffer starts with its length
// word.
inline bool append_buffer_item(std::span<int32_t> buffer, int32_t code, std::span<const int32_t> words = {}) {
    const std::size_t used = static_cast<std::size_t>(std::max(buffer[0], 1));
    if (used + 1 + words.size() > buffer.size()) return false;
    buffer[used] = code;
    std::copy(words.begin(), words.end(), buffer.begin() + static_cast<std::ptrdiff_t>(used + 1));
    buffer[0] = static_cast<int32_t>(used + 1 + words.size());
    return true;
}

// The array the taker gave (its first word its length), or empty when the
// length is not inside the room.
inline std::span<const int32_t> taken_array(std::span<const int32_t> room) {
    return embedded_array(room, 0);
}

}  // namespace krv
