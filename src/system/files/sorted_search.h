#pragma once
// Binary search over a memory-area list of element handles kept sorted by a
// key of two integers stored in each listed element.
#include <cstdint>
#include <span>

namespace krv {

// Searches the list element for key (k1, k2), held at word index word_index
// of each listed element and compared first word first. True with position =
// the listed element's place; false with position = where the key would go.
bool HFINDA(int32_t list, int32_t word_index, std::span<const int32_t, 2> key, int32_t& position);

}  // namespace krv
