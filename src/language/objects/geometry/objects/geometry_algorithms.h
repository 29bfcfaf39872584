#pragma once
// The computations behind the LINE, ARC, PLANE and POINTVECTOR methods, on
// values in world co-ordinates and the units they carry. Lines given by two
// points count as infinite where a function asks whether a point lies on
// them. Only the overlap, union, nearest-point and extend-to-plane functions
// raise errors of their own (module 2); the rest answer by their result.
// Implemented in line_algorithms.cpp and plane_arc_algorithms.cpp.
#include <vector>

#include "geometry/values/d3_point_vector.h"
#include "language/objects/geometry/maths/mth_2arc.h"
#include "language/objects/geometry/maths/mth_3line.h"
#include "language/objects/geometry/maths/mth_oriented_plane.h"

namespace krv {

D3_Vector geo_line_direction(const D3_Point& s, const D3_Point& e);
// The new end S + d L; d is not normalised.
D3_Point geo_line_redirect(const D3_Point& s, const D3_Point& e, const D3_Vector& d);
// On the infinite line within 1e-6.
bool geo_line_contains(const D3_Point& s, const D3_Point& e, const D3_Point& p);
// The foot of p lies on the segment, ends included.
bool geo_line_projects_onto(const D3_Point& s, const D3_Point& e, const D3_Point& p);
D3_Point geo_line_nearest_point(const D3_Point& s, const D3_Point& e, const D3_Point& p);
D3_Point geo_line_point_at(const D3_Point& s, const D3_Point& e, double t);
double geo_line_length(const D3_Point& s, const D3_Point& e);
double geo_line_line_distance(const D3_Point& s1, const D3_Point& e1, const D3_Point& s2, const D3_Point& e2);
double geo_line_point_distance(const D3_Point& s, const D3_Point& e, const D3_Point& p);
// The orientation of a plane across the line; appended to out.
std::vector<double>& geo_line_normal_angles(std::vector<double>& out, const D3_Point& s, const D3_Point& e);
D3_Point geo_line_set_length_end(const D3_Point& s, const D3_Point& e, double a);
D3_Point geo_line_set_length_start(const D3_Point& s, const D3_Point& e, double a);
D3_Point geo_line_towards(const D3_Point& s, const D3_Point& e, const D3_Point& p);
D3_Point geo_line_extend_start(const D3_Point& s, const D3_Point& e, double a);
D3_Point geo_line_extend_end(const D3_Point& s, const D3_Point& e, double a);
// Through p with the same length and extent along the direction.
mth3Line geo_line_parallel_through(const D3_Point& s, const D3_Point& e, const D3_Point& p);
mth3Line geo_line_offset(const D3_Point& s, const D3_Point& e, const D3_Vector& d, double a);
// Of two parallel lines ((2, 872) otherwise): their common part (false, no
// message, when there is none), or the line that spans both.
bool geo_line_overlap(const D3_Point& s1, const D3_Point& e1, const D3_Point& s2, const D3_Point& e2, mth3Line& out);
bool geo_line_union(const D3_Point& s1, const D3_Point& e1, const D3_Point& s2, const D3_Point& e2, mth3Line& out);
// The line with its start or end moved to where it meets the plane; (2, 873)
// when it does not.
bool geo_line_extend_start_to_plane(const D3_Point& s, const D3_Point& e, const mthOrientedPlane& plane, mth3Line& out);
bool geo_line_extend_end_to_plane(const D3_Point& s, const D3_Point& e, const mthOrientedPlane& plane, mth3Line& out);
// Where the lines meet, or the midpoint of their nearest points; false for
// parallel lines.
bool geo_nearest_point_of_lines(const mth3Line& a, const mth3Line& b, D3_Point& out);
// The same for two lines by their ends; (2, 870) when there is none.
D3_Point geo_line_line_nearest(const D3_Point& s1, const D3_Point& e1, const D3_Point& s2, const D3_Point& e2);

// Radians, 0 to 2 pi, of the arc started (or ended) towards p; 0 when p is
// at the centre.
double geo_arc_start_angle_at(const mth2Arc& arc, const mthOrientedPlane& plane, const D3_Point& p);
double geo_arc_end_angle_at(const mth2Arc& arc, const mthOrientedPlane& plane, const D3_Point& p);
// The distance in the plane from the centre to p.
double geo_arc_radius_through(const mth2Arc& arc, const mthOrientedPlane& plane, const D3_Point& p);

bool geo_plane_pointvector_intersection(const mthOrientedPlane& plane, const D3_Point& q, const D3_Vector& d,
                                        D3_Point& out);
// The plane at its origin turned to face p.
bool geo_plane_towards(const mthOrientedPlane& plane, const D3_Point& p, mthOrientedPlane& out);
// The plane at q across d; the world frame when d has no orientation.
mthOrientedPlane& geo_pointvector_plane(mthOrientedPlane& out, const D3_Point& q, const D3_Vector& d);
bool geo_pointvector_line_intersection(const D3_Point& q, const D3_Vector& d, const mth3Line& line, D3_Point& out);
bool geo_pointvector_pointvector_intersection(const D3_Point& q1, const D3_Vector& d1, const D3_Point& q2,
                                              const D3_Vector& d2, D3_Point& out);
// The foot of the perpendicular from p on the point vector's line.
bool geo_pointvector_through(const D3_Point& q, const D3_Vector& d, const D3_Point& p, D3_Point& out);

}  // namespace krv
