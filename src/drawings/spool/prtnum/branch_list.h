#pragma once
// The branch list of the numbering work lists: three words a branch, its
// reference and a done flag (1 once walked), in the order listed.
// Implemented in branch_list.cpp.
#include <array>
#include <cstdint>

namespace krv {

inline constexpr int32_t kBranchListWords = 3;

void append_listed_branch(const std::array<int32_t, 2>& branch);
int32_t listed_branch_count();
// Listed branch i (1-based).
std::array<int32_t, 2> listed_branch(int32_t i);
bool listed_branch_done(int32_t i);
void mark_listed_branch_done(int32_t i);
// The place of the branch in the list; 0 when it is not listed.
int32_t listed_branch_index(const std::array<int32_t, 2>& branch);

}  // namespace krv
