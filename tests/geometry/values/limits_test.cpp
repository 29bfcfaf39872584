/*
 * Checks axis-aligned boxes in three and two dimensions: how they are built, joined, cut, moved,
 * measured and printed. An empty box is held as reversed bounds, the largest double as minimum and
 * its negative as maximum, so it can be joined to another box without changing it. Emptiness is
 * read from the x axis alone, so an operation that reverses another axis has to turn the whole box
 * into the empty one. Many cases probe that rule, together with boxes that merely touch and so
 * remain valid with zero thickness.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <sstream>

#include "geometry/values/d2_limits.h"
#include "geometry/values/d3_limits.h"

namespace {

// Shared by many of the three-dimensional tests and constant, so tests that change a box work on a
// copy.
const D3_Limits kUnit(D3_Point(0, 0, 0), D3_Point(1, 1, 1));

void expect_box(const D3_Limits& box, const D3_Point& min, const D3_Point& max) {
    EXPECT_EQ(box.minCorner(), min) << box;
    EXPECT_EQ(box.maxCorner(), max) << box;
}

TEST(D3LimitsTest, EmptyBox) {
    const D3_Limits empty;
    EXPECT_TRUE(empty.isEmpty());
    // With these reversed bounds the first point added becomes both the minimum and the maximum,
    // as the box built from (1, 2, 3) below shows; no special first step is needed.
    expect_box(empty, D3_Point(DBL_MAX, DBL_MAX, DBL_MAX), D3_Point(-DBL_MAX, -DBL_MAX, -DBL_MAX));
    // The measures must not be computed from the reversed bounds, which would give huge negative
    // sizes. An empty box answers zero for them and the default point for its centre.
    EXPECT_TRUE(empty.size().isZero());
    EXPECT_EQ(empty.volume(), 0.0);
    EXPECT_EQ(empty.maxSize(), 0.0);
    EXPECT_EQ(empty.minSize(), 0.0);
    EXPECT_EQ(empty.centre(), D3_Point());

    D3_Limits box = empty;
    box.add(D3_Point(1, 2, 3));
    EXPECT_FALSE(box.isEmpty());
    expect_box(box, D3_Point(1, 2, 3), D3_Point(1, 2, 3));
    EXPECT_EQ(box.volume(), 0.0);

    D3_Limits unit = kUnit;
    unit.add(empty);
    unit += empty;
    expect_box(unit, D3_Point(0, 0, 0), D3_Point(1, 1, 1));
    expect_box(kUnit.unionWith(empty), D3_Point(0, 0, 0), D3_Point(1, 1, 1));
    // The added box runs from (2, -1, 0) to (3, 0, 1), and the union takes the outer bound on each
    // axis: x 0 to 3, y -1 to 1, z 0 to 1.
    expect_box(kUnit + D3_Limits(D3_Point(2, -1, 0), D3_Vector(1, 1, 1)), D3_Point(0, -1, 0), D3_Point(3, 1, 1));
}

TEST(D3LimitsTest, OnlyTheXAxisMarksEmptinessButNormaliseLooksAtAll) {
    // This constructor takes the bounds as given, so y may run from 2 down to 1 and isEmpty() does
    // not notice. normalise() checks the other axes too and turns the box into an empty one; a NaN
    // bound has the same effect.
    D3_Limits box(0, 1, 2, 1, 0, 1);  // y inverted
    EXPECT_FALSE(box.isEmpty());
    box.normalise();
    EXPECT_TRUE(box.isEmpty());
    D3_Limits nan_box(0, 1, 0, std::numeric_limits<double>::quiet_NaN(), 0, 1);
    nan_box.normalise();
    EXPECT_TRUE(nan_box.isEmpty());
}

TEST(D3LimitsTest, ConstructionMeasuresAndTests) {
    // The corners may come in any order, since each axis is sorted on its own: x from 3 and 1, y
    // from 0 and 4, z from 5 and 2. A negative component in the vector form below is handled
    // alike: 1 and -1 give x from 0 to 1.
    const D3_Limits box(D3_Point(3, 0, 5), D3_Point(1, 4, 2));
    expect_box(box, D3_Point(1, 0, 2), D3_Point(3, 4, 5));
    expect_box(D3_Limits(D3_Point(1, 1, 1), D3_Vector(-1, 2, 0)), D3_Point(0, 1, 1), D3_Point(1, 3, 1));
    expect_box(D3_Limits(D3_Point(0, 5, 0), D3_Point(2, 0, 1), D3_Point(-1, 1, 7)), D3_Point(-1, 0, 0),
               D3_Point(2, 5, 7));
    EXPECT_EQ(box.size(), D3_Vector(2, 4, 3));
    EXPECT_EQ(box.volume(), 24.0);
    EXPECT_EQ(box.maxSize(), 4.0);
    EXPECT_EQ(box.minSize(), 2.0);
    EXPECT_EQ(box.centre(), D3_Point(2, 2, 3.5));
    // Each argument picks the minimum for zero and the maximum for anything else, so 1, 0, 7 means
    // maximum x, minimum y, maximum z.
    EXPECT_EQ(box.corner(1, 0, 7), D3_Point(3, 0, 5));
    EXPECT_EQ(box.corner(0, 0, 0), box.minCorner());
    EXPECT_EQ(box.maxY(), 4.0);
    EXPECT_EQ(box.minZ(), 2.0);

    EXPECT_TRUE(kUnit.contains(D3_Point(1, 0.5, 0)));  // boundary is inside
    // There is no tolerance: the boundary itself is inside, but 1e-12 beyond it is not.
    EXPECT_FALSE(kUnit.contains(D3_Point(1, 0.5, -1e-12)));
    EXPECT_TRUE(kUnit.overlaps(D3_Limits(1, 2, 0, 1, 0, 1)));  // a shared face
    EXPECT_TRUE(kUnit.overlaps(D3_Limits(1, 2, 1, 2, 1, 2)));  // a shared corner
    EXPECT_FALSE(kUnit.overlaps(D3_Limits(0, 1, 0, 1, 1.5, 2)));
    EXPECT_FALSE(kUnit.overlaps(D3_Limits()));
}

TEST(D3LimitsTest, Intersection) {
    EXPECT_TRUE(D3_Limits(0, 1, 0, 1, 0, 1).intersection(D3_Limits(2, 3, 0, 1, 0, 1)).isEmpty());
    // Boxes that share a face intersect in a flat box at x = 1, which is not empty.
    expect_box(D3_Limits(0, 1, 0, 1, 0, 1).intersection(D3_Limits(1, 2, 0, 1, 0, 1)), D3_Point(1, 0, 0),
               D3_Point(1, 1, 1));
    // The x ranges agree here, so the gap in z has to be carried over to the x axis before
    // isEmpty() can see it.
    EXPECT_TRUE(kUnit.intersection(D3_Limits(0, 1, 0, 1, 3, 4)).isEmpty());  // disjoint in z only
}

TEST(D3LimitsTest, ExpandShiftScaleAndMirror) {
    struct Case {
        double by;
        bool empty;
        double low;
        double high;
    };
    // Each side moves outwards by the amount, so a negative one shrinks the box from both ends.
    // With -0.6 the bounds cross, 0.6 against 0.4, and the box becomes empty; -0.5 leaves the
    // single point 0.5, which still counts as a box.
    const Case cases[] = {{-0.6, true, 0, 0}, {-0.5, false, 0.5, 0.5}, {0.25, false, -0.25, 1.25}};
    for (const Case& c : cases) {
        D3_Limits box = kUnit;
        box.expand(c.by);
        EXPECT_EQ(box.isEmpty(), c.empty) << c.by;
        if (!c.empty) expect_box(box, D3_Point(c.low, c.low, c.low), D3_Point(c.high, c.high, c.high));
    }
    D3_Limits flat_in_z = kUnit;
    // Only z crosses over, while x keeps its valid range, and the box must still report itself
    // empty.
    flat_in_z.shrink(D3_Vector(0, 0, 0.6));
    EXPECT_TRUE(flat_in_z.isEmpty());
    D3_Limits empty;
    // Expanding, shifting or scaling the reversed bounds as ordinary numbers would spoil them, so
    // these calls must leave an empty box exactly as it is.
    empty.expand(5);
    empty.shift(D3_Vector(1, 1, 1));
    empty.scale(2);
    expect_box(empty, D3_Point(DBL_MAX, DBL_MAX, DBL_MAX), D3_Point(-DBL_MAX, -DBL_MAX, -DBL_MAX));

    D3_Limits moved = kUnit;
    moved.shift(D3_Vector(1, 2, 3));
    expect_box(moved, D3_Point(1, 2, 3), D3_Point(2, 3, 4));

    D3_Limits scaled(1, 2, 0, 1, 0, 1);
    // A negative factor swaps the ends, and they must be put in order again: x from 1 to 2 becomes
    // -2 and -4, stored as -4 to -2.
    scaled.scale(-2);
    expect_box(scaled, D3_Point(-4, -2, -2), D3_Point(-2, 0, 0));
    D3_Limits about(1, 2, 1, 2, 1, 2);
    about.scale(2, D3_Point(1, 1, 1));
    expect_box(about, D3_Point(1, 1, 1), D3_Point(3, 3, 3));
    expect_box(D3_Limits(1, 2, 0, 1, 0, 1) * 3, D3_Point(3, 0, 0), D3_Point(6, 3, 3));

    D3_Limits mirrored(1, 3, 0, 1, 0, 1);
    mirrored.mirrorX();
    EXPECT_EQ(mirrored.minX(), -3.0);
    EXPECT_EQ(mirrored.maxX(), -1.0);
    D3_Limits about_point(1, 3, 0, 1, 0, 1);
    // Mirroring about x = 5 sends 1 to 9 and 3 to 7, so the old maximum provides the new minimum.
    about_point.mirrorX(D3_Point(5, 0, 0));
    EXPECT_EQ(about_point.minX(), 7.0);
    EXPECT_EQ(about_point.maxX(), 9.0);
    D3_Limits yz(0, 1, 1, 2, 2, 3);
    yz.mirrorY(D3_Point(0, 1, 0));
    yz.mirrorZ();
    expect_box(yz, D3_Point(0, 0, -3), D3_Point(1, 1, -2));
}

TEST(D3LimitsTest, PlaneRangesAndUnitSphere) {
    const D2_Limits xy = D3_Limits(0, 1, 2, 3, 4, 5).xyLimits();
    EXPECT_EQ(xy, D2_Limits(0, 1, 2, 3));
    EXPECT_TRUE(D3_Limits().xyLimits().isEmpty());

    // The upper x bound grows to 1 while the lower stays at 0.6. The range of y contains 0, so
    // both its ends move outwards, as far as the smallest x allows: sqrt(1 - 0.6 * 0.6) = 0.8.
    D3_Limits directions(0.6, 0.8, -0.1, 0.1, 0, 0);
    directions.extendToUnitSphere();
    // x may reach 1 (y and z can be 0); y may reach sqrt(1 - 0.36).
    EXPECT_EQ(directions.maxX(), 1.0);
    EXPECT_EQ(directions.minX(), 0.6);
    EXPECT_NEAR(directions.maxY(), 0.8, 1e-15);
    EXPECT_NEAR(directions.minY(), -0.8, 1e-15);
}

TEST(D3LimitsTest, PrintForm) {
    std::ostringstream out;
    out << D3_Limits(0, 1, 0, 2, 0, 3);
    EXPECT_EQ(out.str(), "D3_Limits[D3_Point[0, 0, 0] D3_Point[1, 2, 3]]");
}

TEST(D2LimitsTest, BoxOperations) {
    // Given from the upper corner to the lower; the bounds are sorted as in three dimensions.
    const D2_Limits unit(D2_Point(1, 1), D2_Point(0, 0));
    EXPECT_EQ(unit, D2_Limits(0, 1, 0, 1));
    EXPECT_EQ(D2_Limits(D2_Point(1, 1), D2_Vector(-1, -1)), unit);
    EXPECT_TRUE(D2_Limits().isEmpty());
    EXPECT_EQ(D2_Limits().size(), D2_Vector());
    EXPECT_EQ(D2_Limits().maxSize(), 0.0);
    EXPECT_EQ(D2_Limits(0, 1, 0, 3).maxSize(), 3.0);
    EXPECT_EQ(D2_Limits(0, 1, 0, 3).minSize(), 1.0);
    EXPECT_EQ(unit.lowerRight(), D2_Point(1, 0));
    EXPECT_EQ(unit.upperLeft(), D2_Point(0, 1));
    EXPECT_EQ(unit.centre(), D2_Point(0.5, 0.5));
    EXPECT_TRUE(unit.contains({1, 1}));
    EXPECT_TRUE(unit.overlaps(D2_Limits(1, 2, 1, 2)));
    EXPECT_FALSE(unit.overlaps(D2_Limits(1.5, 2, 0, 1)));

    D2_Limits grown = unit;
    grown.add(D2_Limits());  // an empty box adds nothing
    EXPECT_EQ(grown, unit);
    grown.add(D2_Point(-1, 3));
    EXPECT_EQ(grown, D2_Limits(-1, 1, 0, 3));
    EXPECT_EQ(unit.unionWith(D2_Limits(2, 3, -1, 0)), D2_Limits(0, 3, -1, 1));
    // Touching along x = 1 leaves a box of zero width, not an empty one.
    EXPECT_EQ(unit.intersection(D2_Limits(1, 2, 0, 1)), D2_Limits(1, 1, 0, 1));
    EXPECT_TRUE(unit.intersection(D2_Limits(0, 1, 2, 3)).isEmpty());

    D2_Limits box = unit;
    box.expand(-0.5);
    EXPECT_EQ(box, D2_Limits(0.5, 0.5, 0.5, 0.5));
    // The box is the single point (0.5, 0.5) by now. Taking 0.1 off both ends of y crosses the
    // bounds, 0.6 against 0.4, and empties the box although x is untouched.
    box.shrink(D2_Vector(0, 0.1));
    EXPECT_TRUE(box.isEmpty());
    D2_Limits mirrored(1, 3, 0, 1);
    mirrored.mirrorX(D2_Point(5, 0));
    mirrored.mirrorY();
    EXPECT_EQ(mirrored, D2_Limits(7, 9, -1, 0));
    // The four bounds are compared one by one. The largest difference is 0.01 here, and 0.03 in
    // the next check, which exceeds the tolerance of 0.02.
    EXPECT_TRUE(unit.closeTo(D2_Limits(0.01, 1, 0, 1.01), 0.02));
    EXPECT_FALSE(unit.closeTo(D2_Limits(0.03, 1, 0, 1), 0.02));
}

TEST(D2LimitsTest, ExitPoint) {
    const D2_Limits unit(0, 1, 0, 1);
    struct Case {
        D2_Point from;
        D2_Vector along;
        int side;
        D2_Point exit;
    };
    // The side reached first wins: from the centre along (1, 2), y = 1 is met after a quarter of
    // the vector and x = 1 only after half, so the exit is (0.75, 1). In a tie at the corner the x
    // side is chosen. A zero or tiny direction, or a start outside the box, gives no side and the
    // point (0, 0).
    const Case cases[] = {
        {{0.5, 0.5}, {1, 0}, D2_Limits::kMaxXSide, {1, 0.5}},
        {{0.5, 0.5}, {1, 2}, D2_Limits::kMaxYSide, {0.75, 1}},
        {{0.5, 0.5}, {-1, 0.5}, D2_Limits::kMinXSide, {0, 0.75}},
        {{0.5, 0.5}, {0, -3}, D2_Limits::kMinYSide, {0.5, 0}},
        {{1, 1}, {1, 1}, D2_Limits::kMaxXSide, {1, 1}},  // from a corner
        {{0.5, 0.5}, {0, 0}, D2_Limits::kNoSide, {0, 0}},
        {{0.5, 0.5}, {1e-7, -1e-7}, D2_Limits::kNoSide, {0, 0}},
        {{2, 2}, {1, 0}, D2_Limits::kNoSide, {0, 0}},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, so an answer cannot carry over from the one before.
        int side = -1;
        const D2_Point exit = unit.exitPoint(c.from, c.along, side);
        EXPECT_EQ(side, c.side) << c.from << c.along;
        EXPECT_EQ(exit, c.exit) << c.from << c.along;
    }
    int side = -1;
    D2_Limits().exitPoint({0, 0}, {1, 0}, side);
    EXPECT_EQ(side, D2_Limits::kNoSide);
}

TEST(D2LimitsTest, PrintForm) {
    std::ostringstream out;
    out << D2_Limits(D2_Point(0, 0), D2_Point(1, 2));
    // The lower corner is printed first, then the upper, each in the point's own form.
    EXPECT_EQ(out.str(), "D2_Limits[D2_Point[0, 0] D2_Point[1, 2]]");
}

}  // namespace
