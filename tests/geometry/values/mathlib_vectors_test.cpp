/*
 * Runs the vector routines on three-float arrays, mostly from tables that put values on either
 * side of a limit. Routines that can refuse their input set ierr to 1 and leave the result as it
 * was, apart from the cleaning VNORM does; the others always give a value. Outputs are filled with
 * odd values beforehand so that a missing write shows. The last test turns a trace flag on and
 * must turn it off again before it checks for silence.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using V3 = std::array<float, 3>;

TEST(MathlibVectorsTest, Normalising) {
    struct Case {
        V3 in;
        int32_t ierr;
        V3 out;
    };
    // Components as small as 5e-11 are set to zero whether or not the vector is then refused:
    // 3e-11 beside 4 must come out as 0, not as 7.5e-12.
    const Case cases[] = {
        {{3e-11F, 0, 4}, 0, {0, 0, 1}},
        {{1e-6F, 0, 0}, 1, {1e-6F, 0, 0}},  // too short: kept as it was
        {{1e-6F, 5e-11F, 0}, 1, {1e-6F, 0, 0}},  // but cleaned
        {{0, 0, 0}, 1, {0, 0, 0}},
        {{3, 0, -4}, 0, {0.6F, 0, -0.8F}},
        {{3e30F, 4e30F, 0}, 0, {0.6F, 0.8F, 0}},  // squares beyond the reals
    };
    for (const Case& c : cases) {
        V3 v = c.in;
        int32_t ierr = -5;
        VNORM(v, ierr);
        EXPECT_EQ(ierr, c.ierr) << c.in[0];
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(v[i], c.out[i]) << c.in[0] << " component " << i;
    }
    // A NaN compares false with any limit, so a test of the form length < limit would let it
    // through; it has to be refused all the same.
    V3 nan{std::numeric_limits<float>::quiet_NaN(), 0, 0};
    int32_t ierr = 0;
    VNORM(nan, ierr);
    EXPECT_EQ(ierr, 1);
}

TEST(MathlibVectorsTest, Angles) {
    float angle = -1;
    int32_t ierr = -1;
    VANGLE(V3{1, 0, 0}, V3{-2, 0, 0}, angle, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_FLOAT_EQ(angle, std::numbers::pi_v<float>);
    VANGLE(V3{1, 0, 0}, V3{1, 1, 0}, angle, ierr);
    EXPECT_FLOAT_EQ(angle, std::numbers::pi_v<float> / 4);
    // The cosine of 1e-4 is 1 - 5e-9, which rounds to 1 in single precision, so an arc cosine
    // would give 0 here.
    VANGLE(V3{1, 0, 0}, V3{1, 1e-4F, 0}, angle, ierr);
    EXPECT_NEAR(angle, 1e-4F, 1e-9F);  // the half-angle form keeps small angles

    angle = -1;
    // A vector too short to have a direction is refused in either place, and angle keeps its -1
    // through all six calls.
    for (const V3& short_one : {V3{0, 1e-6F, 0}, V3{0, 0, 0}, V3{1e-5F, 0, 0}}) {
        ierr = 0;
        VANGLE(V3{1, 0, 0}, short_one, angle, ierr);
        EXPECT_EQ(ierr, 1);
        VANGLE(short_one, V3{1, 0, 0}, angle, ierr);
        EXPECT_EQ(ierr, 1);
    }
    EXPECT_EQ(angle, -1);
}

TEST(MathlibVectorsTest, Tolerances) {
    struct Case {
        float a;
        float b;
        float tol;
        bool equal;
    };
    // A zero tol asks for a relative width, 1e-5 of the two magnitudes together: 1000 and 1000.03
    // differ by 0.03 against 0.02, so they are unequal. For -3 and -3.00001 the width is 6e-5, the
    // signs not counting.
    const Case cases[] = {
        {1000, 1000.009F, 0, true},    // 1e-5 x 2000.009 = 0.02
        {1000, 1000.03F, 0, false},
        {0, 0.00009F, 0.0001F, true},
        {0, 0.0001F, 0.0001F, false},  // strict
        {0, 0.0001F, -0.0002F, true},  // |tol|
        {0, 0, 0, false},              // strict: nothing is below a zero width
        {-3, -3.00001F, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(REQTOL(c.a, c.b, c.tol), c.equal) << c.a << " " << c.b << " " << c.tol;

    // The limit of 1 is strict: 0.999 apart is the same point, exactly 1 is not. The third pair is
    // 0.866 apart.
    EXPECT_TRUE(PTSAME(V3{0, 0, 0}, V3{0.999F, 0, 0}));
    EXPECT_FALSE(PTSAME(V3{0, 0, 0}, V3{1.0F, 0, 0}));
    EXPECT_TRUE(PTSAME(V3{1, 1, 1}, V3{1.5F, 1.5F, 1.5F}));
    EXPECT_TRUE(LVEQ(V3{1, 2, 3}, V3{1.05F, 2, 3}, 0.1F));
    EXPECT_FALSE(LVEQ(V3{1, 2, 3}, V3{1, 2, 3.2F}, 0.1F));
}

TEST(MathlibVectorsTest, Arithmetic) {
    V3 c{};
    VSUM(c, V3{1, 2, 3}, V3{4, 5, 6});
    EXPECT_EQ(c, (V3{5, 7, 9}));
    VSUB3(c, c, V3{1, 1, 1});  // the result may be an input
    EXPECT_EQ(c, (V3{4, 6, 8}));
    VMULT(c, 0.5F);
    EXPECT_EQ(c, (V3{2, 3, 4}));
    EXPECT_EQ(VDOT(V3{1, 2, 3}, V3{4, 5, 6}), 32.0F);
    EXPECT_EQ(VLEN(V3{2, 3, 6}), 7.0F);
    EXPECT_EQ(VLEN(V3{3e30F, 0, 4e30F}), 5e30F);
    EXPECT_EQ(PTDIST(V3{1, 1, 1}, V3{4, 5, 1}), 5.0F);
    V3 a{1, 0, 0};
    // The result overwrites an operand, so the products must be formed before anything is stored:
    // a first component of 0 stored early would wipe the 1 that the third one needs.
    VCROSS(a, a, V3{0, 1, 0});
    EXPECT_EQ(a, (V3{0, 0, 1}));
    VCROSS(c, V3{0, 1, 0}, V3{1, 0, 0});
    EXPECT_EQ(c, (V3{0, 0, -1}));
}

TEST(MathlibVectorsTest, UnitVectorsAndOutOfRangeIndex) {
    struct Case {
        int32_t i;
        V3 v;
    };
    // Only 1 to 3 name an axis; other indices give the zero vector. The lowest integer is among
    // them because taking 1 from it overflows.
    const Case cases[] = {{0, {0, 0, 0}}, {1, {1, 0, 0}}, {3, {0, 0, 1}}, {4, {0, 0, 0}},
                          {-1, {0, 0, 0}}, {std::numeric_limits<int32_t>::min(), {0, 0, 0}}};
    for (const Case& c : cases) {
        V3 v{7, 7, 7};
        VUNIT(v, c.i);
        EXPECT_EQ(v, c.v) << c.i;
    }
}

TEST(MathlibVectorsTest, NearestAxis) {
    struct Case {
        V3 v;
        V3 axis;
    };
    // On a tie the earlier axis wins and keeps its component's sign: (-1, 1, 1) gives -x and (0,
    // -1, 1) gives -y. The zero vector, a tie of all three, gives +x.
    const Case cases[] = {
        {{1, 1, 0}, {1, 0, 0}},  {{-1, 1, 1}, {-1, 0, 0}}, {{0, 1, 1}, {0, 1, 0}},   {{0, -1, 1}, {0, -1, 0}},
        {{0, 0, -2}, {0, 0, -1}}, {{0.1F, 0.2F, 0.3F}, {0, 0, 1}}, {{0, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        V3 axis{};
        VNAXIS(c.v, axis);
        EXPECT_EQ(axis, c.axis) << c.v[0] << " " << c.v[1] << " " << c.v[2];
    }
}

TEST(MathlibVectorsTest, ClampedArcFunctions) {
    // Arguments beyond -1 and 1 are taken as the nearer end, where the library functions would
    // return NaN.
    EXPECT_EQ(SACOS(-1.5F), 3.1415927F);
    EXPECT_EQ(SACOS(1.0001F), 0.0F);
    EXPECT_FLOAT_EQ(SACOS(0.5F), std::numbers::pi_v<float> / 3);
    EXPECT_EQ(SASIN(-2.0F), -1.5707964F);
    EXPECT_EQ(SASIN(2.0F), 1.5707964F);
    EXPECT_FLOAT_EQ(SASIN(0.5F), std::numbers::pi_v<float> / 6);
}

TEST(MathlibVectorsTest, TracedUnderFlagThreeExceptTheExempt) {
    V3 v{0, 3, 4};
    int32_t ierr = 0;
    MTRSFL(kLibrariesFlag, 1);
    ::testing::internal::CaptureStderr();
    VNORM(v, ierr);
    VSUB3(v, v, v);
    (void)PTDIST(v, v);
    (void)REQTOL(1, 1, 0);
    const std::string lines = ::testing::internal::GetCapturedStderr();
    MTRSFL(kLibrariesFlag, 0);
    EXPECT_NE(lines.find("mathlib/VNORM"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("VSUB3"), std::string::npos);
    EXPECT_EQ(lines.find("PTDIST"), std::string::npos);
    EXPECT_EQ(lines.find("REQTOL"), std::string::npos);

    ::testing::internal::CaptureStderr();
    // VSUB3 has taken v from itself, so this is the refusal of a zero vector, which must be just
    // as silent with the flag off.
    VNORM(v, ierr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace krv
