// The ARC methods that measure it: points, directions and tangents at
// angles, plane co-ordinates, sweep, chord, length and height, and whether
// positions lie on it.
#include <cmath>

#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/maths/constants.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/objects/arc_methods.h"

namespace krv {
namespace {

// The object read as an arc; with one argument of the reader's type.
bool read_arc(const GeoMethodFrame& frame, mthOrientedPlane& plane, mth2Arc& arc) {
    // copy(0) is the object itself; arguments follow from copy(1). The plane and the arc are
    // filled together, since the arc's centre and angles mean something only in that plane.
    return geo_arc(frame.copy(0), plane, arc);
}

// Turns a vector of the plane into a spatial one as a weighted sum of the plane's axes. The origin
// is left out because v is a direction and not a point: (0, 1) gives the y axis itself, wherever
// the plane lies.
D3_Vector in_space(const mthOrientedPlane& plane, const D2_Vector& v) {
    return plane.xAxis() * v.x() + plane.yAxis() * v.y();
}

// The absolute sweep in degrees; 360 for a full circle.
double sweep_of(const mth2Arc& arc) { return arc.isCircle() ? 360.0 : std::fabs(arc.sweep().value(mthAngle::Degrees)); }

// A REAL measure of the arc alone.
template <typename Measure>
int32_t measured(std::span<const int32_t> tokens, int32_t count, Measure measure) {
    const GeoMethodFrame frame(tokens, count, "REAL");
    // Copies are read only from an unpacked frame; otherwise the result goes back just as the
    // frame holds it.
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    // measure runs only after this read succeeded, so the callbacks passed in need no check of
    // their own.
    if (!read_arc(frame, plane, arc)) return frame.fail(785);
    geo_set_real(frame.result(), measure(arc));
    return frame.result();
}

// A result at an angle argument.
template <typename Write>
int32_t at_angle(std::span<const int32_t> tokens, int32_t count, std::string_view type, Write write) {
    const GeoMethodFrame frame(tokens, count, type);
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    double degrees = 0.0;
    // The angle is read only once the arc has been, and write is reached only when both succeeded.
    if (!read_arc(frame, plane, arc) || !geo_real(frame.copy(1), degrees)) return frame.fail(785);
    write(frame, plane, arc, mthAngle(degrees, mthAngle::Degrees));
    return frame.result();
}

// A result about a position argument projected into the arc's plane.
template <typename Write>
int32_t at_position(std::span<const int32_t> tokens, int32_t count, std::string_view type, Write write) {
    const GeoMethodFrame frame(tokens, count, type);
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    D3_Point p;
    if (!read_arc(frame, plane, arc) || !geo_position(frame.copy(1), p)) return frame.fail(785);
    // The point is handed on in space, not yet projected. The callbacks call plane.to2D
    // themselves, because geo_arc_on also needs the distance of p from the plane.
    write(frame, plane, arc, p);
    return frame.result();
}

int32_t tangent(std::span<const int32_t> tokens, int32_t count, bool at_start) {
    const GeoMethodFrame frame(tokens, count, "DIRECTION");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    if (!read_arc(frame, plane, arc)) return frame.fail(785);
    const D2_Vector t = at_start ? arc.startTangent() : arc.endTangent();
    // The tangent is found in the plane, turned into space through the axes, and only then made a
    // unit vector.
    geo_set_direction(frame.result(), frame.world(), in_space(plane, t).unit());
    return frame.result();
}

}  // namespace

int32_t geo_arc_angle_position(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return at_angle(tokens, count, "POSITION", [](const GeoMethodFrame& f, auto& plane, auto& arc, const mthAngle& a) {
        // The point is found on the two-dimensional arc, lifted into space by the plane and then
        // written through the frame's world.
        geo_set_position(f.result(), f.world(), plane.to3D(arc.pointAt(a)));
    });
}

int32_t geo_arc_angle_direction(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return at_angle(tokens, count, "DIRECTION", [](const GeoMethodFrame& f, auto& plane, auto&, const mthAngle& a) {
        // The direction from the centre at the angle, whatever the arc's radius and ends: 0
        // degrees gives the direction of the plane's x axis, 90 that of its y axis. The arc goes
        // unused, yet one that cannot be read still fails in at_angle.
        geo_set_direction(f.result(), f.world(), in_space(plane, D2_Vector(a.cos(), a.sin())).unit());
    });
}

int32_t geo_arc_start_tangent(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return tangent(tokens, count, true);
}

int32_t geo_arc_end_tangent(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return tangent(tokens, count, false);
}

int32_t geo_arc_angle_tangent(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return at_angle(tokens, count, "DIRECTION", [](const GeoMethodFrame& f, auto& plane, auto& arc, const mthAngle& a) {
        geo_set_direction(f.result(), f.world(), in_space(plane, arc.tangentAtAngle(a)).unit());
    });
}

int32_t geo_arc_xy_offset(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return at_position(tokens, count, "XYPOSITION", [](const GeoMethodFrame& f, auto& plane, auto&, auto& p) {
        // Co-ordinates along the plane's own axes, measured from its origin; how far p lies off
        // the plane is lost.
        geo_set_xyposition(f.result(), plane.to2D(p));
    });
}

int32_t geo_arc_proportion(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return at_angle(tokens, count, "REAL", [](const GeoMethodFrame& f, auto&, auto& arc, const mthAngle& a) {
        const double s = arc.startAngle().normalised();
        const double e = arc.endAngle().normalised();
        // The argument is a fraction here and not an angle: at_angle wraps it as degrees and
        // value() takes the same number out again. With a start of 30 and an end of 90, a fraction
        // of 0.5 gives 30 + 60 * 0.5 = 60 degrees.
        geo_set_real(f.result(), s + (e - s) * a.value(mthAngle::Degrees));
    });
}

// Does not go through measured(), because a failed read is not yet an error here: the members of
// the copy may still give the answer.
int32_t geo_arc_angle(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "REAL");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    if (read_arc(frame, plane, arc)) {
        geo_set_real(frame.result(), sweep_of(arc));
        return frame.result();
    }
    // An arc of no sweep cannot be read, yet its angle is known.
    double start = 0.0;
    double end = 0.0;
    bool sense = false;
    const int32_t copy = frame.copy(0);
    // All three members must be readable and the two angles agree within 1e-6: 30 and 30 pass, 0
    // and 360 do not.
    if (geo_member_real(copy, "STARTANGLE", start) && geo_member_real(copy, "ENDANGLE", end) &&
        geo_member_bool(copy, "SENSE", sense) && std::fabs(start - end) <= 1e-6) {
        geo_set_real(frame.result(), sense ? 0.0 : 360.0);
        return frame.result();
    }
    return frame.fail(785);
}

