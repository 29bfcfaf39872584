/*
 * Turns marks, straights, weighted quadratic curves and arcs into facets, and measures how far
 * each reaches along a direction. For facets, a curve is first reduced to points in order, which
 * one helper joins with labelled edges; a mark is a single vertex. For extents, the end points are
 * projected on the direction and the interval is widened where the curve bulges past them. The arc
 * leaves that work to a function on plane spans, which can be called by itself.
 */
#include "geometry/modeller/gm_curves.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "geometry/modeller/gm_object_registry.h"

namespace {

constexpr GM_EdgeType kCurveEdge = 4;

// The direction is not normalised, so the result and every extent scale with its length.
double project(const D3_Vector& d, const D3_Point& p, double centre) { return d.dot(p.asVector()) + centre; }

void interval(double e0, double e1, double& low, double& high) {
    low = std::min(e0, e1);
    high = std::max(e0, e1);
}

// Vertices in order joined by curve edges carrying the label.
std::unique_ptr<GM_Facets> line_facets(const GM_FacetRequest& request, const std::vector<D3_Point>& points,
                                       int32_t label) {
    auto facets = std::make_unique<GM_Facets>(request);
    facets->setKind(1);
    for (const D3_Point& p : points) facets->addVertex(p);
    // n points give n - 1 edges; the signed count keeps the loop from running on an empty list.
    for (int32_t i = 0; i + 1 < static_cast<int32_t>(points.size()); ++i) facets->addEdge(i, i + 1, label, kCurveEdge);
    return facets;
}

template <class Kind>
const Kind* same_kind(const GM_Item& other) {
    return dynamic_cast<const Kind*>(&other);
}

}  // namespace

void GM_Mark::printOn(std::ostream& os) const {
    printHead(os, "GM_Mark");
    os << position_ << "\n";
    printTail(os);
}

bool GM_Mark::isEqualTo(const GM_Item& other) const {
    const auto* mark = same_kind<GM_Mark>(other);
    return mark != nullptr && mark->position_ == position_;
}

GM_Item* GM_Mark::copy() const { return gm_make<GM_Mark>(*this); }

std::unique_ptr<GM_Facets> GM_Mark::makeFacets(const GM_FacetRequest& request) {
    auto facets = std::make_unique<GM_Facets>(request);
    facets->setKind(0);
    facets->addVertex(position_);
    return facets;
}

void GM_Mark::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    low = high = project(direction, position_, centre);
}

void GM_Straight::printOn(std::ostream& os) const {
    printHead(os, "GM_Straight");
    os << " p0=" << p0_ << " p1=" << p1_ << "\n";
    printTail(os);
}

bool GM_Straight::isEqualTo(const GM_Item& other) const {
    const auto* straight = same_kind<GM_Straight>(other);
    return straight != nullptr && straight->p0_ == p0_ && straight->p1_ == p1_;
}

GM_Item* GM_Straight::copy() const { return gm_make<GM_Straight>(*this); }

std::unique_ptr<GM_Facets> GM_Straight::makeFacets(const GM_FacetRequest& request) {
    return line_facets(request, {p0_, p1_}, label());
}

void GM_Straight::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    interval(project(direction, p0_, centre), project(direction, p1_, centre), low, high);
}

void GM_Bezier::printOn(std::ostream& os) const {
    printHead(os, "GM_Bezier");
    os << "p0=" << p0_ << ", p1=" << p1_ << ", pc=" << pc_ << ", weight=" << weight_ << "\n";
    printTail(os);
}

// A weight of exactly 1e-6 is already refused, and so is NaN, since the comparison is then false.
void GM_Bezier::validate() { setState(weight_ > 1e-6 ? gm_state_valid : -84); }

bool GM_Bezier::isEqualTo(const GM_Item& other) const {
    const auto* bezier = same_kind<GM_Bezier>(other);
    return bezier != nullptr && bezier->p0_ == p0_ && bezier->p1_ == p1_ && bezier->pc_ == pc_ &&
           bezier->weight_ == weight_;
}

