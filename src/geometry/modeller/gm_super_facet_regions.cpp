// The facet seen in two dimensions: as a region of a polygon set, as loops
// about a point, and as the stretches of a segment or line that it covers.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "geometry/modeller/gm_edge.h"
#include "geometry/modeller/gm_intervals.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/planar/d2_poly_set.h"
#include "geometry/planar/detailed_timing.h"
#include "geometry/values/edge_crossing.h"

namespace {

constexpr std::string_view kSuperFacetRegionsSource = "GM_SuperFacet";
constexpr int32_t kHiddenIntervalsFault = 424;
constexpr int32_t kLineIntervalsFault = 567;

// Types 1, 5 and 6 add no stretch of their own when they lie along the segment in hiddenIntervals;
// their crossings still count.
bool is_invisible(GM_EdgeType type) { return type == 1 || type == 5 || type == 6; }

}  // namespace

// Each use becomes one side, flattened by dropping z. Without labels the sides carry the lowest
// int32_t and edge is not read.
void GM_SuperFacet::buildRegion(D2_PolySet& region, bool with_labels) const {
    const auto scope = krv::planar::detailed_timing<"GM_SuperFacet::buildRegion">();
    D3_Point from;
    D3_Point to;
    for (int32_t i = 0; i < numberOfUses(); ++i) {
        GM_Edge* edge = nullptr;
        pointsOfUse(i, from, to, edge);
        region.addSide(from.xy(), to.xy(), with_labels ? edge->label : std::numeric_limits<int32_t>::min());
    }
}

// Sums the signed crossings of the outline in the plane of coordinates i and j. Swapping the two
// axes mirrors the outline and flips the sign.
int32_t GM_SuperFacet::windingNumber(double a, double b, int32_t i, int32_t j) const {
    const D2_Point p(a, b);
    int32_t winding = 0;
    D3_Point from;
    D3_Point to;
    for (int32_t k = 0; k < numberOfUses(); ++k) {
        pointsOfUse(k, from, to);
        winding += edgeCrossingRight(p, D2_Point(from.component(i), from.component(j)),
                                     D2_Point(to.component(i), to.component(j)))
                       .count;
    }
    return winding;
}

bool GM_SuperFacet::isPointOnFacet(const D3_Point& p, double tolerance) const {
    const D3_Plane& pl = plane();
    const double distance = pl.distance(p);
    if (!within_tolerance(distance, tolerance)) return false;
    // The foot of the perpendicular, given a unit normal. The tolerance covers only the distance
    // from the plane: the outline test below takes none, and comparing with 0 accepts an outline
    // wound either way.
    const D3_Point on = p - pl.normal() * distance;
    int32_t i = 0;
    int32_t j = 0;
    projectionAxes(i, j);
    return windingNumber(on.component(i), on.component(j), i, j) != 0;
}

std::vector<double> GM_SuperFacet::hiddenIntervals(const D3_Point& p, const D3_Point& q, double lower, double upper,
                                                   double tolerance, int32_t mode) const {
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    const double length = dx * dx + dy * dy;
    // A segment with no extent in xy has no direction to measure along; the negated test also
    // catches NaN.
    if (!(length > 0.0)) return {};
    // Dividing by the squared length makes along() 0 at p and 1 at q, and across() the offset in
    // lengths of pq, positive to the left. With p (0, 0) and q (10, 0), the point (5, 2) gives 0.5
    // and 0.2. The tolerance is thus a fraction of the segment too.
    const double ux = dx / length;
    const double uy = dy / length;
    const auto across = [&](const D3_Point& a) { return ux * (a.y() - p.y()) - uy * (a.x() - p.x()); };
    const auto along = [&](const D3_Point& a) { return ux * (a.x() - p.x()) + uy * (a.y() - p.y()); };

    std::vector<double> entries;
    std::vector<double> exits;
    D3_Point a;
    D3_Point b;
    for (int32_t i = 0; i < numberOfUses(); ++i) {
        GM_Edge* edge = nullptr;
        pointsOfUse(i, a, b, edge);
        const double wa = across(a);
        const double wb = across(b);
        const double ta = along(a);
        const double tb = along(b);
        // An end on the line counts as right of it, so a closed loop crosses as often one way as
        // the other. The divisor cannot be 0 here: wa 0.2, wb -0.3, ta 0.4 and tb 0.6 give t 0.48.
        if ((wa > 0.0) != (wb > 0.0)) {
            double t = ta + wa / (wa - wb) * (tb - ta);
            // A crossing beyond the range moves to its end; dropping it could leave an entry
            // without its exit.
            t = std::min(std::max(t, lower), upper);
            (wa > 0.0 ? entries : exits).push_back(t);
        }
        if (mode != 0 && !is_invisible(edge->type) && std::abs(wa) <= tolerance && std::abs(wb) <= tolerance) {
            const double s = std::max(std::min(ta, tb), lower);
            const double e = std::min(std::max(ta, tb), upper);
            if (e - s > tolerance) {
                // For an edge along the segment, a negative mode enters its stretch as a gap and a
                // positive one as covered. Both add a pair, which keeps the two lists equally
                // long.
                if (mode < 1) {
                    exits.push_back(s);
                    entries.push_back(e);
                } else {
                    entries.push_back(s);
                    exits.push_back(e);
                }
            }
        }
    }
    if (entries.size() != exits.size()) gm_internal_fault(kSuperFacetRegionsSource, kHiddenIntervalsFault);
    return GM_Intervals::fromCrossings(std::move(entries), std::move(exits), tolerance);
}

std::vector<double> GM_SuperFacet::lineIntervals(const D3_Point& p, const D3_Vector& v, double tolerance) const {
    // The cutting plane holds the line and stands upright on the facet, so the sign of a distance
    // tells the side of the line on which a corner lies.
    const D3_Plane cut(plane().normal().cross(v), p);
    std::vector<double> entries;
    std::vector<double> exits;
    D3_Point a;
    D3_Point b;
    for (int32_t i = 0; i < numberOfUses(); ++i) {
        pointsOfUse(i, a, b);
        const double da = cut.distance(a);
        const double db = cut.distance(b);
        const double pa = (a - p).dot(v);
        const double pb = (b - p).dot(v);
        const auto crossing = [&] { return pa + da / (da - db) * (pb - pa); };
        // A corner within tolerance of the line counts as above it: reaching it from below is an
        // exit, leaving it downwards an entry, and moving between it and the upper side nothing.
        if (da < -tolerance) {
            if (db > tolerance) {
                exits.push_back(crossing());
            } else if (db >= -tolerance) {
                exits.push_back(pb);
            }
        } else if (da > tolerance) {
            if (db < -tolerance) entries.push_back(crossing());
        } else if (db < -tolerance) {
            entries.push_back(pa);
        } else if (db <= tolerance && pb < pa) {
            // An edge on the line running against v has the facet below it, for an outline
            // anticlockwise about the normal. This pair cancels the neighbours' crossings: a
            // square hanging below the line from 0 to 1 ends with entries 1, 0 and exits 1, 0.
            entries.push_back(pa);
            exits.push_back(pb);
        }
    }
    if (entries.size() != exits.size()) gm_internal_fault(kSuperFacetRegionsSource, kLineIntervalsFault);
    if (entries.empty()) return {};
    return GM_Intervals::fromCrossings(std::move(entries), std::move(exits), tolerance);
}
