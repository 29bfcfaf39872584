#pragma once
// Small facet structures built by hand for the facet and predicate tests:
// facets given as loops of vertex indices, edges shared between loops.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "geometry/modeller/gm_facets.h"
#include "geometry/values/d3_point_vector.h"

namespace gm_testing {

// Adds a facet running through the vertices in order, reusing the edge of
// an earlier loop that runs the other way (or the same way) between the same
// two vertices; new edges are Visible and labelled with the facet's label.
int32_t add_loop_facet(GM_Facets& facets, std::initializer_list<int32_t> loop, int32_t label = 0);

// The box from low to high as add_box builds it (facets bottom, top, front,
// right, back, left; the top's loop runs 4 5 6 7).
std::unique_ptr<GM_Facets> make_box(const D3_Point& low, const D3_Point& high);

}  // namespace gm_testing
