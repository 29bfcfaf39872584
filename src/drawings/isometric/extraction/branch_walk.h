#pragma once
// What the generation run needs of the branch walk and the spool runs: the
// walk of the current pipe from its start branch, and the extractions of the
// spool add list, one per entry or one for all, and the tube specification
// at a branch end.
// Implemented in branch_walk.cpp, end_connections.cpp and (the spool runs)
// spool_runs.cpp.
#include <array>
#include <cstdint>

namespace krv {

void PBRAN(int32_t& interrupt);

// A test of the generation run may put its own walk in place of the pipe
// walk; null walks the pipe.
using BranchWalkOverride = void (*)(int32_t& interrupt);
BranchWalkOverride& branch_walk_override();
// The tube specification at the head (head set) or tail end of the current
// branch; null when there is none.
void CONTUB(bool head, std::array<int32_t, 2>& specification);
void SPLISO(int32_t count);
void SPLSYS(int32_t count);

}  // namespace krv
