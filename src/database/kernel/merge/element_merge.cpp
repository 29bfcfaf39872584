// The three-way merge of one element: set-up in the three versions, the walk
// of the base and working members lists that replays the user's insertions,
// removals and moves on the target list, and the record.
#include "database/kernel/merge/element_merge.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/element_versions.h"
#include "database/kernel/merge/member_list_merge.h"
#include "database/kernel/merge/member_refs.h"
#include "database/kernel/merge/record_take.h"
#include "database/kernel/merge/reorder_arrays.h"
#include "database/kernel/merge/version_switch.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

using Words = std::vector<int32_t>;

// Copies the list, because the walk may make other elements current while it still needs these
// words. An element without a members list gives an empty result, which the walk treats as a list
// of length 0.
Words members_words(const Db4StackEntry& entry) {
    if (entry.members == nullptr) return {};
    const std::span<const int32_t> data = entry.members->data();
    return {data.begin(), data.end()};
}

Words record_words(const Db4StackEntry& entry) {
    const std::span<const int32_t> record = entry.record();
    return {record.begin(), record.end()};
}

// The element's index entry in the current block of its database; 0/0 when
// it has none.
bool index_entry(std::span<const int32_t, 2> reference, int32_t dbno, std::array<int32_t, 2>& address) {
    address = {0, 0};
    int32_t size = 2;
    if (db3_get_table_entry(dbno, kDbIndexTable, reference, address, size)) return true;
    // Only kDb3NotFound stands for "no entry". Its error is cleared here so that a later look at
    // db_last_error does not see it; with another error the lookup fails and the error stays set.
    if (db_last_error() != kDb3NotFound) return false;
    db4_forget_error();
    address = {0, 0};
    return true;
}

bool same_owner(std::span<const int32_t> a, std::span<const int32_t> b) {
    return a[db4_record::kOwner] == b[db4_record::kOwner] && a[db4_record::kOwner + 1] == b[db4_record::kOwner + 1];
}

bool lock_flag(std::span<const int32_t> record) {
    return (static_cast<uint32_t>(record[db4_record::kListCounts]) & kDb4LockFlag) != 0;
}

// count is in words, not references: reference n lies at words 2n and 2n + 1. take_displaced
// relies on that layout when it clears a slot.
void append(Db4ReorderArray& array, std::span<const int32_t, 2> ref) {
    // Sized for the longer list before the walk, which adds each member once.
    array.words[static_cast<std::size_t>(array.count)] = ref[0];
    array.words[static_cast<std::size_t>(array.count) + 1] = ref[1];
    array.count += 2;
}

// The three versions of one element merge and what the merge read of them.
struct ElementMerge {
    std::array<int32_t, 2> reference{};
    int32_t merge_flag = 0;
    int32_t dbno = 0;
    Db5Version base;
    Db5Version working;
    Db5Version target;
    int32_t mode = kDb5MergeEverything;
    Db5MergeList list;
    int32_t count = 0;

    bool has_base = false;
    // Copies that outlast the version switches. base_record stays empty when the base has no such
    // element, so it may be read only under has_base.
    Words base_record;
    Words base_list;
    Words working_list;
    Db4WorkingElement working_element;
    // Read in set_up, before the walk edits the target's list. merge_record compares it with the
    // base's address to tell whether the target's element has changed since the base.
    std::array<int32_t, 2> target_address{};

    bool set_up();
    bool merge_members();
    bool merge_record();

private:
    std::span<const int32_t> target_list() const {
        const Db4StackEntry* top = db4_current_entry();
        return top == nullptr || top->members == nullptr ? std::span<const int32_t>{} : top->members->data();
    }
    bool selected(std::span<const int32_t> words, int32_t index, const Db5Version& version, bool use_base,
                  int32_t& changed);
    bool remove(int32_t i);
    bool insert(int32_t j);
    bool move(int32_t j);
};

// The versions are visited in the order base, working, target, so that on success the target's
// element is current with its members list loaded. target_list and the list operations of the walk
// start from that state.
bool ElementMerge::set_up() {
    if (!db4_switch_to_version(dbno, base)) return false;
    has_base = db4_set_ce_from_extref(reference, kDb4GoTo);
    if (has_base) {
        if (!db4_get_ce_members_list(false)) return false;
        base_record = record_words(*db4_current_entry());
        base_list = members_words(*db4_current_entry());
    } else {
        // An element missing from the base is a normal case and shows as kDb4BadReference. The
        // working and the target version get no such allowance below.
        if (db_last_error() != kDb4BadReference) return false;
        db4_forget_error();
    }

    if (!db4_switch_to_version(dbno, working) || !db4_set_ce_from_extref(reference, kDb4GoTo) ||
        !db4_get_ce_members_list(false) || !db4_get_ce_da_list(false)) {
        return false;
    }
    const Db4StackEntry& work = *db4_current_entry();
    working_list = members_words(work);
    working_element.record = record_words(work);
    working_element.definition = work.definition;
    if (work.da != nullptr) {
        const std::span<const int32_t> da = work.da->data();
        working_element.da.assign(da.begin(), da.end());
        working_element.da_capacity = work.da->capacity;
    }

    if (!db4_switch_to_version(dbno, target) || !db4_set_ce_from_extref(reference, kDb4GoTo) ||
        !index_entry(reference, dbno, target_address) || !db4_get_ce_members_list(false)) {
        return false;
    }
    // With no base element the target's list stands for the base's, so that
    // the target list is brought to the working list.
    if (!has_base) base_list = members_words(*db4_current_entry());
    // The size is in words. With 3 base members and 4 working members the lists have 6 and 8
    // words, so the arrays are prepared for 8.
    return db4_prepare_reorder_arrays(
        static_cast<int32_t>(std::max(base_list.size(), working_list.size())));
}

