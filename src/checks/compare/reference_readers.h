#pragma once
// The schematic reference database's readers as the computed attributes of
// comparator elements use them: the comparison-parameter memory area, and
// one reader per element kind that appends the element's (key, value) text
// pairs to a list element's strings (string 2k - 1 a key, 2k its value).
// The readers read the current element; its reference names it.
// Implemented in pending.cpp until the schematic database is read: a reader
// appends the pairs registered for the element.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "checks/compare/comparison_area.h"

namespace krv {

void RFGTIT(std::span<const int32_t, 2> item, int32_t mapping, int32_t list, int32_t& status);
void RFGTPL(std::span<const int32_t, 2> pipeline, int32_t unused, int32_t list, int32_t& status);
void RFGTLK(std::span<const int32_t, 2> link, int32_t mapping, int32_t list, int32_t& status);
void RFGTCN(std::span<const int32_t, 2> connection, int32_t unused, int32_t list, int32_t& status);

// What the readers answer until the schematic database is read: the pairs
// of an element, and whether they refuse as when no list can be made (201).
using ReferencePairs = std::vector<std::pair<std::string, std::string>>;
void set_reference_pairs(std::span<const int32_t, 2> element, ReferencePairs pairs);
void clear_reference_pairs();
void refuse_comparison_area(bool refuse);

}  // namespace krv
