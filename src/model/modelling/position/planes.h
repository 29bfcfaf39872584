#pragma once
// The target plane of a move: its origin, normal and offset, through the
// moving point, a given position, another element's box, a marked point's
// end, or at a clearance from them.
// Implemented in planes.cpp and clearances.cpp.
#include <cstdint>

#include "model/modelling/position/positioning_state.h"

namespace krv {

// Actions of their graphs.
void PLANE(int32_t& step);
void DIST(int32_t& step);
void THPLA(int32_t& step);
void PLANP(int32_t& step);
void PLANF(int32_t& step);
void REPLA(int32_t& step);
void PLANC(int32_t& step);

// The command's distance expression in millimetres (inches converted by the
// distance unit); false, the command abandoned, when it fails.
bool distance_value(float& distance);

// The extent along the normal of the current element's predecessor, in the
// frame given; ok false (and (61, 83)) for an element that has no
// predecessor in the matching navigation mode.
void CLEAP(int32_t type, int32_t end_flag, const Vec3f& normal, const ElementWords& frame_element,
           int32_t frame_type, float& extent, bool& ok);

}  // namespace krv
