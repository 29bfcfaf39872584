#include "geometry/modeller/gm_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_curves.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_object_registry.h"

namespace {

constexpr std::string_view kProfileSource = "GM_Profile";
constexpr int32_t kAddSpanFault = 92;
constexpr int32_t kCloseFault = 108;
constexpr int32_t kExpandFault = 553;

bool is_finite(const D2_Point& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

bool bulges_cancel(const D2_Profile& p, int32_t i, int32_t j) {
    return std::abs(p.bulge(i) + p.bulge(j)) <= GM_Profile::kCoincidence;
}

}  // namespace

GM_Profile::GM_Profile(const D2_Point& start, int32_t span_count, double facet_tolerance)
    : GM_Item(facet_tolerance), profile_(start, span_count), reservedSpans_(std::max(span_count, 0)) {}

GM_Profile::GM_Profile(int32_t span_count, double facet_tolerance)
    : GM_Profile(D2_Point(), span_count, facet_tolerance) {}

GM_Profile::GM_Profile(const GM_Profile& other)
    : GM_Item(other),
      profile_(other.profile_),
      reservedSpans_(other.reservedSpans_),
      closed_(other.closed_),
      cachedTolerance_(other.cachedTolerance_),
      segmentCounts_(other.segmentCounts_),
      countsValid_(other.countsValid_) {}

void GM_Profile::addSpan(double bulge, const D2_Point& end) {
    if (closed_ || !std::isfinite(bulge) || !is_finite(end)) {
        gm_internal_fault(kProfileSource, kAddSpanFault);
        return;
    }
    if (end.distance(profile_.lastVertex()) > kCoincidence) profile_.addSpan(bulge, end);
    edited();
}

bool GM_Profile::close(double bulge) {
    if (closed_ || !std::isfinite(bulge)) {
        gm_internal_fault(kProfileSource, kCloseFault);
        return false;
    }
    if (profile_.numberOfSpans() == 0) return false;
    if (profile_.lastVertex().distance(profile_.firstVertex()) > kCoincidence) profile_.close(bulge);
    closed_ = true;
    edited();
    return true;
}

void GM_Profile::setVertex(int32_t i, const D2_Point& p) {
    profile_.setVertex(i, p);
    edited();
}

void GM_Profile::setBulge(int32_t i, double bulge) {
    // The profile value has no bulge setter: it is rebuilt with span i
    // changed, after bulge(i) has refused an index outside it.
    profile_.bulge(i);
    D2_Profile rebuilt(profile_.firstVertex(), std::max(reservedSpans_, profile_.numberOfSpans()));
    for (int32_t k = 1; k <= profile_.numberOfSpans(); ++k) {
        rebuilt.addSpan(k == i ? bulge : profile_.bulge(k), profile_.vertex(k));
    }
    profile_ = std::move(rebuilt);
    edited();
}

void GM_Profile::edited() {
    changed();
    setState(gm_state_unvalidated);
}

void GM_Profile::changed() {
    forgetSegmentCounts();
    // Waiting for validation before the owners hear of it, so that owners
    // passing the notice on between linked profiles see it has arrived.
    setState(gm_state_unvalidated);
    for (int32_t i = 0; i < numberOfOwners(); ++i) owner(i).memberChanged(*this);
}

void GM_Profile::forgetSegmentCounts() {
    outlineKept_ = false;
    if (!countsValid_) return;
    countsValid_ = false;
    setState(gm_state_unvalidated);
    cachedTolerance_ = kNoTolerance;
}

void GM_Profile::setSegmentCounts(const std::vector<int32_t>& counts) {
    segmentCounts_ = counts;
    countsValid_ = true;
    outlineKept_ = false;
}

void GM_Profile::extentAlong(const D2_Vector& direction, double centre, double& low, double& high) const {
    low = std::numeric_limits<double>::max();
    high = -low;
    for (int32_t i = 1; i <= profile_.numberOfSpans(); ++i) {
        double span_low = 0.0;
        double span_high = 0.0;
        gm_spanExtent(profile_.span(i), direction, centre, span_low, span_high);
        low = std::min(low, span_low);
        high = std::max(high, span_high);
    }
}

void GM_Profile::computeSegmentCounts() {
    const int32_t n = profile_.numberOfSpans();
    const auto size = static_cast<std::size_t>(n) + 1;
    segmentCounts_.assign(size, kFirstSegmentCount);
    const double t = facetTolerance();
    // Spans that retrace one another take the same count, so that both facet
    // to the same points and the doubled-back outline is recognised.
    std::vector<int32_t> partner(size, 0);
    if (stateWord() != kStateClosed) {
        for (int32_t i = 1; i <= n; ++i) {
            const auto ui = static_cast<std::size_t>(i);
            if (partner[ui] != 0 || profile_.vertex(i - 1) == profile_.vertex(i)) continue;
            for (int32_t j = 1; j <= n; ++j) {
                if (profile_.vertex(j - 1) == profile_.vertex(i) && profile_.vertex(j) == profile_.vertex(i - 1)) {
                    partner[ui] = j;
                    partner[static_cast<std::size_t>(j)] = i;
                    break;
                }
            }
        }
    }
    for (int32_t i = 1; i <= n; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const double own = profile_.span(i).radius();
        const double other = partner[ui] != 0 ? profile_.span(partner[ui]).radius() : 0.0;
        segmentCounts_[ui] = std::max(segmentCounts_[ui], gm_circleSegments(std::max(own, other), t));
    }
    // A huge radius over a fine tolerance can ask for hundreds of millions of
    // outline points, which no check of the outline could finish with. Past
    // the facet budget of one solid the outline is an internal fault of the
    // faceting source and is made of the first counts instead. A count is of
    // the whole circle: an arc takes the share of it that its sweep is.
    double points = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        const D2_Span span = profile_.span(i);
        if (span.isClosed()) continue;
        const double sweep = span.isStraight() ? 0.0 : 4.0 * std::atan(std::abs(span.bulge()));
        const double share = sweep / (2.0 * std::numbers::pi);
        points += std::ceil(segmentCounts_[static_cast<std::size_t>(i)] * share) + 1.0;
    }
    if (points > static_cast<double>(gm_settings().most_facets)) {
        gm_internal_fault(__FILE__, __LINE__);
        segmentCounts_.assign(size, kFirstSegmentCount);
    }
    countsValid_ = true;
}

