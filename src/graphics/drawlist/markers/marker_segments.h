#pragma once
// The segment a marker of an element stands in, shared by the marker
// routines of this folder.
// Implemented in marker_list.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The segment name of the element's marker (its reference, the first word
// negated for an implied tube) when the element is displayed: drawn in a
// segment of its own, or inside an element's, and on the draw list itself
// or through an owner. False for anything else.
bool marker_segment(std::span<const int32_t, 2> element, int32_t type, std::array<int32_t, 2>& segment);

}  // namespace krv
