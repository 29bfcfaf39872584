#pragma once
// The branches to number collected into the branch list and walked in chains
// along their connections.
// Implemented in branch_collection.cpp and branch_chaining.cpp.
#include <array>
#include <cstdint>

namespace krv {

// The branch list filled from the identified element.
void PRTBSC();
// The current element appended to the branch list when it is a branch.
void PRTLST();
// Every listed branch walked, chained head to tail, then the end adjustment.
void PRTCRE();
// One branch: its head connection, head parts and members.
void PRTCRB(const std::array<int32_t, 2>& branch);
// The per-branch fields of the work record reset.
void PRTINB();

}  // namespace krv
