#include "database/kernel/tree/members_list.h"

#include <algorithm>
#include <new>

#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/tree/element_tree.h"

namespace krv {
namespace {

// A list grows by this many words when two more do not fit.
constexpr int32_t kGrowthWords = 20;

}  // namespace

Db4StackEntry* db4_members_of_current() {
    Db4StackEntry* current = db4_current_entry_or_fail();
    if (current == nullptr) return nullptr;
    if (current->definition[kDefMemberCount] == 0) {
        db_set_error(kDb4NoMembersAllowed);
        return nullptr;
    }
    if (!db4_get_ce_members_list(false)) return nullptr;
    return current;
}

int32_t db4_find_member(const Db4StackEntry& entry, std::span<const int32_t, 2> member) {
    return db4_find_member_from(entry, member, 1, false);
}

int32_t db4_find_member_from(const Db4StackEntry& entry, std::span<const int32_t, 2> member, int32_t n,
                             bool backward) {
    const int32_t count = db4_member_count(entry);
    Db4List* list = entry.members;
    // A long list's index places its members once, and answers from the first
    // member holding the reference: forward at once when that one lies at n
    // or after it, backward when it lies after n or the reference is held by
    // that member alone.
    if (list != nullptr && db4_list_index_holds(*list) && db_kernel_shortcuts_taken()) {
        const int32_t first = list->index->first_place(list->data(), count, db4_member_key(member[0], member[1])) + 1;
        if (first == 0) return 0;
        if (!backward && first >= n) return first;
        if (backward && first > n) return 0;
        if (backward && list->index->all_placed_once(count)) return first;
    }
    if (!backward) {
        if (n < 1 || n > count) return 0;
        const int32_t m = db4_first_member_holding(entry.members->data(), n - 1, count,
                                                   db4_member_key(member[0], member[1]));
        return m < count ? m + 1 : 0;
    }
    for (; n >= 1 && n <= count; --n) {
        const std::array<int32_t, 2> at = db4_member_at(entry, n);
        if (at[0] == member[0] && at[1] == member[1]) return n;
    }
    return 0;
}

bool db4_place_member(Db4List& list, int32_t n, std::span<const int32_t, 2> member) {
    if (list.capacity < list.used + kDb4ListHeaderWords + 2) {
        if (!db5_resize(list.words, list.words.size() + kGrowthWords, "members list")) return false;
        list.capacity = static_cast<int32_t>(list.words.size()) + kDb4ListHeaderWords;
    }
    // Put in where its chunks hold every word: the store may link the new
    // member's words in rather than write every word after them.
    const bool lone = list.index != nullptr && list.changed == 0 && list.stored == list.used;
    if (n == 1 && list.index != nullptr && db4_front_room_on() && db_kernel_shortcuts_taken()) {
        // The room kept before the first word takes the move.
        try {
            list.words.move_on_from_front(static_cast<std::size_t>(list.used), 2);
        } catch (const std::bad_alloc&) {
            db_set_error(kDbOutOfMemory);
            return false;
        }
    } else {
        const auto at = list.words.begin() + 2 * (n - 1);
        std::copy_backward(at, list.words.begin() + list.used, list.words.begin() + list.used + 2);
    }
    const auto at = list.words.begin() + 2 * (n - 1);
    at[0] = member[0];
    at[1] = member[1];
    list.used += 2;
    db4_list_changed(list, 2 * (n - 1));
    if (lone) {
        list.inserted_at = 2 * (n - 1);
        list.inserted_words = 2;
    }
    return true;
}

void db4_take_member(Db4List& list, int32_t n) {
    const auto at = list.words.begin() + 2 * (n - 1);
    std::copy(at + 2, list.words.begin() + list.used, at);
    list.used -= 2;
    list.words[static_cast<std::size_t>(list.used)] = 0;
    list.words[static_cast<std::size_t>(list.used) + 1] = 0;
    db4_list_changed(list, 2 * (n - 1));
}

}  // namespace krv
