#pragma once
// The branch reads the connection search shares: a branch's members, its
// ends, p-point and end positions in one frame, and the owner test.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "checks/compare/gh_korval/model_state.h"

namespace krv::model_graph {

// Every member of the element, in member order; false on a database error.
bool all_members(std::span<const int32_t, 2> element, std::vector<ModelId>& members);
// The arrive and leave p-point numbers of the current element.
int32_t arrive_ppoint();
int32_t leave_ppoint();
// The position of p-point n of the current element in the world frame;
// false when it cannot be read. Distances are the same in every frame.
bool ppoint_position(int32_t n, std::array<float, 3>& position);
// The branch end's position (HPOS or TPOS) of the current branch.
bool end_position(int32_t end, std::array<float, 3>& position);
// The reference at the other end of the current branch.
int32_t other_end(int32_t end);
// The "Branch is wrong for piping" warning when the member's owner is not
// the branch; true when it is.
bool owned_by_branch(std::span<const int32_t, 2> member, std::span<const int32_t, 2> branch);
// Whether the member is a comparable item, its owner being the branch.
bool comparable_member(std::span<const int32_t, 2> member, std::span<const int32_t, 2> branch, int32_t& status);
// The three-piece diagnostic lines "ERROR - <what> on =a/b", "<middle>",
// "=c/d" of two elements, inside a block.
void pointing_error(std::string_view what, std::span<const int32_t, 2> a, std::string_view middle,
                    std::span<const int32_t, 2> b);

}  // namespace krv::model_graph
