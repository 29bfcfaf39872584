#pragma once
// The geometric methods of POSITION and DIRECTION, as callbacks of the object
// callback table: each takes the call's tokens (the object first) and their
// count and answers its result variable, unset after a failure.
// Implemented in position_methods.cpp and direction_methods.cpp.
#include <cstdint>
#include <span>

namespace krv {

using GeoMethod = int32_t(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

GeoMethod geo_position_angle;
GeoMethod geo_position_midpoint;
GeoMethod geo_position_distance;
GeoMethod geo_position_distance_line;
GeoMethod geo_position_distance_plane;
GeoMethod geo_position_distance_arc;
GeoMethod geo_position_line;
GeoMethod geo_position_arc;
GeoMethod geo_position_near;
GeoMethod geo_position_plane;
GeoMethod geo_position_offset;
GeoMethod geo_position_direction;
GeoMethod geo_position_arc_through;
GeoMethod geo_position_arc_bend;
GeoMethod geo_position_arc_fillet;
GeoMethod geo_position_arc_radius;
GeoMethod geo_position_arc_centre;
GeoMethod geo_position_arc_three_lines;

GeoMethod geo_direction_opposite;
GeoMethod geo_direction_angle;
GeoMethod geo_direction_bisect;
GeoMethod geo_direction_orthogonal;
GeoMethod geo_direction_dot;
GeoMethod geo_direction_cross;
GeoMethod geo_direction_is_parallel;
GeoMethod geo_direction_projected;

}  // namespace krv
