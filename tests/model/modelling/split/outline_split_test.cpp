// The split's geometry from an outline loop to its operation list, against
// walks worked out by hand: a plate cut once, lines that cut nothing, a
// U-shaped outline cut across both legs, and a cut through a fillet.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "geometry/planar/setops/z2q_work_area.h"
#include "model/modelling/split/split_walk.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

struct Vertex {
    float x, y, radius;
};

class OutlineSplitTest : public ::testing::Test {
protected:
    void SetUp() override {
        HCRTAR(" ", area_);
        // The library as the module's start leaves it.
        ::testing::internal::CaptureStdout();
        INIGM2();
        ::testing::internal::GetCapturedStdout();
    }
    void TearDown() override {
        split_.free();
        HDLTAR(area_);
    }

    // The loop's box enlarged as the split enlarges it.
    static std::array<float, 4> box_of(const std::vector<Vertex>& loop) {
        std::array<float, 4> b{loop[0].x, loop[0].y, loop[0].x, loop[0].y};
        for (const Vertex& v : loop) {
            b = {std::min(b[0], v.x), std::min(b[1], v.y), std::max(b[2], v.x), std::max(b[3], v.y)};
        }
        b[0] -= 0.01F * std::abs(b[2] - b[0]);
        b[1] -= 0.01F * std::abs(b[3] - b[1]);
        b[2] += 0.01F * std::abs(b[2] - b[0]);
        b[3] += 0.01F * std::abs(b[3] - b[1]);
        return b;
    }

    SplitEnd split(const std::vector<Vertex>& loop, std::array<float, 2> point, std::array<float, 2> direction) {
        std::vector<float> reals;
        for (const Vertex& v : loop) reals.insert(reals.end(), {v.x, v.y, v.radius});
        HCRTEL(area_, 0, 0, loop_);
        HPUTRA(loop_, 1, reals, static_cast<int32_t>(reals.size()));
        std::array<float, 4> box = box_of(loop);
        return split_outline(loop_, static_cast<int32_t>(loop.size()), box, point, direction, size_, split_);
    }

    // The operation list as "(code,piece[,x,y,r])" records.
    std::string operations() const {
        std::string text;
        const int32_t n = HQLNIR(split_.operations);
        for (int32_t at = 1; at <= n;) {
            const int32_t code = HGETI1(split_.operations, at);
            text += (text.empty() ? "(" : " (") + std::to_string(code) + "," +
                    std::to_string(HGETI1(split_.operations, at + 1));
            at += 2;
            if (code != 1) {
                for (int i = 0; i < 3; ++i) {
                    char value[32];
                    std::snprintf(value, sizeof value, "%.2f", HGETRF(split_.operations, at++) + 0.0F);
                    std::string v = value;
                    v.erase(v.find_last_not_of('0') + 1);
                    if (v.back() == '.') v.pop_back();
                    text += "," + (v == "-0" ? std::string("0") : v);
                }
            }
            text += ")";
        }
        return text;
    }

    int32_t area_ = 0;
    int32_t loop_ = 0;
    float size_ = 0;
    OutlineSplit split_;
};

const std::vector<Vertex> kPlate{{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}, {0, 600, 0}};

TEST_F(OutlineSplitTest, APlateCutOnceGoesToTwoPiecesVertexByVertex) {
    ASSERT_EQ(split(kPlate, {400, 0}, {0, 1}), SplitEnd::kSplit);
    EXPECT_NEAR(size_, 816.08F, 0.01F);
    EXPECT_EQ(operations(), "(1,1) (2,1,400,0,0) (2,2,400,0,0) (1,2) (1,2) (2,2,400,600,0) (2,1,400,600,0) (1,1)");
    EXPECT_EQ(HQLNIR(split_.operations), 28);
    EXPECT_EQ(split_.pieces.size(), 2U);
}

TEST_F(OutlineSplitTest, TheSameOutlineClockwiseSplitsIntoTheSamePieces) {
    const std::vector<Vertex> clockwise{{0, 0, 0}, {0, 600, 0}, {1000, 600, 0}, {1000, 0, 0}};
    ASSERT_EQ(split(clockwise, {400, 0}, {0, 1}), SplitEnd::kSplit);
    EXPECT_EQ(operations(), "(1,1) (1,1) (2,1,400,600,0) (2,2,400,600,0) (1,2) (1,2) (2,2,400,0,0) (2,1,400,0,0)");
}

