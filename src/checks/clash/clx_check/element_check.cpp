// One element of a check: the walk down its hierarchy to everything with a
// box of its own and the tubes that leave components, each made an item
// with its exclusions and gathered into the batch.
#include <algorithm>
#include <optional>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_check/check_driver.h"
#include "checks/clash/clx_check/connection_exclusions.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/maplib/map_entries.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Turns one element of a check into clash items. CLCHCK goes to the element and runs walk_element
// on it or, for a zone or site, on each member CLCGRP returns; visit then recurses below it, and
// take_item has CLCLST fill each item for the batch of clash_check_work. ElementWalk carries the
// owner chain and the exclusion lists in force at the current depth, so visit undoes what it
// pushed or replaced before it returns. The routines read the database's current element, so
// position and walk state must move together. CLCBOX runs when the batch is full and once more at
// the end.
constexpr std::array<int32_t, 3> kStructuralTypes{clash_codes::kStructureType, name_code("FRMW"), name_code("SUBS")};
constexpr std::array<int32_t, 2> kGroupTypes{clash_codes::kZoneType, clash_codes::kSiteType};

bool structural(int32_t type) {
    return std::find(kStructuralTypes.begin(), kStructuralTypes.end(), type) != kStructuralTypes.end();
}

// Zeroes the handle as well as deleting the list, so a second release of the same variable does
// nothing.
void release(int32_t& list) {
    if (list != 0 && HQEXST(list)) HDLTEL(list);
    list = 0;
}

// A list of exclusions and the element that gave it.
struct OwnedList {
    int32_t list = 0;
    ElementRef owner{};
};

// What the walk below one element of the check list carries.
struct ElementWalk {
    // Type of the element the check was started on; for a zone or site it is that type, not the
    // member's.
    int32_t start_type = 0;
    bool found = false;
    OwnedList within;
    OwnedList connection;
    std::vector<ElementRef> chain;
    // The member list of each chain level; the last is the nearest owner's.
    std::vector<int32_t> member_lists;
};

int32_t nearest_member_list(const ElementWalk& walk) {
    return walk.member_lists.empty() ? 0 : walk.member_lists.back();
}

// The item of the current element or of its tube, when it has a box.
void take_item(ElementWalk& walk, const ElementRef& element, int32_t type, bool tube) {
    std::array<int32_t, kBoxRecordWords> record{};
    // The record is read from the current element, as is CONALL's list, so element must be current
    // here.
    if (!map_entry_record(tube, record) || record[6] == 0) return;
    // Set before the limits are tested: an element whose box lies outside them still counts as
    // found and keeps CLCHCK from answering 3.
    walk.found = true;
    const ClashSettings& settings = clash_settings();
    ClashCheckWork& work = clash_check_work();
    ClashItem item;
    CONALL(type, settings.branchCheckOption == 2, settings.sectionConnectionMode, item.exclusions);
    std::vector<std::array<int32_t, 2>> chain = walk.chain;
    // A tube's chain ends with the element it leaves, which keeps CLCDET from pairing the two. If
    // visit has already pushed that element, it is not added twice.
    if (tube && (chain.empty() || chain.back() != element)) chain.push_back(element);
    // CLCLST copies the shared lists into item.exclusions, so the walk can release them while the
    // item waits in the batch.
    if (!CLCLST(element, type, record, nearest_member_list(walk), walk.within.list, item.exclusions,
                walk.connection.list, chain, item)) {
        release(item.exclusions);
        return;
    }
    work.batch.push_back(std::move(item));
    if (static_cast<int32_t>(work.batch.size()) >= kBatchItems) CLCBOX();
}

void visit(ElementWalk& walk, bool tube, int32_t depth);

void visit_members(ElementWalk& walk, int32_t depth) {
    DBEFOR();
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    while (move_down(kDbDirectionForward, 1)) {
        visit(walk, false, depth + 1);
        // Each visit needs its return to the owner, or the next move_down would start from the
        // wrong level; when the return fails, the loop stops.
        if (!return_up()) return;
    }
    db_clear_error();
}

