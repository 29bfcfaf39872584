// The walk over the elements that the working version created, changed and
// deleted (the index tables of base and working version compared), each
// carried into the target version; and the merge of one element that the
// working version has, which takes the working record whole when nobody else
// touched the element.
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/element_merge.h"
#include "database/kernel/merge/merge_checks.h"
#include "database/kernel/merge/merge_steps.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

using Difference = Db5IndexChange;

// The arguments of one db5_merge_element_changes call, handed unchanged to each step. A count of 0
// goes with an empty list.
struct Walk {
    int32_t merge_kind = 0;
    Db5MergeList list;
    int32_t count = 0;
};

// The working record copied to fresh chunks (in the target's file while the
// target is written directly) and the target's index entry pointed at it.
bool take_working_record(const Db5Ref& reference, const Db5Ref& working_address, int32_t operation) {
    const Db5MergeContext& context = db5_merge_context();
    Db5Ref copy{};
    int32_t frame = 0;
    int32_t offset = 0;
    DbPageBuffer page;
    // The copy is made before the index is touched, so when it fails the target's entry is still
    // the old one. The operation is kDb3Insert for an element new to the target and kDb3Replace
    // for one it already has.
    if (!db4_copy_user_element(context.dbno, working_address, false, copy, frame, page, offset)) return false;
    return db5_make_version_current(context.target) &&
           db5_change_quietly(kDbIndexTable, reference, copy, operation);
}

// The primary element a change is claimed with, read in the version.
bool primary_unit(const Db5Version& version, const Db5Ref& reference, Db5Ref& unit) {
    if (!db5_go_to_in(version, reference)) return false;
    Db5Ref primary{};
    if (!db5_ce_setting(kDbSettingPrimary, primary)) return false;
    // A primary element is its own unit. For another element, the climb to the primary owner
    // starts from this reference and puts the owner's in its place.
    unit = reference;
    if (primary[0] != 0) return true;
    if (db4_go_to_primary_owner_for_ce(false, unit)) return true;
    // An error already raised by the climb is kept. Only a climb that failed without one is
    // reported as kDb5NoPrimaryOwner.
    if (db_last_error() == 0) {
        db_set_error(kDb5NoPrimaryOwner, "5MEC:Reference is %d/%d", reference[0], reference[1]);
    }
    return false;
}

// A flush records in the target's claim table the claim that the selected
// change carries.
bool record_claim(const Difference& difference) {
    const Db5MergeContext& context = db5_merge_context();
    const bool deleted = difference.kind == kDb3OnlyInFirst;
    Db5Ref unit{};
    // A deleted element can be read only in the base, while a created or changed one is read as
    // the working version has it.
    if (!primary_unit(deleted ? context.base : context.working, difference.reference, unit)) return false;
    // Both keep these values for a deletion, which therefore gets an entry under the working
    // extract further down.
    bool working_claim = false;
    int32_t creator = 0;
    if (!deleted) {
        if (!db5_make_version_current(context.working)) return false;
        std::array<int32_t, 2> data{};
        int32_t size = 2;
        working_claim = db3_get_table_entry(context.dbno, kDbClaimTable, unit, data, size);
        if (!working_claim && !db5_took_error(kDb3NotFound)) return false;
        Db2HeldPage header;
        if (!header.read(context.dbno, {kDbHeaderPage, context.working.extno})) return false;
        creator = header[db_header::kVariant];
    }
    if (!db5_make_version_current(context.target)) return false;
    std::array<int32_t, 2> data{};
    int32_t size = 2;
    if (db3_get_table_entry(context.dbno, kDbClaimTable, unit, data, size)) {
        // Only an entry held by the working extract itself is moved to the target's session. With
        // working extract 5 and target session 12, {-5, 9} becomes {-5, 12}, while {-7, 9} and
        // {-5, 12} stay as they are.
        if (data[0] != -context.working.extno || data[1] == context.target.sesno) return true;
        data[1] = context.target.sesno;
        return db5_change_quietly(kDbClaimTable, unit, data, kDb3Replace);
    }
    if (!db5_took_error(kDb3NotFound)) return false;
    // With no entry in the target, a changed element adds one only if its unit is claimed in the
    // working version and the header's variant word is 0. Created and deleted elements go on to
    // the insert whatever these two are.
    if (difference.kind == kDb3DataDiffer && !(working_claim && creator == 0)) return true;
    // With working extract 5 and target session 12 the entry is {-5, 12} when the variant word is
    // 0, and {0, 12} otherwise.
    const std::array<int32_t, 2> entry{creator == 0 ? -context.working.extno : 0, context.target.sesno};
    return db5_change_quietly(kDbClaimTable, unit, entry, kDb3Insert);
}

