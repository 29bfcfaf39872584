// What a partial merge (merge mode 2 or 3) does to members lists: whether a
// member's list change applies, and the members lists of created and deleted
// elements kept in step with the elements the merge list lets through.
#include <vector>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/merge/element_merge.h"
#include "database/kernel/merge/member_list_merge.h"
#include "database/kernel/merge/member_refs.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/merge/version_switch.h"
#include "database/kernel/tree/members_list.h"

namespace krv {
namespace {

std::vector<int32_t> current_members() {
    const Db4List* list = db4_current_entry()->members;
    if (list == nullptr) return {};
    return {list->data().begin(), list->data().end()};
}

// The primary word of the member as the working version has it; the element
// current before stays current. A member the working version lacks fails
// with 10.
bool working_primary(int32_t dbno, const Db5Version& working, std::span<const int32_t, 2> member,
                     int32_t& primary) {
    int32_t stack = 0;
    if (!db4_switch_to_version(dbno, working) || !db4_save_ce_stack(stack)) return false;
    if (!db4_set_ce_from_extref(member, kDb4GoTo)) {
        db4_restore_saved_stack(stack);
        return false;
    }
    primary = db4_current_entry()->definition[kDefPrimary];
    return db4_restore_saved_stack(stack);
}

// Takes member number n (from 1) out of the current element's list.
bool take_out(int32_t n) {
    if (!db4_update_ce() || !db4_get_ce_members_list(false)) return false;
    db4_take_member(*db4_current_entry()->members, n);
    return true;
}

}  // namespace

bool db4_should_el_be_changed(std::span<const int32_t, 2> member, int32_t merge_flag, int32_t primary,
                              bool use_base, Db5MergeList list, int32_t count, int32_t& changed) {
    const Db5Section section("4.11.4", "db4_should_el_be_changed");
    changed = 1;
    if (primary == 0) {
        if (merge_flag == 0) changed = 0;
        return true;
    }
    int32_t stack = 0;
    if (!db4_save_ce_stack(stack)) return false;
    bool needed = true;
    const bool asked = db5_is_merge_needed(member, use_base, list, count, needed);
    changed = needed ? 1 : 0;
    return db4_restore_saved_stack(stack) && asked;
}

bool db4_remove_els_from_mem_list_for_ins(std::span<const int32_t, 2> reference, int32_t dbno,
                                          Db5MergeList list, int32_t count, const Db5Version& working,
                                          const Db5Version& target, int32_t mode) {
    const Db5Section section("4.11.12", "db4_remove_els_from_mem_list_for_ins");
    if (!db4_switch_to_version(dbno, target) || !db4_set_ce_from_extref(reference, kDb4GoTo) ||
        !db4_get_ce_members_list(false)) {
        return false;
    }
    // The list shrinks under the walk: the next member then takes the place.
    for (int32_t n = 1; n <= db4_member_count(*db4_current_entry());) {
        const std::array<int32_t, 2> member = db4_member_at(*db4_current_entry(), n);
        int32_t primary = 0;
        if (!working_primary(dbno, working, member, primary)) return false;
        const bool held = db5_merge_list_holds(list, count, member);
        const bool leaves = primary != 0 && (mode == kDb5MergeUnlisted ? held : !held);
        if (!leaves) {
            ++n;
        } else if (!take_out(n)) {
            return false;
        }
    }
    return db4_destroy_stacks_for_db(dbno);
}

bool db4_remove_els_from_mem_list_for_del(std::span<const int32_t, 2> reference, int32_t dbno,
                                          Db5MergeList list, int32_t count, const Db5Version& working,
                                          const Db5Version& target, int32_t mode) {
    const Db5Section section("4.11.12a", "db4_remove_els_from_mem_list_for_del");
    if (!db4_switch_to_version(dbno, target)) return false;
    if (!db4_set_ce_from_extref(reference, kDb4GoTo)) {
        if (db_last_error() != kDb4BadReference) return false;
        db4_forget_error();
        return db4_switch_to_version(dbno, working);
    }
    if (!db4_get_ce_members_list(false)) return false;
    for (int32_t n = 1; n <= db4_member_count(*db4_current_entry());) {
        const std::array<int32_t, 2> member = db4_member_at(*db4_current_entry(), n);
        int32_t primary = 0;
        if (!working_primary(dbno, working, member, primary)) {
            // The walk ends at a member the working version no longer has.
            if (db_last_error() != kDb4BadReference) return false;
            db4_forget_error();
            return true;
        }
        const bool held = db5_merge_list_holds(list, count, member);
        const bool goes = primary != 0 && (mode == kDb5MergeUnlisted ? !held : held || count <= 0);
        if (!goes) {
            ++n;
        } else if (!take_out(n)) {
            return false;
        }
    }
    return db4_destroy_stacks_for_db(dbno);
}

bool db4_insert_els_into_mem_list(std::span<const int32_t, 2> reference, int32_t dbno, Db5MergeList list,
                                  int32_t count, const Db5Version& working, const Db5Version& target) {
    const Db5Section section("4.11.13", "db4_insert_els_into_mem_list");
    int32_t stack = 0;
    if (!db4_switch_to_version(dbno, working) || !db4_set_ce_from_extref(reference, kDb4GoTo) ||
        !db4_get_ce_members_list(false) || !db4_save_ce_stack(stack)) {
        return false;
    }
    const std::vector<int32_t> members = current_members();
    for (int32_t w = 0; w < db4_ref_count(members) && count > 0; ++w) {
        const std::array<int32_t, 2> member = db4_ref_at(members, w);
        if (!db4_switch_to_version(dbno, working) || !db4_set_ce_from_extref(member, kDb4GoTo)) return false;
        if (db4_current_entry()->definition[kDefPrimary] == 0 || db5_merge_list_holds(list, count, member)) {
            continue;
        }
        if (!db4_switch_to_version(dbno, target) || !db4_set_ce_from_extref(reference, kDb4GoTo) ||
            !db4_insert_el_in_mem_list(members, w)) {
            return false;
        }
    }
    return db4_restore_saved_stack(stack);
}

}  // namespace krv
