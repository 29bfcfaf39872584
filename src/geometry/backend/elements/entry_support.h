#pragma once
// What the entry routines share: the identity in twelve reals and the
// listing of each tree they built while the model-selector trace flag is up.
// Implemented in entry_support.cpp.
#include <cstdint>
#include <span>

namespace krv {

void ovx_identity_reals(std::span<float, 12> transform);
// Lists the tree on the modelling library's listing when trace flag 29 is
// positive.
void ovx_list_tree(int32_t id);

}  // namespace krv
