#pragma once
// Geometry object variables read into value-class values. Lengths stay in
// the current distance unit except in the _mm readers, which give
// millimetres; angles are degrees. Each answers true on success; after a
// failure its outputs may be partly filled and are not to be used. A number
// that is not finite is not read.
// Implemented in readers.cpp, relative_readers.cpp and grid_readers.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_point_vector.h"
#include "language/objects/geometry/grids/irregular_cartesian_grid.h"
#include "language/objects/geometry/grids/irregular_polar_grid.h"
#include "language/objects/geometry/grids/regular_cartesian_grid.h"
#include "language/objects/geometry/maths/mth_2arc.h"
#include "language/objects/geometry/maths/mth_3line.h"
#include "language/objects/geometry/maths/mth_oriented_plane.h"

namespace krv {

// Argument i of a call as a whole number, truncated towards zero; 0 when it
// is no number (the drawing methods' aid number and attributes).
int32_t geo_whole_number(std::span<const int32_t> tokens, std::size_t i);

// Millimetres per unit of the current distance unit: 1, or 25.4.
double geo_millimetre_factor();

bool geo_member_real(int32_t token, std::string_view member, double& value);
bool geo_member_real_mm(int32_t token, std::string_view member, double& value);
bool geo_real(int32_t token, double& value);
bool geo_real_mm(int32_t token, double& value);
bool geo_member_bool(int32_t token, std::string_view member, bool& value);
bool geo_bool(int32_t token, bool& value);
bool geo_string(int32_t token, std::string& value);

// EAST, NORTH, UP of any object that has them; ORIGIN is not looked at.
bool geo_position(int32_t token, D3_Point& point);
bool geo_position_mm(int32_t token, D3_Point& point);
// Not normalised; within 1e-6 of zero on every axis it raises (2, 891).
bool geo_direction(int32_t token, D3_Vector& direction);
bool geo_orientation(int32_t token, double& alpha, double& beta, double& gamma);
bool geo_xyposition(int32_t token, D2_Point& point);
bool geo_xyposition_mm(int32_t token, D2_Point& point);
// Fails quietly when the ends coincide within 1e-6.
bool geo_line_ends(int32_t token, D3_Point& start, D3_Point& end);
// Coincident ends raise (2, 876).
bool geo_line(int32_t token, mth3Line& line);
bool geo_pointvector(int32_t token, D3_Point& point, D3_Vector& direction);
// From the POSITION along the DIRECTION.
bool geo_pointvector_line(int32_t token, mth3Line& line);
bool geo_plane(int32_t token, mthOrientedPlane& plane);
bool geo_plane_mm(int32_t token, mthOrientedPlane& plane);
// The arc about the origin of its plane, its angles as held; fails for
// angles within 1e-6 of each other or a radius not above 1e-6.
bool geo_arc(int32_t token, mthOrientedPlane& plane, mth2Arc& arc);
bool geo_arc_mm(int32_t token, mthOrientedPlane& plane, mth2Arc& arc);
bool geo_arc_members(int32_t token, double& start, double& end, double& radius, bool& sense);
bool geo_arc_members_mm(int32_t token, double& start, double& end, double& radius, bool& sense);

// Spacings above 1e-6; the listed grids need two or more per axis and take
// at most geo_grid_list_limit entries, as do the polar grid's lists.
inline constexpr std::size_t geo_grid_list_limit = 10000;
bool geo_linear_grid(int32_t token, mth::Regular_Cartesian_Grid& grid);
bool geo_plant_grid(int32_t token, mth::Irregular_Cartesian_Grid& grid);
bool geo_radial_grid(int32_t token, mth::Irregular_Polar_Grid& grid);

// Elements 1 to the size, every one set; an empty array is refused.
bool geo_real_array_dense(int32_t array, std::vector<double>& values);
// Elements 1 to the size; fails at the first absent or not a number.
bool geo_real_array(int32_t array, std::vector<double>& values);
// Every defined element, set or not, in index order; false when a type is
// given and some element is of another (all are listed still).
bool geo_array_elements(int32_t array, std::vector<int32_t>& elements, std::string_view type);

// Read from a copy re-expressed relative to the DBREF; the object is left
// as it is. A world ORIGIN is copied as it stands.
bool geo_position_wrt(int32_t token, int32_t dbref, D3_Point& point);
bool geo_position_wrt_mm(int32_t token, int32_t dbref, D3_Point& point);
bool geo_orientation_wrt(int32_t token, int32_t dbref, double& alpha, double& beta, double& gamma);
bool geo_line_wrt(int32_t token, int32_t dbref, D3_Point& start, D3_Point& end);
bool geo_line_wrt_mm(int32_t token, int32_t dbref, D3_Point& start, D3_Point& end);
bool geo_arc_wrt(int32_t token, int32_t dbref, mthOrientedPlane& plane, mth2Arc& arc);
bool geo_arc_wrt_mm(int32_t token, int32_t dbref, mthOrientedPlane& plane, mth2Arc& arc);
// WRT always runs, a world ORIGIN too.
bool geo_position_in(int32_t token, int32_t dbref, D3_Point& point);
bool geo_position_in_mm(int32_t token, int32_t dbref, D3_Point& point);
bool geo_orientation_in(int32_t token, int32_t dbref, double& alpha, double& beta, double& gamma);
bool geo_direction_in(int32_t token, int32_t dbref, D3_Vector& direction);

}  // namespace krv
