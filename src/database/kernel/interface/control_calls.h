#pragma once
// The routine layer's calls of the kernel's control and page-frame services:
// finishing the kernel, changing its user, its cache statistics, the page
// frames, and the database number of a reference.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Finishes the kernel.
void DFINIS();

// Makes the user identifier (at most 44 characters) and number the kernel's
// user; a longer identifier gives 537 and the user stays.
void DSTUSR(std::string_view user_identifier, int32_t user_number);

// The cache statistics since the last call: five counts of how elements were
// found (as current, on the current stack, in another stack, through the
// reference cache, the hard way) and two of how pages were (from a frame, from
// the file). Each call starts the counts again.
void DSTOUT(std::span<int32_t, 5> element_counts, std::span<int32_t, 2> page_counts);

// The page frames that have never held a page.
void DQLEFT(int32_t& number);

// Raises the number of page frames; fewer than there are gives 594.
void DINCIP(int32_t pages);

// The database number of an element reference: the low 13 bits of its first
// word. Never fails.
void DFTONO(std::span<const int32_t, 2> reference, int32_t& database);

}  // namespace krv
