/*
 * Checks the conversion between angles and 3 x 3 orientations, sine and cosine in degrees, and
 * frames built from one or two directions. Matrices are nine floats in column order, so the
 * columns are the X, Y and Z axes of the frame. D3_Matrix, working in double, serves as the
 * reference for the angles and for testing that a result is a rotation. Where a routine must
 * refuse its input, the matrix is filled with 9s beforehand and compared exactly afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "geometry/values/d3_matrix.h"
#include "geometry/values/mathlib_orientations.h"

namespace krv {
namespace {

using V3 = std::array<float, 3>;
using M3 = std::array<float, 9>;

// No unit axis has a component of 9, so even a partial write shows.
constexpr M3 kUntouched{9, 9, 9, 9, 9, 9, 9, 9, 9};

// j counts from 0: j = 2 starts at m[6], the Z column.
V3 column_of(const M3& m, int j) { return {m[3 * j], m[3 * j + 1], m[3 * j + 2]}; }

void expect_columns(const M3& m, const V3& x, const V3& y, const V3& z, float tolerance = 1e-6F) {
    const V3 want[3] = {x, y, z};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(m[3 * j + i], want[j][i], tolerance) << "row " << i << " column " << j;
    }
}

// Right-handed with unit columns.
void expect_rotation(const M3& m) {
    D3_Matrix d(std::vector<double>(m.begin(), m.end()));
    EXPECT_TRUE(d.isOrthonormal(1e-6)) << d;
    // A mirrored frame also has orthonormal columns, but its determinant is -1, so the sign needs
    // its own check.
    EXPECT_NEAR(d.determinant(), 1.0, 1e-6) << d;
}

TEST(MathlibOrientationsTest, AnglesThereAndBack) {
    M3 m{};
    GTORI1(m, V3{10, 20, 30});
    D3_Matrix rotated;
    rotated.rotate(10, 20, 30);
    const std::vector<double> want = rotated.asVector();  // column order
    for (std::size_t k = 0; k < 9; ++k) EXPECT_NEAR(m[k], want[k], 1e-6) << k;
    V3 angles{};
    PTORI1(m, angles);
    EXPECT_NEAR(angles[0], 10, 1e-4);
    EXPECT_NEAR(angles[1], 20, 1e-4);
    EXPECT_NEAR(angles[2], 30, 1e-4);

    struct Case {
        V3 in;
        V3 out;
    };
    // In the last row, with the middle angle at -90, the X and Z turns act about the same line.
    // (90, -90, 0) and (0, -90, 90) therefore describe one orientation, and the angles need not
    // come back as given.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-170, 45, 180}, {-170, 45, 180}},  // 180 stays, never -180
        {{90, -90, 0}, {0, -90, 90}},        // gimbal lock: Z takes the X angle
    };
    for (const Case& c : cases) {
        GTORI1(m, c.in);
        PTORI1(m, angles);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(angles[i], c.out[i], 1e-4) << c.in[0] << " " << c.in[1] << " " << i;
    }
}

TEST(MathlibOrientationsTest, MiddleAngleOfNinetyPutsTheXAngleIntoZ) {
    M3 m{};
    GTORI1(m, V3{10, 90, 30});
    V3 angles{};
    PTORI1(m, angles);
    EXPECT_EQ(angles[0], 0.0F);
    EXPECT_NEAR(angles[1], 90, 1e-4);
    M3 again{};
    // The angles differ from (10, 90, 30), so the proof that nothing was lost is that they rebuild
    // the same matrix.
    GTORI1(again, angles);
    for (std::size_t k = 0; k < 9; ++k) EXPECT_NEAR(again[k], m[k], 1e-6) << k;
}

TEST(MathlibOrientationsTest, SineAndCosine) {
    struct Case {
        float degrees;
        float s;
        float c;
    };
    // Angles close to a multiple of 90 are snapped to exact values: 0.00009 counts as 0 and
    // -90.0005 as -90. The s and c in the row for 89.9 are fillers that are not compared.
    const Case exact[] = {{0, 0, 1},       {0.00009F, 0, 1}, {90, 1, 0},  {-90.0005F, -1, 0},
                          {180, 0, -1},    {-180, 0, -1},    {89.9, 0, 0}};
    for (const Case& e : exact) {
        float s = 9;
        float c = 9;
        SINCOS(e.degrees, s, c);
        // The exact comparison works because the table entry was converted to the same float as
        // 89.9F.
        if (e.degrees == 89.9F) {
            EXPECT_NE(c, 0.0F);  // too far from 90 to be taken as it
            continue;
        }
        EXPECT_EQ(s, e.s) << e.degrees;
        EXPECT_EQ(c, e.c) << e.degrees;
    }
    float s = 0;
    float c = 0;
    SINCOS(270, s, c);  // no exact case: computed
    EXPECT_NEAR(s, -1, 1e-6);
    EXPECT_NEAR(c, 0, 1e-6);
    // The small remainder shows that 270 is not first brought round to -90.
    EXPECT_NE(c, 0.0F);
    SINCOS(30, s, c);
    EXPECT_FLOAT_EQ(s, 0.5F);
}

TEST(MathlibOrientationsTest, FramesFromDirections) {
    M3 m = kUntouched;
    int32_t ierr = -1;
    // X is ref x Z = (0, -1, 0) and Y is Z x X = (1, 0, 0), so Y points to the side of ref.
    ORNMAT(V3{0, 0, 1}, V3{1, 0, 0}, m, ierr);
    EXPECT_EQ(ierr, 0);
    expect_columns(m, {0, -1, 0}, {1, 0, 0}, {0, 0, 1});
    ORNMAT(V3{0, 0, 2}, V3{1, 1, 0}, m, ierr);
    EXPECT_EQ(column_of(m, 2), (V3{0, 0, 2}));  // Z as given, not normalised
    // A reference along Z, a null one and one only 1e-6 off the axis leave no usable cross
    // product.
    for (const V3& ref : {V3{0, 0, 3}, V3{0, 0, 0}, V3{1e-6F, 0, 1}}) {
        m = kUntouched;
        ORNMAT(V3{0, 0, 1}, ref, m, ierr);
        EXPECT_EQ(ierr, 204);
        EXPECT_EQ(m, kUntouched);
    }
    ORNMAT(V3{0, 0, 0}, V3{1, 0, 0}, m, ierr);
    EXPECT_EQ(ierr, 204);

    for (const V3& d : {V3{0, 0, 1}, V3{1, 0, 0}, V3{0, -3, 0}, V3{1, 2, 3}}) {
        m = kUntouched;
        DIRMAT(m, d, ierr);
        EXPECT_EQ(ierr, 0);
        expect_rotation(m);
        const float size = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        // Z is d brought to unit length: (1, 2, 3) has length 3.742 and gives (0.267, 0.535,
        // 0.802).
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(m[6 + i], d[i] / size, 1e-6);
    }
    m = kUntouched;
    DIRMAT(m, V3{0, 1e-6F, 0}, ierr);
    // DIRMAT reports a direction that is too short as 1, where ORNMAT uses 204.
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(m, kUntouched);
}

TEST(MathlibOrientationsTest, MakingOrthonormal) {
    // X keeps its direction, Y loses its share along X, so (1, 1, 0) becomes (0, 1, 0), and Z is
    // replaced by X x Y whatever it held.
    M3 m{2, 0, 0, 1, 1, 0, 5, 5, 5};
    int32_t ierr = -1;
    ORTHOG(m, ierr);
    EXPECT_EQ(ierr, 0);
    expect_columns(m, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});

    m = {0, 0, 3, 0, 0, 0, 1, 1, 1};  // a null Y
    ORTHOG(m, ierr);
    // An error of 1 still comes with a complete frame, so the matrix is usable either way.
    EXPECT_EQ(ierr, 1);
    expect_columns(m, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0});  // Y = (0, 1, 0) fixed the side of Z

    m = {0, 2, 0, 0, -5, 0, 0, 0, 0};  // Y along X: Z from X x (0, 1, 0), then from X x (1, 0, 0)
    ORTHOG(m, ierr);
    EXPECT_EQ(ierr, 1);
    expect_columns(m, {0, 1, 0}, {1, 0, 0}, {0, 0, -1});

    m = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    ORTHOG(m, ierr);
    EXPECT_EQ(ierr, 1);
    expect_columns(m, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
}

TEST(MathlibOrientationsTest, FrameWithAChosenAxis) {
    struct Case {
        // The absolute value names the column that receives d at unit length. A negative value
        // mirrors the frame: -3 with d along Z gives X = (-1, 0, 0) and a determinant of -1.
        int32_t iax;
        V3 d;
        V3 x;
        V3 y;
        V3 z;
        // d is normalised in the caller's variable too, so (0, 0, -2) comes back as (0, 0, -1).
        V3 d_after;
    };
    const Case cases[] = {
        {3, {0, 0, -2}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, -1}},
        {3, {0, 0, 5}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}},
        {-3, {0, 0, 5}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}},
        {1, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},  // a null direction
        {1, {0, 3, 0}, {0, 1, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        M3 m = kUntouched;
        V3 d = c.d;
        CSRTAX(m, d, c.iax);
        // A null direction leaves a matrix of zeros, not the identity.
        expect_columns(m, c.x, c.y, c.z);
        EXPECT_EQ(d, c.d_after) << c.iax;
    }
    M3 m = kUntouched;
    V3 d{1, 2, 2};
    CSRTAX(m, d, 2);
    expect_rotation(m);
    EXPECT_NEAR(m[4], 2.0F / 3, 1e-6);
}

TEST(MathlibOrientationsTest, ChosenAxisOutsideOneToThreeWritesOnlyTheIdentity) {
    // The smallest int32_t has no positive counterpart, so taking its absolute value as an int32_t
    // would overflow.
    for (const int32_t iax : {0, 4, -4, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        M3 m = kUntouched;
        V3 d{0, 0, 7};
        CSRTAX(m, d, iax);
        EXPECT_EQ(m, (M3{1, 0, 0, 0, 1, 0, 0, 0, 1})) << iax;
        // d keeps its length 7, as it is not normalised when the axis number is refused.
        EXPECT_EQ(d, (V3{0, 0, 7})) << iax;
    }
}

}  // namespace
}  // namespace krv
