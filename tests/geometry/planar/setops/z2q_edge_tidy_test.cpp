// The edges of the result: the live side moved into the side-1 place,
// edges with two live sides reported, arcs refitted or straightened, and
// consecutive edges along one line or one circle joined back together.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "geometry/planar/setops/z2q_builder.h"
#include "geometry/planar/setops/z2q_chain_editing.h"
#include "geometry/planar/setops/z2q_edge_tidy.h"
#include "geometry/planar/setops/z2q_loop_walks.h"

namespace krv::testing {
namespace {

using Z2QEdgeTidyTest = Z2QTest;

constexpr double kStraight = std::numeric_limits<double>::quiet_NaN();

// The loop's sides as their end points to the unit, "a" after arcs.
std::string loop_sides(int32_t loop) {
    std::string text;
    z2q_for_each_side(loop, [&](int32_t side) {
        const int32_t v = side_word(side, SideField::vertex);
        text += "(" + std::to_string(std::lround(vertex_x(v))) + " " + std::to_string(std::lround(vertex_y(v))) + ")";
        if (edge_word(edge_of_side(side), EdgeField::centre) != 0) text += "a";
        text += " ";
    });
    return text;
}

int32_t side_count(int32_t loop) {
    int32_t n = 0;
    z2q_for_each_side(loop, [&](int32_t) { ++n; });
    return n;
}

TEST_F(Z2QEdgeTidyTest, TheHalvesOfASquaresSidesAreJoinedBack) {
    // The chain starts halfway up the left side, so the last join wraps round.
    const int32_t loop = hand_loop({{0, 5}, {0, 10}, {5, 10}, {10, 10}, {10, 5}, {10, 0}, {5, 0}, {0, 0}});
    CONED2(loop);
    EXPECT_EQ(loop_sides(loop), "(10 10) (10 0) (0 0) (0 10) ");
    EXPECT_EQ(side_word(loop_word(loop, LoopField::firstSide), SideField::previous), -loop);
    EXPECT_EQ(side_word(loop_word(loop, LoopField::lastSide), SideField::next), -loop);
    EXPECT_TRUE(z2q_loop_live(loop));
    EXPECT_EQ(z2q_work_area().errorWord, 0);
}

TEST_F(Z2QEdgeTidyTest, ArcsJoinWithinOneQuadrantOnly) {
    const Z2QPoint o{0, 0};
    const Z2QPoint s{kStraight, 0};
    const double c = std::sqrt(0.5);
    // Two pieces of one clockwise quarter, then back to the centre.
    const int32_t quarter = hand_loop({{1, 0}, {c, -c}, {0, -1}, {0, 0}}, {o, o, s, s});
    const int32_t vertices = z2q_work_area().lastVertex;
    CONED2(quarter);
    EXPECT_EQ(side_count(quarter), 3);
    const int32_t arc = edge_of_side(loop_word(quarter, LoopField::firstSide));
    const int32_t centre = edge_word(arc, EdgeField::centre);
    EXPECT_GT(centre, vertices) << "the joined arc's centre is refitted";
    EXPECT_NEAR(vertex_x(centre), 0.0, 1e-9);
    EXPECT_NEAR(vertex_y(centre), 0.0, 1e-9);
    // Quarters of one circle meeting on an axis stay apart.
    const int32_t circle = hand_loop({{1, 0}, {0, -1}, {-1, 0}, {0, 1}}, {o, o, o, o});
    CONED2(circle);
    EXPECT_EQ(side_count(circle), 4);
}

TEST_F(Z2QEdgeTidyTest, AFlatArcPieceOnALineJoinsIt) {
    // The arc from (0, 10) to (0, 11) bulges by about a millionth.
    const int32_t loop = hand_loop({{0, 0}, {0, 10}, {0, 11}, {5, 5}},
                                   {{kStraight, 0}, {1e5, 10.5}, {kStraight, 0}, {kStraight, 0}});
    CONED2(loop);
    EXPECT_EQ(side_count(loop), 3);
    EXPECT_EQ(edge_word(edge_of_side(loop_word(loop, LoopField::firstSide)), EdgeField::centre), 0);
    EXPECT_EQ(loop_sides(loop), "(0 11) (5 5) (0 0) ");
}

TEST_F(Z2QEdgeTidyTest, ArcsOffTheirCircleAreRefittedOrStraightened) {
    const Z2QPoint s{kStraight, 0};
    // The end lies a thousandth outside the start's circle.
    const int32_t drifted = hand_loop({{1, 0}, {0, -1.001}, {0, 0}}, {{0, 0}, s, s});
    const int32_t arc = edge_of_side(loop_word(drifted, LoopField::firstSide));
    const int32_t old_centre = edge_word(arc, EdgeField::centre);
    TYEDS2(1);
    const int32_t centre = edge_word(arc, EdgeField::centre);
    ASSERT_NE(centre, old_centre);
    ASSERT_NE(centre, 0);
    const double r0 = std::hypot(1 - vertex_x(centre), 0 - vertex_y(centre));
    const double r1 = std::hypot(0 - vertex_x(centre), -1.001 - vertex_y(centre));
    EXPECT_NEAR(r0, r1, 1e-9);
    // Far from its ends, a centre whose chord's middle lies on its circle.
    const int32_t flat = hand_loop({{0, 0}, {10, 0}, {5, 5}}, {{30, -1e5}, s, s});
    const int32_t flat_arc = edge_of_side(loop_word(flat, LoopField::firstSide));
    TYEDS2(1);
    EXPECT_EQ(edge_word(flat_arc, EdgeField::centre), 0);
}

TEST_F(Z2QEdgeTidyTest, ARefittedCentreFarAwayRaisesTheTolerances) {
    const int32_t loop = hand_loop({{1, 1}, {-1, -1}, {5, -5}});
    const int32_t edge = edge_of_side(loop_word(loop, LoopField::firstSide));
    const double far = 1e5 / std::sqrt(2.0);
    ADJC2D(1, 1, -1, -1, -far, far, edge);
    const int32_t centre = edge_word(edge, EdgeField::centre);
    ASSERT_NE(centre, 0);
    EXPECT_NEAR(vertex_x(centre), -far, 1e-6);
    EXPECT_NEAR(z2q_work_area().squaredTolerance, 2e-6, 1e-12);
    EXPECT_NEAR(z2q_work_area().linearTolerance, std::sqrt(2e-6), 1e-9);
    // A chord along an axis has no arc to refit.
    ADJC2D(0, 0, 10, 0, 5, -3, edge);
    EXPECT_EQ(edge_word(edge, EdgeField::centre), 0);
}

TEST_F(Z2QEdgeTidyTest, TheLiveSideMovesIntoTheFirstPlaceAndTwoLiveSidesAreAFault) {
    const int32_t loop = hand_loop({{0, 0}, {0, 10}, {10, 0}});
    const int32_t first = loop_word(loop, LoopField::firstSide);
    const int32_t edge = edge_of_side(first);
    // The chain runs through side 2 of the first edge instead.
    const int32_t start = side_word(side2_of(edge), SideField::vertex);
    const int32_t end = side_word(first, SideField::vertex);
    side_word(side2_of(edge), SideField::vertex) = end;
    side_word(first, SideField::vertex) = start;
    side_word(side2_of(edge), SideField::flags) = 0;
    side_word(first, SideField::flags) = kDeleted;
    CHASI2(first, side2_of(edge));
    TYEDS2(1);
    EXPECT_EQ(loop_word(loop, LoopField::firstSide), first);
    EXPECT_EQ(side_word(first, SideField::flags) & kDeleted, 0);
    EXPECT_NE(side_word(side2_of(edge), SideField::flags) & kDeleted, 0);
    EXPECT_EQ(side_word(first, SideField::vertex), end);
    EXPECT_EQ(z2q_work_area().errorWord, 0);

    side_word(side2_of(edge), SideField::flags) = 0;
    side_word(side2_of(edge), SideField::next) = side2_of(edge);
    printed([] { Z2QTTT(1); });
    const std::string out = printed([] { TYEDS2(1); });
    EXPECT_NE(out.find("has both sides undeleted"), std::string::npos) << out;
    EXPECT_EQ(z2q_work_area().errorWord, kZ2QBadLink);
    EXPECT_NE(side_word(side2_of(edge), SideField::flags) & kDeleted, 0);
}

TEST_F(Z2QEdgeTidyTest, ALoopOfOneSideIsDeleted) {
    const int32_t loop = hand_loop({{0, 0}});
    CONED2(loop);
    EXPECT_FALSE(z2q_loop_live(loop));
}

}  // namespace
}  // namespace krv::testing
