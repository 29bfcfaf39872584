#pragma once
// The function interface's clash and proximity queries: two item trees, each
// placed by its own transform, are broken into their solid leaves and
// compared pair by pair. Under clash mode 1 every pair is tested and the
// point is the centre of the box of all regions found; under any other mode
// the search ends at the first region.
#include <cstdint>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

// True when the two placed items clash; the point is written only then. A
// bad id, or a transform with an element that is not finite, answers false
// with the point untouched.
bool gm_QueryClash(int32_t first, const D3_Transform& first_transform, int32_t second,
                   const D3_Transform& second_transform, D3_Point& point);
// True when the two placed items come within distance of each other. A
// negative or NaN distance finds clashes only (a negative one also shrinks
// the box test).
bool gm_QueryClose(int32_t first, const D3_Transform& first_transform, int32_t second,
                   const D3_Transform& second_transform, double distance, D3_Point& point);
