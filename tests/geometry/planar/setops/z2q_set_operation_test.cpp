// The two-object operation whole: the four operations on squares that
// cross, nest, lie apart or are missing, the compacted result, and the
// trace of a triggered cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/planar/setops/z2q_builder.h"
#include "geometry/planar/setops/z2q_set_operation.h"

namespace krv::testing {
namespace {

class Z2QSetOperationTest : public Z2QTest {
protected:
    // A below, B on top; the operation as the driver runs it: B taken off
    // the stack, then the preparation and the operation on A's place.
    std::string combine(const std::vector<Z2QCurve>& a, const std::vector<Z2QCurve>& b, int32_t op) {
        reset();
        EXPECT_TRUE(append_object(a));
        EXPECT_TRUE(append_object(b));
        Z2QWorkArea& w = z2q_work_area();
        const ObjectEntry lower = w.objects[0];
        const ObjectEntry top = w.objects[1];
        w.objectCount = 1;
        w.errorWord = 0;
        SIN2D(lower.firstLoop, top.firstLoop, lower.firstEdge);
        if (w.errorWord == 0) SET2D(op, lower.firstLoop, lower.firstVertex, lower.firstEdge, top.firstEdge);
        EXPECT_EQ(w.errorWord, 0);
        EXPECT_EQ(w.lastIntersection, kNoIntersection) << "the intersection table is emptied";
        return z2q_result_loops();
    }
    static void reset() { RSTGM2(); }
};

TEST_F(Z2QSetOperationTest, TheFourOperationsOnCrossingSquares) {
    struct Row {
        int32_t op;
        const char* loops;
    };
    for (const Row row : {Row{kZ2QUnion, "-:8; "}, Row{kZ2QLowerMinusTop, "A:6; "}, Row{kZ2QTopMinusLower, "B:6; "},
                          Row{kZ2QIntersection, "AB:4; "}}) {
        EXPECT_EQ(combine({square(0, 0)}, {square(5, 5)}, row.op), row.loops) << row.op;
        // The result is compacted into A's place: its loops from the first
        // record on, every live edge with its live side first.
        const Z2QWorkArea& w = z2q_work_area();
        for (int32_t e = 1; e <= w.lastEdge; e += kEdgeSize) {
            EXPECT_EQ(side_word(side2_of(e), SideField::flags) & kDeleted, kDeleted) << row.op << " edge " << e;
            EXPECT_EQ(side_word(side1_of(e), SideField::flags) & kDeleted, 0) << row.op << " edge " << e;
        }
    }
}

TEST_F(Z2QSetOperationTest, SquaresSharingASideMergeIt) {
    // B's left side lies on A's right side: the union is one rectangle whose
    // long sides are joined back by the concatenation.
    EXPECT_EQ(combine({square(0, 0)}, {square(10, 0)}, kZ2QUnion), "-:4; ");
    EXPECT_EQ(combine({square(0, 0)}, {square(10, 0)}, kZ2QIntersection), "");
}

TEST_F(Z2QSetOperationTest, NestedDisjointAndMissingObjects) {
    struct Row {
        const char* what;
        std::vector<Z2QCurve> a;
        std::vector<Z2QCurve> b;
        int32_t op;
        const char* loops;
    };
    const std::vector<Z2QCurve> inner{square(10, 10)};
    const std::vector<Z2QCurve> outer{square(0, 0, 30)};
    const std::vector<Z2QCurve> apart{square(50, 0)};
    const std::vector<Z2QCurve> none{};
    const std::vector<Row> rows = {
        {"A inside B: intersection", inner, outer, kZ2QIntersection, "AB:4; "},
        {"A inside B: union", inner, outer, kZ2QUnion, "-:4; "},
        {"A inside B: A minus B", inner, outer, kZ2QLowerMinusTop, ""},
        {"A inside B: B minus A", inner, outer, kZ2QTopMinusLower, "B:4 [-:4]; "},
        {"apart: union", inner, apart, kZ2QUnion, "-:4; -:4; "},
        {"apart: intersection", inner, apart, kZ2QIntersection, ""},
        {"apart: A minus B", inner, apart, kZ2QLowerMinusTop, "A:4; "},
        {"no A: union", none, outer, kZ2QUnion, "-:4; "},
        {"no A: B minus A", none, outer, kZ2QTopMinusLower, "B:4; "},
        {"no A: intersection", none, outer, kZ2QIntersection, ""},
        {"no A: A minus B", none, outer, kZ2QLowerMinusTop, ""},
        {"neither", none, none, kZ2QUnion, ""},
    };
    for (const Row& row : rows) EXPECT_EQ(combine(row.a, row.b, row.op), row.loops) << row.what;
}

TEST_F(Z2QSetOperationTest, ATriggerOfMinusOneListsEveryCycle) {
    printed([] { Z2QTTT(-1); });
    Z2QWorkArea& w = z2q_work_area();
    w.trace.triggerCycle = -1;
    const std::string out = printed([&] { combine({square(0, 0)}, {square(5, 5)}, kZ2QIntersection); });
    const int32_t cycle = w.trace.cycleCount;
    EXPECT_NE(out.find("set2d:: cycle =  " + std::to_string(cycle) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("set2d:: results:\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("set2d---"), std::string::npos) << "no phase dumps without a trigger hit";
    EXPECT_EQ(w.trace.general, 0);
}

}  // namespace
}  // namespace krv::testing