void visit(ElementWalk& walk, bool tube, int32_t depth) {
    const ElementRef element = current_reference();
    int32_t type = current_element_type();
    bool owns_within = false;
    std::optional<OwnedList> outer_connection;
    if (!tube) {
        if (walk.within.list == 0) {
            CLCWTH(element, type, walk.within.list);
            if (walk.within.list != 0) {
                walk.within.owner = element;
                owns_within = true;
            }
        }
        if (structural(type)) {
            OwnedList inner;
            CONSTL(element, inner.list);
            if (inner.list != 0) {
                inner.owner = element;
                // The nearest structure with connections replaces the outer one for this subtree
                // only; the outer list is set aside unreleased and put back at the end of the
                // visit.
                outer_connection = walk.connection;
                walk.connection = inner;
            }
        }
    }
    bool item = false;
    bool group = false;
    CLCTYP(type, tube, item, group);
    if (tube) type = clash_codes::kTubeType;
    // Taken before the element joins the chain, so it is not its own owner and gets the member
    // list of the owner above it.
    if (item) take_item(walk, element, type, tube);
    const bool members = group && !tube;
    if (members) {
        walk.chain.push_back(element);
        int32_t list = 0;
        // A within list in force already covers these members, so no member list is built. The 0
        // is still pushed, to keep one entry for each chain level.
        if (walk.within.list == 0) CLCMEM(element, type, list);
        walk.member_lists.push_back(list);
    }
    if (!tube) {
        const bool list_owner = type == clash_codes::kBranchType || type == clash_codes::kHangerType;
        const bool component = IPCOMP(type) != 0 || IHCOMP(type) != 0;
        // A component of the start type gives no tube, so a check started on a component leaves
        // its tube out, while one started on its branch takes the tube too.
        if (list_owner || (component && type != walk.start_type)) take_item(walk, element, clash_codes::kTubeType, true);
    }
    if (members && depth < kMaxOwnerSteps) visit_members(walk, depth);
    if (members) {
        release(walk.member_lists.back());
        walk.member_lists.pop_back();
        walk.chain.pop_back();
    }
    if (owns_within) {
        release(walk.within.list);
        walk.within = OwnedList{};
    }
    if (outer_connection) {
        release(walk.connection.list);
        walk.connection = *outer_connection;
    }
}

// The walk from one element, given the owner chain above it.
void walk_element(ElementWalk& walk, bool tube) {
    const ClashSettings& settings = clash_settings();
    std::vector<ElementRef> owners;
    std::vector<int32_t> types;
    CLCDB(tube ? 1 : 2, owners, types);
    walk.chain = owners;
    walk.member_lists.assign(owners.size(), 0);
    // Owners run from the top down. This loop stops at the first within list and so takes the
    // outermost, while the connection loop below runs on and ends with the nearest.
    for (std::size_t n = 0; n < owners.size() && walk.within.list == 0; ++n) {
        const auto& ignored = settings.ignoreWithinTypes;
        if (std::find(ignored.begin(), ignored.end(), types[n]) == ignored.end()) continue;
        CLCWTH(owners[n], types[n], walk.within.list);
        walk.within.owner = owners[n];
    }
    for (std::size_t n = 0; n < owners.size(); ++n) {
        if (!structural(types[n])) continue;
        int32_t list = 0;
        CONSTL(owners[n], list);
        if (list == 0) continue;
        release(walk.connection.list);
        walk.connection = {list, owners[n]};
    }
    if (walk.within.list == 0 && !owners.empty() && !tube) {
        CLCMEM(owners.back(), types.back(), walk.member_lists.back());
    }
    if (tube) {
        // The tube is checked as an item of its own, its component an owner.
        take_item(walk, current_reference(), clash_codes::kTubeType, true);
    } else {
        visit(walk, false, 0);
    }
    for (int32_t& list : walk.member_lists) release(list);
    release(walk.within.list);
    release(walk.connection.list);
}

