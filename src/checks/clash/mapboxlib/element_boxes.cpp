// The walk below one element with world transforms, and the element boxes
// it files.
#include <algorithm>
#include <array>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/mapboxlib/branch_boxes.h"
#include "checks/clash/mapboxlib/map_boxes.h"
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplib/map_walks.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/catalogue_context.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using clash_codes::kPanelType;
using clash_codes::kStructureType;

// The two types that give structural members their frame: start_transform climbs to one of them,
// and member_transform composes their local transform even where IFCOMP is above 0.
bool is_anchor(int32_t type) { return type == kPanelType || type == kStructureType; }
bool is_branch(int32_t type) { return type == clash_codes::kBranchType || type == clash_codes::kHangerType; }

// The class a walk treats the current element of the type by.
int32_t walk_class(int32_t type) {
    // Class 7 is settled by the owner here, so visit gets 1 or 3 in its place. Below an owner of
    // class 2 it becomes 1 and is filed; below another, or when the owner can't be reached, it
    // becomes 3 and is only walked through. The guard brings back the current element, from which
    // visit goes on.
    const int32_t c = map_class(type);
    if (c != 7) return c;
    const DB_StackGuard kept;
    if (!go_to_reference(current_owner())) return 3;
    return map_class(current_element_type()) == 2 ? 1 : 3;
}

// The frame a structural member's box is taken in: its panel's, else its
// structure's; any other element's own.
MapTransform start_transform(int32_t type) {
    MapTransform world{};
    int32_t status = 0;
    const DB_StackGuard kept;
    if (IFCOMP(type) > 0 && !is_anchor(type)) {
        CLIMB(kPanelType, status);
        // The structure is tried only when the climb to a panel fails, so a member with both above
        // it takes the panel's frame.
        if (status != 0) CLIMB(kStructureType, status);
        db_clear_error();
    }
    WSTRAM(world, status);
    db_clear_error();
    return world;
}

// Minima stand at 0 to 2 and maxima at 3 to 5, so i and i + 3 are the same axis: 0..10 merged with
// 5..20 gives 0..20.
void merge(std::array<float, 6>& box, const std::array<float, 6>& other) {
    for (std::size_t i = 0; i < 3; ++i) {
        box[i] = std::min(box[i], other[i]);
        box[i + 3] = std::max(box[i + 3], other[i + 3]);
    }
}

class RefileWalk {
public:
    explicit RefileWalk(bool visible) : visible_(visible) {}

    // The current element of the type with its transform; false when the
    // walk does not go below it.
    bool visit(int32_t type, const MapTransform& transform) {
        // Branches are taken before their class is asked. MPBXBR files what lies in them, and the
        // false keeps below from visiting the same members again.
        if (is_branch(type)) {
            MPBXBR(transform, 0, type, visible_);
            return false;
        }
        const int32_t c = walk_class(type);
        if (c == 1 || c == 5) MPBOX2(type, c, transform, visible_);
        // Only class 0 stops the descent; a class without an entry of its own may still have
        // elements below it that get one.
        return c != 0;
    }

    // Walks the members depth first, handing each one's transform down as the parent of the next
    // level. The depth starts at 0 in MPBOX and is held to kMaxOwnerSteps, which bounds the
    // recursion.
    void below(const MapTransform& parent, int32_t depth) {
        DBEFOR();
        if (db_last_error() != 0) return db_clear_error();
        while (move_down(kDbDirectionForward, 1)) {
            const int32_t type = current_element_type();
            const MapTransform transform = member_transform(type, parent, true);
            if (visit(type, transform) && depth < kMaxOwnerSteps) below(transform, depth + 1);
            // The step down has to be undone before the next member is taken; if that fails, the
            // walk no longer stands at the parent and ends.
            if (!return_up()) return;
        }
        db_clear_error();
    }

private:
    bool visible_;
};

}  // namespace

