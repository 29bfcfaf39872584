#pragma once
// The branch checks the walk calls: a branch's head and tail when it is
// opened, each member against the open end, the comparison of the open end
// with the tail when the branch is closed, the connection tests of a
// branch end, and the walk over a structural element with its dispatch to
// the structural checks.
// Implemented in branch_ends.cpp, branch_connections.cpp,
// component_test.cpp and structure_walk.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "checks/consistency/error_list.h"

namespace krv {

// The current element is the branch.
void STBRAN();
// The current element is a branch member of that type.
void TEST(int32_t type);
// Compares an open branch's end with its tail.
void ENDBRA();
// What the branch end (HEAD or TAIL) is connected to; the current element
// is the branch.
void TSTCON(int32_t end, std::span<const int32_t, 2> reference);
// The flow directions of two joined branch ends; bad when both are inlets
// or both outlets (reported).
void TSTLFL(int32_t ownKind, int32_t partnerKind, int32_t end, int32_t partnerEnd, bool& bad);
// The connection type of a branch end against the partner branch's end
// that meets it; the current element is the partner.
void BRACON(std::span<const int32_t, 2> own, int32_t connection, std::span<const int32_t, 5> name5);
// Checks a structural element and its subtree; a member's walk ends with
// its owner current and the indentation as it was before the call.
void CHKST(std::span<int32_t, 2> reference, int32_t type);
void CASTR(std::span<const int32_t, 2> reference, int32_t type);
// The position of the current element; err 1 when it cannot be read.
void FINDP(std::span<float, 3> position, int32_t& err);
// Positions in the open-end and attachment-kind tables, 0 when absent.
int32_t NDCONN(int32_t code);
int32_t NDATTA(int32_t code);

// The five-character name insert of a branch check (HEAD, TAIL or the
// branch end).
std::array<int32_t, 5> branch_check_name(int32_t code);

}  // namespace krv
