#pragma once
// A keyed list of the kernel: integer keys, each with n integers and m reals
// of data, kept in three memory-area elements in the order of the keys'
// arrival. A list whose first handle is 0 is empty.
// Implemented in keyed_lists.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Handles of the keys, the integer data and the real data.
using KeyedList = std::array<int32_t, 3>;

// The key's data; false, the outputs untouched, when the key is not listed.
bool GKKLGT(std::span<int32_t> ints, std::span<float> reals, int32_t n, int32_t m, const KeyedList& list,
            int32_t key);
// Stores the key's data, making the list's elements in the kernel's area
// when it is empty and appending a key not yet listed.
void GKKLST(std::span<const int32_t> ints, std::span<const float> reals, int32_t n, int32_t m, KeyedList& list,
            int32_t key);
// Removes the key and its data; the last key's removal deletes the elements
// and empties the list.
void GKKLDL(int32_t n, int32_t m, KeyedList& list, int32_t key);

}  // namespace krv
