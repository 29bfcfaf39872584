// A profile's length, area, sense and limits, the points of it nearest to
// a position, and its drawing as construction aids.
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "graphics/drawlist/aids/construction_aids.h"
#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/profile/profile_tolerances.h"
#include "language/objects/geometry/profile/span_crossings.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Whether the box lies at least the distance off. Neither gap is more than
// their hypotenuse, so a gap that reaches the distance answers alone.
bool box_at_least(const D2_Limits& box, const D2_Point& q, double distance) {
    // The sideways gap from the point to the box, 0 when the point is level with it: a box from 0
    // to 10 and a point at 13 give 3.
    const double dx = std::fmax(std::fmax(box.min().x() - q.x(), 0.0), q.x() - box.max().x());
    if (dx >= distance) return true;
    const double dy = std::fmax(std::fmax(box.min().y() - q.y(), 0.0), q.y() - box.max().y());
    if (dy >= distance) return true;
    // Reached only when both gaps are shorter than the distance: gaps of 3 and 4 against 4.5 give
    // 5, so the box is far enough off.
    return std::hypot(dx, dy) >= distance;
}

std::array<float, 3> floats(const D3_Point& p) {
    std::array<float, 3> out{};
    geo_point_to_floats(p, out.data());
    return out;
}

}  // namespace

// Adds up the spans as they stand. For an open profile the gap between its ends is not counted.
double ZEKProfile::perimeter() {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/perimeter");
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr) return 0.0;
    double length = 0.0;
    for (int i = 1; i <= geometry->numberOfSpans(); ++i) length += geometry->span(i).length();
    return length;
}

double ZEKProfile::area() {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/area");
    const D2_Profile* geometry = profileData();
    // Fewer than two spans give an area of 0 with no error. From two spans on, each failed
    // condition raises its own number and the first one to fail decides.
    if (geometry == nullptr || geometry->numberOfSpans() < 2) return 0.0;
    if (!isClosed()) {
        geo_raise_error(2, 825, true);
        return 0.0;
    }
    if (!isComplete()) {
        geo_raise_error(2, 785, true);
        return 0.0;
    }
    if (!isValidClosed()) {
        geo_raise_error(2, 834, true);
        return 0.0;
    }
    // The geometry's area is signed by the direction of travel, which sense() reads; here only its
    // size is wanted.
    return std::fabs(geometry->area());
}

// True when the signed area is zero or positive. Every failure also returns true, so the value
// tells a caller something only if no error was raised, and missing geometry gives true without
// raising one.
bool ZEKProfile::sense() {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/sense");
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr) return true;
    int number = 0;
    if (geometry->numberOfSpans() < 2) {
        number = 826;
    } else if (!isClosed()) {
        number = 827;
    } else if (!isComplete()) {
        number = 785;
    } else if (!isValidClosed()) {
        number = 835;
    }
    if (number != 0) {
        geo_raise_error(2, number, true);
        return true;
    }
    return geometry->area() >= 0.0;
}

D2_Limits ZEKProfile::profileLimits() {
    const D2_Profile* geometry = profileData();
    return geometry == nullptr ? D2_Limits() : geometry->limits();
}

// Returns the lowest corner and then the highest as XYPOSITION values in the profile's own plane,
// not relative to its origin object. An unset profile gives an empty ARRAY.
ZEKToken ZEKProfile::limits() {
    const ZEKToken array = profile_new_variable("ARRAY");
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr) return array;
    D2_Limits box = geometry->limits();
    // A profile of one vertex has the vertex for its box.
    if (box.isEmpty()) box = D2_Limits(geometry->firstVertex(), geometry->firstVertex());
    for (const D2_Point& corner : {box.min(), box.max()}) {
        const ZEKToken point = profile_new_variable("XYPOSITION");
        geo_set_member_real(point, "X", corner.x());
        geo_set_member_real(point, "Y", corner.y());
        profile_append(array, point);
    }
    return array;
}

// Each coordinate is the offset from the plane's origin measured along one axis, which holds for
// axes of unit length. With the origin at (10, 0, 0) and axes along the world's, (12, 3, 5)
// becomes (2, 3, 5). The third value is the height, and callers that keep only the first two drop
// the point square onto the plane.
D3_Point ZEKProfile::positionWrtPlane(const D3_Point& p, const mthOrientedPlane& plane) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/positionWrtPlane(const D3_Point&, const mthOrientedPlane&)");
    const D3_Vector v = p - plane.origin();
    return {v.dot(plane.xAxis()), v.dot(plane.yAxis()), v.dot(plane.normal())};
}

