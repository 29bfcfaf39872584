// The geometric methods of POSITION: distances, angles, mid points and
// offsets, and the lines, planes and arcs built from positions. Each runs in
// the method frame, on copies in world co-ordinates, which it only reads.
#include <cmath>

#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/maths/constants.h"
#include "language/objects/geometry/maths/arc_constructions.h"
#include "language/objects/geometry/maths/tangent_circles.h"
#include "language/objects/geometry/objects/geometry_algorithms.h"
#include "language/objects/geometry/objects/position_methods.h"

namespace krv {
namespace {

// In these three helpers i counts from the object: 0 is the position the method was called on, 1
// the first argument.
bool position(const GeoMethodFrame& frame, int32_t i, D3_Point& p) { return geo_position(frame.copy(i), p); }
bool direction(const GeoMethodFrame& frame, int32_t i, D3_Vector& d) { return geo_direction(frame.copy(i), d); }
bool real(const GeoMethodFrame& frame, int32_t i, double& v) { return geo_real(frame.copy(i), v); }

// The arc of a construction written about its plane, or (2, 888).
int32_t arc_result(const GeoMethodFrame& frame, bool made, const mth2Arc& arc, const mthOrientedPlane& plane) {
    // The arc and the plane are looked at only after a successful construction; a failed one may
    // have left them half filled.
    if (!made) return frame.fail(888);
    geo_set_arc(frame.result(), arc, plane, frame.world());
    return frame.result();
}

// The object and the arguments of an arc construction, read in the order of
// a pattern: P a position, D a direction, R a real, B a boolean.
struct Arguments {
    // Four places, for the longest pattern in use, PPPPDR. p[0] is the object itself, because each
    // pattern starts with its P. There is only one place each for a direction, a real and a
    // boolean, so a second letter of one of these kinds would overwrite the first.
    D3_Point p[4];
    D3_Vector d;
    double r = 0.0;
    bool b = false;
};

// The letter at index i describes the token at index i, so a pattern must list the object and the
// arguments in the order of the call. With PPPDRB tokens 0 to 2 fill p[0] to p[2], token 3 fills
// d, token 4 fills r and token 5 fills b.
bool read_arguments(const GeoMethodFrame& frame, std::string_view pattern, Arguments& a) {
    // Counted apart from i, so that positions fill p without gaps even when other kinds stand
    // between them.
    std::size_t positions = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const int32_t token = frame.copy(static_cast<int32_t>(i));
        // The bound is tested before the increment, so a fifth P fails without writing past p. Any
        // letter other than P, D or R is read as a boolean.
        const bool read = pattern[i] == 'P'   ? positions < 4 && geo_position(token, a.p[positions++])
                          : pattern[i] == 'D' ? geo_direction(token, a.d)
                          : pattern[i] == 'R' ? geo_real(token, a.r)
                                              : geo_bool(token, a.b);
        if (!read) return false;
    }
    return true;
}

// An arc construction's method: its arguments read, the arc made and
// written, or the reading's (2, 785) or the construction's (2, 888).
template <typename Build>
int32_t built_arc(std::span<const int32_t> tokens, int32_t count, std::string_view pattern, Build build) {
    // GeoArguments::read marks the arguments as read only, as the other methods of this file do;
    // the lambdas get them by const reference.
    const GeoMethodFrame frame(tokens, count, "ARC", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    Arguments a;
    if (!read_arguments(frame, pattern, a)) return frame.fail(785);
    mth2Arc arc;
    mthOrientedPlane plane;
    // The arc and the plane are passed on by reference, so arc_result sees what build put into
    // them, in whatever order the arguments are evaluated.
    return arc_result(frame, build(a, arc, plane), arc, plane);
}

}  // namespace

int32_t geo_position_angle(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "REAL", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Point a;
    D3_Point b;
    if (!position(frame, 0, p) || !position(frame, 1, a) || !position(frame, 2, b)) return frame.fail(785);
    // The angle is measured at p, between the directions to a and to b. If either coincides with p
    // there is no direction to measure, hence an error of its own before unit() is called.
    if (p.distance(a) <= 1e-6 || p.distance(b) <= 1e-6) return frame.fail(892);
    double c = (a - p).unit().dot((b - p).unit());
    // Rounding can take the dot product of two unit vectors slightly past 1 or -1, for which acos
    // gives NaN. Clamping makes such positions in one line give 0 or 180 degrees.
    if (std::fabs(c) > 1.0) c = c > 0.0 ? 1.0 : -1.0;
    // acos gives radians and the method answers degrees, from 0 to 180 and without a sense of
    // turning: p (0,0,0), a (1,0,0) and b (0,1,0) give c = 0 and so 90.
    geo_set_real(frame.result(), std::acos(c) * mthDegreesPerRadian);
    return frame.result();
}

int32_t geo_position_midpoint(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Point q;
    if (!position(frame, 0, p) || !position(frame, 1, q)) return frame.fail(785);
    // Half the way from p to q: (2,0,0) and (6,4,0) give (4,2,0). Coincident positions give the
    // position itself.
    geo_set_position(frame.result(), frame.world(), p + (q - p) * 0.5);
    return frame.result();
}

int32_t geo_position_distance(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "REAL", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Point q;
    if (!position(frame, 0, p) || !position(frame, 1, q)) return frame.fail(785);
    geo_set_real(frame.result(), p.distance(q));
    return frame.result();
}

int32_t geo_position_distance_line(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "REAL", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    mth3Line line;
    if (!position(frame, 0, p) || !geo_line(frame.copy(1), line)) return frame.fail(785);
    // Uses the same function as the distance method of LINE, so both sides of the question get the
    // same number from the same ends.
    geo_set_real(frame.result(), geo_line_point_distance(line.start(), line.end(), p));
    return frame.result();
}

int32_t geo_position_distance_plane(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "REAL", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    mthOrientedPlane plane;
    if (!position(frame, 0, p) || !geo_plane(frame.copy(1), plane)) return frame.fail(785);
    // The plane's distance carries a sign for the side p lies on; fabs makes the answer the same
    // on both sides.
    geo_set_real(frame.result(), std::fabs(plane.plane().distance(p)));
    return frame.result();
}

int32_t geo_position_distance_arc(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "REAL", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    mthOrientedPlane plane;
    mth2Arc arc;
    if (!position(frame, 0, p) || !geo_arc(frame.copy(1), plane, arc)) return frame.fail(785);
    // Measured in the arc's plane and to its full circle: the height of p over the plane and the
    // arc's ends play no part. With radius 5, a position that projects 3 from the centre gives 2,
    // and so does one that projects 7 from it.
    geo_set_real(frame.result(), std::fabs(arc.radius() - arc.centre().distance(plane.to2D(p))));
    return frame.result();
}

int32_t geo_position_line(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "LINE", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Point q;
    if (!position(frame, 0, p) || !position(frame, 1, q)) return frame.fail(785);
    geo_set_line(frame.result(), frame.world(), p, q);
    return frame.result();
}

// Makes an arc about p that starts at a, with the distance from p to a as its radius; b gives only
// a direction. For p (0,0,0), a (2,0,0) and b (0,3,0) the plane's axes are (1,0,0) and (0,1,0),
// the start is (2,0) and the end (0,-2) in plane co-ordinates.
int32_t geo_position_arc(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARC", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Point a;
    D3_Point b;
    if (!position(frame, 0, p) || !position(frame, 1, a) || !position(frame, 2, b)) return frame.fail(785);
    const D3_Vector toA = a - p;
    const D3_Vector toB = b - p;
    const D3_Vector normal = toA.cross(toB);
    // The cross product vanishes when a or b lies on p, or when all three lie in one line. No
    // plane is fixed then, and the unit vectors below would have no direction.
    if (normal.length() <= 1e-6) return frame.fail(882);
    const D3_Vector x = toA.unit();
    // The origin is p and the x axis points at a. The normal crossed with x gives a y axis square
    // to both and on the side of b, so b has a positive y in the plane.
    const mthOrientedPlane plane(p, x, normal.unit().cross(x));
    const double r = toA.length();
    const D2_Point start = plane.to2D(a);
    // b is scaled to the radius and mirrored through the centre by the subtraction from
    // D2_Point(), the plane's origin. How far b lies from p therefore does not matter.
    const D2_Point end = D2_Point() - (plane.to2D(b) - D2_Point()).unit() * r;
    const mth2Arc arc(start, D2_Point(), end, mth2Arc::AboutCentre);
    // An arc or plane that turns out invalid leaves the result unset and raises no error, unlike
    // the 882 above.
    if (plane.isValid() && arc.isValid()) geo_set_arc(frame.result(), arc, plane, frame.world());
    return frame.result();
}

int32_t geo_position_near(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "BOOLEAN", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Point q;
    double tolerance = 0.0;
    if (!position(frame, 0, p) || !position(frame, 1, q) || !real(frame, 2, tolerance)) return frame.fail(785);
    // The first test makes the limit itself count as near in spite of rounding: with tolerance 5 a
    // distance of 5.0000005 still answers true. closeTo decides the rest.
    geo_set_bool(frame.result(), std::fabs(tolerance - p.distance(q)) <= 1e-6 || p.closeTo(q, tolerance));
    return frame.result();
}

int32_t geo_position_plane(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "PLANE", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Point a;
    D3_Point b;
    if (!position(frame, 0, p) || !position(frame, 1, a) || !position(frame, 2, b)) return frame.fail(785);
    // p becomes the origin, and the vectors to a and b span the plane. Positions that fix no plane
    // show only in isValid, so it has to be tested before the plane is written.
    const mthOrientedPlane plane(p, a - p, b - p);
    if (!plane.isValid()) return frame.fail(886);
    geo_set_plane_from(frame.result(), frame.world(), plane);
    return frame.result();
}

int32_t geo_position_offset(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Vector d;
    double distance = 0.0;
    if (!position(frame, 0, p) || !direction(frame, 1, d) || !real(frame, 2, distance)) return frame.fail(785);
    // The direction is brought to unit length first, so the position moves by exactly the
    // distance; a negative one moves it the opposite way.
    geo_set_position(frame.result(), frame.world(), p + d.unit() * distance);
    return frame.result();
}

int32_t geo_position_direction(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "DIRECTION", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    D3_Point q;
    if (!position(frame, 0, p) || !position(frame, 1, q)) return frame.fail(785);
    // Points from the object to the argument; swapping the two positions reverses the result.
    geo_set_direction(frame.result(), frame.world(), (q - p).unit());
    return frame.result();
}

int32_t geo_position_arc_through(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    // The pattern's three P include the object as a.p[0]; the two positions given as arguments are
    // a.p[1] and a.p[2]. The lambda's bool decides between writing the arc and raising 888.
    return built_arc(tokens, count, "PPPD", [](const Arguments& a, mth2Arc& arc, mthOrientedPlane& plane) {
        return arcThroughPoints(a.p[0], a.p[1], a.p[2], a.d, arc, plane);
    });
}

int32_t geo_position_arc_bend(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return built_arc(tokens, count, "PPPDR", [](const Arguments& a, mth2Arc& arc, mthOrientedPlane& plane) {
        // The added R puts the radius into a.r. Its value is not checked here, so the construction
        // has to judge whether it can be used.
        return arcBendThrough(a.p[0], a.p[1], a.p[2], a.d, a.r, arc, plane);
    });
}

int32_t geo_position_arc_fillet(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return built_arc(tokens, count, "PPPDR", [](const Arguments& a, mth2Arc& arc, mthOrientedPlane& plane) {
        // Takes the same pattern as the bend above; only the construction called differs.
        return arcFillet(a.p[0], a.p[1], a.p[2], a.d, a.r, arc, plane);
    });
}

int32_t geo_position_arc_radius(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return built_arc(tokens, count, "PPPDRB", [](const Arguments& a, mth2Arc& arc, mthOrientedPlane& plane) {
        // The final B fills a.b, which goes to the construction unchanged. A boolean that cannot
        // be read fails the whole call with 785, so the default in Arguments does not stand in for
        // it.
        return arcOfRadius(a.p[0], a.p[1], a.p[2], a.d, a.r, a.b, arc, plane);
    });
}

int32_t geo_position_arc_centre(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return built_arc(tokens, count, "PPPPDR", [](const Arguments& a, mth2Arc& arc, mthOrientedPlane& plane) {
        // The one pattern with four positions, which fills a.p to its last place. A longer one
        // would need a larger array and a larger bound in read_arguments.
        return arcAroundPoint(a.p[0], a.p[1], a.p[2], a.p[3], a.d, a.r, arc, plane);
    });
}

int32_t geo_position_arc_three_lines(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    // Does by hand what built_arc does for the others, because the patterns have no letter for a
    // line. The error numbers stay the same: 785 for reading, 888 for the construction.
    const GeoMethodFrame frame(tokens, count, "ARC", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    mth3Line l1;
    mth3Line l2;
    mth3Line l3;
    D3_Vector d;
    // The tokens are the object, three lines and the direction, at indexes 0 to 4. The first one
    // that cannot be read stops the chain, so the construction sees only complete input.
    if (!position(frame, 0, p) || !geo_line(frame.copy(1), l1) || !geo_line(frame.copy(2), l2) ||
        !geo_line(frame.copy(3), l3) || !direction(frame, 4, d)) {
        return frame.fail(785);
    }
    mth2Arc arc;
    mthOrientedPlane plane;
    // The construction runs while the arguments are being worked out and fills arc and plane in
    // place; arc_result writes them only if it answered true.
    return arc_result(frame, arcTangentToThreeLines(l1, l2, l3, p, d, arc, plane), arc, plane);
}

}  // namespace krv
