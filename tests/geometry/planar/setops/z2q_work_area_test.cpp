/*
 * Checks the work area that planar set operations build in, where loops, edges, vertices and
 * intersections sit in separate tables and refer to one another by number. Numbers advance by the
 * record size, and a negative link ends a chain by naming the record that owns it. The tests fill
 * the tables through append_object or the z2q_new calls, then read the shared area that
 * z2q_work_area returns. Bad numbers and memory errors show up in its errorWord, which has to be
 * cleared before the next failure can be told apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "geometry/planar/setops/z2q_builder.h"

namespace krv::testing {
namespace {

using Z2QWorkAreaTest = Z2QTest;

// A loop takes 5 words and an edge 10, so the second ones are 6 and 11. Vertices are numbered by
// coordinate, two apiece, while their table grows by 4 words for each: 2 + 2 * 4 = 10 after two of
// them.
TEST_F(Z2QWorkAreaTest, RecordsAreNumberedByTheirFirstWord) {
    EXPECT_EQ(z2q_table_words(Z2QTable::loops), 1);
    EXPECT_EQ(z2q_table_words(Z2QTable::vertices), 2);
    EXPECT_EQ(z2q_new_loop(), 1);
    EXPECT_EQ(z2q_new_loop(), 6);
    EXPECT_EQ(z2q_new_edge(0), 1);
    EXPECT_EQ(z2q_new_edge(0), 11);
    EXPECT_EQ(z2q_new_vertex(1, 2), 1);
    EXPECT_EQ(z2q_new_vertex(3, 4), 3);
    EXPECT_EQ(z2q_table_words(Z2QTable::loops), 11);
    EXPECT_EQ(z2q_table_words(Z2QTable::edges), 21);
    EXPECT_EQ(z2q_table_words(Z2QTable::vertices), 10);
    // A new loop or edge has chain words that hold its own number negated, so an empty chain
    // already carries its end mark.
    EXPECT_EQ(loop_word(6, LoopField::firstSide), -6);
    EXPECT_EQ(loop_word(6, LoopField::lastSide), -6);
    EXPECT_EQ(edge_word(11, EdgeField::linkHead), -11);
    EXPECT_EQ(vertex_x(3), 3.0);
    EXPECT_EQ(vertex_y(1), 2.0);
    EXPECT_EQ(z2q_work_area().errorWord, 0);

    // The sides of an edge lie 2 and 6 words into its record: edge 11 has sides 13 and 17. Links 9
    // and 10 lie 3 and 4 words into intersection record 6, the first of them for its first edge.
    EXPECT_EQ(side1_of(1), 3);
    EXPECT_EQ(side2_of(1), 7);
    EXPECT_EQ(twin_of(3), 7);
    EXPECT_EQ(twin_of(17), 13);
    EXPECT_EQ(edge_of_side(17), 11);
    EXPECT_EQ(record_of_link(9), 6);
    EXPECT_TRUE(link_is_first_edge(9));
    EXPECT_FALSE(link_is_first_edge(10));
}

TEST_F(Z2QWorkAreaTest, ToleranceGrowsWithTheFarthestPointOnly) {
    const Z2QWorkArea& w = z2q_work_area();
    // The squared tolerance is 2e-16 times x * x + y * y, here 2e-16 * 1e12 = 2e-4, and the linear
    // one is its root. The point (10, 10) would give just 4e-14, so the larger value stays.
    z2q_grow_tolerance(1'000'000, 0);
    EXPECT_DOUBLE_EQ(w.squaredTolerance, 2e-4);
    EXPECT_NEAR(w.linearTolerance, 0.0141421356, 1e-10);
    z2q_grow_tolerance(10, 10);
    EXPECT_DOUBLE_EQ(w.squaredTolerance, 2e-4);
    // A coordinate that is not finite or overflows when squared must not poison the tolerance.
    z2q_grow_tolerance(std::numeric_limits<double>::quiet_NaN(), 0);
    z2q_grow_tolerance(1e200, 0);
    z2q_grow_tolerance(std::numeric_limits<double>::infinity(), 0);
    EXPECT_DOUBLE_EQ(w.squaredTolerance, 2e-4);
}

TEST_F(Z2QWorkAreaTest, ResetEmptiesTheTablesAndKeepsTheTraceFlags) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(5, 5)}));
    z2q_append(Z2QTable::intersections, 2);
    z2q_grow_tolerance(1e6, 0);
    printed([] {
        Z2QTTT(3);
        RSTGM2();
    });
    const Z2QWorkArea& w = z2q_work_area();
    // The last number of an empty table is one record size before 1: 1 - 5 = -4 for loops, 1 - 2 =
    // -1 for vertices, 1 - 10 = -9 for edges. Adding the size then yields the first number with no
    // special case.
    EXPECT_EQ(w.lastLoop, -4);
    EXPECT_EQ(w.lastVertex, -1);
    EXPECT_EQ(w.lastEdge, -9);
    EXPECT_EQ(w.lastIntersection, -4);
    EXPECT_EQ(w.objectCount, 0);
    EXPECT_EQ(w.linearTolerance, 1e-8);
    EXPECT_EQ(w.squaredTolerance, 1e-16);
    EXPECT_EQ(w.geometryTolerance, 1e-8);
    EXPECT_EQ(w.trace.general, 3);
    EXPECT_EQ(z2q_table_words(Z2QTable::loops), 1);
    EXPECT_EQ(z2q_table_words(Z2QTable::edges), 1);
    EXPECT_EQ(z2q_table_words(Z2QTable::intersections), 1);
    EXPECT_EQ(z2q_table_words(Z2QTable::vertices), 2);
    EXPECT_EQ(z2q_new_loop(), 1);
}

TEST_F(Z2QWorkAreaTest, BuilderStoresAVertexPerSpanEnd) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(5, 5)}));
    const Z2QWorkArea& w = z2q_work_area();
    const double expected[][2] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {5, 15}, {15, 15}, {15, 5}, {5, 5}};
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(vertex_x(2 * i + 1), expected[i][0]) << i;
        EXPECT_EQ(vertex_y(2 * i + 1), expected[i][1]) << i;
    }
    EXPECT_EQ(w.lastEdge, 71);
    EXPECT_EQ(w.objects[1].firstLoop, 6);
    EXPECT_EQ(w.objects[1].firstVertex, 9);
    EXPECT_EQ(w.objects[1].firstEdge, 41);
    // The farthest corner is (15, 15), so the tolerance is the root of 2e-16 * 450 = 9e-14, which
    // is 3e-7.
    EXPECT_NEAR(w.linearTolerance, 3e-7, 1e-9);
    // The first edge's start is the closing span's end; side 2 is deleted.
    EXPECT_EQ(side_word(7, SideField::vertex), 7);
    EXPECT_EQ(side_word(7, SideField::flags), kDeleted);
    // Edges 1 to 31 give the loop sides 3, 13, 23 and 33, and the last one's next word is -1, the
    // negated loop number.
    EXPECT_EQ(loop_word(1, LoopField::firstSide), 3);
    EXPECT_EQ(loop_word(1, LoopField::lastSide), 33);
    EXPECT_EQ(side_word(33, SideField::next), -1);
    // ASDS2D checks the links of the tables: it returns true and prints nothing when they agree.
    EXPECT_TRUE(printed([] { EXPECT_TRUE(ASDS2D()); }).empty());
    EXPECT_FALSE(append_object({{{0, 0}, {std::nan(""), 1}, {1, 1}}}));
    // 2e150 is refused although its square, 4e300, still fits a double, so the limit lies below
    // plain overflow. Neither refused object may be counted.
    EXPECT_FALSE(append_object({{{0, 0}, {2e150, 1}, {1, 1}}}));
    EXPECT_EQ(w.objectCount, 2);
}

TEST_F(Z2QWorkAreaTest, RemovingTheTopObjectCutsEveryTable) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    // The top object has two loops, so the cut must go back to where the object began and not just
    // drop its last loop.
    ASSERT_TRUE(append_object({square(5, 5), square(6, 6, 2)}));
    z2q_remove_top_object();
    const Z2QWorkArea& w = z2q_work_area();
    EXPECT_EQ(w.objectCount, 1);
    EXPECT_EQ(w.lastLoop, 1);
    EXPECT_EQ(w.lastVertex, 7);
    EXPECT_EQ(w.lastEdge, 31);
    EXPECT_EQ(z2q_table_words(Z2QTable::loops), 6);
    EXPECT_EQ(z2q_table_words(Z2QTable::edges), 41);
    EXPECT_EQ(z2q_table_words(Z2QTable::vertices), 18);
    EXPECT_EQ(vertex_x(7), 0.0);
}

TEST_F(Z2QWorkAreaTest, RecordNumbersOutOfRangeAreRefused) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    Z2QWorkArea& w = z2q_work_area();
    const int32_t words = z2q_table_words(Z2QTable::edges);
    // The last vertex is 7, so 9 is the first number past the end. Reading through it yields 0.0
    // and sets errorWord instead of touching memory outside the table.
    side_word(3, SideField::vertex) = w.lastVertex + 2;
    const int32_t bad = side_word(3, SideField::vertex);
    EXPECT_EQ(w.errorWord, 0);
    EXPECT_EQ(vertex_x(bad), 0.0);
    EXPECT_EQ(w.errorWord, kZ2QBadLink);
    struct Case {
        const char* what;
        int32_t number;
    };
    // Numbers past the end are not the sole bad ones: loop 2, side 5 and vertex 2 fall inside the
    // tables but between record starts, and intersection 1 names a record in an empty table.
    for (const Case c : {Case{"loop 2", 2}, Case{"loop 6", 6}, Case{"side 45", 45}, Case{"side 5", 5},
                         Case{"vertex 2", 2}, Case{"vertex -1", -1}, Case{"intersection 1", 1}}) {
        // Without this reset the error of the previous case would satisfy the check of the next.
        w.errorWord = 0;
        const std::string what = c.what;
        if (what.starts_with("loop")) {
            loop_word(c.number, LoopField::flags) = 7;
        } else if (what.starts_with("side")) {
            side_word(c.number, SideField::next) = 7;
        } else if (what.starts_with("vertex")) {
            set_vertex(c.number, 1, 1);
        } else {
            intersection_word(c.number, IntersectionField::flags) = 7;
        }
        EXPECT_EQ(w.errorWord, kZ2QBadLink) << c.what;
    }
    EXPECT_EQ(z2q_table_words(Z2QTable::edges), words);
    w.errorWord = 0;
    EXPECT_TRUE(printed([] { EXPECT_FALSE(ASDS2D()); }).find("Invalid Vertex Pointer for Side  3  (max  7 )") !=
                std::string::npos);
}

TEST_F(Z2QWorkAreaTest, MemoryAreaErrorsAreReportedAndKept) {
    Z2QWorkArea& w = z2q_work_area();
    // Deleting the loop table's memory element behind the work area's back makes the next append
    // fail. The new loop is then 0, which is no valid number, and lastLoop must not advance.
    const std::string out = printed([&] { HDLTEL(w.loopElement); });
    EXPECT_TRUE(out.empty());
    const std::string refused = printed([&] { EXPECT_EQ(z2q_new_loop(), 0); });
    EXPECT_TRUE(refused.starts_with("KESTRO error  5  in 2d Set Operation: ")) << refused;
    EXPECT_EQ(w.errorWord, kestro_error::ELM);
    EXPECT_EQ(w.lastLoop, kNoLoop);
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

TEST_F(Z2QWorkAreaTest, StartingAgainAfterTheMemoryManagerRestartsMakesANewArea) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    const int32_t area = z2q_work_area().area;
    INIGM2();  // the area is still there: the tables are only emptied
    EXPECT_EQ(z2q_work_area().area, area);
    EXPECT_EQ(z2q_work_area().lastEdge, kNoEdge);
    ASSERT_TRUE(append_object({square(0, 0)}));
    HINIT(kestro_default_handler);
    int32_t other = 0;
    // HINIT has dropped the old area, so INIGM2 must not rely on the stored number alone.
    // Otherwise it would empty or write into the area just created here.
    HCRTAR(" ", other);  // another owner may now hold the old number
    EXPECT_EQ(printed([] { INIGM2(); }), "");
    EXPECT_NE(z2q_work_area().area, other);
    EXPECT_EQ(z2q_work_area().lastEdge, kNoEdge);
    ASSERT_TRUE(append_object({square(0, 0)}));
    EXPECT_EQ(z2q_work_area().errorWord, 0);
    EXPECT_EQ(z2q_table_words(Z2QTable::edges), 41);
}

}  // namespace
}  // namespace krv::testing