D2_Point ZEKProfile::nearestPointOnSpan(const D2_Span& span, const D2_Point& q) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/nearestPointOnSpan(const D2_Span&, const D2_Point&)");
    // A bulge of zero has no finite centre, so straight spans must not reach the arc below.
    if (span.isStraight()) return D2_FLine(span.start(), span.end()).closestPoint(q);
    return D2_Arc(span.start(), span.end(), span.bulge()).closestPoint(q);
}

// The index is passed on as it comes and must already lie between 1 and numberOfEdges(). The
// overload that takes a token tests it before calling.
bool ZEKProfile::nearestPointOnEdge(std::size_t i, const D3_Point& p, D3_Point& out) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/nearestPointOnEdge(size_t, const D3_Point&, D3_Point&)");
    const D2_Profile* geometry = profileData();
    mthOrientedPlane plane;
    if (geometry == nullptr || !orientedPlane(plane)) {
        geo_raise_error(2, 785, true);
        return false;
    }
    const D3_Point local = positionWrtPlane(p, plane);
    const D2_Point q(local.x(), local.y());
    out = plane.to3D(nearestPointOnSpan(geometry->span(static_cast<int>(i)), q));
    return true;
}

// On any failure the POSITION is returned unset, so the script gets a variable of the expected
// type in every case.
ZEKToken ZEKProfile::nearestPointOnEdge(std::size_t i, ZEKToken position) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/nearestPointOnEdge(size_t, ZEKToken)");
    const ZEKToken result = profile_new_variable("POSITION");
    if (i == 0 || i > numberOfEdges()) {
        geo_raise_error(2, 828, true);
        return result;
    }
    D3_Point p;
    if (!geo_position_wrt_mm(position, originToken(), p)) {
        geo_raise_error(2, 785, true);
        return result;
    }
    D3_Point nearest;
    if (nearestPointOnEdge(i, p, nearest)) geo_set_position_mm(result, originToken(), nearest);
    return result;
}

// Collects every edge whose distance is within the tolerance of the least one. Distances 5, 3 and
// 3 give edges 2 and 3, and a point off a corner gets both edges that share it. Results are
// appended, so callers pass empty vectors.
bool ZEKProfile::nearestEdgesData(const D3_Point& p, std::vector<std::size_t>& edges, std::vector<D3_Point>& points,
                                  double tolerance) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/nearestEdgesData(D3_Point, vector<size_t> ... )");
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr) {
        geo_raise_error(2, 785, true);
        return false;
    }
    const std::size_t n = static_cast<std::size_t>(geometry->numberOfSpans());
    if (n == 0) {
        geo_raise_error(2, 836, true);
        return false;
    }
    mthOrientedPlane plane;
    if (!orientedPlane(plane)) {
        geo_raise_error(2, 785, true);
        return false;
    }
    const D3_Point local = positionWrtPlane(p, plane);
    const D2_Point q(local.x(), local.y());
    std::vector<D2_Point> nearest(n);
    std::vector<double> distance(n);
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        nearest[i] = nearestPointOnSpan(geometry->span(static_cast<int>(i + 1)), q);
        // Measured from p itself and not from its image in the plane. At height 4, edges 3 and 4
        // aside lie 5 and about 5.66 away: the order is kept, but the difference shrinks from 1 to
        // 0.66, so more edges can fall within the tolerance.
        distance[i] = plane.to3D(nearest[i]).distance(p);
        if (distance[i] < least) least = distance[i];
    }
    // A second pass is needed because the least distance is known only after all spans have been
    // measured.
    for (std::size_t i = 0; i < n; ++i) {
        if (distance[i] - least <= std::fabs(tolerance)) {
            // Spans are stored here from 0, while edge numbers start at 1.
            edges.push_back(i + 1);
            points.push_back(plane.to3D(nearest[i]));
        }
    }
    return true;
}

bool ZEKProfile::nearestPoint(const D3_Point& p, D3_Point& out) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/nearestPoint(const D3_Point&, D3_Point&)");
    std::vector<std::size_t> edges;
    std::vector<D3_Point> points;
    if (!nearestEdgesData(p, edges, points, kProfileTolerance) || points.empty()) return false;
    // The first entry belongs to the lowest-numbered edge within the tolerance, which need not be
    // the very nearest: if edge 4 is nearest and edge 2 comes within the tolerance of it, the
    // point on edge 2 is returned.
    out = points.front();
    return true;
}

