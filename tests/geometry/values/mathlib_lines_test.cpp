/*
 * Runs the line, segment, arc and direction routines on simple figures with known answers.
 * Nearest-point routines return parameters along each curve, a distance and a code per curve,
 * where 0 means no candidate and 4 a point away from any end. Failures show up as a non-zero ierr,
 * zero codes or very large distances, and the tests check what the outputs hold in those cases
 * too. The last test turns on a trace flag and captures stderr, so it has to clear the flag again
 * for whatever runs after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "geometry/values/mathlib_lines.h"
#include "runtime/trace/trace_flags.h"

namespace krv::mathlib_lines_checks {
namespace {

using V3 = std::array<float, 3>;

constexpr V3 kZero{0, 0, 0};
constexpr V3 kAlongX{1, 0, 0};
constexpr V3 kAlongY{0, 1, 0};
constexpr V3 kAlongZ{0, 0, 1};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Callers working at larger radii pass a wider tol: near 1000 neighbouring floats are about 6e-5
// apart, so the default would demand exact equality.
void expect_components(const V3& v, const V3& expected, float tol = 1e-5F) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(v[i], expected[i], tol) << "component " << i;
}

TEST(MathlibLinesTest, DisupdKeepsTheBetterCandidate) {
    // The candidate (dnew, snew) with codes j1 and j2 is offered to the store, and taken is the
    // expected return value. Against a stored 10, a distance of 8.5 wins outright, while 9.5 is
    // within 1 and counts as a tie. The codes decide a tie first, since code 1 wins even with the
    // farther parameter 9, and the parameter decides when the codes are equal.
    struct Case {
        float dnew;
        float snew;
        int32_t j1;
        int32_t j2;
        bool taken;
    };
    // Stored: distance 10 at parameter 5, codes (4, 4).
    const Case cases[] = {
        {8.5F, 9.0F, 4, 4, true},    // more than 1 nearer
        {9.5F, 9.0F, 4, 4, false},   // a tie, the new one farther along
        {9.5F, 2.0F, 4, 4, true},    // a tie won by the nearer parameter
        {9.5F, 9.0F, 1, 4, true},    // a tie won by a point beyond an end
        {12.0F, 0.0F, 4, 4, false},  // farther
        {1.0F, 0.0F, 0, 4, false},   // a code 0 never counts
    };
    for (const Case& c : cases) {
        // The store is rebuilt for each case because an accepted candidate overwrites it.
        float d = 10.0F;
        float s = 5.0F;
        int32_t i1 = 4;
        int32_t i2 = 4;
        EXPECT_EQ(DISUPD(d, s, i1, i2, c.dnew, c.snew, c.j1, c.j2), c.taken) << c.dnew << " " << c.snew;
        // A refused candidate must leave the store as it was.
        EXPECT_EQ(d, c.taken ? c.dnew : 10.0F);
        EXPECT_EQ(i1, c.taken ? c.j1 : 4);
    }
    // With nothing stored the first counting candidate is taken; one that
    // does not count marks the store empty.
    float d = 0.0F;
    float s = 0.0F;
    int32_t i1 = 0;
    int32_t i2 = 0;
    // One zero code out of the two is enough to refuse the candidate. The store then holds 1.0E10,
    // so that the next real distance, 3, is accepted.
    EXPECT_FALSE(DISUPD(d, s, i1, i2, 3.0F, 1.0F, 2, 0));
    EXPECT_EQ(d, 1.0E10F);
    EXPECT_EQ(s, 1.0E10F);
    EXPECT_TRUE(DISUPD(d, s, i1, i2, 3.0F, 1.0F, 2, 3));
    EXPECT_EQ(i1, 2);
    EXPECT_EQ(i2, 3);
}

TEST(MathlibLinesTest, VecrotTurnsFromOneDirectionToAnother) {
    V3 out{};
    int32_t ierr = -1;
    // The target direction is passed before the starting one. Turning X to Y is +90 degrees about
    // Z, and that takes Y to -X.
    VECROT(out, kAlongY, kAlongY, kAlongX, kAlongZ, ierr);
    EXPECT_EQ(ierr, 0);
    expect_components(out, {-1, 0, 0});

    // The same direction: unchanged.
    VECROT(out, V3{0.3F, 0.4F, 0.5F}, kAlongX, kAlongX, kAlongZ, ierr);
    EXPECT_EQ(ierr, 0);
    expect_components(out, {0.3F, 0.4F, 0.5F});

    // Opposite directions turn half round about an axis across from and ref.
    VECROT(out, kAlongX, V3{-1, 0, 0}, kAlongX, kAlongY, ierr);
    EXPECT_EQ(ierr, 0);
    // X and the reference Y leave Z as the axis, and half a turn about Z takes X to -X.
    expect_components(out, {-1, 0, 0});

    // Opposite with ref along from: no axis, v unchanged and VNORM's error.
    VECROT(out, kAlongY, V3{-1, 0, 0}, kAlongX, kAlongX, ierr);
    EXPECT_NE(ierr, 0);
    expect_components(out, kAlongY);
}

TEST(MathlibLinesTest, DlnlnNearestPointsOfLineAndSegment) {
    float t1 = 0;
    float t2 = 0;
    bool meet = true;
    int32_t k1 = 0;
    int32_t k2 = 0;
    float dist = 0;
    // The segment is given by its start, direction and end, and t2 is measured from its start: the
    // nearest point (5, 0, 1) lies 1 along it and 1 above the line. Mind the argument order, as k2
    // is passed before k1 although t1 comes before t2.
    DLNLN(kZero, kAlongX, V3{5, -1, 1}, kAlongY, V3{5, 1, 1}, false, false, false, t1, t2, meet, k2, k1, dist);
    EXPECT_NEAR(t1, 5.0F, 1e-5F);
    EXPECT_NEAR(t2, 1.0F, 1e-5F);
    EXPECT_EQ(k1, 4);
    EXPECT_EQ(k2, 4);
    EXPECT_NEAR(dist, 1.0F, 1e-5F);
    EXPECT_FALSE(meet);

    // The segment lies beyond the line's end in the negative sense and is
    // clamped at its start: the start of the segment, code 2.
    DLNLN(kZero, kAlongX, V3{5, 2, 0}, kAlongY, V3{5, 4, 0}, false, true, true, t1, t2, meet, k2, k1, dist);
    // Unclamped, the nearest point would be at y = 0, or t2 = -2. Held at the start (5, 2, 0), the
    // distance becomes 2.
    EXPECT_NEAR(t2, 0.0F, 1e-6F);
    EXPECT_NEAR(t1, 5.0F, 1e-5F);
    EXPECT_EQ(k2, 2);
    EXPECT_NEAR(dist, 2.0F, 1e-5F);

    // Parallel lines: the line's origin and the segment's point across from it.
    DLNLN(kZero, kAlongX, V3{-3, 1, 0}, kAlongX, V3{3, 1, 0}, false, false, false, t1, t2, meet, k2, k1, dist);
    // Every point of a parallel line is equally near, so the line's own origin is chosen. It faces
    // (0, 1, 0), which is 3 along a segment starting at x = -3.
    EXPECT_EQ(t1, 0.0F);
    EXPECT_NEAR(t2, 3.0F, 1e-5F);
    EXPECT_EQ(k1, 3);
    EXPECT_EQ(k2, 4);
    EXPECT_NEAR(dist, 1.0F, 1e-5F);
}

TEST(MathlibLinesTest, PerpendicularsAndTheirFeet) {
    V3 v{};
    V3 foot{};
    float dist = 0;
    PONLNP(kZero, kAlongX, V3{3, 4, 0}, v, dist, foot);
    EXPECT_NEAR(dist, 4.0F, 1e-5F);
    // The unit vector points from the given point towards the line, not away from it.
    expect_components(v, {0, -1, 0});
    expect_components(foot, {3, 0, 0});
    // A point on the line has no perpendicular direction, so v becomes the zero vector.
    PERLIN(kZero, kAlongX, V3{7, 0, 0}, v, dist);
    EXPECT_EQ(dist, 0.0F);
    expect_components(v, kZero);
}

TEST(MathlibLinesTest, IsplciMeetsPlaneAndCircle) {
    V3 x1{};
    V3 x2{};
    int32_t ierr = -1;
    // The circle stands in the plane x = 0 with its centre 1 above the cutting plane z = 0. With
    // radius 2 the half chord is sqrt(4 - 1) = 1.732 to either side.
    ISPLCI(kAlongZ, kZero, kAlongX, V3{0, 0, 1}, 2.0F, x1, x2, ierr);
    EXPECT_EQ(ierr, 0);
    const float root3 = std::sqrt(3.0F);
    expect_components(x1, {0, root3, 0});
    expect_components(x2, {0, -root3, 0});

    ISPLCI(kAlongZ, kZero, kAlongX, V3{0, 0, 1}, 0.5F, x1, x2, ierr);
    EXPECT_EQ(ierr, kPlaneMissesCircle);
    // A radius equal to the height of the centre only touches the plane: the two points coincide,
    // and this is no error.
    ISPLCI(kAlongZ, kZero, kAlongX, V3{0, 0, 1}, 1.0F, x1, x2, ierr);
    EXPECT_EQ(ierr, 0);
    expect_components(x1, kZero);
    expect_components(x2, kZero);
    ISPLCI(kAlongZ, kZero, kAlongZ, V3{0, 0, 1}, 1.0F, x1, x2, ierr);
    EXPECT_NE(ierr, 0);  // parallel planes
    // Comparisons with NaN are false, yet a NaN radius has to be reported as a miss and not as a
    // pair of NaN points.
    ISPLCI(kAlongZ, kZero, kAlongX, V3{0, 0, 1}, kNaN, x1, x2, ierr);
    EXPECT_EQ(ierr, kPlaneMissesCircle);
}

TEST(MathlibLinesTest, UtqdirAxesAndAngles) {
    // Codes 1 to 6 stand for +X, -X, +Y, -Y, +Z and -Z, and 0 for none. i1 is the nearer axis in
    // the XY plane, a1 the angle from it towards i2, and a2 the angle out of the plane towards i3.
    // For (1, 1.732, 0) the direction is 30 degrees from Y and 60 from X, giving i1 = 3, i2 = 1
    // and a1 = 30.
    struct Case {
        V3 v;
        int32_t i1, i2, i3;
        float a1, a2;
    };
    const Case cases[] = {
        {{1, 1.732F, 0}, 3, 1, 0, 30.0F, 0.0F},
        {{1.732F, 1, 0}, 1, 3, 0, 30.0F, 0.0F},
        {{-1, -1, 0}, 2, 4, 0, 45.0F, 0.0F},  // the tie goes to X
        {{1, 0, 1}, 1, 0, 5, 0.0F, 45.0F},
        {{0, 0, -1}, 0, 0, 6, 0.0F, 0.0F},
        {{0.00004F, -1, 0.00004F}, 4, 0, 0, 0.0F, 0.0F},
        {{0, 0, 0}, 0, 0, 0, 0.0F, 0.0F},
    };
    for (const Case& c : cases) {
        // UTQDIR may change its vector, so it works on a copy and c.v stays intact for the
        // messages.
        V3 v = c.v;
        float a1 = -1;
        float a2 = -1;
        int32_t i1 = -1;
        int32_t i2 = -1;
        int32_t i3 = -1;
        UTQDIR(v, a1, a2, i1, i2, i3);
        EXPECT_EQ(i1, c.i1) << c.v[0] << " " << c.v[1] << " " << c.v[2];
        EXPECT_EQ(i2, c.i2) << c.v[0] << " " << c.v[1] << " " << c.v[2];
        EXPECT_EQ(i3, c.i3) << c.v[0] << " " << c.v[1] << " " << c.v[2];
        EXPECT_NEAR(a1, c.a1, 0.01F);
        EXPECT_NEAR(a2, c.a2, 0.01F);
    }
    V3 small{0.00004F, 1, -0.00004F};
    float a1 = 0;
    float a2 = 0;
    int32_t i1 = 0;
    int32_t i2 = 0;
    int32_t i3 = 0;
    UTQDIR(small, a1, a2, i1, i2, i3);
    EXPECT_EQ(small, (V3{0, 1, 0}));  // cleared in the caller's vector
}

TEST(MathlibLinesTest, DlnarcChordCounts) {
    // Line along Z through the arc's first point; the arc from +X about Z.
    struct Case {
        float rad;
        float sweep_degrees;
        // The arc is handled as a number of chords, rounded and limited to 20. This is false where
        // that leaves no chord, and then no nearest point may be reported.
        bool candidate;
    };
    const Case cases[] = {
        {1.0F, 90.0F, true},        // 0.555 chords round to 1
        {1000.0F, 359.0F, true},    // 70 chords cut to 20
        {10000.0F, 0.5F, false},    // rounds to 0 chords
        {0.0F, 90.0F, false},       // no radius: no chord
        {-5.0F, 90.0F, false},
        {kInf, 90.0F, false},
        {kNaN, 90.0F, false},
    };
    for (const Case& c : cases) {
        // The end points are built with radius 1 where c.rad is unusable, so they stay finite and
        // the bad radius reaches the routine only through its own argument.
        const float rad = std::isfinite(c.rad) && c.rad > 0 ? c.rad : 1.0F;
        const float half = c.sweep_degrees * 3.14159265F / 360.0F;
        // half is half the sweep in radians, so this is tan(sweep / 4): 90 degrees give tan 22.5 =
        // 0.4142.
        const float bulge = std::tan(half / 2.0F);
        const V3 b{rad, 0, 0};
        // A positive bulge here turns from +X towards -Y, so a sweep of 90 degrees ends at (0,
        // -rad).
        const V3 e{rad * std::cos(2 * half), -rad * std::sin(2 * half), 0};
        float s = 0;
        float t = 0;
        bool touch = true;
        int32_t k1 = 7;
        int32_t k2 = 7;
        float d = 0;
        V3 x{};
        V3 tangent{};
        // The line starts 5 below b and passes through it, hence s = 5, t = 0 and no gap. Unlike
        // in DLNLN, k1 is passed before k2.
        DLNARC(V3{rad, 0, -5}, kAlongZ, b, e, bulge, kAlongZ, kZero, c.rad, false, false, false, s, t, touch, k1, k2, d, x,
               tangent);
        if (c.candidate) {
            EXPECT_NE(k1, 0) << c.rad;
            EXPECT_NEAR(d, 0.0F, 1e-3F) << c.rad;
            EXPECT_NEAR(s, 5.0F, 1e-3F) << c.rad;
            EXPECT_TRUE(touch);
            expect_components(x, b, 1e-3F);
            EXPECT_NEAR(t, 0.0F, 1e-3F);
        } else {
            // The codes were preloaded with 7 and touch with true, so all of them must be reset.
            // The unset distance is 1.0E9 here, not the 1.0E10 used by DISUPD.
            EXPECT_EQ(k1, 0) << c.rad;
            EXPECT_EQ(k2, 0) << c.rad;
            EXPECT_EQ(d, 1.0E9F) << c.rad;
            EXPECT_EQ(s, 1.0E9F) << c.rad;
            EXPECT_FALSE(touch);
        }
    }
}

TEST(MathlibLinesTest, DlnarcOfAPointAndPonanp) {
    // The quarter arc of radius 10 from +X to -Y, turning negatively about Z.
    const V3 b{10, 0, 0};
    const V3 e{0, -10, 0};
    const float bulge = std::tan(3.14159265F / 8.0F);
    float dist = 0;
    float t = 0;
    int32_t code = 0;
    V3 x{};
    V3 tangent{};
    // Puts the point 20 from the Z axis at -45 degrees, facing the middle of the arc. It is 10
    // outside the arc and 3 above, so the distance is sqrt(100 + 9) = 10.44, and t is the arc
    // length 10 * pi / 4 = 7.854.
    const float h = 20.0F / std::sqrt(2.0F);
    PONANP(b, e, bulge, kAlongZ, kZero, 10.0F, V3{h, -h, 3}, dist, t, code, x, tangent);
    EXPECT_EQ(code, 4);
    expect_components(x, {10 / std::sqrt(2.0F), -10 / std::sqrt(2.0F), 0}, 1e-4F);
    EXPECT_NEAR(t, 10.0F * 3.14159265F / 4.0F, 1e-3F);
    EXPECT_NEAR(dist, std::sqrt(100.0F + 9.0F), 1e-3F);

    // Beyond the arc's end: the nearer end, code 3.
    PONANP(b, e, bulge, kAlongZ, kZero, 10.0F, V3{5, 8, 0}, dist, t, code, x, tangent);
    // (5, 8) lies at about +58 degrees, outside the sweep from 0 to -90. b is 9.43 away and e
    // 18.68, so b is taken.
    EXPECT_EQ(code, 3);
    expect_components(x, b);

    // A null line direction makes the line the point itself.
    float s = 0;
    bool touch = false;
    int32_t k1 = 0;
    int32_t k2 = 0;
    float d = -1;
    DLNARC(V3{10, 0, 0}, kZero, b, e, bulge, kAlongZ, kZero, 10.0F, false, false, false, s, t, touch, k1, k2, d, x,
           tangent);
    EXPECT_EQ(d, 0.0F);
    EXPECT_TRUE(touch);
    // The point coincides with b, so both codes report an end and not an interior point.
    EXPECT_EQ(k1, 3);
    EXPECT_EQ(k2, 3);
}

TEST(MathlibLinesTest, SmallHelpers) {
    V3 out{};
    // The arguments are the angle in degrees, the radius and the height: (10 cos 90, 10 sin 90,
    // 5).
    PTPOLR(out, 90.0F, 10.0F, 5.0F);
    expect_components(out, {0, 10, 5}, 1e-4F);

    V3 v{3, 0, 4};
    int32_t ierr = -1;
    // v itself is rescaled along with out: its length 5 becomes 10, which doubles each component.
    VSETLN(out, v, 10.0F, ierr);
    EXPECT_EQ(ierr, 0);
    expect_components(v, {6, 0, 8});
    expect_components(out, {6, 0, 8});
    V3 null{0, 0, 0};
    // A null vector has no direction to stretch, so out is zeroed and does not keep the earlier
    // (6, 0, 8).
    VSETLN(out, null, 10.0F, ierr);
    EXPECT_NE(ierr, 0);
    expect_components(out, kZero);

    std::array<float, 4> a{1, 2, 3, 4};
    RZEROS(a, 2);
    EXPECT_EQ(a, (std::array<float, 4>{0, 0, 3, 4}));
    // A negative count is accepted as well, and neither call may touch memory outside the four
    // elements.
    RZEROS(a, -1);
    RZEROS(a, 99);  // never beyond the array
    EXPECT_EQ(a, (std::array<float, 4>{0, 0, 0, 0}));

    std::array<float, 9> m{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Source and target are the same array, so the 2 must survive until it has been moved, even
    // though a 4 takes its place.
    MTPOSE(m, m);
    EXPECT_EQ(m, (std::array<float, 9>{1, 4, 7, 2, 5, 8, 3, 6, 9}));
}

TEST(MathlibLinesTest, TracedUnderFlagThreeExceptTheHelpers) {
    MTRSFL(kLibrariesFlag, 1);
    ::testing::internal::CaptureStderr();
    float d = 0;
    float s = 0;
    int32_t i1 = 0;
    int32_t i2 = 0;
    (void)DISUPD(d, s, i1, i2, 1, 1, 1, 1);
    V3 v{1, 0, 0};
    V3 out{};
    int32_t ierr = 0;
    VSETLN(out, v, 2, ierr);
    PTPOLR(out, 0, 1, 0);
    std::array<float, 2> a{};
    RZEROS(a, 2);
    const std::string lines = ::testing::internal::GetCapturedStderr();
    // Cleared before the checks, so a failing one cannot leave tracing switched on.
    MTRSFL(kLibrariesFlag, 0);
    EXPECT_NE(lines.find("mathlib/DISUPD"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("VSETLN"), std::string::npos);
    EXPECT_EQ(lines.find("PTPOLR"), std::string::npos);
    EXPECT_EQ(lines.find("RZEROS"), std::string::npos);
}

}  // namespace
}  // namespace krv::mathlib_lines_checks
