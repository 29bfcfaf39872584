// The grid lines of a branch's network, its edges and their costs.
#include <algorithm>
#include <cmath>

#include "piping/router/pip/branch_ends.h"
#include "piping/router/pip/router_settings.h"
#include "piping/router/pip/routing_constraints.h"
#include "piping/router/pip/routing_grid.h"

namespace krv {
namespace {

// Serves both for merging lines and for finding a point's node. The two must agree: a point whose
// own line was merged away is found through the kept line less than 0.1 from it.
constexpr float kSameLine = 0.1F;
// Route error codes, given to PIPERR, which raises message 20 + code: too many lines comes out as
// message 21, no node as 24.
constexpr int32_t kTooManyLines = 1;
constexpr int32_t kTooManyNodes = 2;
constexpr int32_t kNoNode = 4;

// Adds the co-ordinate to the axis unless it holds limit lines already.
bool add_line(std::size_t axis, float coordinate, int32_t limit) {
    RoutingGrid& grid = PIPGRD();
    if (grid.counts[axis] >= limit) {
        PIPERR(kTooManyLines);
        return false;
    }
    grid.lines[axis][table_slot(grid.counts[axis]++)] = coordinate;
    return true;
}

bool add_point_lines(const std::array<float, 3>& point, int32_t limit) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (!add_line(axis, point[axis], limit)) return false;
    }
    return true;
}

bool add_entry_lines(const EndPointEntry& entry) {
    switch (entry.kind) {
        case kJoinSegment:
            for (std::size_t axis = 0; axis < 3; ++axis) {
                // The first point may fill the axis only up to one line short of its room, which
                // leaves a slot for the second. With 299 lines held the pair is refused before
                // either is added.
                if (!add_line(axis, entry.first[axis], kGridLineRoom - 1) ||
                    !add_line(axis, entry.second[axis], kGridLineRoom)) {
                    return false;
                }
            }
            return true;
        case kFixedEnd:
            // The grid must pass through the sum of the two vectors, not through the first: (100,
            // 0, 0) and (0, 0, 50) give lines at 100, 0 and 50.
            return add_point_lines({entry.first[0] + entry.second[0], entry.first[1] + entry.second[1],
                                    entry.first[2] + entry.second[2]},
                                   kGridLineRoom);
        default:
            return add_point_lines(entry.first, kGridLineRoom);
    }
}

// Puts the axis's lines in ascending order by a shell sort in place, then closes up those that
// nearly coincide. The edge lengths and box_span both rely on this order.
void sort_and_merge(std::size_t axis) {
    RoutingGrid& grid = PIPGRD();
    const int32_t count = grid.counts[axis];
    if (count < 2) return;
    std::array<float, kGridLineRoom>& lines = grid.lines[axis];
    int32_t gap = count;
    do {
        // The gap shrinks to about a third each time, 10 lines giving gaps 4, 2 and 1. Rounding up
        // makes it end at exactly 1, the pass that completes the order.
        gap = (gap + 2) / 3;
        for (int32_t index = gap; index < count; ++index) {
            const float line = lines[table_slot(index)];
            int32_t hole = index;
            for (; hole >= gap && lines[table_slot(hole - gap)] > line; hole -= gap) lines[table_slot(hole)] = lines[table_slot(hole - gap)];
            lines[table_slot(hole)] = line;
        }
    } while (gap > 1);
    int32_t kept = 1;
    for (int32_t index = 1; index < count; ++index) {
        // Compares with the last line kept, not with the neighbour just dropped: of 0, 0.06 and
        // 0.12 the second goes and the third stays. Otherwise a chain of close lines would shrink
        // to one.
        if (std::fabs(lines[table_slot(index)] - lines[table_slot(kept - 1)]) < kSameLine) continue;
        lines[table_slot(kept++)] = lines[table_slot(index)];
    }
    grid.counts[axis] = kept;
}

// The first line at or above the minimum and the last at or below the
// maximum, 1-based; false when the box lies beyond the lines.
bool box_span(const RoutingGrid& grid, std::size_t axis, float minimum, float maximum, int32_t& low, int32_t& high) {
    const int32_t count = grid.counts[axis];
    const std::array<float, kGridLineRoom>& lines = grid.lines[axis];
    if (count < 1 || lines[table_slot(count - 1)] < minimum || lines[0] > maximum) return false;
    low = count + 1;
    for (int32_t index = 1; index <= count; ++index) {
        if (lines[table_slot(index - 1)] >= minimum) {
            low = index;
            break;
        }
    }
    high = 0;
    for (int32_t index = count; index >= 1; --index) {
        if (lines[table_slot(index - 1)] <= maximum) {
            high = index;
            break;
        }
    }
    return true;
}

