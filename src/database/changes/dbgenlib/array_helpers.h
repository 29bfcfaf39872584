#pragma once
// Small helpers on word and real arrays passed with their counts: a reference
// copy, adding values to a list without repeats, removing a pattern from a
// word text, and an in-place sort of reals.
// Implemented in array_helpers.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Copies a two-word element reference.
void CPYREF(std::span<int32_t, 2> destination, std::span<const int32_t, 2> source);

// Adds to the list each of the first count values that it does not hold yet.
// The list holds at most capacity - 1 values (and never more than its room);
// a value that does not fit sets overflow and is left out, and list_count
// stays the number of values held.
void ADDUNQ(std::span<const int32_t> values, int32_t count, std::span<int32_t> list, int32_t& list_count,
            int32_t capacity, bool& overflow);

// Removes every occurrence of the pattern from the text (one character a
// word) and shortens length by what it removed. After a removal the same
// position is tested again; a match that a removal forms before it is not.
void REMSEQ(std::span<int32_t> text, int32_t& length, std::span<const int32_t> pattern, int32_t pattern_length);

// Sorts the first count values, ascending or descending; equal values end in
// the reverse of their first order.
void SRTREA(std::span<float> values, int32_t count, bool ascending);

}  // namespace krv
