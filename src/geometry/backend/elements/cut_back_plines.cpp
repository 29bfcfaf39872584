/*
 * Builds the solid of a member, shrinks it slightly, facets it and takes the two extreme points of
 * its edges as the member's ends. PLCUTB is the entry for the current element: it checks the type
 * and converts between float spans and points around CutBackPline, which does the work. The points
 * are in-out and keep the caller's values unless ends are found. Modeller objects are plain
 * integer handles that have to be removed by hand on every path, and the hole mode is a shared
 * scan option that is changed for the build and put back.
 */
#include "geometry/backend/elements/cut_back_plines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/backend/access/element_access.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_facet_data.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_iterators.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_trees.h"
#include "geometry/values/d3_limits.h"
#include "model/elements/items/db_item.h"
#include "model/elements/items/db_scan_to_pline.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

namespace ea = element_access;

constexpr int32_t kStraightItem = 39;
constexpr double kSamePoint = 0.0001;
constexpr double kExpansion = -0.001;
constexpr int32_t kExpansionFacets = 0;
constexpr double kExpansionSmallest = 0.01;
constexpr int32_t kValidState = 1;
// The member types whose ends are cut back: sections, generic sections and
// the two joints.
constexpr std::array<int32_t, 4> kCutBackTypes = {821683, 46619692, 719809, 719812};

// The first straight of the tree whose two ends coincide: a member line cut
// back to a point.
bool zero_length_straight(int32_t tree, D3_Point& start, D3_Point& end) {
    const int32_t iterator = gm_CreateIterator(tree);
    int32_t level = 0;
    bool found = false;
    while (!found && gm_IteratorNextItem(iterator, level)) {
        int32_t type = 0;
        std::vector<double> values;
        gm_QueryItem(gm_IteratorGetItem(iterator), type, values);
        if (type != kStraightItem || values.size() < 6) continue;
        const D3_Point a(values[0], values[1], values[2]);
        const D3_Point b(values[3], values[4], values[5]);
        const double dx = std::abs(a.x() - b.x());
        const double dy = std::abs(a.y() - b.y());
        const double dz = std::abs(a.z() - b.z());
        // The axis tests are a cheap first rejection; the squared distance decides. Differences of
        // 0.00008 on two axes pass the first, but their squares add up to 1.28e-8, above the limit
        // of 1e-8.
        if (dx < kSamePoint && dy < kSamePoint && dz < kSamePoint &&
            dx * dx + dy * dy + dz * dz < kSamePoint * kSamePoint) {
            start = a;
            end = b;
            found = true;
        }
    }
    // The loop ends through its flag rather than a return, so the iterator is removed whether or
    // not a straight was found.
    gm_RemoveObject(iterator);
    return found;
}

// The first and last edge points, each replaced by a point between them
// that lies outside the box they span, whichever end it is nearer.
void extreme_edge_points(const std::vector<D3_Point>& points, const std::vector<int32_t>& indices, D3_Point& start,
                         D3_Point& end) {
    auto point = [&](int32_t index, D3_Point& out) {
        if (index < 1 || static_cast<std::size_t>(index) > points.size()) return false;
        out = points[static_cast<std::size_t>(index - 1)];
        return true;
    };
    D3_Point first;
    D3_Point last;
    if (!point(indices.front(), first) || !point(indices.back(), last)) return;
    start = first;
    end = last;
    D3_Limits box(first, last);
    for (std::size_t i = 1; i + 1 < indices.size(); ++i) {
        D3_Point p;
        if (!point(indices[i], p) || box.contains(p)) continue;
        // The box grows with each accepted point, so a later one must lie outside all of them.
        // With ends at x = 0 and 10, a point at 12 on the same line becomes the new end, and one
        // at 11 after it is ignored.
        box.add(p);
        if ((p - end).length() > (p - start).length()) {
            start = p;
        } else {
            end = p;
        }
    }
}

}  // namespace

