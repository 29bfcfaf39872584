/*
 * Rebuilds the router's plane, volume and obstacle tables from the element lists in PIPCOM. SETCON
 * empties the tables, then scans each list with its own visitor, which picks out the elements of
 * the wanted types, checks them against what is stored and hands them to NEWRP, NEWPV or NEWOB.
 * The visitor's Scan result steers the walk: further on, past the members, or to a stop when the
 * box table is full. Volumes go in before obstacles, and a stop among the volumes ends the rebuild
 * with no obstacle stored.
 */
#include "piping/router/pip/routing_constraints.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "piping/router/pip/frame_points.h"
#include "piping/router/pip/router_settings.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Transform = std::array<float, 12>;

constexpr float kTolerance = 0.0001F;
constexpr int32_t kPlaneCarrierType = name_code("RPLA");
constexpr int32_t kVolumeType = name_code("PVOL");
constexpr std::array<int32_t, 3> kObstacleTypes{name_code("BOX"), name_code("CYLI"), name_code("EQUI")};

constexpr int32_t kNoPlanesListed = 4;
constexpr int32_t kNoVolumesListed = 6;
constexpr int32_t kNoObstaclesListed = 8;
constexpr int32_t kPlaneStoredTwice = 27;
constexpr int32_t kObstacleStoredTwice = 29;
constexpr int32_t kVolumeListedTwice = 38;

using Scan = TreeStep;

// Visits the current element and, unless told not to, the elements below it
// in tree-scan order; false when a visit stopped the walk.
bool scan_from_here(const std::function<Scan(int32_t type)>& visit) {
    const Scan first = visit(current_element_type());
    // Only kStop makes the result false; kPassMembers skips the tree below this element but lets
    // scan_list carry on with the next one.
    if (first != Scan::kGoOn) return first != Scan::kStop;
    return walk_tree_below(visit);
}

// Scans from every element of the list that can be reached; false when a
// visit stopped the walk.
bool scan_list(const RouterElementList& list, const std::function<Scan(int32_t type)>& visit) {
    for (int32_t index = 0; index < list.count; ++index) {
        // An element that cannot be reached is passed over, so the rest of the list still takes
        // effect.
        if (!go_to_reference(list.elements[static_cast<std::size_t>(index)])) continue;
        if (!scan_from_here(visit)) return false;
    }
    return true;
}

// Compares the first count entries only, since the slots beyond them may still hold references
// from an earlier rebuild.
bool listed(std::span<const std::array<int32_t, 2>> table, int32_t count, std::span<const int32_t, 2> reference) {
    return std::any_of(table.begin(), table.begin() + count, [&](const std::array<int32_t, 2>& entry) {
        return entry[0] == reference[0] && entry[1] == reference[1];
    });
}


Scan visit_plane(int32_t type) {
    if (type != kPlaneCarrierType) return Scan::kGoOn;
    RoutingConstraints& tables = PIPCST();
    const ElementRef reference = current_reference();
    for (int32_t index = 0; index < tables.plane_count; ++index) {
        const std::array<int32_t, 2>& source = tables.planes[static_cast<std::size_t>(index)].source;
        if (source == reference) {
            MRSREF(1, reference);
            PIPMSG(kPlaneStoredTwice);
            return Scan::kGoOn;
        }
    }
    Transform transform{};
    if (!into_routing_frame(reference, transform)) return Scan::kGoOn;
    // Only a plane whose normal lies along one frame axis adds grid lines.
    int32_t axis = 0;
    int32_t along = 0;
    // Counts the components of the normal that differ from zero, whatever their sign: (0, 0, -1)
    // gives along 1 and axis 3, while (0.7, 0.7, 0) gives along 2 and adds no plane.
    for (int32_t component = 0; component < 3; ++component) {
        if (std::fabs(transform[static_cast<std::size_t>(6 + component)]) >= kTolerance) {
            axis = component + 1;
            ++along;
        }
    }
    if (along == 1) NEWRP(transform, reference, axis);
    return Scan::kGoOn;
}

Scan visit_volume(int32_t type) {
    if (type != kVolumeType) return Scan::kGoOn;
    const RoutingConstraints& tables = PIPCST();
    const ElementRef reference = current_reference();
    if (listed(tables.volume_references, tables.volume_count, reference)) {
        MRSREF(1, reference);
        PIPMSG(kVolumeListedTwice);
    }
    Transform transform{};
    if (!into_routing_frame(reference, transform)) return Scan::kGoOn;
    float turned = 0.0F;
    // The absolute values of a rotation's nine terms add up to 3 only when its axes lie along the
    // frame's, quarter turns included. A volume turned 45 degrees about Z gives 4 * 0.707 + 1 =
    // 3.83 and is left out, as its box would not follow the grid lines.
    for (std::size_t index = 0; index < 9; ++index) turned += std::fabs(transform[index]);
    if (turned > 3.0F + kTolerance) return Scan::kGoOn;
    int32_t full = 0;
    NEWPV(transform, reference, full);
    return full != 0 ? Scan::kStop : Scan::kGoOn;
}

bool is_obstacle(int32_t type) {
    return std::find(kObstacleTypes.begin(), kObstacleTypes.end(), type) != kObstacleTypes.end() ||
           IECOMP(type) > 0;
}

Scan visit_obstacle(int32_t type) {
    if (!is_obstacle(type)) return Scan::kGoOn;
    const RoutingConstraints& tables = PIPCST();
    const ElementRef reference = current_reference();
    if (listed(tables.obstacle_references, tables.obstacle_count, reference)) {
        MRSREF(1, reference);
        PIPMSG(kObstacleStoredTwice);
        return Scan::kGoOn;
    }
    int32_t full = 0;
    NEWOB(reference, type, full);
    if (full != 0) return Scan::kStop;
    // NEWOB has boxed the element together with its members, so walking below it would store parts
    // of the same obstacle again and charge the route twice for them.
    return Scan::kPassMembers;
}

}  // namespace

RoutingConstraints& PIPCST() {
    static RoutingConstraints tables;
    return tables;
}

void SETCON() {
    const DB_StackGuard keep;
    RoutingConstraints& tables = PIPCST();
    // Resetting the counts is enough to empty the tables: the entries themselves stay until new
    // ones overwrite them.
    tables.plane_count = 0;
    tables.box_count = 0;
    tables.volume_count = 0;
    tables.obstacle_count = 0;
    const PipeRouterSettings& settings = PIPCOM();
    if (settings.planes.count == 0) {
        PIPMSG(kNoPlanesListed);
    } else {
        scan_list(settings.planes, visit_plane);
    }
    if (settings.volumes.count == 0) {
        PIPMSG(kNoVolumesListed);
    } else if (!scan_list(settings.volumes, visit_volume)) {
        return;
    }
    db_clear_error();
    if (settings.obstacles.count == 0) {
        PIPMSG(kNoObstaclesListed);
    } else {
        scan_list(settings.obstacles, visit_obstacle);
    }
    db_clear_error();
}

}  // namespace krv
