#pragma once
// Boxes computed from element geometry in a frame of the caller's choice:
// of the current element, with its descendants on request, and the far
// corner of an element's box along a direction in another element's frame.
// The descent follows the box property IMAP of each type: 1, 5 and 7 box the
// element, 3 only while nothing else is boxed, 0 (and the leaf types) stops
// the descent below it.
// Implemented in hierarchy_boxes.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Whether a walk stops below an element of the type with that box property.
bool is_box_walk_leaf(int32_t type, int32_t property);

// The box of the current element of the type in the frame of t, and with
// walk of its descendants: ierr 0 with a box, 1 when nothing was boxed. The
// current element is kept.
void BOXAL2(int32_t type, std::span<const float, 12> t, bool walk, std::span<float, 6> box, int32_t& ierr);

// The corner of the element's box farthest along direction, in the frame of
// frame_element: ierr 0 with the point, else BOXAL2's or 1 when the element
// or its frame cannot be reached. The current element is kept.
void BOXLIM(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 2> frame_element,
            std::span<const float, 3> direction, bool walk, std::span<float, 3> point, int32_t& ierr);

}  // namespace krv
