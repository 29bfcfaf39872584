#pragma once
// The facets of a prism between two rings of n points each, laid out as the
// cylinder lays out its own: bottom point k is vertex 2k and the top point
// above it 2k + 1; the n bottom edges (edge k - 1 from point k - 1 to point
// k, edge n - 1 closing), the bottom facet, the n top edges, the top facet,
// then the n Invisible side edges with the side quadrilaterals, the one
// across point 0 last. Ring edges are Visible; every facet carries label.
// The snout's frustum and the sloped cylinder's prisms share it.
#include <cstdint>
#include <functional>
#include <memory>

#include "geometry/modeller/gm_facets.h"
#include "geometry/values/d3_point_vector.h"

// ring (angle, bottom, top) sets the two points at an angle in radians
// (2 pi k / n for point k). Over the facet budget it throws as running out of
// memory does (gm_faceting_guard.h).
std::unique_ptr<GM_Facets> gm_ring_prism_facets(int32_t n, int32_t label,
                                                const std::function<void(double angle, D3_Point& bottom, D3_Point& top)>& ring);
