/*
 * Checks the conversions between form values and the geometry types: doubles to floats, 12 floats
 * to a transform and back, and integer words to text. The expected results are exact.
 */
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

#include "geometry/modeller/gm_forms_values.h"

namespace {

using krv::gm_form_real;

TEST(FormValues, RealsRoundToNearestAsIeeeNarrowingDoes) {
    // The last unit of FLT_MAX is 2^104. Adding a quarter of it still rounds down to FLT_MAX,
    // while adding exactly half is a tie that goes to infinity.
    const double half_unit = std::ldexp(1.0, 103);  // half the last unit of FLT_MAX
    const double max = FLT_MAX;
    const struct {
        double in;
        float out;
    } cases[] = {
        {0.1, 0.1F},
        {-2.5, -2.5F},
        {1.0 + std::ldexp(1.0, -24), 1.0F},  // a tie goes to the even neighbour
        {1.0 + std::ldexp(1.0, -24) + std::ldexp(1.0, -40), std::nextafter(1.0F, 2.0F)},
        {max + half_unit / 2, FLT_MAX},
        {-(max + half_unit / 2), -FLT_MAX},
        {max + half_unit, INFINITY},
        {1e300, INFINITY},
        {-1e39, -INFINITY},
        {INFINITY, INFINITY},
        {1e-50, 0.0F},
    };
    for (const auto& c : cases) EXPECT_EQ(gm_form_real(c.in), c.out) << c.in;
    // NaN is unequal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(gm_form_real(std::numeric_limits<double>::quiet_NaN())));
}

TEST(FormValues, Transform12HoldsTheRotationByColumnsThenTheShift) {
    // A quarter turn about Z: x goes to y.
    const std::array<float, 12> in{0, 1, 0, -1, 0, 0, 0, 0, 1, 5, 6, 7};
    const D3_Transform t = krv::gm_form_transform(in);
    // The first column (0, 1, 0) is the image of x, and the shift (5, 6, 7) makes it (5, 7, 7).
    const D3_Point p = t.apply(D3_Point(1, 0, 0));
    EXPECT_EQ(p, D3_Point(5, 7, 7));
    EXPECT_EQ(t.rotation()(1, 0), 1.0);
    std::array<float, 12> out{};
    krv::gm_form_store(out, t);
    EXPECT_EQ(out, in);

    // The identity is held as no rotation and written out in full.
    const std::array<float, 12> identity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_TRUE(krv::gm_form_transform(identity).isIdentity());
    krv::gm_form_store(out, D3_Transform());
    EXPECT_EQ(out, identity);
}

TEST(FormValues, CharacterWordsKeepTheirLowBytes) {
    // 'a' + 0x100 keeps only 'a', and 0x7F00 + '/' only the slash.
    const std::array<int32_t, 4> words{'a' + 0x100, 'b', 0x7F00 + '/', 'z'};
    EXPECT_EQ(krv::gm_form_text(words), "ab/z");
}

}  // namespace
