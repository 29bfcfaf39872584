#pragma once
// P-lines of members as lines in space, and the meetings with planes and
// feet of perpendiculars that the joint, point and check routines take of
// them.
// Implemented in member_lines.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "geometry/values/mathlib_arith.h"

namespace krv::member_lines {

using mathlib::Vec3;

// A p-line of a member (null: the member's own axis) as GSPLNU gives it:
// its ends, its unit direction from start to end (its z at the start when it
// has no length) and its y and z directions at both ends.
struct SpaceLine {
    Vec3 start{};
    Vec3 end{};
    Vec3 direction{};
    Vec3 y_start{};
    Vec3 z_start{};
    Vec3 y_end{};
    Vec3 z_end{};
};

// The line of the p-line of the element, which must be current; GSPLNU's
// status.
int32_t pline_line(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, SpaceLine& line);
// The p-line of the key on the current element, or its neutral axis when
// the key is 0 or names none (null when it has neither).
std::array<int32_t, 2> pline_or_neutral_axis(int32_t key);
// Where p + s d meets the plane through q normal to n; false, out untouched,
// when the line runs parallel to it.
bool meet_plane(const Vec3& p, const Vec3& d, const Vec3& q, const Vec3& n, Vec3& out);
// The point at the distance from the current section's start along its
// axis; GTPSPE's or GTDIRS's status.
int32_t point_along(float distance, Vec3& point);
// The arrive p-point of the current element: its position and direction;
// false (zeros and +Z) when it has none.
bool arrive_point(Vec3& position, Vec3& direction);
// The foot of the perpendicular from p on the line through point along the
// unit direction.
Vec3 foot_on(const Vec3& point, const Vec3& direction, const Vec3& p);

}  // namespace krv::member_lines
