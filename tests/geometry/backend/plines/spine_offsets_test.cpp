// Spine segments offset onto a p-line: a shift in the profile's y and x, a
// beta turn, the mitre at a kink and an arc kept concentric.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "geometry/backend/spine_segments.h"

namespace krv::spine_offset_checks {
namespace {

using V3 = std::array<float, 3>;
using Twelve = std::array<float, 12>;

void expect_close(const V3& v, const V3& expected, const std::string& what, float tol = 1e-2F) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(v[i], expected[i], tol) << what << " component " << i;
}

Twelve repeated(const V3& v) { return {v[0], v[1], v[2], v[0], v[1], v[2], v[0], v[1], v[2], v[0], v[1], v[2]}; }

SpineSegment converted(int32_t kind, V3 start, V3 end, V3 through = {}) {
    SpineSegment s;
    s.kind = kind;
    s.start = start;
    s.end = end;
    s.through = through;
    ARCCNV(s);
    return s;
}

TEST(SpineOffsetsTest, StraightSegmentsShiftInTheProfile) {
    struct Case {
        const char* label;
        std::array<float, 2> offset;
        float beta;
        V3 start;
        V3 end;
    };
    // Along X with y up (Z): the profile's x is y x z = Y.
    const Case cases[] = {
        {"up", {0, 100}, 0, {0, 0, 100}, {2000, 0, 100}},
        {"across", {50, 0}, 0, {0, 50, 0}, {2000, 50, 0}},
        {"across turned 90", {50, 0}, 90, {0, 0, 50}, {2000, 0, 50}},
        {"none", {0.001F, 0}, 0, {0, 0, 0}, {2000, 0, 0}},
    };
    for (const Case& c : cases) {
        SpineSegment s = converted(kCurveStraight, {0, 0, 0}, {2000, 0, 0});
        int32_t ierr = -1;
        GSGPLX(c.offset, c.offset, c.beta, repeated({0, 0, 1}), repeated({1, 0, 0}), s, ierr);
        EXPECT_EQ(ierr, 0) << c.label;
        EXPECT_EQ(s.converted, kCurveStraight) << c.label;
        expect_close(s.start, c.start, std::string(c.label) + " start");
        expect_close(s.end, c.end, std::string(c.label) + " end");
    }
}

TEST(SpineOffsetsTest, AKinkMeetsInAMitre) {
    // The segment ends at (1000, 0, 0) where the spine turns from X to Y.
    const V3 point{1000, 0, 0};
    const Twelve identity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    V3 out{};
    GPLPNT(point, std::array<float, 2>{50, 0}, identity, V3{0, 0, 1}, V3{1, 0, 0}, V3{0, 1, 0}, out);
    expect_close(out, {950, 50, 0}, "inside corner");
    GPLPNT(point, std::array<float, 2>{-50, 0}, identity, V3{0, 0, 1}, V3{1, 0, 0}, V3{0, 1, 0}, out);
    expect_close(out, {1050, -50, 0}, "outside corner");
    GPLPNT(point, std::array<float, 2>{50, 0}, identity, V3{0, 0, 1}, V3{1, 0, 0}, V3{1, 0, 0}, out);
    expect_close(out, {1000, 50, 0}, "no kink");
}

TEST(SpineOffsetsTest, ArcsStayConcentric) {
    // The rail's half circle about (1000, 0, 0), y up throughout.
    const SpineSegment arc = converted(kCurveThrough, {0, 0, 0}, {2000, 0, 0}, {1000, 1000, 0});
    const Twelve y = repeated({0, 0, 1});
    const Twelve z{0, 1, 0, 0, 1, 0, 0, -1, 0, 0, -1, 0};

    SpineSegment lifted = arc;
    int32_t ierr = -1;
    GSGPLX(std::array<float, 2>{0, 100}, std::array<float, 2>{0, 100}, 0, y, z, lifted, ierr);
    EXPECT_EQ(ierr, 0);
    expect_close(lifted.centre, {1000, 0, 100}, "lifted centre");
    EXPECT_NEAR(lifted.radius, 1000.0F, 1e-2F);
    EXPECT_NEAR(lifted.length, 3141.593F, 0.05F);

    SpineSegment outer = arc;
    GSGPLX(std::array<float, 2>{100, 0}, std::array<float, 2>{100, 0}, 0, y, z, outer, ierr);
    EXPECT_EQ(ierr, 0);
    expect_close(outer.start, {-100, 0, 0}, "outer start");
    expect_close(outer.end, {2100, 0, 0}, "outer end");
    expect_close(outer.through, {1000, 1100, 0}, "outer through");
    EXPECT_NEAR(outer.radius, 1100.0F, 1e-2F);
}

TEST(SpineOffsetsTest, AnArcEndWhoseLeadWouldRunBackIsPutOnTheArc) {
    // The quarter circle about the origin from (1000, 0, 0) to (0, 1000, 0),
    // offset 100 outwards; the next segment turns back by 170 degrees, so
    // the mitre moves the offset end 1143 back along the arc's end tangent,
    // where the lead-out line would have to run backwards.
    const float turn = 170.0F * 3.14159265F / 180.0F;
    const V3 next{-std::cos(turn), std::sin(turn), 0};
    const Twelve z{0, 1, 0, 0, 1, 0, -1, 0, 0, next[0], next[1], next[2]};
    SpineSegment s = converted(kCurveThrough, {1000, 0, 0}, {0, 1000, 0}, {707.10678F, 707.10678F, 0});
    int32_t ierr = -1;
    GSGPLX(std::array<float, 2>{-100, 0}, std::array<float, 2>{-100, 0}, 0, repeated({0, 0, 1}), z, s, ierr);
    EXPECT_EQ(ierr, 0);
    expect_close(s.start, {1100, 0, 0}, "start, whose lead-in runs on");
    // The end lies on the offset circle and in the plane that bisects the
    // two tangents at the spine's end; no lead line is left.
    V3 bisector{-1.0F + next[0], next[1], 0};
    const float norm = std::hypot(bisector[0], bisector[1]);
    bisector = {bisector[0] / norm, bisector[1] / norm, 0};
    EXPECT_NEAR(std::hypot(s.end[0], s.end[1]), 1100.0F, 0.05F);
    EXPECT_NEAR(bisector[0] * s.end[0] + bisector[1] * (s.end[1] - 1000.0F), 0.0F, 0.05F);
    EXPECT_LT(s.end[0], 1000.0F) << "not the mitred end at x 1143";
    EXPECT_EQ(s.converted, kCurveThrough);
    expect_close(s.arc_end, s.end, "arc end");

    // The same turn before the start moves the offset start back along the
    // tangent: its lead-in runs with the arc and the start stays mitred.
    const Twelve before{next[1], -next[0], 0, 0, 1, 0, -1, 0, 0, -1, 0, 0};
    SpineSegment t = converted(kCurveThrough, {1000, 0, 0}, {0, 1000, 0}, {707.10678F, 707.10678F, 0});
    GSGPLX(std::array<float, 2>{-100, 0}, std::array<float, 2>{-100, 0}, 0, repeated({0, 0, 1}), before, t, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(t.converted, kCurveCentre);
    expect_close(t.start, {1100, -1143.01F, 0}, "mitred start", 0.05F);
    expect_close(t.arc_start, {1100, 0, 0}, "arc start");
}

}  // namespace
}  // namespace krv::spine_offset_checks