TEST_F(OutlineSplitTest, LinesThatMissTheOutlineOrRunAlongAnEdgeCutNothing) {
    // Beyond the box.
    EXPECT_EQ(split(kPlate, {2000, 0}, {0, 1}), SplitEnd::kUnchanged);
    split_.free();
    // Along the bottom edge of a square: the edge lies on the line.
    const std::vector<Vertex> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    EXPECT_EQ(split(square, {0, 0}, {1, 0}), SplitEnd::kUnchanged);
}

// Corner arcs that overrun each other on an edge make an outline that
// crosses itself: it is not split. Arcs with room between them split.
TEST_F(OutlineSplitTest, CornerArcsOverrunningAnEdgeAreRefusedAndArcsThatMeetSplit) {
    struct Case {
        float first;
        float second;
        SplitEnd end;
    };
    // A plate 50 wide, its two bottom corners notched or filleted.
    for (const Case& c : {Case{-39, -39, SplitEnd::kMismatch}, Case{30, 30, SplitEnd::kMismatch},
                          Case{-20, -20, SplitEnd::kSplit}, Case{20, 20, SplitEnd::kSplit},
                          Case{-10, 10, SplitEnd::kSplit}}) {
        const std::vector<Vertex> plate{{0, 0, c.first}, {50, 0, c.second}, {50, 590, 0}, {0, 590, 0}};
        EXPECT_EQ(split(plate, {0, 300}, {1, 0}), c.end) << c.first << " " << c.second;
        split_.free();
    }
}

TEST_F(OutlineSplitTest, AUShapedOutlineCutAcrossBothLegsGivesThreePieces) {
    const std::vector<Vertex> u{{0, 0, 0}, {300, 0, 0}, {300, 200, 0}, {200, 200, 0},
                                {200, 100, 0}, {100, 100, 0}, {100, 200, 0}, {0, 200, 0}};
    ASSERT_EQ(split(u, {0, 150}, {1, 0}), SplitEnd::kSplit);
    EXPECT_EQ(split_.pieces.size(), 3U);
}

TEST_F(OutlineSplitTest, ACutThroughAFilletGivesEachPieceAPoleVertexOfTheFilletsRadius) {
    const std::vector<Vertex> filleted{{0, 0, 0}, {1000, 0, 0}, {1000, 600, 100}, {0, 600, 0}};
    ASSERT_EQ(split(filleted, {950, 0}, {0, 1}), SplitEnd::kSplit);
    // The fillet's vertex moves to the pole of the arc's part before the
    // cut, (1000, 557.74); the other piece starts with the cut point, where
    // x = 950 meets the arc, and the pole of the part after it,
    // (926.79, 600); both keep the radius 100.
    EXPECT_EQ(operations(), "(1,1) (2,1,950,0,0) (2,2,950,0,0) (1,2) (4,2,1000,557.74,100) (2,2,950,586.6,0) "
                            "(2,1,950,586.6,0) (3,1,926.79,600,100) (1,1)");
    EXPECT_EQ(split_.pieces.size(), 2U);
}

// A star of 100 vertices with a fillet on every fourth, cut by x = -6263:
// the line crosses fillet arcs that the set-operation library has also cut
// at their quadrant points, and still gives the 14 pieces the half-planes
// hold (as many as a polygon clipper finds on the same outline).
TEST_F(OutlineSplitTest, ACutThroughArcsTheLibraryCutAtTheirQuadrantsStillSplits) {
    std::vector<Vertex> star;
    for (int i = 0; i < 100; ++i) {
        const float a = 6.2831853F * static_cast<float>(i) / 100;
        const float r = i % 2 == 0 ? 10000.0F : 6000.0F;
        star.push_back({r * std::cos(a), r * std::sin(a), i % 4 == 0 ? 200.0F : 0.0F});
    }
    ASSERT_EQ(split(star, {-6263, 0}, {0, 1}), SplitEnd::kSplit);
    EXPECT_EQ(split_.pieces.size(), 14U);
}

}  // namespace
}  // namespace krv::testing