bool group_type(int32_t type) { return std::find(kGroupTypes.begin(), kGroupTypes.end(), type) != kGroupTypes.end(); }

}  // namespace

void CLCHCK(std::span<const int32_t, 2> reference, bool tube, int32_t& status) {
    const DB_StackGuard kept;
    // 1 stands until the element is reached; 0 then means something with a box was found, and 3
    // that nothing was.
    status = 1;
    if (!go_to_reference(reference)) {
        db_clear_error();
        return;
    }
    const int32_t start_type = current_element_type();
    status = 0;
    bool found = false;
    if (clash_settings().lastCheckMode == 2) {
        int32_t added = 0;
        CLOBS(reference, tube, kObstructionList, added);
        std::array<int32_t, 2> world{};
        MDENCO("/*", world);
        db_clear_error();
        ClashCheckWork& work = clash_check_work();
        // The world joins the search roots once, however many elements are checked in this mode.
        if (!is_null_reference(world) &&
            std::find(work.searchRoots.begin(), work.searchRoots.end(), world) == work.searchRoots.end()) {
            work.searchRoots.push_back(world);
        }
        go_to_reference(reference);
    }
    if (group_type(start_type) && !tube) {
        std::array<int32_t, 2> member{};
        int32_t type = 0;
        for (bool start = true; CLCGRP(start, member, type); start = false) {
            // walk_element starts from the current element, not from member, so it relies on
            // CLCGRP leaving the member current. A fresh ElementWalk keeps one member's chain and
            // lists out of the next.
            ElementWalk walk;
            walk.start_type = start_type;
            walk_element(walk, false);
            found = found || walk.found;
        }
    } else {
        ElementWalk walk;
        walk.start_type = start_type;
        walk_element(walk, tube);
        found = walk.found;
    }
    CLCBOX();
    if (!found) status = 3;
}

bool CLCLST(std::span<const int32_t, 2> reference, int32_t type, std::span<const int32_t, kBoxRecordWords> record,
            int32_t member_list, int32_t within_list, int32_t exclusion_list, int32_t connection_list,
            const std::vector<std::array<int32_t, 2>>& chain, ClashItem& item) {
    const ClashSettings& settings = clash_settings();
    item.reference = {reference[0], reference[1]};
    item.type = type;
    std::copy(record.begin(), record.begin() + 6, item.box.begin());
    item.flags = record[6];
    item.chain = chain;
    item.exclusions = exclusion_list;
    if (settings.limitsOn) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            // Both sides are in tenths, and a box that just touches the limits is kept: with
            // limits 0 to 1000 on an axis, 1000 to 1200 stays and 1001 to 1200 is dropped.
            if (item.box[axis] > settings.limitsTenths[axis + 3] || item.box[axis + 3] < settings.limitsTenths[axis]) {
                return false;
            }
        }
    }
    int32_t count = HQLNIR(exclusion_list) > 0 ? HGETI1(exclusion_list, 1) : 0;
    for (const int32_t list : {member_list, within_list, connection_list}) {
        if (list == 0 || !HQEXST(list) || HQLNIR(list) < 1) continue;
        const int32_t triples = HGETI1(list, 1);
        if (triples <= 0) continue;
        std::vector<int32_t> words(static_cast<std::size_t>(3 * triples));
        HGETIA(list, 2, words, 3 * triples);
        // Entry n, counted from 0, starts at word 2 + 3n. With 2 entries in words 2 to 7 and a
        // source of 3, the copy fills words 8 to 16 and count becomes 5.
        HPUTIA(exclusion_list, 2 + 3 * count, words, 3 * triples);
        count += triples;
    }
    HPUTI1(exclusion_list, 1, count);
    if (trace_flag<kClashDetectionFlag>() != 0) {
        if (type == clash_codes::kTubeType) MTRLAB("Tube ");
        MTRREF("Ref ", item.reference, false);
        MTRIAR("List= ", record);
    }
    return true;
}

}  // namespace krv
