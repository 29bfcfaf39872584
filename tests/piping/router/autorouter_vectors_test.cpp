// The auto-router's axis helpers: the fixed cycle of signed axes, the axis
// nearest a direction with its tie rule, and ordering by length.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <vector>

#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/route_point.h"
#include "piping/autorouter/vector_helpers.h"

namespace krv {
namespace {

TEST(RouterAxes, NextAxisCyclesAndStartsOverOnAnythingElse) {
    const std::array<D3_Vector, 6> cycle{D3_XAxis, D3_MinusXAxis, D3_YAxis, D3_MinusYAxis, D3_ZAxis, D3_MinusZAxis};
    // The modulo closes the ring: at i = 5 the expected axis is cycle[0], so minus Z leads back to
    // plus X.
    for (std::size_t i = 0; i < cycle.size(); ++i) EXPECT_EQ(nextAxis(cycle[i]), cycle[(i + 1) % cycle.size()]);
    EXPECT_EQ(nextAxis({0.0, 0.0, -2.0}), D3_XAxis);
    // A zero vector equals none of the six axes, so the cycle starts over at plus X.
    EXPECT_EQ(nextAxis({}), D3_XAxis);
}

TEST(RouterAxes, DominantAxisKeepsTheEarlierAxisOnATie) {
    struct Case {
        D3_Vector direction;
        D3_Vector axis;
    };
    // Magnitudes are compared and the sign is put back afterwards: -3 beats 2.9 and gives minus Y.
    // On a tie the order X, Y, Z decides, not the sign, so (-1, 1, 0) gives minus X; the zero
    // vector ties on all three and gives plus X.
    for (const Case& c : std::vector<Case>{{{1, 1, 0}, D3_XAxis},
                                           {{0, 0, -2}, D3_MinusZAxis},
                                           {{0, 0, 0}, D3_XAxis},
                                           {{-1, 1, 0}, D3_MinusXAxis},
                                           {{0.1, -3, 2.9}, D3_MinusYAxis}}) {
        EXPECT_EQ(dominantAxis(c.direction), c.axis) << c.direction;
    }
    EXPECT_TRUE(isAxisAligned({0, 0, 5}));
    // A stray component of 1e-7 counts as zero, so rounding noise does not take a direction off
    // its axis.
    EXPECT_TRUE(isAxisAligned({-1e-7, -3, 0}));
    EXPECT_FALSE(isAxisAligned({1, 1, 0}));
}

TEST(RouterAxes, SortByLengthOrdersAscendingAndLeavesShortArraysAlone) {
    std::vector<D3_Vector> vectors{{0, 0, 3}, {1, 0, 0}, {0, -2, 0}};
    sortByLength(vectors);
    // Lengths 3, 1, 2 come out as 1, 2, 3; the negative component counts by its size.
    EXPECT_EQ(vectors, (std::vector<D3_Vector>{{1, 0, 0}, {0, -2, 0}, {0, 0, 3}}));
    std::vector<D3_Vector> none;
    sortByLength(none);
    std::vector<D3_Vector> one{{4, 0, 0}};
    sortByLength(one);
    EXPECT_EQ(one.front(), D3_Vector(4, 0, 0));
    EXPECT_TRUE(isShorter({1, 0, 0}, {0, 2, 0}));
    // The comparison is strict: equal lengths are not shorter, whichever axes they lie on.
    EXPECT_FALSE(isShorter({0, 2, 0}, {2, 0, 0}));
    EXPECT_TRUE(isSameLength({0, 2, 0}, {-2, 0, 0}));
}

TEST(RouterAxes, RoutePointPrintsItsCorner) {
    std::ostringstream text;
    // A default point sits at the origin but carries 24, not 0, as its number.
    text << RR_RoutePoint{{1.5, -2, 0}, 3} << "|" << RR_RoutePoint{};
    EXPECT_EQ(text.str(), "1.5, -2, 0 (3)|0, 0, 0 (24)");
}

}  // namespace
}  // namespace krv

namespace krv {
namespace {

TEST(RouterTolerances, VectorsAndNumbersBelowTheirTolerancesAreZero) {
    // The tolerance applies to each component, not to the length, which is about 0.00127 here and
    // over 0.001.
    EXPECT_TRUE(rr_isZeroVector({0.0009, -0.0009, 0}));
    // The bound is exclusive: a component of exactly 0.001 is no longer zero.
    EXPECT_FALSE(rr_isZeroVector({0.001, 0, 0}));
    EXPECT_TRUE(rr_vectorsEqual({1, 2, 3}, {1.0005, 2, 2.9995}));
    EXPECT_TRUE(rr_pointsEqual({1, 2, 3}, {1, 2.0009, 3}));
    EXPECT_FALSE(rr_pointsEqual({1, 2, 3}, {1, 2.002, 3}));
    // Plain numbers have a tighter bound than vectors, 0.00001, also exclusive and regardless of
    // sign.
    EXPECT_TRUE(rr_isZero(-0.000009));
    EXPECT_FALSE(rr_isZero(0.00001));
    EXPECT_EQ(rr_min5(3, -1, 7, 0, 2), -1);
    EXPECT_EQ(rr_max5(3, -1, 7, 0, 2), 7);
}

TEST(RouterTolerances, OrthogonalVectorNeedsAStrictlyDominantComponent) {
    // The largest component by magnitude keeps its sign and length; the result is not a unit
    // vector.
    EXPECT_EQ(rr_getOrthogonalVector({3, -5, 1}), D3_Vector(0, -5, 0));
    EXPECT_EQ(rr_getOrthogonalVector({-4, 1, 1}), D3_Vector(-4, 0, 0));
    // Unlike dominantAxis, a tie picks no axis, so a nonzero input can return the zero vector.
    EXPECT_EQ(rr_getOrthogonalVector({2, 2, 1}), D3_Vector());
    EXPECT_EQ(rr_getOrthogonalVector({}), D3_Vector());
    // Only opposed signs turn; a zero on either side leaves the component.
    EXPECT_EQ(rr_alignSigns({1, -2, 3}, {-1, -1, 0}), D3_Vector(-1, -2, 3));
}

}  // namespace
}  // namespace krv