int32_t geo_arc_near(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return at_position(tokens, count, "REAL", [](const GeoMethodFrame& f, auto& plane, auto& arc, auto& p) {
        // The answer is an angle in degrees and not a point; p is first brought into the plane, so
        // its height above it plays no part.
        geo_set_real(f.result(), arc.angleOf(plane.to2D(p)).normalised());
    });
}

int32_t geo_arc_chord(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return measured(tokens, count, [](const mth2Arc& arc) {
        // A full circle ends where it starts. Without this line the sine of pi in floating point
        // would leave a tiny remainder instead of exactly 0.
        if (arc.isCircle()) return 0.0;
        // Twice the radius times the sine of half the sweep. Radius 100 and a sweep of 90 degrees
        // give 2 * 100 * sin 45, about 141.42; beyond 180 degrees the chord shrinks again, so 270
        // gives the same.
        return 2.0 * arc.radius() * std::sin(sweep_of(arc) / mthDegreesPerRadian / 2.0);
    });
}

int32_t geo_arc_length(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    // Radius times the sweep in radians: radius 100 and 90 degrees give about 157.08. A full
    // circle needs no case of its own, as sweep_of answers 360 for it.
    return measured(tokens, count,
                    [](const mth2Arc& arc) { return arc.radius() * sweep_of(arc) / mthDegreesPerRadian; });
}

int32_t geo_arc_chord_height(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return measured(tokens, count, [](const mth2Arc& arc) {
        // The height r (1 - cos(sweep / 2)) in the form 2 r sin^2(sweep / 4), which avoids
        // subtracting two nearly equal numbers for a small sweep. Radius 100 and 180 degrees: sin
        // 45 squared is 0.5, so the height is 100. A full circle gives the diameter.
        const double s = std::sin(sweep_of(arc) / mthDegreesPerRadian / 4.0);
        return 2.0 * arc.radius() * s * s;
    });
}

int32_t geo_arc_on(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return at_position(tokens, count, "BOOLEAN", [](const GeoMethodFrame& f, auto& plane, auto& arc, auto& p) {
        const D2_Point q = plane.to2D(p);
        // Three tests must hold: p lies within 1e-6 of the plane, its projection is spanned by the
        // arc, and that projection is within 1e-6 of the radius from the centre. With radius 100,
        // a point in the plane 100.5 from the centre fails the last one.
        const bool on = std::fabs(plane.plane().distance(p)) <= 1e-6 && arc.spans(q) &&
                        std::fabs(q.distance(arc.centre()) - arc.radius()) <= 1e-6;
        geo_set_bool(f.result(), on);
    });
}

int32_t geo_arc_on_projected(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return at_position(tokens, count, "BOOLEAN", [](const GeoMethodFrame& f, auto& plane, auto& arc, auto& p) {
        // Unlike geo_arc_on, this makes no test of its own on the distance from the plane or on
        // the radius; arc.spans alone decides.
        geo_set_bool(f.result(), arc.spans(plane.to2D(p)));
    });
}

int32_t geo_arc_on_extended(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return at_position(tokens, count, "BOOLEAN", [](const GeoMethodFrame& f, auto& plane, auto& arc, auto& p) {
        geo_set_bool(f.result(), !arc.spans(plane.to2D(p)));
    });
}

}  // namespace krv
