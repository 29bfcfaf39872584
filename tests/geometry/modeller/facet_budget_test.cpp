#include <gtest/gtest.h>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "modeller_fixture.h"

namespace {

using FacetBudgetTest = gm_testing::ModellerTest;

TEST_F(FacetBudgetTest, TheBudgetItselfStillBuilds) {
    const auto built = gm_facet_guarded("GM_Test", 1, GM_FacetRequest{}, [] {
        gm_check_facet_budget(gm_facet_budget);
        auto facets = std::make_unique<GM_Facets>();
        facets->addVertex(1, 2, 3);
        return std::unique_ptr<GM_FacetStructure>(std::move(facets));
    });
    EXPECT_FALSE(built->isEmpty());
    EXPECT_TRUE(messages().empty());

    const auto refused = gm_facet_guarded("GM_Test", 2, GM_FacetRequest{}, []() -> std::unique_ptr<GM_FacetStructure> {
        gm_check_facet_budget(gm_facet_budget + 1);
        ADD_FAILURE() << "built past the budget";
        return std::make_unique<GM_Facets>();
    });
    EXPECT_TRUE(refused->isEmpty());
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].text, "Internal fault detected, please report: GM_Test:2");
}

TEST_F(FacetBudgetTest, AHugeCylinderIsRefusedBeforeAnythingIsReserved) {
    // About 22 million sides: gigabytes and minutes if it were built.
    GM_Cylinder cylinder(1e8, 1, 1e-6);
    ASSERT_GT(gm_circleSegments(1e8, 1e-6), gm_facet_budget);
    cylinder.validate();
    GM_FacetRequest request;
    request.setWantsSurfaces(true);
    const auto facets = cylinder.calcFacets(request);
    EXPECT_TRUE(facets->isEmpty());
    EXPECT_TRUE(dynamic_cast<const GM_Facets&>(*facets).hasSurfaces());
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2999);
    EXPECT_EQ(messages()[0].text.rfind("Internal fault detected, please report: GM_Cylinder:", 0), 0U);
}

}  // namespace
