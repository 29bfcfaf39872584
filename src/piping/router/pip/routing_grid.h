#pragma once
// The routing network of one branch, in the routing frame's co-ordinates: a
// rectilinear grid through the routing planes and the branch's end points,
// each edge costed by its length with the stretches inside boxes weighted,
// the least cost of every node from the head and the path traced back from
// the cheapest tail node. Fixed tables: nothing is allocated during a route.
// Node numbers and line indices count from 1, as the messages and callers
// see them; the tables are indexed from 0.
// Implemented in routing_grid.cpp and least_cost_path.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kGridLineRoom = 300;
inline constexpr int32_t kGridNodeRoom = 3000;
inline constexpr int32_t kPathPointRoom = 50;
inline constexpr float kUnreached = 1e30F;

// A 0-based index of the router's fixed tables.
inline std::size_t table_slot(int32_t index) { return static_cast<std::size_t>(index); }

struct RoutingGrid {
    std::array<std::array<float, kGridLineRoom>, 3> lines{};  // ascending once built
    std::array<int32_t, 3> counts{};
    std::array<int32_t, 3> strides{};
    int32_t node_count = 0;
    // Per axis and node: the edge to the next node on that axis.
    std::array<std::array<float, kGridNodeRoom>, 3> edge_length{};
    std::array<std::array<float, kGridNodeRoom>, 3> edge_cost{};
    std::array<float, kGridNodeRoom> least_cost{};
    std::array<int32_t, kGridNodeRoom> predecessor{};  // node number, 0 for none
    // Per node: whether a neighbour's least cost fell since the node last
    // took the offers, which alone can replace its own.
    std::array<bool, kGridNodeRoom> offers_changed{};
    std::array<int32_t, 3> next_axis{2, 3, 1};
};
RoutingGrid& PIPGRD();

// Point 1 at the tail end, the last at the head end; PIPCOM's path point
// count says how many there are.
struct RoutePath {
    std::array<std::array<float, 3>, kPathPointRoom> points{};
};
RoutePath& PIPPTH();

void ROUTE2();
void PIPNET();
void PIPVOL();
void COSTUP(bool reset);
void PIPCOS();
// Tests alone make the passes offer at every node, as the passes are
// described, to compare with the passes that visit only the nodes whose
// offers changed.
void set_relaxation_at_every_node(bool on);
void PIPTHR();
// The node whose grid lines lie within 0.1 of the point; false, with the
// route error raised, when there is none.
bool PIPNOD(std::span<const float, 3> point, std::array<int32_t, 3>& indices, int32_t& node);

}  // namespace krv
