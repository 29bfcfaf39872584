/*
 * Checks the routines for vectors, segments and rounded corners in the plane, and the reversal of
 * a point list held in a memory area. A segment is its start followed by its end, and an arc is
 * its start, its bulge and its end. Anticlockwise turns and offsets to the left count as positive
 * throughout. Outputs are reused between calls, so tests reload them where an untouched value
 * matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry/values/mathlib_planar.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using V2 = std::array<float, 2>;
using Seg = std::array<float, 4>;
using Arc = std::array<float, 5>;

void expect_floats_near(std::span<const float> actual, std::span<const float> expected) {
    // ASSERT leaves only this helper, before the loop could read past the shorter span.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5F) << "value " << i;
}

TEST(MathlibPlanarTest, VectorArithmetic) {
    V2 c{};
    V2SUB(c, V2{3, 5}, V2{1, 1});
    EXPECT_EQ(c, (V2{2, 4}));
    EXPECT_EQ(VDOT2(V2{1, 2}, V2{3, 4}), 11.0F);
    EXPECT_EQ(VCROS2(V2{1, 0}, V2{0, 1}), 1.0F);

    V2 v{3, 4};
    bool ok = false;
    VNORM2(v, ok);
    EXPECT_TRUE(ok);
    expect_floats_near(v, V2{0.6F, 0.8F});
    v = {0, 0};
    VNORM2(v, ok);
    EXPECT_FALSE(ok);
    // A null vector is replaced by the unit vector (1, 0), so callers that ignore ok still hold a
    // direction.
    EXPECT_EQ(v, (V2{1, 0}));

    EXPECT_FLOAT_EQ(PPDIST(V2{0, 0}, V2{3, 4}), 5.0F);
    EXPECT_FLOAT_EQ(PPDIST(V2{0, 0}, V2{5e-8F, 2}), 2.0F);
    EXPECT_EQ(PPDIST(V2{1, 1}, V2{1, 1}), 0.0F);
    // The legs are 6e30 and 8e30, whose squares exceed the float range, although the result 1e31
    // fits.
    EXPECT_FLOAT_EQ(PPDIST(V2{-3e30F, 0}, V2{3e30F, 8e30F}), 1e31F);

    std::array<float, 4> m{};
    ROTMAT(static_cast<float>(M_PI / 2), m);
    // Column order: (cos, sin) comes first, then (-sin, cos).
    expect_floats_near(m, std::array<float, 4>{0, 1, -1, 0});
}

TEST(MathlibPlanarTest, OffsetsAndIntersections) {
    Seg out{};
    OFFS(Seg{0, 0, 2, 0}, 1.0F, out);
    EXPECT_EQ(out, (Seg{0, 1, 2, 1}));
    // A segment without length has no left side, so it comes back unmoved.
    OFFS(Seg{1, 1, 1, 1}, 1.0F, out);
    EXPECT_EQ(out, (Seg{1, 1, 1, 1}));

    V2 p{9, 9};
    RINTSS(Seg{0, 0, 2, 2}, Seg{0, 2, 2, 0}, p);
    expect_floats_near(p, V2{1, 1});
    p = {9, 9};
    RINTSS(Seg{0, 0, 2, 0}, Seg{0, 1, 2, 1}, p);
    EXPECT_EQ(p, (V2{9, 9}));  // parallel
    RINTSS(Seg{0, 0, 1, 0}, Seg{2, 0, 4, 0}, p);
    // The middle of s2 is x = 3, which is 2 from the end (1, 0) and 3 from (0, 0).
    EXPECT_EQ(p, (V2{1, 0}));  // on the line: the end nearer the middle of s2

    RCLOSP(Seg{0, 0, 4, 0}, V2{1, 3}, p);
    expect_floats_near(p, V2{1, 0});
    // A zero-length segment gives its start, not a division by zero.
    RCLOSP(Seg{2, 3, 2, 3}, V2{7, 7}, p);
    EXPECT_EQ(p, (V2{2, 3}));
}

TEST(MathlibPlanarTest, CornerBulges) {
    // tan (pi/4 - theta/2): a right angle anticlockwise is 0, half of one
    // clockwise tan 67.5 degrees; a right angle clockwise has no finite value.
    EXPECT_NEAR(RBPPC(V2{0, 0}, V2{1, 0}, V2{0, 1}), 0.0F, 1e-6F);
    EXPECT_NEAR(RBPPC(V2{0, 0}, V2{1, 0}, V2{1, -1}), 1.0F + std::sqrt(2.0F), 1e-5F);
    // Here theta is -90 degrees and the formula would need tan 90, so 0 is returned instead.
    EXPECT_EQ(RBPPC(V2{0, 0}, V2{1, 0}, V2{0, -1}), 0.0F);
    EXPECT_NEAR(RBPPC(V2{0, 0}, V2{1, 0}, V2{1, 0}), 1.0F, 1e-6F);
    // A point lying on the vertex gives no direction to measure from, and the answer is 0.
    EXPECT_EQ(RBPPC(V2{0, 0}, V2{0, 0}, V2{1, 0}), 0.0F);
}

TEST(MathlibPlanarTest, Corners) {
    Arc arc{};
    V2 p{};
    const std::array<float, 6> turn_left{0, 0, 10, 0, 10, 10};
    // A radius of 5e-8 counts as none: the arc shrinks to the vertex, with equal ends and a bulge
    // of 0.
    for (const float dist : {0.0F, 5e-8F}) {
        CORNER(turn_left, dist, arc, p);
        EXPECT_EQ(arc, (Arc{10, 0, 0, 10, 0}));
        EXPECT_EQ(p, (V2{10, 0}));
    }
    // A straight path has no corner to round, so the arc shrinks to the middle point despite the
    // radius of 2.
    CORNER(std::array<float, 6>{0, 0, 5, 0, 10, 0}, 2.0F, arc, p);
    EXPECT_EQ(arc, (Arc{5, 0, 0, 5, 0}));

    // Rounded inside the turn: centre (8, 2), a quarter arc from (8, 0) to (10, 2).
    CORNER(turn_left, 2.0F, arc, p);
    expect_floats_near(p, V2{8, 2});
    expect_floats_near(arc, Arc{8, 0, std::tan(static_cast<float>(M_PI) / 8), 10, 2});
    // The same corner turning right.
    CORNER(std::array<float, 6>{0, 0, 10, 0, 10, -10}, 2.0F, arc, p);
    expect_floats_near(p, V2{8, -2});
    expect_floats_near(arc, Arc{8, 0, -std::tan(static_cast<float>(M_PI) / 8), 10, -2});

    // Cut back from the vertex by 2 along both legs.
    CORNER(turn_left, -2.0F, arc, p);
    // With a negative distance p is the vertex itself, not the centre inside the turn. The bulge
    // also changes sign, being negative for this left turn.
    EXPECT_EQ(p, (V2{10, 0}));
    EXPECT_NEAR(arc[0], 8, 1e-5F);
    EXPECT_NEAR(arc[1], 0, 1e-5F);
    EXPECT_NEAR(arc[3], 10, 1e-5F);
    EXPECT_NEAR(arc[4], 2, 1e-5F);
    EXPECT_LT(arc[2], 0.0F);
}

TEST(MathlibPlanarTest, ReversingAPointList) {
    int32_t area = 0;
    HCRTAR(" ", area);
    // Covers an empty list, a single point, an even count and an odd one, where the middle point
    // stays in place.
    for (const int points : {0, 1, 4, 5}) {
        int32_t h = 0;
        HCRTEL(area, 3 * points, 0, h);
        std::vector<float> values;
        for (int i = 0; i < 3 * points; ++i) values.push_back(static_cast<float>(i));
        // An empty element has no first value to address, so nothing is written to it or read
        // back.
        if (points > 0) HPUTRA(h, 1, values, 3 * points);
        PTLREV(h);
        std::vector<float> got(values.size());
        if (points > 0) HGETRA(h, 1, got, 3 * points);
        std::vector<float> expected;
        for (int k = points - 1; k >= 0; --k) {
            // Points move as blocks of three with their own order kept: four points become 9 10
            // 11, 6 7 8, 3 4 5, 0 1 2.
            for (int j = 0; j < 3; ++j) expected.push_back(static_cast<float>(3 * k + j));
        }
        EXPECT_EQ(got, expected) << points;
    }
    // The area goes only after the loop, since each pass creates its element in it.
    HDLTAR(area);
}

}  // namespace
}  // namespace krv
