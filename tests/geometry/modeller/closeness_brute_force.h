#pragma once
// The closeness search done the slow way: every vertex, edge and facet of one
// structure against every one of the other, with the predicates the search
// uses. What the indexed search finds must be exactly this.
#include <cstdint>

#include "geometry/modeller/gm_facet_predicates.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_super_facet.h"

namespace gm_testing {

inline D3_Limits brute_force_surface_close(const GM_Facets& a, const GM_Facets& b, double c) {
    D3_Limits found;
    for (int32_t i = 0; i < a.numberOfVertices(); ++i) {
        const D3_Point& v = a.vertex(i);
        for (int32_t j = 0; j < b.numberOfVertices(); ++j) {
            if (gm_near_point(v, b.vertex(j), c)) {
                found.add(v);
                found.add(b.vertex(j));
            }
        }
        for (int32_t j = 0; j < b.numberOfEdges(); ++j) {
            if (gm_near_segment(v, b.edge(j).startPoint(), b.edge(j).endPoint(), c)) found.add(v);
        }
        for (int32_t j = 0; j < b.numberOfFacets(); ++j) {
            if (b.facet(j).isPointOnFacet(v, c)) found.add(v);
        }
    }
    for (int32_t i = 0; i < a.numberOfEdges(); ++i) {
        const D3_Point& p = a.edge(i).startPoint();
        const D3_Point& q = a.edge(i).endPoint();
        for (int32_t j = 0; j < b.numberOfVertices(); ++j) {
            if (gm_near_segment(b.vertex(j), p, q, c)) found.add(b.vertex(j));
        }
        for (int32_t j = 0; j < b.numberOfEdges(); ++j) {
            D3_Point meeting;
            if (gm_segments_close(p, q, b.edge(j).startPoint(), b.edge(j).endPoint(), c, meeting)) found.add(meeting);
        }
    }
    for (int32_t i = 0; i < a.numberOfFacets(); ++i) {
        for (int32_t j = 0; j < b.numberOfVertices(); ++j) {
            if (a.facet(i).isPointOnFacet(b.vertex(j), c)) found.add(b.vertex(j));
        }
    }
    return found;
}

}  // namespace gm_testing
