#pragma once
// The check of a component's angle against the limits its specification
// holds.
// Implemented in angle_checks.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Result 1: above the maximum by more than 0.001; 2: below the minimum (2
// when both); 0: within; -1: the specification cannot be reached. The limits
// are 0 when not found.
void CHKANG(int32_t type, std::span<const int32_t, 2> specification, float angle, int32_t& result, float& minimum,
            float& maximum);

}  // namespace krv
