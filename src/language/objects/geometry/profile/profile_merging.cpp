// Spans that continue one another merged, vertices that lie too close
// dropped, and arcs replaced by straight spans.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "geometry/modeller/circle_segments.h"
#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/profile/arc_pieces.h"
#include "language/objects/geometry/profile/profile_tolerances.h"
#include "language/objects/geometry/profile/span_crossings.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using PairTest = std::function<bool(const D2_Span&, const D2_Span&, D2_Span&)>;

// Fine enough for any use, coarse enough to stay in memory.
constexpr int kMostPolylinePoints = 1000000;

// Needs at least one span, since front() is read unchecked. Only the first start, the bulges and
// the ends are carried over, so each span must begin where the one before it ends.
std::unique_ptr<D2_Profile> profile_of(const std::vector<D2_Span>& spans) {
    auto geometry = std::make_unique<D2_Profile>(spans.front().start(), static_cast<int>(spans.size()));
    for (const D2_Span& span : spans) geometry->addSpan(span.bulge(), span.end());
    return geometry;
}

// Neighbours that the test merges become one span; the last and the first
// too, the outline then starting at the merged span.
std::unique_ptr<D2_Profile> merged_spans(const D2_Profile& geometry, const PairTest& test) {
    // The last entry of this list grows as spans merge: of three spans in line the second joins
    // the first, and the third is then tested against that longer span.
    std::vector<D2_Span> spans{geometry.span(1)};
    D2_Span merged;
    for (int i = 2; i <= geometry.numberOfSpans(); ++i) {
        const D2_Span span = geometry.span(i);
        if (test(spans.back(), span, merged)) {
            spans.back() = D2_Span(spans.back().start(), merged.bulge(), merged.end());
        } else {
            spans.push_back(span);
        }
    }
    const std::size_t m = spans.size();
    // The seam is tested only after the pass, when the last span has taken in all it can. With two
    // spans left, a merge here gives an outline of one.
    if (m > 1 && test(spans.back(), spans.front(), merged)) {
        std::vector<D2_Span> wrapped{merged};
        wrapped.insert(wrapped.end(), spans.begin() + 1, spans.end() - 1);
        return profile_of(wrapped);
    }
    return profile_of(spans);
}

}  // namespace

// Arcs join when centre and radius agree within tolerance, the ends meet, and the joined sweep is
// at most angle degrees. merged is written only on success.
bool ZEKProfile::continuousArcs(const D2_Span& first, const D2_Span& second, D2_Span& merged, double angle,
                                double tolerance) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/continuousArcs(D2_Span,D2_Span,D2_Span,double,double)");
    if (first.isStraight() || second.isStraight()) return false;
    if (std::fabs(first.radius() - second.radius()) > tolerance ||
        first.centre().distance(second.centre()) > tolerance) {
        return false;
    }
    const D2_Arc a = span_arc(first);
    if (first.end().distance(second.start()) > kProfileCrossing) return false;
    const bool firstSense = first.bulge() > 0.0;
    const bool secondSense = second.bulge() > 0.0;
    // The second arc may double back. After 0 to 90 degrees anticlockwise, one from 90 back to 30
    // ends on the first, giving 0 to 30 anticlockwise; one back to -30 ends beyond the start,
    // giving 0 to -30 clockwise.
    const bool sense = (firstSense == secondSense || a.containsPoint(second.end())) ? firstSense : secondSense;
    const D2_Arc b(first.centre(), first.radius(), first.start(), second.end(), sense);
    if (std::fabs(b.sweepDegrees()) > angle) return false;
    merged = D2_Span(b.startPoint(), b.bulge(), b.endPoint());
    return true;
}

// Opposite directions count as continuing too: 0 to 10 followed by 10 to 4 on one line becomes 0
// to 4.
bool ZEKProfile::continuousLines(const D2_Span& first, const D2_Span& second, D2_Span& merged, double tolerance) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/continuousLines(D2_Span,D2_Span,D2_Span,double)");
    if (!first.isStraight() || !second.isStraight()) return false;
    const D2_FLine a(first.start(), first.end());
    const D2_FLine b(second.start(), second.end());
    if (!a.isParallel(b, tolerance) && !a.isAntiParallel(b, tolerance)) return false;
    if (b.perpendicularDistance(first.end()) >= tolerance) return false;
    merged = D2_Span(first.start(), 0.0, second.end());
    return true;
}

