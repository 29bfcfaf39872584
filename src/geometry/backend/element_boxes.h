#pragma once
// Boxes of elements with everything below them, alone or in a list, read
// from the boxes the spatial map stores.
// Implemented in boxes/world_boxes.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The box of the element and all its descendants (minimum x, y, z, maximum
// x, y, z): status 0 when one was found, 1 when nothing below the element
// is boxed, 2 when the element cannot be reached, else the dictionary's
// code when a type's box property cannot be read.
void BOXALL(std::span<const int32_t, 2> reference, std::span<float, 6> box, int32_t& status);

// The common box of the first count elements of the list (two reference
// words each), laid out as BOXALL's: status 0 when one was found, 1 when
// none of them has a box.
void BOXLST(std::span<const int32_t> references, int32_t count, std::span<float, 6> box, int32_t& status);
// The common BOXALL box of the elements a memory-area list holds as pairs
// of reference words (an odd last word is ignored): status 1 when none of
// them has a box.
void BOXSPL(int32_t list, std::span<float, 6> box, int32_t& status);

}  // namespace krv