ZEKToken ZEKProfile::nearestPoint(ZEKToken position) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/nearestPoint(ZEKToken)");
    const ZEKToken result = profile_new_variable("POSITION");
    D3_Point p;
    if (!geo_position_wrt_mm(position, originToken(), p)) {
        geo_raise_error(2, 785, true);
        return result;
    }
    D3_Point nearest;
    if (nearestPoint(p, nearest)) geo_set_position_mm(result, originToken(), nearest);
    return result;
}

ZEKToken ZEKProfile::nearestEdges(ZEKToken position) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/nearestEdges(ZEKToken)");
    const ZEKToken result = profile_new_variable("ARRAY");
    D3_Point p;
    // An unreadable position ends here without an error from this method, unlike in nearestPoint.
    if (!geo_position_wrt_mm(position, originToken(), p)) return result;
    std::vector<std::size_t> edges;
    std::vector<D3_Point> points;
    // The result can be ignored because a failure leaves both vectors empty, and the array is then
    // written with no numbers.
    nearestEdgesData(p, edges, points, kProfileTolerance);
    std::vector<double> numbers(edges.begin(), edges.end());
    geo_set_real_array(result, numbers);
    return result;
}

// Works wholly in the profile's plane and returns the span's number from 1, or 0 when there is
// none, in which case out is not written. Of several spans equally near, the first is kept.
std::size_t ZEKProfile::nearestSpan(const D2_Point& q, D2_Point& out) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/nearestSpan ");
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr) return 0;
    std::size_t best = 0;
    double least = std::numeric_limits<double>::infinity();
    // The boxes are numbered from 0 and the spans from 1, hence the i - 1 below.
    const std::vector<D2_Limits>& boxes = geometry->spanBoxes();
    for (int i = 1; i <= geometry->numberOfSpans(); ++i) {
        // A span whose box lies farther off than the best so far holds no
        // nearer point.
        if (best != 0 && box_at_least(boxes[static_cast<std::size_t>(i - 1)], q, least)) continue;
        const D2_Span span = geometry->span(i);
        const D2_Point p = nearestPointOnSpan(span, q);
        const double d = p.distance(q);
        // Only a strictly smaller distance replaces the best, which is why a box exactly that far
        // off can be skipped without changing the answer.
        if (d < least) {
            least = d;
            best = static_cast<std::size_t>(i);
            out = p;
        }
    }
    return best;
}

// The distance is taken in space, so a point above the plane is off the profile by at least its
// height. A failed search raises an error here as well as in nearestEdgesData.
bool ZEKProfile::onProfile(const D3_Point& p, double tolerance) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/onProfile(const D3_Point&, double)");
    D3_Point nearest;
    if (!nearestPoint(p, nearest)) {
        geo_raise_error(2, 785, true);
        return false;
    }
    return p.distance(nearest) <= std::fabs(tolerance);
}

ZEKToken ZEKProfile::onProfile(ZEKToken position) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/onProfile(ZEKToken)");
    const ZEKToken result = profile_new_variable("BOOLEAN");
    D3_Point p;
    if (!geo_position_wrt_mm(position, originToken(), p)) {
        geo_raise_error(2, 785, true);
        return result;
    }
    mthOrientedPlane plane;
    if (!orientedPlane(plane)) {
        geo_raise_error(2, 830, true);
        return result;
    }
    // The position is first projected onto the plane, so its height does not count: a point 50
    // above an edge gives true here, while the overload above, given that point directly, would
    // say false.
    geo_set_bool(result, onProfile(plane.project(p), kProfileTolerance));
    return result;
}

void ZEKProfile::draw(int32_t aid, int32_t first, int32_t second) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/close");
    const D2_Profile* geometry = profileData();
    mthOrientedPlane plane;
    if (geometry == nullptr || geometry->numberOfSpans() == 0 || !orientedPlane(plane)) return;
    // The end of each span is carried over as the start of the next, so neighbouring pieces share
    // the very same point and the drawing shows no gaps.
    D3_Point current = plane.to3D(geometry->firstVertex());
    for (int i = 1; i <= geometry->numberOfSpans(); ++i) {
        const D2_Span span = geometry->span(i);
        const D3_Point end = plane.to3D(span.end());
        // The limit between line and arc is kProfileArcBulge here, while edge() uses a constant of
        // its own. A change to one does not move the other.
        if (std::fabs(span.bulge()) <= kProfileArcBulge) {
            ALINDR(floats(current), floats(end), aid, first, second);
        } else {
            // Two ends alone do not fix an arc, so the span's midpoint goes along to settle its
            // radius and the side it bows to.
            AARCDR(floats(current), floats(end), floats(plane.to3D(span.midPoint())), aid, first, second);
        }
        current = end;
    }
}

}  // namespace krv
