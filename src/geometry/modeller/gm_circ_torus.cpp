/*
 * Models a ring with a round tube about the z axis, either closed or a sector between two angles.
 * Half the difference of the radii is the tube's radius and half their sum is the distance of its
 * centre line from the axis: radii 4 and 10 give a tube of 3 at 7. The four parameters are the
 * state its methods share; expand rewrites them, while validity, extentAlong and makeFacets read
 * them. Angles are kept in degrees and become radians just before sines and cosines are taken.
 */
#include "geometry/modeller/gm_circ_torus.h"

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_ring_sweep.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

int32_t GM_CircTorus::validity() const {
    using namespace gm_validation;
    const bool angles_finite = std::isfinite(startAngle()) && std::isfinite(finishAngle());
    const double across = outerRadius() - innerRadius();
    // The valid case is settled first; the tests after it only choose the code, and the first that
    // matches wins. Radii -1 and 5 give -87, 6 and 5 give -89, and equal radii such as 5 and 5,
    // neither positive nor negative across, fall through to 7.
    if (angles_finite && positive(across) && !negative(innerRadius())) return 1;
    if (!angles_finite) return -85;
    if (negative(innerRadius())) return -87;
    if (negative(across)) return -89;
    return 7;
}

void GM_CircTorus::printOn(std::ostream& os) const {
    printHead(os, kClassName);
    os << "inner radius=" << innerRadius() << " outer radius=" << outerRadius() << " start angle=" << startAngle()
       << " finish angle=" << finishAngle() << "\n";
    printTail(os);
}

void GM_CircTorus::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    const double ux = direction.x();
    const double uy = direction.y();
    const double uz = direction.z();
    const double tube = (outerRadius() - innerRadius()) / 2.0;
    const double middle = (innerRadius() + outerRadius()) / 2.0;
    // gm_ring_extent works over the arc; the function passed to it answers the span of the tube's
    // circle at one angle.
    gm_ring_extent(
        startAngle(), finishAngle(), ux, uy,
        [&](double angle, double& lo, double& hi) {
            const double a = angle * degrees_to_radians;
            const double p = std::cos(a) * ux + std::sin(a) * uy;
            const double at = centre + p * middle;
            // The circle lies in the plane of the radial direction and z, so its half-width is the
            // length of the direction's part in that plane times the tube radius. For radii 4 and
            // 10, centre 0 and direction x, angle 0 gives 7 - 3 to 7 + 3; direction z gives -3 to
            // 3.
            const double half = std::sqrt(p * p + uz * uz) * tube;
            lo = at - half;
            hi = at + half;
        },
        low, high);
}

void GM_CircTorus::expand(double distance, int32_t facet_allowance, double minimum_size) {
    // Radii 4 and 10 with distance 1 become 3 and 11. With a facet tolerance of 0.5, a positive
    // allowance makes that 2.5 and 11.5, a negative one 3.5 and 11.
    double inner = innerRadius() - distance;
    double outer = outerRadius() + distance;
    if (facet_allowance < 0) inner += facetTolerance();
    if (facet_allowance > 0) {
        inner -= facetTolerance();
        outer += facetTolerance();
    }
    double start = startAngle();
    double finish = finishAngle();
    // The new radii and angles stay in locals until gm_grow_ring has seen all four; only then are
    // they written back, in the index order the accessors use.
    gm_grow_ring(inner, outer, start, finish, distance, minimum_size);
    setParameter(0, inner);
    setParameter(1, outer);
    setParameter(2, start);
    setParameter(3, finish);
}

