#pragma once
// Arcs made from other arcs (trimmed, resized) and from points, tangents,
// radii and fillets in space. The constructions in space answer the arc in
// the co-ordinates of the plane they also answer, whose origin is the arc's
// centre. Each answers whether it made a valid arc.
// Implemented in arc_constructions.cpp.
#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_point_vector.h"
#include "language/objects/geometry/maths/mth_2arc.h"
#include "language/objects/geometry/maths/mth_oriented_plane.h"

// The arc from the point's angle to the arc's end, same circle and sense.
bool trimArcStart(const mth2Arc& arc, const D2_Point& point, mth2Arc& out);
// The arc from the arc's start to the point's angle; a full circle becomes
// the circle through the point.
bool trimArcEnd(const mth2Arc& arc, const D2_Point& point, mth2Arc& out);
// The arc of the same start, circle and sense with the given height above
// its chord (a height of the diameter gives the full circle) or chord.
bool arcOfHeight(const mth2Arc& arc, double height, mth2Arc& out);
bool arcOfChord(const mth2Arc& arc, double chord, mth2Arc& out);
// Where the tangents at the ends meet, in space; false from a half circle on.
bool arcTangentPoint(const mth2Arc& arc, const mthOrientedPlane& plane, D3_Point& out);

// From start through a point to end; the normal chooses the plane's sense.
bool arcThroughPoints(const D3_Point& start, const D3_Point& through, const D3_Point& end, const D3_Vector& normal,
                      mth2Arc& arc, mthOrientedPlane& plane);
// Of the radius through the corner q, touching the tangents from p and r.
bool arcBendThrough(const D3_Point& p, const D3_Point& q, const D3_Point& r, const D3_Vector& normal, double radius,
                    mth2Arc& arc, mthOrientedPlane& plane);
// From p to q with the radius, bulging towards r; longer chooses the arc of
// more than a half circle.
bool arcOfRadius(const D3_Point& p, const D3_Point& q, const D3_Point& r, const D3_Vector& normal, double radius,
                 bool longer, mth2Arc& arc, mthOrientedPlane& plane);
// The fillet of the radius in the corner p between the lines to q and r.
bool arcFillet(const D3_Point& p, const D3_Point& q, const D3_Point& r, const D3_Vector& normal, double radius,
               mth2Arc& arc, mthOrientedPlane& plane);
// On the circle of the radius about p, between the touching points of the
// tangents from a1 and from a2; the side point q fixes the working plane.
bool arcAroundPoint(const D3_Point& p, const D3_Point& a1, const D3_Point& a2, const D3_Point& q,
                    const D3_Vector& normal, double radius, mth2Arc& arc, mthOrientedPlane& plane);
