#pragma once
// What the generation run needs of the branch walk and the spool runs: the
// walk of the current pipe from its start branch, and the extractions of the
// spool add list, one per entry or one for all, and the tube specification
// at a branch end.
// Implemented in pending.cpp until the branch walk and the spool runs are built.
#include <array>
#include <cstdint>

namespace krv {

void PBRAN(int32_t& interrupt);

// Until the walk is built, a test may stand in for it; null walks nothing.
using PendingBranchWalk = void (*)(int32_t& interrupt);
PendingBranchWalk& pending_branch_walk();
// The tube specification at the head (head set) or tail end of the current
// branch; null when there is none.
void CONTUB(bool head, std::array<int32_t, 2>& specification);
void SPLISO(int32_t count);
void SPLSYS(int32_t count);

}  // namespace krv