void GM_Profile::buildOutline(std::vector<D2_Point>& outline, std::vector<int32_t>& marks) {
    if (!countsValid_ || segmentCounts_.size() < static_cast<std::size_t>(profile_.numberOfSpans()) + 1) {
        computeSegmentCounts();
    }
    outline.assign(1, profile_.firstVertex());
    marks.assign(1, 0);
    const int32_t n = profile_.numberOfSpans();
    int32_t first = 0;  // the first span with length, for the closing test
    int32_t last = 0;   // the latest span with length, whose end tangent counts
    for (int32_t i = 1; i <= n; ++i) {
        const D2_Span span = profile_.span(i);
        if (!span.isClosed()) {
            if (first == 0) first = i;
            span.appendFacetPoints(segmentCounts_[static_cast<std::size_t>(i)], outline);
            marks.resize(outline.size(), 0);
            last = i;
        }
        ++marks.back();
        if (i < n && last != 0) {
            const D2_Span next = profile_.span(i + 1);
            if (!next.isClosed() && !profile_.span(last).joinsSmoothly(next)) marks.back() = -marks.back();
        }
    }
    const bool smooth_closure = outline.front() == outline.back() && last != 0 &&
                                profile_.span(last).joinsSmoothly(profile_.span(first));
    if (!smooth_closure) {
        marks.back() = -marks.back();
        marks.front() = -marks.front();
    }
}

void GM_Profile::facetOutline(std::vector<D2_Point>& outline, std::vector<int32_t>& marks) {
    const bool new_tolerance = cachedTolerance_ != facetTolerance();
    if (new_tolerance) forgetSegmentCounts();
    buildOutline(outline, marks);
    if (new_tolerance) cachedTolerance_ = facetTolerance();
}

std::unique_ptr<D2_PolyLine> GM_Profile::facetedPolyLine(std::vector<int32_t>& marks) {
    std::vector<D2_Point> points;
    facetOutline(points, marks);
    auto line = std::make_unique<D2_PolyLine>(static_cast<int>(points.size()));
    for (const D2_Point& p : points) line->addPoint(std::make_unique<D2_Point>(p));
    return line;
}

