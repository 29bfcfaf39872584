// The reflections of the mirror command: points and directions, orientations
// made proper again by the kept axis, and bearing angles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/modelling/mirror/mirror_command.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr float kTolerance = 1e-5F;

void expect_vector(const MirrorVector& actual, const MirrorVector& expected) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], kTolerance) << i;
}

float determinant(const MirrorMatrix& m) {
    return m[0] * (m[4] * m[8] - m[7] * m[5]) - m[3] * (m[1] * m[8] - m[7] * m[2]) +
           m[6] * (m[1] * m[5] - m[4] * m[2]);
}

TEST(Reflections, PointsOnThePlaneAndDirectionsInItStay) {
    const MirrorVector n{1.0F, 0.0F, 0.0F};
    const MirrorVector o{2000.0F, 0.0F, 0.0F};
    expect_vector(REFPOS({2000.0F, 5.0F, 7.0F}, o, n), {2000.0F, 5.0F, 7.0F});
    expect_vector(REFPOS({0.0F, 0.0F, 3000.0F}, o, n), {4000.0F, 0.0F, 3000.0F});
    expect_vector(REFVEC({0.0F, 0.6F, 0.8F}, n), {0.0F, 0.6F, 0.8F});
    expect_vector(REFVEC({1.0F, 0.0F, 0.0F}, n), {-1.0F, 0.0F, 0.0F});
}

TEST(Reflections, OrientationsStayProperRotations) {
    // An elbow turned a quarter about U: its kept axis Z (k = 3) stays, X
    // and Y are reflected.
    const MirrorMatrix elbow{0.0F, 1.0F, 0.0F, -1.0F, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F};
    const MirrorVector n{1.0F, 0.0F, 0.0F};
    for (int32_t k = 1; k <= 3; ++k) {
        const MirrorMatrix m = REFMAT(elbow, n, k);
        EXPECT_NEAR(determinant(m), 1.0F, kTolerance) << k;
    }
    const MirrorMatrix kept_z = REFMAT(elbow, n, 3);
    expect_vector({kept_z[0], kept_z[1], kept_z[2]}, {0.0F, 1.0F, 0.0F});
    expect_vector({kept_z[3], kept_z[4], kept_z[5]}, {1.0F, 0.0F, 0.0F});
    expect_vector({kept_z[6], kept_z[7], kept_z[8]}, {0.0F, 0.0F, -1.0F});
}

TEST(Reflections, BearingAnglesTurnByTwiceTheirAngleToThePlane) {
    const MirrorVector n{1.0F, 0.0F, 0.0F};
    const auto axes_with_y = [](float degrees) {
        const float a = degrees * 3.14159265F / 180.0F;
        return MirrorMatrix{std::cos(a), -std::sin(a), 0.0F, std::sin(a), std::cos(a), 0.0F, 0.0F, 0.0F, 1.0F};
    };
    struct Case {
        int32_t type;
        float y_degrees;  // the Y axis's angle out of the plane, about Z
        int32_t bangle;
        int32_t expected;
    };
    const std::vector<Case> cases{
        {name_code("SCTN"), 0.0F, 0, 0},             // Y in the plane: no change
        {name_code("SCTN"), 90.0F, 0, 18000},        // Y along n: half a turn
        {name_code("SCTN"), 10.0F, 17000, -17000},   // 17000 + 2000 wraps round
        {name_code("PJOI"), -10.0F, -17000, 17000},  // and the other way
        {name_code("SJOI"), 10.0F, 4500, -4500},     // negated
        {name_code("FITT"), 10.0F, -300, 300},
        {name_code("PNOD"), 10.0F, 300, 300},        // no bearing rule
    };
    for (const Case& c : cases) {
        EXPECT_EQ(REFBAN(c.type, axes_with_y(c.y_degrees), c.bangle, n), c.expected) << c.y_degrees << " " << c.bangle;
    }
}

TEST(Reflections, SignedAnglesAreZeroAcross) {
    EXPECT_EQ(SANGLE({1.0F, 0.0F, 0.0F}, {0.0F, 1.0F, 0.0F}, {0.0F, 0.0F, 1.0F}), 0.0F);
    EXPECT_NEAR(SANGLE({1.0F, 0.0F, 0.0F}, {1.0F, 1.0F, 0.0F}, {0.0F, 0.0F, 1.0F}), 0.785398F, kTolerance);
}

}  // namespace
}  // namespace krv::testing
