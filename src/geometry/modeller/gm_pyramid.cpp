#include "geometry/modeller/gm_pyramid.h"

#include <array>
#include <cmath>
#include <ostream>
#include <vector>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

namespace {

// Corners of an end by the signs of their x and y offsets.
enum Corner : int32_t { kMinMin = 0, kMinMax = 1, kMaxMax = 2, kMaxMin = 3 };

bool within_epsilon(double x) { return std::abs(x) <= gm_validation::kEpsilon; }

// One end of the frustum: the vertex serving each corner and the edges
// between them; a collapsed end serves several corners with one vertex.
struct End {
    std::array<int32_t, 4> corner{};
    std::vector<int32_t> edges;

    // The use of the edge from corner a to corner b, or -1 where they share a
    // vertex.
    int32_t use(const GM_Facets& facets, Corner a, Corner b) const {
        for (const int32_t e : edges) {
            if (facets.edge(e).start == corner[a] && facets.edge(e).end == corner[b]) return gm_edge_use(e, 0);
            if (facets.edge(e).start == corner[b] && facets.edge(e).end == corner[a]) return gm_edge_use(e, 1);
        }
        return -1;
    }
};

// The end of half sizes (hx, hy) centred at (cx, cy) in the plane z. ring
// lists the corners in the order of its four edges when the end is a
// rectangle.
End build_end(GM_Facets& facets, double hx, double hy, double cx, double cy, double z, int32_t label,
              const std::array<std::array<Corner, 2>, 4>& ring) {
    End end;
    if (within_epsilon(hx) && within_epsilon(hy)) {
        end.corner.fill(facets.addVertex(cx, cy, z));
        return end;
    }
    if (within_epsilon(hx) || within_epsilon(hy)) {
        // An edge from P to Q: along y when hx is 0, along x when hy is 0.
        const bool along_y = within_epsilon(hx);
        const int32_t p = along_y ? facets.addVertex(cx, cy - hy, z) : facets.addVertex(cx - hx, cy, z);
        const int32_t q = along_y ? facets.addVertex(cx, cy + hy, z) : facets.addVertex(cx + hx, cy, z);
        end.corner = along_y ? std::array<int32_t, 4>{p, q, q, p} : std::array<int32_t, 4>{p, p, q, q};
        end.edges.push_back(facets.addEdge(p, q, label, gm_edge_visible));
        return end;
    }
    for (const Corner c : {kMinMin, kMinMax, kMaxMax, kMaxMin}) {
        const double x = c == kMinMin || c == kMinMax ? cx - hx : cx + hx;
        const double y = c == kMinMin || c == kMaxMin ? cy - hy : cy + hy;
        end.corner[c] = facets.addVertex(x, y, z);
    }
    for (const auto& [a, b] : ring) end.edges.push_back(facets.addEdge(end.corner[a], end.corner[b], label, gm_edge_visible));
    return end;
}

}  // namespace

int32_t GM_Pyramid::validity() const {
    using namespace gm_validation;
    const double sides[4] = {xBottom(), xTop(), yBottom(), yTop()};
    const bool none_negative = !negative(sides[0]) && !negative(sides[1]) && !negative(sides[2]) && !negative(sides[3]);
    const bool spans_x = positive(sides[0]) || positive(sides[1]);
    const bool spans_y = positive(sides[2]) || positive(sides[3]);
    const bool shifts_finite = std::isfinite(xShift()) && std::isfinite(yShift());
    if (positive(height()) && none_negative && spans_x && spans_y && shifts_finite) return 1;
    if (negative(height())) return -88;
    if (!none_negative || !shifts_finite) return -86;
    return 7;
}

void GM_Pyramid::printOn(std::ostream& os) const {
    printHead(os, kClassName);
    os << " xBottom=" << xBottom() << " yBottom=" << yBottom() << "\n"
       << " xTop=" << xTop() << " yTop=" << yTop() << " height=" << height() << " xShift=" << xShift()
       << " yShift=" << yShift() << "\n";
    printTail(os);
}

