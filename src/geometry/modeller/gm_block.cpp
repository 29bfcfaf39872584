/*
 * Measures, resizes and facets a block centred on its own origin, so half of each length lies on
 * either side. The facets come from fixed tables of edges and loops that rely on the order in
 * which the vertices are added.
 */
#include "geometry/modeller/gm_block.h"

#include <cmath>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

int32_t GM_Block::validity() const {
    using namespace gm_validation;
    const auto& p = parameters();
    if (positive(p[0]) && positive(p[1]) && positive(p[2])) return 1;
    // One negative length outweighs the rest; 7 is left for blocks with no negative length but at
    // least one that does not count as positive.
    if (negative(p[0]) || negative(p[1]) || negative(p[2])) return -89;
    return 7;
}

void GM_Block::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    // The furthest corner lies half a length away on each axis, with signs matching the direction.
    // Lengths 2, 4, 6 along (0.6, 0.8, 0) give (1.2 + 3.2 + 0) / 2 = 2.2.
    const double half = (std::abs(direction.x()) * xLength() + std::abs(direction.y()) * yLength() +
                         std::abs(direction.z()) * zLength()) /
                        2.0;
    low = centre - half;
    high = centre + half;
}

void GM_Block::expand(double distance, int32_t /*facet_allowance*/, double minimum_size) {
    // A negative distance shrinks the block: length 1 with distance -0.4 and minimum 0.5 comes to
    // 0.2 and is raised to 0.5.
    for (std::size_t i = 0; i < 3; ++i) setParameter(i, max_of(parameter(i) + 2.0 * distance, minimum_size));
}

std::unique_ptr<GM_FacetStructure> GM_Block::calcFacets(const GM_FacetRequest& request) {
    return gm_facet_guarded("GM_Block", __LINE__, request, [this, &request] {
        const double a = xLength() / 2.0;
        const double b = yLength() / 2.0;
        const double c = zLength() / 2.0;
        const int32_t l = label();
        auto facets = std::make_unique<GM_Facets>(6, 12, 8);
        if (request.wantsSurfaces()) facets->keepSurfaces();
        // The bottom must come first: kEnds counts on vertices 0 to 3 at -c and on vertex k + 4
        // right above vertex k.
        for (const double z : {-c, c}) {
            facets->addVertex(-a, -b, z);
            facets->addVertex(-a, b, z);
            facets->addVertex(a, b, z);
            facets->addVertex(a, -b, z);
        }
        // Bottom ring, uprights, top ring.
        static constexpr int32_t kEnds[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 5},
                                                 {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {7, 4}};
        for (const auto& ends : kEnds) facets->addEdge(ends[0], ends[1], l, gm_edge_visible);
        // z = -c, y = -b, x = -a, z = c, y = b, x = a; odd uses run backwards.
        static const std::vector<int32_t> kLoops[6] = {{0, 2, 4, 6},    {7, 14, 22, 9},  {8, 16, 11, 1},
                                                       {17, 23, 21, 19}, {3, 10, 18, 13}, {15, 5, 12, 20}};
        for (const auto& loop : kLoops) facets->addFacet(loop, l, request);
        return std::unique_ptr<GM_FacetStructure>(std::move(facets));
    });
}
