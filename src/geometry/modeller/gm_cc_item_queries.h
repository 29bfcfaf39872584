#pragma once
// The function interface's queries of what an item is and where it lies.
// A bad id is reported (2000) and answers the failure result named below.
#include <cstdint>
#include <vector>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_transform.h"

// Stores the type code and appends the item's defining parameters to values
// (the vector is not emptied first). A bad id leaves both untouched.
void gm_QueryItem(int32_t object, int32_t& type, std::vector<double>& values);
// 0 for a bad id.
int32_t gm_QueryLabel(int32_t item);
// -1 for a bad id.
int32_t gm_QueryType(int32_t object);
// True when the object's type is type or derives from it; false for a bad id.
bool gm_QueryIsOfType(int32_t object, int32_t type);
// Tree equality; false when either id fails.
bool gm_QueryEquals(int32_t item1, int32_t item2);
// The item's box under the transform; the empty box for a bad id, a
// transform with a value that is not finite (2014), or an invalid item.
D3_Limits gm_QueryLimits(int32_t item, const D3_Transform& transform);
