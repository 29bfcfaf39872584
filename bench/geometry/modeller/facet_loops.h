#pragma once
// Each facet of a plain facet structure as its loop of vertex indices, in
// order, for the benchmarks that hand the same facets to other libraries.
#include <cstdint>
#include <vector>

#include "geometry/modeller/gm_edge.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_super_facet.h"

namespace gm_bench {

inline std::vector<std::vector<int32_t>> facet_loops(const GM_Facets& s) {
    std::vector<std::vector<int32_t>> loops;
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) {
        const GM_SuperFacet& facet = s.facet(f);
        std::vector<int32_t> loop;
        for (int32_t k = 0; k < facet.numberOfUses(); ++k) {
            const int32_t u = facet.use(k);
            const GM_Edge& e = s.edge(u / 2);
            loop.push_back(u % 2 == 0 ? e.start : e.end);
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

}  // namespace gm_bench