GM_Item* GM_Bezier::copy() const { return gm_make<GM_Bezier>(*this); }

std::unique_ptr<GM_Facets> GM_Bezier::makeFacets(const GM_FacetRequest& request) {
    // Coinciding ends give a structure of lines without vertices, wherever the control point lies.
    if (p0_ == p1_) {
        auto facets = std::make_unique<GM_Facets>(request);
        facets->setKind(1);
        return facets;
    }
    // The segment count doubles from 1, and the limit is tested after the doubling: 128 goes on,
    // 256 stops. No curve gets more than 256 segments, even if the tolerance is not met.
    constexpr int32_t kMostSegmentsBeforeLastSplit = 200;
    std::vector<D3_Vector> on_curve{p0_.asVector(), p1_.asVector()};
    std::vector<D3_Vector> control{pc_.asVector()};
    double w = weight_;
    const double t2 = facetTolerance() * facetTolerance();
    // Any start value above t2 will do; it makes the first split happen, so a curve has at least
    // two segments.
    double error = 2.0 * t2 + 1.0;
    int32_t n = 1;
    while (error > t2) {
        error = 0.0;
        // Going backwards keeps the inserts at i + 1 from shifting the segments still to be split.
        // Before each round on_curve holds n + 1 points and control holds n.
        for (int32_t i = n - 1; i >= 0; --i) {
            const auto k = static_cast<std::size_t>(i);
            // One segment is halved at its middle m, with a and b as the new control points. Ends
            // (0,0) and (2,0), control (1,2) and w = 1 give a = (0.5,1), b = (1.5,1) and m =
            // (1,1).
            const D3_Vector a = (w * control[k] + on_curve[k]) * (1.0 / (w + 1.0));
            const D3_Vector b = (w * control[k] + on_curve[k + 1]) * (1.0 / (w + 1.0));
            const D3_Vector m = (a + b) * 0.5;
            // ea and eb run from the middle of each new half's chord to its control point, here
            // (0,0.5) for the first half. The curve's own middle leaves the chord by only part of
            // that, so the test errs on the fine side. Squares are compared, hence t2.
            const D3_Vector ea = a - (on_curve[k] + m) * 0.5;
            const D3_Vector eb = b - (on_curve[k + 1] + m) * 0.5;
            error = std::max({error, ea.dot(ea), eb.dot(eb)});
            on_curve.insert(on_curve.begin() + i + 1, m);
            control.insert(control.begin() + i + 1, b);
            control[k] = a;
        }
        n *= 2;
        if (n > kMostSegmentsBeforeLastSplit) break;
        // Halving changes the weight, which all segments of a round share, so it is updated only
        // after the whole round. A weight of 1 stays 1, and 0.5 becomes about 0.866.
        w = std::sqrt((w + 1.0) / 2.0);
    }
    std::vector<D3_Point> points;
    points.reserve(on_curve.size());
    for (const D3_Vector& v : on_curve) points.emplace_back(v.x(), v.y(), v.z());
    return line_facets(request, points, label());
}

void GM_Bezier::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    const double e0 = project(direction, p0_, centre);
    const double e1 = project(direction, p1_, centre);
    interval(e0, e1, low, high);
    const double w = weight_;
    // With no weight the control point has no pull and the ends give the full extent; the division
    // by w below also depends on this return.
    if (w == 0.0) return;
    const double vc = project(direction, pc_, centre);
    // A control value between the ends cannot pull the curve past them. Beyond this line vc
    // differs from the middle c, so a is not zero.
    if (low <= vc && vc <= high) return;
    // The extreme of the conic between its end points, found in closed form.
    const double c = (e0 + e1) / 2.0;
    const double d = e1 - c;
    const double a = vc - c;
    // Traced for ends 0 and 2, control 3 and w = 1: c = 1, d = 1, a = 2, e = 0.5, h = 0.5, k =
    // 0.375, x = 1.25. The extreme is 2.25, past the higher end, so high moves there.
    const double e = d / (w * a);
    const double f = (w + 1.0) * e;
    const double g = (w - 1.0) * e;
    const double h = f / (std::sqrt(1.0 - f * g) + 1.0);
    const double k = (1.0 - h * h) / 2.0;
    const double x = (h * d + k * w * a) / (k * (w - 1.0) + 1.0);
    const double ext = c + x;
    if (ext > high) {
        high = ext;
    } else if (ext < low) {
        low = ext;
    }
}