void GM_Pyramid::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    const double ux = direction.x();
    const double uy = direction.y();
    const double along = (ux * xShift() + uy * yShift() + direction.z() * height()) / 2.0;
    const double bottom = (std::abs(ux) * xBottom() + std::abs(uy) * yBottom()) / 2.0;
    const double top = (std::abs(ux) * xTop() + std::abs(uy) * yTop()) / 2.0;
    low = min_of(centre + along - top, centre - along - bottom);
    high = max_of(centre - along + bottom, centre + along + top);
}

void GM_Pyramid::expand(double distance, int32_t /*facet_allowance*/, double minimum_size) {
    const auto grow_pair = [this, distance, minimum_size](std::size_t bottom, std::size_t top) {
        const bool bottom_larger = parameter(bottom) >= parameter(top);
        setParameter(bottom, max_of(parameter(bottom) + 2.0 * distance, bottom_larger ? minimum_size : 0.0));
        setParameter(top, max_of(parameter(top) + 2.0 * distance, bottom_larger ? 0.0 : minimum_size));
    };
    grow_pair(0, 2);
    grow_pair(1, 3);
    setParameter(4, max_of(height() + 2.0 * distance, minimum_size));
}

std::unique_ptr<GM_FacetStructure> GM_Pyramid::calcFacets(const GM_FacetRequest& request) {
    return gm_facet_guarded("GM_Pyramid", __LINE__, request, [this, &request] {
        const double h = height() / 2.0;
        const double bx = xBottom() / 2.0;
        const double by = yBottom() / 2.0;
        const double tx = xTop() / 2.0;
        const double ty = yTop() / 2.0;
        const double sx = xShift() / 2.0;
        const double sy = yShift() / 2.0;
        const int32_t l = label();
        auto facets = std::make_unique<GM_Facets>(6, 12, 8);
        if (request.wantsSurfaces()) facets->keepSurfaces();
        // Flat in x or in y: no solid at all.
        if ((within_epsilon(bx) && within_epsilon(tx)) || (within_epsilon(by) && within_epsilon(ty))) {
            return std::unique_ptr<GM_FacetStructure>(std::move(facets));
        }
        const End bottom = build_end(*facets, bx, by, -sx, -sy, -h, l,
                                     {{{kMinMin, kMinMax}, {kMinMax, kMaxMax}, {kMaxMax, kMaxMin}, {kMaxMin, kMinMin}}});
        // The bottom faces down: its loop runs clockwise seen from +z.
        if (bottom.edges.size() == 4) {
            facets->addFacet({gm_edge_use(bottom.edges[0], 0), gm_edge_use(bottom.edges[1], 0),
                              gm_edge_use(bottom.edges[2], 0), gm_edge_use(bottom.edges[3], 0)},
                             l, request);
        }
        const End top = build_end(*facets, tx, ty, sx, sy, h, l,
                                  {{{kMaxMin, kMinMin}, {kMaxMax, kMaxMin}, {kMinMax, kMaxMax}, {kMinMin, kMinMax}}});
        if (top.edges.size() == 4) {
            facets->addFacet({gm_edge_use(top.edges[0], 1), gm_edge_use(top.edges[1], 1), gm_edge_use(top.edges[2], 1),
                              gm_edge_use(top.edges[3], 1)},
                             l, request);
        }
        std::array<int32_t, 4> side{};
        for (const Corner c : {kMinMin, kMinMax, kMaxMax, kMaxMin}) {
            side[c] = facets->addEdge(bottom.corner[c], top.corner[c], l, gm_edge_visible);
        }
        // Each side runs up its first corner, along the top, down its second
        // corner and back along the bottom; an end edge that collapsed away
        // leaves a triangle.
        static constexpr Corner kSides[4][2] = {
            {kMinMin, kMinMax}, {kMaxMax, kMaxMin}, {kMinMax, kMaxMax}, {kMaxMin, kMinMin}};
        std::vector<int32_t> loop;
        for (const auto& [a, b] : kSides) {
            loop.clear();
            loop.push_back(gm_edge_use(side[a], 0));
            if (const int32_t use = top.use(*facets, a, b); use >= 0) loop.push_back(use);
            loop.push_back(gm_edge_use(side[b], 1));
            if (const int32_t use = bottom.use(*facets, b, a); use >= 0) loop.push_back(use);
            facets->addFacet(loop, l, request);
        }
        return std::unique_ptr<GM_FacetStructure>(std::move(facets));
    });
}
