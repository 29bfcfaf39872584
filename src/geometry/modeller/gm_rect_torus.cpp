/*
 * Models a ring of rectangular section, either a full turn or a sector between two angles, centred
 * on z = 0. Its five parameters feed the validity check, the extent along a direction, the growth
 * by a distance and the faceting. Faceting walks the sections by angle, joining each to the one
 * before with an outer and an inner side facet, and then closes the top and bottom from the arcs
 * gathered on the way. Each edge ends up used by two facets, once in each direction, and a new
 * facet has to keep to that.
 */
#include "geometry/modeller/gm_rect_torus.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_ring_sweep.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

int32_t GM_RectTorus::validity() const {
    using namespace gm_validation;
    const bool angles_finite = std::isfinite(startAngle()) && std::isfinite(finishAngle());
    const double across = outerRadius() - innerRadius();
    // Every condition must hold for a result of 1. The tests below only pick the code for the
    // first failure, so their order decides what is reported: radii 4 and 3 with a height of -2
    // give -89, not -88. What is left for 7 is a width or height that tests as neither positive
    // nor negative.
    if (angles_finite && !negative(innerRadius()) && positive(across) && positive(height())) return 1;
    if (!angles_finite) return -85;
    if (negative(innerRadius())) return -87;
    if (negative(across)) return -89;
    if (negative(height())) return -88;
    return 7;
}

void GM_RectTorus::printOn(std::ostream& os) const {
    printHead(os, kClassName);
    os << " inner radius=" << innerRadius() << " outer radius=" << outerRadius() << " height=" << height() << "\n"
       << " start angle=" << startAngle() << " finish angle=" << finishAngle() << "\n";
    printTail(os);
}

void GM_RectTorus::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    const double ux = direction.x();
    const double uy = direction.y();
    const double half_height = std::abs(direction.z()) * height() / 2.0;
    // The callback gives the range covered by the section at one angle, and gm_ring_extent
    // combines such ranges over the arc into low and high.
    gm_ring_extent(
        startAngle(), finishAngle(), ux, uy,
        [&](double angle, double& lo, double& hi) {
            const double a = angle * degrees_to_radians;
            const double p = std::cos(a) * ux + std::sin(a) * uy;
            const double inner = centre + p * innerRadius();
            const double outer = centre + p * outerRadius();
            // Either radius can give the low end, depending on the sign of p. With centre 0 and
            // radii 2 and 5, p = 1 gives 2 to 5 while p = -1 gives -5 to -2, before the half
            // height widens them.
            lo = min_of(inner, outer) - half_height;
            hi = max_of(inner, outer) + half_height;
        },
        low, high);
}

void GM_RectTorus::expand(double distance, int32_t facet_allowance, double minimum_size) {
    double inner = innerRadius() - distance;
    double outer = outerRadius() + distance;
    if (facet_allowance < 0) inner += facetTolerance();
    if (facet_allowance > 0) outer += facetTolerance();
    double start = startAngle();
    double finish = finishAngle();
    // The radii and angles are worked on as locals and stored only after this call, so it sees all
    // four together with the distance already applied to the radii. Radii 10 and 20 with a
    // distance of 1 and no allowance go in as 9 and 21.
    gm_grow_ring(inner, outer, start, finish, distance, minimum_size);
    setParameter(0, inner);
    setParameter(1, outer);
    // A negative distance can use up the height: 6 with a distance of -4 would come to -2, so
    // minimum_size is stored instead.
    setParameter(2, max_of(height() + 2.0 * distance, minimum_size));
    setParameter(3, start);
    setParameter(4, finish);
}

