#include <gtest/gtest.h>

#include <string>

#include "geometry/planar/setops/z2q_builder.h"
#include "geometry/planar/setops/z2q_knitting.h"
#include "geometry/planar/setops/z2q_vertex_merge.h"

namespace krv::testing {
namespace {

using Z2QKnittingTest = Z2QTest;

// Three spokes from one vertex, out and back each, linked into one chain
// that passes the vertex three times. Answers the vertex; the spokes are the
// edges made just before it returns, the first one first.
int32_t three_spoke_star(double x, double y) {
    const int32_t o = z2q_new_vertex(x, y);
    int32_t edges[3] = {};
    const double ends[3][2] = {{1, 0}, {0, 1}, {-1, 0}};
    for (int i = 0; i < 3; ++i) {
        const int32_t far = z2q_new_vertex(x + ends[i][0], y + ends[i][1]);
        const int32_t e = z2q_new_edge(0);
        const int32_t loop = z2q_new_loop();
        side_word(side1_of(e), SideField::vertex) = o;
        side_word(side2_of(e), SideField::vertex) = far;
        side_word(side1_of(e), SideField::next) = side2_of(e);
        side_word(side2_of(e), SideField::previous) = side1_of(e);
        side_word(side1_of(e), SideField::previous) = -loop;
        side_word(side2_of(e), SideField::next) = -loop;
        loop_word(loop, LoopField::firstSide) = side1_of(e);
        loop_word(loop, LoopField::lastSide) = side2_of(e);
        edges[i] = e;
    }
    ENDMG2(edges[0], true, edges[1], true, o);
    ENDMG2(edges[0], true, edges[2], true, o);
    return o;
}

TEST_F(Z2QKnittingTest, CrossingSquaresNeedNoFlip) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(5, 5)}));
    run_intersect_and_merge();
    printed([] { Z2QTTT(-6); });
    bool knitted = false;
    EXPECT_EQ(printed([&] { knitted = KNIT2D(1); }), "");
    EXPECT_TRUE(knitted);
    // A corner where a chain and its twin just pass has a star of two pairs only.
    const std::string out = printed([] { EXPECT_FALSE(FLIP2D(3)); });
    EXPECT_NE(out.find("Assertion Failed: order too small in FLIP2D\n"), std::string::npos) << out;
}

TEST_F(Z2QKnittingTest, AStarOfThreeIsFlippedOnce) {
    const int32_t o = three_spoke_star(0, 0);
    const int32_t east = 1, north = 11, west = 21;
    const int32_t before = z2q_resolved_next(side1_of(east));
    EXPECT_EQ(before, side2_of(north));
    EXPECT_TRUE(FLIP2D(side1_of(east)));
    // Each arrival now leaves along the spoke two places earlier in the star.
    EXPECT_EQ(z2q_resolved_next(side1_of(east)), side2_of(west));
    EXPECT_EQ(z2q_resolved_next(side1_of(west)), side2_of(north));
    EXPECT_EQ(z2q_resolved_next(side1_of(north)), side2_of(east));
    EXPECT_EQ(side_word(side1_of(east), SideField::vertex), o);
    EXPECT_TRUE(z2q_tables_sound());
}

TEST_F(Z2QKnittingTest, AnUntangleableStarIsTriedTwiceThenAccepted) {
    three_spoke_star(0, 0);
    printed([] { Z2QTTT(-6); });
    bool knitted = true;
    const std::string out = printed([&] { knitted = KNIT2D(1); });
    EXPECT_FALSE(knitted);
    EXPECT_NE(out.find("Assertion failed: knitting too tangled in KNIT2D\n"), std::string::npos) << out;
    EXPECT_EQ(z2q_work_area().errorWord, 0) << "knitting never sets the error word";
}

TEST_F(Z2QKnittingTest, TheThirtyThirdTangledVertexEndsKnitting) {
    for (int i = 0; i <= kMaxBadVertices; ++i) three_spoke_star(10.0 * i, 0);
    printed([] { Z2QTTT(-6); });
    bool knitted = true;
    const std::string out = printed([&] { knitted = KNIT2D(1); });
    EXPECT_FALSE(knitted);
    EXPECT_NE(out.find("Assertion failed: too many  bad vertices in KNIT2D\n"), std::string::npos);
    EXPECT_EQ(out.find("knitting too tangled"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
