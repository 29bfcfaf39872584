// Whether a profile may take part in area, sense, containment and set
// operations, and the shape questions: a whole circle, a fillet.
#include <cmath>
#include <numbers>
#include <vector>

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

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A crossing that is no shared end of the earlier span makes the outline
// cross itself.
bool spans_cross(const D2_Span& earlier, const D2_Span& later) {
    std::vector<D2_Point> points;
    // Only the earlier span's ends are excused, so a later span that ends in the middle of the
    // earlier one counts as a crossing.
    span_crossings(earlier, later, points);
    for (const D2_Point& p : points) {
        if (p.distance(earlier.start()) > kProfileTolerance && p.distance(earlier.end()) > kProfileTolerance) return true;
    }
    return false;
}

bool crosses_itself(const D2_Profile& geometry) {
    std::vector<D2_Span> spans;
    geometry.getSpans(spans);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const D2_Limits box = spans[i].limits();
        for (std::size_t j = i + 1; j < spans.size(); ++j) {
            // Straight neighbours already meet at their shared vertex, and lines in different
            // directions have no second meeting point. An arc can come back across its neighbour,
            // so such pairs are still tested.
            if (j == i + 1 && spans[i].isStraight() && spans[j].isStraight()) continue;
            // Spans whose boxes are apart cannot meet; the box test keeps the
            // pairwise scan cheap on long outlines.
            D2_Limits grown = spans[j].limits();
            // The margin keeps boxes that just touch, such as the flat box of a horizontal line,
            // from being parted by rounding.
            grown.expand(kProfileCrossing);
            if (!box.overlaps(grown)) continue;
            if (spans_cross(spans[i], spans[j])) return true;
        }
    }
    return false;
}

D2_Vector unit_direction(const D2_Span& span, double t) { return span.tangentAt(t).unit(); }

// Compares the direction at the end of first with that at the start of second. One minus the
// cosine is 0 for a smooth join, 1 for a right angle and 2 for a reversal, so a cusp does not
// pass.
bool runs_tangentially(const D2_Span& first, const D2_Span& second) {
    return 1.0 - unit_direction(first, 1.0).dot(unit_direction(second, 0.0)) <= kProfileCrossing;
}

}  // namespace

// The values read are thrown away; what counts is that plane, position, orientation and geometry
// are all present.
bool ZEKProfile::isComplete() {
    mthOrientedPlane plane;
    if (!orientedPlane(plane)) return false;
    D3_Point position;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    return geo_position(zek_member(token_, "POSITION"), position) &&
           geo_orientation(zek_member(token_, "ORIENTATION"), alpha, beta, gamma) && profileData() != nullptr;
}

// isComplete goes first because it establishes that profileData() is not null before it is
// dereferenced.
bool ZEKProfile::isValidClosed() {
    if (!isComplete() || !isClosed()) return false;
    return !crosses_itself(*profileData());
}

// The outline must close, its arcs must turn one way on one centre and radius, and the sweeps must
// add up to a full turn: two halves give 180 + 180 = 360. A single span never qualifies.
bool ZEKProfile::profileIsCircle(ZEKToken* edgeToken) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/profileIsCircle(ZEKToken)");
    D2_Profile* geometry = profileData();
    if (geometry == nullptr || geometry->numberOfSpans() < 2) return false;
    closeSmallGap(kProfileTolerance);
    if (!isClosed()) return false;
    const int n = geometry->numberOfSpans();
    double total = span_arc(geometry->span(1)).sweepDegrees();
    for (int k = 2; k <= n; ++k) {
        const D2_Span previous = geometry->span(k - 1);
        const D2_Span span = geometry->span(k);
        const double b0 = previous.bulge();
        const double b1 = span.bulge();
        if (std::fabs(b0) < kProfileArcBulge || std::fabs(b1) < kProfileArcBulge || (b0 > 0.0) != (b1 > 0.0)) {
            return false;
        }
        if (std::fabs(previous.radius() - span.radius()) > kProfileTolerance ||
            previous.centre().distance(span.centre()) > kProfileTolerance) {
            return false;
        }
        total += span_arc(span).sweepDegrees();
    }
    // One degree of slack absorbs small errors in the sweeps; an outline running round twice gives
    // 720 and fails.
    if (std::fabs(std::fabs(total) - 360.0) > 1.0) return false;
    if (edgeToken != nullptr) {
        *edgeToken = edge(1);
        // The first edge is widened to the whole circle by its angles, 0 to 360 or the reverse,
        // the very pairs isFullCircle accepts at once.
        const bool anticlockwise = geometry->bulge(1) > 0.0;
        geo_set_member_real(*edgeToken, "STARTANGLE", anticlockwise ? 0.0 : 360.0);
        geo_set_member_real(*edgeToken, "ENDANGLE", anticlockwise ? 360.0 : 0.0);
    }
    return true;
}

