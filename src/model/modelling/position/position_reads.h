#pragma once
// Small reads and conversions the positioning steps share.
// Implemented in position_reads.cpp.
#include <array>
#include <cstdint>

#include "model/modelling/position/positioning_state.h"

namespace krv::position_reads {

using Transform = std::array<float, 12>;

// The transform from the element's frame into the co-ordinate system's;
// false when either cannot be reached.
bool into_frame(const ElementWords& element, Transform& transform);
// A point or a direction of the element's frame in the co-ordinate system's;
// false (the value as it was) when the frames cannot be related.
bool point_into_frame(const ElementWords& element, Vec3f& point);
bool direction_into_frame(const ElementWords& element, Vec3f& direction);
// The current element's origin in the co-ordinate-system frame.
bool element_origin(Vec3f& origin);
// The marked point taken as the reference point (position, direction,
// diameter; its p-point number as the end selector), in the co-ordinate-
// system frame; false, and the state not valid, without a mark or when its
// frame cannot be related. pin: the mark is a construction pin.
bool take_marked_point(bool& pin);
// The rotation of a transform alone.
Transform rotation_only(Transform transform);
// Raises the message and marks the command as one that cannot be carried
// out.
void refuse_step(int32_t module, int32_t number);
// Raises the message with the element as insert 1.
void raise_with_element(int32_t module, int32_t number, const ElementWords& element);

}  // namespace krv::position_reads
