/*
 * Checks, measures, enlarges and facets a cylinder centred on the origin with its axis along Z.
 * The facets form a prism whose corners lie on the true circle, while extentAlong() measures the
 * exact cylinder. calcFacets() computes edge numbers instead of storing them, so its loops depend
 * on the order in which edges are added.
 */
#include "geometry/modeller/gm_cylinder.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

// The radius is judged before the height, so two negative sizes give -87. The 7 is left for sizes
// of which none is negative but at least one fails positive().
int32_t GM_Cylinder::validity() const {
    using namespace gm_validation;
    if (positive(radius()) && positive(height())) return 1;
    if (negative(radius())) return -87;
    if (negative(height())) return -88;
    return 7;
}

// The direction is not normalised, so its length scales the result. Radius 3, height 10 and
// direction (0.6, 0, 0.8) give 0.6 * 3 + 0.8 * 5 = 5.8 either side of centre.
void GM_Cylinder::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    const double across = std::sqrt(direction.x() * direction.x() + direction.y() * direction.y());
    const double half = across * radius() + std::abs(direction.z()) * height() / 2.0;
    low = centre - half;
    high = centre + half;
}

void GM_Cylinder::expand(double distance, int32_t facet_allowance, double minimum_size) {
    // Only the radius needs the allowance, as the flat ends are faceted exactly. Radius 5, height
    // 10, distance 1 and tolerance 0.1 become 6.1 and 12.
    const double allowance = facet_allowance > 0 ? facetTolerance() : 0.0;
    setParameter(0, max_of(radius() + distance + allowance, minimum_size));
    setParameter(1, max_of(height() + 2.0 * distance, minimum_size));
}

std::unique_ptr<GM_FacetStructure> GM_Cylinder::calcFacets(const GM_FacetRequest& request) {
    return gm_facet_guarded("GM_Cylinder", __LINE__, request, [this, &request] {
        const double r = radius();
        const double h = height() / 2.0;
        const int32_t n = gm_circleSegments(r, facetTolerance());
        // Counts n sides and two ends, before anything is allocated for them.
        gm_check_facet_budget(int64_t{n} + 2);
        const int32_t l = label();
        auto facets = std::make_unique<GM_Facets>(n + 2, 3 * n, 2 * n);
        if (request.wantsSurfaces()) facets->keepSurfaces();
        // Bottom point k is vertex 2k, the top point above it 2k + 1; bottom
        // edge k - 1 runs from point k - 1 to point k, edge n - 1 closes.
        for (int32_t k = 0; k < n; ++k) {
            const double angle = 2.0 * std::numbers::pi * k / n;
            const double x = r * std::cos(angle);
            const double y = r * std::sin(angle);
            facets->addVertex(x, y, -h);
            facets->addVertex(x, y, h);
            if (k > 0) facets->addEdge(2 * k - 2, 2 * k, l, gm_edge_visible);
        }
        facets->addEdge(2 * n - 2, 0, l, gm_edge_visible);
        std::vector<int32_t> loop;
        loop.reserve(static_cast<std::size_t>(n));
        // The bottom is walked backwards, so that it faces down while the top faces up.
        for (int32_t e = n - 1; e >= 0; --e) loop.push_back(gm_edge_use(e, 1));
        facets->addFacet(loop, l, request);
        // Top edges n to 2n - 1.
        loop.clear();
        for (int32_t k = 0; k < n; ++k) {
            loop.push_back(gm_edge_use(facets->addEdge(2 * k + 1, k == n - 1 ? 1 : 2 * k + 3, l, gm_edge_visible), 0));
        }
        facets->addFacet(loop, l, request);
        int32_t side_label = l;
        if (request.wantsSurfaces()) {
            // Read before addSurface(), so that it is the index of the surface about to be added;
            // the side facets then carry this index instead of the label.
            side_label = facets->numberOfSurfaces();
            facets->addSurface(gm_surface_cylindrical, D3_Point(0, 0, 0), D3_Vector(0, 0, r), l);
        }
        // Side edges 2n to 3n - 1; each side facet runs along the bottom,
        // up its later side edge, back along the top and down.
        const auto side = [n](int32_t k) { return 2 * n + k; };
        const auto top = [n](int32_t k) { return n + k; };
        for (int32_t k = 0; k < n; ++k) {
            facets->addEdge(2 * k, 2 * k + 1, l, gm_edge_invisible);
            // A side facet needs the edges on both its sides, so the first pass only adds an edge.
            // With n = 8, pass 1 uses edges 0, 17, 8 and 16, through vertices 0, 2, 3 and 1.
            if (k > 0) {
                loop.assign({gm_edge_use(k - 1, 0), gm_edge_use(side(k), 0), gm_edge_use(top(k - 1), 1),
                             gm_edge_use(side(k - 1), 1)});
                facets->addFacet(loop, side_label);
            }
        }
        loop.assign({gm_edge_use(n - 1, 0), gm_edge_use(side(0), 0), gm_edge_use(top(n - 1), 1),
                     gm_edge_use(side(n - 1), 1)});
        facets->addFacet(loop, side_label);
        return std::unique_ptr<GM_FacetStructure>(std::move(facets));
    });
}