std::unique_ptr<GM_Facets> GM_CircTorus::makeFacets(const GM_FacetRequest& request) {
    return gm_facet_guarded("GM_CircTorus", __LINE__, request, [this] {
        const double tube = (outerRadius() - innerRadius()) / 2.0;
        const double middle = outerRadius() - tube;
        const int32_t l = label();
        double start = startAngle();
        double finish = finishAngle();
        bool full = false;
        // The arc is divided by the outer radius, where a chord strays furthest from its circle,
        // so the inner side is at least as fine.
        const int32_t na = gm_arcSegments(outerRadius(), facetTolerance(), start, finish, full);
        const int32_t nt = gm_circleSegments(tube, facetTolerance());
        // Counted in 64 bits, because 50000 by 50000 would overflow int32_t. It must come before
        // the 32-bit products and the allocation below.
        gm_check_facet_budget(int64_t{na} * nt + (full ? 0 : 2));
        // A closed ring joins its last section to the first; a sector needs one more section for
        // its far end.
        const int32_t sections = full ? na : na + 1;
        const double step = (finish - start) * degrees_to_radians / na;
        const double first = start * degrees_to_radians;
        // For na 4 and nt 3, a sector has 14 facets, 27 edges and 15 vertices; a closed ring has
        // 12, 24 and 12.
        auto facets = std::make_unique<GM_Facets>(na * nt + (full ? 0 : 2), (sections + na) * nt, sections * nt);
        // Ring edges of a section by the point they end at, the closing edge
        // (point nt - 1 to 0) at 0; then the previous section's, and the
        // longitudinal edges into this section by point.
        const auto count = static_cast<std::size_t>(nt);
        std::vector<int32_t> ring(count);
        std::vector<int32_t> previous_ring(count);
        std::vector<int32_t> first_ring(count);
        std::vector<int32_t> along(count);
        // Across points j - 1 and j of the previous and this section.
        const auto quadrilateral = [&](std::size_t j, std::size_t before) {
            // The loop goes forward along point j, back round this ring, back along the point
            // before and forward round the previous ring. Neighbouring facets thus use their
            // common edge in opposite directions.
            facets->addFacet({gm_edge_use(along[j], 0), gm_edge_use(ring[j], 1), gm_edge_use(along[before], 1),
                              gm_edge_use(previous_ring[j], 0)},
                             l);
        };
        // The tube's sines and cosines, the same for every section.
        std::vector<double> tube_sin(count);
        std::vector<double> tube_cos(count);
        for (int32_t j = 0; j < nt; ++j) {
            const double b = 2.0 * std::numbers::pi * j / nt;
            tube_sin[static_cast<std::size_t>(j)] = std::sin(b);
            tube_cos[static_cast<std::size_t>(j)] = std::cos(b);
        }
        for (int32_t i = 0; i < sections; ++i) {
            const double a = first + i * step;
            const double ca = std::cos(a);
            const double sa = std::sin(a);
            // The ends of a sector are seen; the other rings lie inside the
            // tube's one curved face.
            const GM_EdgeType type = !full && (i == 0 || i == na) ? gm_edge_visible : gm_edge_invisible;
            const int32_t base = i * nt;
            for (int32_t j = 0; j < nt; ++j) {
                const auto at = static_cast<std::size_t>(j);
                // Point 0 is the top of the tube and the points go outward first: with tube 3,
                // middle 7 and nt 4, w is 7, 10, 7, 4 and the height 3, 0, -3, 0.
                const double w = middle + tube * tube_sin[at];
                facets->addVertex(w * ca, w * sa, tube * tube_cos[at]);
                if (j > 0) ring[at] = facets->addEdge(base + j - 1, base + j, l, type);
                if (i > 0) {
                    along[at] = facets->addEdge(base - nt + j, base + j, l, gm_edge_invisible);
                    if (j > 0) quadrilateral(at, at - 1);
                }
            }
            // The closing edge needs the last point, so the facet at point 0 has to wait until
            // after the loop.
            ring[0] = facets->addEdge(base + nt - 1, base, l, type);
            if (i > 0) quadrilateral(0, count - 1);
            if (i == 0) first_ring = ring;
            // The finished ring becomes the previous one, so after the last pass previous_ring
            // holds the final section. The old contents of ring are overwritten in the next pass.
            std::swap(ring, previous_ring);
        }
        if (full) {
            // From the last section back to section 0.
            ring = first_ring;
            // With 4 sections of 3 points this is 9, and the seam edges run 9 to 0, 10 to 1 and 11
            // to 2, reusing the first vertices instead of doubling them.
            const int32_t last = (sections - 1) * nt;
            for (int32_t j = 0; j < nt; ++j) {
                const auto at = static_cast<std::size_t>(j);
                along[at] = facets->addEdge(last + j, j, l, gm_edge_invisible);
                if (j > 0) quadrilateral(at, at - 1);
            }
            quadrilateral(0, count - 1);
        } else {
            // The finish cap runs round the last ring forward, the start cap
            // round the first backward.
            std::vector<int32_t> loop;
            loop.reserve(count);
            for (std::size_t j = 0; j < count; ++j) loop.push_back(gm_edge_use(previous_ring[j], 0));
            facets->addFacet(loop, l);
            loop.clear();
            // Edge 0 goes first because, reversed, it leads from point 0 to the last point; the
            // others then follow downwards. For nt 3 that is 0 to 2, 2 to 1, 1 to 0.
            loop.push_back(gm_edge_use(first_ring[0], 1));
            for (std::size_t j = count - 1; j > 0; --j) loop.push_back(gm_edge_use(first_ring[j], 1));
            facets->addFacet(loop, l);
        }
        facets->resetStage();
        return facets;
    });
}
