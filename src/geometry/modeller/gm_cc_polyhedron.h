#pragma once
// The function interface's polyhedra: made empty, then given vertices,
// facets and the sides of each facet.
#include <cstdint>

#include "geometry/values/d3_point_vector.h"

int32_t gm_CreatePolyhedron();
void gm_SetGeometricalValidationTolerance(int32_t polyhedron, double tolerance);
// The index (from 0) of the vertex within the default normalisation
// tolerance of position, else of a new vertex; 0 for a bad id.
int32_t gm_AddVertexToPolyhedron(const D3_Point& position, int32_t polyhedron);
// The new facet's index (from 0); 0 for a bad id.
int32_t gm_AddFacetToPolyhedron(int32_t label, int32_t polyhedron);
// Edge type 1 (invisible) or 2 (visible); vertex and facet indices from 0.
void gm_AddSideToFacetOfPolyhedron(int32_t firstVertex, int32_t secondVertex, int32_t edgeType, int32_t facet,
                                   int32_t polyhedron);
