#pragma once
// The branch checks the walk calls: a branch's ends when it is opened and
// closed, each member against the open end, and the walk over a structural
// element with its dispatch to the structural checks.
// Implemented in pending.cpp until the branch checks are built.
#include <cstdint>
#include <span>

namespace krv {

// The current element is the branch.
void STBRAN();
// The current element is a branch member of that type.
void TEST(int32_t type);
// Compares an open branch's end with its tail.
void ENDBRA();
// Checks a structural element and its subtree; a member's walk ends with
// its owner current and the indentation as it was before the call.
void CHKST(std::span<int32_t, 2> reference, int32_t type);

}  // namespace krv
