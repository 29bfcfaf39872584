// Angles with cached trigonometry, lines in space and lines in a plane.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/values/d3_plane.h"
#include "language/objects/geometry/maths/constants.h"
#include "language/objects/geometry/maths/line2.h"
#include "language/objects/geometry/maths/mth_3line.h"

namespace {

// Each row is built in one mode and read in another. Only the normalised modes fold: 450 read back
// as plain degrees stays 450, while the normalised reading gives 90.
TEST(MthAngle, ModesFoldAndConvertOnTheWayInAndOut) {
    struct Case {
        double value;
        int mode;
        int readMode;
        double expected;
    };
    // A full negative turn normalises to 360 and not to 0, because the remainder of 360 by 360 is
    // 0 and a negative angle answers 360 minus that remainder. A mode that is not known, 7 on the
    // way in or 9 on the way out, gives 0 instead of the 12 passed in.
    const Case cases[] = {
        {-360.0, mthAngle::NormalisedDegrees, mthAngle::Degrees, 360.0},
        {-90.0, mthAngle::Degrees, mthAngle::NormalisedDegrees, 270.0},
        {450.0, mthAngle::Degrees, mthAngle::Degrees, 450.0},
        {450.0, mthAngle::Degrees, mthAngle::NormalisedDegrees, 90.0},
        {M_PI, mthAngle::Radians, mthAngle::Degrees, 180.0},
        {-M_PI / 2.0, mthAngle::NormalisedRadians, mthAngle::Degrees, 270.0},
        {90.0, mthAngle::Degrees, mthAngle::NormalisedRadians, M_PI / 2.0},
        {12.0, 7, mthAngle::Degrees, 0.0},
        {12.0, mthAngle::Degrees, 9, 0.0},
        // Huge angles fold at once rather than by repeated subtraction.
        {1e300, mthAngle::Degrees, mthAngle::NormalisedDegrees, std::fmod(1e300, 360.0)},
        {1e9, mthAngle::Degrees, mthAngle::NormalisedDegrees, std::fmod(1e9, 360.0)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(mthAngle(c.value, c.mode).value(c.readMode), c.expected, 1e-9)
            << c.value << " mode " << c.mode << " read " << c.readMode;
    }
}

// Folding skips fmod within a turn; it answers what fmod answers, bit for
// bit, on both sides of zero, at and about a turn, far beyond it and at NaN.
TEST(MthAngle, FoldWithinATurnMatchesFmodBitForBit) {
    // The remainder is taken of the magnitude and then mirrored for negative input: -725.5 leaves
    // 5.5 and answers 354.5. Negative zero passes the >= test and comes back as plain 0. NaN fails
    // the test, and 360 - NaN is still NaN.
    const auto folded = [](double degrees) {
        const double x = std::fmod(std::fabs(degrees), 360.0);
        return degrees >= 0.0 ? x : 360.0 - x;
    };
    // The nearest doubles on either side of 360 catch a shortcut whose limit is off by one step.
    // The subnormal -1e-320 must answer exactly 360, since 360 - 1e-320 rounds to 360.
    std::vector<double> values = {0.0, -0.0, 360.0, -360.0, 359.99999999999994, -359.99999999999994,
                                  360.00000000000006, 1e-320, -1e-320, 720.0, -725.5, 1e300, -1e300};
    // Steps of 0.37 up to 1480 degrees cover a little over four turns in each direction.
    for (int i = -4000; i <= 4000; ++i) values.push_back(i * 0.37);
    for (double v : values) {
        // Bits are compared because == would let -0.0 pass for 0.0.
        EXPECT_EQ(std::bit_cast<uint64_t>(mthAngle(v, mthAngle::Degrees).normalised()),
                  std::bit_cast<uint64_t>(folded(v)))
            << v;
    }
    // NaN stands apart from the table: only its being NaN is required, not its bit pattern.
    EXPECT_TRUE(std::isnan(mthAngle(NAN, mthAngle::Degrees).normalised()));
}

TEST(MthAngle, QuarterTurnsAreExactAndQuotientsReportDivisionByZero) {
    const mthAngle right(90.0, mthAngle::Degrees);
    // std::cos(M_PI / 2) is about 6e-17, so an exact 0 here needs quarter turns to be handled
    // apart from the library functions.
    EXPECT_EQ(right.cos(), 0.0);
    EXPECT_EQ(right.sin(), 1.0);
    double out = 0.0;
    // The tangent at 90 would be 1 / 0. The method answers false and still writes DBL_MAX to its
    // argument, so a caller has to look at the result and not only at the number.
    EXPECT_FALSE(right.tan(out));
    EXPECT_EQ(out, DBL_MAX);
    EXPECT_TRUE(right.cot(out));
    EXPECT_EQ(out, 0.0);
    EXPECT_FALSE(right.sec(out));
    EXPECT_TRUE(right.cosec(out));
    EXPECT_EQ(out, 1.0);
    // Half a millionth of a degree from 270 still counts as the quarter turn; the true sine there
    // differs from -1 by roughly 4e-17, but the exact value is wanted.
    EXPECT_EQ(mthAngle(270.0000005, 0).sin(), -1.0);
    EXPECT_EQ(mthAngle(-180.0, 0).cos(), -1.0);
    EXPECT_FALSE(mthAngle(0.0, 0).cosec(out));
    // Near 360 is not rounded.
    EXPECT_NE(mthAngle(359.9999999, 0).sin(), 0.0);
    EXPECT_NEAR(mthAngle(30.0, 0).sin(), 0.5, 1e-15);
}

TEST(MthAngle, CachesAreResetByChangesAndPrintedAsTheyStand) {
    mthAngle a(30.0, 0);
    std::ostringstream fresh;
    a.print(fresh);
    // A printed 2 means not worked out yet, a value no cosine or sine can take. Printing shows the
    // caches without filling them.
    EXPECT_EQ(fresh.str(), "mthAngle[30, 2, 2]\n");
    // Called only for their side effect: they fill the two caches that the next print shows.
    a.cos();
    a.sin();
    std::ostringstream known;
    known << a;
    EXPECT_NE(known.str().find("0.866025"), std::string::npos);
    EXPECT_NE(known.str().find(", 0.5]"), std::string::npos);
    // A changed angle has to drop both caches. If the cosine of 30 survived the addition, cos()
    // would answer 0.866 for an angle of 90.
    a += mthAngle(60.0, 0);
    EXPECT_EQ(a.value(0), 90.0);
    EXPECT_EQ(a.cos(), 0.0);
    a *= 2.0;
    EXPECT_EQ(a.cos(), -1.0);
    a -= mthAngle(90.0, 0);
    EXPECT_EQ(a.sin(), 1.0);
    std::ostringstream zero;
    // A default angle knows its cosine 1 and sine 0 from the start, so no 2 is printed.
    zero << mthAngle();
    EXPECT_EQ(zero.str(), "mthAngle[0, 1, 0]\n");
}

TEST(MthAngle, MultiplesComparisonsInterpolationAndVectorDirections) {
    EXPECT_TRUE(mthAngle(720.0, 0).isMultipleOf(mthAngle360));
    // Zero as the divisor answers false, even for an angle of zero, so the order of the operands
    // matters.
    EXPECT_FALSE(mthAngle(720.0, 0).isMultipleOf(mthAngle0));
    EXPECT_FALSE(mthAngle(0.0, 0).isMultipleOf(mthAngle0));
    EXPECT_FALSE(mthAngle(359.9999999, 0).isMultipleOf(mthAngle360));
    EXPECT_TRUE(mthAngle(-270.0, 0).isMultipleOf(mthAngle90));
    EXPECT_TRUE(mthAngle30 < mthAngle45);
    // Comparison goes by the number and does not fold, so 360 is greater than 0 although both
    // point the same way.
    EXPECT_TRUE(mthAngle(360.0, 0) > mthAngle(0.0, 2));
    EXPECT_EQ((mthAngle30 + mthAngle60).value(0), 90.0);
    EXPECT_EQ((mthAngle30 * 3.0).value(0), 90.0);
    // The ends are compared exactly: a proportion of 0 or 1 must give back the given angle without
    // rounding. Halfway is 30 + 0.5 * 60 = 60.
    EXPECT_EQ(mthAngle::interpolate(mthAngle30, mthAngle90, 0.0).value(0), 30.0);
    EXPECT_EQ(mthAngle::interpolate(mthAngle30, mthAngle90, 1.0).value(0), 90.0);
    EXPECT_EQ(mthAngle::interpolate(mthAngle30, mthAngle90, 0.5).value(0), 60.0);
    // The direction of a vector is signed: straight down is -90, not 270.
    EXPECT_DOUBLE_EQ(mthAngle::ofVector(D2_Vector(0.0, -1.0)).value(0), -90.0);
    EXPECT_EQ(mthAngle::ofVector(D2_Vector(1e-7, 0.0)).value(0), 0.0);
    EXPECT_DOUBLE_EQ(mthAngle::ofVector(D2_Vector(-1.0, 0.0)).value(0), 180.0);
    EXPECT_EQ(mthAngle345.value(0), 345.0);
}

TEST(MthAngle, SharedConstantsCarryTheCosinesAndSinesTheirAnglesCompute) {
    // The order matters: entry i must be the constant for 15 * i degrees, so entry 6 is 90 and
    // entry 24 is 360. Pointers let the shared objects themselves answer.
    const mthAngle* shared[] = {&mthAngle0, &mthAngle15, &mthAngle30, &mthAngle45, &mthAngle60,
                                &mthAngle75, &mthAngle90, &mthAngle105, &mthAngle120, &mthAngle135,
                                &mthAngle150, &mthAngle165, &mthAngle180, &mthAngle195, &mthAngle210,
                                &mthAngle225, &mthAngle240, &mthAngle255, &mthAngle270, &mthAngle285,
                                &mthAngle300, &mthAngle315, &mthAngle330, &mthAngle345, &mthAngle360};
    for (int i = 0; i < 25; ++i) {
        const mthAngle computed(15.0 * i, mthAngle::Degrees);
        EXPECT_EQ(shared[i]->value(mthAngle::Degrees), 15.0 * i);
        // Exact equality is meant: a constant whose stored cosine or sine differs in the last bit
        // from the computed one would make results depend on which of the two a caller used.
        EXPECT_EQ(shared[i]->cos(), computed.cos()) << 15 * i;
        EXPECT_EQ(shared[i]->sin(), computed.sin()) << 15 * i;
    }
}

TEST(Mth3Line, ConstructionsAndNearestPoints) {
    EXPECT_FALSE(mth3Line(D3_Point(0, 0, 0), D3_Point(0.00005, 0, 0), 0).isValid());
    const mth3Line x(D3_Point(0, 0, 0), D3_Point(10, 0, 0), 0);
    ASSERT_TRUE(x.isValid());
    EXPECT_EQ(x.direction(), D3_Vector(10, 0, 0));
    // The foot of the perpendicular is not held within the ends: it lies at 20 on a line that
    // stops at 10.
    EXPECT_NEAR(x.nearestPoint(D3_Point(20, 5, 3)).distance(D3_Point(20, 0, 0)), 0.0, 1e-12);
    EXPECT_EQ(x.nearestPoint(D3_Point(-4, 0, 0)), D3_Point(-4, 0, 0));
    EXPECT_FALSE(mth3Line(D3_Point(1, 2, 3), D3_Vector(), 1).isValid());
    const mth3Line ray(D3_Point(1, 2, 3), D3_Vector(0, 0, 2), 1);
    EXPECT_EQ(ray.end(), D3_Point(1, 2, 5));
    EXPECT_EQ(ray.kind(), 1);

    const D3_Plane floor(D3_Vector(0, 0, 1), D3_Point(0, 0, 0));
    const D3_Plane wall(D3_Vector(1, 0, 0), D3_Point(0, 0, 0));
    const mth3Line meet(floor, wall, mth3Line::Infinite);
    ASSERT_TRUE(meet.isValid());
    // The direction is the cross product of the normals in the order given: (0, 0, 1) x (1, 0, 0)
    // = (0, 1, 0). The end lies one such vector from the start.
    EXPECT_EQ(meet.direction(), D3_Vector(0, 1, 0));
    EXPECT_NEAR(meet.start().distance(D3_Point(0, 0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(meet.end().distance(D3_Point(0, 1, 0)), 0.0, 1e-12);
    // Two planes meet in an unbounded line, so asking for a segment gives an invalid one.
    EXPECT_FALSE(mth3Line(floor, wall, mth3Line::Segment).isValid());
    // Parallel normals of different length still count as parallel, whatever the distance between
    // the planes.
    EXPECT_FALSE(mth3Line(floor, D3_Plane(D3_Vector(0, 0, 2), D3_Point(0, 0, 5)), 2).isValid());
    // Offset planes: z = 5 and x = 3 meet along (3, t, 5).
    const mth3Line offset(D3_Plane(D3_Vector(0, 0, 1), D3_Point(0, 0, 5)), D3_Plane(D3_Vector(1, 0, 0), D3_Point(3, 0, 0)),
                          2);
    // Among the points (3, t, 5) the start is the one with t = 0, the closest to the origin.
    EXPECT_NEAR(offset.start().distance(D3_Point(3, 0, 5)), 0.0, 1e-12);
}

TEST(Line2, ContainsByKindWithinTolerance) {
    struct Case {
        D2_Point p;
        bool segment;
        bool ray;
        bool infinite;
    };
    // The line runs from 0 to 10 along x. Past an end the tolerance lies between 0.00005 and
    // 0.0002; sideways it is tighter, as 0.000002 off the line is already refused for the three
    // kinds.
    const Case cases[] = {
        {{10.00005, 0}, true, true, true},
        {{10.0002, 0}, false, true, true},
        {{1000, 0}, false, true, true},
        {{-0.001, 0}, false, false, true},
        {{5, 0.000002}, false, false, false},
        {{0, 0}, true, true, true},
    };
    for (const Case& c : cases) {
        for (int kind = 0; kind < 3; ++kind) {
            const bool expected = kind == 0 ? c.segment : kind == 1 ? c.ray : c.infinite;
            EXPECT_EQ(Line2(D2_Point(0, 0), D2_Point(10, 0), kind).contains(c.p), expected)
                << c.p << " kind " << kind;
        }
    }
    // A line whose ends coincide holds no point, not even its own end.
    const Line2 degenerate(D2_Point(1, 1), D2_Point(1, 1), 2);
    EXPECT_FALSE(degenerate.isValid());
    EXPECT_FALSE(degenerate.contains(D2_Point(1, 1)));
}

TEST(Line2, SidesDistancesAndConstructionsFromAngles) {
    const Line2 line(D2_Point(0, 0), D2_Point(10, 0), 0);
    // The answer is 1 on the left of the direction of travel, 0 on the right and 2 within the
    // tolerance. The signed distance below has its own sign rule: the left side is negative.
    EXPECT_EQ(line.side(D2_Point(5, 1), 0.0001), 1);
    EXPECT_EQ(line.side(D2_Point(5, -1), 0.0001), 0);
    EXPECT_EQ(line.side(D2_Point(5, 0.00001), 0.0001), 2);
    EXPECT_EQ(line.signedDistance(D2_Point(5, 1)), -1.0);
    EXPECT_EQ(line.nearestPoint(D2_Point(3, 7)), D2_Point(3, 0));
    EXPECT_EQ(line.unitDirection(), D2_Vector(1, 0));
    // Opposite directions count as parallel. Lines that are not parallel answer 0, so a 0 alone
    // does not show that two lines coincide.
    EXPECT_EQ(line.parallelDistance(Line2(D2_Point(0, 4), D2_Point(-3, 4), 0)), 4.0);
    EXPECT_EQ(line.parallelDistance(Line2(D2_Point(0, 4), D2_Point(3, 5), 0)), 0.0);

    EXPECT_FALSE(Line2(D2_Point(1, 1), mthAngle30, 0.0, 0).isValid());
    const Line2 up(D2_Point(1, 1), mthAngle90, 5.0, 0);
    EXPECT_EQ(up.end(), D2_Point(1, 6));
    const Line2 turned(up, mthAngle90);
    // The angle is added to that of the given line, 90 + 90 = 180, but its length of 5 is not
    // taken over: the end lies one unit from (1, 1).
    EXPECT_EQ(turned.end(), D2_Point(0, 1));
    EXPECT_DOUBLE_EQ(turned.angle().value(0), 180.0);
    const Line2 byVector(D2_Point(2, 0), D2_Vector(0, 3), 1);
    EXPECT_EQ(byVector.end(), D2_Point(2, 3));
    EXPECT_EQ(byVector.direction(), D2_Vector(0, 3));
}

}  // namespace
