#pragma once
// What the tests of cuts, sections and user facets add to the compound
// fixture: a cut surface through given points, and the volume of a part of
// a facet structure.
#include <vector>

#include "compound_fixture.h"
#include "geometry/modeller/gm_cut_surface.h"

namespace gm_testing {

// Each point is expected to be taken.
GM_CutSurface* cut_surface_through(const std::vector<D2_Point>& points);

// Measured on a copy, so that the structure keeps no working data.
double volume_in(const GM_FacetStructure& facets);

}  // namespace gm_testing
