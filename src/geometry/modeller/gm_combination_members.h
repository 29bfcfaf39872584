#pragma once
// What the combinations ask of all their members alike.
#include "geometry/modeller/gm_item.h"

// The box holding every member's limits under the transform; empty without
// members.
D3_Limits gm_union_of_member_limits(const GM_Item& item, const D3_Transform& transform);
// Whether any member has holes, asked in order up to the first that has.
bool gm_any_member_has_holes(const GM_Item& item);
