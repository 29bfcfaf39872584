// World boxes of elements, of hierarchies and of lists. A hierarchy's box is
// the union of the boxes the spatial map stores for its elements (and the
// ends of branches and hangers), so a large hierarchy costs one map lookup
// per element; only a lone element whose type asks for it is computed from
// its attributes.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_queries.h"
#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/boxes/hierarchy_boxes.h"
#include "geometry/backend/computed_values.h"
#include "geometry/backend/element_boxes.h"
#include "geometry/backend/spatial_map_access.h"
#include "geometry/backend/spatial_map_query.h"
#include "geometry/values/mathlib_transforms.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using WorldBox = std::array<float, 6>;
using WorldTransform = std::array<float, 12>;

constexpr int32_t kListDatabaseType = 6;
// The value of this property per type steers both walks. For a lone element 2 means the whole
// hierarchy and 1 the stored box; BOXALL merges a stored box for 1, 5 and 7.
constexpr int32_t kMapBoxProperty = name_code("IMAP");
constexpr int32_t kTubeEntryType = name_code("TUBI");
constexpr int32_t kWorldBranch = name_code("BRAN");
constexpr int32_t kWorldHanger = name_code("HANG");
constexpr int32_t kWorldPanel = name_code("PANE");
constexpr int32_t kWorldStructure = name_code("STRU");
// The first nine numbers are the unit axes and the last three a zero shift.
constexpr WorldTransform kIdentity{1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F};

bool is_container(int32_t type) { return type == name_code("GROU") || type == name_code("GPWL"); }

// A box grown contribution by contribution, with MBXADD's first flag.
struct Accumulated {
    // The zeros are a placeholder until first is cleared. Merged as a real box, they would stretch
    // a lone contribution spanning 10 to 20 into 0 to 20.
    WorldBox box{};
    int32_t first = 1;
    void merge(std::span<const float, 6> add) { MBXADD(box, add, first); }
    void merge_point(std::span<const float, 12> t, std::span<const float, 3> p) {
        MBXPOI(t, p[0], p[1], p[2], box, first);
    }
    bool empty() const { return (first & 1) != 0; }
    // Status 1 goes with six zeros, so callers must test the status: the zeros alone could pass
    // for a box at the origin.
    int32_t give(std::span<float, 6> out) const {
        if (empty()) {
            std::fill(out.begin(), out.end(), 0.0F);
            return 1;
        }
        std::copy(box.begin(), box.end(), out.begin());
        return 0;
    }
};

// A missing stored box is no failure: the union stays as it was and the walk goes on.
void merge_stored_box(Accumulated& boxes, bool tube) {
    WorldBox stored{};
    int32_t status = 1;
    stored_map_box(tube, stored, status);
    if (status == 0) boxes.merge(stored);
}

// Visits the current element (taken as of the type) and, below it, every
// element the visit asks to descend into, depth first; the current element
// is the same again afterwards. visit answers false to end the whole walk.
template <typename Visit>
bool walk_below(Visit& visit, int32_t type, int32_t depth) {
    // Stays false unless the visit sets it, so a visit that says nothing about descending treats
    // the element as a leaf.
    bool descend = false;
    if (!visit(type, descend)) return false;
    // Reaching the depth limit only cuts off this branch; the answer true lets the walk go on with
    // the siblings.
    if (!descend || depth >= kMaxOwnerSteps) return true;
    DBEFOR();
    if (db_last_error() != 0) {
        db_clear_error();
        return true;
    }
    while (move_down(kDbDirectionForward, 1)) {
        const bool go_on = walk_below(visit, current_element_type(), depth + 1);
        // The climb comes before the test of go_on, so a walk ended by its visit still returns
        // level by level to the element it started from. A failed climb ends the walk too, as the
        // current element is then no longer the one this loop belongs to.
        if (!return_up()) return false;
        if (!go_on) return false;
    }
    db_clear_error();
    return true;
}

// The type comes from the caller for the starting element only; below it the types are read from
// the database.
template <typename Visit>
void walk_subtree(int32_t type, Visit visit) {
    walk_below(visit, type, 0);
    db_clear_error();
}

