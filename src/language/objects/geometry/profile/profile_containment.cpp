// Whether positions and other profiles lie inside or outside a profile, and
// whether two profiles cross.
#include <sstream>
#include <vector>

#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/profile/profile_tolerances.h"
#include "language/objects/geometry/profile/span_crossings.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Both profiles valid and closed, in parallel planes; the failure raised.
bool comparable(ZEKProfile& a, ZEKProfile& b, mthOrientedPlane& plane) {
    // Validity comes first, as the planes are compared only for usable outlines. plane receives
    // the plane of a, into which the callers then carry the spans of b. The planes have to be
    // parallel; the distance between them is not tested here.
    if (!a.isValidClosed() || !b.isValidClosed()) {
        geo_raise_error(2, 785, true);
        return false;
    }
    mthOrientedPlane other;
    if (!a.orientedPlane(plane) || !b.orientedPlane(other) || !a.isParallel(other)) {
        geo_raise_error(2, 830, true);
        return false;
    }
    return true;
}

}  // namespace

// Direction of travel at the start or end of span i, counted from 1. An index out of range or a
// profile without geometry gives a default vector.
D2_Vector ZEKProfile::spanDirection(std::size_t i, bool start) {
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr || i == 0 || i > static_cast<std::size_t>(geometry->numberOfSpans())) return {};
    const D2_Span span = geometry->span(static_cast<int>(i));
    // A straight answers its chord at full length and an arc its unit tangent, so a cross product
    // of two directions grows with the length of the straights.
    if (span.isStraight()) return span.end() - span.start();
    return span.tangentAt(start ? 0.0 : 1.0).unit();
}

// Answers 0 for inside, 1 for outside and 2 for on the outline. It finds the side of the nearest
// span the point lies on, 1 for left and 0 for right of the travel, and turns that into inside or
// outside by the sense of the outline. Without a nearest span the point counts as outside.
int ZEKProfile::pointIsInside(const D2_Point& p) {
    D2_Point q;
    const std::size_t i = nearestSpan(p, q);
    const D2_Profile* geometry = profileData();
    if (i == 0 || geometry == nullptr) return 1;
    const D2_Span span = geometry->span(static_cast<int>(i));
    if (MTR_Entry::TestFlag(kMacroEngineFlag)) {
        std::ostringstream line;
        line << "Span found is " << span << ", index " << i << "\nRef  point is " << p << ", Nearest point is " << q;
        profile_trace(line.str());
    }
    if (p.distance(q) < kProfileTolerance) return 2;
    int side = -1;
    if (q.distance(span.start()) < kProfileTolerance || q.distance(span.end()) < kProfileTolerance) {
        profile_trace("Nearest point is end of span");
        // The turn at the vertex the nearest point is: at the span's end
        // into the next span, at its start (the first vertex, as ties go to
        // the lower span) from the one before.
        const std::size_t n = static_cast<std::size_t>(geometry->numberOfSpans());
        const bool atEnd = q.distance(span.end()) < kProfileTolerance;
        // The neighbours wrap round, as the outline is closed: the span before the first is the
        // last, and the one after the last is the first.
        const std::size_t before = atEnd ? i : (i == 1 ? n : i - 1);
        const std::size_t after = atEnd ? (i == n ? 1 : i + 1) : i;
        const D2_Vector t1 = spanDirection(after, true);
        const D2_Vector t0 = spanDirection(before, false);
        // Positive for a right turn, where the points nearest to the vertex lie on the left, and
        // negative for a left turn, where they lie on the right. For an anticlockwise unit square
        // and the point (-1, -1), t0 is (0, -1) and t1 is (1, 0): g is -1, the side is right and
        // the point is outside.
        const double g = t1.x() * t0.y() - t1.y() * t0.x();
        if (g > kProfileCrossing) side = 1;
        if (g < -kProfileCrossing) side = 0;
    }
    // Still undecided when the point is nearest to the middle of a span, or to a vertex with
    // hardly any turn; the span itself then decides.
    if (side < 0) {
        if (span.isStraight()) {
            profile_trace("Nearest span is a line");
            side = (span.end() - span.start()).cross(p - span.start()) > 0.0 ? 1 : 0;
        } else {
            profile_trace("Nearest span is an arc");
            const double r = span.radius();
            const double d2 = (span.centre() - p).dot(span.centre() - p);
            const double b = span.bulge();
            // A positive bulge runs anticlockwise with its centre on the left, so points within
            // the circle are on the left and points beyond it on the right. A negative bulge swaps
            // the two.
            if (d2 < r * r && b > 0.0) {
                side = 1;
            } else if (d2 <= r * r) {
                side = 0;
            } else {
                side = b >= 0.0 ? 0 : 1;
            }
        }
    }
    // The sign of the area gives the sense of the outline: the left side is the inside when it
    // runs anticlockwise, the right side when it runs clockwise.
    const bool anticlockwise = geometry->area() >= 0.0;
    return (side == 1) == anticlockwise ? 0 : 1;
}

ZEKToken ZEKProfile::isIntersecting(ZEKProfile& other) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile::isIntersecting");
    const ZEKToken result = profile_new_variable("BOOLEAN");
    mthOrientedPlane plane;
    // The result is returned unset here, which keeps a failed comparison apart from a false
    // answer.
    if (!comparable(*this, other, plane)) return result;
    std::vector<D2_Span> spans;
    spansInPlane(other, plane, spans);
    geo_set_bool(result, profilesCross(spans, true, nullptr));
    return result;
}

ZEKToken ZEKProfile::isWithout(ZEKProfile& other, bool within) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile::isWithout");
    const ZEKToken result = profile_new_variable("BOOLEAN");
    mthOrientedPlane plane;
    if (!comparable(*this, other, plane)) return result;
    std::vector<D2_Span> spans;
    spansInPlane(other, plane, spans);
    if (profilesCross(spans, true, nullptr)) {
        geo_set_bool(result, false);
        return result;
    }
    // As the outlines do not cross, one point of the other profile stands for all of it. A start
    // on this outline gives 2, which is false for both questions; without spans the other profile
    // counts as outside.
    const int where = spans.empty() ? 1 : pointIsInside(spans.front().start());
    geo_set_bool(result, within ? where == 0 : where == 1);
    return result;
}

ZEKToken ZEKProfile::isEnclosing(ZEKToken position, bool within) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile::isEnclosing");
    const ZEKToken result = profile_new_variable("BOOLEAN");
    if (!isValidClosed()) {
        geo_raise_error(2, 785, true);
        return result;
    }
    D3_Point p;
    // The position is taken in millimetres relative to the profile's origin, the frame its plane
    // is expressed in, before it is reduced to plane co-ordinates.
    if (!geo_position_wrt_mm(position, originToken(), p)) {
        geo_raise_error(2, 785, true);
        return result;
    }
    mthOrientedPlane plane;
    if (!orientedPlane(plane)) {
        geo_raise_error(2, 830, true);
        return result;
    }
    const int where = pointIsInside(plane.to2D(p));
    // A position on the outline is neither within nor without, so both questions answer false for
    // it.
    geo_set_bool(result, within ? where == 0 : where == 1);
    return result;
}

}  // namespace krv
