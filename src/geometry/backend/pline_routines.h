#pragma once
// The p-line, member-line and section-frame routines that the item classes
// read through the element access helpers: the directions of sections and
// spines, member-line extents, p-line ends and data, joint orientations,
// the section frame and the transform of an attached member. Statuses: 0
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
// The member line's point at one end (end 1 the start, else the end).
void GTMLEX(std::span<const int32_t, 2> element, int32_t type, int32_t end, std::span<float, 3> point,
            int32_t& status);
// The start and end of a p-line of the current element.
void PIPLST(std::span<const int32_t, 2> pline, std::span<float, 3> point, int32_t& status);
void PIPLEN(std::span<const int32_t, 2> pline, std::span<float, 3> point, int32_t& status);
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
// The transform between the structure owning the element and the structure
// owning its attached member.
void SSTRAN(std::span<const int32_t, 2> element, std::span<float, 12> transform);
// Joint fitting data: nothing to read, status 0.
void GSJFDT(int32_t& status);

}  // namespace krv
