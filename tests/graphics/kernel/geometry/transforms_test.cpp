// The kernel's transforms, boxes and window fits.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv::testing {
namespace {

// Checks the kernel's plane arithmetic with numbers that can be worked out by hand. A transform of
// six words a, b, c, d, e, f takes (x, y) to (ax + cy + e, bx + dy + f), and a box is least x,
// least y, greatest x, greatest y. The routines write results through their output parameters and
// return a truth value or a small code where there is a case to tell apart. The tests share no
// state, so each can be read and changed alone.
void expect_near(const KernelTransform& got, const KernelTransform& want, float tolerance = 1e-6f) {
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "word " << i;
}

TEST(KernelTransforms, ProductsWithTheIdentityAndTheInverse) {
    const KernelTransform t{2.0f, 0.5f, -1.0f, 3.0f, 4.0f, -7.0f};
    KernelTransform out{};
    GKTRCM(t, kIdentityTransform, out);
    expect_near(out, t);
    GKTRCM(kIdentityTransform, t, out);
    expect_near(out, t);
    KernelTransform inverse{};
    float det = 0;
    GKTRIV(t, inverse, det);
    // 2 * 3 - 0.5 * -1 = 6.5; the shift words play no part.
    EXPECT_FLOAT_EQ(det, 6.5f);
    GKTRCM(t, inverse, out);
    expect_near(out, kIdentityTransform, 1e-5f);
    // The output may be an input.
    KernelTransform same = t;
    // The product has to be complete before the output is written, or later words would be
    // computed from ones already replaced.
    GKTRCM(same, same, same);
    KernelTransform squared{};
    GKTRCM(t, t, squared);
    expect_near(same, squared);
}

TEST(KernelTransforms, ANearlySingularTransformHasNoInverse) {
    const KernelTransform tiny{1e-20f, 0.0f, 0.0f, 1e-20f, 0.0f, 0.0f};
    // The nines show that the output is left alone on failure, while det is set to 0 in place of
    // its 5.
    KernelTransform out{9, 9, 9, 9, 9, 9};
    float det = 5;
    GKTRIV(tiny, out, det);
    // The product 1e-40 is below the smallest normal float, so it counts as 0.
    EXPECT_EQ(det, 0.0f);
    expect_near(out, {9, 9, 9, 9, 9, 9});
    EXPECT_EQ(GKTRSG(tiny), kKernelTrue);
    EXPECT_EQ(GKTRSG({1, 2, 2, 4, 0, 0}), kKernelTrue);
    EXPECT_EQ(GKTRSG({1, 0, 0, 1, 0, 0}), kKernelFalse);
}

TEST(KernelTransforms, ConformalTest) {
    const float c = std::cos(0.3f);
    const float s = std::sin(0.3f);
    struct Case {
        KernelTransform t;
        int32_t conformal;
    };
    // Conformal means that the images of the axes are perpendicular and equally long. A mirror
    // image passes, {2, 0, 0, 1} fails on length, and the last two fail on the angle with sides of
    // nearly equal length.
    const Case cases[] = {
        {{c, s, -s, c, 5, 6}, kKernelTrue},         {{1, 0, 0, -1, 0, 0}, kKernelTrue},
        {{3, 0, 0, 3, 0, 0}, kKernelTrue},          {{2, 0, 0, 1, 0, 0}, kKernelFalse},
        {{1, 0, 0.5f, 0.866f, 0, 0}, kKernelFalse}, {{1, 0, -0.5f, 0.866f, 0, 0}, kKernelFalse},
    };
    for (const Case& one : cases) EXPECT_EQ(GKTRCF(one.t), one.conformal) << one.t[2];
}

TEST(KernelTransforms, PointsVectorsAndConicData) {
    const KernelTransform t{0, 1, -1, 0, 10, 20};  // a quarter turn, then a shift
    std::vector<float> points{1, 0, 0, 2, 3};      // two points and a lone x
    // The count is in words: four words are two points, and the fifth stays 3. Input and output
    // are the same vector.
    GKTRPT(points, 4, t, points);
    EXPECT_EQ(points, (std::vector<float>{10, 21, 8, 20, 3}));
    KernelPoint v{1, 0};
    // A vector is turned but not shifted: (1, 0) becomes (0, 1), where a point would become (10,
    // 21).
    GKTRVC(v, t, v);
    EXPECT_FLOAT_EQ(v[0], 0);
    EXPECT_FLOAT_EQ(v[1], 1);
    // A start point, then one span: middle point, shape value, end point.
    std::vector<float> conic{1, 0, 0, 1, 0.7f, -1, 0};
    GKTRCN(conic, 7, t, conic);
    // The middle point (0, 1) goes to (9, 20) and the end (-1, 0) to (10, 19), while the shape
    // value 0.7 is copied as it is.
    EXPECT_EQ(conic, (std::vector<float>{10, 21, 9, 20, 0.7f, 10, 19}));
}

TEST(KernelBoxes, MappedClippedAndJoined) {
    const float r = std::sqrt(0.5f);
    KernelBox out{};
    GKBXTR({0, 0, 2, 1}, {0, 1, -1, 0, 0, 0}, out);  // quarter turn
    // Corner (2, 1) maps to (-1, 2), left of the image of (0, 0), so the result has to be put back
    // in order.
    EXPECT_LE(out[0], out[2]);
    EXPECT_LE(out[1], out[3]);
    EXPECT_FLOAT_EQ(out[0], -1);
    EXPECT_FLOAT_EQ(out[3], 2);
    // Under 45 degrees only the two corners count: (0, 0) and (1, 1) give x 0.
    GKBXTR({0, 0, 1, 1}, {r, r, -r, r, 0, 0}, out);
    EXPECT_NEAR(out[0], 0, 1e-6);
    EXPECT_NEAR(out[2], 0, 1e-6);
    EXPECT_NEAR(out[3], 2 * r, 1e-6);

    const KernelBox a{0, 0, 10, 10};
    // The second box is cut by the first: 1 means it was wholly inside, -1 that it was cut, and 0
    // that nothing is left.
    EXPECT_EQ(GKBXCL(a, a, out), 1);
    EXPECT_EQ(out, a);
    EXPECT_EQ(GKBXCL(a, {20, 20, 30, 30}, out), 0);
    EXPECT_EQ(GKBXCL(a, {-5, 2, 5, 8}, out), -1);
    EXPECT_EQ(out, (KernelBox{0, 2, 5, 8}));
    EXPECT_EQ(GKBXCL(a, {-1e-7f, 2, 5, 8}, out), 1);  // within rounding
    GKBXUN({0, 0, 1, 1}, {-1, 0.5f, 0.5f, 3}, out);
    EXPECT_EQ(out, (KernelBox{-1, 0, 1, 3}));
    // A point on the edge counts as inside.
    EXPECT_EQ(GKPTIB({10, 0}, a), kKernelTrue);
    EXPECT_EQ(GKPTIB({10.5f, 0}, a), kKernelFalse);
}

TEST(KernelWindows, FitsIntoViewports) {
    KernelTransform t{};
    GKWVAN({0, 0, 10, 5}, {100, 100, 200, 200}, t);
    // Each axis has its own scale, 100/10 in x and 100/5 in y.
    expect_near(t, {10, 0, 0, 20, 100, 100});
    // One scale (10): the window's image is 100 x 50, centred in y.
    GKWVIS({0, 0, 10, 5}, {100, 100, 200, 200}, 1, 1, t);
    // The image leaves 50 of the height free, and half of it moves the start from 100 to 125.
    expect_near(t, {10, 0, 0, 10, 100, 125});
    GKWVIS({0, 0, 10, 5}, {100, 100, 200, 200}, 0, 2, t);
    // Placement 2 puts all 50 before the image. In x the image fills the viewport, so that
    // placement has no effect.
    expect_near(t, {10, 0, 0, 10, 100, 150});

    KernelBox out{};
    // A of proportions 2:1 around a 1 x 1 box: 2 x 1, unlimited.
    EXPECT_EQ(GKBXFT({0, 0, 2, 1}, {4, 4, 5, 5}, {0, 0, 100, 100}, out), kKernelTrue);
    EXPECT_EQ(out, (KernelBox{3.5f, 4, 5.5f, 4.5f + 0.5f}));
    // Limited by C's width and shifted back inside it.
    EXPECT_EQ(GKBXFT({0, 0, 2, 1}, {0, 0, 4, 4}, {0, 0, 6, 10}, out), kKernelFalse);
    // Around the 4 x 4 box the shape would be 8 x 4. C allows a width of 6, so it becomes 6 x 3,
    // centred on (2, 2) from x -1 to 5, and then moves right by 1.
    EXPECT_EQ(out, (KernelBox{0, 0.5f, 6, 3.5f}));
}

TEST(KernelAngles, LinesAnglesAndHalfTurns) {
    KernelPoint out{};
    EXPECT_EQ(GKLNLN({0, 0}, {2, 2}, {0, 2}, {2, 0}, out), kKernelTrue);
    EXPECT_NEAR(out[0], 1, 1e-6);
    EXPECT_NEAR(out[1], 1, 1e-6);
    EXPECT_EQ(GKLNLN({0, 0}, {1, 0}, {0, 1}, {1, 1}, out), kKernelFalse);  // parallel
    // Without a crossing the output still gets a usable point, here one midway between the two
    // lines.
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    // The second line has no length, so its one point is the answer.
    EXPECT_EQ(GKLNLN({0, 0}, {1, 0}, {3, 3}, {3, 3}, out), kKernelFalse);
    EXPECT_EQ(out, (KernelPoint{3, 3}));

    // Angles run from the positive y axis towards positive x. The quotient 1 / 1e-40 would
    // overflow a float, yet the answer is exactly 90.
    EXPECT_EQ(GKVANG(1, 1e-40f), 90.0f);
    EXPECT_EQ(GKVANG(0, -1), 180.0f);
    EXPECT_EQ(GKVANG(0, 0), 0.0f);
    EXPECT_NEAR(GKVANG(1, 1), 45.0f, 1e-5);

    float c = 0, s = 0, x = 0, y = 0;
    GKHALF({1, 0}, {0, 1}, c, s, x, y);  // a quarter turn: the half is 45 degrees
    EXPECT_NEAR(c, std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(s, std::sqrt(0.5f), 1e-6);
    GKHALF({1, 0}, {-1, 0}, c, s, x, y);  // opposite vectors: no division by zero
    EXPECT_TRUE(std::isfinite(c) && std::isfinite(s));
}

}  // namespace
}  // namespace krv::testing
