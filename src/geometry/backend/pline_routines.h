#pragma once
// The p-line and section-frame routines that the item classes read through
// the element access helpers: the directions of sections and spines, p-line
// data, joint-line orientations and the section frame. Statuses: 0
// success, 210 an element the p-lines do not serve, 211 data missing.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kPlineDataMissing = 211;

// The start, end, reference and axis directions of the current section,
// generic section or spine.
void GTDIRS(std::span<float, 3> start, std::span<float, 3> end, std::span<float, 3> reference,
            std::span<float, 3> axis, int32_t& status);
// The orientation turned onto the joint line and the joint line's position
// in the profile.
void GJLORI(std::span<const int32_t, 2> element, std::span<const float, 9> orientation,
            std::span<float, 9> turned, float& x, float& y, int32_t& status);
// The p-line of the current element with the key, and the set holding it;
// both null when none has it.
void GTPLID(int32_t key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set);
// The catalogue data of a p-line, its neutral axis and its joint line (the
// differences of their points in the profile plane).
void GPDATA(std::span<const int32_t, 2> pline, std::span<float> pline_data, std::span<float> neutral_axis,
            std::span<float> joint_line, int32_t& status);
// The section frame of the current element of the type, its two end
// positions and directions and its catalogue reference.
void GTSTDT(int32_t type, std::span<float, 12> frame, std::span<float, 3> start, std::span<float, 3> start_direction,
            std::span<float, 3> end, std::span<float, 3> end_direction, std::span<int32_t, 2> catalogue,
            int32_t& status);

}  // namespace krv
