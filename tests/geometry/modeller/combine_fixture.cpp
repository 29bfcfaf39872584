/*
 * Builds axis-aligned box solids from explicit vertices, edges and facet loops, and judges solids
 * by volume, closedness, edge type and Euler characteristic. The builder's numbering matters,
 * since tests refer to its vertices, facets and labels by number. The measures keep nothing
 * between calls and read only the structure they are given, so they serve combined results as well
 * as boxes.
 */
#include "combine_fixture.h"

#include <numeric>
#include <map>
#include <vector>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_matrix.h"

namespace gm_testing {

GM_Facets box_facets(const D3_Point& lo, const D3_Point& hi, const GM_FacetRequest& request) {
    GM_Facets s(request);
    const double x[2] = {lo.x(), hi.x()};
    const double y[2] = {lo.y(), hi.y()};
    for (double z : {lo.z(), hi.z()}) {
        s.addVertex(x[0], y[0], z);
        s.addVertex(x[1], y[0], z);
        s.addVertex(x[1], y[1], z);
        s.addVertex(x[0], y[1], z);
    }
    // Edges 0 to 3 run round the lower ring and 4 to 7 round the upper; 8 to 11 then join vertex k
    // to k + 4.
    for (int32_t ring : {0, 4})
        for (int32_t k = 0; k < 4; ++k) s.addEdge(ring + k, ring + (k + 1) % 4, 0, 2);
    for (int32_t k = 0; k < 4; ++k) s.addEdge(k, k + 4, 0, 2);
    // A use is twice the edge index, plus one when the edge is run backwards: 18 is edge 9 from 1
    // to 5, and 9 is edge 4 from 5 to 4, so {0, 18, 9, 17} visits vertices 0, 1, 5, 4. Each edge
    // occurs once in each direction.
    const std::vector<std::vector<int32_t>> loops = {{7, 5, 3, 1},  {8, 10, 12, 14}, {0, 18, 9, 17},
                                                     {2, 20, 11, 19}, {4, 22, 13, 21}, {6, 16, 15, 23}};
    for (std::size_t f = 0; f < loops.size(); ++f) s.addFacet(loops[f], static_cast<int32_t>(f) + 1, request);
    s.resetStage();
    return s;
}

double volume_of(GM_Facets& s) {
    double area = 0;
    D3_Point centre;
    D3_Matrix moments;
    return s.massProperties(area, centre, moments);
}

bool is_closed(const GM_Facets& s) {
    // A structure without edges passes, so emptiness has to be checked separately.
    for (int32_t i = 0; i < s.numberOfEdges(); ++i)
        if (s.edge(i).facet0 == -1 || s.edge(i).facet1 == -1) return false;
    return true;
}

int32_t count_edges_of_type(const GM_Facets& s, int32_t type) {
    int32_t n = 0;
    for (int32_t i = 0; i < s.numberOfEdges(); ++i) n += s.edge(i).type == type ? 1 : 0;
    return n;
}

int32_t euler_with_rings(const GM_Facets& s) {
    // A facet's loops are the groups of its uses joined through shared
    // vertices; a loop running anticlockwise about the facet's normal is a
    // face of its own (a cut can leave one facet in several pieces), one
    // running clockwise a ring inside one.
    int32_t faces = 0;
    int32_t rings = 0;
    // Only the entries of the current facet's vertices are meaningful: the first pass resets them
    // all before the second joins any.
    std::vector<int32_t> parent(static_cast<std::size_t>(s.numberOfVertices()));
    const auto root = [&parent](int32_t v) {
        while (parent[static_cast<std::size_t>(v)] != v) v = parent[static_cast<std::size_t>(v)];
        return v;
    };
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) {
        const GM_SuperFacet& facet = s.facet(f);
        for (int32_t k = 0; k < facet.numberOfUses(); ++k) {
            int32_t from = 0;
            int32_t to = 0;
            facet.vertexIndicesOfUse(k, from, to);
            parent[static_cast<std::size_t>(from)] = from;
            parent[static_cast<std::size_t>(to)] = to;
        }
        for (int32_t k = 0; k < facet.numberOfUses(); ++k) {
            int32_t from = 0;
            int32_t to = 0;
            facet.vertexIndicesOfUse(k, from, to);
            const int32_t a = root(from);
            const int32_t b = root(to);
            if (a != b) parent[static_cast<std::size_t>(a)] = b;
        }
        std::map<int32_t, D3_Vector> areas;
        for (int32_t k = 0; k < facet.numberOfUses(); ++k) {
            int32_t from = 0;
            int32_t to = 0;
            facet.vertexIndicesOfUse(k, from, to);
            const D3_Vector a(D3_Point(), s.vertex(from));
            const D3_Vector b(D3_Point(), s.vertex(to));
            // The cross products sum to twice the loop's area vector; because the loop is closed,
            // the choice of origin cancels out.
            areas[root(from)] += a.cross(b);
        }
        const D3_Vector normal = facet.plane().normal();
        for (const auto& [loop, area] : areas) (area.dot(normal) > 0 ? faces : rings) += 1;
    }
    // A box with a pocket in its top gives 16 - 24 + 11 - 1 = 2.
    return s.numberOfVertices() - s.numberOfEdges() + faces - rings;
}

}  // namespace gm_testing
