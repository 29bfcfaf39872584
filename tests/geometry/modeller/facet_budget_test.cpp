#include <gtest/gtest.h>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_profile.h"
#include "budget_half_circle.h"
#include "modeller_fixture.h"
#include "profile_steps.h"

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

// A circle of radius 1e8 at a tolerance of 1e-6 would take about 22 million
// outline points: the outline is made of the first counts instead, and the
// profile is still checked and measured.
TEST_F(FacetBudgetTest, AHugeProfileOutlineIsMadeOfTheFirstCounts) {
    ASSERT_GT(2 * static_cast<int64_t>(gm_circleSegments(1e8, 1e-6)), gm_facet_budget);
    auto* profile = gm_make<GM_Profile>(D2_Point(0, 0), 1, 1e-6);
    gm_testing::add_steps(*profile, {{1.0, 2e8, 0}}, true, 1.0);
    EXPECT_EQ(profile->state(), 4);
    D2_Polygon outline;
    std::vector<int32_t> marks;
    profile->polygon(outline, marks);
    EXPECT_LE(outline.numberOfSides(), 2 * GM_Profile::kFirstSegmentCount);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages()[0].code, 2999);
    EXPECT_EQ(messages()[0].text.rfind("Internal fault detected, please report: ", 0), 0U);
}

}  // namespace

namespace {

// A count is of the whole circle: a half circle's outline takes half of it,
// so the largest half circle the budget allows (the profile validation
// benchmark's) is outlined in full, without a fault.
TEST_F(FacetBudgetTest, AnArcIsMeasuredByTheShareOfTheCircleItSweeps) {
    const auto chord = static_cast<double>(gm_testing::budget_half_circle_chord(1e-6));
    ASSERT_GT(static_cast<int64_t>(gm_circleSegments(chord / 2.0, 1e-6)), gm_facet_budget);
    auto* profile = gm_make<GM_Profile>(D2_Point(0, 0), 1, 1e-6);
    profile->addSpan(1.0, D2_Point(chord, 0));
    profile->close(0.0);
    const std::size_t points = profile->facetedOutline().points.size();
    EXPECT_GT(points, static_cast<std::size_t>(gm_facet_budget) * 999 / 1000);
    EXPECT_LE(points, static_cast<std::size_t>(gm_facet_budget) + 1);
    EXPECT_TRUE(messages().empty()) << messages()[0].text;
    gm_destroy(profile);
}

}  // namespace