void GM_Arc::printOn(std::ostream& os) const {
    printHead(os, "GM_Arc");
    os << span_.start() << ", " << span_.end() << ", " << span_.bulge() << "\n";
    printTail(os);
}

bool GM_Arc::isEqualTo(const GM_Item& other) const {
    const auto* arc = same_kind<GM_Arc>(other);
    return arc != nullptr && arc->span_ == span_;
}

GM_Item* GM_Arc::copy() const { return gm_make<GM_Arc>(*this); }

std::unique_ptr<GM_Facets> GM_Arc::makeFacets(const GM_FacetRequest& request) {
    const D2_PolyLine line = span_.facet(facetTolerance());
    std::vector<D3_Point> points;
    // The arc lies in the plane z = 0, which is why extentAlong can ignore the direction's z
    // component.
    for (int32_t i = 0; i < line.numberOfPoints(); ++i) points.emplace_back(line.point(i).x(), line.point(i).y(), 0.0);
    return line_facets(request, points, label());
}

void GM_Arc::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    gm_spanExtent(span_, D2_Vector(direction.x(), direction.y()), centre, low, high);
}

void gm_spanExtent(const D2_Span& span, const D2_Vector& direction, double centre, double& low, double& high) {
    const D2_Point s = span.start();
    const D2_Point e = span.end();
    const double b = span.bulge();
    const double dx = direction.x();
    const double dy = direction.y();
    const double e0 = dx * s.x() + dy * s.y() + centre;
    const double e1 = dx * e.x() + dy * e.y() + centre;
    interval(e0, e1, low, high);
    const double c = (e1 - e0) / 2.0;
    const double h = std::abs(c);
    // c is half the chord measured along the direction, v the same for the chord turned by a right
    // angle; together they give the chord's length without a separate root.
    const double v = ((e.y() - s.y()) * dx - (e.x() - s.x()) * dy) / 2.0;
    const double u = h * (1.0 - b * b);
    const double w = 2.0 * b * v;
    // These tests tell whether the arc goes beyond its lower or higher end. While |b| is at most
    // 1, u is not negative and at most one can hold; for larger bulges both may.
    const bool passes_low = u + w < 0.0;
    const bool passes_high = u - w < 0.0;
    // A straight span has b = 0, so w = 0 and u = h, and it leaves here before 1 / b is formed.
    if (!passes_low && !passes_high) return;
    const double g = (b + 1.0 / b) / 2.0;
    // r is the radius and m the centre's offset from the chord's middle, both scaled to the
    // direction. From (0,0) to (2,0) with b = 1 along (0,1): v = -1, r = 1, m = 0, so below = -1
    // and only low moves, to -1.
    const double r = std::abs(g) * std::sqrt(c * c + v * v);
    const double m = v * (b - g);
    const double q = -(v * v + c * c * g * g);
    // Q = (m + R)(m - R): the side that would cancel is taken as a quotient.
    double above = 0.0;
    double below = 0.0;
    if (m > 0.0) {
        above = m + r;
        below = q / (m + r);
    } else {
        above = q / (m - r);
        below = m - r;
    }
    const double mid = (e0 + e1) / 2.0;
    if (passes_low) low = mid + below;
    if (passes_high) high = mid + above;
}
