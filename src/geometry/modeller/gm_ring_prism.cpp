/*
 * Samples the ring callback once per point and joins the points into two caps and a band of
 * quadrilaterals, whose loops find edges by computed number, so the order of the addEdge calls
 * must not change.
 */
#include "geometry/modeller/gm_ring_prism.h"

#include <numbers>
#include <vector>

#include "geometry/modeller/gm_edge.h"
#include "geometry/modeller/gm_faceting_guard.h"

std::unique_ptr<GM_Facets> gm_ring_prism_facets(int32_t n, int32_t label,
                                                const std::function<void(double angle, D3_Point& bottom, D3_Point& top)>& ring) {
    // Widened before adding, so a huge n cannot overflow ahead of the check.
    gm_check_facet_budget(int64_t{n} + 2);
    auto facets = std::make_unique<GM_Facets>(n + 2, 3 * n, 2 * n);
    D3_Point bottom;
    D3_Point top;
    for (int32_t k = 0; k < n; ++k) {
        ring(2.0 * std::numbers::pi * k / n, bottom, top);
        facets->addVertex(bottom);
        facets->addVertex(top);
        if (k > 0) facets->addEdge(2 * k - 2, 2 * k, label, gm_edge_visible);
    }
    facets->addEdge(2 * n - 2, 0, label, gm_edge_visible);
    std::vector<int32_t> loop;
    loop.reserve(static_cast<std::size_t>(n));
    // Backwards over reversed edges, so the bottom faces away from the top.
    for (int32_t e = n - 1; e >= 0; --e) loop.push_back(gm_edge_use(e, 1));
    facets->addFacet(loop, label);
    loop.clear();
    for (int32_t k = 0; k < n; ++k) {
        loop.push_back(gm_edge_use(facets->addEdge(2 * k + 1, k == n - 1 ? 1 : 2 * k + 3, label, gm_edge_visible), 0));
    }
    facets->addFacet(loop, label);
    // With n = 4, top edges are 4 to 7 and sides 8 to 11.
    const auto side = [n](int32_t k) { return 2 * n + k; };
    const auto top_edge = [n](int32_t k) { return n + k; };
    for (int32_t k = 0; k < n; ++k) {
        facets->addEdge(2 * k, 2 * k + 1, label, gm_edge_invisible);
        // Side k must exist first; for n = 4, k = 1 the loop runs through vertices 0, 2, 3, 1.
        if (k > 0) {
            loop.assign({gm_edge_use(k - 1, 0), gm_edge_use(side(k), 0), gm_edge_use(top_edge(k - 1), 1),
                         gm_edge_use(side(k - 1), 1)});
            facets->addFacet(loop, label);
        }
    }
    loop.assign({gm_edge_use(n - 1, 0), gm_edge_use(side(0), 0), gm_edge_use(top_edge(n - 1), 1),
                 gm_edge_use(side(n - 1), 1)});
    facets->addFacet(loop, label);
    return facets;
}
