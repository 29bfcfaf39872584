/*
 * Builds small facet structures by directed edge uses: a use is twice the edge's index, plus one
 * when the loop runs that edge from its end to its start.
 */
#include "superfacet_fixture.h"

#include "facets_fixture.h"
#include "geometry/modeller/gm_edge.h"

namespace gm_testing {

int32_t add_loop_facet(GM_Facets& facets, std::initializer_list<int32_t> loop, int32_t label) {
    const std::vector<int32_t> v(loop);
    std::vector<int32_t> uses;
    for (std::size_t k = 0; k < v.size(); ++k) {
        const int32_t from = v[k];
        const int32_t to = v[(k + 1) % v.size()];
        int32_t use = -1;
        for (int32_t e = 0; e < facets.numberOfEdges() && use < 0; ++e) {
            const GM_Edge& edge = facets.edge(e);
            // A side that already has a facet is passed over, so a second loop running the same
            // way between two vertices gets an edge of its own.
            if (edge.start == from && edge.end == to && edge.facet(0) < 0) use = 2 * e;
            if (edge.start == to && edge.end == from && edge.facet(1) < 0) use = 2 * e + 1;
        }
        if (use < 0) use = 2 * facets.addEdge(from, to, label, 2);
        uses.push_back(use);
    }
    return facets.addFacet(uses, label);
}

std::unique_ptr<GM_Facets> make_box(const D3_Point& low, const D3_Point& high) {
    auto box = std::make_unique<GM_Facets>();
    add_box(*box, low, high - low);
    return box;
}

}  // namespace gm_testing
