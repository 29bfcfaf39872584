// The methods of POINTVECTOR: turning, moving and offsetting it, the line
// and plane it gives, and where it meets planes, lines, point vectors and
// arcs.
#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/objects/geometry_algorithms.h"
#include "language/objects/geometry/objects/line_methods.h"
#include "language/objects/geometry/objects/plane_methods.h"

namespace krv {
namespace {

// Reads the object itself, copy(0). The methods below call it first, so an unreadable object is
// refused before their arguments are looked at.
bool point_vector(const GeoMethodFrame& frame, D3_Point& p, D3_Vector& d) {
    return geo_pointvector(frame.copy(0), p, d);
}

}  // namespace

// Like the constructors of LINE and PLANE it uses the tokens as they come, without a frame, and
// answers 0 whether or not it succeeds; a failure shows only through the raised error.
int32_t geo_pointvector_construct(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    D3_Point p;
    D3_Vector d;
    // With fewer than three tokens the test stops at the size, before tokens[1] or tokens[2] is
    // touched.
    if (tokens.size() < 3 || !geo_position(tokens[1], p) || !geo_direction(tokens[2], d)) {
        geo_raise_error(2, 785, true);
        return 0;
    }
    // Both arguments are known to be readable here, so the two members are assigned together or
    // not at all. p and d are not needed any further.
    zek_assign(zek_member(tokens[0], "POSITION"), tokens[1]);
    zek_assign(zek_member(tokens[0], "DIRECTION"), tokens[2]);
    return 0;
}

int32_t geo_pointvector_towards(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POINTVECTOR");
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Vector d;
    D3_Point q;
    if (!point_vector(frame, p, d) || !geo_position(frame.copy(1), q)) return frame.fail(785);
    // The position stays and the direction is replaced: from (0,0,0) towards (0,3,4) it becomes
    // (0,0.6,0.8). The old direction is not used, but it must still be readable for the method to
    // get this far.
    geo_set_pointvector(frame.result(), frame.world(), p, (q - p).unit());
    return frame.result();
}

int32_t geo_pointvector_through_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POINTVECTOR");
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Vector d;
    D3_Point q;
    if (!point_vector(frame, p, d) || !geo_position(frame.copy(1), q)) return frame.fail(785);
    D3_Point foot;
    // The point vector slides along its own line to the foot of q, and its direction is kept. If
    // no foot is found, the result stays unset without an error.
    if (geo_pointvector_through(p, d, q, foot)) geo_set_pointvector(frame.result(), frame.world(), foot, d);
    return frame.result();
}

int32_t geo_pointvector_offset(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POINTVECTOR");
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Vector d;
    double distance = 0.0;
    if (!point_vector(frame, p, d) || !geo_real(frame.copy(1), distance)) return frame.fail(785);
    // unit() makes the step exactly the distance whatever the length of d: d (0,0,2) and distance
    // 5 move the point by (0,0,5). A negative distance moves it backwards. The direction written
    // is d as it was read.
    geo_set_pointvector(frame.result(), frame.world(), p + d.unit() * distance, d);
    return frame.result();
}

int32_t geo_pointvector_line_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "LINE");
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Vector d;
    double length = 0.0;
    if (!point_vector(frame, p, d) || !geo_real(frame.copy(1), length)) return frame.fail(785);
    // The length scales d as the reader gave it, so it is the line's true length when d is a unit
    // vector. A negative length puts the end behind the point.
    geo_set_line(frame.result(), frame.world(), p, p + d * length);
    return frame.result();
}

int32_t geo_pointvector_plane_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "PLANE");
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Vector d;
    if (!point_vector(frame, p, d)) return frame.fail(785);
    mthOrientedPlane plane;
    // plane is only the storage that geo_pointvector_plane fills and returns by reference, so it
    // has to outlive the call. There is no failure to test: a direction without an orientation
    // gives the function's default plane, and that is written.
    geo_set_plane_from(frame.result(), frame.world(), geo_pointvector_plane(plane, p, d));
    return frame.result();
}

int32_t geo_pointvector_intersection_plane(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Vector d;
    mthOrientedPlane plane;
    if (!point_vector(frame, p, d) || !geo_plane(frame.copy(1), plane)) return frame.fail(785);
    D3_Point point;
    // The function takes the plane first, though here the plane is the argument and the point
    // vector the object.
    if (!geo_plane_pointvector_intersection(plane, p, d, point)) return frame.fail(875);
    geo_set_position(frame.result(), frame.world(), point);
    return frame.result();
}

int32_t geo_pointvector_intersection_line(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Vector d;
    mth3Line line;
    if (!point_vector(frame, p, d) || !geo_line(frame.copy(1), line)) return frame.fail(785);
    D3_Point point;
    // Each kind of partner has its own error number: 875 for a plane, 877 for a line and 878 for
    // another point vector. 785 stays reserved for values that cannot be read.
    if (!geo_pointvector_line_intersection(p, d, line, point)) return frame.fail(877);
    geo_set_position(frame.result(), frame.world(), point);
    return frame.result();
}

int32_t geo_pointvector_intersection_pointvector(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Vector d;
    D3_Point q;
    D3_Vector e;
    if (!point_vector(frame, p, d) || !geo_pointvector(frame.copy(1), q, e)) return frame.fail(785);
    D3_Point point;
    // q and e are the other point vector's position and direction. Both pairs go in whole, object
    // first.
    if (!geo_pointvector_pointvector_intersection(p, d, q, e, point)) return frame.fail(878);
    geo_set_position(frame.result(), frame.world(), point);
    return frame.result();
}

int32_t geo_pointvector_intersections_arc(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARRAY");
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Vector d;
    mthOrientedPlane plane;
    mth2Arc arc;
    if (!point_vector(frame, p, d) || !geo_arc(frame.copy(1), plane, arc)) return frame.fail(785);
    // A point vector has no end, so p + d serves as the second point that fixes its line; only the
    // direction of d matters, not its length. Crossings behind p count as well as those ahead, and
    // they are taken on the full circle, not only on the arc's sweep.
    geo_set_position_array(frame.result(), frame.world(), geo_arc_crossings(plane, arc, p, p + d, false));
    return frame.result();
}

}  // namespace krv