bool ZEKProfile::isFillet(std::size_t i) {
    const std::size_t n = numberOfEdges();
    if (n <= 2) return false;
    // Edges count from 1, and 0 is also what an unusable number has been turned into.
    if (i == 0 || i > n) {
        geo_raise_error(2, 828, true);
        return false;
    }
    const D2_Profile* geometry = profileData();
    const int index = static_cast<int>(i);
    if (geometry == nullptr || std::fabs(geometry->bulge(index)) <= kProfileArcBulge) return false;
    const D2_Span span = geometry->span(index);
    if (std::fabs(span_arc(span).sweepDegrees()) >= 180.0) return false;
    // Neighbours wrap round, so the first edge follows the last.
    const D2_Span previous = geometry->span(i == 1 ? static_cast<int>(n) : index - 1);
    const D2_Span next = geometry->span(i == n ? 1 : index + 1);
    if (!runs_tangentially(previous, span) || !runs_tangentially(span, next)) return false;
    // A fillet may not be larger than an arc it joins: radius 5 beside an arc of radius 3 fails,
    // while equal radii and straight neighbours pass.
    for (const D2_Span& neighbour : {previous, next}) {
        if (std::fabs(neighbour.bulge()) > kProfileArcBulge && neighbour.radius() < span.radius()) return false;
    }
    return true;
}

bool ZEKProfile::isFullCircle(ZEKToken arc) {
    D3_Point position;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    double start = 0.0;
    double end = 0.0;
    double radius = 0.0;
    bool anticlockwise = true;
    if (!geo_position(zek_member(arc, "POSITION"), position) ||
        !geo_orientation(zek_member(arc, "ORIENTATION"), alpha, beta, gamma) ||
        !geo_arc_members_mm(arc, start, end, radius, anticlockwise)) {
        return false;
    }
    // Equal angles mean no sweep, so 0 to 0 is not a circle although 0 to 360 is.
    if (std::fabs(start - end) <= kProfileCrossing || radius <= kProfileCrossing) return false;
    if ((anticlockwise && start == 0.0 && end == 360.0) || (!anticlockwise && start == 360.0 && end == 0.0)) return true;
    // Brings an angle into one turn, in radians; -90 degrees becomes 270.
    const auto reduced = [](double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        const double r = std::fmod(std::fabs(a), kTwoPi);
        return a >= 0.0 ? r : kTwoPi - r;
    };
    const double s = reduced(start);
    const double e = reduced(end);
    // Equal remainders from different angles mean whole turns, so the full sweep stands. Otherwise
    // the difference is turned to the arc's sense: anticlockwise from 350 to 10 gives -340, then
    // 20.
    double sweep = kTwoPi;
    if (s != e) {
        sweep = e - s;
        if (anticlockwise && sweep < 0.0) sweep += kTwoPi;
        if (!anticlockwise && sweep > 0.0) sweep -= kTwoPi;
    }
    // The slack of 0.01 radians is about 0.57 degrees, so an arc of 359.8 degrees counts as full
    // and one of 359 does not.
    return std::fabs(sweep) > kTwoPi - 0.01;
}

}  // namespace krv
