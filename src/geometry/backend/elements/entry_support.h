#pragma once
// What the entry routines and the element scan share: the identity in
// twelve reals, transform objects, the removal of what no owner took and
// the listing of each tree built while the model-selector trace flag is up.
// Implemented in entry_support.cpp.
#include <cstdint>
#include <span>

#include "geometry/values/d3_transform.h"

namespace krv {

void ovx_identity_reals(std::span<float, 12> transform);
// A new transform object set to the value.
int32_t ovx_new_transform(const D3_Transform& value);
// Removes the item's tree when no owner holds the item (nothing for 0).
void ovx_remove_unheld(int32_t item);
// Lists the tree on the modelling library's listing when trace flag 29 is
// positive.
void ovx_list_tree(int32_t id);

}  // namespace krv
