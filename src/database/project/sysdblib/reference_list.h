#pragma once
// A caller's array filled with element references (two words each) or with
// three-word entries (a reference and its element type), stopping at the
// array's room: an entry that does not fit sets the error 243 and the count
// stays at the room. A list may also have a bound of its own (limit), at
// which it stops without an error.
// Implemented in reference_list.cpp.
#include <climits>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kListFullError = 243;

class ReferenceList {
public:
    // words_per_entry 2 (a reference) or 3 (a reference and its type).
    ReferenceList(std::span<int32_t> entries, int32_t& count, int32_t& error, int32_t words_per_entry = 2,
                  int32_t limit = INT32_MAX);

    // Appends one entry; false when the list is at its bound, or (error 243)
    // when the array is full.
    bool add(std::span<const int32_t, 2> reference, int32_t type = 0);
    int32_t size() const { return count_; }
    bool full() const { return count_ >= room_ || count_ >= limit_; }
    // The reference of entry i (from 0).
    std::span<const int32_t, 2> at(int32_t i) const {
        return std::span<const int32_t, 2>(entries_.data() + static_cast<std::size_t>(i * words_), 2);
    }

private:
    std::span<int32_t> entries_;
    int32_t& count_;
    int32_t& error_;
    int32_t words_;
    int32_t room_;
    int32_t limit_;
};

}  // namespace krv
