#pragma once
// The commands that aim a 3D view gadget: its direction, eye, radius, range
// and walk (VOLUM), its limits box (ALIMI), and the limits of every view
// with automatic limits on, kept as the defaults of new views (ALALL).
// Implemented in view_direction_command.cpp, view_limits_commands.cpp and
// view_command_values.cpp.
#include <array>
#include <cstdint>

namespace krv {

// The messages of the view commands (module 61).
namespace view_command_message {
inline constexpr int32_t kTooManyElements = 201;
inline constexpr int32_t kLimitsRefused = 208;
inline constexpr int32_t kNoView = 226;
inline constexpr int32_t kRadiusNotPositive = 580;
inline constexpr int32_t kRangeNotPositive = 581;
}  // namespace view_command_message

// The command actions (graphs VOLUM, ALIMI and ALALL).
void VOLUM(int32_t& step);
void ALIMI(int32_t& step);
void ALALL(int32_t& step);

// The unit direction of isometric view number n: 1 to 4 look down from the
// south-west, north-west, north-east and south-east corners; a negative
// number looks up; a fraction lies between two corners.
std::array<float, 3> isometric_direction(float number);

// What the command gave last: the position or direction in world
// co-ordinates, or the element identified. False, the failure printed and
// the command abandoned, when it cannot be had.
bool given_world_value(std::array<float, 3>& value);
bool identified_element(std::array<int32_t, 2>& element);

}  // namespace krv
