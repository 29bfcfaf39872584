// A closed profile cut along a line of its plane: the pieces on both sides
// of a line, or on one side of a plane.
#include <optional>
#include <sstream>

#include "geometry/planar/setops/boolean_session_2d.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/profile/profile_setops.h"
#include "language/objects/geometry/profile/profile_tolerances.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Growing the box by this much keeps its own edges clear of the outline, so inside the outline
// only the cutting line bounds the polygon.
constexpr double kBoxMargin = 5.0;

// Where the infinite cutting line crosses the box edge, if it does.
std::optional<D2_Point> crossing(const D2_FLine& line, const D2_FLine& edge) {
    D2_Point x;
    // The two infinite lines may meet far outside the box, so the point counts only when it lies
    // within 1e-6 of the edge itself. A line through a corner can therefore be found on both edges
    // that share it.
    if (!line.intersect(edge, x) || !edge.isCloseTo(x, kProfileCrossing)) return std::nullopt;
    return x;
}

// This is wider than the 1e-6 used in crossing, so a cut found at a corner is still recognised as
// that corner.
bool close_to(const D2_Point& a, const D2_Point& b) { return a.distance(b) <= kProfileTolerance; }

// The whole profile as the one piece of a cut that misses it.
void append_copy(ZEKProfile& profile, ZEKToken array) {
    const ZEKToken piece = profile_new_variable("PROFILE");
    // The piece gets geometry of its own in the store, so deleting it later leaves this profile's
    // geometry in place.
    ZEKProfile(piece).createProfile(profile.token());
    profile_append(array, piece);
}

// The front end reset and given the outline clockwise, copies times, then
// the cutting polygon; true when the outline runs anticlockwise, so that
// its pieces are turned back.
bool feed_for_cut(const D2_Profile& outline, int copies, const D2_Profile& polygon) {
    const bool anticlockwise = outline.area() >= 0.0;
    D2_Profile fed = outline;
    // cuttingBox also lists its corners clockwise, so outline and polygon enter the session in the
    // same sense. An outline of area 0 counts as anticlockwise.
    if (anticlockwise) fed.reverse();
    BooleanSession2D::instance().reset();
    for (int k = 0; k < copies; ++k) ZEKProfile::addProfileToSession(fed);
    ZEKProfile::addProfileToSession(polygon);
    return anticlockwise;
}

}  // namespace

// Walks the box edges clockwise from the minimum corner. With side true the polygon runs from the
// first cut to the second; with side false it starts at the minimum corner and skips the stretch
// between the cuts. For a box from (-5, -5) to (15, 15) and the line x = 5, true gives (5, 15),
// (15, 15), (15, -5), (5, -5) and false gives (-5, -5), (-5, 15), (5, 15), (5, -5). A line that
// misses the box gives no spans for true and the whole box for false.
D2_Profile ZEKProfile::cuttingBox(const D2_FLine& line, bool side) {
    D2_Limits box = profileLimits();
    box.expand(kBoxMargin);
    const D2_Point c[4] = {box.min(), D2_Point(box.min().x(), box.max().y()), box.max(),
                           D2_Point(box.max().x(), box.min().y())};
    D2_FLine edges[4];
    std::optional<D2_Point> cuts[4];
    for (int e = 0; e < 4; ++e) {
        edges[e] = D2_FLine(c[e], c[(e + 1) % 4]);
        cuts[e] = crossing(line, edges[e]);
    }
    D2_Profile polygon(c[0], 0);
    int found = 0;
    if (side) {
        for (int e = 0; e < 4 && found < 2; ++e) {
            const D2_Point end = edges[e].end();
            if (found == 0) {
                if (!cuts[e]) continue;
                polygon.setVertex(0, *cuts[e]);
                found = 1;
                if (!close_to(*cuts[e], end)) polygon.addSpan(0.0, end);
            } else if (cuts[e] && close_to(*cuts[e], edges[e].start())) {
                // A cut at this edge's start is taken as the first cut seen again from the next
                // edge; counting it as the second would end the polygon at that corner.
                polygon.addSpan(0.0, end);
            } else if (cuts[e]) {
                polygon.addSpan(0.0, *cuts[e]);
                found = 2;
            } else {
                polygon.addSpan(0.0, end);
            }
        }
    } else {
        for (int e = 0; e < 4; ++e) {
            const D2_Point end = edges[e].end();
            if (found == 0) {
                if (cuts[e]) {
                    if (!close_to(*cuts[e], c[0])) polygon.addSpan(0.0, *cuts[e]);
                    found = 1;
                } else {
                    polygon.addSpan(0.0, end);
                }
            } else if (found == 1) {
                // Edges between the cuts add nothing, because one straight span from the first cut
                // to the second replaces them.
                if (cuts[e] && !close_to(*cuts[e], edges[e].start())) {
                    polygon.addSpan(0.0, *cuts[e]);
                    if (!close_to(*cuts[e], end)) polygon.addSpan(0.0, end);
                    found = 2;
                }
            } else {
                polygon.addSpan(0.0, end);
            }
        }
    }
    // The walk for side true stops at the second cut and needs this last span along the cutting
    // line. An empty polygon has equal first and last vertices and so stays empty.
    if (!(polygon.lastVertex() == polygon.firstVertex())) polygon.close(0.0);
    if (MTR_Entry::TestFlag(kMacroEngineFlag)) {
        std::ostringstream text;
        text << "Box profile is  " << polygon;
        profile_trace(text.str());
    }
    return polygon;
}

