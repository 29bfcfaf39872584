// Spine segments converted from each curve kind, checked on the figures a
// drafter would work out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "geometry/backend/spine_segments.h"

namespace krv::arc_conversion_checks {
namespace {

using V3 = std::array<float, 3>;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kPi = 3.14159265F;

// Uses EXPECT_NEAR, so a miss on one component does not stop the others from being reported. The
// default tolerance suits coordinates in the thousands; calls that check unit vectors pass 1e-5
// instead, because 0.01 would let a visibly tilted direction through.
void expect_near(const V3& v, const V3& expected, const std::string& what, float tol = 1e-2F) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(v[i], expected[i], tol) << what << " component " << i;
}

// Sets only the kind and the two ends. Everything else keeps SpineSegment's own defaults, so each
// test must fill in the fields its kind reads before it calls ARCCNV.
SpineSegment segment(int32_t kind, V3 start, V3 end) {
    SpineSegment s;
    s.kind = kind;
    s.start = start;
    s.end = end;
    return s;
}

TEST(ArcConversionTest, EachKindGivesItsArc) {
    struct Case {
        const char* label;
        SpineSegment in;
        int32_t converted;
        int32_t status;
        V3 through;
        V3 centre;
        // Zero stands for a straight result. In those rows the centre is expected to equal the
        // through point.
        float radius;
        float length;
        // Ordered x min, x max, y min, y max, z min, z max.
        std::array<float, 6> box;
    };
    SpineSegment straight = segment(kCurveStraight, {0, 0, 0}, {2000, 0, 0});
    SpineSegment through = segment(kCurveThrough, {0, 0, 0}, {2000, 0, 0});
    through.through = {1000, 1000, 0};
    SpineSegment radius = segment(kCurveRadius, {0, 0, 0}, {2000, 0, 0});
    // Half the chord is 1000, so no circle of radius 500 reaches both ends. The expected result is
    // the smallest circle that does, the semicircle of radius 1000, with kSegmentRadiusNotMet as
    // its status.
    radius.requested_radius = 500;
    radius.radius_given = true;
    // The condition point lies on the +Y side of the chord, the side on which the arc is expected
    // to rise.
    radius.condition = {1000, 300, 0};
    SpineSegment larger = radius;
    larger.requested_radius = 1250;  // centre 750 below the chord for the minor arc
    larger.condition = {1000, 500, 0};
    SpineSegment bulge = segment(kCurveBulge, {0, 0, 0}, {2000, 0, 0});
    // Sagitta is bulge times half the chord: 1 * 1000 = 1000, which is a semicircle.
    bulge.bulge = 1.0F;
    bulge.condition = {1000, 10, 0};
    SpineSegment flat = bulge;
    // The sagitta would be 1e-6 * 1000 = 0.001, too flat for a usable circle, so a straight is
    // expected with status 0.
    flat.bulge = 1e-6F;
    SpineSegment unknown = segment(12345, {0, 0, 0}, {2000, 0, 0});
    SpineSegment collinear = segment(kCurveThrough, {0, 0, 0}, {2000, 0, 0});
    // Off the middle on purpose: the expected through point stays at 500 and is not reset to the
    // chord's midpoint at 1000.
    collinear.through = {500, 0, 0};
    // Half the chord over the radius is 0.8, so the arc turns 2 * asin(0.8) = 1.8546 radians and
    // is about 2318.2 long.
    const float minor = 2.0F * std::asin(1000.0F / 1250.0F) * 1250.0F;
    const Case cases[] = {
        {"straight", straight, kCurveStraight, 0, {1000, 0, 0}, {1000, 0, 0}, 0, 2000, {0, 2000, 0, 0, 0, 0}},
        {"through", through, kCurveThrough, 0, {1000, 1000, 0}, {1000, 0, 0}, 1000, 3141.593F,
         {0, 2000, 0, 1000, 0, 0}},
        {"radius too small", radius, kCurveThrough, kSegmentRadiusNotMet, {1000, 1000, 0}, {1000, 0, 0}, 1000,
         3141.593F, {0, 2000, 0, 1000, 0, 0}},
        {"radius minor arc", larger, kCurveThrough, 0, {1000, 500, 0}, {1000, -750, 0}, 1250, minor,
         {0, 2000, 0, 500, 0, 0}},
        {"bulge 1", bulge, kCurveThrough, 0, {1000, 1000, 0}, {1000, 0, 0}, 1000, 3141.593F,
         {0, 2000, 0, 1000, 0, 0}},
        {"bulge flat", flat, kCurveStraight, 0, {1000, 0, 0}, {1000, 0, 0}, 0, 2000, {0, 2000, 0, 0, 0, 0}},
        {"unknown kind", unknown, kCurveStraight, kSegmentUnknownKind, {1000, 0, 0}, {1000, 0, 0}, 0, 2000,
         {0, 2000, 0, 0, 0, 0}},
        {"collinear through", collinear, kCurveStraight, 0, {500, 0, 0}, {500, 0, 0}, 0, 2000,
         {0, 2000, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // ARCCNV writes its results into the segment it is given, so each row is converted on a
        // copy.
        SpineSegment s = c.in;
        ARCCNV(s);
        EXPECT_EQ(s.converted, c.converted) << c.label;
        EXPECT_EQ(s.status, c.status) << c.label;
        expect_near(s.through, c.through, std::string(c.label) + " through");
        expect_near(s.centre, c.centre, std::string(c.label) + " centre");
        EXPECT_NEAR(s.radius, c.radius, 1e-2F) << c.label;
        EXPECT_NEAR(s.length, c.length, 0.01F) << c.label;
        for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(s.box[i], c.box[i], 1e-2F) << c.label << " box " << i;
    }
}

TEST(ArcConversionTest, ThroughArcTangentsPoleAndNormal) {
    SpineSegment s = segment(kCurveThrough, {0, 0, 0}, {2000, 0, 0});
    s.through = {1000, 1000, 0};
    ARCCNV(s);
    EXPECT_NEAR(s.bulge, 1.0F, 1e-5F);
    // The end tangents of a semicircle are parallel and never meet, so the centre is expected in
    // place of a pole.
    expect_near(s.pole, s.centre, "pole of a semicircle");
    expect_near(s.start_tangent, {0, 1, 0}, "start tangent", 1e-5F);
    expect_near(s.end_tangent, {0, -1, 0}, "end tangent", 1e-5F);
    // The arc runs clockwise seen from +Z, yet its normal is +Z: the normal is opposite to the
    // right-hand rule for the direction of travel.
    expect_near(s.normal, {0, 0, 1}, "normal", 1e-5F);

    // A quarter circle: its tangents meet at the corner (1000, 1000).
    SpineSegment quarter = segment(kCurveThrough, {0, 0, 0}, {1000, 1000, 0});
    // The point at 45 degrees on the circle of radius 1000 about (1000, 0), roughly (292.9,
    // 707.1).
    quarter.through = {1000 - 1000 * std::cos(kPi / 4), 1000 * std::sin(kPi / 4), 0};
    ARCCNV(quarter);
    expect_near(quarter.centre, {1000, 0, 0}, "quarter centre");
    // The start tangent runs up x = 0 and the end tangent along y = 1000, which cross at (0,
    // 1000).
    expect_near(quarter.pole, {0, 1000, 0}, "quarter pole");
    EXPECT_NEAR(quarter.length, 1000 * kPi / 2, 0.05F);
}

TEST(ArcConversionTest, NegativeBulgeBendsTheOtherWay) {
    SpineSegment plus = segment(kCurveBulge, {0, 0, 0}, {2000, 0, 0});
    plus.bulge = 0.5F;
    plus.condition = {1000, 10, 0};
    // Both segments share one condition point, so the sign of the bulge alone decides the side.
    SpineSegment minus = plus;
    minus.bulge = -0.5F;
    ARCCNV(plus);
    ARCCNV(minus);
    // Sagitta of bulge 0.5 on a half chord of 1000: 500; radius 1250.
    expect_near(plus.through, {1000, 500, 0}, "plus through");
    expect_near(minus.through, {1000, -500, 0}, "minus through");
    // The radius follows from half chord and sagitta: (1000 * 1000 + 500 * 500) / (2 * 500) =
    // 1250. It stays positive for a negative bulge.
    EXPECT_NEAR(minus.radius, 1250.0F, 1e-2F);
    expect_near(plus.normal, {0, 0, 1}, "plus normal", 1e-5F);
    expect_near(minus.normal, {0, 0, -1}, "minus normal", 1e-5F);
    EXPECT_NEAR(minus.length, plus.length, 1e-2F);
    EXPECT_NEAR(minus.box[2], -500.0F, 1e-2F);  // y min
}

TEST(ArcConversionTest, PoleAndCentreKindsLeadIntoTheirArcs) {
    // Tangent lines from (0, 0) up to the pole (1000, 1000) and down to
    // (2000, 0): a right-angle turn. Radius 100 gives tangent length 100.
    SpineSegment pole = segment(kCurvePole, {0, 0, 0}, {2000, 0, 0});
    pole.pole = {1000, 1000, 0};
    pole.requested_radius = 100;
    pole.radius_given = true;
    ARCCNV(pole);
    // The result kind stands for a lead-in line, an arc and a lead-out line, which is why the
    // length below adds two leads to the quarter turn.
    EXPECT_EQ(pole.converted, kCurveCentre);
    EXPECT_EQ(pole.status, 0);
    EXPECT_NEAR(pole.radius, 100.0F, 1e-2F);
    // Each tangent line is 1414.2 long and the arc takes 100 off it, leaving 1314.2. The whole
    // path is 2 * 1314.2 + 157.1 = 2785.5.
    const float lead = std::sqrt(2.0F) * 1000 - 100;
    expect_near(pole.arc_start, {1000 - 100 / std::sqrt(2.0F), 1000 - 100 / std::sqrt(2.0F), 0}, "arc start");
    expect_near(pole.centre, {1000, 1000 - 100 * std::sqrt(2.0F), 0}, "centre");
    EXPECT_NEAR(pole.length, 2 * lead + 100 * kPi / 2, 0.05F);

    // Too large a radius for the tangent lines: cut to the shorter one, and
    // with the flag set the miss is reported.
    SpineSegment large = pole;
    large.requested_radius = 5000;
    ARCCNV(large);
    EXPECT_EQ(large.status, kSegmentRadiusNotMet);
    EXPECT_NEAR(large.radius, 1000 * std::sqrt(2.0F), 0.05F);  // a right angle: radius = tangent length
    expect_near(large.arc_start, large.start, "arc start at the segment's start");

    // Parallel tangent lines: straight through the pole.
    SpineSegment parallel = segment(kCurvePole, {0, 0, 0}, {2000, 0, 0});
    // The pole lies on the chord's own line beyond the end, so the path would run out to 3000 and
    // double back, leaving no corner to round.
    parallel.pole = {3000, 0, 0};
    ARCCNV(parallel);
    EXPECT_EQ(parallel.converted, kCurveStraight);
    EXPECT_EQ(parallel.status, kSegmentDegenerateTangents);

    // A centre 500 above the chord, radius 100: leads to the circle, the arc
    // over its top.
    SpineSegment centre = segment(kCurveCentre, {0, 0, 0}, {2000, 0, 0});
    centre.centre = {1000, 500, 0};
    centre.requested_radius = 100;
    centre.radius_given = true;
    ARCCNV(centre);
    EXPECT_EQ(centre.converted, kCurveCentre);
    EXPECT_EQ(centre.status, 0);
    expect_near(centre.through, {1000, 600, 0}, "centre-kind through");
    EXPECT_NEAR(centre.box[3], 600.0F, 1e-2F);  // y max: the top of the circle
    // The lead-in touches the circle.
    const V3 radial{centre.arc_start[0] - 1000, centre.arc_start[1] - 500, 0};
    // The segment starts at the origin, so arc_start is itself the lead-in vector. A tangent is at
    // right angles to the radius, hence a zero dot product. The vectors are about 100 and 1114
    // long, so a tolerance of 1 allows an angle error of only about 1e-5 radians.
    const V3 lead_in{centre.arc_start[0], centre.arc_start[1], 0};
    EXPECT_NEAR(radial[0] * lead_in[0] + radial[1] * lead_in[1], 0.0F, 1.0F);
}

TEST(ArcConversionTest, BadSegmentsGiveAStatusNotACrash) {
    SpineSegment coincident = segment(kCurveThrough, {5, 5, 5}, {5, 5, 5});
    ARCCNV(coincident);
    EXPECT_EQ(coincident.converted, kCurveUnusable);
    EXPECT_EQ(coincident.status, kSegmentZeroChord);

    // Ordered comparisons with NaN are false, so a plain "length below tolerance" test would not
    // catch this chord. It must still be reported as a zero chord.
    SpineSegment not_finite = segment(kCurveBulge, {0, 0, 0}, {kNaN, 0, 0});
    ARCCNV(not_finite);
    EXPECT_EQ(not_finite.status, kSegmentZeroChord);

    // Here the ends are good and everything else is NaN. The chord alone still gives a usable
    // segment, so each kind must fall back to something finite.
    for (const int32_t kind : {kCurveRadius, kCurveThrough, kCurveBulge, kCurvePole, kCurveCentre}) {
        SpineSegment s = segment(kind, {0, 0, 0}, {2000, 0, 0});
        s.through = s.pole = s.centre = s.condition = {kNaN, kNaN, kNaN};
        s.bulge = kNaN;
        s.requested_radius = kNaN;
        s.radius_given = true;
        ARCCNV(s);
        EXPECT_NE(s.converted, kCurveUnusable) << kind;
        // A NaN that reached the box would spoil any extent later built from it.
        for (const float v : s.box) EXPECT_TRUE(std::isfinite(v)) << kind;
    }
}

}  // namespace
}  // namespace krv::arc_conversion_checks
