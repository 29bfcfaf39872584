// The loop stage: chains folded into their loop records, the face
// membership of the faces two squares make and of loops no intersection
// touched, the hole test with its arc corrections, a chain that never comes
// back, and the printouts of loops and intersections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/planar/setops/z2q_builder.h"
#include "geometry/planar/setops/z2q_loop_tidy.h"
#include "geometry/planar/setops/z2q_loop_walks.h"
#include "geometry/planar/setops/z2q_printouts.h"

namespace krv::testing {
namespace {

using Z2QLoopTidyTest = Z2QTest;

// The membership of every live loop from the first, "/hole" after a hole.
std::string live_loops() {
    std::string text;
    for (int32_t loop = 1; z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop)) continue;
        const int32_t flags = loop_word(loop, LoopField::flags);
        std::string kind = (flags & kInA) != 0 ? "A" : "";
        if ((flags & kInB) != 0) kind += "B";
        if (kind.empty()) kind = "-";
        text += kind + ((flags & kLoopHole) != 0 ? "/hole " : " ");
    }
    return text;
}

// Every live loop's chain comes back to its own record.
bool chains_closed() {
    for (int32_t loop = 1; z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop)) continue;
        int32_t side = loop_word(loop, LoopField::firstSide);
        for (int32_t steps = 0; side > 0 && steps < 1000; ++steps) side = side_word(side, SideField::next);
        if (side != -loop) return false;
    }
    return true;
}

TEST_F(Z2QLoopTidyTest, TwoCrossingSquaresGiveTheirFourFaces) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(5, 5)}));
    run_intersect_and_merge();
    TYLPS2(1);
    EXPECT_EQ(z2q_work_area().errorWord, 0);
    // A alone, both, the outside (a counter-clockwise hole of neither), B alone.
    EXPECT_EQ(live_loops(), "A AB -/hole B ");
    EXPECT_TRUE(chains_closed());
    for (int32_t loop = 1; z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop)) continue;
        EXPECT_NE(loop_word(loop, LoopField::flags) & kChanged, 0) << loop;
        EXPECT_EQ(loop_word(loop, LoopField::hole), -loop);
    }
}

TEST_F(Z2QLoopTidyTest, LoopsNoIntersectionTouchedTakeTheirNeighboursMembership) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    ASSERT_TRUE(append_object({square(20, 0)}));
    run_intersect_and_merge();
    TYLPS2(1);
    // Each square keeps its own object alone; their reversed twins face the
    // outside, in neither.
    EXPECT_EQ(live_loops(), "A B -/hole -/hole ");
}

TEST_F(Z2QLoopTidyTest, AChainRunningThroughTwoOtherRecordsIsFoldedIntoItsOwn) {
    const int32_t first = hand_loop({{0, 0}, {0, 10}, {10, 0}});
    const int32_t second = z2q_new_loop();
    const int32_t third = z2q_new_loop();
    const int32_t a = loop_word(first, LoopField::firstSide);
    const int32_t b = side_word(a, SideField::next);
    const int32_t c = side_word(b, SideField::next);
    // a leads into the second record, which holds b; b into the third, which holds c.
    side_word(a, SideField::next) = -second;
    loop_word(second, LoopField::lastSide) = a;
    loop_word(second, LoopField::firstSide) = b;
    side_word(b, SideField::previous) = -second;
    side_word(b, SideField::next) = -third;
    loop_word(third, LoopField::lastSide) = b;
    loop_word(third, LoopField::firstSide) = c;
    side_word(c, SideField::previous) = -third;
    side_word(a, SideField::flags) = kInA;
    printed([] { Z2QTTT(2); });
    const std::string out = printed([] { TYLPS2(1); });
    EXPECT_NE(out.find("IWLOOP= " + std::to_string(second)), std::string::npos) << out;
    EXPECT_NE(out.find("IWLOOP= " + std::to_string(third)), std::string::npos) << out;
    EXPECT_FALSE(z2q_loop_live(second));
    EXPECT_FALSE(z2q_loop_live(third));
    EXPECT_EQ(loop_word(first, LoopField::flags), kInA | kChanged);
    EXPECT_EQ(side_word(a, SideField::next), b);
    EXPECT_EQ(side_word(b, SideField::next), c);
    EXPECT_EQ(side_word(c, SideField::previous), b);
    EXPECT_TRUE(chains_closed());
    EXPECT_EQ(z2q_work_area().errorWord, 0);
}

