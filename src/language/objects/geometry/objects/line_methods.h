#pragma once
// The methods of LINE as callbacks of the object callback table: each takes
// the call's tokens (the object first) and their count and answers its
// result variable, unset after a failure. Implemented in line_methods.cpp
// and line_intersections.cpp.
#include <vector>

#include "geometry/values/d3_point_vector.h"
#include "language/objects/geometry/maths/mth_2arc.h"
#include "language/objects/geometry/maths/mth_oriented_plane.h"
#include "language/objects/geometry/objects/position_methods.h"

namespace krv {

// Where the line through a and b, projected into the arc's plane, meets the
// arc's full circle, in space; one point of the circle, at the projection's
// angle, when the projections coincide. onto_circle puts each crossing on
// the circle at its angle.
std::vector<D3_Point> geo_arc_crossings(const mthOrientedPlane& plane, const mth2Arc& arc, const D3_Point& a,
                                        const D3_Point& b, bool onto_circle);

GeoMethod geo_line_construct;
GeoMethod geo_line_direction_method;
GeoMethod geo_line_redirect_method;
GeoMethod geo_line_length_method;
GeoMethod geo_line_distance_position;
GeoMethod geo_line_distance_line;
GeoMethod geo_line_near;
GeoMethod geo_line_proportion;
GeoMethod geo_line_on;
GeoMethod geo_line_on_projected;
GeoMethod geo_line_plane;
GeoMethod geo_line_pointvector;
GeoMethod geo_line_set_length_end_method;
GeoMethod geo_line_set_length_start_method;
GeoMethod geo_line_towards_method;
GeoMethod geo_line_from;
GeoMethod geo_line_to;
GeoMethod geo_line_extend_start_method;
GeoMethod geo_line_extend_end_method;
GeoMethod geo_line_extend_start_plane;
GeoMethod geo_line_extend_end_plane;
GeoMethod geo_line_reverse_sense;
GeoMethod geo_line_projected;
GeoMethod geo_line_parallel;
GeoMethod geo_line_offset_method;
GeoMethod geo_line_overlap_method;
GeoMethod geo_line_union_method;
GeoMethod geo_line_intersection_line;
GeoMethod geo_line_intersection_plane;
GeoMethod geo_line_intersection_pointvector;
GeoMethod geo_line_intersections_arc;
GeoMethod geo_line_draw;

}  // namespace krv
