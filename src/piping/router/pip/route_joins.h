#pragma once
// The join of a routed branch's end onto the branch it leads onto: at one of
// that branch's corner components, or through a new three-way component
// inserted into one of its legs.
// Implemented in route_joins.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

struct RouteEndJoin {
    std::size_t end = 0;              // 0 the head, 1 the tail
    std::array<float, 3> point{};     // where the route met the other branch, frame co-ordinates
    std::array<float, 3> direction{}; // from the end into the route, frame co-ordinates
    std::array<int32_t, 2> other{};   // the branch joined
};

// The current branch's specification made the one PIPSEL searches, and
// the bore its components are chosen for: the head bore, or the tail bore
// when the head's is not positive.
float selection_from_branch();

// Joins the end of the branch, whose bore is bore (0 or less: nothing is
// chosen for it). The current element is kept.
void join_route_end(std::span<const int32_t, 2> branch, const RouteEndJoin& join, float bore);

}  // namespace krv
