/*
 * Models a cone or frustum whose end circles may be shifted sideways from each other. The layout
 * is centred: the top circle sits at plus half the shift and height, the bottom one at minus half,
 * and extentAlong, makeFacets and coneFacets all rely on it. makeFacets sends a frustum to the
 * shared ring prism builder and a shape with one vanishing radius to coneFacets, which numbers its
 * own vertices and edges.
 */
#include "geometry/modeller/gm_snout.h"

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_ring_prism.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

int32_t GM_Snout::validity() const {
    using namespace gm_validation;
    const bool shifts_finite = std::isfinite(xShift()) && std::isfinite(yShift());
    // One radius may be zero, which makes a cone, but the other must then be positive.
    const bool radii_ok = !negative(bottomRadius()) && !negative(topRadius()) &&
                          (positive(bottomRadius()) || positive(topRadius()));
    if (positive(height()) && radii_ok && shifts_finite) return 1;
    if (negative(height())) return -88;
    // An infinite or NaN shift shares its code with a negative radius.
    if (negative(bottomRadius()) || negative(topRadius()) || !shifts_finite) return -87;
    return 7;
}

void GM_Snout::printOn(std::ostream& os) const {
    printHead(os, kClassName);
    os << " bottomRadius=" << bottomRadius() << " topRadius=" << topRadius() << " height=" << height() << "\n"
       << " xShift=" << xShift() << " yShift=" << yShift() << "\n";
    printTail(os);
}

void GM_Snout::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    const double ux = direction.x();
    const double uy = direction.y();
    // Half the step from the bottom centre to the top centre, measured along the direction. Across
    // is what a horizontal circle of radius 1 reaches along it.
    const double along = (ux * xShift() + uy * yShift() + direction.z() * height()) / 2.0;
    const double across = std::sqrt(ux * ux + uy * uy);
    // Either circle can reach furthest on either side, so both are tried for each bound. Along x,
    // with a shift of 4, bottom radius 3 and top radius 1, low is min(1, -5) and high is max(1, 3)
    // about the centre.
    low = min_of(centre + along - across * topRadius(), centre - along - across * bottomRadius());
    high = max_of(centre - along + across * bottomRadius(), centre + along + across * topRadius());
}

void GM_Snout::expand(double distance, int32_t facet_allowance, double minimum_size) {
    const double allowance = facet_allowance > 0 ? facetTolerance() : 0.0;
    // Decided before any parameter is overwritten. Only the larger radius is held to minimum_size,
    // so the smaller can shrink to a point: radii 5 and 1 with distance -2, no allowance and
    // minimum 0.5 become 3 and 0.
    const bool bottom_larger = bottomRadius() >= topRadius();
    const double bottom = bottomRadius() + distance + allowance;
    const double top = topRadius() + distance + allowance;
    setParameter(0, max_of(bottom, bottom_larger ? minimum_size : 0.0));
    setParameter(1, max_of(top, bottom_larger ? 0.0 : minimum_size));
    setParameter(2, max_of(height() + 2.0 * distance, minimum_size));
}

std::unique_ptr<GM_Facets> GM_Snout::makeFacets(const GM_FacetRequest& request) {
    return gm_facet_guarded("GM_Snout", __LINE__, request, [this]() -> std::unique_ptr<GM_Facets> {
        using gm_validation::kEpsilon;
        const bool no_bottom = std::abs(bottomRadius()) <= kEpsilon;
        const bool no_top = std::abs(topRadius()) <= kEpsilon;
        if (no_bottom && no_top) return std::make_unique<GM_Facets>();
        // The larger circle sets the count for both, so that their points pair up angle by angle.
        const int32_t n = gm_circleSegments(max_of(bottomRadius(), topRadius()), facetTolerance());
        if (no_top) return coneFacets(n, true);
        if (no_bottom) return coneFacets(n, false);
        const double h = height() / 2.0;
        const double sx = xShift() / 2.0;
        const double sy = yShift() / 2.0;
        return gm_ring_prism_facets(n, label(), [&](double angle, D3_Point& bottom, D3_Point& top) {
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            bottom = D3_Point(bottomRadius() * c - sx, bottomRadius() * s - sy, -h);
            top = D3_Point(topRadius() * c + sx, topRadius() * s + sy, h);
        });
    });
}