ZEKToken ZEKProfile::split(ZEKToken line) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile::split(line)");
    const ZEKToken array = profile_new_variable("ARRAY");
    if (!isValidClosed()) {
        geo_raise_error(2, 785, true);
        return array;
    }
    D3_Point a;
    D3_Point b;
    mthOrientedPlane plane;
    if (!geo_line_wrt_mm(line, originToken(), a, b) || !orientedPlane(plane)) {
        geo_raise_error(2, 785, true);
        return array;
    }
    const D2_FLine cut(plane.to2D(a), plane.to2D(b));
    // A line perpendicular to the profile's plane projects to a single point there and gives no
    // direction to cut along.
    if (cut.length() <= kProfileTolerance) {
        geo_raise_error(2, 837, true);
        return array;
    }
    const D2_Profile polygon = cuttingBox(cut, true);
    // A line that misses the grown box leaves the whole profile on one side.
    if (polygon.numberOfSpans() == 0) {
        append_copy(*this, array);
        return array;
    }
    // Two copies are fed because two operations follow: the intersection yields the pieces inside
    // the polygon, the subtraction those outside it.
    const bool anticlockwise = feed_for_cut(*profileData(), 2, polygon);
    BooleanSession2D& session = BooleanSession2D::instance();
    if (profile_report_set_failure(session.operate(4))) return array;
    readResultProfiles(array, anticlockwise);
    // If this second operation fails, the array still holds the pieces read after the first.
    if (profile_report_set_failure(session.operate(2))) return array;
    readResultProfiles(array, anticlockwise);
    return array;
}

// Reduces the cutting plane to the line where it meets the profile's plane, then cuts as
// split(line) does but keeps one side only, so one copy of the outline and one intersection are
// enough.
ZEKToken ZEKProfile::split(ZEKToken planeToken, bool side) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile::split(plane)");
    const ZEKToken array = profile_new_variable("ARRAY");
    if (!isValidClosed()) {
        geo_raise_error(2, 785, true);
        return array;
    }
    mthOrientedPlane cutting;
    mthOrientedPlane plane;
    if (!geo_plane_mm(planeToken, cutting) || !orientedPlane(plane)) {
        geo_raise_error(2, 785, true);
        return array;
    }
    const D3_Vector nP = plane.normal();
    const D3_Vector nQ = cutting.normal();
    const D3_Vector d = nP.cross(nQ);
    // For unit normals the length of d is the sine of the angle between the planes, so this turns
    // away parallel planes, which share no single line.
    if (d.length() < kProfileTolerance) {
        geo_raise_error(2, 831, true);
        return array;
    }
    const D3_Vector u = nP.cross(d);
    // u lies in the profile's plane at right angles to d, and t is how far to go along it to reach
    // the cutting plane. The divisor equals minus the squared length of d, so the test above also
    // keeps it from being zero. With normals (0, 0, 1) and (1, 0, 0) and origins (0, 0, 0) and (5,
    // 0, 0), u is (-1, 0, 0), t is -5 and p0 is (5, 0, 0).
    const double t = (cutting.origin() - plane.origin()).dot(nQ) / u.dot(nQ);
    const D3_Point p0 = plane.origin() + u * t;
    // Only the direction matters to the infinite line; the factor keeps the points apart when d is
    // short, 0.1 mm for a length of 0.0001.
    const D3_Point p1 = p0 + d * 1000.0;
    const D2_Point q0 = plane.to2D(p0);
    const D2_Point q1 = plane.to2D(p1);
    if (MTR_Entry::TestFlag(kMacroEngineFlag)) {
        std::ostringstream text;
        text << "intersection line is from " << q0 << " to " << q1;
        profile_trace(text.str());
    }
    const double dy = (q1 - q0).y();
    const bool boxSide = (side && dy >= 0.0) || (!side && dy < 0.0);
    const D2_Profile polygon = cuttingBox(D2_FLine(q0, q1), boxSide);
    // Only the side away from the box's first corner can be empty: the
    // line misses the box, which lies wholly on the other side.
    if (polygon.numberOfSpans() == 0) return array;
    const bool anticlockwise = feed_for_cut(*profileData(), 1, polygon);
    BooleanSession2D& session = BooleanSession2D::instance();
    if (profile_report_set_failure(session.operate(4))) return array;
    readResultProfiles(array, anticlockwise);
    return array;
}

}  // namespace krv