// Whether the change of the member at index of words, made current in the
// version, is carried. The target element is current again afterwards.
bool ElementMerge::selected(std::span<const int32_t> words, int32_t index, const Db5Version& version,
                            bool use_base, int32_t& changed) {
    // The return value tells whether the question could be answered, changed whether the list
    // change is to be made. When everything is merged no member needs to be looked at, and the
    // version is not switched at all.
    changed = 1;
    if (mode == kDb5MergeEverything) return true;
    const std::array<int32_t, 2> member = db4_ref_at(words, index);
    int32_t stack = 0;
    if (!db4_save_ce_stack(stack) || !db4_switch_to_version(dbno, version) ||
        !db4_set_ce_from_extref(member, kDb4GoTo)) {
        return false;
    }
    // The primary word comes from the member's own definition, which is why the member had to be
    // made current in a version that holds it.
    const int32_t primary = db4_current_entry()->definition[kDefPrimary];
    return db4_should_el_be_changed(member, merge_flag, primary, use_base, list, count, changed) &&
           db4_switch_to_version(dbno, target) && db4_restore_saved_stack(stack);
}

bool ElementMerge::remove(int32_t i) {
    int32_t changed = 1;
    // The base version is asked, since the member may be gone from the working version.
    if (!selected(base_list, i, base, true, changed)) return false;
    return changed == 0 || db4_remove_el_from_mem_list(base_list, i);
}

bool ElementMerge::insert(int32_t j) {
    // The target may have gained the same member on its own. It then stays where it is and no
    // second entry is made.
    if (db4_holds_ref(target_list(), db4_ref_at(working_list, j))) return true;
    int32_t changed = 1;
    if (!selected(working_list, j, working, false, changed)) return false;
    return changed == 0 || db4_insert_el_in_mem_list(working_list, j);
}

bool ElementMerge::move(int32_t j) {
    int32_t changed = 1;
    if (!selected(working_list, j, working, false, changed)) return false;
    return changed == 0 || db4_move_el_in_mem_list(working_list, j);
}

// i walks the base list and j the working list, and each difference becomes one list operation on
// the target. With base A B C and working A C D, A matches, B is not in the working list and is
// removed, C matches, and D, met after the base list has ended, is inserted.
bool ElementMerge::merge_members() {
    Db4ReorderArrays& arrays = db4_reorder_arrays();
    const int32_t nb = db4_ref_count(base_list);
    const int32_t nw = db4_ref_count(working_list);
    const auto reordered = [&](std::span<const int32_t, 2> ref) { return db4_holds_ref(arrays.reordered.used(), ref); };
    // A displaced member met again in the working list: its slot is cleared,
    // keeping the array's length, and it counts as moved.
    const auto take_displaced = [&](std::span<const int32_t, 2> ref) {
        const int32_t slot = db4_first_ref(arrays.to_be_reordered.used(), ref);
        if (slot < 0) return false;
        append(arrays.reordered, ref);
        arrays.to_be_reordered.words[static_cast<std::size_t>(2 * slot)] = 0;
        arrays.to_be_reordered.words[static_cast<std::size_t>(2 * slot) + 1] = 0;
        return true;
    };
    int32_t i = 0;
    int32_t j = 0;
    // Each pass that does not fail advances i, j or both, so the walk ends after at most nb + nw
    // passes.
    while (i < nb || j < nw) {
        if (i == nb) {
            const std::array<int32_t, 2> w = db4_ref_at(working_list, j);
            if (!(take_displaced(w) ? move(j) : insert(j))) return false;
            ++j;
            continue;
        }
        const std::array<int32_t, 2> b = db4_ref_at(base_list, i);
        if (j == nw) {
            // With the working list used up, a base member left over was either moved earlier, and
            // is passed over, or is missing from the working list, and is removed.
            if (!reordered(b) && !remove(i)) return false;
            ++i;
            continue;
        }
        const std::array<int32_t, 2> w = db4_ref_at(working_list, j);
        if (b == w) {
            ++i;
            ++j;
            continue;
        }
        // Removed and new members are sorted out first. Past these two tests both b and w are in
        // both lists, so k and m are real positions that can be compared.
        const int32_t k = db4_first_ref(working_list, b);
        if (k < 0) {
            if (!remove(i)) return false;
            ++i;
            continue;
        }
        const int32_t m = db4_first_ref(base_list, w);
        if (m < 0) {
            if (!insert(j)) return false;
            ++j;
        } else if (reordered(b)) {
            ++i;
        } else if (take_displaced(w)) {
            if (!move(j)) return false;
            ++j;
        } else if (k - i <= m - j) {
            // b has shifted by k - i places and w by m - j; the one that shifted further is taken
            // as the moved one. Base A B C and working C A B give 1 for A and 2 for C, so C is
            // moved now and skipped when i reaches it.
            append(arrays.reordered, w);
            if (!move(j)) return false;
            ++j;
        } else {
            // The opposite case: base A B C and working B C A give 2 for A and 1 for B. A is set
            // aside, B and C then match, and A is moved when j reaches it.
            append(arrays.to_be_reordered, b);
            ++i;
        }
    }
    return true;
}

