// The least cost of every grid node from the head's start nodes, and the
// path traced back to the head from the cheapest node of the tail.
#include <algorithm>
#include <cmath>

#include "piping/router/pip/branch_ends.h"
#include "piping/router/pip/router_settings.h"
#include "piping/router/pip/routing_grid.h"

namespace krv {
namespace {

constexpr int32_t kMaxPasses = 50;
constexpr float kSamePoint = 0.1F;
constexpr int32_t kNotSettled = 3;
constexpr int32_t kNoTrace = 4;
constexpr int32_t kTooManyPoints = 5;

std::array<float, 3> reached_point(const EndPointEntry& entry) {
    if (entry.kind != kFixedEnd) return entry.first;
    return {entry.first[0] + entry.second[0], entry.first[1] + entry.second[1], entry.first[2] + entry.second[2]};
}

// The nodes of a leg of another branch: from the smaller to the larger node
// number in the stride of the axis they differ on. A leg whose ends differ
// on more than one axis is no grid line: only its two end nodes count.
struct LegNodes {
    int32_t first = 0;
    int32_t last = 0;
    int32_t stride = 1;
};

bool leg_nodes(const EndPointEntry& entry, LegNodes& leg) {
    std::array<int32_t, 3> start{};
    std::array<int32_t, 3> end{};
    int32_t start_node = 0;
    int32_t end_node = 0;
    if (!PIPNOD(entry.first, start, start_node) || !PIPNOD(entry.second, end, end_node)) return false;
    int32_t differing = 0;
    std::size_t axis_of = 0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (start[axis] == end[axis]) continue;
        if (differing++ == 0) axis_of = axis;
    }
    leg.first = std::min(start_node, end_node);
    leg.last = std::max(start_node, end_node);
    leg.stride = differing == 0 ? 1 : PIPGRD().strides[axis_of];
    if (differing > 1) leg.stride = leg.last - leg.first;
    return true;
}

bool& relaxation_at_every_node() {
    static bool every = false;
    return every;
}

// A node whose least cost fell changes the offers its neighbours take;
// waiting counts the nodes so marked.
void mark_neighbours(RoutingGrid& grid, int32_t node, const std::array<int32_t, 3>& indices, int32_t& waiting) {
    const auto mark = [&](int32_t neighbour) {
        bool& changed = grid.offers_changed[table_slot(neighbour - 1)];
        if (!changed) ++waiting;
        changed = true;
    };
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const int32_t stride = grid.strides[axis];
        if (indices[axis] > 1) mark(node - stride);
        if (indices[axis] < grid.counts[axis]) mark(node + stride);
    }
}

// The neighbours' offers in turn, each taken when strictly below the cost
// so far; true when one replaced the node's cost.
bool relax(RoutingGrid& grid, int32_t node, const std::array<int32_t, 3>& indices) {
    float best = grid.least_cost[table_slot(node - 1)];
    int32_t from = 0;
    const auto offer = [&](int32_t neighbour, float cost) {
        const float offered = grid.least_cost[table_slot(neighbour - 1)] + cost;
        if (!(offered < best)) return;
        best = offered;
        from = neighbour;
    };
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const int32_t stride = grid.strides[axis];
        if (indices[axis] > 1) offer(node - stride, grid.edge_cost[axis][table_slot(node - stride - 1)]);
        if (indices[axis] < grid.counts[axis]) offer(node + stride, grid.edge_cost[axis][table_slot(node - 1)]);
    }
    if (from == 0) return false;
    grid.least_cost[table_slot(node - 1)] = best;
    grid.predecessor[table_slot(node - 1)] = from;
    return true;
}

std::array<float, 3> node_point(const RoutingGrid& grid, int32_t node) {
    std::array<float, 3> point{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const int32_t index = (node - 1) / grid.strides[axis] % grid.counts[axis];
        point[axis] = grid.lines[axis][table_slot(index)];
    }
    return point;
}

bool near(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (std::fabs(a[axis] - b[axis]) >= kSamePoint) return false;
    }
    return true;
}

}  // namespace

void set_relaxation_at_every_node(bool on) { relaxation_at_every_node() = on; }

RoutePath& PIPPTH() {
    static RoutePath path;
    return path;
}

void ROUTE2() {
    PipeRouterSettings& settings = PIPCOM();
    PIPGRD().next_axis = {2, 3, 1};
    settings.route_error = 0;
    PIPNET();
    if (settings.route_error == 0) PIPVOL();
    if (settings.route_error == 0) PIPCOS();
    if (settings.route_error == 0) PIPTHR();
}

