// The driver from outside: objects built point by point, arcs stored as
// quarter pieces, operations on the stack with their error codes, and the
// result read back curve by curve, holes after their outer loop.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/planar/setops/z2q_builder.h"
#include "geometry/planar/setops/z2q_driver.h"

namespace krv::testing {
namespace {

using Z2QDriverTest = Z2QTest;

struct Span {
    double x, y, bulge;
};
using Curve = std::vector<Span>;

int32_t build(const std::vector<Curve>& curves) {
    int32_t error = 0;
    NOBGM2(error);
    if (error != 0) return error;
    for (const Curve& curve : curves) {
        NKCGM2(error);
        for (Span s : curve) {
            NSPGM2(s.x, s.y, s.bulge, error);
            if (error != 0) return error;
        }
        EKCGM2(error);
        if (error != 0) return error;
    }
    EOBGM2(error);
    return error;
}

Curve box(double x, double y, double w, double h) { return {{x, y, 0}, {x, y + h, 0}, {x + w, y + h, 0}, {x + w, y, 0}}; }

// The object at the depth as "outer|hole: (x y b) ..." per curve, each
// curve's closing point last.
std::string read_back(int32_t depth = 0) {
    int32_t loops = 0;
    int32_t error = 0;
    OOBGM2(depth, loops, error);
    if (error != 0) return "open " + std::to_string(error);
    std::string text;
    int32_t outer = 0;
    for (OKCGM2(outer, error); error == 0; OKCGM2(outer, error)) {
        text += outer == 1 ? "outer:" : "hole:";
        double x = 0, y = 0, b = 0;
        for (OSPGM2(x, y, b, error); error == 0; OSPGM2(x, y, b, error)) {
            char span[80];
            std::snprintf(span, sizeof span, " (%g %g %.4g)", x + 0.0, y + 0.0, b + 0.0);
            text += span;
        }
        char end[60];
        std::snprintf(end, sizeof end, " end (%g %g) %d; ", x + 0.0, y + 0.0, error);
        text += end;
    }
    return text + std::to_string(error);
}

int32_t operate(int32_t op) {
    int32_t error = 0;
    DOPGM2(op, error);
    return error;
}

TEST_F(Z2QDriverTest, ASquareIsReadBackCornerByCorner) {
    ASSERT_EQ(build({box(0, 0, 10, 10)}), 0);
    EXPECT_EQ(read_back(), "outer: (0 0 0) (0 10 0) (10 10 0) (10 0 0) end (0 0) -2; -1");
    // The end of a curve is answered again, and nothing moves.
    int32_t loops = 0, error = 0, outer = 0;
    OOBGM2(0, loops, error);
    EXPECT_EQ(loops, 1);
    OKCGM2(outer, error);
    double x = 0, y = 0, b = 0;
    for (int i = 0; i < 5; ++i) OSPGM2(x, y, b, error);
    EXPECT_EQ(error, kZ2QEndOfCurve);
    OSPGM2(x, y, b, error);
    EXPECT_EQ(error, kZ2QEndOfCurve);
    EXPECT_EQ(x, 0.0);
}

TEST_F(Z2QDriverTest, ArcsAreStoredInQuarters) {
    ASSERT_EQ(build({{{1, 0, 1}, {-1, 0, 1}}}), 0);
    const Z2QWorkArea& w = z2q_work_area();
    EXPECT_EQ((w.lastEdge - 1) / kEdgeSize + 1, 4) << "each half cut at its axis-extreme point";
    const double quarter = std::tan(std::numbers::pi / 8.0);
    char expected[200];
    std::snprintf(expected, sizeof expected, "outer: (1 0 %.4g) (0 1 %.4g) (-1 0 %.4g) (0 -1 %.4g) end (1 0) -2; -1",
                  quarter, quarter, quarter, quarter);
    // Anticlockwise: the disc is on the left, so the loop is a hole of
    // nothing and reads back as an outer loop all the same.
    const std::string text = read_back();
    EXPECT_NE(text.find(expected + 6), std::string::npos) << text;
}

TEST_F(Z2QDriverTest, SpansTooShortOrTooFlatAreDroppedOrStraight) {
    // A point within 1e-8 of the one before adds no span; an arc whose
    // sagitta is below the tolerance is stored straight.
    ASSERT_EQ(build({{{0, 0, 0}, {0, 10, 0}, {0, 10 + 5e-9, 0}, {10, 10, 1e-12}, {10, 0, 0}}}), 0);
    EXPECT_EQ(read_back(), "outer: (0 0 0) (0 10 0) (10 10 0) (10 0 0) end (0 0) -2; -1");
}

TEST_F(Z2QDriverTest, AStartJustShortOfTheTopPointIsMovedOntoIt) {
    // A clockwise quarter from just left of the top of the unit circle
    // about the origin round to its right point.
    const double x0 = -1e-9;
    ASSERT_EQ(build({{{x0, 1, -std::tan(std::numbers::pi / 8.0)}, {1, 0, 0}, {0, 0, 0}}}), 0);
    const Z2QWorkArea& w = z2q_work_area();
    const int32_t arc = 1;
    const int32_t centre = edge_word(arc, EdgeField::centre);
    ASSERT_NE(centre, 0);
    EXPECT_EQ(vertex_x(centre), x0) << "the centre moved under the start";
    EXPECT_EQ((w.lastEdge - 1) / kEdgeSize + 1, 3) << "no chop point next to the start";
}

TEST_F(Z2QDriverTest, TheStackAndItsErrors) {
    EXPECT_EQ(operate(kZ2QUnion), kZ2QNoObject);
    for (int i = 0; i < kMaxObjects; ++i) ASSERT_EQ(build({}), 0) << i;
    EXPECT_EQ(build({}), kZ2QTooManyObjects);
    RSTGM2();
    ASSERT_EQ(build({box(0, 0, 10, 10)}), 0);
    EXPECT_EQ(operate(kZ2QUnion), kZ2QOneObjectOnly);
    EXPECT_EQ(operate(8), 0);
    EXPECT_EQ(operate(9), 0);
    EXPECT_EQ(z2q_work_area().objectCount, 1);
    int32_t loops = 7, error = 0;
    OOBGM2(1, loops, error);
    EXPECT_EQ(error, kZ2QUnknownObject);
    EXPECT_EQ(loops, 0);
    EXPECT_EQ(operate(kZ2QDeleteTop), 0);
    EXPECT_EQ(z2q_work_area().objectCount, 0);
    EXPECT_EQ(z2q_work_area().lastLoop, kNoLoop);
}

TEST_F(Z2QDriverTest, ReadingBeforeOpeningOrAfterAChangeIsRefused) {
    int32_t outer = 0, error = 0, loops = 0;
    double x = 0, y = 0, b = 0;
    OKCGM2(outer, error);
    EXPECT_EQ(error, kZ2QUnknownObject);
    ASSERT_EQ(build({box(0, 0, 10, 10)}), 0);
    OOBGM2(0, loops, error);
    ASSERT_EQ(build({box(20, 0, 10, 10)}), 0);
    OKCGM2(outer, error);
    EXPECT_EQ(error, kZ2QUnknownObject);
    OSPGM2(x, y, b, error);
    EXPECT_EQ(error, kZ2QUnknownObject);
    EXPECT_EQ(read_back(1), "outer: (0 0 0) (0 10 0) (10 10 0) (10 0 0) end (0 0) -2; -1");
}

TEST_F(Z2QDriverTest, OperationsOnTheStackAreReadBackWithTheirHoles) {
    ASSERT_EQ(build({box(0, 0, 10, 10)}), 0);
    ASSERT_EQ(build({box(5, 5, 10, 10)}), 0);
    ASSERT_EQ(operate(kZ2QUnion), 0);
    EXPECT_EQ(z2q_work_area().objectCount, 1);
    EXPECT_EQ(read_back(),
              "outer: (0 0 0) (0 10 0) (5 10 0) (5 15 0) (15 15 0) (15 5 0) (10 5 0) (10 0 0) end (0 0) -2; -1");
    RSTGM2();
    ASSERT_EQ(build({box(0, 0, 30, 30)}), 0);
    ASSERT_EQ(build({box(10, 10, 10, 10)}), 0);
    ASSERT_EQ(operate(kZ2QLowerMinusTop), 0);
    const std::string text = read_back();
    EXPECT_EQ(text.substr(0, 6), "outer:") << text;
    EXPECT_NE(text.find("hole:"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '1');
}

TEST_F(Z2QDriverTest, OneObjectOperations) {
    // A bow tie: the left lobe runs clockwise, the right one anticlockwise.
    const Curve bow{{0, 0, 0}, {0, 10, 0}, {20, 0, 0}, {20, 10, 0}};
    ASSERT_EQ(build({bow}), 0);
    ASSERT_EQ(operate(5), 0);
    EXPECT_EQ(read_back(), "outer: (0 0 0) (0 10 0) (10 5 0) end (0 0) -2; -1");
    RSTGM2();
    ASSERT_EQ(build({bow}), 0);
    ASSERT_EQ(operate(6), 0);
    EXPECT_EQ(read_back(), "outer: (10 5 0) (20 10 0) (20 0 0) end (10 5) -2; -1");
    RSTGM2();
    ASSERT_EQ(build({box(0, 0, 10, 10)}), 0);
    ASSERT_EQ(operate(5), 0);
    EXPECT_EQ(read_back(), "outer: (0 0 0) (0 10 0) (10 10 0) (10 0 0) end (0 0) -2; -1");
}

}  // namespace
}  // namespace krv::testing
