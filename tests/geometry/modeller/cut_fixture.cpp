#include "cut_fixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "geometry/modeller/gm_object_registry.h"

namespace gm_testing {

Measures measure(const GM_FacetStructure& facets) {
    // Measuring sets up working data in the structure; a copy keeps the
    // caller's as it was.
    std::unique_ptr<GM_FacetStructure> copy = facets.copy();
    Measures m;
    double area = 0;
    D3_Matrix moments;
    m.volume = copy->massProperties(area, m.centre, moments);
    return m;
}

Measures measure(GM_Item& item) { return measure(*GM_Item::computeFacets(item, GM_FacetRequest{})); }

GM_CutSurface* cut_surface_through(const std::vector<D2_Point>& points) {
    auto* cut = gm_make<GM_CutSurface>();
    for (const D2_Point& p : points) EXPECT_TRUE(cut->addPoint(p));
    return cut;
}

void destroy_tree(GM_Item* root) {
    root->removeAllMembers();
    gm_destroy(root);
}

}  // namespace gm_testing
