// The methods of PLANE: its normal, plane co-ordinates, nearest points,
// turning, and where it meets lines, planes, point vectors and arcs.
#include <vector>

#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/maths/intersections.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/objects/geometry_algorithms.h"
#include "language/objects/geometry/objects/line_methods.h"
#include "language/objects/geometry/objects/plane_methods.h"

namespace krv {

// Works on the caller's tokens directly: tokens[0] is the new plane, then its position and its
// orientation. The point and the three angles are read only to prove that the arguments can be
// used, and are then dropped.
int32_t geo_plane_construct(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    D3_Point p;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    // The size is tested before any token is indexed, and the position before the orientation. A
    // failure raises the error and leaves both members of the object alone.
    if (tokens.size() < 3 || !geo_position(tokens[1], p) || !geo_orientation(tokens[2], alpha, beta, gamma)) {
        geo_raise_error(2, 785, true);
        return 0;
    }
    // Assigns the tokens themselves, and only after both were read, so the plane is not left half
    // built.
    zek_assign(zek_member(tokens[0], "POSITION"), tokens[1]);
    zek_assign(zek_member(tokens[0], "ORIENTATION"), tokens[2]);
    return 0;
}

int32_t geo_plane_direction(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "DIRECTION");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    // The plane is the object itself, copy(0). The methods below read it in the same way and then
    // their arguments from copy(1) on.
    if (!geo_plane(frame.copy(0), plane)) return frame.fail(785);
    geo_set_direction(frame.result(), frame.world(), plane.normal());
    return frame.result();
}

int32_t geo_plane_three_d_position(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    D2_Point q;
    if (!geo_plane(frame.copy(0), plane) || !geo_xyposition(frame.copy(1), q)) return frame.fail(785);
    // q is measured along the plane's own axes from its origin; to3D turns it into a point in
    // space. The method below goes the other way.
    geo_set_position(frame.result(), frame.world(), plane.to3D(q));
    return frame.result();
}

int32_t geo_plane_xy_offset(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "XYPOSITION");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    D3_Point p;
    if (!geo_plane(frame.copy(0), plane) || !geo_position(frame.copy(1), p)) return frame.fail(785);
    // The writer takes no world here, because the two co-ordinates belong to the plane and not to
    // a frame in space. The height above the plane is lost: a position and its foot on the plane
    // give the same answer.
    geo_set_xyposition(frame.result(), plane.to2D(p));
    return frame.result();
}

int32_t geo_plane_near(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    D3_Point p;
    if (!geo_plane(frame.copy(0), plane) || !geo_position(frame.copy(1), p)) return frame.fail(785);
    // The nearest point of a plane is the position's projection onto it, so a position already in
    // the plane comes back as itself, up to rounding.
    geo_set_position(frame.result(), frame.world(), plane.project(p));
    return frame.result();
}

int32_t geo_plane_towards_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "PLANE");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    D3_Point p;
    if (!geo_plane(frame.copy(0), plane) || !geo_position(frame.copy(1), p)) return frame.fail(785);
    mthOrientedPlane turned;
    // geo_plane_towards keeps the origin and turns only the axes. If it finds no orientation, the
    // result stays unset and no error is raised.
    if (geo_plane_towards(plane, p, turned)) geo_set_plane_from(frame.result(), frame.world(), turned);
    return frame.result();
}

int32_t geo_plane_line(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "LINE");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    double length = 0.0;
    if (!geo_plane(frame.copy(0), plane) || !geo_real(frame.copy(1), length)) return frame.fail(785);
    // The line starts at the origin and runs along the normal. With origin (1,1,0), normal (0,0,1)
    // and length 5 it goes to (1,1,5). A negative length puts the end on the other side, and 0
    // gives coincident ends.
    geo_set_line(frame.result(), frame.world(), plane.origin(), plane.origin() + plane.normal() * length);
    return frame.result();
}

int32_t geo_plane_pointvector(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POINTVECTOR");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    if (!geo_plane(frame.copy(0), plane)) return frame.fail(785);
    geo_set_pointvector(frame.result(), frame.world(), plane.origin(), plane.normal());
    return frame.result();
}

