#pragma once
// Catalogue look-ups of the transfer records: the bore that an item's chain
// of specification answers gives, and whether its specification makes it a
// shop or a field item.
// Implemented in catalogue_lookups.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The bore answered on the way up from the item to the first owner whose
// question is code; 0 when the walk fails.
void QUESTG(std::span<const int32_t, 2> item, int32_t code, float& bore);
// The tens and above of base, plus 1 for a shop item, 2 for a field or
// unanswered one and 0 otherwise.
int32_t ISPCSH(std::span<const int32_t, 2> item, int32_t base);

}  // namespace krv
