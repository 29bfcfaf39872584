#pragma once
// The rotational order of sides that arrive at one vertex, for re-linking
// the chains there: a side's arrival direction, whether two arrivals share a
// tangent line, and which of two arrivals comes first turning
// counter-clockwise from a third.
// Implemented in z2q_clock_order.cpp.
#include <cstdint>

namespace krv {

// The unit direction in which the side arrives at its end vertex.
void SIDTAN(const int32_t& side, double& tx, double& ty);
// True when sides a and b, arriving at one vertex, share a tangent line
// there; flag tells which way b lies from a.
bool STOUCH(const int32_t& a, const int32_t& b, bool& flag);
// True when, turning counter-clockwise from s0's arrival, s1's arrival comes
// no later than s2's.
bool CLOCKS(const int32_t& s0, const int32_t& s1, const int32_t& s2);

}  // namespace krv
