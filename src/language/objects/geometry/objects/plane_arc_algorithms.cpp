/*
 * Computes the angles, radii, planes and crossing points that the methods of arcs, planes and
 * point vectors need, without touching tokens or frames. Points in space go through the plane's
 * to2D before they are measured against an arc, and a point vector becomes an mth3Line before it
 * is intersected. The functions that answer a bool give their value through the last parameter,
 * which a caller may use only after true.
 */
#include "language/objects/geometry/maths/arc_constructions.h"
#include "language/objects/geometry/maths/intersections.h"
#include "language/objects/geometry/maths/orientation_angles.h"
#include "language/objects/geometry/objects/geometry_algorithms.h"

namespace krv {

double geo_arc_start_angle_at(const mth2Arc& arc, const mthOrientedPlane& plane, const D3_Point& p) {
    mth2Arc trimmed;
    // A failed trim answers 0.0, which a caller cannot tell from a real angle of 0.
    if (!trimArcStart(arc, plane.to2D(p), trimmed)) return 0.0;
    return trimmed.startAngle().value(mthAngle::NormalisedRadians);
}

double geo_arc_end_angle_at(const mth2Arc& arc, const mthOrientedPlane& plane, const D3_Point& p) {
    mth2Arc trimmed;
    if (!trimArcEnd(arc, plane.to2D(p), trimmed)) return 0.0;
    return trimmed.endAngle().value(mthAngle::NormalisedRadians);
}

double geo_arc_radius_through(const mth2Arc& arc, const mthOrientedPlane& plane, const D3_Point& p) {
    return arc.centre().distance(plane.to2D(p));
}

bool geo_plane_pointvector_intersection(const mthOrientedPlane& plane, const D3_Point& q, const D3_Vector& d,
                                        D3_Point& out) {
    return intersectPlaneLine(plane.plane(), mth3Line(q, d, mth3Line::Segment), out);
}

bool geo_plane_towards(const mthOrientedPlane& plane, const D3_Point& p, mthOrientedPlane& out) {
    std::vector<double> angles;
    // out is left untouched on failure, since the origin and the angles are set only after this
    // test.
    if (!orientationOfDirection((p - plane.origin()).unit(), angles)) return false;
    out.setOrigin(plane.origin());
    out.setOrientation(angles[0], angles[1], angles[2]);
    return true;
}

mthOrientedPlane& geo_pointvector_plane(mthOrientedPlane& out, const D3_Point& q, const D3_Vector& d) {
    std::vector<double> angles;
    if (orientationOfDirection(d, angles)) {
        out = mthOrientedPlane(q, angles[0], angles[1], angles[2]);
    } else {
        // A direction without an orientation gives a plane at the default point with zero angles,
        // not one at q. The caller gets a plane in either case.
        out = mthOrientedPlane(D3_Point(), 0.0, 0.0, 0.0);
    }
    return out;
}

bool geo_pointvector_line_intersection(const D3_Point& q, const D3_Vector& d, const mth3Line& line, D3_Point& out) {
    return geo_nearest_point_of_lines(mth3Line(q, d, mth3Line::Segment), line, out);
}

bool geo_pointvector_pointvector_intersection(const D3_Point& q1, const D3_Vector& d1, const D3_Point& q2,
                                              const D3_Vector& d2, D3_Point& out) {
    return geo_nearest_point_of_lines(mth3Line(q1, d1, mth3Line::Segment), mth3Line(q2, d2, mth3Line::Segment), out);
}

bool geo_pointvector_through(const D3_Point& q, const D3_Vector& d, const D3_Point& p, D3_Point& out) {
    // Cuts the line with the plane through p that has d as its normal, which gives the foot of p
    // on the line: q (0,0,0), d (0,0,1) and p (3,4,5) give (0,0,5).
    return intersectPlaneLine(D3_Plane(d, p), mth3Line(q, d, mth3Line::Segment), out);
}

}  // namespace krv
