#include "geometry/modeller/gm_meridian_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "geometry/modeller/gm_edge.h"

GM_MeridianAngles::GM_MeridianAngles(int32_t rows, const std::function<double(int32_t q)>& colatitude) {
    const auto count = static_cast<std::size_t>(std::max(rows, 0));
    sinColatitude_.reserve(count);
    cosColatitude_.reserve(count);
    for (int32_t q = 0; q < rows; ++q) {
        const double c = colatitude(q);
        sinColatitude_.push_back(std::sin(c));
        cosColatitude_.push_back(std::cos(c));
    }
}

void GM_MeridianAngles::newLongitude(double longitude) {
    values_.sin_longitude = std::sin(longitude);
    values_.cos_longitude = std::cos(longitude);
    longitude_ = longitude;
    haveLongitude_ = true;
}

std::vector<int32_t> gm_add_meridian_mesh(GM_Facets& facets, int32_t n, int32_t rows, int32_t north, int32_t south,
                                          int32_t label,
                                          const std::function<D3_Point(double longitude, int32_t q)>& point) {
    const int32_t first_vertex = facets.numberOfVertices();
    const auto vertex_of = [first_vertex, rows](int32_t p, int32_t q) { return first_vertex + p * rows + q; };
    // The facet between two meridians below one parallel: along it from
    // the earlier meridian, up the later one, back along the parallel above
    // (none under north) and down the earlier one.
    const auto cell = [&facets, label](int32_t parallel, int32_t later, int32_t parallel_above, int32_t earlier) {
        if (parallel_above < 0) {
            facets.addFacet({gm_edge_use(parallel, 0), gm_edge_use(later, 1), gm_edge_use(earlier, 0)}, label);
        } else {
            facets.addFacet({gm_edge_use(parallel, 0), gm_edge_use(later, 1), gm_edge_use(parallel_above, 1),
                             gm_edge_use(earlier, 0)},
                            label);
        }
    };
    const auto south_cell = [&facets, label](int32_t later, int32_t parallel_above, int32_t earlier) {
        facets.addFacet({gm_edge_use(later, 1), gm_edge_use(parallel_above, 1), gm_edge_use(earlier, 0)}, label);
    };
    // A meridian's edges by the point they end at, the one to south last.
    const auto count = static_cast<std::size_t>(rows);
    std::vector<int32_t> meridian(count + 1);
    std::vector<int32_t> previous(count + 1);
    std::vector<int32_t> first(count + 1);
    std::vector<int32_t> lowest;
    lowest.reserve(static_cast<std::size_t>(n));
    for (int32_t p = 0; p < n; ++p) {
        const double longitude = 2.0 * std::numbers::pi * p / n;
        int32_t above = north;
        int32_t parallel_above = -1;
        for (int32_t q = 0; q < rows; ++q) {
            const auto at = static_cast<std::size_t>(q);
            const int32_t v = facets.addVertex(point(longitude, q));
            meridian[at] = facets.addEdge(above, v, label, gm_edge_invisible);
            above = v;
            if (p > 0) {
                const int32_t parallel = facets.addEdge(vertex_of(p - 1, q), v, label, gm_edge_invisible);
                cell(parallel, meridian[at], parallel_above, previous[at]);
                parallel_above = parallel;
            }
        }
        if (south >= 0) {
            meridian[count] = facets.addEdge(above, south, label, gm_edge_invisible);
            if (p > 0) south_cell(meridian[count], parallel_above, previous[count]);
        }
        if (p > 0) lowest.push_back(parallel_above);
        if (p == 0) first = meridian;
        std::swap(meridian, previous);
    }
    int32_t parallel_above = -1;
    for (int32_t q = 0; q < rows; ++q) {
        const auto at = static_cast<std::size_t>(q);
        const int32_t parallel = facets.addEdge(vertex_of(n - 1, q), vertex_of(0, q), label, gm_edge_invisible);
        cell(parallel, first[at], parallel_above, previous[at]);
        parallel_above = parallel;
    }
    if (south >= 0) south_cell(first[count], parallel_above, previous[count]);
    lowest.insert(lowest.begin(), parallel_above);
    return lowest;
}
