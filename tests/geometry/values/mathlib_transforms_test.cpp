/*
 * Runs the transform routines on small float arrays, comparing exactly where the numbers are whole
 * and within a tolerance where a general rotation brings rounding. A transform is twelve floats:
 * the images of the local x, y and z axes, three values each, then the shift, so component i of a
 * mapped point is t[i]*x + t[3+i]*y + t[6+i]*z + t[9+i]. Results come back through array
 * arguments, and the rotation routine also reports through ierr. The trace test switches a flag
 * that outlasts the call, so it sets it back to 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using V3 = std::array<float, 3>;
using Tram12 = std::array<float, 12>;

constexpr Tram12 kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
constexpr Tram12 kShiftX{1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0};
constexpr Tram12 kTurnZ90{0, 1, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0};  // x to y

// A general rotation with a shift.
Tram12 placed_tram() {
    Tram12 t{};
    // GTORI1 is handed only the nine rotation values; the shift has to be set separately below.
    GTORI1(std::span<float, 12>(t).first<9>(), V3{10, -35, 120});
    t[9] = 5;
    t[10] = -2;
    t[11] = 0.5F;
    return t;
}

void expect_close(const V3& got, const V3& want, float tolerance = 1e-5F) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "component " << i;
}

void expect_close(const Tram12& got, const Tram12& want, float tolerance = 1e-5F) {
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "element " << i;
}

TEST(MathlibTransformsTest, MappingAndItsInverse) {
    V3 c{};
    TRAVEC(c, kTurnZ90, V3{1, 2, 3});
    EXPECT_EQ(c, (V3{-2, 1, 3}));
    TRAVEC(c, kShiftX, c);  // the result may be the point
    EXPECT_EQ(c, (V3{-1, 1, 3}));

    const Tram12 t = placed_tram();
    const V3 p{3, -4, 7};
    V3 there{};
    TRAVEC(there, t, p);
    V3 back{};
    // TRAVCI takes the forward transform and undoes it, while INTRAM turns a copy into its inverse
    // for TRAVEC. Both ways must lead back to p.
    TRAVCI(back, t, there);
    expect_close(back, p);
    Tram12 inverse = t;
    INTRAM(inverse);
    TRAVEC(back, inverse, there);
    expect_close(back, p);
}

TEST(MathlibTransformsTest, ConcatenationAppliesTheSecondFirst) {
    Tram12 c{};
    CONCAT(c, kShiftX, kTurnZ90);
    EXPECT_EQ(c, (Tram12{0, 1, 0, -1, 0, 0, 0, 0, 1, 1, 0, 0}));
    // The shift now comes first and is turned with the point, so (1, 0, 0) ends up as (0, 1, 0) in
    // the last three values.
    CONCAT(c, kTurnZ90, kShiftX);
    EXPECT_EQ(c, (Tram12{0, 1, 0, -1, 0, 0, 0, 0, 1, 0, 1, 0}));

    const Tram12 a = placed_tram();
    Tram12 b = placed_tram();
    INTRAM(b);
    CONCAT(c, a, b);
    expect_close(c, kIdentity);
    const V3 p{1, 2, 3};
    Tram12 ab{};
    CONCAT(ab, a, kTurnZ90);
    V3 once{};
    TRAVEC(once, ab, p);
    V3 twice{};
    TRAVEC(twice, kTurnZ90, p);
    TRAVEC(twice, a, twice);
    expect_close(once, twice);
    Tram12 in_place = a;
    CONCAT(in_place, in_place, kTurnZ90);  // the result may be an operand
    EXPECT_EQ(in_place, ab);
}

TEST(MathlibTransformsTest, HomogeneousExpansionInPlace) {
    std::array<float, 16> t{};
    const Tram12 tram{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::copy(tram.begin(), tram.end(), t.begin());
    t[12] = t[13] = t[14] = t[15] = -1;
    // Values from the fourth on move up, the 4 from index 3 to index 4 where the 5 stood, so
    // expanding from the front would overwrite values not yet read. The -1s show that the last
    // four places are written.
    CONV(t);
    EXPECT_EQ(t, (std::array<float, 16>{1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 1}));
}

TEST(MathlibTransformsTest, RotationAboutAnAxis) {
    Tram12 t{};
    int32_t ierr = -1;
    ROTRAM(V3{1, 0, 0}, V3{0, 0, 2}, std::numbers::pi_v<float> / 2, t, ierr);
    EXPECT_EQ(ierr, 0);
    V3 c{};
    TRAVEC(c, t, V3{2, 0, 5});
    expect_close(c, {1, 1, 5});  // right-handed about the axis through (1, 0, 0)
    TRAVEC(c, t, V3{1, 0, -3});
    expect_close(c, {1, 0, -3});  // points on the axis stay

    ROTRAM(V3{0, 0, 0}, V3{1, 1, 1}, 2.0943952F, t, ierr);  // a third of a turn about the diagonal
    TRAVEC(c, t, V3{1, 0, 0});
    expect_close(c, {0, 1, 0});

    for (const float whole : {6.2831855F + 1e-7F, 0.0F, -6.2831855F, 62.831855F}) {
        // The axis is off the origin, so an angle left over from a whole turn would show in the
        // shift as well as in the rotation.
        ROTRAM(V3{4, 5, 6}, V3{0.3F, -1, 2}, whole, t, ierr);
        expect_close(t, kIdentity, 2e-6F);
    }
    ROTRAM(V3{0, 0, 0}, V3{0, 0, 1}, -std::numbers::pi_v<float>, t, ierr);
    EXPECT_EQ(t, (Tram12{-1, 0, 0, 0, -1, 0, 0, 0, 1, 0, 0, 0}));  // exact: no rounding of pi
}

TEST(MathlibTransformsTest, RotationAboutANullAxisIsRefused) {
    for (const V3& d : {V3{0, 0, 0}, V3{1e-6F, 0, 0}}) {
        // Filled beforehand, so that a refused call can be seen to leave the result alone.
        Tram12 t = placed_tram();
        int32_t ierr = 0;
        ROTRAM(V3{1, 2, 3}, d, 1.0F, t, ierr);
        EXPECT_EQ(ierr, 1);
        EXPECT_EQ(t, placed_tram());
    }
}

// TRAVEC and CONCAT are inlined into their callers; they still trace.
TEST(MathlibTransformsTest, InlinedRoutinesTraceUnderFlagThree) {
    V3 c{};
    Tram12 t{};
    MTRSFL(kLibrariesFlag, 1);
    ::testing::internal::CaptureStderr();
    TRAVEC(c, kShiftX, V3{1, 2, 3});
    CONCAT(t, kShiftX, kTurnZ90);
    const std::string lines = ::testing::internal::GetCapturedStderr();
    MTRSFL(kLibrariesFlag, 0);
    EXPECT_NE(lines.find("mathlib/TRAVEC"), std::string::npos) << lines;
    EXPECT_NE(lines.find("mathlib/CONCAT"), std::string::npos) << lines;
    EXPECT_EQ(c, (V3{2, 2, 3}));

    ::testing::internal::CaptureStderr();
    TRAVEC(c, kShiftX, c);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace krv