bool ElementMerge::merge_record() {
    // Without a change of its own to merge, the element keeps the target's record; the list
    // changes made by the walk are all it gets.
    if (merge_flag == 0) return db4_destroy_stacks_for_db(dbno);
    std::array<int32_t, 2> base_address{};
    if (!db4_switch_to_version(dbno, base) || !index_entry(reference, dbno, base_address) ||
        !db4_switch_to_version(dbno, target) || !db4_set_ce_from_extref(reference, kDb4GoTo)) {
        return false;
    }
    const std::span<const int32_t> work = working_element.record;
    const std::span<const int32_t> target_record = db4_current_entry()->record();
    // An element without a base entry has base address 0/0, so a target entry with another address
    // counts as changed.
    const bool changed_by_other = target_address != base_address;
    const bool same_type = work[db4_record::kType] == target_record[db4_record::kType];
    // Attributes are merged into the target's record in place, which needs
    // the working record's layout: a type of another record length is taken
    // whole even when every entry is to be merged.
    const bool same_length = work.size() == target_record.size();
    // When the target's entry still equals the base's, there is no change there to preserve and
    // the working record is taken whole, unless always_merge is set. A merge by attribute is for
    // records changed on both sides.
    if (((changed_by_other && same_type) || db5_control().always_merge) && same_length) {
        if (has_base) {
            if (!same_owner(work, base_record) || work[db4_record::kType] != base_record[db4_record::kType] ||
                lock_flag(work) != lock_flag(base_record)) {
                if (!db4_update_ce()) return false;
                // The record is fetched again after db4_update_ce, and only the fields that differ
                // between base and working are written. The target's own change to another field
                // survives.
                const std::span<int32_t> record = db4_current_entry()->record();
                if (!same_owner(work, base_record)) {
                    record[db4_record::kOwner] = work[db4_record::kOwner];
                    record[db4_record::kOwner + 1] = work[db4_record::kOwner + 1];
                }
                if (work[db4_record::kType] != base_record[db4_record::kType]) {
                    record[db4_record::kType] = work[db4_record::kType];
                }
                if (lock_flag(work) != lock_flag(base_record)) {
                    // The lock flag shares its word with other bits. Only the flag is replaced;
                    // the rest of the word stays as the target has it.
                    const uint32_t word = static_cast<uint32_t>(record[db4_record::kListCounts]) & ~kDb4LockFlag;
                    record[db4_record::kListCounts] =
                        static_cast<int32_t>(word | (lock_flag(work) ? kDb4LockFlag : 0u));
                }
            }
        }
        // The result is held back so that the stacks are destroyed even when the attribute merge
        // fails.
        const bool merged = db4_merge_changed_atts(reference, dbno, base, working, target);
        return db4_destroy_stacks_for_db(dbno) && merged;
    }
    return db4_take_working_record(working_element) && db4_destroy_stacks_for_db(dbno);
}

}  // namespace

bool db4_merge_user_element(std::span<const int32_t, 2> reference, int32_t merge_flag, int32_t dbno,
                            const Db5Version& base, const Db5Version& working, const Db5Version& target,
                            int32_t mode, Db5MergeList list, int32_t count) {
    const Db5Section section("4.11.3", "db4_merge_user_element");
    ElementMerge merge;
    merge.reference = {reference[0], reference[1]};
    merge.merge_flag = merge_flag;
    merge.dbno = dbno;
    merge.base = base;
    merge.working = working;
    merge.target = target;
    merge.mode = mode;
    merge.list = list;
    merge.count = count;
    return merge.set_up() && merge.merge_members() && merge.merge_record();
}

}  // namespace krv
