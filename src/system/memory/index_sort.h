#pragma once
// Sorting index tables by key (a quicksort after Knuth's Algorithm Q that
// leaves parts of 9 records or fewer to a final straight-insertion pass), the
// key comparison, and the record moves the sort is built from.
#include <cstdint>
#include <span>

namespace krv {

// Compares the first n words of a and b as signed integers: -1, 0 (equal, or
// n not above 0) or 1.
int32_t IXCOMP(std::span<const int32_t> a, std::span<const int32_t> b, int32_t n);

// Mode 1 copies count words from a to b; any other mode exchanges them.
void IXCOPY(std::span<int32_t> a, std::span<int32_t> b, int32_t count, int32_t mode);

// Straight insertion sort of count records of width words (keys of nkey
// words), records taken from the start of the span; equal keys keep their order.
void IXINSS(std::span<int32_t> records, int32_t nkey, int32_t width, int32_t count);

// Checks count records pairwise: status 104 when one is larger than the next;
// unique = no two neighbours are equal.
void IXCHEK(std::span<const int32_t> records, int32_t nkey, int32_t width, int32_t count,
            bool& unique, int32_t& status);

// Sorts records 1..NREC: 101 invalid table, -101 already marked sorted,
// 104 out of order after sorting, -100 sorted with repeated keys, else 0.
void IXSORT(std::span<int32_t> ix, int32_t& status);

// IXSORT on the words of a table's element.
void DXSORT(int32_t elmnt, int32_t& status);

}  // namespace krv
