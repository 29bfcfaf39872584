#pragma once
// Whether an element is the current element's neighbour in its owner's
// member list, and which of its p-points faces the current element. A
// refusal raises its message of module 7; the current element and its list
// position come back as they were on every path.
// Implemented in dbgenlib/neighbour_tests.cpp.
#include <cstdint>
#include <span>

namespace krv {

// One step (NATTA) from the current element in the direction (NEXT or PREV)
// must reach expected (else (7, 14)). When the step leaves the list, expected
// is the head-and-tail owner: facing 1 on the previous side, 2 on the next,
// and that end's connected logical must be true. A member reached faces with
// its leave number on the previous side and its arrive number on the next,
// and must be positioned. Either failure is (7, 23).
bool LNEIGH(int32_t direction, std::span<const int32_t, 2> expected, int32_t expected_type, int32_t& facing);
// LNEIGH towards the side of the current element's p-point: previous for its
// arrive number, next for its leave number; any other number is (7, 39)
// with the number as insert 1.
bool LVALAJ(int32_t number, std::span<const int32_t, 2> expected, int32_t expected_type, int32_t& facing);

}  // namespace krv