void GM_Profile::polygon(D2_Polygon& outline, std::vector<int32_t>& marks) {
    if (cachedTolerance_ == facetTolerance() && !outline.isEmpty()) return;
    outline.setPolyLine(facetedPolyLine(marks));
}

GM_Profile::FacetedOutline GM_Profile::facetedOutline() {
    // Kept only while the counts it was made from are: whatever forgets or
    // replaces them forgets it too, so it is what facetOutline would build.
    if (!outlineKept_ || cachedTolerance_ != facetTolerance()) {
        facetOutline(keptOutline_, keptMarks_);
        outlineKept_ = true;
    }
    return {keptOutline_, keptMarks_};
}

void GM_Profile::crossings(GM_Profile& other, D2_Polygon& points) {
    D2_Polygon mine;
    D2_Polygon theirs;
    std::vector<int32_t> marks;
    polygon(mine, marks);
    other.polygon(theirs, marks);
    points = mine.boundaryIntersections(theirs);
}

int32_t GM_Profile::windingNumber(double x, double y) {
    D2_Polygon outline;
    std::vector<int32_t> marks;
    polygon(outline, marks);
    return outline.windingNumber(x, y);
}

void GM_Profile::validate() {
    if (!closed_) {
        setState(kStateOpen);
        return;
    }
    std::vector<int32_t> marks;
    if (!facetedPolyLine(marks)->selfIntersects()) {
        setState(kStateClosed);
        return;
    }
    setState(isOutAndBack() ? kStateOutAndBack : kStateCrossing);
}

// Whether the closed path runs out along a chain of spans and straight back
// along the same spans reversed, enclosing nothing. The path may start part
// way along, so it turns back once (at first) and again (at second).
bool GM_Profile::isOutAndBack() const {
    const D2_Profile p = profile_.compressed();
    const int32_t n = p.numberOfSpans();
    int32_t first = 0;
    int32_t second = 0;
    for (int32_t m = 1; m <= n; ++m) {
        if (first == 0) {
            if (m >= 2 && p.vertex(m) == p.vertex(m - 2)) {
                first = m - 1;
                if (!bulges_cancel(p, m - 1, m)) return false;
            }
        } else if (second == 0) {
            const int32_t u = 2 * first - m;
            if (u >= 0) {
                if (!(p.vertex(m) == p.vertex(u)) || !bulges_cancel(p, m, u + 1)) return false;
            } else if (p.vertex(m) == p.vertex(m - 2)) {
                second = m - 1;
                if (!bulges_cancel(p, m - 1, m)) return false;
            }
        } else {
            const int32_t u = 2 * second - m;
            if (u < 2 * first || !(p.vertex(m) == p.vertex(u)) || !bulges_cancel(p, m, u + 1)) return false;
        }
    }
    if (second == 0) second = n;
    return first != 0 && 2 * (second - first) == n;
}

bool GM_Profile::isEqualTo(const GM_Item& other) const {
    const auto* profile = dynamic_cast<const GM_Profile*>(&other);
    return profile != nullptr && profile->closed_ == closed_ && profile->profile_ == profile_;
}

GM_Item* GM_Profile::copy() const { return gm_make<GM_Profile>(*this); }

void GM_Profile::expand(double /*distance*/, int32_t /*facet_allowance*/, double /*minimum_size*/) {
    gm_internal_fault(kProfileSource, kExpandFault);
}

void GM_Profile::printOn(std::ostream& os) const {
    printHead(os, "GM_Profile");
    profile_.print(os);
    os << "\n";
    printTail(os);
}

int32_t GM_Profile::memoryUse() const {
    const auto spans = static_cast<std::size_t>(std::max(reservedSpans_, profile_.numberOfSpans()));
    const std::size_t arrays = (spans + 1) * sizeof(D2_Point) + spans * sizeof(double) +
                               segmentCounts_.capacity() * sizeof(int32_t);
    return static_cast<int32_t>(sizeof(*this) + arrays) + ownMemoryUse();
}
