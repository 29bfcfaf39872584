#pragma once
// Where the current element goes: an absolute target, a displacement, or a
// bottom-or-top target, from the moving point (the end of the element's
// predecessor, a marked p-point) and the direction it moves along.
// Implemented in route_motion.cpp, absolute_moves.cpp, relative_moves.cpp,
// ppoint_moves.cpp and bottom_top_moves.cpp.
#include <cstdint>

#include "model/modelling/position/positioning_state.h"

namespace krv {

// Actions of their graphs.
void ABSOL(int32_t& step);
void PPPOS(int32_t& step);
void RELAT(int32_t& step);
void DEBYPS(int32_t& step);
void RELMO(int32_t& step);
void POLAR(int32_t& step);
void BOTOP(int32_t& step);

// MOVDIR statuses.
inline constexpr int32_t kRouteDirectionFound = 0;
inline constexpr int32_t kNotInRoute = 1;
inline constexpr int32_t kNoRouteDirection = 2;

// The movement direction of the current element (co-ordinate-system frame);
// (1, 0, 0) with status 1 or 2.
void MOVDIR(Vec3f& direction, int32_t end_selector, int32_t& status);
// The movement origin of the current element (co-ordinate-system frame); ok
// false when the predecessor is not positioned (its origin is used).
void MOVORG(Vec3f& origin, int32_t end_selector, bool& ok);
// The foot of p-point n on the component's arrive axis (word NEXT) or leave
// axis, in the element's own frame; zero when a p-point is missing.
void POSOFF(Vec3f& offset, int32_t navigation_word, int32_t ppoint);

// The point where the movement origin's line along the movement direction
// meets the target plane; false, and the state not valid, when the direction
// lies in the plane.
bool target_on_plane(const Vec3f& from, Vec3f& target);
// Raises (61, 41) or (61, 42) for a MOVDIR status that found no direction.
void report_route_status(int32_t status);

// The parts of PPPOS and BOTOP.
void PPPOS1(bool& pin_flag, bool& own_flag);
void PPPOS2(bool pin_flag);
void PPPOS5(bool pin_flag, bool own_flag);
void BOTOP1();
void BOTOP3();

}  // namespace krv