void apply_box(const RoutingBox& box) {
    RoutingGrid& grid = PIPGRD();
    std::array<int32_t, 3> low{};
    std::array<int32_t, 3> high{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (!box_span(grid, axis, box.limits[2 * axis], box.limits[2 * axis + 1], low[axis], high[axis])) return;
    }
    for (std::size_t a = 0; a < 3; ++a) {
        const int32_t count = grid.counts[a];
        if (count < 2) continue;
        const auto b = table_slot(grid.next_axis[a] - 1);
        const auto c = table_slot(grid.next_axis[b] - 1);
        const float minimum = box.limits[2 * a];
        const float maximum = box.limits[2 * a + 1];
        const int32_t last = std::min(high[a], count - 1);
        const int32_t first = std::min(std::max(low[a] - 1, 1), last);
        for (int32_t t = first; t <= last; ++t) {
            const float from = std::max(grid.lines[a][table_slot(t - 1)], minimum);
            const float to = std::min(grid.lines[a][table_slot(t)], maximum);
            // A box of no size, or one between two lines' ends, takes nothing.
            const float overlap = std::max(to - from, 0.0F);
            const float weighted = overlap * box.weights[a];
            // Only edges whose line lies within the box on both other axes are charged, its faces
            // included. Where low exceeds high no line runs through the box and the loop does
            // nothing.
            for (int32_t jb = low[b]; jb <= high[b]; ++jb) {
                for (int32_t jc = low[c]; jc <= high[c]; ++jc) {
                    const int32_t node = (t - 1) * grid.strides[a] + (jb - 1) * grid.strides[b] +
                                         (jc - 1) * grid.strides[c];
                    // The overlap moves from the plain length to the weighted cost. Overlapping
                    // boxes each take their share, so the length left can fall below zero.
                    grid.edge_length[a][table_slot(node)] -= overlap;
                    grid.edge_cost[a][table_slot(node)] += weighted;
                }
            }
        }
    }
}

}  // namespace

RoutingGrid& PIPGRD() {
    static RoutingGrid grid;
    return grid;
}

void PIPNET() {
    RoutingGrid& grid = PIPGRD();
    grid.counts = {0, 0, 0};
    const RoutingConstraints& tables = PIPCST();
    for (int32_t index = 0; index < tables.plane_count; ++index) {
        const RoutingPlane& plane = tables.planes[table_slot(index)];
        if (plane.axis < 1 || plane.axis > 3) continue;
        // PIPERR has already kept the error, so the route error in PIPCOM is what tells a caller
        // that the network was not built.
        if (!add_line(table_slot(plane.axis - 1), plane.coordinate, kGridLineRoom)) return;
    }
    const BranchEndTable& ends = PIPEND();
    for (int32_t index = 0; index < ends.total_count; ++index) {
        if (!add_entry_lines(ends.entries[table_slot(index)])) return;
    }
    for (std::size_t axis = 0; axis < 3; ++axis) sort_and_merge(axis);
    // The merged counts must be final here, as node numbers are built from these strides. Counts
    // 3, 2 and 2 give strides 1, 3 and 6 and 12 nodes.
    grid.strides = {1, grid.counts[0], grid.counts[0] * grid.counts[1]};
    grid.node_count = grid.counts[0] * grid.counts[1] * grid.counts[2];
    if (grid.node_count > kGridNodeRoom) {
        PIPERR(kTooManyNodes);
        return;
    }
    COSTUP(true);
}

void PIPVOL() {
    const RoutingConstraints& tables = PIPCST();
    // Needs the fresh lengths and zero costs of PIPNET, and can run once for them: a second run
    // would charge every box again.
    for (int32_t index = 0; index < tables.box_count; ++index) apply_box(tables.boxes[table_slot(index)]);
    COSTUP(false);
}

void COSTUP(bool reset) {
    RoutingGrid& grid = PIPGRD();
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (!reset) {
            for (int32_t node = 1; node <= grid.node_count; ++node) {
                const float length = grid.edge_length[axis][table_slot(node - 1)];
                float& cost = grid.edge_cost[axis][table_slot(node - 1)];
                // Adds the stretch left outside the boxes at one a unit length. An edge of 10 with
                // 4 inside a box of weight 1000 has cost 4000 and length 6, so 4006 in the end; a
                // length at or below zero adds nothing.
                cost = length > 0.0F ? cost + length : cost;
            }
            continue;
        }
        const int32_t count = grid.counts[axis];
        const int32_t stride = grid.strides[axis];
        std::fill_n(grid.edge_cost[axis].begin(), grid.node_count, 0.0F);
        // With no lines on one axis there are no nodes, yet count * stride on another can exceed
        // the tables: counts 100, 50 and 0 would fill 5000 slots of 3000.
        if (grid.node_count == 0) continue;
        // Node numbers run with the axis-1 index fastest: a node's index on
        // the axis steps once every stride nodes and wraps at its count, so
        // the lengths of the first count * stride nodes repeat over the rest.
        std::array<float, kGridNodeRoom>& lengths = grid.edge_length[axis];
        const int32_t period = count * stride;
        for (int32_t index = 1; index <= count; ++index) {
            // The last line on the axis has no edge beyond it, so its nodes get length 0.
            const float length =
                index < count ? grid.lines[axis][table_slot(index)] - grid.lines[axis][table_slot(index - 1)] : 0.0F;
            std::fill_n(lengths.begin() + (index - 1) * stride, stride, length);
        }
        for (int32_t first = period; first < grid.node_count; first += period) {
            std::copy_n(lengths.begin(), period, lengths.begin() + first);
        }
    }
}

bool PIPNOD(std::span<const float, 3> point, std::array<int32_t, 3>& indices, int32_t& node) {
    const RoutingGrid& grid = PIPGRD();
    node = 1;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        indices[axis] = 0;
        for (int32_t index = 1; index <= grid.counts[axis]; ++index) {
            // Takes the lowest line that is near enough, even if the next one is nearer: with
            // lines at 0 and 0.15 a point at 0.08 gets the first.
            if (std::fabs(grid.lines[axis][table_slot(index - 1)] - point[axis]) < kSameLine) {
                indices[axis] = index;
                break;
            }
        }
        if (indices[axis] == 0) {
            PIPERR(kNoNode);
            return false;
        }
        node += (indices[axis] - 1) * grid.strides[axis];
    }
    return true;
}

}  // namespace krv
