/*
 * Builds a cut surface point by point, where a refused point fails the test but the surface is
 * still returned to the caller, and measures the volume of a facet structure.
 */
#include "cut_fixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "geometry/modeller/gm_object_registry.h"

namespace gm_testing {

GM_CutSurface* cut_surface_through(const std::vector<D2_Point>& points) {
    auto* cut = gm_make<GM_CutSurface>();
    for (const D2_Point& p : points) EXPECT_TRUE(cut->addPoint(p));
    return cut;
}

double volume_in(const GM_FacetStructure& facets) {
    std::unique_ptr<GM_FacetStructure> copy = facets.copy();
    double area = 0;
    D3_Point centre;
    D3_Matrix moments;
    return copy->massProperties(area, centre, moments);
}

}  // namespace gm_testing
