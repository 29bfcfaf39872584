#include <gtest/gtest.h>

#include <cmath>

#include "geometry/planar/setops/z2q_builder.h"
#include "geometry/planar/setops/z2q_clock_order.h"

namespace krv::testing {
namespace {

using Z2QClockOrderTest = Z2QTest;

// An edge from the start vertex to the end vertex; its side 1 arrives at the end.
int32_t arriving_side(int32_t start, int32_t end, int32_t centre = 0) {
    const int32_t e = z2q_new_edge(centre);
    side_word(side1_of(e), SideField::vertex) = end;
    side_word(side2_of(e), SideField::vertex) = start;
    return side1_of(e);
}

TEST_F(Z2QClockOrderTest, StraightArrivalsInClockOrder) {
    const int32_t o = z2q_new_vertex(0, 0);
    const int32_t west = arriving_side(z2q_new_vertex(-1, 0), o);
    const int32_t south = arriving_side(z2q_new_vertex(0, -1), o);
    const int32_t east = arriving_side(z2q_new_vertex(2, 0), o);
    double tx = 0, ty = 0;
    SIDTAN(south, tx, ty);
    EXPECT_EQ(tx, 0.0);
    EXPECT_EQ(ty, 1.0);
    SIDTAN(east, tx, ty);
    EXPECT_EQ(tx, -1.0);
    EXPECT_TRUE(CLOCKS(west, south, east));
    EXPECT_FALSE(CLOCKS(west, east, south));
    bool flag = false;
    EXPECT_FALSE(STOUCH(west, south, flag));
    EXPECT_TRUE(STOUCH(west, east, flag)) << "one line through the vertex";
}

TEST_F(Z2QClockOrderTest, ArcArrivalsAndTangency) {
    const int32_t o = z2q_new_vertex(0, 0);
    const int32_t line = arriving_side(z2q_new_vertex(-1, 0), o);
    // Arcs arriving at the origin along the x axis, curving up or down.
    const int32_t above = arriving_side(z2q_new_vertex(-1, 1), o, z2q_new_vertex(0, 1));
    const int32_t below = arriving_side(z2q_new_vertex(-1, -1), o, z2q_new_vertex(0, -1));
    double tx = 0, ty = 0;
    SIDTAN(above, tx, ty);
    EXPECT_NEAR(tx, 1.0, 1e-15);
    EXPECT_NEAR(ty, 0.0, 1e-15);
    bool flag = true;
    EXPECT_TRUE(STOUCH(line, above, flag));
    EXPECT_FALSE(flag) << "the centre lies left of the line";
    EXPECT_TRUE(STOUCH(line, below, flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(STOUCH(above, line, flag));
    // An arrival along the reference itself is decided by the tangency, not the raw angle.
    const int32_t south = arriving_side(z2q_new_vertex(0, -1), o);
    EXPECT_EQ(CLOCKS(line, below, south), true);
    EXPECT_EQ(CLOCKS(line, above, south), false);
    // Circles touching inside at the vertex touch; crossing ones do not.
    const int32_t inner = arriving_side(z2q_new_vertex(-2, 2), o, z2q_new_vertex(0, 2));
    EXPECT_TRUE(STOUCH(above, inner, flag));
    const int32_t crossing = arriving_side(z2q_new_vertex(1, -1), o, z2q_new_vertex(1, 0));
    EXPECT_FALSE(STOUCH(above, crossing, flag));
}

}  // namespace
}  // namespace krv::testing
