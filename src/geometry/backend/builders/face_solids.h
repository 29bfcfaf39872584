#pragma once
// The solids of polygon and polyhedron elements: a polygon face becomes a
// slab 0.99 thick on the side of its normal, a polyhedron element a
// validated polyhedron item.
// Implemented in face_slab.cpp and polyhedron_items.cpp.
#include <cstdint>

namespace krv {

// Adds the slab of the current polygon element to the owner item; nothing
// for fewer than three vertices or a zero normal.
void ovx_add_face_slab(int32_t owner);
// The polyhedron item of the current element, 0 when it does not validate
// (raising the message for its status).
int32_t create_polyh();

}  // namespace krv
