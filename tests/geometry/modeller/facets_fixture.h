#pragma once
// Facet structures built by hand for the tests: axis-aligned boxes with
// their loops anticlockwise seen from outside, as the primitives build them.
#include <cstdint>
#include <string>

#include "geometry/modeller/gm_facets.h"

namespace gm_testing {

// Appends a box from low spanning size: 8 vertices (bottom 0 to 3 and top 4
// to 7, each anticlockwise from above starting at low), 12 edges (bottom,
// top, then upright) and 6 facets (bottom, top, front, right, back, left).
void add_box(GM_Facets& facets, const D3_Point& low, const D3_Vector& size, int32_t label = 0);

// The same box built the way set operations build: empty facets first,
// edges with both facet sides, then buildFacets.
void add_box_by_edges(GM_Facets& facets, const D3_Point& low, const D3_Vector& size, int32_t label = 0);

// Every edge has a facet on both sides, and every facet uses it on that side.
bool every_edge_has_two_facets(const GM_Facets& facets);

// Every record with its coordinates exact, so that results that differ in
// any bit differ here.
std::string exact_dump(const GM_Facets& s);

}  // namespace gm_testing
