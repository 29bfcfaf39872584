/*
 * Checks where two faceted structures clash or come within a clearance of each other, with the
 * answer given as a box that is empty when nothing is found. closeTo looks for a clash first and
 * searches the surfaces only when there is none; if the boxes lie farther apart than the
 * clearance, it does neither. A true last argument settles for the first point found. Blocks of
 * side 10 keep the expected boxes easy to work out, and the timing counters reveal which searches
 * ran.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "closeness_brute_force.h"
#include "combine_fixture.h"
#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_transform.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::box_facets;

// A block of side 10 centred at c.
GM_Facets block_at(double x, double y = 0, double z = 0) {
    return box_facets(D3_Point(x - 5, y - 5, z - 5), D3_Point(x + 5, y + 5, z + 5));
}

// Walks the timing nodes from the oldest on and returns the count of the first with this name. A
// function not yet timed has no node and counts as 0.
int32_t calls_of(std::string_view name) {
    for (const TimingNode* n = timing_oldest_node(); n != nullptr; n = n->newer) {
        if (n->name == name) return n->calls;
    }
    return 0;
}

// The assertion on an empty box leaves only this helper, sparing the corner checks; the calling
// test goes on. Corners are compared exactly, without a tolerance.
void expect_box(const D3_Limits& box, const D3_Point& lo, const D3_Point& hi) {
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(box.minCorner(), lo);
    EXPECT_EQ(box.maxCorner(), hi);
}

class ClosenessTest : public gm_testing::ModellerTest {};

TEST_F(ClosenessTest, ClearanceReachesAcrossAGapInclusively) {
    GM_Facets a = block_at(0);
    GM_Facets b = block_at(15);
    EXPECT_TRUE(a.clashRegionWith(b, false).isEmpty());
    // The facing sides lie at x = 5 and x = 10, a gap of 5. A clearance of 4.999 misses it, while
    // exactly 5 counts as close.
    EXPECT_TRUE(a.closeTo(b, 4, false).isEmpty());
    EXPECT_TRUE(a.closeTo(b, 4.999, false).isEmpty());
    for (double clearance : {5.0, 6.0}) {
        SCOPED_TRACE(clearance);
        // The box takes in the close points of both blocks, so it spans the gap from side to side
        // and is the same whichever block asks.
        expect_box(a.closeTo(b, clearance, false), D3_Point(5, -5, -5), D3_Point(10, 5, 5));
        expect_box(b.closeTo(a, clearance, false), D3_Point(5, -5, -5), D3_Point(10, 5, 5));
    }
    // With the flag, the first point found is enough.
    const D3_Limits first = a.closeTo(b, 6, true);
    ASSERT_FALSE(first.isEmpty());
    const D3_Limits gap(D3_Point(5, -5, -5), D3_Point(10, 5, 5));
    // Which point comes first is left open; it only has to lie in the box of the full answer.
    EXPECT_TRUE(gap.contains(first.minCorner()) && gap.contains(first.maxCorner()));
}

TEST_F(ClosenessTest, OverlappingBlocksClashOverTheSlab) {
    GM_Facets a = block_at(0);
    GM_Facets b = block_at(9);
    // The second block runs from x = 4 to 14 and the first ends at 5, so the common slab is 4 to
    // 5.
    expect_box(a.clashRegionWith(b, false), D3_Point(4, -5, -5), D3_Point(5, 5, 5));
    const D3_Limits point = a.clashRegionWith(b, true);
    ASSERT_FALSE(point.isEmpty());
    EXPECT_EQ(point.minCorner(), point.maxCorner());
    EXPECT_TRUE(D3_Limits(D3_Point(4, -5, -5), D3_Point(5, 5, 5)).contains(point.minCorner()));
    // Neither operand is changed by being asked.
    EXPECT_TRUE(a.isEqual(block_at(0)));
    EXPECT_TRUE(b.isEqual(block_at(9)));
}

TEST_F(ClosenessTest, TheSurfaceSearchRunsOnlyWhenNothingClashes) {
    // Must be switched on before the searches run, or their calls would not be counted.
    timing_switches().detailed_timing_on = true;
    // Counted from here: the nodes live as long as the process.
    const int32_t surface = calls_of("GM_Facets::surfaceCloseTo");
    const int32_t clash = calls_of("GM_Facets::clashRegionWith");
    const int32_t close = calls_of("GM_Facets::closeTo");
    GM_Facets a = block_at(0);
    GM_Facets touching = block_at(9);
    expect_box(a.closeTo(touching, 5, false), D3_Point(4, -5, -5), D3_Point(5, 5, 5));
    EXPECT_FALSE(a.closeTo(touching, 5, true).isEmpty());
    EXPECT_EQ(calls_of("GM_Facets::surfaceCloseTo") - surface, 0);
    // Each of the two closeTo calls asked for the clash once, and the overlap answered both.
    EXPECT_EQ(calls_of("GM_Facets::clashRegionWith") - clash, 2);
    GM_Facets apart = block_at(15);
    EXPECT_FALSE(a.closeTo(apart, 5, false).isEmpty());
    EXPECT_EQ(calls_of("GM_Facets::surfaceCloseTo") - surface, 1);
    // Boxes apart by more than the clearance: neither search runs.
    GM_Facets far = block_at(40);
    EXPECT_TRUE(a.closeTo(far, 5, false).isEmpty());
    EXPECT_EQ(calls_of("GM_Facets::surfaceCloseTo") - surface, 1);
    // Two calls on the overlapping block, one on the block at 15 and one on the block at 40.
    EXPECT_EQ(calls_of("GM_Facets::closeTo") - close, 4);
}

TEST_F(ClosenessTest, OnlyASolidHasAVolumeToShare) {
    GM_Facets solid = block_at(0);
    GM_Facets curve = block_at(3);
    // Kind 1 makes the structure count as lines, so these two blocks share no volume although they
    // overlap.
    curve.setKind(1);
    GM_Facets other_curve = block_at(4);
    other_curve.setKind(1);
    EXPECT_TRUE(curve.clashRegionWith(other_curve, false).isEmpty());
    // A solid's common part with lines is the lines inside it.
    const D3_Limits inside = curve.clashRegionWith(solid, false);
    ASSERT_FALSE(inside.isEmpty());
    const D3_Limits block(D3_Point(-5, -5, -5), D3_Point(5, 5, 5));
    EXPECT_TRUE(block.contains(inside.minCorner()) && block.contains(inside.maxCorner()));
}

TEST_F(ClosenessTest, IndexedSearchFindsWhatEveryPairFinds) {
    // Blocks turned about two axes so that corners, edges and faces come
    // close in every combination.
    D3_Transform turn;
    turn.rotateY(30);
    D3_Transform tilt;
    tilt.rotateX(40);
    for (const D3_Vector& offset : {D3_Vector(13, 2, 1), D3_Vector(12, 12, 0), D3_Vector(0, 14, 6),
                                    D3_Vector(11, -3, 9)}) {
        GM_Facets a = block_at(0);
        GM_Facets b = block_at(0);
        // Turned while still centred on the origin, then shifted. In the other order the rotation
        // would swing the block away from its offset.
        b.transform(tilt * turn);
        b.transform(D3_Transform(D3_Matrix(), offset));
        for (double clearance : {0.5, 2.0, 5.0}) {
            SCOPED_TRACE(clearance);
            const D3_Limits expected = gm_testing::brute_force_surface_close(a, b, clearance);
            // Called directly rather than through closeTo, so that a clash cannot keep the surface
            // search from running. The false asks for the full box, which is what the slow search
            // gives.
            const D3_Limits found = a.surfaceCloseTo(b, clearance, false);
            EXPECT_EQ(found.isEmpty(), expected.isEmpty());
            if (!expected.isEmpty()) {
                EXPECT_EQ(found.minCorner(), expected.minCorner());
                EXPECT_EQ(found.maxCorner(), expected.maxCorner());
            }
        }
    }
}

TEST_F(ClosenessTest, EmptyStructuresFindNothing) {
    GM_Facets empty;
    GM_Facets a = block_at(0);
    // A clearance of 100 far exceeds the block's size, so distance cannot be the reason for
    // finding nothing.
    EXPECT_TRUE(empty.closeTo(a, 100, false).isEmpty());
    EXPECT_TRUE(a.closeTo(empty, 100, false).isEmpty());
    EXPECT_TRUE(a.surfaceCloseTo(empty, 100, false).isEmpty());
    EXPECT_TRUE(empty.clashRegionWith(a, false).isEmpty());
    EXPECT_TRUE(a.clashRegionWith(empty, true).isEmpty());
    EXPECT_TRUE(messages().empty());
}

}  // namespace
