#include <gtest/gtest.h>

#include <map>
#include <string>

#include "geometry/planar/setops/z2q_builder.h"

namespace krv::testing {
namespace {

using Z2QMergePhasesTest = Z2QTest;

int32_t live_edges() {
    int32_t count = 0;
    for (int32_t e = 1; e <= z2q_work_area().lastEdge; e += kEdgeSize)
        if (z2q_live_edge(e)) ++count;
    return count;
}

bool all_records_deleted() {
    for (int32_t r = 1; r <= z2q_work_area().lastIntersection; r += kIntersectionSize)
        if ((intersection_word(r, IntersectionField::flags) & kDeleted) == 0) return false;
    return true;
}

TEST_F(Z2QMergePhasesTest, CrossingSquaresAreCutAndRelinked) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(5, 5)}));
    run_intersect_and_merge([](const char* phase) { EXPECT_TRUE(z2q_tables_sound()) << phase; });
    EXPECT_EQ(z2q_work_area().errorWord, 0);
    EXPECT_TRUE(all_records_deleted());
    EXPECT_EQ(live_edges(), 12);
    // Every live side lies on a closed chain, and each chain passes a
    // crossing vertex at most twice.
    for (int32_t e = 1; e <= z2q_work_area().lastEdge; e += kEdgeSize) {
        for (const int32_t start : {side1_of(e), side2_of(e)}) {
            if ((side_word(start, SideField::flags) & kDeleted) != 0) continue;
            std::map<int32_t, int> passed;
            int32_t side = start;
            int steps = 0;
            do {
                ++passed[side_word(side, SideField::vertex)];
                side = z2q_resolved_next(side);
            } while (side != start && side > 0 && ++steps < 100);
            EXPECT_EQ(side, start) << "chain from side " << start;
            for (const int32_t crossing : {17, 19}) EXPECT_LE(passed[crossing], 2) << start;
        }
    }
}

TEST_F(Z2QMergePhasesTest, PhasesPrintNothingWhileCheckingStructure) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(5, 5)}));
    printed([] { Z2QTTT(-18); });
    EXPECT_EQ(printed([] { run_intersect_and_merge(); }), "");
}

TEST_F(Z2QMergePhasesTest, CoincidentEdgesMergeIntoOne) {
    struct Case {
        const char* what;
        Z2QCurve b;
        int32_t kind;
        int32_t side1_flags, side2_flags;  // of A's shared edge, membership bits only
    };
    const Case cases[] = {
        // A triangle inside A along its left side, run the same way up it.
        {"congruent", {{0, 0}, {0, 10}, {5, 5}}, kCongruent, kInA | kInB, 0},
        // The neighbour on the right runs up the edge that A runs down.
        {"anti-congruent", square(10, 0), kAntiCongruent, kInA, kInB},
    };
    for (const Case& c : cases) {
        RSTGM2();
        ASSERT_TRUE(append_object({square(0, 0)}));
        ASSERT_TRUE(append_object({c.b}));
        const int32_t shared = c.kind == kCongruent ? 1 : 21;
        int32_t overlaps = 0, kind = -1;
        run_intersect_and_merge([&](const std::string& phase) {
            EXPECT_TRUE(z2q_tables_sound()) << c.what << " " << phase;
            if (phase != "intersections") return;
            for (int32_t r = 1; r <= z2q_work_area().lastIntersection; r += kIntersectionSize) {
                if (!z2q_live_record(r, true)) continue;
                ++overlaps;
                kind = intersection_word(r, IntersectionField::flags) & kKindMask;
            }
        });
        EXPECT_EQ(overlaps, 1) << c.what;
        EXPECT_EQ(kind, c.kind) << c.what;
        EXPECT_EQ(z2q_work_area().errorWord, 0) << c.what;
        EXPECT_TRUE(all_records_deleted()) << c.what;
        EXPECT_EQ(side_word(side1_of(shared), SideField::flags) & 0x8300, c.side1_flags) << c.what;
        EXPECT_EQ(side_word(side2_of(shared), SideField::flags) & 0x8300, c.side2_flags) << c.what;
        EXPECT_EQ(side_word(side1_of(41), SideField::flags) & kDeleted, kDeleted) << c.what;
        EXPECT_EQ(side_word(side2_of(41), SideField::flags) & kDeleted, kDeleted) << c.what;
        EXPECT_EQ(live_edges(), c.kind == kCongruent ? 6 : 7) << c.what;
    }
}

TEST_F(Z2QMergePhasesTest, CuttingHandsRecordsToThePieces) {
    // Edge (0,0)-(10,0) of A crossed by B's edges at x = 2, 4 and 7.
    ASSERT_TRUE(append_object({{{0, 0}, {0, -1}, {10, -1}, {10, 0}}}));
    ASSERT_TRUE(append_object({{{2, -5}, {2, 5}, {3, 5}, {3, -4}, {4, -4}, {4, 5}, {7, 5}, {7, -5}}}));
    prepare_operands();
    run_edge_intersections();
    const int32_t edge = 31;  // (10,0) -> (0,0) runs down x: start (10,0)
    std::map<double, int32_t> by_x;
    for (int32_t link = edge_word(edge, EdgeField::linkHead); link > 0; link = z2q_next_link(link)) {
        const int32_t r = record_of_link(link);
        by_x[vertex_x(intersection_word(r, IntersectionField::vertex1))] = r;
    }
    ASSERT_EQ(by_x.size(), 4u);  // x = 2, 3, 4 and 7
    int32_t first = 0, second = 0;
    const int32_t cut_at = intersection_word(by_x[4.0], IntersectionField::vertex1);
    // Cut for the record at x = 4 and keep it: the piece from (10,0) to (4,0)
    // takes the record at 7, the edge keeps those at 3 and 2.
    CUTEDG(by_x[4.0], cut_at, 1, false, first, second);
    ASSERT_NE(first, 0);
    EXPECT_EQ(second, edge);
    std::map<int32_t, int32_t> owner;
    for (const auto& [x, r] : by_x) owner[static_cast<int32_t>(x)] = z2q_link_owner(r + 3);
    EXPECT_EQ(owner[7], first);
    EXPECT_EQ(owner[4], edge);
    EXPECT_EQ(owner[3], edge);
    EXPECT_EQ(owner[2], edge);
    EXPECT_EQ(z2q_edge_finish(first), cut_at);
    EXPECT_EQ(z2q_edge_start(edge), cut_at);
    EXPECT_TRUE(z2q_tables_sound());
    // A coincident record at the cut point becomes the first piece's finish.
    EXPECT_EQ(z2q_edge_parameter(z2q_edge_start(first), cut_at, 0, cut_at), 1.0);
}

TEST_F(Z2QMergePhasesTest, BentLinksStopTheWalks) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(5, 5)}));
    prepare_operands();
    run_edge_intersections();
    // An intersection link bent onto itself.
    intersection_word(1, IntersectionField::next1) = 4;
    int32_t first = -1, second = -1;
    CUTEDG(1, 17, 1, false, first, second);
    EXPECT_EQ(z2q_work_area().errorWord, kZ2QLinkCycle);
    EXPECT_EQ(first, 0);
    // A side chain bent into a cycle.
    z2q_work_area().errorWord = 0;
    printed([] { Z2QTTT(-6); });
    side_word(33, SideField::next) = 3;
    printed([] { ASCL2D(1); });
    EXPECT_EQ(z2q_work_area().errorWord, kZ2QBadLink);
}

}  // namespace
}  // namespace krv::testing
