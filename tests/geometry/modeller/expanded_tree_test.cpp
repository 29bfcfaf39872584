/*
 * Grows and shrinks items through createExpandedTree and compares the answer with the source. The
 * call takes a distance, a multiple of the tolerance to add to a radius, a lower limit for sizes,
 * and a word to which failure bits are added. It answers a new tree and leaves the source as it
 * was, so the tests remove both. Combinations pass the change on to their members, outlines move
 * their sides, and a solid whose changed form would be invalid comes back with its old sizes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "compound_fixture.h"
#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_curves.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_extrusion.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_revolution.h"
#include "geometry/modeller/gm_solid_combination.h"
#include "geometry/modeller/gm_transform.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::destroy_tree;
using gm_testing::ModellerTest;
using ExpandedTreeTest = ModellerTest;

int32_t live_objects() { return GM_ObjectRegistry::instance().size(); }

// A closed outline through the corners, straight spans unless bulges given.
GM_Profile* outline(std::initializer_list<D2_Point> corners, std::vector<double> bulges = {}) {
    // At least one corner is needed, since the first one starts the profile.
    const std::vector<D2_Point> points(corners);
    auto* p = gm_make<GM_Profile>(points.front(), static_cast<int32_t>(points.size()), 0.1);
    // Entry i of the bulges belongs to the span that leaves corner i, and the last entry to the
    // span that closes the outline. Missing entries give straight spans: two corners with {1, 1}
    // make two half circles, with {} a line there and back.
    for (std::size_t i = 1; i < points.size(); ++i) p->addSpan(i - 1 < bulges.size() ? bulges[i - 1] : 0.0, points[i]);
    p->close(points.size() - 1 < bulges.size() ? bulges[points.size() - 1] : 0.0);
    return p;
}

GM_Profile* square_outline(double lo, double hi, bool anticlockwise = true) {
    if (anticlockwise) return outline({{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}});
    return outline({{lo, lo}, {lo, hi}, {hi, hi}, {hi, lo}});
}

std::vector<D2_Point> vertices_of(const GM_Profile& p) {
    std::vector<D2_Point> out;
    // There is one vertex more than there are spans, so a closed outline lists its first point
    // again at the end.
    for (int32_t i = 0; i <= p.numberOfSpans(); ++i) out.push_back(p.vertex(i));
    return out;
}

double item_volume(GM_Item& item, D3_Point* centre = nullptr) {
    std::unique_ptr<GM_FacetStructure> facets = GM_Item::computeFacets(item, GM_FacetRequest());
    double area = 0.0;
    D3_Point c;
    D3_Matrix moments(0);
    const double volume = facets->massProperties(area, c, moments);
    if (centre != nullptr) *centre = c;
    return volume;
}

TEST_F(ExpandedTreeTest, PrimitivesGrowOnCopies) {
    int32_t failure = 0;
    auto* box = gm_make<GM_Block>(100, 200, 300);
    box->setLabel(8);
    auto* grown = dynamic_cast<GM_Block*>(box->createExpandedTree(10, 0, 0, failure, nullptr));
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, box);
    // A block grows on both sides of its centre, so a distance of 10 adds 20 to each length.
    EXPECT_EQ(grown->parameters(), (std::array<double, 3>{120, 220, 320}));
    EXPECT_EQ(box->xLength(), 100);
    EXPECT_EQ(grown->label(), 8);

    auto* cylinder = gm_make<GM_Cylinder>(20, 200, 0.1);
    auto* fatter = dynamic_cast<GM_Cylinder*>(cylinder->createExpandedTree(10, 1, 0, failure, nullptr));
    ASSERT_NE(fatter, nullptr);
    // The radius takes the distance and once the tolerance, 20 + 10 + 1 * 0.1. The height takes
    // the distance at both ends and no tolerance, 200 + 2 * 10.
    EXPECT_DOUBLE_EQ(fatter->radius(), 30.1);
    EXPECT_EQ(fatter->height(), 220);
    EXPECT_EQ(failure, 0);
    for (GM_Item* item : std::initializer_list<GM_Item*>{box, grown, cylinder, fatter}) destroy_tree(item);
}

TEST_F(ExpandedTreeTest, SubtractedOperandsShrinkFromTheSecondMemberOn) {
    int32_t failure = 0;
    auto* cut = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    auto* hole_place = gm_make<GM_Transform>();
    hole_place->shift(5, 0, 0);
    GM_Item::addMember(*cut, *gm_make<GM_Block>(100, 100, 100), nullptr);
    GM_Item::addMember(*cut, *gm_make<GM_Cylinder>(20, 200, 0.1), hole_place);
    GM_Item* grown = cut->createExpandedTree(5, 1, 0, failure, nullptr);
    ASSERT_EQ(grown->typeCode(), GM_SolidCombination::kTypeCode);
    ASSERT_EQ(grown->numberOfMembers(), 2);
    EXPECT_TRUE(grown->isSubtraction());
    // The body grows by 5 on each side to 110 while the hole goes from radius 20 to 15 and from
    // height 200 to 190, so the material between them thickens on both faces.
    EXPECT_EQ(static_cast<GM_Block&>(grown->member(0)).parameters(), (std::array<double, 3>{110, 110, 110}));
    const auto& hole = static_cast<GM_Cylinder&>(grown->member(1));
    EXPECT_EQ(hole.radius(), 15);  // the allowance is not added on the shrinking side
    EXPECT_EQ(hole.height(), 190);
    // The new tree has a transform of its own with the same value, so removing one tree does not
    // take the placing from the other.
    EXPECT_NE(grown->memberInstance(1).transformObject(), hole_place);
    EXPECT_TRUE(*grown->memberTransform(1) == hole_place->transform());

    auto* three = gm_make<GM_SolidCombination>(GM_DIFFERENCE);
    for (double r : {10.0, 4.0, 3.0}) GM_Item::addMember(*three, *gm_make<GM_Cylinder>(r, 50, 0.1), nullptr);
    GM_Item* changed = three->createExpandedTree(1, 0, 0, failure, nullptr);
    std::vector<double> radii;
    for (int32_t i = 0; i < changed->numberOfMembers(); ++i) {
        radii.push_back(static_cast<GM_Cylinder&>(changed->member(i)).radius());
    }
    // The members after the first shrink alike, 4 to 3 and 3 to 2; the direction does not
    // alternate from member to member.
    EXPECT_EQ(radii, (std::vector<double>{11, 3, 2}));
    EXPECT_EQ(failure, 0);
    for (GM_Item* item : std::initializer_list<GM_Item*>{cut, grown, three, changed}) destroy_tree(item);
}

TEST_F(ExpandedTreeTest, AnInvalidExpandedCopyGivesWayToTheSolidTree) {
    int32_t failure = 0;
    // Counted before anything is made, so that the last check can show that the trees and the
    // abandoned attempts are gone.
    const int32_t before = live_objects();
    auto* group = gm_make<GM_AggregateCombination>(GM_ASSEMBLY);
    GM_Item::addMember(*group, *gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(1, 0, 0)), nullptr);
    GM_Item::addMember(*group, *gm_make<GM_Block>(100, 100, 100), nullptr);
    // Shrunk by more than its size with no lower limit, the block turns inside out.
    GM_Item* result = group->createExpandedTree(-60, 0, -1e9, failure, nullptr);
    ASSERT_EQ(result->numberOfMembers(), 2);
    EXPECT_EQ(result->member(0).typeCode(), 39);
    // Shrinking would have given 100 - 2 * 60 = -20; the member comes back with its old length
    // instead.
    EXPECT_EQ(static_cast<GM_Block&>(result->member(1)).xLength(), 100);

    // A hole that grows through the shrinking outline: the swept solid comes
    // back as it was, and the failed attempt leaves nothing behind.
    GM_Profile* outer = square_outline(0, 10);
    auto* walled = gm_make<GM_Extrusion>(*outer, 5);
    walled->addProfileInstance(*square_outline(2, 8, false));
    ASSERT_EQ(walled->state(), gm_state_valid);
    const int32_t with_solid = live_objects();
    // A distance of -2 brings the outer square in to 2 .. 8 and widens the hole to 0 .. 10, so the
    // hole would lie outside its own wall. The clockwise walk of the hole is what makes it grow
    // while the outer outline shrinks.
    GM_Item* same = walled->createExpandedTree(-2, 0, 0, failure, nullptr);
    ASSERT_EQ(same->typeCode(), GM_Extrusion::kTypeCode);
    EXPECT_TRUE(same->equalsTree(*walled));
    EXPECT_EQ(static_cast<GM_Extrusion*>(same)->height(), 5);
    // The three further objects leave room for the returned extrusion and its two outlines, and
    // for nothing from the failed attempt.
    EXPECT_EQ(live_objects(), with_solid + 3);
    EXPECT_TRUE(messages().empty());
    for (GM_Item* item : std::initializer_list<GM_Item*>{group, result, walled, same}) destroy_tree(item);
    EXPECT_EQ(live_objects(), before);
}

TEST_F(ExpandedTreeTest, ExtrusionsGrowAtBothEndsUnderAUnion) {
    // The direction in which a single outline is walked must not decide between growing and
    // shrinking, so both are tried with the same expected figures.
    for (const bool anticlockwise : {true, false}) {
        SCOPED_TRACE(anticlockwise);
        int32_t failure = 0;
        auto* solid = gm_make<GM_Extrusion>(*square_outline(0, 10, anticlockwise), 5);
        GM_Item* grown = solid->createExpandedTree(1, 0, 0, failure, nullptr);
        ASSERT_EQ(grown->typeCode(), GM_SolidCombination::kTypeCode);
        EXPECT_FALSE(grown->isSubtraction());
        EXPECT_FALSE(grown->isIntersection());
        ASSERT_EQ(grown->numberOfMembers(), 1);
        // An extrusion stands on z = 0, so a greater height alone would add to the top. The union
        // exists to hold this shift of -1, which turns 0 .. 7 into -1 .. 6 and so shares the
        // growth between both ends.
        EXPECT_TRUE(*grown->memberTransform(0) == D3_Transform(D3_Matrix(1), D3_Vector(0, 0, -1)));
        const auto& inner = static_cast<GM_Extrusion&>(grown->member(0));
        EXPECT_EQ(inner.height(), 7);
        const D2_Limits box = inner.profile(0).profile().limits();
        EXPECT_EQ(box.min(), D2_Point(-1, -1));
        EXPECT_EQ(box.max(), D2_Point(11, 11));
        D3_Point centre;
        // The outline grows from 10 by 10 to 12 by 12 and the height from 5 to 7: 144 * 7 = 1008.
        EXPECT_NEAR(item_volume(*grown, &centre), 1008, 1e-9);
        const D3_Limits limits = GM_Item::limitsUnder(*grown, D3_Transform());
        EXPECT_EQ(limits.minZ(), -1);
        EXPECT_EQ(limits.maxZ(), 6);
        EXPECT_NEAR(centre.z(), 2.5, 1e-9);
        EXPECT_EQ(failure, 0);

        // No change of height, no union.
        GM_Item* same = solid->createExpandedTree(0, 0, 0, failure, nullptr);
        EXPECT_EQ(same->typeCode(), GM_Extrusion::kTypeCode);
        EXPECT_TRUE(same->equalsTree(*solid));
        // The cast is needed because a braced list in a range-for must have one element type, and
        // solid is a pointer to GM_Extrusion.
        for (GM_Item* item : {static_cast<GM_Item*>(solid), grown, same}) destroy_tree(item);
    }
}

TEST_F(ExpandedTreeTest, SquaresOffsetWithMitredCornersWhicheverWayTheyRun) {
    struct Case {
        bool anticlockwise;
        double distance;
        std::vector<D2_Point> expected;
    };
    // Corners move by the distance along both axes, which keeps them square. At -6 opposite sides
    // pass each other, (0, 0) going to (6, 6) and (10, 0) to (4, 6); the walk is still
    // anticlockwise, and this is accepted with no failure bit. A distance of 1e-6 is expected to
    // compare equal to the old outline.
    const Case cases[] = {
        {true, 1, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}},
        {false, 1, {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}, {-1, -1}}},
        {true, -6, {{6, 6}, {4, 6}, {4, 4}, {6, 4}, {6, 6}}},
        {true, 1e-6, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        GM_Profile* p = square_outline(0, 10, c.anticlockwise);
        int32_t failure = 0;
        // The tolerance multiple is 1, yet the corners move by the plain distance: 1, not 1 + 0.1.
        // These straight-sided outlines take no allowance.
        auto* moved = dynamic_cast<GM_Profile*>(p->createExpandedTree(c.distance, 1, 0, failure, nullptr));
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(vertices_of(*moved), c.expected);
        EXPECT_EQ(moved->state(), GM_Profile::kStateClosed);
        EXPECT_EQ(failure, 0);
        EXPECT_EQ(vertices_of(*p).front(), D2_Point(0, 0));
        gm_destroy(p);
        gm_destroy(moved);
    }
}

TEST_F(ExpandedTreeTest, CirclesKeepTheirArcs) {
    // A bulge of 1 is a half circle, so two spans make a circle of radius 10 about the origin.
    GM_Profile* circle = outline({{10, 0}, {-10, 0}}, {1, 1});
    int32_t failure = 0;
    auto* moved = static_cast<GM_Profile*>(circle->createExpandedTree(2, 0, 0, failure, nullptr));
    EXPECT_EQ(vertices_of(*moved), (std::vector<D2_Point>{{12, 0}, {-12, 0}, {12, 0}}));
    ASSERT_EQ(moved->numberOfSpans(), 2);
    // The radius goes from 10 to 12, but the spans still turn through 180 degrees, so their bulges
    // stay 1. Spans are counted from 1, vertices from 0.
    EXPECT_DOUBLE_EQ(moved->span(1).bulge(), 1);
    EXPECT_DOUBLE_EQ(moved->span(2).bulge(), 1);
    EXPECT_EQ(failure, 0);
    gm_destroy(circle);
    gm_destroy(moved);
}

TEST_F(ExpandedTreeTest, OutlinesThatCannotOffsetStayAndSetTheFailureBits) {
    struct Case {
        double distance;
        int32_t failure_before;
        int32_t failure_after;
    };
    // Growing adds bit 1 and shrinking bit 2, and bits already set are kept: 4 with 2 gives 6, and
    // 2 with 1 gives 3. One word can therefore gather the failures of several calls.
    const Case cases[] = {{1, 0, 1}, {-1, 0, 2}, {-1, 4, 6}, {1, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        auto* open = gm_make<GM_Profile>(D2_Point(0, 0), 2, 0.1);
        open->addSpan(0, D2_Point(10, 0));
        open->addSpan(0, D2_Point(10, 10));
        int32_t failure = c.failure_before;
        auto* kept = static_cast<GM_Profile*>(open->createExpandedTree(c.distance, 0, 0, failure, nullptr));
        EXPECT_EQ(failure, c.failure_after);
        // The answer is still a separate object with the old outline, not null, so it has to be
        // removed like any other.
        EXPECT_EQ(kept->profile(), open->profile());
        EXPECT_FALSE(kept->isClosed());
        gm_destroy(open);
        gm_destroy(kept);
    }
    // Growing a U by more than half its gap makes the walls of the gap pass
    // each other.
    GM_Profile* u = outline({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 2}, {4, 2}, {4, 10}, {0, 10}});
    int32_t failure = 0;
    // The gap lies between x = 4 and x = 6. A distance of 2 would put its left wall at 6 and its
    // right wall at 4.
    auto* kept = static_cast<GM_Profile*>(u->createExpandedTree(2, 0, 0, failure, nullptr));
    EXPECT_EQ(failure, 1);
    EXPECT_EQ(kept->profile(), u->profile());
    EXPECT_EQ(kept->state(), GM_Profile::kStateClosed);
    gm_destroy(u);
    gm_destroy(kept);
}

TEST_F(ExpandedTreeTest, PointsStayOnTheNearSideOfAnAxis) {
    struct Case {
        D2_Point point;
        D2_Vector displacement;
        D2_Point origin;
        double angle;
        D2_Point expected;
    };
    // The displacement is limited across the axis and kept along it. In the last case (3, 1.5)
    // would go to (3.5, 0.5), past the axis y = 1, so y stops at 1 while x still moves to 3.5. A
    // point already on the axis takes no side and stays on it.
    const Case cases[] = {
        {{0, 5}, {1, 1}, {0, 0}, 90, {0, 6}},        // on the axis: stays on it
        {{0.5, 0}, {-1, 0}, {0, 0}, 90, {0, 0}},     // would cross: put on it
        {{2, 0}, {-1, 0}, {0, 0}, 90, {1, 0}},       // stays on its side
        {{-2, 3}, {-1, 1}, {0, 0}, 90, {-3, 4}},     // the other side too
        {{5, 0.5}, {0, -1}, {0, 0}, 0, {5, 0}},      // an axis along x
        {{3, 1.5}, {0.5, -1}, {1, 1}, 0, {3.5, 1}},  // through another origin
    };
    for (const Case& c : cases) {
        // The expected x and y packed into one number tell the cases apart in a failure report.
        SCOPED_TRACE(c.expected.x() * 100 + c.expected.y());
        const D2_Point moved = gm_offsetPoint(c.point, c.displacement, true, c.origin, c.angle);
        EXPECT_NEAR(moved.x(), c.expected.x(), 1e-12);
        EXPECT_NEAR(moved.y(), c.expected.y(), 1e-12);
    }
    // Without an axis the same point moves freely past x = 0.
    EXPECT_EQ(gm_offsetPoint({0.5, 0}, {-1, 0}, false, {0, 0}, 90), D2_Point(-0.5, 0));
}

TEST_F(ExpandedTreeTest, RevolutionProfilesDoNotCrossTheirAxis) {
    GM_Profile* section = square_outline(0, 10);
    // The axis runs through the origin at 90 degrees, along the left side of the square.
    auto* ring = gm_make<GM_Revolution>(0, 360, D2_Point(0, 0), 90, *section);
    ASSERT_EQ(ring->state(), gm_state_valid);
    int32_t failure = 0;
    GM_Item* grown = ring->createExpandedTree(1, 0, 0, failure, nullptr);
    ASSERT_EQ(grown->typeCode(), GM_Revolution::kTypeCode);
    // The left side stays at x = 0, where a free offset would put it at -1 and let the outline
    // cross its axis. The other three sides move out by 1, and the left corners still slide along
    // the axis to -1 and 11.
    EXPECT_EQ(vertices_of(static_cast<GM_Revolution*>(grown)->profile(0)),
              (std::vector<D2_Point>{{0, -1}, {11, -1}, {11, 11}, {0, 11}, {0, -1}}));
    EXPECT_EQ(grown->state(), gm_state_valid);
    destroy_tree(ring);
    destroy_tree(grown);
}

}  // namespace
