// The single-member changes of the members-list merge on the current element.
#include "database/kernel/merge/member_list_merge.h"

#include <algorithm>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/merge/member_refs.h"
#include "database/kernel/tree/members_list.h"

namespace krv {
namespace {

std::span<const int32_t> members_of(const Db4StackEntry& entry) {
    if (entry.members == nullptr) return {};
    return entry.members->data();
}

// The current element made writable with its members list in core; list is
// none when it has no members.
Db4StackEntry* writable_current() {
    if (!db4_update_ce() || !db4_get_ce_members_list(false)) return nullptr;
    return db4_current_entry();
}

}  // namespace

bool db4_insert_el_in_mem_list(std::span<const int32_t> working, int32_t index) {
    const Db5Section section("4.11.5", "db4_insert_el_in_mem_list");
    const std::array<int32_t, 2> member = db4_ref_at(working, index);
    if (db4_current_entry_or_fail() == nullptr || !db4_get_ce_members_list(false)) return false;
    if (db4_holds_ref(members_of(*db4_current_entry()), member)) return true;
    // A list read to grow is shared with every entry of the element, made empty
    // when the element had none.
    if (!db4_update_ce() || !db4_get_ce_members_list(true)) return false;
    Db4List& list = *db4_current_entry()->members;
    int32_t place = 0;
    for (int32_t k = index - 1; k >= 0 && place == 0; --k) {
        const int32_t at = db4_first_ref(list.data(), db4_ref_at(working, k));
        if (at >= 0) place = at + 1;
    }
    return db4_place_member(list, place + 1, member);
}

bool db4_remove_el_from_mem_list(std::span<const int32_t> base, int32_t index) {
    const Db5Section section("4.11.6", "db4_remove_el_from_mem_list");
    const std::array<int32_t, 2> member = db4_ref_at(base, index);
    const Db4StackEntry* entry = writable_current();
    if (entry == nullptr) return false;
    const int32_t at = db4_first_ref(members_of(*entry), member);
    if (at >= 0) db4_take_member(*entry->members, at + 1);
    return true;
}

bool db4_move_el_in_mem_list(std::span<const int32_t> working, int32_t index) {
    const Db5Section section("4.11.7", "db4_move_el_in_mem_list");
    const std::array<int32_t, 2> member = db4_ref_at(working, index);
    const Db4StackEntry* entry = writable_current();
    if (entry == nullptr) return false;
    const std::span<const int32_t> list = members_of(*entry);
    const int32_t c = db4_last_ref(list, member);
    int32_t d = index > 0 ? db4_last_ref(list, db4_ref_at(working, index - 1)) : -1;
    if (d < 0) {
        for (int32_t k = index - 2; k >= 0; --k) {
            const int32_t at = db4_last_ref(list, db4_ref_at(working, k));
            if (at >= 0) d = at;
        }
    }
    if (c < 0 || c == d) return true;
    // Members are pairs of words: rotating whole pairs keeps them together.
    const auto first = entry->members->words.begin();
    if (c < d) {
        std::rotate(first + 2 * c, first + 2 * (c + 1), first + 2 * (d + 1));
    } else {
        std::rotate(first + 2 * (d + 1), first + 2 * c, first + 2 * (c + 1));
    }
    // The list must reach the file even when its record was writable already
    // and nothing else in it changed.
    db4_list_changed(*entry->members, 2 * std::min(c, d + 1));
    return true;
}

}  // namespace krv
