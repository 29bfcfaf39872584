#pragma once
// What the tests of cuts, sections and user facets share: measuring an
// item's facets, a cut surface through given points, and removing a tree.
#include <vector>

#include "geometry/modeller/gm_cut_surface.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/values/d3_point_vector.h"

namespace gm_testing {

struct Measures {
    double volume = 0;
    D3_Point centre;
};
Measures measure(const GM_FacetStructure& facets);
// Of the item's facets, made afresh without surfaces.
Measures measure(GM_Item& item);

// Each point is expected to be taken.
GM_CutSurface* cut_surface_through(const std::vector<D2_Point>& points);

// The root, and every member that nothing else owns, recursively.
void destroy_tree(GM_Item* root);

}  // namespace gm_testing
