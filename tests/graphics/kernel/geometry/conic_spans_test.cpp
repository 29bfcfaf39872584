// Real roots of polynomials and the conic spans built on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/kernel/geometry/conic_spans.h"
#include "graphics/kernel/geometry/polynomial_roots.h"
#include "graphics/kernel/kernel_fixture.h"

namespace krv::testing {
namespace {

// Roots as a sorted list, for comparing as sets.
std::vector<float> solved_roots(const std::vector<float>& c) {
    std::vector<float> out;
    int32_t count = 0;
    // The number of coefficients picks the solver: 3 quadratic, 4 cubic, otherwise quartic.
    // Coefficients run from the highest power down, and the last branch reads five, so a list of
    // another length must not come here.
    if (c.size() == 3) {
        std::array<float, 2> r{};
        GKPQUA({c[0], c[1], c[2]}, r, count);
        // The arrays have room for the most roots possible; just the first count entries are
        // answers.
        out.assign(r.begin(), r.begin() + count);
    } else if (c.size() == 4) {
        std::array<float, 3> r{};
        GKPCUB({c[0], c[1], c[2], c[3]}, r, count);
        out.assign(r.begin(), r.begin() + count);
    } else {
        std::array<float, 4> r{};
        GKPQRT({c[0], c[1], c[2], c[3], c[4]}, r, count);
        out.assign(r.begin(), r.begin() + count);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Compares within 1e-5 and ignores how often a root occurs, so a double root may be reported once
// or twice.
bool holds_root(const std::vector<float>& roots, float want) {
    return std::any_of(roots.begin(), roots.end(), [&](float r) { return std::fabs(r - want) < 1e-5f; });
}

// One polynomial and its expected roots. When exactly is false, roots beyond the listed ones are
// not held against the solver, as for the cubic whose leading coefficient is 1e-20.
struct RootCase {
    std::vector<float> coefficients;
    std::vector<float> roots;  // every one must be found
    bool exactly;              // and nothing else
};

TEST(PolynomialRoots, TableOfPolynomials) {
    // Leading zeros must lower the degree: {0, 2, 0} is 2x with the root 0, and {0, 0, 1, -3, 2}
    // given to the quartic solver is (x - 1)(x - 2).
    const RootCase cases[] = {
        {{1, 0, -1}, {-1, 1}, true},
        {{1, 0, 1}, {}, true},
        {{1, -3, 0}, {0, 3}, true},
        {{0, 2, 0}, {0}, true},
        {{1e-20f, 0, 1, -1}, {1}, false},
        {{1, -6, 11, -6}, {1, 2, 3}, true},
        {{1, -10, 35, -50, 24}, {1, 2, 3, 4}, true},
        {{1, 0, 0, 0, 1}, {}, true},
        {{0, 0, 1, -3, 2}, {1, 2}, true},
    };
    for (const RootCase& c : cases) {
        const std::vector<float> roots = solved_roots(c.coefficients);
        for (const float want : c.roots) EXPECT_TRUE(holds_root(roots, want)) << want << " of case " << c.coefficients[0];
        // The loop above finds missing roots, this one finds surplus ones; both are needed to
        // compare as sets.
        if (c.exactly) {
            for (const float got : roots) EXPECT_TRUE(holds_root(c.roots, got)) << got;
        }
    }
}

// One bad coefficient is enough, whether first, second or third, and each of the three solvers is
// asked once.
TEST(PolynomialRoots, NonFiniteCoefficientsGiveNoRoots) {
    EXPECT_TRUE(solved_roots({NAN, 1, 1}).empty());
    EXPECT_TRUE(solved_roots({1, INFINITY, 0, 1}).empty());
    EXPECT_TRUE(solved_roots({1, 2, NAN, 4, 5}).empty());
}

// A span is start x and y, middle x and y, shape, end x and y; the middle is the point at t = 0.5.
// For a circular arc of angle a the shape is the squared tangent of a / 4: 1 for 180 degrees,
// 0.171573 for 90. Shape 0 is a parabola.
constexpr ConicSpan kHalfCircle{100, 0, 0, 100, 1, -100, 0};

// Distance from the origin, so it suits only spans centred there, as kHalfCircle is.
float radius_of(const KernelPoint& p) { return std::hypot(p[0], p[1]); }

TEST(ConicSpans, TheHalfCircleIsEvaluatedOnTheCircle) {
    KernelPoint p{};
    GKCNEV(kHalfCircle, 0.0f, p);
    // Compared without tolerance: at 0, 0.5 and 1 the stored points themselves must come back. The
    // odd span below repeats this with values that floats cannot hold exactly.
    EXPECT_EQ(p, (KernelPoint{100, 0}));
    GKCNEV(kHalfCircle, 0.5f, p);
    EXPECT_EQ(p, (KernelPoint{0, 100}));
    GKCNEV(kHalfCircle, 1.0f, p);
    EXPECT_EQ(p, (KernelPoint{-100, 0}));
    for (int i = 0; i <= 64; ++i) {
        GKCNEV(kHalfCircle, static_cast<float>(i) / 64.0f, p);
        EXPECT_NEAR(radius_of(p), 100.0f, 1e-3f) << i;
    }
    // The ends are exact for any shape.
    const ConicSpan odd{1.1f, 2.3f, 5.7f, 9.1f, 0.37f, -3.3f, 7.9f};
    GKCNEV(odd, 0.0f, p);
    EXPECT_EQ(p, (KernelPoint{1.1f, 2.3f}));
    GKCNEV(odd, 1.0f, p);
    EXPECT_EQ(p, (KernelPoint{-3.3f, 7.9f}));
    GKCNEV(odd, 0.5f, p);
    EXPECT_EQ(p, (KernelPoint{5.7f, 9.1f}));
    // The derivative agrees with a difference quotient.
    KernelPoint a{}, b{}, d{};
    GKCNDV(odd, 0.3f, p, d);
    GKCNEV(odd, 0.299f, a);
    GKCNEV(odd, 0.301f, b);
    // The tolerance is wide because the rounding of two floats is divided by 0.002.
    EXPECT_NEAR(d[0], (b[0] - a[0]) / 0.002f, 0.05f);
    EXPECT_NEAR(d[1], (b[1] - a[1]) / 0.002f, 0.05f);
}

TEST(ConicSpans, HalvesSubSpansAndArcTests) {
    ConicSpan first{}, second{};
    // The cut is at the middle point, so each half is a quarter circle.
    GKCNHV(kHalfCircle, first, second);
    EXPECT_NEAR(first[4], 0.171573f, 1e-6f);
    EXPECT_NEAR(second[4], 0.171573f, 1e-6f);
    // The first half must end exactly where the second starts, or the outline would have a gap.
    EXPECT_EQ(first[5], 0.0f);
    EXPECT_EQ(second[0], 0.0f);
    // The middle of the first quarter lies at 45 degrees, x = 100 x 0.707107.
    EXPECT_NEAR(first[2], 70.7107f, 1e-3f);
    EXPECT_TRUE(GKCNCI(first, 0.01f));
    EXPECT_TRUE(GKCNCI(second, 0.01f));
    EXPECT_TRUE(GKCNCI(kHalfCircle, 0.01f));
    EXPECT_FALSE(GKCNCI(ConicSpan{100, 0, 0, 100, 0, -100, 0}, 0.01f));  // a parabola
    EXPECT_FALSE(GKCNCI(ConicSpan{100, 0, 30, 100, 1, -100, 0}, 0.01f));  // off the bisector

    ConicSpan whole{};
    GKCNSB(kHalfCircle, 0.0f, 1.0f, whole);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_NEAR(whole[i], kHalfCircle[i], 1e-4f) << i;
    ConicSpan part{};
    // The part has its own t from 0 to 1; its start is the whole span's point at 0.25, and the
    // points between must stay on the circle.
    GKCNSB(kHalfCircle, 0.25f, 0.75f, part);
    KernelPoint p{}, q{};
    GKCNEV(kHalfCircle, 0.25f, q);
    EXPECT_NEAR(part[0], q[0], 1e-4f);
    for (int i = 0; i <= 8; ++i) {
        GKCNEV(part, static_cast<float>(i) / 8.0f, p);
        EXPECT_NEAR(radius_of(p), 100.0f, 1e-3f);
    }

    std::array<KernelPoint, 4> hull{};
    GKCNHL(kHalfCircle, hull);
    // The inner corners are the middle (0, 100) moved by the chord (200, 0) to either side.
    EXPECT_EQ(hull[1], (KernelPoint{200, 100}));
    EXPECT_EQ(hull[2], (KernelPoint{-200, 100}));
    // True means the point is farther away than the distance given: (0, 300) is 200 above the arc
    // and (0, -50) is 50 below its chord, while (0, 95) is just 5 from the arc.
    EXPECT_TRUE(GKCNFR(kHalfCircle, {0, 300}, 10.0f));
    EXPECT_TRUE(GKCNFR(kHalfCircle, {0, -50}, 10.0f));
    EXPECT_FALSE(GKCNFR(kHalfCircle, {0, 95}, 10.0f));
}

TEST(ConicSpans, CrossingsExtremesAndNearestPoints) {
    std::array<float, 2> t{};
    int32_t count = 0;
    // Axis 1 is x and axis 2 is y. The line x = 50 meets the arc once, at y = sqrt(10000 - 2500) =
    // 86.6025.
    ASSERT_TRUE(GKCNAX(kHalfCircle, 1, 50.0f, t, count));
    ASSERT_EQ(count, 1);
    KernelPoint p{};
    GKCNEV(kHalfCircle, t[0], p);
    EXPECT_NEAR(p[1], 86.6025f, 1e-3f);
    // The arc rises to y = 100, so 150 is out of reach, and the count must be set to 0.
    EXPECT_FALSE(GKCNAX(kHalfCircle, 2, 150.0f, t, count));
    EXPECT_EQ(count, 0);
    // Crossings at the ends are not reported.
    EXPECT_FALSE(GKCNAX(kHalfCircle, 2, 0.0f, t, count));
    // The one place where y turns is the top, at the middle of the span.
    ASSERT_TRUE(GKCNEX(kHalfCircle, 2, t, count));
    EXPECT_NEAR(t[0], 0.5f, 1e-5f);

    float at = 0.0f;
    EXPECT_NEAR(GKCNNP(kHalfCircle, {0, 150}, at, p), 50.0f, 1e-3f);
    EXPECT_NEAR(at, 0.5f, 1e-4f);
    // Against a fine search along a span of another shape.
    const ConicSpan odd{0, 0, 40, 60, 0.4f, 90, 10};
    // Points above the arc, under it and beyond either end, so that the nearest place may be
    // inside the span or at an end.
    for (const KernelPoint q : {KernelPoint{30, 80}, KernelPoint{50, 20}, KernelPoint{-20, 10}, KernelPoint{95, 40}}) {
        float best = 1e30f;
        for (int i = 0; i <= 20000; ++i) {
            GKCNEV(odd, static_cast<float>(i) / 20000.0f, p);
            best = std::min(best, std::hypot(p[0] - q[0], p[1] - q[1]));
        }
        // The search above left its last point in p; GKCNNP replaces it, and the next check
        // confirms that this point really lies at the distance answered.
        EXPECT_NEAR(GKCNNP(odd, q, at, p), best, 2e-3f) << q[0] << "," << q[1];
        EXPECT_NEAR(std::hypot(p[0] - q[0], p[1] - q[1]), best, 2e-3f);
    }
}

TEST(ConicSpans, IntersectionsOfSpansAndSegments) {
    // Two half circles of radius 100 about (0, 0) and (100, 0) meet at (50, 86.6).
    const ConicSpan other{200, 0, 100, 100, 1, 0, 0};
    // p goes in near the crossing and comes back as the crossing itself.
    KernelPoint p{45, 80};
    float ta = 0, tb = 0;
    ASSERT_TRUE(GKCNXX(kHalfCircle, other, p, ta, tb));
    EXPECT_NEAR(p[0], 50.0f, 1e-2f);
    EXPECT_NEAR(p[1], 86.6025f, 1e-2f);

    float sa = 0, sb = 0;
    EXPECT_TRUE(GKSGSG({0, 0, 10, 10}, {0, 10, 10, 0}, p, sa, sb));
    EXPECT_NEAR(p[0], 5.0f, 1e-5f);
    EXPECT_NEAR(sa, 0.5f, 1e-6f);
    EXPECT_NEAR(sb, 0.5f, 1e-6f);
    // Parallel segments have no common point, and collinear ones no single one; both answer false.
    EXPECT_FALSE(GKSGSG({0, 0, 10, 0}, {0, 5, 10, 5}, p, sa, sb));
    EXPECT_FALSE(GKSGSG({0, 0, 10, 0}, {20, 0, 30, 0}, p, sa, sb));  // collinear

    // Tangents at A and D meeting at T = (50, 50), BC crossing the median at
    // (50, 25): the middle halfway to T, shape 0 (a parabola).
    ConicSpan made{};
    ASSERT_TRUE(GKCNTG({KernelPoint{0, 0}, KernelPoint{25, 25}, KernelPoint{75, 25}, KernelPoint{100, 0}}, made));
    EXPECT_NEAR(made[2], 50.0f, 1e-4f);
    EXPECT_NEAR(made[3], 25.0f, 1e-4f);
    EXPECT_NEAR(made[4], 0.0f, 1e-5f);
    // Tangents on opposite sides of the chord: a straight span.
    EXPECT_FALSE(GKCNTG({KernelPoint{0, 0}, KernelPoint{25, 25}, KernelPoint{75, -25}, KernelPoint{100, 0}}, made));
    // Even on false the span is filled in: its middle is the middle of the chord, (50, 0), and its
    // shape is 0, so a caller can draw it.
    EXPECT_EQ(made, (ConicSpan{0, 0, 50, 0, 0, 100, 0}));
}

// Flattening reads and writes Kestro elements; these helpers carry lists of reals into and out of
// them.
class ConicFlattening : public KernelTest {
protected:
    int32_t element_of(const std::vector<float>& values) {
        int32_t e = 0;
        HCRTEL(kernel_state().area, 0, 0, e);
        // An empty list leaves the new element at length 0, ready to receive output.
        if (!values.empty()) HPUTRA(e, 1, values, static_cast<int32_t>(values.size()));
        return e;
    }
    static std::vector<float> reals_of_element(int32_t e) {
        const KestroRealWords w = HQRXIR(e);
        std::vector<float> v;
        // Copied value by value, so the result stays as it is when the same element is written
        // again.
        for (std::size_t i = 0; i < w.size(); ++i) v.push_back(w[i]);
        return v;
    }
};

TEST_F(ConicFlattening, TheHalfCircleWithinTheTolerance) {
    const int32_t data = element_of({100, 0, 0, 100, 1, -100, 0});
    const int32_t out = element_of({});
    GKCNFL(data, 0.1f, out);
    const std::vector<float> points = reals_of_element(out);
    // 48 points of two reals, so 47 chords.
    ASSERT_EQ(points.size(), 96u);
    EXPECT_EQ(points[0], 100.0f);
    EXPECT_EQ(points[94], -100.0f);
    EXPECT_EQ(points[95], 0.0f);
    for (std::size_t i = 0; i + 3 < points.size(); i += 2) {
        const KernelPoint mid{(points[i] + points[i + 2]) / 2, (points[i + 1] + points[i + 3]) / 2};
        // The middle of a chord is where it sags most from the circle. Chords of about 3.8 degrees
        // sag some 0.056, which leaves room under 0.1 for uneven steps.
        EXPECT_LT(100.0f - radius_of(mid), 0.1f) << i;
        EXPECT_NEAR(radius_of({points[i + 2], points[i + 3]}), 100.0f, 1e-3f);
    }
}

TEST_F(ConicFlattening, StraightClosedAndExtremeSpans) {
    const int32_t out = element_of({});
    // The middle lies on the chord, so two points are enough whatever the length.
    GKCNFL(element_of({0, 0, 2500, 0, 0, 5000, 0}), 1000.0f, out);
    EXPECT_EQ(reals_of_element(out), (std::vector<float>{0, 0, 5000, 0}));
    // A span that closes on itself is cut at its middle first.
    GKCNFL(element_of({0, 0, 10, 0, 0, 0, 0}), 0.5f, out);
    std::vector<float> points = reals_of_element(out);
    bool through_middle = false;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) through_middle |= points[i] == 10.0f && points[i + 1] == 0.0f;
    EXPECT_TRUE(through_middle);
    // A tolerance near 0 asks for no more than a piece may hold.
    GKCNFL(element_of({100, 0, 0, 100, 1, -100, 0}), 1e-30f, out);
    // Two reals for the start point and two for each further point of a single piece. The same
    // bound must hold for a tolerance of 0 and for a NaN in the middle point, where the points
    // themselves are not checked.
    EXPECT_LE(HQLNIR(out), 2 + 2 * kMostPiecePoints);
    GKCNFL(element_of({100, 0, 0, 100, 1, -100, 0}), 0.0f, out);
    EXPECT_LE(HQLNIR(out), 2 + 2 * kMostPiecePoints);
    GKCNFL(element_of({100, 0, 0, NAN, 1, -100, 0}), 0.1f, out);
    EXPECT_LE(HQLNIR(out), 2 + 2 * kMostPiecePoints);
}

TEST_F(ConicFlattening, CubicPiecesFollowTheArcs) {
    const int32_t cubic = element_of({});
    GKCNCB(element_of({100, 0, 0, 100, 1, -100, 0}), cubic);
    // The half circle is halved once: its quarters are within the limit.
    EXPECT_EQ(HQLNIR(cubic), 2 + 2 * 6);
    const int32_t out = element_of({});
    GKCBFL(cubic, 0.01f, out);
    const std::vector<float> points = reals_of_element(out);
    ASSERT_GT(points.size(), 10u);
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        // Wider than the flattening tolerance of 0.01, because a cubic follows a circle only
        // approximately.
        EXPECT_NEAR(radius_of({points[i], points[i + 1]}), 100.0f, 0.05f) << i;
    }
    EXPECT_NEAR(points[points.size() - 2], -100.0f, 1e-4f);
}

TEST(ConicSpans, SizeOfIntegerConicData) {
    const std::vector<int32_t> data{3, -4, 0, 10, 0, 20, 0};
    // w 0: o = round((17, 4) / 4) = (4, 1), so M + o is (4, 11).
    EXPECT_EQ(GKCNMX(data, 7), 20);
    const std::vector<int32_t> closed{5, 5, 0, 0, 9, 5, 5};
    // Start and end are equal, which makes o zero. The 9 is the shape, not a coordinate, and must
    // not count.
    EXPECT_EQ(GKCNMX(closed, 7), 5);
    // With a length of 2 just the start point is measured: the larger of 3 and |-4|.
    EXPECT_EQ(GKCNMX(data, 2), 4);
}

}  // namespace
}  // namespace krv::testing