std::unique_ptr<GM_Facets> GM_Snout::coneFacets(int32_t n, bool apex_on_top) const {
    // The facets are n triangles and one circle. The count is widened before the 1 is added, so it
    // cannot overflow, and it is checked before anything is reserved.
    gm_check_facet_budget(int64_t{n} + 1);
    const double h = height() / 2.0;
    const double sx = xShift() / 2.0;
    const double sy = yShift() / 2.0;
    const int32_t l = label();
    auto facets = std::make_unique<GM_Facets>(n + 1, 2 * n, n + 1);
    // Vertex 0 is the apex, vertices 1 to n the points of the one circle.
    if (apex_on_top) {
        facets->addVertex(sx, sy, h);
    } else {
        facets->addVertex(-sx, -sy, -h);
    }
    const double r = apex_on_top ? bottomRadius() : topRadius();
    for (int32_t k = 0; k < n; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / n;
        if (apex_on_top) {
            facets->addVertex(r * std::cos(angle) - sx, r * std::sin(angle) - sy, -h);
        } else {
            facets->addVertex(r * std::cos(angle) + sx, r * std::sin(angle) + sy, h);
        }
    }
    // Circle edges 0 to n - 1, edge k - 1 from point k - 1 to point k, the
    // last closing; then the side edges n to 2n - 1, one per point.
    for (int32_t k = 1; k < n; ++k) facets->addEdge(k, k + 1, l, gm_edge_visible);
    facets->addEdge(n, 1, l, gm_edge_visible);
    std::vector<int32_t> loop;
    loop.reserve(static_cast<std::size_t>(n));
    if (apex_on_top) {
        // The base faces down: its circle runs clockwise seen from +z.
        for (int32_t e = n - 1; e >= 0; --e) loop.push_back(gm_edge_use(e, 1));
    } else {
        // The top circle faces up, so its edges are used in their own direction, counter-clockwise
        // seen from +z.
        for (int32_t e = 0; e < n; ++e) loop.push_back(gm_edge_use(e, 0));
    }
    facets->addFacet(loop, l);
    for (int32_t k = 0; k < n; ++k) {
        // Side edges run upwards in both cases, and the triangle loops below depend on that: from
        // the circle to an apex on top, or from an apex at the bottom to the circle.
        if (apex_on_top) {
            facets->addEdge(k + 1, 0, l, gm_edge_invisible);
        } else {
            facets->addEdge(0, k + 1, l, gm_edge_invisible);
        }
    }
    const auto side = [n](int32_t k) { return n + k; };
    // Triangle k spans points k - 1 and k; the one across point 0 comes last.
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t circle = k - 1;
        const int32_t before = k - 1;
        // Wraps the last triangle back to point 0: for n 8 and k 8, circle edge 7 is joined by the
        // side edges of points 7 and 0.
        const int32_t after = k % n;
        if (apex_on_top) {
            // Runs from point k - 1 to point k, up to the apex and back down, the 1 marking an
            // edge used backwards. Each side edge is used forwards by one triangle and backwards
            // by the next, and each circle edge in opposite directions by its triangle and the
            // circle facet.
            loop.assign({gm_edge_use(circle, 0), gm_edge_use(side(after), 0), gm_edge_use(side(before), 1)});
        } else {
            loop.assign({gm_edge_use(side(before), 1), gm_edge_use(side(after), 0), gm_edge_use(circle, 1)});
        }
        facets->addFacet(loop, l);
    }
    return facets;
}