void ZEKProfile::mergeArcs(double angle, double tolerance) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/mergeArcs(double,double)");
    const D2_Profile* geometry = requiredData();
    if (geometry == nullptr) return;
    // A bulge is the tangent of a quarter of the sweep, so it grows without bound towards 360
    // degrees; at 350 it is about 22.9.
    if (std::fabs(angle) > 350.0) {
        geo_raise_error(2, 838, true);
        return;
    }
    // A full circle keeps its spans. Its arcs share centre and radius, so with a limit of 270
    // three arcs of 120 would otherwise start joining into one of 240.
    if (profileIsCircle(nullptr) || geometry->numberOfSpans() < 2) return;
    const double a = std::fabs(angle);
    const double t = std::fabs(tolerance);
    // The new outline is complete before setProfileData takes it, so the old geometry is read only
    // while it is still in place.
    setProfileData(merged_spans(*geometry, [a, t](const D2_Span& s1, const D2_Span& s2, D2_Span& out) {
        return continuousArcs(s1, s2, out, a, t);
    }));
}

void ZEKProfile::mergeLines(double tolerance) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/mergeLines(double)");
    const D2_Profile* geometry = requiredData();
    if (geometry == nullptr) return;
    if (geometry->numberOfSpans() < 2) return;
    const double t = std::fabs(tolerance);
    setProfileData(merged_spans(
        *geometry, [t](const D2_Span& s1, const D2_Span& s2, D2_Span& out) { return continuousLines(s1, s2, out, t); }));
}

void ZEKProfile::mergePoints(double tolerance) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/mergeLines(double)");
    const D2_Profile* geometry = requiredData();
    if (geometry == nullptr) return;
    if (geometry->numberOfSpans() < 2) return;
    const double t = std::fabs(tolerance);
    auto kept = std::make_unique<D2_Profile>(geometry->firstVertex(), geometry->numberOfSpans());
    kept->addSpan(geometry->bulge(1), geometry->vertex(1));
    // Each vertex is measured from the last one kept, not from its predecessor. With a tolerance
    // of 1 and 10 kept, 10.6 is dropped but 11.2 stays. The bulge of a dropped span goes with it.
    for (int i = 2; i <= geometry->numberOfSpans(); ++i) {
        if (geometry->vertex(i).distance(kept->lastVertex()) > t) kept->addSpan(geometry->bulge(i), geometry->vertex(i));
    }
    setProfileData(std::move(kept));
}

void ZEKProfile::projectArcs(double angle) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/projectArcs(double)");
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr || geometry->numberOfSpans() == 0) return;
    // The sweep limit in degrees becomes a bulge limit, so spans compare directly. For 90 it is
    // tan(22.5), about 0.414: a half circle of bulge 1 gets corners, while an arc of 60 degrees,
    // bulge 0.268, becomes its chord.
    const double limit = std::tan(std::fabs(angle) * std::numbers::pi / 180.0 / 4.0);
    auto straight = std::make_unique<D2_Profile>(geometry->firstVertex(), geometry->numberOfSpans());
    for (int i = 1; i <= geometry->numberOfSpans(); ++i) {
        const D2_Span span = geometry->span(i);
        const double b = span.bulge();
        if (std::fabs(b) > limit) {
            for (const ArcPiece& piece : arc_pieces(span)) straight->addSpan(0.0, arc_piece_corner(piece, span.radius()));
        }
        straight->addSpan(0.0, span.end());
    }
    setProfileData(std::move(straight));
}

ZEKToken ZEKProfile::polyLine(double tolerance) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/polyLine(double)");
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr) return token_;
    // A tolerance of nothing, or one so fine that the points would not fit
    // in memory, makes no polyline.
    int points = 1;
    // The points are estimated before facet builds them. An arc counts its segments plus one, so
    // two lines and an arc of 8 segments give 1 + 1 + 1 + 9 = 12.
    for (int i = 1; i <= geometry->numberOfSpans() && std::isfinite(tolerance) && tolerance > 0.0; ++i) {
        const D2_Span span = geometry->span(i);
        if (!span.isStraight()) points += std::max(gm_circleSegments(span.radius(), tolerance), 1);
        ++points;
        if (points > kMostPolylinePoints) break;
    }
    if (!std::isfinite(tolerance) || !(tolerance > 0.0) || points > kMostPolylinePoints) {
        geo_raise_error(2, 785, true);
        return token_;
    }
    const D2_PolyLine line = geometry->facet(tolerance);
    auto straight = std::make_unique<D2_Profile>(geometry->firstVertex(), line.numberOfPoints());
    for (int k = 1; k < line.numberOfPoints(); ++k) straight->addSpan(0.0, line.point(k));
    // The polyline is a new object in the same plane; this profile keeps its arcs, unlike after
    // projectArcs.
    const ZEKToken result = profile_new_variable("PROFILE");
    zek_assign(zek_member(result, "POSITION"), zek_member(token_, "POSITION"));
    zek_assign(zek_member(result, "ORIENTATION"), zek_member(token_, "ORIENTATION"));
    ZEKProfile(result).setProfileData(std::move(straight));
    return result;
}

}  // namespace krv
