/*
 * Checks the vector type from plain arithmetic up to the questions asked of directions: length,
 * unit vector, angle, parallel and perpendicular tests, projection and choice of axes. Most tests
 * walk a table of cases, and a failing case prints its input. Three things recur: the zero vector
 * has a defined answer instead of a NaN, extreme magnitudes must not overflow or vanish when
 * squared, and ties between components are settled by a fixed order. Comparison is exact, even bit
 * for bit, where rounding is part of what is promised.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>

#include "geometry/values/d3_point_vector.h"
#include "tests/geometry/values/value_checks.h"

namespace {

// The axis constants are compile-time values, ready before any start-up code.
static_assert(D3_XAxis == D3_Vector(1, 0, 0) && D3_MinusXAxis == D3_Vector(-1, 0, 0));
static_assert(D3_YAxis == D3_Vector(0, 1, 0) && D3_MinusYAxis == D3_Vector(0, -1, 0));
static_assert(D3_ZAxis == D3_Vector(0, 0, 1) && D3_MinusZAxis == D3_Vector(0, 0, -1));
// Evaluating this at compile time also holds cross() and the comparison to being constexpr.
static_assert(D3_XAxis.cross(D3_YAxis) == D3_ZAxis);

TEST(D3VectorTest, IndexAnythingButZeroOrOneReachesZ) {
    D3_Vector v(1, 2, 3);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    // No index is out of range: whatever is neither 0 nor 1 reads z, and the write through v[7]
    // below changes z as well.
    for (int i : {2, 3, -1, 1000}) EXPECT_EQ(v[i], 3) << i;
    v[7] = 9;
    EXPECT_EQ(v, D3_Vector(1, 2, 9));
    v.set(4, 5, 6);
    v.setY(-5);
    EXPECT_EQ(v, D3_Vector(4, -5, 6));
}

TEST(D3VectorTest, Arithmetic) {
    const D3_Vector a(1, 2, 3);
    const D3_Vector b(-4, 0.5, 2);
    EXPECT_EQ(a + b, D3_Vector(-3, 2.5, 5));
    EXPECT_EQ(a - b, D3_Vector(5, 1.5, 1));
    EXPECT_EQ(-a, D3_Vector(-1, -2, -3));
    EXPECT_EQ(a * 2, D3_Vector(2, 4, 6));
    EXPECT_EQ(2 * a, a * 2);
    EXPECT_EQ(a / 2, D3_Vector(0.5, 1, 1.5));
    EXPECT_EQ(a.dot(b), -4 + 1 + 6);
    D3_Vector c = a;
    // The compound operators return the object itself and not a copy, so calls can be chained.
    EXPECT_EQ(&(c += b), &c);
    EXPECT_EQ(c, a + b);
    c *= 2;
    EXPECT_EQ(c, D3_Vector(-6, 5, 10));
    c /= 4;
    EXPECT_EQ(c, D3_Vector(-1.5, 1.25, 2.5));
    // The vector made from two points leads from the first to the second: (2 - 1, 3 - 1, 4 - 1).
    EXPECT_EQ(D3_Vector(D3_Point(1, 1, 1), D3_Point(2, 3, 4)), D3_Vector(1, 2, 3));
    EXPECT_EQ(a.asPoint(), D3_Point(1, 2, 3));
}

TEST(D3VectorTest, CrossProductIsRightHandedAndOrthogonal) {
    EXPECT_EQ(D3_YAxis.cross(D3_ZAxis), D3_XAxis);
    EXPECT_EQ(D3_ZAxis.cross(D3_XAxis), D3_YAxis);
    EXPECT_EQ(D3_YAxis.cross(D3_XAxis), D3_MinusZAxis);
    const D3_Vector a(1.5, -2, 0.25);
    const D3_Vector b(3, 7, -1);
    const D3_Vector c = cross(a, b);
    EXPECT_EQ(c, a.cross(b));
    // The terms are written out by hand and give (0.25, 2.25, 16.5). All of them are exact in
    // binary, so plain equality is enough.
    EXPECT_EQ(c, D3_Vector(-2 * -1 - 0.25 * 7, 0.25 * 3 - 1.5 * -1, 1.5 * 7 - -2 * 3));
    EXPECT_NEAR(c.dot(a), 0, 1e-12);
    EXPECT_NEAR(c.dot(b), 0, 1e-12);
    EXPECT_TRUE(a.cross(a).isZero());
}

TEST(D3VectorTest, DivisionByZeroIsNotGuarded) {
    // Division follows the floating-point rules: 1 / 0 and -1 / 0 are infinities with the sign of
    // the numerator, and 0 / 0 is NaN.
    const D3_Vector q = D3_Vector(1, -1, 0) / 0.0;
    EXPECT_EQ(q.x(), kInf);
    EXPECT_EQ(q.y(), -kInf);
    EXPECT_TRUE(std::isnan(q.z()));
    D3_Vector v(2, 0, 0);
    v /= 0.0;
    EXPECT_EQ(v.x(), kInf);
}

TEST(D3VectorTest, LengthAndUnit) {
    struct Case {
        D3_Vector v;
        double length;
        D3_Vector unit;
    };
    const Case cases[] = {
        {{3, 4, 0}, 5, {0.6, 0.8, 0}},
        {{0, 0, -2}, 2, {0, 0, -1}},
        {{0, 0, 0}, 0, {0, 0, 0}},
        {{-0.0, -0.0, -0.0}, 0, {0, 0, 0}},
        // Beyond the reach of a plain sum of squares, which would lose them.
        {{3e-200, 4e-200, 0}, 5e-200, {0.6, 0.8, 0}},
        {{3e200, 0, 4e200}, 5e200, {0.6, 0, 0.8}},
        {{std::numeric_limits<double>::denorm_min(), 0, 0}, std::numeric_limits<double>::denorm_min(), {1, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.v.length(), c.length) << c.v;
        expect_near(c.v.unit(), c.unit, 1e-15);
        // Dividing a zero vector by its length would be 0 / 0, so the unit vector of zero has to
        // be zero itself.
        EXPECT_FALSE(std::isnan(c.v.unit().x())) << c.v;
    }
    // Ordinary lengths are the plain square root, bit for bit.
    const D3_Vector v(1.1, -2.3, 0.7);
    // Compared with == on purpose: the care taken for extreme sizes must not change the last bit
    // of an ordinary length.
    EXPECT_EQ(v.length(), std::sqrt(1.1 * 1.1 + 2.3 * 2.3 + 0.7 * 0.7));
    EXPECT_EQ(D3_Vector(kInf, 0, 0).length(), kInf);
    EXPECT_TRUE(std::isnan(D3_Vector(std::nan(""), 0, 0).length()));
}

TEST(D3VectorTest, UnitIsTheThreeQuotientsBitForBit) {
    // x and y are divided as a pair: each must be the quotient one division
    // gives, at every scale and sign.
    std::mt19937_64 random(20270103);
    // Powers of ten from -300 to 300 reach far past the point, near 154 on either side, where
    // squares overflow or lose their digits, so ordinary and extreme lengths both occur. The fixed
    // seed repeats the same vectors for each run.
    std::uniform_real_distribution<double> exponent(-300.0, 300.0);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    // One vector in three has z exactly zero, so the third quotient is also tested with a zero
    // numerator.
    for (int i = 0; i < 20000; ++i) {
        const double scale = std::pow(10.0, exponent(random));
        const D3_Vector v(mantissa(random) * scale, mantissa(random) * scale,
                          i % 3 == 0 ? 0.0 : mantissa(random) * scale);
        const double size = v.length();
        const D3_Vector u = v.unit();
        if (size == 0.0) {
            EXPECT_TRUE(u.isZero());
            continue;
        }
        const double want[] = {v.x() / size, v.y() / size, v.z() / size};
        // Comparing the bits is stricter than ==, which would let -0 pass for 0.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(std::bit_cast<uint64_t>(u[k]), std::bit_cast<uint64_t>(want[k])) << v;
    }
}

TEST(D3VectorTest, PositiveNormalNumbersAreTheOrdinarySumsOfSquares) {
    // min() is the smallest positive normal number, not the most negative one. The double just
    // below it is subnormal, and the case table expects a refusal there.
    const double lowest = std::numeric_limits<double>::min();
    const double highest = std::numeric_limits<double>::max();
    const struct {
        double value;
        bool normal;
    } cases[] = {
        {lowest, true},
        {std::nextafter(lowest, 0.0), false},
        {std::nextafter(lowest, 1.0), true},
        {1.0, true},
        {highest, true},
        {std::nextafter(highest, 0.0), true},
        {kInf, false},
        {0.0, false},
        {-0.0, false},
        {std::numeric_limits<double>::denorm_min(), false},
        {-1.0, false},
        {-lowest, false},
        {-kInf, false},
        {std::nan(""), false},
        {-std::nan(""), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_positive_normal(c.value), c.normal) << c.value;
        // The helper must agree with the plain range check it stands for. A NaN fails both
        // comparisons, so it is refused here as well.
        EXPECT_EQ(is_positive_normal(c.value), c.value >= lowest && c.value <= highest) << c.value;
    }
}

TEST(D3VectorTest, IsZeroAndEqualityAreExact) {
    EXPECT_TRUE(D3_Vector().isZero());
    EXPECT_TRUE(D3_Vector(-0.0, 0, -0.0).isZero());
    EXPECT_FALSE(D3_Vector(0, 1e-300, 0).isZero());
    // Doubles near 3 are about 4.4e-16 apart, so adding 4e-16 gives the next one up and not 3
    // again.
    EXPECT_NE(D3_Vector(1, 2, 3), D3_Vector(1, 2, 3 + 4e-16));
    EXPECT_EQ(D3_Vector(-0.0, 0, 0), D3_Vector());
}

TEST(D3VectorTest, Angle) {
    struct Case {
        D3_Vector a;
        D3_Vector b;
        double angle;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, kPi / 2},
        {{1, 0, 0}, {-1, 0, 0}, kPi},
        {{1, 0, 0}, {5, 0, 0}, 0},
        {{1, 1, 0}, {1, 0, 0}, kPi / 4},
        {{1, 0, 0}, {-1, 1, 0}, 3 * kPi / 4},
        {{0, 0, 0}, {1, 2, 3}, 0},
        {{1, 2, 3}, {0, 0, 0}, 0},
        // Negative zeros make a dot product of -0, whose atan2 would be pi.
        {{-0.0, -0.0, -0.0}, {1, 1, 1}, 0},
        // Near-parallel: the cross product keeps the tiny angle that an
        // arc cosine of the dot product would round away.
        {{1, 0, 0}, {1, 1e-9, 0}, 1e-9},
        {{1e6, 0, 0}, {1e6, 0, 1e-6}, 1e-12},
        {{1, 0, 0}, {-1, 1e-9, 0}, kPi - 1e-9},
    };
    for (const Case& c : cases) {
        const double got = c.a.angle(c.b);
        // The margin is relative, about 3e-13 at pi but only 1e-22 for the angle 1e-9, so a result
        // of 0 for a tiny angle would fail. Where 0 is expected, 1e-300 is all that is allowed.
        EXPECT_NEAR(got, c.angle, c.angle * 1e-13 + 1e-300) << c.a << c.b;
        EXPECT_GE(got, 0);
        EXPECT_LE(got, kPi);
        // Swapping the vectors only reverses the cross product, so the angle has to match exactly.
        EXPECT_EQ(got, c.b.angle(c.a)) << c.a << c.b;
    }
}

TEST(D3VectorTest, DirectionTests) {
    struct Case {
        D3_Vector a;
        D3_Vector b;
        double tolerance;
        bool parallel;
        bool anti_parallel;
        bool perpendicular;
    };
    const Case cases[] = {
        {{1, 0, 0}, {2, 0, 0}, 0, true, false, false},
        {{1, 0, 0}, {-1, 0, 0}, 0.01, false, true, false},
        {{1, 0, 0}, {0, 0, 3}, 0, false, false, true},
        {{1, 0, 0}, {1, 0.01, 0}, 0.01, true, false, false},    // angle 0.0099997
        {{1, 0, 0}, {1, 0.0101, 0}, 0.01, false, false, false},  // angle 0.0100997
        {{1, 0, 0}, {-1, 0.005, 0}, 0.01, false, true, false},
        {{1, 0, 0}, {0.005, 1, 0}, 0.01, false, false, true},
        {{1, 0, 0}, {0.02, 1, 0}, 0.01, false, false, false},
        // The zero vector is at angle 0 to everything.
        {{0, 0, 0}, {0, 1, 0}, 0, true, false, false},
        {{0, 0, 0}, {0, 0, 0}, 0, true, false, false},
        // A negative tolerance passes nothing.
        {{1, 0, 0}, {2, 0, 0}, -0.1, false, false, false},
    };
    // The tolerance is an angle in radians and the bound is included, so 0 still accepts exact
    // directions. The three tests compare the angle with 0, pi and pi / 2: (0.02, 1, 0) is about
    // 0.02 off the right angle and fails at 0.01.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.isParallel(c.b, c.tolerance), c.parallel) << c.a << c.b;
        EXPECT_EQ(c.a.isAntiParallel(c.b, c.tolerance), c.anti_parallel) << c.a << c.b;
        EXPECT_EQ(c.a.isPerpendicular(c.b, c.tolerance), c.perpendicular) << c.a << c.b;
    }
}

TEST(D3VectorTest, IsEqualNeedsLengthAndDirection) {
    const D3_Vector a(3, 4, 0);
    EXPECT_TRUE(a.isEqual({3, 4, 0}, 0, 0));
    EXPECT_TRUE(a.isEqual({3.003, 4.004, 0}, 0.01, 1e-9));
    EXPECT_FALSE(a.isEqual({3.03, 4.04, 0}, 0.01, 1e-9));
    EXPECT_FALSE(a.isEqual({4, 3, 0}, 0.01, 0.1));  // same length, 0.284 radians apart
    EXPECT_TRUE(a.isEqual({4, 3, 0}, 0.01, 0.3));
    // The lengths agree, but the opposite direction is pi away.
    EXPECT_FALSE(a.isEqual(-a, 0.01, 0.1));
}

TEST(D3VectorTest, ProjectionSplitsIntoParallelAndPerpendicularParts) {
    const D3_Vector v(3, -2, 5);
    for (const D3_Vector& q : {D3_Vector(1, 0, 0), D3_Vector(2, 2, 1), D3_Vector(-1e-3, 4e-3, 2e-3)}) {
        const D3_Vector along = v.projectOnto(q);
        const D3_Vector across = v.perpendicularPart(q);
        // The projection may point against q: for the third one the dot product is -0.003 - 0.008
        // + 0.01 = -0.001, so both senses are accepted.
        EXPECT_TRUE(along.isParallel(q, 1e-12) || along.isAntiParallel(q, 1e-12)) << q;
        EXPECT_NEAR(across.dot(q), 0, 1e-12) << q;
        expect_near(along + across, v, 1e-12);
    }
    EXPECT_EQ(v.projectOnto({1, 0, 0}), D3_Vector(3, 0, 0));
    // With no direction to project on, the parallel part is zero and the perpendicular part is the
    // whole of v, so the two still add up to v. A NaN direction also gives a zero projection.
    EXPECT_EQ(v.projectOnto({0, 0, 0}), D3_Vector());
    EXPECT_EQ(v.perpendicularPart({0, 0, 0}), v);
    EXPECT_EQ(v.projectOnto({std::nan(""), 0, 0}), D3_Vector());
}

TEST(D3VectorTest, NearestAxis) {
    struct Case {
        D3_Vector v;
        D3_Vector axis;
    };
    const Case cases[] = {
        {{1, 1, 0}, D3_XAxis},        {{0, 1, 1}, D3_YAxis},        {{0, 0, -2}, D3_MinusZAxis},
        {{0, 0, 0}, D3_XAxis},        {{1, -1, 1}, D3_XAxis},       {{-2, 2, -2}, D3_MinusXAxis},
        {{-3, 1, 2}, D3_MinusXAxis},  {{0.5, -3, 2}, D3_MinusYAxis}, {{0, -1, 1}, D3_MinusYAxis},
        {{0.1, 0.2, 5}, D3_ZAxis},    {{0, 0.9, -1}, D3_MinusZAxis}, {{2, 0, 2}, D3_XAxis},
    };
    // The component of largest size wins and its sign is kept. On a tie x goes before y and y
    // before z, so (-2, 2, -2) gives -x and (0, -1, 1) gives -y. The zero vector ends at +x.
    for (const Case& c : cases) EXPECT_EQ(c.v.nearestAxis(), c.axis) << c.v;
}

TEST(D3VectorTest, ProjectionAxesCrossToTheDominantAxis) {
    struct Case {
        D3_Vector v;
        int i;
        int j;
        D3_Vector dominant;
    };
    const Case cases[] = {
        {{5, 1, 1}, 1, 2, D3_XAxis},   {{1, 5, 1}, 2, 0, D3_YAxis},   {{1, 1, 5}, 0, 1, D3_ZAxis},
        {{-5, 1, 1}, 2, 1, D3_MinusXAxis}, {{1, -5, 1}, 0, 2, D3_MinusYAxis}, {{0, 0, -5}, 1, 0, D3_MinusZAxis},
        {{2, 2, 2}, 2, 0, D3_YAxis},   // y wins the tie with x and keeps the tie with z
        {{-2, 2, 0}, 2, 0, D3_YAxis},  {{2, -2, 1}, 0, 2, D3_MinusYAxis}, {{0, 0, 0}, 2, 0, D3_YAxis},
    };
    // The two indices name the axes left after dropping the dominant one, ordered so that their
    // cross product points along it with its sign: 1, 2 for +x but 2, 1 for -x. Ties go
    // differently from nearestAxis: y comes first here, so (2, 2, 2) and the zero vector both give
    // +y.
    for (const Case& c : cases) {
        int i = -1;
        int j = -1;
        c.v.projectionAxes(i, j);
        EXPECT_EQ(i, c.i) << c.v;
        EXPECT_EQ(j, c.j) << c.v;
        D3_Vector ei;
        D3_Vector ej;
        // An index selects the component to set, which turns i and j into unit vectors, so the
        // order of the pair is tested as well as its members.
        ei[i] = 1;
        ej[j] = 1;
        EXPECT_EQ(ei.cross(ej), c.dominant) << c.v;
    }
}

TEST(D3VectorTest, PrintsWithTrailingBlank) {
    std::ostringstream out;
    out << D3_Vector(1, 2, 3) << "|" << D3_Vector(-0.5, 1e20, 1.0 / 3);
    // The blank after the bracket belongs to the vector's own print, so whatever follows it in a
    // stream is already set apart. The numbers use the stream's default of six digits.
    EXPECT_EQ(out.str(), "D3_Vector[1, 2, 3] |D3_Vector[-0.5, 1e+20, 0.333333] ");
}

}  // namespace
