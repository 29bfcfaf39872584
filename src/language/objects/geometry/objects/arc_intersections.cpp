// Where an ARC meets lines, point vectors, planes and arcs, its tangents,
// its pieces, its pole and its drawing as construction aids.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "graphics/drawlist/aids/construction_aids.h"
#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/maths/arc_constructions.h"
#include "language/objects/geometry/maths/intersections.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/objects/arc_methods.h"

namespace krv {
namespace {

// The normalised angles about the centre where the line through a and b,
// projected into the arc's plane, meets its full circle.
std::vector<double> crossing_angles(const mthOrientedPlane& plane, const mth2Arc& arc, const D3_Point& a,
                                    const D3_Point& b) {
    // Converting to plane co-ordinates drops the distance along the normal, so a line above or
    // across the plane is treated as its shadow on it.
    const D2_Point from = plane.to2D(a);
    const D2_Point to = plane.to2D(b);
    std::vector<double> angles;
    // A line at right angles to the plane shrinks to one point. The answer is then the single
    // angle at which that point lies from the centre, whether or not it is on the circle.
    if (from.distance(to) <= 1e-6) {
        angles.push_back(arc.angleOf(from).normalised());
        return angles;
    }
    std::vector<D2_Point> points;
    mth2Arc(from, to, 0.0).intersections(arc, points);
    for (const D2_Point& p : points) angles.push_back(arc.angleOf(p).normalised());
    return angles;
}

// This arc and an argument arc moved into its plane; false with (2, 881)
// when their planes are not parallel.
bool two_arcs(const GeoMethodFrame& frame, mthOrientedPlane& plane, mth2Arc& arc, mth2Arc& other) {
    mthOrientedPlane other_plane;
    // The error is already set on the frame when this answers false, so the callers just return
    // the frame's result.
    if (!geo_arc(frame.copy(0), plane, arc) || !geo_arc(frame.copy(1), other_plane, other)) {
        frame.fail(785);
        return false;
    }
    // The cross product vanishes for opposite normals as well as equal ones, so arcs facing
    // opposite ways are accepted. Parallel planes at different heights pass too.
    if (plane.normal().cross(other_plane.normal()).length() > 1e-6) {
        frame.fail(881);
        return false;
    }
    // The shift is the other origin seen in this plane. An origin 5 along the x axis and 3 along
    // the normal moves the arc by (5, 0); the height is dropped.
    other.translate(plane.to2D(other_plane.origin()) - D2_Point());
    return true;
}

int32_t angles_result(const GeoMethodFrame& frame, const std::vector<double>& angles) {
    geo_set_real_array(frame.result(), angles);
    return frame.result();
}


}  // namespace

// The methods here that answer an ARRAY or a POSITION share this shape: build the frame with the
// result's type name, return its result at once if the arguments did not unpack, read copy 0 as
// the arc and copy 1, where there is one, as the argument, and fail with 785 if either cannot be
// read.
int32_t geo_arc_intersections_line(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARRAY");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    D3_Point s;
    D3_Point e;
    if (!geo_arc(frame.copy(0), plane, arc) || !geo_line_ends(frame.copy(1), s, e)) return frame.fail(785);
    return angles_result(frame, crossing_angles(plane, arc, s, e));
}

int32_t geo_arc_intersections_pointvector(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARRAY");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    D3_Point p;
    D3_Vector d;
    if (!geo_arc(frame.copy(0), plane, arc) || !geo_pointvector(frame.copy(1), p, d)) return frame.fail(785);
    // A point vector has no second end, so one is made a direction's length further on. Only the
    // line through the two points matters, not their spacing.
    return angles_result(frame, crossing_angles(plane, arc, p, p + d));
}

int32_t geo_arc_intersections_plane(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARRAY");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    mthOrientedPlane cut;
    if (!geo_arc(frame.copy(0), plane, arc) || !geo_plane(frame.copy(1), cut)) return frame.fail(785);
    mth3Line line;
    // Parallel planes, including coincident ones, share no single line and give 874. The test
    // comes first, so intersectPlanes is only asked about planes that are inclined to each other.
    if (plane.normal().cross(cut.normal()).length() <= 1e-6 || !intersectPlanes(cut.plane(), plane.plane(), line)) {
        return frame.fail(874);
    }
    // The common line lies in the arc's own plane, so nothing is lost when its ends are projected.
    return angles_result(frame, crossing_angles(plane, arc, line.start(), line.end()));
}

int32_t geo_arc_intersections_arc(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARRAY");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    mth2Arc other;
    if (!two_arcs(frame, plane, arc, other)) return frame.result();
    std::vector<double> angles;
    // Circles with the same centre either never meet or coincide, so they give an empty array, not
    // an error.
    if (arc.centre().distance(other.centre()) > 1e-6) {
        std::vector<D2_Point> points;
        arc.intersections(other, points);
        for (const D2_Point& p : points) angles.push_back(arc.angleOf(p).normalised());
    }
    return angles_result(frame, angles);
}

int32_t geo_arc_tangents_position(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARRAY");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    D3_Point p;
    if (!geo_arc(frame.copy(0), plane, arc) || !geo_position(frame.copy(1), p)) return frame.fail(785);
    std::vector<D2_Point> points;
    // The position is projected into the arc's plane first, so one off the plane is answered for
    // its foot. The result holds the angles of contact, not the points.
    arc.tangentPoints(plane.to2D(p), points);
    std::vector<double> angles;
    for (const D2_Point& q : points) angles.push_back(arc.angleOf(q).normalised());
    return angles_result(frame, angles);
}

int32_t geo_arc_tangents_arc(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARRAY");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    mth2Arc other;
    if (!two_arcs(frame, plane, arc, other)) return frame.result();
    std::vector<D2_Point> points;
    arc.commonTangents(other, points);
    std::vector<D3_Point> positions;
    // Unlike the other tangent method this one answers positions: the points found in this arc's
    // plane are taken back to space and written relative to the frame's world.
    for (const D2_Point& q : points) positions.push_back(plane.to3D(q));
    geo_set_position_array(frame.result(), frame.world(), positions);
    return frame.result();
}

int32_t geo_arc_split(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARRAY");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    double n = 0.0;
    if (!geo_arc(frame.copy(0), plane, arc) || !geo_real(frame.copy(1), n)) return frame.fail(785);
    // The count may arrive with a fraction. It is cut towards zero, so 0.5 counts as no pieces and
    // fails with 887.
    const double k = std::trunc(n);
    if (k == 0.0) return frame.fail(887);
    // Beyond this many pieces each would be too small to draw or keep.
    if (k > 100000.0) return frame.fail(785);
    const double s = arc.startAngle().value(mthAngle::Degrees);
    // A full circle takes its sweep from its sense instead of from its end angles, so a clockwise
    // one is stepped through negative angles.
    const double w = arc.isCircle() ? (arc.isAnticlockwise() ? 360.0 : -360.0) : arc.sweep().value(mthAngle::Degrees);
    std::vector<mth2Arc> pieces;
    for (int i = 1; i <= static_cast<int>(k); ++i) {
        // Each piece is worked out from the start angle, not from the piece before, so rounding
        // does not build up. A start of 30 and a sweep of 90 in 3 pieces give 30 to 60, 60 to 90
        // and 90 to 120. Centre, radius and sense are those of the whole arc.
        pieces.emplace_back(arc.centre(), arc.radius(), mthAngle(s + (i - 1) * w / n, mthAngle::Degrees),
                            mthAngle(s + i * w / n, mthAngle::Degrees), arc.isAnticlockwise());
    }
    geo_set_arc_array(frame.result(), pieces, plane, frame.world());
    return frame.result();
}

int32_t geo_arc_pole(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    if (!geo_arc(frame.copy(0), plane, arc)) return frame.fail(785);
    D3_Point pole;
    // When no pole can be found the method fails with 889 and no position is written.
    if (!arcTangentPoint(arc, plane, pole)) return frame.fail(889);
    geo_set_position(frame.result(), frame.world(), pole);
    return frame.result();
}

int32_t geo_arc_draw(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    // The three drawing settings come straight from the tokens, while the arc is read from the
    // frame's copy.
    const int32_t number = geo_whole_number(tokens, 1);
    const int32_t style = geo_whole_number(tokens, 2);
    const int32_t colour = geo_whole_number(tokens, 3);
    const GeoMethodFrame frame(tokens, count, "ARC");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    if (!geo_arc(frame.copy(0), plane, arc)) return frame.fail(785);
    // The method answers the arc itself, so the result is filled before anything is drawn.
    zek_assign(frame.result(), frame.copy(0));
    const double start = arc.startAngle().value(mthAngle::Degrees);
    // Which way round a circle is drawn makes no difference, so its sweep is taken as positive.
    const double sweep = arc.isCircle() ? 360.0 : arc.sweep().value(mthAngle::Degrees);
    // The aids are drawn in millimetres.
    const double factor = geo_millimetre_factor();
    // Gives the point at a fraction of the sweep, scaled to millimetres and narrowed to floats.
    // With a start of 30 and a sweep of 90, fraction 0.5 is the point at 75 degrees.
    const auto point = [&](double fraction) {
        std::array<float, 3> out{};
        const D3_Point p = plane.to3D(arc.pointAt(mthAngle(start + sweep * fraction, mthAngle::Degrees)));
        geo_point_to_floats((p.asVector() * factor).asPoint(), out.data());
        return out;
    };
    const std::array<float, 3> first = point(0.0);
    const std::array<float, 3> middle = point(0.5);
    const std::array<float, 3> last = point(1.0);
    // An aid arc needs three distinct points: nearly whole circles are
    // drawn as two halves.
    if (arc.isCircle() || std::fabs(sweep) > 350.0) {
        // The call takes the two ends and then a point between them. For a circle, first and last
        // are the same point, so each half gets its own in-between point, at a quarter and at
        // three quarters of the sweep.
        AARCDR(first, middle, point(0.25), number, style, colour);
        AARCDR(middle, last, point(0.75), number, style, colour);
    } else {
        AARCDR(first, last, middle, number, style, colour);
    }
    return frame.result();
}

}  // namespace krv
