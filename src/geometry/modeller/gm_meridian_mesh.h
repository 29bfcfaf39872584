#pragma once
// The meridians and parallels that the sphere and the spherical dish share.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "geometry/modeller/gm_facets.h"
#include "geometry/values/d3_point_vector.h"

// The sines and cosines that the points of a meridian mesh are made of: of
// each row's colatitude, worked out once, and of the longitude of the
// meridian being built, worked out when it changes; the same values as
// std::sin and std::cos of the same angles every time.
class GM_MeridianAngles {
public:
    struct Sines {
        double sin_longitude = 0.0;
        double cos_longitude = 0.0;
        double sin_colatitude = 0.0;
        double cos_colatitude = 0.0;
    };

    // rows colatitudes, that of row q being colatitude(q).
    GM_MeridianAngles(int32_t rows, const std::function<double(int32_t q)>& colatitude);
    // The values at longitude on row q (0 to rows - 1).
    const Sines& at(double longitude, int32_t q) {
        if (!haveLongitude_ || !(longitude == longitude_)) newLongitude(longitude);
        const auto row = static_cast<std::size_t>(q);
        values_.sin_colatitude = sinColatitude_[row];
        values_.cos_colatitude = cosColatitude_[row];
        return values_;
    }

private:
    void newLongitude(double longitude);

    std::vector<double> sinColatitude_;
    std::vector<double> cosColatitude_;
    double longitude_ = 0.0;
    bool haveLongitude_ = false;
    Sines values_;
};

// Adds, below the vertex north, n meridians of rows points each, meridian p
// at the longitude 2 pi p / n and point(longitude, q) its point q from the
// top. Each meridian in turn: per point its vertex, its meridian edge from
// the one above (from north for q = 0) and, from meridian 1 on, the parallel
// from the previous meridian's point q with the facet between them (a
// triangle under north); with a south vertex (-1 for none), the meridian's
// edge down to it and the triangle there. The strip from meridian n - 1 back
// to meridian 0 comes last. Every edge is Invisible, every facet carries
// label. Answers the parallels of the lowest row, the strip that closes the
// ring first. A template, so that each point is worked out in line and
// stored straight into the vertex array rather than handed back through a
// call and copied through memory.
template <class PointOf>
std::vector<int32_t> gm_add_meridian_mesh(GM_Facets& facets, int32_t n, int32_t rows, int32_t north, int32_t south,
                                          int32_t label, const PointOf& point) {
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
