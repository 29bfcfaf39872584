#pragma once
// What the generation run needs of the branch walk and the spool runs: the
// walk of the current pipe from its start branch, and the extractions of the
// spool add list, one per entry or one for all.
// Implemented in pending.cpp until the branch walk and the spool runs are built.
#include <cstdint>

namespace krv {

void PBRAN(int32_t& interrupt);

// Until the walk is built, a test may stand in for it; null walks nothing.
using PendingBranchWalk = void (*)(int32_t& interrupt);
PendingBranchWalk& pending_branch_walk();
void SPLISO(int32_t count);
void SPLSYS(int32_t count);

}  // namespace krv
