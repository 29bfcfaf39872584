#pragma once
// Circles and arcs tangent to three lines, in a plane and in space, and the
// weights of a point in a triangle that choose among them.
// Implemented in tangent_circles.cpp.
#include <vector>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_point_vector.h"
#include "language/objects/geometry/maths/line2.h"
#include "language/objects/geometry/maths/mth_2arc.h"
#include "language/objects/geometry/maths/mth_3line.h"
#include "language/objects/geometry/maths/mth_oriented_plane.h"

// The circles tangent to the three lines: for a triangle the inscribed one
// first as a full circle, then the escribed ones as arcs through their points
// of contact; for two parallel lines cut by a third, two arcs. False when no
// two lines meet or an arc comes out invalid (three lines through one point);
// the arcs found before stay in the list.
bool circlesTangentToThreeLines(const Line2& l0, const Line2& l1, const Line2& l2, std::vector<mth2Arc>& out);
// The same for lines in space, worked in the plane through position normal
// to direction: the one circle on the position's side of the lines, answered
// in a plane about its centre.
bool arcTangentToThreeLines(const mth3Line& m0, const mth3Line& m1, const mth3Line& m2, const D3_Point& position,
                            const D3_Vector& direction, mth2Arc& arc, mthOrientedPlane& plane);
// Appends the weights of q in the triangle: of the two corners after the base
// corner (the first at the origin, else corner 2), then of the base corner.
bool barycentricWeights(const std::vector<D2_Point>& triangle, const D2_Point& q, std::vector<double>& out);