std::unique_ptr<GM_Facets> GM_RectTorus::makeFacets(const GM_FacetRequest& request) {
    return gm_facet_guarded("GM_RectTorus", __LINE__, request, [this] {
        const double h = height() / 2.0;
        const double ri = innerRadius();
        const double ro = outerRadius();
        const int32_t l = label();
        double start = startAngle();
        double finish = finishAngle();
        bool full = false;
        // The outer radius sets the segment count, and the inner arcs use the same angles so that
        // the sections stay flat rectangles.
        const int32_t n = gm_arcSegments(ro, facetTolerance(), start, finish, full);
        // This is the exact number of facets built below: 2n sides and 2 ends for a full ring, and
        // 2 more for a sector's cut faces. It is computed in 64 bits and checked before anything
        // is sized from n.
        gm_check_facet_budget(2 * (int64_t{n} + (full ? 0 : 1)) + 2);
        const double step = (finish - start) * degrees_to_radians / n;
        const double first = start * degrees_to_radians;
        // A sector needs a section at both ends, while a full ring comes back to its first. With n
        // = 3 a sector from 0 to 90 degrees has four sections 30 degrees apart; with n = 12 a full
        // ring has twelve, the last at 330 degrees.
        const int32_t sections = full ? n : n + 1;
        auto facets = std::make_unique<GM_Facets>(2 * sections + 2, 4 * (sections + n), 4 * sections);
        // Section i's vertices: 4i outer bottom, 4i + 1 outer top, 4i + 2
        // inner top, 4i + 3 inner bottom. The arcs into section i are kept by
        // corner, the arc into section 0 (a full ring's closing arc) first.
        enum Corner : std::size_t { kOuterBottom, kOuterTop, kInnerTop, kInnerBottom };
        std::vector<int32_t> arcs[4];
        for (auto& corner_arcs : arcs) corner_arcs.reserve(static_cast<std::size_t>(n));
        int32_t outer_vertical = -1;
        int32_t inner_vertical = -1;
        int32_t start_top_radial = -1;
        int32_t start_bottom_radial = -1;
        std::vector<int32_t> loop;
        for (int32_t i = 0; i < sections; ++i) {
            const double a = first + i * step;
            const double c = std::cos(a);
            const double s = std::sin(a);
            // A sector's end sections keep their verticals for the set
            // operations; the others lie inside one curved face.
            const GM_EdgeType type = !full && (i == 0 || i == n) ? gm_edge_set_op : gm_edge_invisible;
            // The order of these four calls fixes the numbering that the arcs and closing faces
            // compute instead of looking up, so it must match Corner.
            const int32_t v = facets->addVertex(ro * c, ro * s, -h);
            facets->addVertex(ro * c, ro * s, h);
            facets->addVertex(ri * c, ri * s, h);
            facets->addVertex(ri * c, ri * s, -h);
            const int32_t previous_outer = outer_vertical;
            const int32_t previous_inner = inner_vertical;
            // The outer vertical runs up and the inner one down, so that a section's outline can
            // be followed round without reversing either.
            outer_vertical = facets->addEdge(v, v + 1, l, type);
            inner_vertical = facets->addEdge(v + 2, v + 3, l, type);
            if (i == 0) {
                if (!full) {
                    start_top_radial = facets->addEdge(v + 1, v + 2, l, gm_edge_visible);
                    start_bottom_radial = facets->addEdge(v + 3, v, l, gm_edge_visible);
                    facets->addFacet({gm_edge_use(outer_vertical, 0), gm_edge_use(start_top_radial, 0),
                                      gm_edge_use(inner_vertical, 0), gm_edge_use(start_bottom_radial, 0)},
                                     l);
                }
                // Section 0 has nothing before it to join to; previous_outer and previous_inner
                // are still -1 here and must not reach a facet.
                continue;
            }
            for (std::size_t corner = 0; corner < 4; ++corner) {
                const auto k = static_cast<int32_t>(corner);
                arcs[corner].push_back(facets->addEdge(v - 4 + k, v + k, l, gm_edge_visible));
            }
            // The loop goes along the bottom, up this section, back along the top and down the
            // previous section, which is anticlockwise seen from outside the ring. The inner facet
            // mirrors it, starting along the top, so that it faces the axis.
            facets->addFacet({gm_edge_use(arcs[kOuterBottom].back(), 0), gm_edge_use(outer_vertical, 0),
                              gm_edge_use(arcs[kOuterTop].back(), 1), gm_edge_use(previous_outer, 1)},
                             l);
            facets->addFacet({gm_edge_use(arcs[kInnerTop].back(), 0), gm_edge_use(inner_vertical, 0),
                              gm_edge_use(arcs[kInnerBottom].back(), 1), gm_edge_use(previous_inner, 1)},
                             l);
        }
        // Each end face: the arcs of one corner forward, those of the other
        // backward, in one loop for a sector and in two for a full ring.
        const auto forward = [&loop](const std::vector<int32_t>& corner_arcs) {
            for (const int32_t e : corner_arcs) loop.push_back(gm_edge_use(e, 0));
        };
        const auto backward = [&loop](const std::vector<int32_t>& corner_arcs) {
            for (auto e = corner_arcs.rbegin(); e != corner_arcs.rend(); ++e) loop.push_back(gm_edge_use(*e, 1));
        };
        if (full) {
            const int32_t last = 4 * (n - 1);
            for (std::size_t corner = 0; corner < 4; ++corner) {
                const auto k = static_cast<int32_t>(corner);
                // Putting the closing arc first makes the forward list one unbroken run: from the
                // last section to 0, then 0 to 1 and so on. With n = 12, last is 44 and the inner
                // bottom arc goes from vertex 47 to vertex 3.
                arcs[corner].insert(arcs[corner].begin(), facets->addEdge(last + k, k, l, gm_edge_visible));
            }
            // The closing arcs lead each loop; the reversed loops then run
            // back from the last section.
            const auto closing_backward = [&loop](const std::vector<int32_t>& corner_arcs) {
                loop.push_back(gm_edge_use(corner_arcs.front(), 1));
                // The loop stops one short of rend() because the front arc has already been used.
                for (auto e = corner_arcs.rbegin(); e + 1 != corner_arcs.rend(); ++e) loop.push_back(gm_edge_use(*e, 1));
            };
            loop.clear();
            forward(arcs[kOuterTop]);
            closing_backward(arcs[kInnerTop]);
            facets->addFacet(loop, l);
            loop.clear();
            forward(arcs[kInnerBottom]);
            closing_backward(arcs[kOuterBottom]);
            facets->addFacet(loop, l);
            // In a full ring the verticals of section 0 are the first two edges added, hence 0 and
            // 1. Adding any edge before them would break this closing pair of facets.
            const int32_t first_outer = 0;
            const int32_t first_inner = 1;
            facets->addFacet({gm_edge_use(arcs[kOuterBottom].front(), 0), gm_edge_use(first_outer, 0),
                              gm_edge_use(arcs[kOuterTop].front(), 1), gm_edge_use(outer_vertical, 1)},
                             l);
            facets->addFacet({gm_edge_use(arcs[kInnerTop].front(), 0), gm_edge_use(first_inner, 0),
                              gm_edge_use(arcs[kInnerBottom].front(), 1), gm_edge_use(inner_vertical, 1)},
                             l);
        } else {
            // Section n is the sector's last, so its outer bottom vertex is 4n; outer_vertical and
            // inner_vertical still hold that section's edges from the final pass.
            const int32_t v = 4 * n;
            const int32_t bottom_radial = facets->addEdge(v, v + 3, l, gm_edge_visible);
            const int32_t top_radial = facets->addEdge(v + 2, v + 1, l, gm_edge_visible);
            facets->addFacet({gm_edge_use(outer_vertical, 1), gm_edge_use(bottom_radial, 0),
                              gm_edge_use(inner_vertical, 1), gm_edge_use(top_radial, 0)},
                             l);
            loop.clear();
            // The top loop goes out along the start radial, forward on the outer arcs, in along
            // the finish radial and back on the inner arcs. The bottom loop swaps the roles of
            // outer and inner, so that it faces down.
            loop.push_back(gm_edge_use(start_top_radial, 1));
            forward(arcs[kOuterTop]);
            loop.push_back(gm_edge_use(top_radial, 1));
            backward(arcs[kInnerTop]);
            facets->addFacet(loop, l);
            loop.clear();
            loop.push_back(gm_edge_use(start_bottom_radial, 1));
            forward(arcs[kInnerBottom]);
            loop.push_back(gm_edge_use(bottom_radial, 1));
            backward(arcs[kOuterBottom]);
            facets->addFacet(loop, l);
        }
        facets->resetStage();
        return facets;
    });
}