TEST_F(Z2QLoopTidyTest, AChainThatNeverComesBackIsDeleted) {
    const int32_t loop = hand_loop({{0, 0}, {0, 10}, {10, 0}});
    const int32_t a = loop_word(loop, LoopField::firstSide);
    const int32_t b = side_word(a, SideField::next);
    side_word(side_word(b, SideField::next), SideField::next) = a;
    printed([] { Z2QTTT(1); });
    const std::string out = printed([] { TYLPS2(1); });
    EXPECT_NE(out.find("LOOPING IN  " + std::to_string(loop) + "  ... DELETING IT\t"), std::string::npos) << out;
    EXPECT_EQ(z2q_work_area().errorWord, kZ2QBadLink);
    EXPECT_FALSE(z2q_loop_live(loop));
    EXPECT_NE(side_word(a, SideField::flags) & kDeleted, 0);
    EXPECT_NE(side_word(b, SideField::flags) & kDeleted, 0);
}

TEST_F(Z2QLoopTidyTest, TheHoleTestCountsTheArcsBulges) {
    const std::vector<Z2QPoint> origin(4, Z2QPoint{0, 0});
    struct Row {
        const char* what;
        std::vector<Z2QPoint> points;
        std::vector<Z2QPoint> centres;
        bool hole;
    };
    const std::vector<Row> rows = {
        {"a square clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {}, false},
        {"the square counter-clockwise", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, true},
        {"a circle of quarter arcs clockwise", {{1, 0}, {0, -1}, {-1, 0}, {0, 1}}, origin, false},
        {"the circle counter-clockwise", {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, origin, true},
        // A lens of two arcs on one chord: the chords cancel, so only the
        // arcs decide.
        {"a lens clockwise", {{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}}, false},
        {"the lens counter-clockwise", {{1, 0}, {-1, 0}}, {{0, -1}, {0, 1}}, true},
        {"flat: out and back", {{0, 0}, {10, 0}}, {}, true},
    };
    for (const Row& row : rows) {
        const int32_t loop = hand_loop(row.points, row.centres);
        EXPECT_EQ(ISHOL2(loop), row.hole) << row.what;
    }
    const int32_t empty = z2q_new_loop();
    loop_word(empty, LoopField::firstSide) = -empty;
    loop_word(empty, LoopField::lastSide) = -empty;
    EXPECT_TRUE(ISHOL2(empty));
    EXPECT_EQ(z2q_work_area().errorWord, 0);
}

TEST_F(Z2QLoopTidyTest, PrintoutsOfLoopsAndIntersections) {
    EXPECT_EQ(printed([] { DUMP2D(1); }), "VERY.SMALL,DIM.SMALL,DIM2.SMALL\n1e-08 1e-08 1e-16\nNull holes\n");
    ASSERT_TRUE(append_object({square(0, 0)}));
    // A diamond whose left corner touches the square's right side halfway up.
    ASSERT_TRUE(append_object({{{10, 5}, {15, 10}, {20, 5}, {15, 0}}}));
    prepare_operands();
    const Z2QWorkArea& w = z2q_work_area();
    z2q_intersect_objects(w.objects[0].firstEdge, w.objects[1].firstEdge);
    const std::string out = printed([] { INTDMP(); });
    EXPECT_NE(out.find("INTERSECTION BETWEEN EDGES 3 8\n(side1): 10 10 10 0\n(side2): 10 0 10 10\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("SIMPLE\nMIDDLE OF EDGE 1\nFINISH OF EDGE 2\n"), std::string::npos) << out;
    const std::string loop = printed([] { PRTLP2(1); });
    EXPECT_EQ(loop, "0 0 0 10 1\n0 10 10 10 2\n10 10 10 0 3\n10 0 0 0 4\nA LOOP\nLoop unchanged from input\n");
}

}  // namespace
}  // namespace krv::testing