// The transform a lone element is boxed by: a structural member's panel
// or structure frame, else its own.
bool box_transform(int32_t type, WorldTransform& world) {
    const DB_StackGuard kept;
    if (IFCOMP(type) > 0 && type != kWorldPanel && type != kWorldStructure) {
        int32_t status = 0;
        CLIMB(kWorldPanel, status);
        if (status != 0) CLIMB(kWorldStructure, status);
        db_clear_error();
        if (status != 0) return false;
    }
    int32_t status = 0;
    WSTRAM(world, status);
    db_clear_error();
    return status == 0;
}

// Boxes the current element by its type: false when its box property
// cannot be read, which ends BOXWOR with what it has.
bool box_lone_element(int32_t type, Accumulated& boxes) {
    // A CMPF or CMFI without a usable SPRE is boxed by its whole hierarchy; with one, it goes
    // through the property test below like other types.
    const bool fitting = type == name_code("CMPF") || type == name_code("CMFI");
    if (fitting) {
        std::array<int32_t, 2> catalogue{};
        if (!read_reference(name_code("SPRE"), catalogue) || is_null_reference(catalogue)) {
            db_clear_error();
            WorldBox all{};
            int32_t status = 1;
            BOXALL(current_reference(), all, status);
            if (status == 0) boxes.merge(all);
            return true;
        }
    }
    int32_t property = 0;
    int32_t status = 0;
    ATNINT(type, kMapBoxProperty, property, status);
    if (status != 0) {
        db_clear_error();
        return false;
    }
    WorldBox own{};
    // BOXALL never comes back to box_lone_element, so this call cannot recurse without end.
    if (property == 2) {
        BOXALL(current_reference(), own, status);
    } else if (property == 1) {
        stored_map_box(type == kTubeEntryType, own, status);
    } else if (ICCOMP(type) > 0 || type == name_code("SPCO")) {
        // The move to the catalogue element must last until BOXCAT has read it, and the guard ends
        // with this branch. A null or unreadable CATR leaves the SPCO itself as the element that
        // is boxed.
        const DB_StackGuard kept;
        std::array<int32_t, 2> catalogue{};
        if (type == name_code("SPCO") && read_reference(name_code("CATR"), catalogue) &&
            !is_null_reference(catalogue)) {
            go_to_reference(catalogue);
        }
        db_clear_error();
        BOXCAT(kIdentity, own);
        // BOXCAT returns no status, so success is set by hand. The identity transform leaves the
        // box in the element's own axes.
        status = 0;
    } else if (type == name_code("PTSE") || type == name_code("NGMS") || type == name_code("GMSE") ||
               type == name_code("GMSS")) {
        BOXCAT(kIdentity, own);
        status = 0;
    } else {
        WorldTransform world{};
        // Set to 1 beforehand, so that a failed box_transform skips the merge at the end.
        status = 1;
        if (box_transform(type, world)) {
            std::array<int32_t, 3> flags{};
            BOXELE(type, world, own, flags, status);
        }
    }
    db_clear_error();
    if (status == 0) boxes.merge(own);
    return true;
}

}  // namespace

// Status is 0 with a box, 1 if nothing contributed and 2 if the element cannot be reached; a list
// database element follows SPLBOX, which has no 2. The type is taken as given and not checked
// against the element.
void BOXWOR(std::span<const int32_t, 2> element, int32_t type, std::span<float, 6> box, int32_t& status) {
    if (MDBTYP(element) == kListDatabaseType) return SPLBOX(element, box, status);
    process_map_changes();
    const DB_StackGuard kept;
    std::fill(box.begin(), box.end(), 0.0F);
    if (!go_to_reference(element)) {
        db_clear_error();
        status = 2;
        return;
    }
    Accumulated boxes;
    if (is_container(type)) {
        // The descent through a container stays inside it: its owners'
        // other members are no part of its box.
        walk_subtree(type, [&](int32_t here, bool& descend) {
            // The assignment does two jobs: it asks for the descent and returns true to keep the
            // walk going. Members of other types leave descend false, so each is boxed once as a
            // lone element.
            if (is_container(here)) return descend = true;
            return box_lone_element(here, boxes);
        });
    } else {
        box_lone_element(type, boxes);
    }
    status = boxes.give(box);
}

