// The map change list: what the database-event plugs report, recorded by
// the element whose entries hold the change, and refiled all at once when
// the map is next read.
#include "checks/clash/maplist/change_list.h"

#include <array>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/mapboxlib/branch_boxes.h"
#include "checks/clash/mapboxlib/map_boxes.h"
#include "checks/clash/maplib/map_access.h"
#include "checks/clash/maplib/map_walks.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

// State shared by the routines below: the scratch handle of the list and the last reference
// reported. last_added means something only while any_added is true.
struct ChangeListRecord {
    int32_t root = 0;
    ElementRef last_added{};
    bool any_added = false;
};
ChangeListRecord& change_list_record() {
    static ChangeListRecord record;
    return record;
}

void new_root() {
    ChangeListRecord& record = change_list_record();
    // The handle may outlive its scratch element, so existence is checked before deleting. The new
    // root is made without words, which is why read_change_node gives zeros for it.
    if (record.root != 0 && HQEXST(record.root)) HDLTEL(record.root);
    PCRTAR();
    PCRTEL(0, 0, record.root);
}

bool ignored_type(int32_t type) {
    return type == clash_codes::kWorldType || type == clash_codes::kMapStateType ||
           type == clash_codes::kGroupWorldType;
}

bool is_branch(int32_t type) { return type == clash_codes::kBranchType || type == clash_codes::kHangerType; }

// The element (and type) whose entries hold a change to the one reported:
// a part's nearest owner that is not a part, and an element of class 7
// outside a container its owner.
bool recorded_for(std::span<const int32_t, 2> element, int32_t type, ElementRef& recorded, int32_t& recorded_type) {
    recorded = {element[0], element[1]};
    recorded_type = type;
    int32_t c = map_class(type);
    // Class 0 is never recorded, and apart from classes 3 and 7 the element stands for itself
    // without any database move.
    if (c == 0) return false;
    if (c != 3 && c != 7) return true;
    const DB_StackGuard kept;
    if (!go_to_reference(element)) return true;
    // Climbs while the owner is itself a part: a part under a part under a class 1 element takes
    // two steps and records the class 1 element.
    for (int32_t step = 0; c == 3 && step < kMaxOwnerSteps; ++step) {
        if (!go_to_reference(current_owner())) return false;
        recorded = current_reference();
        recorded_type = current_element_type();
        c = map_class(recorded_type);
    }
    // The class may be 7 from the start or from the climb. Either way the current element is the
    // recorded one, so current_owner gives its owner. If that owner is of class 2 or cannot be
    // reached, the element itself stays recorded.
    if (c == 7) {
        const ElementRef owner = current_owner();
        if (go_to_reference(owner) && map_class(current_element_type()) != 2) {
            recorded = owner;
            recorded_type = current_element_type();
        }
    }
    db_clear_error();
    return c != 0;
}

}  // namespace

int32_t map_change_list() { return change_list_record().root; }

void MPCNIT() {
    const RoutineTrace<kClashDetectionFlag> trace("maplist/MPCNIT");
    install_spatial_map_access();
    new_root();
    // Without this the first report into the new list could be dropped as a repeat of the last one
    // in the old list.
    change_list_record().any_added = false;
    GLSAIN();
    GLSDIN();
}

void MLSADD(std::span<const int32_t, 2> element, int32_t type, bool force) {
    ChangeListRecord& record = change_list_record();
    const ElementRef reported{element[0], element[1]};
    // The reported reference is compared, not the recorded one, so a repeat is dropped before any
    // climb through owners. Reports A, A, B, A pass A, B, A on; GLSADD absorbs what is already
    // covered.
    if (!force && record.any_added && record.last_added == reported) return;
    if (ignored_type(type)) return;
    ElementRef recorded{};
    int32_t recorded_type = 0;
    if (!recorded_for(element, type, recorded, recorded_type)) return;
    // A change can arrive before MPCNIT has run, so the list is made on demand.
    if (record.root == 0) new_root();
    GLSADD(record.root, recorded, recorded_type, 1);
    record.last_added = reported;
    record.any_added = true;
}

void MPDEL(std::span<const int32_t, 2> element, int32_t type) {
    const int32_t c = map_class(type);
    if (c == 0) return;
    // The change is recorded on the element whose entries hold it, because that element remains
    // and must be refiled without the deleted one.
    if (c == 3 || c == 7) MLSADD(element, type, false);
    if (IPCOMP(type) > 0 || IHCOMP(type) > 0) {
        const DB_StackGuard kept;
        if (go_to_reference(element) && go_to_reference(current_owner())) {
            MLSADD(current_reference(), current_element_type(), false);
        }
        db_clear_error();
    }
    ChangeListRecord& record = change_list_record();
    // Forgetting the last report lets the same reference be listed again if it is reported after
    // this deletion.
    record.any_added = false;
    // Removal comes after the additions: a class 7 element in a container is recorded as itself by
    // MLSADD, and that node must go too.
    GLSDEL(record.root, element);
}

void VDEMPR() {
    const RoutineTrace<kClashDetectionFlag> trace("maplist/VDEMPR");
    ChangeListRecord& record = change_list_record();
    record.any_added = false;
    if (record.root == 0) return new_root();
    const DB_StackGuard kept;
    int32_t node = record.root;
    bool skip = false;
    while (MLSNXT(node, skip) && node != 0) {
        const ChangeNode listed = read_change_node(node);
        // Children are skipped by default, since a flag 1 refile covers them and a branch is
        // handed its list node to deal with its own listed members. Other path nodes reset this
        // below, so the walk descends to what they lead to.
        skip = true;
        if (listed.flag == 1) {
            MPBOX(listed.element, listed.type);
        } else if (is_branch(listed.type)) {
            if (go_to_reference(listed.element)) {
                MapTransform world{};
                int32_t status = 0;
                WSTRAM(world, status);
                if (status == 0) MPBXBR(world, node, listed.type, true);
            }
        } else {
            skip = map_class(listed.type) == 0;
        }
        db_clear_error();
    }
    // The old tree is deleted only once the walk has ended, as the walk follows its links.
    new_root();
}

void VDEMPR(std::span<const int32_t, 2> element) {
    // Pending changes are refiled first, even when the reference given turns out to be null and
    // nothing more is done.
    VDEMPR();
    if (element[0] <= 0 || is_null_reference(element)) return;
    MPBOX(element, 0);
}

}  // namespace krv
