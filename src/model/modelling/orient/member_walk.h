#pragma once
// A depth-first walk of the members below the current element in list
// order: each member is made current and shown to the visitor, which
// answers whether to walk its members too. The start element is current
// again at the end.
// Implemented in member_walk.cpp.
#include <functional>

namespace krv {

// A hierarchy deeper than this is corrupt or loops through free members.
inline constexpr int kMaxWalkDepth = 1000;

void walk_members(const std::function<bool()>& enter);

}  // namespace krv
