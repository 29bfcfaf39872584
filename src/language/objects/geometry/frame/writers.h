#pragma once
// Value-class values written into geometry object variables. Lengths are
// written in the current distance unit except by the _mm writers, which take
// millimetres; ORIGIN receives a copy of the given DBREF. A number that is
// not finite leaves its variable unset, so no macro variable holds NaN.
// Implemented in writers.cpp and new_values.cpp.
#include <cstdint>
#include <string_view>
#include <vector>

#include "database/objects/db_element.h"
#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "language/objects/geometry/maths/mth_2arc.h"
#include "language/objects/geometry/maths/mth_3line.h"
#include "language/objects/geometry/maths/mth_oriented_plane.h"

namespace krv {

void geo_set_member_real(int32_t token, std::string_view member, double value);
void geo_set_member_real_mm(int32_t token, std::string_view member, double value);
void geo_set_real(int32_t token, double value);
void geo_set_real_mm(int32_t token, double value);
void geo_set_member_bool(int32_t token, std::string_view member, bool value);
void geo_set_bool(int32_t token, bool value);
void geo_set_string(int32_t token, std::string_view value);

// EAST, NORTH, UP, then ORIGIN.
void geo_set_position(int32_t token, int32_t origin, const D3_Point& point);
void geo_set_position_mm(int32_t token, int32_t origin, const D3_Point& point);
// A zero direction first raises (2, 891); it is written still.
void geo_set_direction(int32_t token, int32_t origin, const D3_Vector& direction);
void geo_set_orientation(int32_t token, int32_t origin, const std::vector<double>& angles);
void geo_set_orientation_angles(int32_t token, int32_t origin, double alpha, double beta, double gamma);
void geo_set_xyposition(int32_t token, const D2_Point& point);
void geo_set_xyposition_mm(int32_t token, const D2_Point& point);
void geo_set_line(int32_t token, int32_t origin, const D3_Point& start, const D3_Point& end);
void geo_set_line_mm(int32_t token, int32_t origin, const D3_Point& start, const D3_Point& end);
void geo_set_line_from(int32_t token, int32_t origin, const mth3Line& line);
void geo_set_plane(int32_t token, int32_t origin, const D3_Point& point, const std::vector<double>& angles);
// The orientation derived from the normal alone; nothing is written for a
// normal without one.
void geo_set_plane_from(int32_t token, int32_t origin, const mthOrientedPlane& plane);
void geo_set_pointvector(int32_t token, int32_t origin, const D3_Point& point, const D3_Vector& direction);
// The arc's centre is the plane's origin; its angles are written as held.
void geo_set_arc(int32_t token, const mth2Arc& arc, const mthOrientedPlane& plane, int32_t origin);
void geo_set_arc_mm(int32_t token, const mth2Arc& arc, const mthOrientedPlane& plane, int32_t origin);
// New elements at indices 1, 2, ...
void geo_set_real_array(int32_t array, const std::vector<double>& values);
void geo_set_position_array(int32_t array, int32_t origin, const std::vector<D3_Point>& points);
void geo_set_position_array_mm(int32_t array, int32_t origin, const std::vector<D3_Point>& points);
void geo_set_arc_array(int32_t array, const std::vector<mth2Arc>& arcs, const mthOrientedPlane& plane, int32_t origin);

// New unnamed variables whose ORIGIN names the element; numbers as given.
int32_t geo_new_dbref(const DB_Element& element);
int32_t geo_new_position(const D3_Point& point, const DB_Element& origin);
int32_t geo_new_direction(const D3_Vector& direction, const DB_Element& origin);
int32_t geo_new_orientation(const D3_Matrix& matrix, const DB_Element& origin);
// The element REF1 and REF2 name; the null element when either is missing.
DB_Element& geo_dbref_element(DB_Element& element, int32_t dbref);
// Single precision, for drawing.
void geo_point_to_floats(const D3_Point& point, float out[3]);

}  // namespace krv
