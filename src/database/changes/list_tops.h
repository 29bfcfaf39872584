#pragma once
// The list top of an element: the element of a topology-list type (LISTOP)
// whose segment structure holds its drawing, and the kind of element at a
// link end by its owner's type. The climbs give up after kMaxOwnerSteps
// owners with a null reference, so a cyclic owner chain ends. The current
// element and its stack come back as they were.
// Implemented in dbgenlib/list_tops.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The top of the current element of the type: itself for a list-level type,
// the nearest list-level element above (FNDTOP) for a primitive or point
// type. False with a null reference when it has none.
bool LTOPLE(int32_t type, std::span<int32_t, 2> top);
// The nearest element at or above the current one whose type passes LISTOP,
// replaced by its owner when that owner is a line owner. With the
// implied-tube flag the start counts as an implied tube, and a branch ends
// the climb. A world, a lost owner or an endless chain gives the null
// reference.
void FNDTOP(bool implied_tube, std::span<int32_t, 2> top);
// The kind of the element at a link end by its owner's type: 1 under the
// first vertex-owner type, 2 under the second or third, 3 under a section, 4
// otherwise and when the element cannot be reached; left as it was when the
// owner cannot be reached.
void GTEDTP(std::span<const int32_t, 2> reference, int32_t& kind);

}  // namespace krv