int32_t geo_plane_intersection_line(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth3Line line;
    if (!geo_plane(frame.copy(0), plane) || !geo_line(frame.copy(1), line)) return frame.fail(785);
    D3_Point point;
    // A separate number for arguments that were read well but do not meet, so that a script can
    // tell this from the 785 of a bad argument.
    if (!intersectPlaneLine(plane.plane(), line, point)) return frame.fail(873);
    geo_set_position(frame.result(), frame.world(), point);
    return frame.result();
}

int32_t geo_plane_intersection_plane(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "LINE");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mthOrientedPlane other;
    if (!geo_plane(frame.copy(0), plane) || !geo_plane(frame.copy(1), other)) return frame.fail(785);
    mth3Line line;
    if (!intersectPlanes(plane.plane(), other.plane(), line)) return frame.fail(874);
    // The line of intersection has no ends of its own, so they are taken as the feet of the two
    // planes' origins. For z = 0 with origin (1,2,0) and y = 0 with origin (7,0,4) the line is the
    // x axis, and the result runs from (1,0,0) to (7,0,0).
    const D3_Point start = line.nearestPoint(plane.origin());
    // Not const, since it is replaced below when the two feet coincide, as they do for planes that
    // share an origin. The end then lies 1000 along the line's direction, so the result keeps two
    // distinct ends.
    D3_Point end = line.nearestPoint(other.origin());
    // Feet that coincide give the line a length of its own.
    if (start.distance(end) <= 1e-6) end = start + line.direction().unit() * 1000.0;
    geo_set_line(frame.result(), frame.world(), start, end);
    return frame.result();
}

int32_t geo_plane_intersection_planes(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane a;
    mthOrientedPlane b;
    mthOrientedPlane c;
    if (!geo_plane(frame.copy(0), a) || !geo_plane(frame.copy(1), b) || !geo_plane(frame.copy(2), c)) {
        return frame.fail(785);
    }
    D3_Point point;
    // Three planes that share no single point answer with the same 874 as two planes that share no
    // line.
    if (!intersectPlanes(a.plane(), b.plane(), c.plane(), point)) return frame.fail(874);
    geo_set_position(frame.result(), frame.world(), point);
    return frame.result();
}

int32_t geo_plane_intersection_pointvector(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    D3_Point q;
    D3_Vector d;
    if (!geo_plane(frame.copy(0), plane) || !geo_pointvector(frame.copy(1), q, d)) return frame.fail(785);
    D3_Point point;
    // Goes through the function that the POINTVECTOR method uses too, with the same error, so the
    // question gets the same answer from either side.
    if (!geo_plane_pointvector_intersection(plane, q, d, point)) return frame.fail(875);
    geo_set_position(frame.result(), frame.world(), point);
    return frame.result();
}

int32_t geo_plane_intersections_arc(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARRAY");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mthOrientedPlane arc_plane;
    mth2Arc arc;
    if (!geo_plane(frame.copy(0), plane) || !geo_arc(frame.copy(1), arc_plane, arc)) return frame.fail(785);
    mth3Line line;
    // The length of the cross product of two unit normals is the sine of the angle between them,
    // so planes within about 0.00006 degrees of parallel are refused. This covers coincident
    // planes and opposite normals as well. It is tested before the planes are intersected, as the
    // crossing line of nearly parallel planes is badly determined.
    if (plane.normal().cross(arc_plane.normal()).length() <= 1e-6 ||
        !intersectPlanes(plane.plane(), arc_plane.plane(), line)) {
        return frame.fail(874);
    }
    // Both points of the line lie in the arc's plane already, so projecting them changes nothing
    // beyond rounding. The crossings are those with the full circle: points outside the arc's own
    // sweep are in the array too.
    geo_set_position_array(frame.result(), frame.world(),
                           geo_arc_crossings(arc_plane, arc, line.start(), line.end(), false));
    return frame.result();
}

}  // namespace krv
