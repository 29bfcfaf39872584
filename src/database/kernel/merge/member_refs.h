#pragma once
// Element references held two words each in a list of words (a members list's
// data words, a reorder array): reading one by index and finding one. Every
// search compares both words and looks at the whole list.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline int32_t db4_ref_count(std::span<const int32_t> words) {
    return static_cast<int32_t>(words.size() / 2);
}

inline std::array<int32_t, 2> db4_ref_at(std::span<const int32_t> words, int32_t index) {
    const auto at = static_cast<std::size_t>(2 * index);
    return {words[at], words[at + 1]};
}

// The index (from 0) of the first reference equal to ref, -1 when none is.
inline int32_t db4_first_ref(std::span<const int32_t> words, std::span<const int32_t, 2> ref) {
    const int32_t count = db4_ref_count(words);
    for (int32_t i = 0; i < count; ++i) {
        if (words[static_cast<std::size_t>(2 * i)] == ref[0] &&
            words[static_cast<std::size_t>(2 * i) + 1] == ref[1]) {
            return i;
        }
    }
    return -1;
}

// The index of the last reference equal to ref, -1 when none is.
inline int32_t db4_last_ref(std::span<const int32_t> words, std::span<const int32_t, 2> ref) {
    for (int32_t i = db4_ref_count(words) - 1; i >= 0; --i) {
        if (words[static_cast<std::size_t>(2 * i)] == ref[0] &&
            words[static_cast<std::size_t>(2 * i) + 1] == ref[1]) {
            return i;
        }
    }
    return -1;
}

inline bool db4_holds_ref(std::span<const int32_t> words, std::span<const int32_t, 2> ref) {
    return db4_first_ref(words, ref) >= 0;
}

}  // namespace krv