// The user deleted the element: its index entry leaves the target now, the
// rest of it when the walk ends.
bool merge_deleted(const Walk& walk, const Difference& difference) {
    const Db5MergeContext& context = db5_merge_context();
    // The primary setting has to come from the base, the version that still has the element. It is
    // kept for the claim removal at the end.
    if (!db5_go_to_in(context.base, difference.reference)) return false;
    Db5Ref primary{};
    if (!db5_ce_setting(kDbSettingPrimary, primary) || !db5_make_version_current(context.working)) return false;
    int32_t checking = 0;
    if (!db2_get_db_int_att(context.dbno, kDbSelClaimChecking, checking)) return false;
    // The reference is queued before the removal is tried, so the later checks also cover an
    // element that another user deleted first and for which this method returns early.
    if (!db5_make_version_current(context.target) || !db5_later_checks_append(difference.reference)) return false;
    if (!db5_change_quietly(kDbIndexTable, difference.reference, {}, kDb3Remove)) {
        // Another user deleted it too.
        return db5_took_error(kDb3NotFound);
    }
    // The reference's cached place must go with its index entry, or it would outlast the entry.
    db4_remove_ref(difference.reference);
    // Claims are removed here only for a primary element in a multiwrite merge with claim checking
    // on. In that case a missing claim entry is passed on as a failure.
    if (primary[0] == 0 || walk.merge_kind != kDb5MergeMultiwrite || checking == 0) return true;
    return db5_change_quietly(kDbClaimTable, difference.reference, {}, kDb3Remove);
}

// The user created the element.
bool merge_created(const Walk& walk, const Difference& difference) {
    const Db5MergeContext& context = db5_merge_context();
    if (!db5_go_to_in(context.working, difference.reference)) return false;
    // These two kinds put the working record's own address into the target's index. The others
    // copy the record first.
    const bool local = walk.merge_kind == kDb5MergeLocalFlush || walk.merge_kind == kDb5MergeBack;
    if (local) {
        if (!db5_make_version_current(context.target)) return false;
        // The insert itself tests whether the target has the element: kDb3EntryPresent turns the
        // creation into a merge of the two versions, and any other error ends the step.
        if (db5_change_quietly(kDbIndexTable, difference.reference, difference.working_address, kDb3Insert)) {
            // placed
        } else if (!db5_took_error(kDb3EntryPresent) ||
                   !db5_merge_user_element(difference.reference, 1, walk.merge_kind, walk.list, walk.count)) {
            return false;
        }
    } else {
        Db5Ref type{};
        // The type is read while the working element is current, because the comparison below
        // needs it after the switch to the target.
        if (!db5_ce_setting(kDbSettingHardType, type) || !db5_make_version_current(context.target)) return false;
        std::array<int32_t, 2> address{};
        int32_t size = 2;
        if (db3_get_table_entry(context.dbno, kDbIndexTable, difference.reference, address, size)) {
            Db5Ref target_type{};
            if (!db4_set_ce_from_extref(difference.reference, kDb4GoTo) ||
                !db5_ce_setting(kDbSettingHardType, target_type)) {
                return false;
            }
            // Two elements created under the same reference can be merged only if they have the
            // same type.
            if (target_type[0] != type[0]) {
                db_set_error(kDb5CreatedTypeDiffers, "5MEC:Reference is %d/%d", difference.reference[0],
                             difference.reference[1]);
                return false;
            }
            if (!db5_merge_user_element(difference.reference, 1, walk.merge_kind, walk.list, walk.count)) return false;
        } else if (!db5_took_error(kDb3NotFound) ||
                   !take_working_record(difference.reference, difference.working_address, kDb3Insert)) {
            return false;
        }
    }
    if (walk.count <= 0) return true;
    return db4_remove_els_from_mem_list_for_ins(difference.reference, context.dbno, walk.list, walk.count,
                                                context.working, context.target, context.mode);
}

