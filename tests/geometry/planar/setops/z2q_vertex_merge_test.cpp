#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/planar/setops/z2q_builder.h"
#include "geometry/planar/setops/z2q_vertex_merge.h"

namespace krv::testing {
namespace {

using Z2QVertexMergeTest = Z2QTest;

// An edge from start to end whose two sides form a loop of their own: from
// its far end in to the star's vertex and back out, as a spoke of a star.
int32_t spoke(int32_t start, int32_t end) {
    const int32_t e = z2q_new_edge(0);
    const int32_t loop = z2q_new_loop();
    side_word(side1_of(e), SideField::vertex) = end;
    side_word(side2_of(e), SideField::vertex) = start;
    // The star's vertex is the one with the lower number, made first.
    const bool ends_at_star = end < start;
    const int32_t in = ends_at_star ? side1_of(e) : side2_of(e);
    const int32_t out = twin_of(in);
    side_word(in, SideField::next) = out;
    side_word(out, SideField::previous) = in;
    side_word(in, SideField::previous) = -loop;
    side_word(out, SideField::next) = -loop;
    loop_word(loop, LoopField::firstSide) = in;
    loop_word(loop, LoopField::lastSide) = out;
    return e;
}

TEST_F(Z2QVertexMergeTest, LinkingThroughAConnector) {
    const int32_t o = z2q_new_vertex(0, 0);
    const int32_t e1 = spoke(z2q_new_vertex(-1, 0), o);
    const int32_t e2 = spoke(z2q_new_vertex(1, 0), o);
    Z2QFreeEnds ends;
    const int32_t a = side1_of(e1), b = side2_of(e2);
    SLINK2(a, b, ends);
    EXPECT_EQ(z2q_resolved_next(a), b);
    EXPECT_EQ(z2q_resolved_previous(b), a);
    EXPECT_EQ(ends.from, std::vector<int32_t>{side2_of(e1)});
    EXPECT_EQ(ends.to, std::vector<int32_t>{side1_of(e2)});
    const int32_t connector = z2q_work_area().lastLoop;
    // Closing the batch: the two free ends meet.
    SLINK2(side1_of(e2), side2_of(e1), ends);
    EXPECT_TRUE(ends.to.empty());
    EXPECT_TRUE(ends.from.empty());
    EXPECT_TRUE(z2q_tables_sound());
    // Linking the same pair again retires the old connector.
    SLINK2(a, b, ends);
    EXPECT_NE(loop_word(connector, LoopField::flags) & kDeleted, 0);
    EXPECT_EQ(z2q_resolved_next(a), b);
}

TEST_F(Z2QVertexMergeTest, StarsOfThreeEdgesAreLinkedInClockOrder) {
    const int32_t o = z2q_new_vertex(0, 0);
    const int32_t east = spoke(z2q_new_vertex(1, 0), o);
    const int32_t north = spoke(z2q_new_vertex(0, 1), o);
    const int32_t west = spoke(z2q_new_vertex(-1, 0), o);
    printed([] { Z2QTTT(-6); });
    const std::string out = printed([&] {
        ENDMG2(east, true, north, true, o);
        ENDMG2(east, true, west, true, o);
    });
    EXPECT_EQ(out, "") << "no free ends are left";
    // Each arrival continues along the next spoke clockwise (turning right).
    EXPECT_EQ(z2q_resolved_next(side1_of(east)), side2_of(north));
    EXPECT_EQ(z2q_resolved_next(side1_of(north)), side2_of(west));
    EXPECT_EQ(z2q_resolved_next(side1_of(west)), side2_of(east));
    EXPECT_TRUE(z2q_tables_sound());
}

TEST_F(Z2QVertexMergeTest, CrossingInTheMiddle) {
    const int32_t v = z2q_new_vertex(0, 0);
    const int32_t first1 = spoke(z2q_new_vertex(-1, 0), v);
    const int32_t second1 = spoke(v, z2q_new_vertex(1, 0));
    const int32_t first2 = spoke(z2q_new_vertex(0, -1), v);
    const int32_t second2 = spoke(v, z2q_new_vertex(0, 1));
    MIDMG2(first1, second1, first2, second2);
    EXPECT_EQ(z2q_resolved_next(side1_of(first1)), side2_of(first2));
    EXPECT_EQ(z2q_resolved_next(side1_of(first2)), side1_of(second1));
    EXPECT_EQ(z2q_resolved_next(side2_of(second2)), side2_of(first1));
    EXPECT_EQ(z2q_resolved_next(side2_of(second1)), side1_of(second2));
    EXPECT_TRUE(z2q_tables_sound());
}

TEST_F(Z2QVertexMergeTest, TouchingEdgesAreMergedAsAStar) {
    // Edge 2 comes down to the vertex and goes back up: both pieces lie above edge 1.
    const int32_t v = z2q_new_vertex(0, 0);
    const int32_t first1 = spoke(z2q_new_vertex(-1, 0), v);
    const int32_t second1 = spoke(v, z2q_new_vertex(1, 0));
    const int32_t first2 = spoke(z2q_new_vertex(-1, 1), v);
    const int32_t second2 = spoke(v, z2q_new_vertex(1, 1));
    const int32_t loops = z2q_work_area().lastLoop;
    MIDMG2(first1, second1, first2, second2);
    // Only the two first pieces' stars are merged.
    EXPECT_EQ(z2q_resolved_next(side1_of(first1)), side2_of(first2));
    EXPECT_EQ(z2q_resolved_next(side1_of(first2)), side2_of(first1));
    EXPECT_EQ(z2q_work_area().lastLoop, loops + 2 * kLoopSize);
    EXPECT_TRUE(z2q_tables_sound());
}

TEST_F(Z2QVertexMergeTest, ThreeAndFourGivenPairs) {
    const int32_t o = z2q_new_vertex(0, 0);
    const int32_t east = spoke(z2q_new_vertex(1, 0), o);
    const int32_t north = spoke(z2q_new_vertex(0, 1), o);
    const int32_t west = spoke(z2q_new_vertex(-1, 0), o);
    const int32_t south = spoke(z2q_new_vertex(0, -1), o);
    const auto a = [](int32_t e) { return side1_of(e); };
    const auto x = [](int32_t e) { return z2q_resolved_next(side1_of(e)); };
    QADMG2(a(east), x(east), a(west), x(west), a(south), x(south), a(north), x(north));
    EXPECT_EQ(z2q_resolved_next(a(east)), side2_of(north));
    EXPECT_EQ(z2q_resolved_next(a(north)), side2_of(west));
    EXPECT_EQ(z2q_resolved_next(a(west)), side2_of(south));
    EXPECT_EQ(z2q_resolved_next(a(south)), side2_of(east));
    EXPECT_TRUE(z2q_tables_sound());
    TRIMG2(a(east), x(east), a(south), x(south), a(west), x(west));
    EXPECT_EQ(z2q_resolved_next(a(east)), side2_of(west));
    EXPECT_EQ(z2q_resolved_next(a(west)), side2_of(south));
    EXPECT_EQ(z2q_resolved_next(a(south)), side2_of(east));
}

}  // namespace
}  // namespace krv::testing
