#include "database/kernel/tree/members_list.h"

#include <algorithm>

#include "database/kernel/control/kernel_memory.h"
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
    const int32_t count = db4_member_count(entry);
    for (int32_t n = 1; n <= count; ++n) {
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
    const auto at = list.words.begin() + 2 * (n - 1);
    std::copy_backward(at, list.words.begin() + list.used, list.words.begin() + list.used + 2);
    at[0] = member[0];
    at[1] = member[1];
    list.used += 2;
    list.changed = 1;
    return true;
}

void db4_take_member(Db4List& list, int32_t n) {
    const auto at = list.words.begin() + 2 * (n - 1);
    std::copy(at + 2, list.words.begin() + list.used, at);
    list.used -= 2;
    list.words[static_cast<std::size_t>(list.used)] = 0;
    list.words[static_cast<std::size_t>(list.used) + 1] = 0;
    list.changed = 1;
}

}  // namespace krv
