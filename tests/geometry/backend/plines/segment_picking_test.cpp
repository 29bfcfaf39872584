// The nearest approach of a pick line to one spine segment: straight, or an
// arc, against a search state that keeps the best candidate over several
// segments.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "geometry/backend/member_transforms.h"
#include "geometry/backend/plines/segment_picking.h"
#include "geometry/backend/spine_segments.h"

namespace krv::segment_picking_checks {
namespace {

using V3 = std::array<float, 3>;

// Both shapes span the same 2000 chord on the X axis, so only the kind and the through point set
// them apart. ARCCNV comes last because it works from the fields filled in above it.
SpineSegment picked_segment(int32_t kind, V3 through) {
    SpineSegment s;
    s.kind = kind;
    s.start = {0, 0, 0};
    s.end = {2000, 0, 0};
    s.through = through;
    ARCCNV(s);
    return s;
}

// The huge starting distances let the first candidate win, and an along of -1 lies before the
// segment's start, so an untouched state fails the checks.
struct Picked {
    float best = 1.0E10F;
    float best2 = 1.0E10F;
    int32_t code1 = 0;
    int32_t code2 = 0;
    float along = -1.0F;
    bool hit = false;
    V3 nearest{};
};

// The state is taken by value: DLNSEG updates the copy, and passing an earlier result in carries
// the search on. The line runs along Z, so a point's height adds nothing: (500, 100, -50) passes
// 100 from (500, 0, 0).
Picked pick(const SpineSegment& segment, V3 point, Picked state = {}) {
    const std::array<int32_t, 4> clamped{1, 1, 0, 0};
    DLNSEG(point, V3{0, 0, 1}, segment, clamped, state.best, state.best2, state.code1, state.code2, state.along,
           state.hit, state.nearest);
    return state;
}

TEST(SegmentPickingTest, NearestPointAlongStraightAndArcSegments) {
    const SpineSegment straight = picked_segment(kCurveStraight, {});
    // These three points give a half circle of radius 1000 about (1000, 0, 0); its top is a
    // quarter turn from the start, 1000 x pi / 2 = 1570.8.
    const SpineSegment arc = picked_segment(kCurveThrough, {1000, 1000, 0});
    struct Case {
        const char* label;
        const SpineSegment* segment;
        V3 point;
        float distance;
        float along;
        bool hit;
        V3 nearest;
    };
    const Case cases[] = {
        {"straight, beside", &straight, {500, 100, -50}, 100, 500, false, {500, 0, 0}},
        {"straight, through", &straight, {1500, 0, -50}, 0, 1500, true, {1500, 0, 0}},
        // The top of the half circle lies a quarter of its length along.
        {"arc, through its top", &arc, {1000, 1000, -50}, 0, 1570.8F, true, {1000, 1000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Picked found = pick(*c.segment, c.point);
        EXPECT_NEAR(found.best, c.distance, 1.0F);
        EXPECT_NEAR(found.along, c.along, 2.0F);
        EXPECT_EQ(found.hit, c.hit);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(found.nearest[i], c.nearest[i], 2.0F);
    }
}

TEST(SegmentPickingTest, AStateHoldingACloserCandidateKeepsIt) {
    const SpineSegment straight = picked_segment(kCurveStraight, {});
    Picked near = pick(straight, {500, 10, -50});
    // This line passes 300 away, so the 10 already held must survive.
    const Picked kept = pick(straight, {500, 300, -50}, near);
    EXPECT_NEAR(kept.best, 10.0F, 0.01F);
    EXPECT_NEAR(kept.along, 500.0F, 0.01F);
}

}  // namespace
}  // namespace krv::segment_picking_checks
