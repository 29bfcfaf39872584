#pragma once
// Reference lists: memory-area elements whose words hold entries of three
// words, an element reference (two words) and one word of the caller's, entry
// k at words 3k-2..3k, in insertion order. Failures of the memory areas (an
// element that is gone, a list that is full) go to the area's handler.
#include <cstdint>
#include <span>

namespace krv {

// Appends the triple unless an equal one is among the first count entries;
// adds 1 to count when it appends.
void REFAD2(int32_t elmnt, int32_t& count, std::span<const int32_t, 2> reference, int32_t third);

// Appends the triple as entry count + 1 without searching; adds 1 to count.
void REFAD3(int32_t elmnt, int32_t& count, std::span<const int32_t, 2> reference, int32_t third);

// REFAD2 with the count taken from the element's whole entries (word count / 3);
// added tells whether the triple was appended.
void REFADD(int32_t elmnt, std::span<const int32_t, 2> reference, int32_t third, bool& added);

// The number (1..count) of the first entry equal to the triple, 0 when none.
int32_t INSPLL(int32_t elmnt, int32_t count, std::span<const int32_t, 2> reference, int32_t third);

}  // namespace krv
