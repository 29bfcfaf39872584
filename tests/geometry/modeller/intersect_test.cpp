#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "geometry/modeller/gm_combination_is_non_empty.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_intersect.h"
#include "geometry/modeller/gm_super_facet.h"
#include "modeller_fixture.h"
#include "facets_fixture.h"
#include "superfacet_fixture.h"

namespace {

using gm_testing::add_loop_facet;
using gm_testing::make_box;

class IntersectTest : public gm_testing::ModellerTest {};

TEST_F(IntersectTest, ContainmentOfPointsInAUnitBlock) {
    const auto block = make_box({0, 0, 0}, {1, 1, 1});
    struct Case {
        D3_Point p;
        int32_t first_form;   // clashVtSo3D
        int32_t second_form;  // clashSoVt3D
    };
    const Case cases[] = {
        {{0.5, 0.5, 0.5}, 1, 1},   {{2, 0.5, 0.5}, 0, 0},     {{0.5, 0.5, 2}, 0, 0},
        {{0.5, 0.5, -1}, 0, 0},    {{0.5, 0.5, 1}, 0, 1},     {{0.5, 0.5, 0}, 1, 0},
        {{0, 0.5, 0.5}, 1, 0},     {{1, 0.5, 0.5}, 0, 1},     {{0.5, 0, 0.5}, 1, 0},
        {{0.5, 1, 0.5}, 0, 1},     {{0, 0, 0}, 1, 0},         {{1, 1, 1}, 0, 1},
        {{0.25, 0.75, 0.999}, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clashVtSo3D(c.p, *block), c.first_form) << c.p;
        EXPECT_EQ(clashSoVt3D(*block, c.p), c.second_form) << c.p;
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(IntersectTest, PointsOfAFacetProjection) {
    const auto block = make_box({0, 0, 0}, {1, 1, 1});
    double height = 0.0;
    EXPECT_EQ(clashVtFc2D({0.5, 0.25, 7}, block->facet(1), height), 1);
    EXPECT_EQ(height, 1.0);
    EXPECT_EQ(clashVtFc2D({0.5, 0.25, 7}, block->facet(0), height), -1);
    EXPECT_EQ(height, 0.0);
    EXPECT_EQ(clashFcVt2D(block->facet(1), {0.5, 0.25, 7}, height), 1);
    EXPECT_EQ(clashVtFc2D({1.5, 0.25, 7}, block->facet(1), height), 0);
    // The vertical facets have no area seen from above.
    for (int32_t k = 2; k < 6; ++k) EXPECT_EQ(clashVtFc2D({0.5, 0.5, 0}, block->facet(k), height), 0) << k;

    // A sloping facet: the plane z = x over the unit square.
    GM_Facets slope;
    slope.addVertex(0, 0, 0);
    slope.addVertex(1, 0, 1);
    slope.addVertex(1, 1, 1);
    slope.addVertex(0, 1, 0);
    add_loop_facet(slope, {0, 1, 2, 3});
    EXPECT_EQ(clashVtFc2D({0.25, 0.5, 0}, slope.facet(0), height), 1);
    EXPECT_DOUBLE_EQ(height, 0.25);
    EXPECT_EQ(clashFcVt2D(slope.facet(0), {0.75, 0.5, 0}, height), 1);
    EXPECT_DOUBLE_EQ(height, 0.75);
}

TEST_F(IntersectTest, EdgesThroughAFacet) {
    const auto block = make_box({0, 0, 0}, {1, 1, 1});
    const GM_SuperFacet& top = block->facet(1);
    const GM_SuperFacet& right = block->facet(3);  // x = 1
    struct Case {
        D3_Point e0;
        D3_Point e1;
        const GM_SuperFacet* facet;
        int32_t first_form;   // clashEdFc3D
        int32_t second_form;  // clashFcEd3D
        D3_Point crossing;
    };
    const Case cases[] = {
        {{0.5, 0.5, 0.5}, {0.5, 0.5, 1.5}, &top, 1, 1, {0.5, 0.5, 1}},
        {{0.5, 0.5, 1.5}, {0.5, 0.5, 0.5}, &top, -1, -1, {0.5, 0.5, 1}},
        {{0.2, 0.3, 0.5}, {0.6, 0.7, 1.5}, &top, 1, 1, {0.4, 0.5, 1}},
        {{-0.5, 0.5, 0.5}, {1.5, 0.5, 1.5}, &top, 1, 1, {0.5, 0.5, 1}},
        {{0.5, 0.5, 0.5}, {1.5, 0.5, 0.5}, &right, 1, 1, {1, 0.5, 0.5}},
        {{1.5, 0.25, 0.75}, {0.5, 0.25, 0.75}, &right, -1, -1, {1, 0.25, 0.75}},
        // Beside the facet, over it without reaching it, along it.
        {{1.5, 0.5, 0.5}, {1.5, 0.5, 1.5}, &top, 0, 0, {}},
        {{0.2, 0.2, 1.5}, {0.8, 0.7, 1.2}, &top, 0, 0, {}},
        {{0.5, 0.5, 0.2}, {0.5, 0.5, 0.9}, &top, 0, 0, {}},
    };
    for (const Case& c : cases) {
        double x = -9.0;
        double y = -9.0;
        double z = -9.0;
        EXPECT_EQ(clashEdFc3D(c.e0, c.e1, *c.facet, x, y, z), c.first_form) << c.e0 << c.e1;
        if (c.first_form != 0) {
            EXPECT_NEAR(x, c.crossing.x(), 1e-15);
            EXPECT_NEAR(y, c.crossing.y(), 1e-15);
            EXPECT_NEAR(z, c.crossing.z(), 1e-15);
        }
        x = y = z = -9.0;
        EXPECT_EQ(clashFcEd3D(*c.facet, c.e0, c.e1, x, y, z), c.second_form) << c.e0 << c.e1;
        if (c.second_form != 0) {
            EXPECT_NEAR(x, c.crossing.x(), 1e-15);
            EXPECT_NEAR(y, c.crossing.y(), 1e-15);
            EXPECT_NEAR(z, c.crossing.z(), 1e-15);
        }
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(IntersectTest, EdgesEndingOnAFacetFollowTheTieRules) {
    const auto block = make_box({0, 0, 0}, {1, 1, 1});
    const GM_SuperFacet& top = block->facet(1);
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    // Ending on the facet from below pierces it; starting on it and going
    // up does not. The second form settles the same ties the other way.
    EXPECT_EQ(clashEdFc3D({0.5, 0.5, 0.5}, {0.5, 0.5, 1}, top, x, y, z), 1);
    EXPECT_EQ(z, 1.0);
    EXPECT_EQ(clashEdFc3D({0.5, 0.5, 1}, {0.5, 0.5, 1.5}, top, x, y, z), 0);
    EXPECT_EQ(clashFcEd3D(top, {0.5, 0.5, 0.5}, {0.5, 0.5, 1}, x, y, z), 0);
    EXPECT_EQ(clashFcEd3D(top, {0.5, 0.5, 1}, {0.5, 0.5, 1.5}, x, y, z), 1);
    // An edge of one block running from below into the other's top facet
    // and an edge continuing it upwards: exactly one of the two counts.
    const int32_t lower = clashEdFc3D({0.5, 0.5, 0.5}, {0.5, 0.5, 1}, top, x, y, z);
    const int32_t upper = clashEdFc3D({0.5, 0.5, 1}, {0.5, 0.5, 1.5}, top, x, y, z);
    EXPECT_EQ(lower + upper, 1);
}

TEST_F(IntersectTest, OpenLoopsReportTheirCheckTotals) {
    // Two unit squares at z = 1 that do not close: the first lacks its
    // bottom side, the second its top side.
    GM_Facets open;
    open.addVertex(0, 0, 1);
    open.addVertex(1, 0, 1);
    open.addVertex(1, 1, 1);
    open.addVertex(0, 1, 1);
    const int32_t bottom = open.addEdge(0, 1, 0, 2);
    const int32_t right = open.addEdge(1, 2, 0, 2);
    const int32_t top = open.addEdge(2, 3, 0, 2);
    const int32_t left = open.addEdge(3, 0, 0, 2);
    const int32_t no_bottom = open.addFacet({2 * right, 2 * top, 2 * left}, 0);
    const int32_t no_top = open.addFacet({2 * bottom + 1, 2 * right + 1, 2 * left + 1}, 0);
    const std::string prefix = "Internal fault detected, please report: GM_Intersect:";
    const auto faults = [&] {
        std::vector<std::string> texts;
        for (const auto& m : messages()) texts.push_back(m.text.substr(prefix.size()));
        gm_testing::sent_messages().clear();
        return texts;
    };
    double height = 0.0;
    clashVtFc2D({0.5, 0.5, 0}, open.facet(no_bottom), height);
    EXPECT_EQ(faults(), (std::vector<std::string>{"287"}));
    clashFcVt2D(open.facet(no_top), {0.5, 0.5, 0}, height);
    EXPECT_EQ(faults(), (std::vector<std::string>{"462"}));
    // Edges leaving through the missing sides.
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    clashEdFc3D({0.5, 0.5, 0}, {0.5, -0.5, 2}, open.facet(no_bottom), x, y, z);
    EXPECT_EQ(faults(), (std::vector<std::string>{"287", "625"}));
    clashFcEd3D(open.facet(no_top), {0.5, 0.5, 0}, {0.5, 1.5, 2}, x, y, z);
    EXPECT_EQ(faults(), (std::vector<std::string>{"462", "740"}));
    // A closed loop through the same tests reports nothing.
    const auto block = make_box({0, 0, 0}, {1, 1, 1});
    clashEdFc3D({0.5, 0.5, 0.5}, {0.5, -0.5, 2}, block->facet(1), x, y, z);
    clashFcEd3D(block->facet(1), {0.5, 0.5, 0.5}, {0.5, 1.5, 2}, x, y, z);
    EXPECT_TRUE(faults().empty());
}

TEST_F(IntersectTest, NonEmptyCombinationsOfBlocks) {
    struct Case {
        D3_Point a_low, a_high, b_low, b_high;
        bool union_keeps, intersection_keeps, difference_keeps;
    };
    const Case cases[] = {
        // B stacked on A, one footprint: A's top vertex at the footprint's
        // minimum lies in B by the first operand's rule.
        {{0, 0, 0}, {1, 1, 1}, {0, 0, 1}, {1, 1, 2}, true, true, true},
        // A stacked on B: nothing inside and no edge through.
        {{0, 0, 1}, {1, 1, 2}, {0, 0, 0}, {1, 1, 1}, true, false, true},
        // A inside B.
        {{0.25, 0.25, 0.25}, {0.75, 0.75, 0.75}, {0, 0, 0}, {1, 1, 1}, true, true, false},
        // B inside A.
        {{0, 0, 0}, {1, 1, 1}, {0.25, 0.25, 0.25}, {0.75, 0.75, 0.75}, true, true, true},
        // Crossed bars: no vertex of either in the other, only edges through.
        {{0, 1, 0}, {3, 2, 1}, {1, 0, -1}, {2, 3, 2}, true, true, true},
        // Disjoint limits.
        {{0, 0, 0}, {1, 1, 1}, {3, 0, 0}, {4, 1, 1}, true, false, true},
    };
    for (const Case& c : cases) {
        const auto a = make_box(c.a_low, c.a_high);
        const auto b = make_box(c.b_low, c.b_high);
        D3_Point witness;
        EXPECT_EQ(gm_combinationIsNonEmpty(1, *a, *b, witness), c.union_keeps) << c.a_low << c.b_low;
        EXPECT_EQ(gm_combinationIsNonEmpty(2, *a, *b, witness), c.intersection_keeps) << c.a_low << c.b_low;
        EXPECT_EQ(gm_combinationIsNonEmpty(3, *a, *b, witness), c.difference_keeps) << c.a_low << c.b_low;
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(IntersectTest, NonEmptyWitnesses) {
    const auto a = make_box({0, 0, 0}, {1, 1, 1});
    D3_Point witness(-1, -1, -1);
    // Stacked: A's vertex 4 at (0, 0, 1).
    const auto above = make_box({0, 0, 1}, {1, 1, 2});
    ASSERT_TRUE(gm_combinationIsNonEmpty(2, *a, *above, witness));
    EXPECT_EQ(witness, D3_Point(0, 0, 1));
    // Disjoint: A's vertex 0 for union and difference; B's for a union with
    // an empty A.
    const auto far = make_box({5, 5, 5}, {6, 6, 6});
    ASSERT_TRUE(gm_combinationIsNonEmpty(1, *a, *far, witness));
    EXPECT_EQ(witness, D3_Point(0, 0, 0));
    const GM_Facets empty;
    ASSERT_TRUE(gm_combinationIsNonEmpty(1, empty, *far, witness));
    EXPECT_EQ(witness, D3_Point(5, 5, 5));
    EXPECT_FALSE(gm_combinationIsNonEmpty(3, empty, *far, witness));
    // Crossed bars meet where an edge of A passes a side facet of B.
    const auto bar_a = make_box({0, 1, 0}, {3, 2, 1});
    const auto bar_b = make_box({1, 0, -1}, {2, 3, 2});
    ASSERT_TRUE(gm_combinationIsNonEmpty(2, *bar_a, *bar_b, witness));
    EXPECT_TRUE(witness.x() == 1.0 || witness.x() == 2.0) << witness;
    EXPECT_TRUE(witness.y() >= 1.0 && witness.y() <= 2.0);
    EXPECT_TRUE(witness.z() >= 0.0 && witness.z() <= 1.0);
}

}  // namespace

namespace {

// The crossings of a segment with a closed solid's boundary account for the
// change of containment between its ends, by either operand's rules, ties
// and all: the set operations rely on it. Ends on a small grid around two
// blocks put many of them on faces, edges and corners.
TEST_F(IntersectTest, CrossingsAccountForContainmentEvenOnTies) {
    GM_Facets solid;
    gm_testing::add_box(solid, {0, 0, 0}, {2, 2, 2});
    gm_testing::add_box(solid, {3, 1, 1}, {1, 2, 1});
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> grid(-1, 5);
    const auto grid_point = [&] { return D3_Point(grid(random), grid(random) * 0.5, grid(random) * 0.5); };
    for (int trial = 0; trial < 3000; ++trial) {
        const D3_Point e0 = grid_point();
        const D3_Point e1 = grid_point();
        int32_t first_form = 0;
        int32_t second_form = 0;
        for (int32_t k = 0; k < solid.numberOfFacets(); ++k) {
            double x = 0.0;
            double y = 0.0;
            double z = 0.0;
            first_form += clashEdFc3D(e0, e1, solid.facet(k), x, y, z);
            second_form += clashFcEd3D(solid.facet(k), e0, e1, x, y, z);
        }
        ASSERT_EQ(first_form, clashVtSo3D(e0, solid) - clashVtSo3D(e1, solid)) << e0 << e1;
        ASSERT_EQ(second_form, clashSoVt3D(solid, e0) - clashSoVt3D(solid, e1)) << e0 << e1;
    }
    EXPECT_TRUE(messages().empty());
}

}  // namespace
