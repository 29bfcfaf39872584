/*
 * Runs the routines that cut, replace, insert, combine and compact edges on small hand-made
 * squares, then compares the raw table words. Each test appends its objects first, because the
 * literal numbers depend on a freshly emptied work area. The first square gets edges 1, 11, 21 and
 * 31; side 1 lies 2 words into an edge and side 2 lies 6 words in, so its loop runs 3, 13, 23, 33.
 * Links are indices as well, and a negative word ends a chain by naming its owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/planar/setops/z2q_builder.h"
#include "geometry/planar/setops/z2q_chain_editing.h"

namespace krv::testing {
namespace {

using Z2QChainEditingTest = Z2QTest;

// The sides of the loop in chain order.
std::vector<int32_t> chain_of(int32_t loop) {
    std::vector<int32_t> sides;
    // The last side's next word is minus the loop number, so the walk ends at the first word that
    // is not positive. The limit of 50 makes a chain closed on itself fail the comparison instead
    // of hanging.
    for (int32_t side = loop_word(loop, LoopField::firstSide); side > 0 && sides.size() < 50;
         side = side_word(side, SideField::next))
        sides.push_back(side);
    return sides;
}

TEST_F(Z2QChainEditingTest, CuttingAnEdgeInsertsTheFirstPiece) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    const int32_t v = z2q_new_vertex(5, 10);
    edge_word(11, EdgeField::centre) = 0;
    const int32_t piece = ICHED2(11, v);
    EXPECT_EQ(piece, 41);
    // The piece covers the stretch from the old start to v, so it goes in ahead of side 13, which
    // keeps its number and its end.
    EXPECT_EQ(chain_of(1), (std::vector<int32_t>{3, 43, 13, 23, 33}));
    EXPECT_EQ(z2q_edge_start(41), 1);
    EXPECT_EQ(z2q_edge_finish(41), v);
    EXPECT_EQ(z2q_edge_start(11), v);
    EXPECT_EQ(edge_word(41, EdgeField::linkHead), -41);
    EXPECT_EQ(side_word(47, SideField::flags), kDeleted) << "the piece's side 2 joins the deleted side";
    EXPECT_EQ(side_word(47, SideField::next), 0);
    EXPECT_TRUE(z2q_tables_sound());
    // An arc's pieces share its centre.
    const int32_t centre = z2q_new_vertex(5, 5);
    edge_word(21, EdgeField::centre) = centre;
    // The cut point is 5 from the centre but the edge's corners are about 7.07 away, so this is no
    // true arc. Only the handing on of the centre's index is tested.
    const int32_t arc_piece = ICHED2(21, z2q_new_vertex(10, 5));
    EXPECT_EQ(edge_word(arc_piece, EdgeField::centre), centre);
    EXPECT_EQ(edge_word(21, EdgeField::centre), centre);
}

TEST_F(Z2QChainEditingTest, ReplacingAndInsertingSides) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    // The deleted twin of side 13 takes its place.
    CHASI2(13, 17);
    side_word(17, SideField::flags) = 0;
    side_word(13, SideField::flags) = kDeleted;
    EXPECT_EQ(chain_of(1), (std::vector<int32_t>{3, 17, 23, 33}));
    CHASI2(3, 7);
    side_word(7, SideField::flags) = 0;
    side_word(3, SideField::flags) = kDeleted;
    EXPECT_EQ(loop_word(1, LoopField::firstSide), 7);
    EXPECT_TRUE(z2q_tables_sound());
    // Inserting next to a deleted side only copies its flags.
    const int32_t e = z2q_new_edge(0);
    // Cleared first, so that the kDeleted expected below can only have come from side 13.
    side_word(side1_of(e), SideField::flags) = 0;
    CHOPS2(13, side1_of(e), 1);
    EXPECT_EQ(side_word(side1_of(e), SideField::flags), kDeleted);
    EXPECT_EQ(side_word(side1_of(e), SideField::next), 0);
    side_word(33, SideField::flags) = kInA;
    // With 1 the new side follows the given one, with 2 it precedes it. Both calls work at an end
    // of the chain, where the loop's own first or last word must move too.
    CHOPS2(33, side1_of(e), 1);
    EXPECT_EQ(chain_of(1), (std::vector<int32_t>{7, 17, 23, 33, side1_of(e)}));
    EXPECT_EQ(loop_word(1, LoopField::lastSide), side1_of(e));
    EXPECT_EQ(side_word(side1_of(e), SideField::flags), kInA);
    CHOPS2(7, side2_of(e), 2);
    EXPECT_EQ(loop_word(1, LoopField::firstSide), side2_of(e));
}

TEST_F(Z2QChainEditingTest, SplittingAnOverlapRecord) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(0, 0, 5)}));
    run_edge_intersections();
    // The overlap of A's left side (edge 1) and B's (edge 41).
    int32_t overlap = 0;
    // A record holds one link at word 3 and one at word 4, each owned by one of the two edges. A
    // kind of zero is passed over as no overlap.
    for (int32_t r = 1; r <= z2q_work_area().lastIntersection; r += kIntersectionSize)
        if ((intersection_word(r, IntersectionField::flags) & kKindMask) != 0 &&
            z2q_link_owner(r + 3) == 1)
            overlap = r;
    ASSERT_NE(overlap, 0);
    EXPECT_EQ(z2q_link_owner(overlap + 4), 41);
    const int32_t old = intersection_word(overlap, IntersectionField::flags);
    const int32_t piece = ICHED2(1, 9);
    SPINT2(overlap, 1, piece, 7, 9);
    const int32_t added = z2q_work_area().lastIntersection;
    // The kept record gains 0x10 and loses 0x40 and 0x08; the added one gains 0x20 and loses 0x80
    // and 0x08. An old value of 0xC8 would give 0x90 and 0x60.
    EXPECT_EQ(intersection_word(overlap, IntersectionField::flags), (old | 0x10) & 0xB7);
    EXPECT_EQ(intersection_word(added, IntersectionField::flags), (old | 0x20) & 0x77);
    EXPECT_EQ(intersection_word(added, IntersectionField::vertex1), 7);
    EXPECT_EQ(intersection_word(added, IntersectionField::vertex2), 9);
    EXPECT_EQ(intersection_word(overlap, IntersectionField::vertex1), 9);
    EXPECT_EQ(edge_word(piece, EdgeField::linkHead), added + 3);
    // Edge 41 was not cut, so it meets both halves of the overlap and the added record goes to the
    // head of its chain.
    EXPECT_EQ(edge_word(41, EdgeField::linkHead), added + 4);
    EXPECT_EQ(z2q_link_owner(added + 3), piece);
    EXPECT_EQ(z2q_work_area().errorWord, 0);
}

TEST_F(Z2QChainEditingTest, CombiningCoincidentEdges) {
    // Opposite ways: A's right side and its neighbour's left side.
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(10, 0)}));
    loop_word(6, LoopField::flags) = kInB;
    side_word(43, SideField::flags) = kInB;
    run_edge_intersections();
    // Edge 21 runs down and edge 41 up the same line, so it is side 2 of edge 21 that runs the way
    // of side 43 and can replace it.
    CMBED2(21, 41, 2);
    EXPECT_EQ(side_word(27, SideField::flags), kInB | kChanged) << "side 2 takes B's side's place";
    EXPECT_EQ(side_word(23, SideField::flags), kChanged);
    EXPECT_EQ(chain_of(6), (std::vector<int32_t>{27, 53, 63, 73}));
    EXPECT_EQ(side_word(43, SideField::flags) & kDeleted, kDeleted);
    EXPECT_EQ(side_word(47, SideField::flags) & kDeleted, kDeleted);
    EXPECT_EQ(edge_word(41, EdgeField::linkHead), -41);
    EXPECT_TRUE(z2q_tables_sound());
    // The overlap, now linked twice from edge 21, turned congruent.
    int32_t links = 0;
    for (int32_t link = edge_word(21, EdgeField::linkHead); link > 0 && links < 20; link = z2q_next_link(link)) {
        ++links;
        const int32_t kind = intersection_word(record_of_link(link), IntersectionField::flags) & kKindMask;
        EXPECT_TRUE(kind == 0 || kind == kCongruent) << kind;
    }
    EXPECT_GE(links, 2);
    EXPECT_EQ(z2q_work_area().errorWord, 0);
}

TEST_F(Z2QChainEditingTest, CompactionClosesTheGaps) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(20, 0), square(22, 2, 2)}));
    // Nothing deleted: every record stays, the chains are emptied.
    edge_word(11, EdgeField::linkHead) = 4;
    EDGSH2(1);
    LOOSH2(1);
    EXPECT_EQ(z2q_work_area().lastEdge, 111);
    EXPECT_EQ(z2q_work_area().lastLoop, 11);
    EXPECT_EQ(edge_word(11, EdgeField::linkHead), -11);
    // The first object's loop and edges deleted.
    loop_word(11, LoopField::flags) = kLoopHole;
    loop_word(11, LoopField::nextLoop) = -6;
    loop_word(6, LoopField::hole) = 11;
    loop_word(1, LoopField::flags) = kDeleted;
    // Side 2 of these edges is deleted already, so marking side 1 leaves no live side and the
    // whole edge can go.
    for (int32_t e = 1; e <= 31; e += kEdgeSize) side_word(side1_of(e), SideField::flags) = kDeleted;
    LOOSH2(1);
    EDGSH2(1);
    const Z2QWorkArea& w = z2q_work_area();
    EXPECT_EQ(w.lastLoop, 6);
    EXPECT_EQ(w.lastEdge, 71);
    EXPECT_EQ(z2q_table_words(Z2QTable::loops), 11);
    EXPECT_EQ(z2q_table_words(Z2QTable::edges), 81);
    // Loops move down by 5 and edges by 40, so every stored reference must follow: hole 11 becomes
    // 6, and the closing -6 becomes -1.
    EXPECT_EQ(loop_word(1, LoopField::hole), 6);
    EXPECT_EQ(loop_word(6, LoopField::nextLoop), -1);
    EXPECT_EQ(chain_of(1), (std::vector<int32_t>{3, 13, 23, 33}));
    EXPECT_EQ(chain_of(6), (std::vector<int32_t>{43, 53, 63, 73}));
    EXPECT_EQ(vertex_x(z2q_edge_finish(1)), 20.0);
    EXPECT_EQ(side_word(7, SideField::flags), kDeleted);
    EXPECT_TRUE(z2q_tables_sound());
}

}  // namespace
}  // namespace krv::testing