void CutBackPline(const DB_Ref& member, const DB_Ref& scan_reference, D3_Point& start, D3_Point& end,
                  int32_t& status) {
    const MTR_Entry trace(kDatabaseAccessFlag, "CutBackPline");
    status = 0;
    std::unique_ptr<DB_Item> item;
    {
        // The item is made while the member is the current element; the stack is restored straight
        // after, also when the member was not reached, so the caller's position is kept.
        const int32_t saved = ea::save_stack();
        const bool reached = ea::go_to(member);
        if (reached) item = DB_Item::makeItem(member, nullptr, 0);
        ea::restore_stack(saved);
        if (!reached) {
            status = kCutBackNotReached;
            return;
        }
    }
    // Nothing to build from is no success: the caller's points stay as they
    // were and it must not take them for the member's ends.
    if (!item) {
        status = kCutBackNothingBuilt;
        return;
    }

    DB_Scan_to_Pline scan(scan_reference);
    DB_Item* own = DB_Item::findItemForRef(item.get(), member);
    // The made item may contain the member's own item rather than be it; the scan is then told
    // which one is current.
    if (own != nullptr && own != item.get()) scan.setCurrentItem(own);
    // This option is shared beyond this call, so every return below has to put the saved value
    // back first. A new early exit must do the same.
    const bool hole_mode_1 = ovx_scan_options().hole_mode_is_1;
    ovx_scan_options().hole_mode_is_1 = false;
    D3_Transform identity;
    int32_t tree = scan.scanItem(item.get(), identity);
    if (tree == 0) {
        ovx_scan_options().hole_mode_is_1 = hole_mode_1;
        status = kCutBackNothingBuilt;
        ea::pending_error();
        return;
    }
    // A member cut back to a point is a success: both ends are set to that point and status stays
    // 0. The tree is not used further and is removed here.
    if (zero_length_straight(tree, start, end)) {
        ovx_scan_options().hole_mode_is_1 = hole_mode_1;
        gm_RemoveTree(tree);
        ea::pending_error();
        return;
    }

    int32_t failure = 0;
    const int32_t expanded = gm_CreateExpandedTree(tree, kExpansion, kExpansionFacets, kExpansionSmallest, failure);
    // The shrunken tree replaces the original only if it is valid; otherwise it is dropped and the
    // original is used. Either way exactly one tree is left to carry on with.
    if (expanded != 0 && gm_ValidateObject(expanded) == kValidState) {
        gm_RemoveTree(tree);
        tree = expanded;
    } else if (expanded != 0) {
        gm_RemoveTree(expanded);
    }
    const int32_t combination = scan.newCombination5();
    // From here the tree belongs to the combination and is not removed separately.
    scan.addMemberWithTransform(combination, tree, D3_Transform());
    ovx_scan_options().hole_mode_is_1 = hole_mode_1;
    // The facets must be made before the combination is removed; afterwards they are the one
    // object left to release.
    const int32_t facets = gm_CreateFacetStructure(combination);
    gm_RemoveTree(combination);

    std::vector<D3_Point> points;
    std::vector<int32_t> indices;
    if (facets != 0) gm_QueryEdgeData(facets, points, indices);
    // Two indices are the least that give a first and a last point, and extreme_edge_points reads
    // both without checking for an empty list.
    if (indices.size() >= 2) {
        extreme_edge_points(points, indices, start, end);
    } else {
        // No edges to follow: the ends of the structure's box.
        const D3_Limits limits = facets != 0 ? gm_QueryLimits(facets, D3_Transform()) : D3_Limits();
        if (facets == 0 || limits.isEmpty()) {
            status = kCutBackNothingBuilt;
        } else {
            // Start gets the minimum corner and end the maximum, whichever way the member runs.
            start = limits.minCorner();
            end = limits.maxCorner();
        }
    }
    if (facets != 0) gm_RemoveObject(facets);
    ea::pending_error();
}

// The reference names the member line to scan for, not the member, which is the current element.
// The start and end passed in must hold valid values, since they are read first.
void PLCUTB(std::span<const int32_t, 2> reference, std::span<float, 3> start, std::span<float, 3> end,
            int32_t& status) {
    const int32_t saved = ea::save_stack();
    const DB_Ref member = ea::own_reference();
    const int32_t type = ea::element_type();
    if (std::find(kCutBackTypes.begin(), kCutBackTypes.end(), type) == kCutBackTypes.end()) {
        status = kCutBackNotHandled;
        ea::restore_stack(saved);
        return;
    }
    D3_Point a(start[0], start[1], start[2]);
    D3_Point b(end[0], end[1], end[2]);
    CutBackPline(member, DB_Ref(reference.data()), a, b, status);
    // Written back whatever the status: on failure the points still hold the input, and float to
    // double and back changes nothing.
    start[0] = static_cast<float>(a.x());
    start[1] = static_cast<float>(a.y());
    start[2] = static_cast<float>(a.z());
    end[0] = static_cast<float>(b.x());
    end[1] = static_cast<float>(b.y());
    end[2] = static_cast<float>(b.z());
    ea::restore_stack(saved);
}

}  // namespace krv
