#pragma once
// The members below the current element, read before any of them is
// changed: a put restores the kernel's stack without its list positions, so
// a walk that steps through a list while it writes would lose its place.
// Implemented in member_walk.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace krv {

// A hierarchy deeper than this is corrupt or loops through free members.
inline constexpr int kMaxWalkDepth = 1000;

struct ListedMember {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
};

// The current element's members in list order; the element stays current.
std::vector<ListedMember> members_of();

// Depth first in list order: each member is made current and shown to the
// visitor, which answers whether to walk its members too. The start element
// is current again at the end.
void walk_members(const std::function<bool(const ListedMember&)>& enter);

}  // namespace krv
