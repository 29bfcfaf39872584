#pragma once
// The directions of a spine and the points and directions of a generic
// section, in the element's own frame.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kShapeUnavailable = 210;

// The spine direction first, then its three further directions (three reals
// each); status 0, kShapeUnavailable, or 211 when the data are missing.
void GSPINY(std::span<const int32_t, 2> element, std::span<float, 12> directions, int32_t& status);
// The section's start, end and two offset points and its four directions
// (three reals each); status 0, kShapeUnavailable, or 211 when the data are
// missing.
void GSGDAT(std::span<const int32_t, 2> element, std::span<float, 12> points, std::span<float, 12> directions,
            int32_t& status);

}  // namespace krv