// A change that the merge list leaves out: only what keeps the members
// lists in step with the selected elements.
bool pass_unselected(const Walk& walk, const Difference& difference) {
    const Db5MergeContext& context = db5_merge_context();
    switch (difference.kind) {
        case kDb3DataDiffer:
            // The flag 0 marks a change that is not selected; selected elements are merged with 1.
            return db5_merge_user_element(difference.reference, 0, walk.merge_kind, walk.list, walk.count);
        case kDb3OnlyInSecond:
            // An unselected creation matters only to a merge back in the unlisted mode, where it
            // is entered in the members list. In other cases it is skipped.
            if (walk.merge_kind != kDb5MergeBack || context.mode != kDb5MergeUnlisted) return true;
            return db4_insert_els_into_mem_list(difference.reference, context.dbno, walk.list, walk.count,
                                                context.working, context.target);
        default:
            return db4_remove_els_from_mem_list_for_del(difference.reference, context.dbno, walk.list, walk.count,
                                                        context.working, context.target, context.mode);
    }
}

bool merge_difference(const Walk& walk, const Difference& difference) {
    const Db5MergeContext& context = db5_merge_context();
    // A multiwrite merge takes each change without asking the list and records no claims here; a
    // save carries the user's claims over in a step of its own, carry_claims.
    if (walk.merge_kind != kDb5MergeMultiwrite) {
        bool selected = true;
        if (context.mode != kDb5MergeEverything &&
            !db5_is_merge_needed(difference.reference, difference.kind == kDb3OnlyInFirst, walk.list, walk.count,
                                 selected)) {
            return false;
        }
        // Unselected changes leave before record_claim, so they put no claim into the target.
        if (!selected) return pass_unselected(walk, difference);
        if (walk.merge_kind != kDb5MergeBack && !record_claim(difference)) return false;
    }
    switch (difference.kind) {
        case kDb3OnlyInFirst: return merge_deleted(walk, difference);
        case kDb3OnlyInSecond: return merge_created(walk, difference);
        default: return db5_merge_user_element(difference.reference, 1, walk.merge_kind, walk.list, walk.count);
    }
}

}  // namespace

// The later checks run only after the whole walk has succeeded, on the references that its steps
// queued. The working version is current again on success; after a failure, the version that the
// failing step left stays current.
bool db5_merge_element_changes(int32_t kind, Db5MergeList list, int32_t count) {
    const Db5Section section("5.5.4", "db5_merge_element_changes");
    const Walk walk{kind, list, count};
    return db5_walk_index_changes([&](const Difference& difference) { return merge_difference(walk, difference); }) &&
           db5_run_later_checks() && db5_make_version_current(db5_merge_context().working);
}

// Compares the element's record address in base and target to choose between a full merge and
// taking the working record. The version left current depends on the path, so callers must make
// the one they need current themselves.
bool db5_merge_user_element(std::span<const int32_t, 2> reference, int32_t merge_flag, int32_t kind,
                            Db5MergeList list, int32_t count) {
    const Db5Section section("5.5.3", "db5_merge_user_element");
    const Db5MergeContext& context = db5_merge_context();
    const Db5Ref element{reference[0], reference[1]};
    Db5Ref base_address{};
    // An element that the base does not have is no error: base_address keeps its zeros for the
    // comparison below.
    if (!db5_go_to_in(context.base, element)) {
        if (!db5_took_error(kDb4BadReference)) return false;
    } else if (!db5_ce_setting(kDbSettingRecordAddress, base_address)) {
        return false;
    }
    if (!db5_go_to_in(context.target, element)) {
        // Another user deleted it: what is left of it goes at the end.
        return db5_took_error(kDb4BadReference) && db5_later_checks_append(element);
    }
    Db5Ref target_address{};
    if (!db5_ce_setting(kDbSettingRecordAddress, target_address)) return false;
    // Equal addresses mean that the target still has the base's record, so nothing of another
    // user's can be lost by replacing it. A partial selection or always_merge forces the full
    // merge even then, as the whole record would bring in more than was asked for or skip the
    // merge.
    if (target_address != base_address || context.mode != kDb5MergeEverything || db5_control().always_merge) {
        return db4_merge_user_element(element, merge_flag, context.dbno, context.base, context.working, context.target,
                                      context.mode, list, count);
    }
    Db5Ref working_address{};
    if (!db5_go_to_in(context.working, element) || !db5_ce_setting(kDbSettingRecordAddress, working_address)) {
        return false;
    }
    // The target's entry is about to point at another record, so the cached place of the old one
    // is dropped first.
    db4_remove_ref(element);
    if (kind == kDb5MergeLocalFlush || kind == kDb5MergeBack) {
        return db5_make_version_current(context.target) &&
               db5_change_quietly(kDbIndexTable, element, working_address, kDb3Replace);
    }
    return take_working_record(element, working_address, kDb3Replace);
}

}  // namespace krv