void PIPCOS() {
    RoutingGrid& grid = PIPGRD();
    for (int32_t node = 1; node <= grid.node_count; ++node) {
        grid.least_cost[table_slot(node - 1)] = kUnreached;
        grid.predecessor[table_slot(node - 1)] = 0;
    }
    BranchEndTable& ends = PIPEND();
    for (int32_t index = 0; index < ends.head_count; ++index) {
        EndPointEntry& entry = ends.entries[table_slot(index)];
        std::array<int32_t, 3> indices{};
        int32_t node = 0;
        if (entry.kind != kJoinSegment) {
            if (!PIPNOD(reached_point(entry), indices, node)) return;
            grid.least_cost[table_slot(node - 1)] = 0.0F;
            continue;
        }
        LegNodes leg;
        if (!leg_nodes(entry, leg)) return;
        if (leg.first == leg.last) {
            // The leg shrank to one node: the head starts there, joining nothing.
            entry.kind = kFreeEnd;
            ends.join_markers[0] = kNoJoin;
        }
        for (int32_t seeded = leg.first; seeded <= leg.last; seeded += leg.stride) grid.least_cost[table_slot(seeded - 1)] = 0.0F;
    }
    // A node takes its neighbours' offers again only when one of them fell
    // since it last took them: otherwise none can now be strictly below its
    // own cost, and the pass replaces exactly what a visit of every node
    // would. Once no node waits, the rest of the pass replaces nothing.
    const bool every = relaxation_at_every_node();
    std::fill_n(grid.offers_changed.begin(), grid.node_count, true);
    int32_t waiting = grid.node_count;
    for (int32_t pass = 1; pass <= kMaxPasses; ++pass) {
        bool replaced = false;
        std::array<int32_t, 3> indices{};
        for (indices[0] = 1; indices[0] <= grid.counts[0] && (every || waiting > 0); ++indices[0]) {
            for (indices[1] = 1; indices[1] <= grid.counts[1] && (every || waiting > 0); ++indices[1]) {
                for (indices[2] = 1; indices[2] <= grid.counts[2]; ++indices[2]) {
                    const int32_t node = 1 + (indices[0] - 1) * grid.strides[0] + (indices[1] - 1) * grid.strides[1] +
                                         (indices[2] - 1) * grid.strides[2];
                    bool& changed = grid.offers_changed[table_slot(node - 1)];
                    if (!changed && !every) continue;
                    if (changed) --waiting;
                    changed = false;
                    if (grid.least_cost[table_slot(node - 1)] == 0.0F) continue;
                    if (!relax(grid, node, indices)) continue;
                    replaced = true;
                    mark_neighbours(grid, node, indices, waiting);
                }
            }
        }
        if (!replaced) return;
    }
    PIPERR(kNotSettled);
}

void PIPTHR() {
    RoutingGrid& grid = PIPGRD();
    const BranchEndTable& ends = PIPEND();
    PipeRouterSettings& settings = PIPCOM();
    // A branch without tail entries has no node to trace from.
    if (ends.total_count <= ends.head_count) {
        PIPERR(kNoTrace);
        return;
    }
    float best = kUnreached;
    int32_t chosen = 0;
    int32_t chosen_entry = -1;
    for (int32_t index = ends.head_count; index < ends.total_count; ++index) {
        const EndPointEntry& entry = ends.entries[table_slot(index)];
        LegNodes leg;
        if (entry.kind == kJoinSegment) {
            if (!leg_nodes(entry, leg)) return;
        } else {
            std::array<int32_t, 3> indices{};
            if (!PIPNOD(reached_point(entry), indices, leg.first)) return;
            leg.last = leg.first;
        }
        for (int32_t node = leg.first; node <= leg.last; node += leg.stride) {
            if (grid.least_cost[table_slot(node - 1)] <= best) {
                best = grid.least_cost[table_slot(node - 1)];
                chosen = node;
                chosen_entry = index;
            }
        }
    }
    RoutePath& path = PIPPTH();
    int32_t count = 1;
    const EndPointEntry& tail = ends.entries[table_slot(chosen_entry)];
    if (tail.kind == kFixedEnd) {
        path.points[0] = tail.first;
        count = 2;
    }
    int32_t node = chosen;
    int32_t previous_step = 0;
    for (;;) {
        path.points[table_slot(count - 1)] = node_point(grid, node);
        if (grid.least_cost[table_slot(node - 1)] == 0.0F) {
            for (int32_t index = 0; index < ends.head_count; ++index) {
                const EndPointEntry& entry = ends.entries[table_slot(index)];
                if (entry.kind != kFixedEnd || !near(reached_point(entry), path.points[table_slot(count - 1)])) continue;
                if (count >= kPathPointRoom) {
                    PIPERR(kTooManyPoints);
                    return;
                }
                path.points[table_slot(count++)] = entry.first;
            }
            settings.path_points = count;
            return;
        }
        const int32_t before = grid.predecessor[table_slot(node - 1)];
        int32_t step = 0;
        for (std::size_t axis = 0; axis < 3 && before > 0; ++axis) {
            if (grid.counts[axis] <= 1) continue;
            const auto signed_axis = static_cast<int32_t>(axis) + 1;
            if (node - before == grid.strides[axis]) step = -signed_axis;
            if (node - before == -grid.strides[axis]) step = signed_axis;
            if (step != 0) break;
        }
        if (step == 0) {
            PIPERR(kNoTrace);
            return;
        }
        if (count >= kPathPointRoom) {
            PIPERR(kTooManyPoints);
            return;
        }
        if (step != previous_step) ++count;
        previous_step = step;
        node = before;
    }
}

}  // namespace krv
