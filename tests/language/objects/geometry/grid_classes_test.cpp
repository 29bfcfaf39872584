// Regular, listed and polar grids: grid points, location, snapping and cell
// centres in plane co-ordinates.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "language/objects/geometry/grids/irregular_cartesian_grid.h"
#include "language/objects/geometry/grids/irregular_polar_grid.h"
#include "language/objects/geometry/grids/regular_cartesian_grid.h"
#include "language/objects/geometry/near_values.h"

namespace {

using mth::GridDone;
using mth::GridInvalid;
using mth::GridOutside;

// Checks how three kinds of grid turn a point in the plane into a grid point, a cell number or a
// cell centre. The regular grid has fixed spacings and no bounds, the irregular Cartesian grid is
// built from lists of cell widths, and the polar grid from lists of radii and angles. Each query
// reports a status, and the point in the out argument is compared after GridDone; locate returns
// the cell indexes directly. Two further tests compare the fast forms of the snap and of the
// bisection with plain reference forms. This helper gives the polar tests their points from a
// radius and degrees.
D2_Point atDegrees(double radius, double degrees) {
    return {radius * std::cos(degrees * M_PI / 180.0), radius * std::sin(degrees * M_PI / 180.0)};
}

// Keeps the order and any repeats of the list, which the tests of sorting and of equal angles
// depend on.
std::vector<mthAngle> anglesOf(std::initializer_list<double> degrees) {
    std::vector<mthAngle> angles;
    for (double d : degrees) angles.emplace_back(d, mthAngle::Degrees);
    return angles;
}

TEST(RegularCartesianGrid, SnapsHalvesAwayFromZeroAndCountsCellsOutward) {
    const mth::Regular_Cartesian_Grid grid(mthOrientedPlane(), 1000.0, 500.0);
    ASSERT_TRUE(grid.valid());
    D2_Point out;
    // Indexes may be negative here, as the regular grid has no edge: 3 * 1000 and -1 * 500.
    EXPECT_EQ(grid.gridPoint(3, -1, out), GridDone);
    EXPECT_EQ(out, D2_Point(3000, -500));
    struct Case {
        D2_Point p;
        D2_Point snap;
        D2_Point centre;
    };
    // In the first case -250 / 500 = -0.5 snaps away from zero to -500, while its cell reaches
    // from -500 to 0 and has its centre at -250. The point at -5e-7 is within the margin below
    // zero and still counts to the positive cell, centre 500. At 1e300 half a spacing vanishes in
    // rounding and the quotient fits no integer type.
    const Case cases[] = {
        {{1499, -250}, {1000, -500}, {1500, -250}},
        {{-1, 10}, {0, 0}, {-500, 250}},
        {{2600, 740}, {3000, 500}, {2500, 750}},
        {{-2600, -740}, {-3000, -500}, {-2500, -750}},
        {{-5e-7, 0}, {0, 0}, {500, 250}},
        {{1e300, -1e300}, {1e300, -1e300}, {1e300, -1e300}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(grid.snap(c.p, out), GridDone);
        // The tolerance grows with the expected value, since a fixed 1e-9 would mean nothing at
        // 1e300.
        expectNear(out, c.snap, std::fabs(c.snap.x()) * 1e-12 + 1e-9);
        ASSERT_EQ(grid.snapToCentre(c.p, out), GridDone);
        expectNear(out, c.centre, std::fabs(c.centre.x()) * 1e-12 + 1e-9);
    }
    // The first cell below zero is numbered -1, so y = -250 does not share cell 0 with positive
    // values.
    EXPECT_EQ(grid.locate(D2_Point(1499, -250)), (std::vector<int>{1, -1}));

    // A spacing of 1e-6 is already refused, and NaN, which fails every ordered comparison, must be
    // refused too. Each query on such a grid has to report GridInvalid.
    for (const double spacing : {1e-6, 0.0, -5.0, std::nan("")}) {
        const mth::Regular_Cartesian_Grid bad(mthOrientedPlane(), 1000.0, spacing);
        EXPECT_FALSE(bad.valid());
        EXPECT_EQ(bad.gridPoint(0, 0, out), GridInvalid);
        EXPECT_EQ(bad.snap(D2_Point(1, 1), out), GridInvalid);
        EXPECT_EQ(bad.snapToCentre(D2_Point(1, 1), out), GridInvalid);
    }
    std::ostringstream dump;
    grid.dump(dump);
    EXPECT_EQ(dump.str().substr(0, 25), "Regular_Cartesian_Grid[ :");
    EXPECT_NE(dump.str().find("valid: 1\n xspacing: 1000\nyspacing: 500\n]"), std::string::npos) << dump.str();
}

// The snaps choose their signs without branching; they answer what the
// branching forms answered, bit for bit: signed zeros, exact halves, points
// just inside the centre's -1e-6 margin, NaN, infinities and seeded points.
TEST(RegularCartesianGrid, SnapsMatchTheBranchingFormsBitForBit) {
    // 250 gives exact halves, as in 125 / 250 = 0.5, while 0.3 has no exact binary form, so the
    // order of operations shows in the last bit.
    const double xs = 250.0;
    const double ys = 0.3;
    const mth::Regular_Cartesian_Grid grid(mthOrientedPlane(), xs, ys);
    // Halves go away from zero: 375 / 250 = 1.5 becomes 2, but -374.99999999999994 stays at -1. An
    // input of -0.0 passes q >= 0.0 and gives +0.0, while -1e-6 gives -0.0.
    const auto line = [](double q) { return std::trunc(q >= 0.0 ? q + 0.5 : q - 0.5); };
    const auto snapped = [&](const D2_Point& p) {
        return D2_Point(line(p.x() / xs) * xs, line(p.y() / ys) * ys);
    };
    const auto centred = [&](const D2_Point& p) {
        const double gx = std::trunc(p.x() / xs) * xs;
        const double gy = std::trunc(p.y() / ys) * ys;
        // The margin is strict: -1e-6 gets the positive half and -1.1e-6 the negative one. NaN
        // fails the comparison and so takes the positive half.
        return D2_Point(gx + (p.x() < -1e-6 ? -xs / 2.0 : xs / 2.0), gy + (p.y() < -1e-6 ? -ys / 2.0 : ys / 2.0));
    };
    std::vector<double> values = {0.0,   -0.0,  125.0, -125.0, 0.15,     -0.15, -1e-6, -1.1e-6,  -5e-7,
                                  1e300, -1e300, NAN,  -NAN,   INFINITY, -INFINITY, 375.0, -374.99999999999994};
    // The fixed seed repeats the same points on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937_64 generator(20270103);
    std::uniform_real_distribution<double> spread(-10000.0, 10000.0);
    for (int i = 0; i < 5000; ++i) values.push_back(spread(generator));
    // Comparing bits tells 0.0 from -0.0 and lets NaN equal NaN; operator== does the reverse in
    // both cases.
    const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The 5017 values share no factor with 7, so the index runs through the whole list and
        // each value serves once as x and once as y.
        const D2_Point p(values[i], values[(i * 7 + 3) % values.size()]);
        D2_Point out;
        ASSERT_EQ(grid.snap(p, out), GridDone);
        const D2_Point want = snapped(p);
        EXPECT_EQ(bits(out.x()), bits(want.x())) << p.x();
        EXPECT_EQ(bits(out.y()), bits(want.y())) << p.y();
        ASSERT_EQ(grid.snapToCentre(p, out), GridDone);
        const D2_Point centre = centred(p);
        EXPECT_EQ(bits(out.x()), bits(centre.x())) << p.x();
        EXPECT_EQ(bits(out.y()), bits(centre.y())) << p.y();
    }
}

// The grids' select-driven bisection finds what std::partition_point finds,
// on sorted lists of every length up to 40 with repeated values, for probes
// on, between and beyond the lines, NaN and infinities included.
TEST(GridPartitionPoint, FindsWhatPartitionPointFinds) {
    std::mt19937_64 generator(20270103);
    std::uniform_real_distribution<double> step(0.0, 3.0);
    for (int n = 0; n <= 40; ++n) {
        std::vector<double> lines;
        double at = -10.0;
        // Every fifth step is zero, which puts a repeated value into the list; otherwise the lines
        // rise by less than 3 each.
        for (int i = 0; i < n; ++i) lines.push_back(at += (i % 5 == 4 ? 0.0 : step(generator)));
        std::vector<double> probes = {NAN, INFINITY, -INFINITY, -1e300, 1e300};
        for (double line : lines) probes.insert(probes.end(), {line, line - 1e-6, line + 1e-6, line + 5e-7});
        // The probes start at -12, below the first line, and their range grows with n so that it
        // also reaches past the last one.
        for (int i = 0; i < 50; ++i) probes.push_back(-12.0 + step(generator) * (n + 2));
        for (double x : probes) {
            // True for lines up to 1e-6 above x, so the search finds the first line clearly beyond
            // it. The negated form makes NaN true for every line, which keeps the list partitioned
            // and gives the end.
            const auto pred = [x](double c) { return !(c - x > 1e-6); };
            EXPECT_EQ(mth::grid_partition_point(lines.begin(), lines.end(), pred),
                      std::partition_point(lines.begin(), lines.end(), pred))
                << n << " " << x;
            // This is the condition std::upper_bound searches by, without a tolerance.
            const auto below = [x](double c) { return !(x < c); };
            EXPECT_EQ(mth::grid_partition_point(lines.begin(), lines.end(), below),
                      std::upper_bound(lines.begin(), lines.end(), x))
                << n << " " << x;
        }
    }
}

TEST(IrregularCartesianGrid, LocatesByCellsAndSnapsWithinItsRectangle) {
    // The lists hold cell widths, not positions: the lines lie at x = 0, 1000, 3000 and y = 0,
    // 500, 1000.
    const mth::Irregular_Cartesian_Grid grid(mthOrientedPlane(), {1000, 2000}, {500, 500});
    ASSERT_TRUE(grid.valid());
    EXPECT_EQ(grid.xTotal(), 3000.0);
    EXPECT_EQ(grid.yTotal(), 1000.0);
    // 999.9999995 is only 5e-7 short of the line and counts as on it, so it belongs to cell 1.
    // Points outside are clamped to the nearest end cell, and the far edge at 3000 belongs to the
    // last cell.
    for (const auto& [x, cell] : std::vector<std::pair<double, int>>{
             {1000, 1}, {999.9999995, 1}, {999.99, 0}, {5000, 1}, {-50, 0}, {3000, 1}, {0, 0}}) {
        EXPECT_EQ(grid.locate(D2_Point(x, 0))[0], cell) << x;
    }
    D2_Point out;
    // Two cells have three lines, so 2 is the last index. Unlike the regular grid, this one has
    // edges, and negative indexes are outside.
    EXPECT_EQ(grid.gridPoint(3, 0, out), GridOutside);
    EXPECT_EQ(grid.gridPoint(0, -1, out), GridOutside);
    EXPECT_EQ(grid.gridPoint(2, 2, out), GridDone);
    EXPECT_EQ(out, D2_Point(3000, 1000));
    struct Case {
        D2_Point p;
        D2_Point snap;
        D2_Point centre;
    };
    // 2000 is midway between the lines at 1000 and 3000 and goes to the lower one, where the
    // regular grid would round away from zero. Points outside snap to the border and take the
    // centre of the border cell.
    const Case cases[] = {
        {{2000, 0}, {1000, 0}, {2000, 250}},
        {{5000, 0}, {3000, 0}, {2000, 250}},
        {{-400, 1200}, {0, 1000}, {500, 750}},
        {{2900, 740}, {3000, 500}, {2000, 750}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(grid.snap(c.p, out), GridDone);
        EXPECT_EQ(out, c.snap) << c.p;
        ASSERT_EQ(grid.snapToCentre(c.p, out), GridDone);
        EXPECT_EQ(out, c.centre) << c.p;
    }
    // Every corner farther than the search reaches: no answer.
    EXPECT_EQ(grid.snap(D2_Point(5e6, 0), out), GridInvalid);

    const std::vector<std::vector<double>> bad = {{1000, 0}, {}, {1000, -1}, {NAN, 5}};
    // Each list is tried on both axes, since either one alone must make the grid invalid.
    for (const auto& list : bad) {
        EXPECT_FALSE(mth::Irregular_Cartesian_Grid(mthOrientedPlane(), {500, 500}, list).valid());
        EXPECT_FALSE(mth::Irregular_Cartesian_Grid(mthOrientedPlane(), list, {500, 500}).valid());
    }
    const mth::Irregular_Cartesian_Grid empty(mthOrientedPlane(), {}, {500});
    EXPECT_EQ(empty.snap(D2_Point(1, 1), out), GridInvalid);
    EXPECT_EQ(empty.snapToCentre(D2_Point(1, 1), out), GridInvalid);
    EXPECT_EQ(empty.gridPoint(0, 0, out), GridInvalid);
}

TEST(IrregularPolarGrid, RingsAndSectorsWrapThroughThreeSixty) {
    // The numbers are given unsorted on purpose; the grid must order both lists. Radii are
    // distances from the origin, not ring widths.
    const mth::Irregular_Polar_Grid grid(mthOrientedPlane(), {2000, 1000}, anglesOf({180, 0, 270, 90}));
    ASSERT_TRUE(grid.valid());
    EXPECT_EQ(grid.radii(), (std::vector<double>{1000, 2000}));
    EXPECT_EQ(grid.angles()[3].value(0), 270.0);
    D2_Point out;
    // The first index picks the angle and the second the radius: 90 degrees at 2000.
    ASSERT_EQ(grid.gridPoint(1, 1, out), GridDone);
    EXPECT_EQ(out, D2_Point(0, 2000));
    EXPECT_EQ(grid.gridPoint(4, 0, out), GridOutside);
    ASSERT_EQ(grid.snap(D2_Point(1400, 100), out), GridDone);
    EXPECT_EQ(out, D2_Point(1000, 0));
    ASSERT_EQ(grid.snapToCentre(D2_Point(1400, 100), out), GridDone);
    expectNear(out, atDegrees(1500, 45));
    // The last sector runs from 270 round to 360, so 300 degrees falls in sector 3 and its centre
    // is at 315.
    EXPECT_EQ(grid.locate(atDegrees(1200, 300)), (std::vector<int>{3, 0}));
    ASSERT_EQ(grid.snapToCentre(atDegrees(1200, 300), out), GridDone);
    expectNear(out, atDegrees(1500, 315));
    // Two radii bound a single ring, number 0. Points beyond the outer radius, and below those
    // inside the inner one, are clamped to it.
    EXPECT_EQ(grid.locate(atDegrees(2500, 0)), (std::vector<int>{0, 0}));
    EXPECT_EQ(grid.locate(atDegrees(500, 120)), (std::vector<int>{1, 0}));
    // 350 degrees is 10 from the ray at 0 and 80 from the one at 270, so the distance must be
    // measured through 360.
    ASSERT_EQ(grid.snap(atDegrees(1900, 350), out), GridDone);
    expectNear(out, D2_Point(2000, 0));
}

TEST(IrregularPolarGrid, ShapesWithFewAnglesOrRadii) {
    D2_Point out;
    const mth::Irregular_Polar_Grid circle(mthOrientedPlane(), {1000}, {});
    // Without angles the point keeps its direction: (30, 40) is 50 long and is scaled by 20 to
    // reach the circle.
    ASSERT_EQ(circle.snap(D2_Point(30, 40), out), GridDone);
    expectNear(out, D2_Point(600, 800));
    EXPECT_EQ(circle.snapToCentre(D2_Point(30, 40), out), GridInvalid);

    const mth::Irregular_Polar_Grid rays(mthOrientedPlane(), {}, anglesOf({10, 350}));
    struct Case {
        double degrees;
        double snapped;
    };
    // Sector 0 spans 10 to 350 and sector 1 spans 350 to 370. At 0 degrees both rays are 10 away,
    // and the tie goes to 350, the ray where the sector starts.
    for (const Case& c : {Case{355, 350}, Case{5, 10}, Case{0, 350}, Case{100, 10}, Case{300, 350}}) {
        EXPECT_EQ(rays.locate(atDegrees(7, c.degrees))[0], c.degrees < 10 || c.degrees >= 350 ? 1 : 0);
        ASSERT_EQ(rays.snap(atDegrees(7, c.degrees), out), GridDone);
        expectNear(out, atDegrees(7, c.snapped));
    }
    // The centre is (350 + 370) / 2 = 360; averaging 350 and 10 directly would give 180, the
    // opposite side.
    ASSERT_EQ(rays.snapToCentre(atDegrees(7, 355), out), GridDone);
    expectNear(out, atDegrees(7, 360));
    ASSERT_EQ(rays.snapToCentre(atDegrees(7, 90), out), GridDone);
    expectNear(out, atDegrees(7, 180));
    // Rays all at one angle: the one sector wraps round the whole turn.
    const mth::Irregular_Polar_Grid oneWay(mthOrientedPlane(), {}, anglesOf({30, 30}));
    // The sector runs from 30 to 390, so its centre is at 210.
    ASSERT_EQ(oneWay.snapToCentre(atDegrees(7, 100), out), GridDone);
    expectNear(out, atDegrees(7, 210));

    const mth::Irregular_Polar_Grid rings(mthOrientedPlane(), {1000, 2000, 4000}, {});
    // The switch between rings is at their midpoint, 3000: 2900 goes down to 2000 and 3100 up to
    // 4000. The angle is kept.
    ASSERT_EQ(rings.snap(atDegrees(2900, 30), out), GridDone);
    expectNear(out, atDegrees(2000, 30));
    ASSERT_EQ(rings.snap(atDegrees(3100, 30), out), GridDone);
    expectNear(out, atDegrees(4000, 30));
    ASSERT_EQ(rings.snapToCentre(atDegrees(9000, 30), out), GridDone);
    expectNear(out, atDegrees(3000, 30));
    const mth::Irregular_Polar_Grid ringsOnRay(mthOrientedPlane(), {1000, 2000}, anglesOf({45}));
    ASSERT_EQ(ringsOnRay.snap(atDegrees(1400, 100), out), GridDone);
    expectNear(out, atDegrees(1000, 45));
    // One ray bounds no sector, so there is no centre, although the two radii do form a ring. With
    // no angles at all, as above, the centre exists.
    EXPECT_EQ(ringsOnRay.snapToCentre(atDegrees(1400, 100), out), GridInvalid);
    const mth::Irregular_Polar_Grid ray(mthOrientedPlane(), {}, anglesOf({90}));
    // With a single ray and no radii the distance of 5 is kept and only the direction changes.
    ASSERT_EQ(ray.snap(D2_Point(3, 4), out), GridDone);
    expectNear(out, D2_Point(0, 5));
    const mth::Irregular_Polar_Grid point(mthOrientedPlane(), {10}, anglesOf({90}));
    ASSERT_EQ(point.snap(D2_Point(3, 4), out), GridDone);
    EXPECT_EQ(out, D2_Point(0, 10));

    // A polar grid needs at least one radius or angle, and one bad entry spoils the whole grid.
    for (const auto& bad : {mth::Irregular_Polar_Grid(mthOrientedPlane(), {}, {}),
                            mth::Irregular_Polar_Grid(mthOrientedPlane(), {1000, -1}, anglesOf({0, 90})),
                            mth::Irregular_Polar_Grid(mthOrientedPlane(), {1000}, anglesOf({0, NAN, 90}))}) {
        EXPECT_FALSE(bad.valid());
        EXPECT_EQ(bad.snap(D2_Point(1, 1), out), GridInvalid);
        EXPECT_EQ(bad.snapToCentre(D2_Point(1, 1), out), GridInvalid);
        EXPECT_EQ(bad.gridPoint(0, 0, out), GridInvalid);
    }
    // A radius of 0 is accepted, while a cell width of 0 is refused by the Cartesian grid.
    EXPECT_TRUE(mth::Irregular_Polar_Grid(mthOrientedPlane(), {0, 1000}, {}).valid());
}

}  // namespace
