#pragma once
// The function interface's facet and edge data of user-facet items: the
// surface of a solid or complex one as vertices, corner normals and loop
// records (am_vrg.h), the lines of any one as points and vertex pairs, the
// counts callers size their arrays from, and the boundary body of a solid
// or complex item. A bad id or a wrong kind sends 2000 and writes nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/modeller/am_body.h"
#include "geometry/values/d3_point_vector.h"

// Facets, vertices and edges of the solid facets of a solid or complex
// user-facet item; zeros when it holds none.
void gm_QueryFacetDataSize(int32_t item, int32_t& facets, int32_t& vertices, int32_t& edges);
// Appends the facet data; nothing when the item holds no solid facets.
void gm_QueryFacetData(int32_t item, std::vector<D3_Point>& vertices, std::vector<D3_Vector>& normals,
                       std::vector<int32_t>& formation);
// Points and edges of the lines of any user-facet item; zeros for a solid.
void gm_QueryEdgeDataSize(int32_t item, int32_t& points, int32_t& edges);
// Appends each edge's two one-based vertex numbers, counted over the final
// point list, and the points.
void gm_QueryEdgeData(int32_t item, std::vector<D3_Point>& points, std::vector<int32_t>& pairs);
// The body of the normalised facets of a solid or complex item, the
// caller's to keep; none on failure or when there are no solid facets.
std::unique_ptr<AM_Body> gm_CreateBody(int32_t item);