// Visits the reference and the elements below it, merging stored boxes by property and, for
// branches and hangers, their two end points and tubes. An unreadable property ends the walk.
void BOXALL(std::span<const int32_t, 2> reference, std::span<float, 6> box, int32_t& status) {
    if (MDBTYP(reference) == kListDatabaseType) return SPLBOX(reference, box, status);
    process_map_changes();
    const DB_StackGuard kept;
    std::fill(box.begin(), box.end(), 0.0F);
    if (!go_to_reference(reference)) {
        db_clear_error();
        status = 2;
        return;
    }
    Accumulated boxes;
    int32_t failure = 0;
    walk_subtree(current_element_type(), [&](int32_t type, bool& descend) {
        int32_t property = 0;
        ATNINT(type, kMapBoxProperty, property, failure);
        if (failure != 0) return false;
        // The property only decides whether a stored box is merged; the branch and hanger steps
        // below run whatever its value.
        if (property == 1 || property == 5 || property == 7) merge_stored_box(boxes, false);
        if (type == kWorldBranch || type == kWorldHanger) {
            WorldTransform world{};
            int32_t placed = 0;
            WSTRAM(world, placed);
            db_clear_error();
            // The end positions are in the branch's own frame and need its world transform. If
            // that cannot be read both ends are skipped, but the tubes are still merged.
            for (const int32_t end : {name_code("HPOS"), name_code("TPOS")}) {
                frame_reads::Vector position{};
                if (placed == 0 && frame_reads::three_reals(end, position)) boxes.merge_point(world, position);
            }
            merge_stored_box(boxes, true);
            // Steps to the last member for the tube stored with it, then climbs back so that the
            // walk continues from the branch. The DBEFOR in walk_below then restarts at the first
            // member, so this detour does not disturb the order.
            if (move_down(kDbDirectionFromEnd, 1)) {
                merge_stored_box(boxes, true);
                return_up();
            }
            db_clear_error();
        }
        descend = !is_box_walk_leaf(type, property);
        return true;
    });
    // Unlike BOXWOR, which keeps what it has gathered, a failed property read discards the partial
    // union: the box stays zero and the code is passed on.
    if (failure != 0) {
        status = failure;
        return;
    }
    status = boxes.give(box);
}

void BOXLST(std::span<const int32_t> references, int32_t count, std::span<float, 6> box, int32_t& status) {
    const DB_StackGuard kept;
    Accumulated boxes;
    // A negative count becomes 0, and a large one is cut to the pairs present: a count of 5 over 6
    // integers gives 3.
    const std::size_t listed = std::min(static_cast<std::size_t>(std::max(count, 0)), references.size() / 2);
    for (std::size_t k = 0; k < listed; ++k) {
        const std::span<const int32_t, 2> element = references.subspan(2 * k).first<2>();
        // The move comes first because BOXWOR needs the type, which is read from the current
        // element. References that cannot be reached are skipped without affecting the status.
        if (!go_to_reference(element)) {
            db_clear_error();
            continue;
        }
        WorldBox own{};
        int32_t boxed = 1;
        BOXWOR(element, current_element_type(), own, boxed);
        db_clear_error();
        if (boxed == 0) boxes.merge(own);
    }
    status = boxes.give(box);
}

// Boxes each element with its hierarchy through BOXALL, where BOXLST goes by type through BOXWOR.
// A list number of 0 or less counts as empty and gives zeros with status 1.
void BOXSPL(int32_t list, std::span<float, 6> box, int32_t& status) {
    const DB_StackGuard kept;
    Accumulated boxes;
    const int32_t pairs = list > 0 ? HQLNIR(list) / 2 : 0;
    for (int32_t i = 1; i <= pairs; ++i) {
        std::array<int32_t, 2> element{};
        // Positions count from 1, so pair 3 starts at 5; an odd integer at the end of the list is
        // dropped by the halving above.
        HGETIA(list, 2 * i - 1, element, 2);
        if (!go_to_reference(element)) {
            db_clear_error();
            continue;
        }
        WorldBox own{};
        int32_t boxed = 1;
        BOXALL(element, own, boxed);
        db_clear_error();
        if (boxed == 0) boxes.merge(own);
    }
    status = boxes.give(box);
}

}  // namespace krv
