#pragma once
// Solids for the set-operation tests, and the measures their results are
// judged by.
#include <cstdint>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/values/d3_point_vector.h"

namespace gm_testing {

// The box from lo to hi with outward loops, as a primitive builds it: all
// vertices, then edges, then facets by their uses (labels 1 to 6).
GM_Facets box_facets(const D3_Point& lo, const D3_Point& hi, const GM_FacetRequest& request = {});

double volume_of(GM_Facets& s);
// Every edge has a facet on both sides.
bool is_closed(const GM_Facets& s);
int32_t count_edges_of_type(const GM_Facets& s, int32_t type);
// V - E + F - R with F the faces (outer loops of facets) and R the rings
// (inner loops): 2 for one closed shell without handles.
int32_t euler_with_rings(const GM_Facets& s);

}  // namespace gm_testing