bool clash_visible_here() {
    const DB_StackGuard kept;
    // The element itself is tested first, so a site counts as inside. A world, type 0, a failed
    // climb or kMaxOwnerSteps steps without a site all answer false.
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const int32_t type = current_element_type();
        if (type == clash_codes::kSiteType) return true;
        if (type == clash_codes::kWorldType || type == 0) return false;
        if (!go_to_reference(current_owner())) return false;
    }
    return false;
}

MapTransform member_transform(int32_t type, const MapTransform& parent, bool own_world_allowed) {
    MapTransform transform = parent;
    // With own_world_allowed false, such a type goes on to the tests below and is placed relative
    // to the parent. The walk passes true, the merging of members in MPBOX2 false.
    if (own_world_allowed && IPFCOM(type) > 0) {
        int32_t status = 0;
        WSTRAM(transform, status);
        db_clear_error();
    } else if (IFCOMP(type) <= 0 || is_anchor(type)) {
        MapTransform local{};
        GETRAM(local);
        db_clear_error();
        CONCAT(transform, parent, local);
    }
    return transform;
}

void MPBOX(std::span<const int32_t, 2> element, int32_t type) {
    const RoutineTrace<kClashDetectionFlag> trace("mapboxlib/MPBOX");
    const DB_StackGuard kept;
    if (!go_to_reference(element)) return db_clear_error();
    // Type 0 asks for the type to be read from the element; a caller that knows it, as
    // build_from_world does, passes it in.
    const int32_t own_type = type != 0 ? type : current_element_type();
    // Visibility is found once, at the starting element, and used for all that the walk files
    // below it.
    RefileWalk walk(clash_visible_here());
    const MapTransform transform = start_transform(own_type);
    if (walk.visit(own_type, transform)) walk.below(transform, 0);
    db_clear_error();
}

void MPBOX2(int32_t type, int32_t map_class_value, std::span<const float, 12> world, bool clash_visible) {
    const RoutineTrace<kClashDetectionFlag> trace("mapboxlib/MPBOX2");
    std::array<float, 6> box{};
    std::array<int32_t, 3> flags{};
    int32_t ierr = 0;
    std::array<int32_t, 2> context{};
    int32_t context_type = 0;
    // The catalogue context is kept here and put back before filing, so that the caller finds its
    // own again after the boxes are taken.
    CGTCT2(context, context_type);
    BOXELE(type, world, box, flags, ierr);
    // The element's own box alone decides whether there is an entry. Members of a class 5 element
    // can widen that box but can't stand in for it: without it the entry is removed.
    const bool present = ierr == 0;
    if (present && map_class_value == 5) {
        MapTransform parent{};
        std::copy(world.begin(), world.end(), parent.begin());
        DBEFOR();
        while (db_last_error() == 0 && move_down(kDbDirectionForward, 1)) {
            const int32_t member_type = current_element_type();
            if (map_class(member_type) == 3) {
                const MapTransform placed = member_transform(member_type, parent, false);
                std::array<float, 6> part{};
                std::array<int32_t, 3> part_flags{};
                int32_t part_ierr = 0;
                BOXELE(member_type, placed, part, part_flags, part_ierr);
                if (part_ierr == 0) {
                    merge(box, part);
                    // A flag set by one merged part stays set for the whole entry.
                    for (std::size_t i = 0; i < 3; ++i) flags[i] |= part_flags[i];
                }
            }
            if (!return_up()) break;
        }
        DBEFOR();
        db_clear_error();
    }
    CSTCT2(context, context_type);
    MBXGO(box, flags, false, present, clash_visible);
}

void MBXGO(std::span<const float, 6> box, std::span<const int32_t, 3> flags, bool tube, bool present,
           bool clash_visible) {
    if (!present) return MAPREM(tube);
    // These words start at 0 and stay so outside a site; the box is still filed there.
    std::array<int32_t, 3> filed{};
    if (clash_visible) std::copy(flags.begin(), flags.end(), filed.begin());
    MAPINS(box, filed, tube);
}

}  // namespace krv
