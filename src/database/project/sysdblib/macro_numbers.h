#pragma once
// The allocation table of macro numbers on the macro world "/*X": 63 words
// of 32 flags, bit k - 1 of word w standing for number 32 (w - 1) + k, and
// the highest number allowed beside it. Implemented in macro_numbers.cpp.
#include <cstdint>
#include <vector>

#include "database/objects/db_element.h"

namespace krv::macro_numbers {

constexpr int32_t kTableWords = 63;
constexpr int32_t kMostNumbers = 32 * kTableWords;

// The table of the world, always 63 words: a missing or shorter array reads
// as free numbers, words beyond the 63rd are not looked at.
std::vector<int32_t> table(const DB_Element& world);
// The highest number allowed: the world's value, 2016 when unset, not
// positive or above 2016.
int32_t highest(const DB_Element& world);
// The lowest free number, marked used in the table; 0 with the table as it
// was when every number up to the highest is used.
int32_t take(std::vector<int32_t>& table, int32_t highest);
// Marks the number free again; numbers outside 1 to 2016 change nothing.
void release(std::vector<int32_t>& table, int32_t number);
bool in_use(const std::vector<int32_t>& table, int32_t number);
// Stores the table on the world, in the kernel; false when it refuses.
bool store(const DB_Element& world, const std::vector<int32_t>& table);

}  // namespace krv::macro_numbers
