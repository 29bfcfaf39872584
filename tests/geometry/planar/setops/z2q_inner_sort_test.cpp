// Which loop encloses which, and the choice of the result's loops: rays
// against one loop, holes hung under their nearest outer loop, an object
// lying inside the other learning its face is in both, the one-object sort,
// and the intersection, difference and union chosen from the same faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/planar/setops/z2q_builder.h"
#include "geometry/planar/setops/z2q_inner_sort.h"
#include "geometry/planar/setops/z2q_loop_selection.h"
#include "geometry/planar/setops/z2q_loop_tidy.h"
#include "geometry/planar/setops/z2q_loop_walks.h"

namespace krv::testing {
namespace {

using Z2QInnerSortTest = Z2QTest;

struct Ray {
    int32_t result = 0;
    double nearest = 0.0;
};

Ray cast(int32_t loop, double px, double py, double dx, double dy) {
    Ray ray;
    int32_t edge = 0;
    RAYLP2(px, py, dx, dy, 1e9, loop, ray.result, ray.nearest, edge);
    return ray;
}

// The two objects through the operation's loop stages to the selection.
std::string operate(const std::vector<Z2QCurve>& a, const std::vector<Z2QCurve>& b, int32_t mask, bool reverse) {
    EXPECT_TRUE(append_object(a));
    EXPECT_TRUE(append_object(b));
    run_intersect_and_merge();
    TYLPS2(1);
    TIDHS2(1);
    DLTE2D(1, mask, reverse ? 1 : 0);
    EXPECT_EQ(z2q_work_area().errorWord, 0);
    return z2q_result_loops();
}

TEST_F(Z2QInnerSortTest, ARayAgainstOneLoop) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    const double d = std::sqrt(0.5);
    struct Row {
        const char* what;
        double px, py, dx, dy;
        int32_t result;
    };
    for (const Row& row : {Row{"from inside", 5, 5, 1, 0, kRayLeavesFace},
                           Row{"from outside towards it", -5, 5, 1, 0, kRayEntersFace},
                           Row{"away from it", -5, 5, -1, 0, kRayMisses},
                           Row{"through a corner where it enters and leaves", -5, 5, d, d, kRayAmbiguous},
                           Row{"from a point of it", 0, 5, 1, 0, kRayStartsOnLoop}}) {
        EXPECT_EQ(cast(1, row.px, row.py, row.dx, row.dy).result, row.result) << row.what;
    }
    EXPECT_NEAR(cast(1, 5, 5, 1, 0).nearest, 5.0, 1e-12);
    EXPECT_NEAR(cast(1, -5, 5, 1, 0).nearest, 5.0, 1e-12);
}

TEST_F(Z2QInnerSortTest, ResultsChosenFromTheFacesOfTwoSquares) {
    struct Row {
        const char* what;
        int32_t mask;
        bool reverse;
        const char* loops;
    };
    for (const Row& row : {Row{"intersection", kInA | kInB, false, "AB:4; "},
                           Row{"lower minus top", kInA, false, "A:6; "},
                           Row{"top minus lower", kInB, false, "B:6; "},
                           Row{"union", 0, true, "-:8; "}}) {
        z2q_work_area() = Z2QWorkArea{};
        ::testing::internal::CaptureStdout();
        INIGM2();
        RSTGM2();
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(operate({square(0, 0)}, {square(5, 5)}, row.mask, row.reverse), row.loops) << row.what;
    }
}

TEST_F(Z2QInnerSortTest, AnObjectInsideTheOtherIsInBoth) {
    ASSERT_TRUE(append_object({square(0, 0, 30)}));
    ASSERT_TRUE(append_object({square(10, 10)}));
    run_intersect_and_merge();
    TYLPS2(1);
    TIDHS2(1);
    // The inner square's face is in both; the outer square holds the inner
    // one's reversed twin as its hole; the outside is the null hole.
    EXPECT_EQ(z2q_result_loops(), "A:4 [-:4]; AB:4; ");
    EXPECT_GT(z2q_work_area().nullHoleHead, 0);
    DLTE2D(1, kInA, 0);
    EXPECT_EQ(z2q_result_loops(), "A:4 [-:4]; ");
    EXPECT_EQ(z2q_work_area().nullHoleHead, kFakeOuter);
}

TEST_F(Z2QInnerSortTest, TheUnionOfTwoUShapesHasTheRegionBetweenThemAsAHole) {
    const Z2QCurve u{{0, 0}, {0, 30}, {10, 30}, {10, 10}, {20, 10}, {20, 30}, {30, 30}, {30, 0}};
    const Z2QCurve bar{{0, 20}, {0, 40}, {30, 40}, {30, 20}};
    // Before the edge tidy the outline keeps the pieces its sides were cut
    // into where the shapes overlap: eight sides.
    EXPECT_EQ(operate({u}, {bar}, 0, true), "-:8 [-:4]; ");
}

TEST_F(Z2QInnerSortTest, TheOneObjectSortDropsNestedOuterLoopsAndHolesInHoles) {
    const Z2QCurve outer = square(0, 0, 30);
    const Z2QCurve nested = square(2, 2, 3);
    // Counter-clockwise squares are holes.
    const Z2QCurve hole{{5, 5}, {25, 5}, {25, 25}, {5, 25}};
    const Z2QCurve hole_in_hole{{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    ASSERT_TRUE(append_object({outer, nested, hole, hole_in_hole}));
    TYLPS2(1);
    TISHS2(1);
    EXPECT_TRUE(z2q_loop_live(1));
    EXPECT_FALSE(z2q_loop_live(6)) << "an outer loop inside an outer loop goes";
    EXPECT_EQ(loop_word(1, LoopField::hole), 11);
    EXPECT_EQ(loop_word(11, LoopField::nextLoop), -1);
    EXPECT_EQ(z2q_work_area().nullHoleHead, 16) << "a hole inside a hole is a null hole";
    EXPECT_NE(loop_word(16, LoopField::flags) & kLoopNullHole, 0);
    EXPECT_EQ(loop_word(16, LoopField::nextLoop), kFakeOuter);
}

TEST_F(Z2QInnerSortTest, ReversalAndDeletionOfOneLoop) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    const int32_t first = loop_word(1, LoopField::firstSide);
    const int32_t start = side_word(side2_of(edge_of_side(first)), SideField::vertex);
    const int32_t end = side_word(first, SideField::vertex);
    REVLP2(1);
    EXPECT_EQ(loop_word(1, LoopField::flags) & kLoopHole, kLoopHole);
    EXPECT_EQ(loop_word(1, LoopField::lastSide), first);
    EXPECT_EQ(side_word(first, SideField::vertex), start);
    EXPECT_EQ(side_word(side2_of(edge_of_side(first)), SideField::vertex), end);
    EXPECT_TRUE(ISHOL2(1));
    const int32_t empty = z2q_new_loop();
    loop_word(empty, LoopField::firstSide) = -empty;
    DELLP2(empty);
    EXPECT_FALSE(z2q_loop_live(empty));
    EXPECT_TRUE(z2q_loop_live(1));
    DELLP2(1);
    EXPECT_NE(side_word(first, SideField::flags) & kDeleted, 0);
    // With nothing live the selection leaves the null chain alone.
    z2q_work_area().nullHoleHead = 1;
    DLTE2D(1, 0, 1);
    EXPECT_EQ(z2q_work_area().nullHoleHead, 1);
}

}  // namespace
}  // namespace krv::testing
