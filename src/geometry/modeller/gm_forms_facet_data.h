#pragma once
// Reference-style forms of the facet and edge data queries and of the body
// printout. The caller's arrays are spans: a too small one sends 2300 and
// nothing is written, counts included. A bad id gives empty data, so the
// counts come back 0 without a size message.
#include <cstdint>
#include <span>

namespace krv {

// gm_QueryFacetDataSize.
void GMQNFC(int32_t& item, int32_t& facets, int32_t& vertices, int32_t& edges);
// Vertices and normals as x, y, z triples, the formation ints; each count is
// the number of reals or ints written.
void GMQFAC(int32_t& item, std::span<float> vertices, int32_t& vertexCount, std::span<float> normals,
            int32_t& normalCount, std::span<int32_t> formation, int32_t& formationCount);
// gm_QueryEdgeDataSize.
void GMQNED(int32_t& item, int32_t& points, int32_t& edges);
// Points as x, y, z triples and the vertex pairs.
void GMQEDG(int32_t& item, std::span<float> points, int32_t& pointCount, std::span<int32_t> pairs,
            int32_t& pairCount);
// The body of the item printed on the listing stream with an end of line.
void GMDCBD(int32_t& item);

}  // namespace krv
