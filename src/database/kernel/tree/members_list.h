#pragma once
// What the tree's files share about the current element's members list held
// in core: loading it, counting it and reading, placing and taking out
// members.
#include <array>
#include <cstdint>
#include <span>

#include "database/kernel/current_element/current_element_stacks.h"

namespace krv {

// The current element with its members list loaded (not growing); none with
// 538, or with 5 when its type allows no members.
Db4StackEntry* db4_members_of_current();

inline int32_t db4_member_count(const Db4StackEntry& entry) {
    return entry.members == nullptr ? 0 : entry.members->used / 2;
}

// Member n (from 1) of the entry's loaded list.
inline std::array<int32_t, 2> db4_member_at(const Db4StackEntry& entry, int32_t n) {
    const auto at = static_cast<std::size_t>(2 * (n - 1));
    return {entry.members->words[at], entry.members->words[at + 1]};
}

// The number (from 1) of the member in the list, 0 when it is not there.
int32_t db4_find_member(const Db4StackEntry& entry, std::span<const int32_t, 2> member);

// The number of the first member from member n on, upward or downward when
// backward, that is the reference; 0 when none is.
int32_t db4_find_member_from(const Db4StackEntry& entry, std::span<const int32_t, 2> member, int32_t n,
                             bool backward);

// Puts the reference at place n of the list, moving the members from there up,
// with room made first; false with 106 when the list cannot grow.
bool db4_place_member(Db4List& list, int32_t n, std::span<const int32_t, 2> member);

// Takes member n out of the list.
void db4_take_member(Db4List& list, int32_t n);

}  // namespace krv
