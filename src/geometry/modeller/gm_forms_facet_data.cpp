/*
 * Hands facet and edge data to callers that supply fixed arrays. Each query first collects into
 * vectors, then checks that every array is large enough, and only then writes reals, indices and
 * counts. Points and vectors are flattened to three 4-byte reals each.
 */
#include "geometry/modeller/gm_forms_facet_data.h"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <vector>

#include "geometry/modeller/gm_cc_facet_data.h"
#include "geometry/modeller/gm_forms_values.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_output_streams.h"
#include "support/narrow.h"

namespace {

// Three reals per point or vector, in order.
template <class Triple>
void write_triples(const std::vector<Triple>& values, std::span<float> out) {
    // No bounds are checked here: out must have room for three reals per value, which the callers
    // test first.
    std::size_t k = 0;
    for (const Triple& v : values) {
        out[k++] = krv::gm_form_real(v.x());
        out[k++] = krv::gm_form_real(v.y());
        out[k++] = krv::gm_form_real(v.z());
    }
}

}  // namespace

namespace krv {

void GMQNFC(int32_t& item, int32_t& facets, int32_t& vertices, int32_t& edges) {
    gm_QueryFacetDataSize(item, facets, vertices, edges);
}

void GMQFAC(int32_t& item, std::span<float> vertices, int32_t& vertexCount, std::span<float> normals,
            int32_t& normalCount, std::span<int32_t> formation, int32_t& formationCount) {
    std::vector<D3_Point> points;
    std::vector<D3_Vector> directions;
    std::vector<int32_t> records;
    gm_QueryFacetData(item, points, directions, records);
    // All three sizes are tested before anything is written, so after a message the arrays and
    // counts still hold the caller's values. Four points need room for 12 reals.
    if (vertices.size() < 3 * points.size()) {
        gm_message(2300, "GMQFAC - Vertex array size too small");
        return;
    }
    if (normals.size() < 3 * directions.size()) {
        gm_message(2300, "GMQFAC - Normal array size too small");
        return;
    }
    if (formation.size() < records.size()) {
        gm_message(2300, "GMQFAC - Formation array size too small");
        return;
    }
    write_triples(points, vertices);
    // The count is of reals, not points: 4 points give 12.
    vertexCount = narrow<int32_t>(3 * points.size());
    write_triples(directions, normals);
    normalCount = narrow<int32_t>(3 * directions.size());
    std::copy(records.begin(), records.end(), formation.begin());
    formationCount = narrow<int32_t>(records.size());
}

void GMQNED(int32_t& item, int32_t& points, int32_t& edges) { gm_QueryEdgeDataSize(item, points, edges); }

void GMQEDG(int32_t& item, std::span<float> points, int32_t& pointCount, std::span<int32_t> pairs,
            int32_t& pairCount) {
    std::vector<D3_Point> vertices;
    std::vector<int32_t> ends;
    gm_QueryEdgeData(item, vertices, ends);
    if (points.size() < 3 * vertices.size()) {
        gm_message(2300, "GMQEDG - Vertex array size too small");
        return;
    }
    // ends holds one entry per index, so its size is compared directly, without the factor of
    // three.
    if (pairs.size() < ends.size()) {
        gm_message(2300, "GMQEDG - Formation array size too small");
        return;
    }
    write_triples(vertices, points);
    pointCount = narrow<int32_t>(3 * vertices.size());
    std::copy(ends.begin(), ends.end(), pairs.begin());
    // Counts the single indices copied, not the edges.
    pairCount = narrow<int32_t>(ends.size());
}

void GMDCBD(int32_t& item) {
    const std::unique_ptr<AM_Body> body = gm_CreateBody(item);
    // Without a body nothing is written, not even the closing line break. The body is owned here
    // and freed on return.
    if (body == nullptr) return;
    std::ostream& os = gm_listing_stream();
    body->printOn(os);
    os << '\n';
}

}  // namespace krv
