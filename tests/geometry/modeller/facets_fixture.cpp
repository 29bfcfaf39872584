/*
 * Builds boxes from two constant tables, one of edges and one of facet loops, and checks or prints
 * facet structures. Both builders add the corners first and shift the tables' indices by what the
 * structure already holds, so several boxes can share one structure. One hands over whole loops;
 * the other gives each edge its two facets and leaves the loops to buildFacets.
 */
#include "facets_fixture.h"

#include <array>
#include <ios>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/modeller/gm_super_facet.h"

namespace gm_testing {

namespace {

// A use is twice the edge's place in this table plus the side, and side 1 runs from end to start.
// Use 7 is edge 3 backwards, from corner 0 to corner 3, which begins the bottom's loop 0, 3, 2, 1.
constexpr std::array<std::array<int32_t, 2>, 12> kEdges{{{0, 1}, {1, 2}, {2, 3}, {3, 0},
                                                          {4, 5}, {5, 6}, {6, 7}, {7, 4},
                                                          {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
// Edge uses of each facet in loop order.
constexpr std::array<std::array<int32_t, 4>, 6> kFacets{{{7, 5, 3, 1},
                                                          {8, 10, 12, 14},
                                                          {0, 18, 9, 17},
                                                          {2, 20, 11, 19},
                                                          {4, 22, 13, 21},
                                                          {6, 16, 15, 23}}};

int32_t add_corners(GM_Facets& facets, const D3_Point& low, const D3_Vector& size) {
    const int32_t first = facets.numberOfVertices();
    for (int z = 0; z < 2; ++z) {
        facets.addVertex(low + D3_Vector(0, 0, z * size.z()));
        facets.addVertex(low + D3_Vector(size.x(), 0, z * size.z()));
        facets.addVertex(low + D3_Vector(size.x(), size.y(), z * size.z()));
        facets.addVertex(low + D3_Vector(0, size.y(), z * size.z()));
    }
    return first;
}

}  // namespace

void add_box(GM_Facets& facets, const D3_Point& low, const D3_Vector& size, int32_t label) {
    const int32_t v = add_corners(facets, low, size);
    const int32_t e = facets.numberOfEdges();
    for (const auto& ends : kEdges) facets.addEdge(v + ends[0], v + ends[1], label, gm_edge_visible);
    for (const auto& loop : kFacets) {
        std::vector<int32_t> uses;
        // An edge has two uses, so the shift is 2 * e: behind an earlier box of 12 edges, use 7
        // becomes 31, which is edge 15 backwards.
        for (int32_t u : loop) uses.push_back(u + 2 * e);
        facets.addFacet(uses, label);
    }
}

void add_box_by_edges(GM_Facets& facets, const D3_Point& low, const D3_Vector& size, int32_t label) {
    const int32_t v = add_corners(facets, low, size);
    const int32_t f = facets.numberOfFacets();
    // The facets must come before the edges, as addEdge refuses an edge beside a missing facet.
    for (std::size_t i = 0; i < kFacets.size(); ++i) facets.addFacet(label);
    for (std::size_t e = 0; e < kEdges.size(); ++e) {
        int32_t sides[2] = {-1, -1};
        for (std::size_t i = 0; i < kFacets.size(); ++i) {
            for (int32_t u : kFacets[i]) {
                // Edge 0 is found as use 0 in the front and use 1 in the bottom, so its sides
                // become f + 2 and f.
                if (gm_use_edge(u) == static_cast<int32_t>(e)) sides[gm_use_side(u)] = f + static_cast<int32_t>(i);
            }
        }
        facets.addEdge(v + kEdges[e][0], v + kEdges[e][1], sides[0], sides[1], label, gm_edge_visible);
    }
    facets.buildFacets();
}

bool every_edge_has_two_facets(const GM_Facets& facets) {
    std::vector<int32_t> seen(static_cast<std::size_t>(2 * facets.numberOfEdges()), -1);
    for (int32_t f = 0; f < facets.numberOfFacets(); ++f) {
        for (int32_t i = 0; i < facets.facet(f).numberOfUses(); ++i) {
            const int32_t u = facets.facet(f).use(i);
            // A use taken twice fails, whether by one facet or by two.
            if (seen[static_cast<std::size_t>(u)] != -1) return false;
            seen[static_cast<std::size_t>(u)] = f;
        }
    }
    for (int32_t e = 0; e < facets.numberOfEdges(); ++e) {
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t f = facets.edge(e).facet(side);
            // The test for -1 is needed because an open side holds -1 in both places and would
            // otherwise match.
            if (f == -1 || seen[static_cast<std::size_t>(gm_edge_use(e, side))] != f) return false;
        }
    }
    return true;
}

// Records are written in index order, so the same solid numbered differently gives another text;
// planes and surfaces are left out.
std::string exact_dump(const GM_Facets& s) {
    std::ostringstream os;
    os << std::hexfloat << "kind " << s.kind() << "\n";
    for (int32_t i = 0; i < s.numberOfVertices(); ++i) os << "v " << s.vertex(i) << "\n";
    for (int32_t i = 0; i < s.numberOfEdges(); ++i) {
        const GM_Edge& e = s.edge(i);
        os << "e " << e.start << " " << e.end << " " << e.facet0 << " " << e.facet1 << " " << e.label << " " << e.type
           << "\n";
    }
    for (int32_t i = 0; i < s.numberOfFacets(); ++i) {
        const GM_SuperFacet& f = s.facet(i);
        os << "f " << f.label() << ":";
        for (int32_t k = 0; k < f.numberOfUses(); ++k) os << " " << f.use(k);
        os << "\n";
    }
    return os.str();
}

}  // namespace gm_testing
