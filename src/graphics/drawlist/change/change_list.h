#pragma once
// Lists of changed elements kept in memory-area elements: triples of the
// element's reference words and a change kind from word 1 on, one triple
// per element, the larger kind kept.
// Implemented in change_list.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Records the element with the kind in the list: a new triple at the end,
// or the kind of its triple raised. True when the list changed; a null
// element changes nothing.
bool EVALST(int32_t list, std::span<const int32_t, 2> element, int32_t kind);

}  // namespace krv
