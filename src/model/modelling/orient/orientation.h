#pragma once
// Orientation of the current element: clauses that send an axis of the
// element along a direction, flips end for end, p-point numbers and angle
// values. Orientations are 3 x 3 by columns (the element's X, Y and Z axes
// in its owner's frame).
// Implemented in orient/.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

using Direction3 = std::array<float, 3>;

// One axis clause: an axis of the element (in its own frame) and the
// direction it is to take (in the element's present frame). Shared with the
// rotate-to-align and connection commands.
struct AxisClause {
    Direction3 axis{};
    Direction3 target{};
};
AxisClause& axis_clause();

// The angle value in degrees that the angle phrases leave for the commands
// that take an angle, and the first direction of a two-direction angle.
struct AngleValue {
    float degrees = 0.0F;
    Direction3 first_direction{};
};
AngleValue& angle_value();

// The working record of the orientation command: the element, the p-point a
// direction clause sets, and the two clauses A onto B and C onto D (A holds
// three orientation angles while they are given one by one).
struct OrientationWork {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t ppoint = 0;
    Direction3 a{};
    Direction3 b{};
    Direction3 c{};
    Direction3 d{};
};
OrientationWork& orientation_work();

// Completes a single clause with the axis that the element keeps as close
// as it can to its owner's same axis (Z, then Y, then X).
void ORIDEF(std::span<const float, 3> a, std::span<const float, 3> b, std::span<float, 3> c, std::span<float, 3> d,
            bool& ok);
// The orientation (and the local axes of an attachment) that takes A onto B
// and C as near as it can onto D, stored on the current element.
void STORI(std::span<const int32_t, 2> element, int32_t type, std::span<const float, 3> a,
           std::span<const float, 3> b, std::span<const float, 3> c, std::span<const float, 3> d, bool& ok);
// The same for the local-axes orientation.
void STLAX(std::span<const int32_t, 2> element, int32_t type, std::span<const float, 3> a,
           std::span<const float, 3> b, std::span<const float, 3> c, std::span<const float, 3> d, bool& ok);
// Flips the current element end for end: a section's ends, directions, end
// references and its members' distances along it; a component's arrive and
// leave p-points.
void STFLIP(std::span<const int32_t, 2> element, int32_t type);
// Whether the angle between the two p-points follows the element's angle
// attribute.
bool LVARNG(int32_t ppoint1, int32_t ppoint2);
// Sends the p-point along the direction (in the owner's frame), choosing the
// angle attribute (LDRANG) or keeping it (LDRFIX); false, with its message,
// when it cannot. LDRANG leaves angle and orientation as they were then.
bool LDRANG(int32_t ppoint, std::span<const float, 3> direction, std::span<const float, 3> target);
bool LDRFIX(int32_t ppoint, std::span<const float, 3> direction, std::span<const float, 3> target);

// The actions of the orientation command graphs.
void PAORL(int32_t& step);
void ANGLE(int32_t& step);
void ANGUL(int32_t& step);
void ORI(int32_t& step);
void ORIEN(int32_t& step);

}  // namespace krv
