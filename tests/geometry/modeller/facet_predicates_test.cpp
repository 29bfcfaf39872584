/*
 * Pins down where the point, segment and box predicates change their answer, mostly by setting an
 * input on a limit beside one just past it.
 */
#include <gtest/gtest.h>

#include "geometry/modeller/gm_facet_predicates.h"

namespace {

const D3_Point kA(0, 0, 0);
const D3_Point kB(10, 0, 0);

TEST(FacetPredicatesTest, NearPointAndSegment) {
    // Offsets of 0.006 and 0.008 make a distance of 0.01, which still counts as near; 0.0081 makes
    // about 0.01008.
    EXPECT_TRUE(gm_near_point(kA, D3_Point(0.006, 0, 0.008), 0.01));  // exactly t away
    EXPECT_FALSE(gm_near_point(kA, D3_Point(0.006, 0, 0.0081), 0.01));
    struct Case {
        D3_Point p;
        bool near;
    };
    const Case cases[] = {
        {D3_Point(5, 0.01, 0), true},      // on the boundary of the tube
        {D3_Point(5, 0.0101, 0), false},
        {D3_Point(0, 0.001, 0), false},    // projects onto an end
        {D3_Point(10, 0.001, 0), false},
        {D3_Point(-0.001, 0, 0), false},   // beyond an end
        {D3_Point(9.999, 0, 0.005), true},
    };
    for (const Case& c : cases) EXPECT_EQ(gm_near_segment(c.p, kA, kB, 0.01), c.near) << c.p;
    EXPECT_FALSE(gm_near_segment(D3_Point(0, 0, 0), kA, kA, 1.0));  // a point is no segment
}

TEST(FacetPredicatesTest, BetweenCloseAndOutside) {
    // Three units off the line is no bar: the position along the segment decides, and its ends do
    // not count.
    EXPECT_TRUE(gm_strictly_between(D3_Point(5, 3, 0), kA, kB));
    EXPECT_FALSE(gm_strictly_between(kA, kA, kB));

    D3_Point meeting;
    EXPECT_TRUE(gm_segments_close(kA, kB, D3_Point(4, -1, 0.01), D3_Point(4, 1, 0.01), 0.01, meeting));
    // The gap of 0.01 equals the tolerance, and the meeting point lies on the first segment, not
    // halfway up the gap.
    EXPECT_EQ(meeting, D3_Point(4, 0, 0));
    EXPECT_FALSE(gm_segments_close(kA, kB, D3_Point(4, -1, 0.02), D3_Point(4, 1, 0.02), 0.01, meeting));
    // Meeting at an end of either segment is not close: they share a vertex.
    EXPECT_FALSE(gm_segments_close(kA, kB, D3_Point(10, -1, 0), D3_Point(10, 1, 0), 0.01, meeting));
    EXPECT_FALSE(gm_segments_close(kA, kB, D3_Point(4, 0, 0), D3_Point(4, 1, 0), 0.01, meeting));
    EXPECT_FALSE(gm_segments_close(kA, kB, D3_Point(0, 0.001, 0), D3_Point(10, 0.001, 0), 0.01, meeting));

    const D3_Limits box(D3_Point(0, 0, 0), D3_Point(1, 1, 1));
    EXPECT_TRUE(gm_segment_outside(D3_Point(2, 0, 0), D3_Point(3, 5, 5), box));
    EXPECT_FALSE(gm_segment_outside(D3_Point(1, 0, 0), D3_Point(3, 5, 5), box));  // touching counts
    // Both ends lie outside, but on opposite sides of the box, so the segment runs through it.
    EXPECT_FALSE(gm_segment_outside(D3_Point(-1, 0.5, 0.5), D3_Point(3, 0.5, 0.5), box));
    // Each coordinate is 0.5 from the centre, so the limit holds per axis; the straight distance
    // is about 0.87.
    EXPECT_TRUE(gm_within_box(D3_Point(1, 1, 1), D3_Point(0.5, 0.5, 0.5), 0.5));
    EXPECT_FALSE(gm_within_box(D3_Point(1, 1, 1.1), D3_Point(0.5, 0.5, 0.5), 0.5));
}

}  // namespace
