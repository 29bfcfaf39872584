#pragma once
// The copy map of the copies: the object layer's translation table of
// element references, from a copied element to its copy, over the kernel's
// lookup table.
// Implemented in copy_map.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

void copy_map_insert(std::span<const int32_t, 2> source, std::span<const int32_t, 2> copy);
// The copy made of the element; false when it was not copied.
bool copy_map_find(std::span<const int32_t, 2> source, std::array<int32_t, 2>& copy);
// The pair after the source in key order (from the null reference: the
// first); false past the last.
bool copy_map_next(std::array<int32_t, 2>& source, std::array<int32_t, 2>& copy);

}  // namespace krv
