// The calculator's operation queue and the two meetings its questions come
// down to, without a project: the queue's room, its void state and its copy;
// two lines and a line with a plane.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "language/values/geometric_calculator.h"

namespace krv {
namespace {

std::vector<int32_t> copied() {
    CalcQueueCopy copy{};
    int32_t status = 0;
    GCGTST(copy, status);
    if (status != 0) return {};
    return std::vector<int32_t>(copy.begin(), copy.begin() + copy[0]);
}

TEST(CalculatorQueue, TheFirstWordIsTheOperationAndTheCopyLeadsWithTheNextFreeIndex) {
    INIQUE();
    EXPECT_TRUE(copied().empty()) << "nothing recorded: no question to evaluate";
    int32_t status = -1;
    ADDINT(22, status);
    EXPECT_EQ(status, 0);
    const std::array<int32_t, 3> words{40, 7, 8};
    ADIARR(words, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(copied(), (std::vector<int32_t>{5, 22, 40, 7, 8}));
    // Evaluated twice, the copy is the same: the queue is not cleared.
    EXPECT_EQ(copied(), (std::vector<int32_t>{5, 22, 40, 7, 8}));
}

TEST(CalculatorQueue, AFullQueueRefusesTheWordThatWouldNotFitAndEveryWordAfter) {
    INIQUE();
    int32_t status = 0;
    int32_t taken = 0;
    for (int i = 0; i < 1200 && status == 0; ++i) {
        ADDINT(i + 1, status);
        if (status == 0) ++taken;
    }
    // The word stored at the last place fails the append: the room is 999.
    EXPECT_EQ(taken, 999);
    EXPECT_EQ(status, 1);
    ADDINT(5, status);
    EXPECT_EQ(status, 1) << "past its room the queue takes nothing";
    CalcQueueCopy copy{};
    GCGTST(copy, status);
    EXPECT_EQ(status, 1);

    INIQUE();
    const std::vector<int32_t> block(1200, 3);
    ADIARR(block, status);
    EXPECT_EQ(status, 1);
}

TEST(CalculatorQueue, AVoidQueueTakesNothingAndEvaluatesToNothing) {
    INIQUE();
    int32_t status = 0;
    ADDINT(-1, status);  // what an action writes to void its question
    ADDINT(40, status);
    EXPECT_EQ(status, 1);
    CalcQueueCopy copy{};
    GCGTST(copy, status);
    ASSERT_EQ(status, 0);
    CalcAnswer answer;
    GCEVST(copy, answer, status);
    EXPECT_NE(status, 0);
}

TEST(CalculatorQueue, AQuestionCutShortIsNoAnswer) {
    // An angle between two lines whose words stop after the operation code.
    CalcQueueCopy copy{};
    copy[0] = 3;
    copy[1] = 3;
    copy[2] = calc_tag::kLine;
    CalcAnswer answer;
    int32_t status = 0;
    GCEVST(copy, answer, status);
    EXPECT_EQ(status, 306);
}

struct LinesCase {
    const char* what;
    CalcVector p1, d1, p2, d2;
    CalcVector foot1, foot2;
    float distance;
    bool crossing;
};

TEST(CalculatorGeometry, TwoLinesMeetAtTheFeetOfTheirCommonPerpendicular) {
    const std::vector<LinesCase> cases{
        {"skew: E through the origin, N through U 10",
         {0, 0, 0},
         {1, 0, 0},
         {5, 0, 10},
         {0, 1, 0},
         {5, 0, 0},
         {5, 0, 10},
         10,
         true},
        {"crossing at E 30 N 30",
         {0, 0, 0},
         {0.70710678F, 0.70710678F, 0},
         {30, -50, 0},
         {0, 1, 0},
         {30, 30, 0},
         {30, 30, 0},
         0,
         true},
        {"parallel: the distance of the points across the first",
         {0, 0, 0},
         {1, 0, 0},
         {7, 30, 40},
         {-1, 0, 0},
         {0, 0, 0},
         {7, 30, 40},
         50,
         false},
    };
    for (const LinesCase& c : cases) {
        CalcVector f1{}, f2{};
        float distance = -1;
        bool crossing = !c.crossing;
        GCLINE(c.p1, c.d1, c.p2, c.d2, f1, f2, distance, crossing);
        EXPECT_EQ(crossing, c.crossing) << c.what;
        EXPECT_NEAR(distance, c.distance, 1e-3) << c.what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(f1[i], c.foot1[i], 1e-3) << c.what;
            EXPECT_NEAR(f2[i], c.foot2[i], 1e-3) << c.what;
        }
    }
}

TEST(CalculatorGeometry, ALineMeetsAPlaneUnlessItRunsAlongIt) {
    CalcVector meet{};
    bool meets = false;
    GCLTOP({0, 0, 0}, {0.70710678F, 0.70710678F, 0}, {30, 0, 0}, {1, 0, 0}, meet, meets);
    EXPECT_TRUE(meets);
    EXPECT_NEAR(meet[0], 30, 1e-3);
    EXPECT_NEAR(meet[1], 30, 1e-3);
    EXPECT_NEAR(meet[2], 0, 1e-3);
    // Along the plane there is no meeting and no division by zero.
    GCLTOP({1, 2, 3}, {0, 1, 0}, {30, 0, 0}, {1, 0, 0}, meet, meets);
    EXPECT_FALSE(meets);
    EXPECT_EQ(meet, (CalcVector{1, 2, 3}));
    EXPECT_TRUE(std::isfinite(meet[0]));
}

}  // namespace
}  // namespace krv
