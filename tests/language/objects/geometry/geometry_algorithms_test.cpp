// The computations behind the LINE, ARC, PLANE and POINTVECTOR methods, with
// the errors the overlap, union and extend-to-plane computations raise.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_trace.h"
#include "language/macro/engine_errors.h"
#include "language/objects/geometry/near_values.h"
#include "language/objects/geometry/objects/geometry_algorithms.h"

namespace krv::testing {
namespace {

// Checks free functions that compute on lines, arcs, planes and point vectors against hand-worked
// co-ordinates. Results come back as return values or through an out argument, with a bool telling
// whether an answer exists. Failing computations may also leave a pending error, which is state
// shared between calls. The fixture therefore drops any pending error before and after each test,
// and pending() takes the error as it reads it, so a second read in a row gives an empty string.
// Most line tests share the segment kS to kE, 10 long on the X axis, which makes expected values
// easy to derive.
class GeometryAlgorithms : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        zek_take_pending_error();
    }
    void TearDown() override {
        zek_take_pending_error();
        CommandLineTest::TearDown();
    }
    // "module,number" of the pending error, taken; "" for none.
    static std::string pending() {
        const int32_t error = zek_take_pending_error();
        if (error == 0) return "";
        std::string module;
        std::string number;
        zek_error_numbers(error, module, number);
        return module + "," + number;
    }
};

const D3_Point kS(0, 0, 0);
const D3_Point kE(10, 0, 0);

TEST_F(GeometryAlgorithms, OneLineMeasuresAndMoves) {
    EXPECT_TRUE(geo_line_contains(kS, kE, D3_Point(5, 0, 0)));
    EXPECT_TRUE(geo_line_contains(kS, kE, D3_Point(20, 0, 0)));
    EXPECT_FALSE(geo_line_contains(kS, kE, D3_Point(5, 1e-5, 0)));
    EXPECT_TRUE(geo_line_projects_onto(kS, kE, D3_Point(5, 3, 0)));
    EXPECT_TRUE(geo_line_projects_onto(kS, kE, D3_Point(10, -3, 7)));
    EXPECT_FALSE(geo_line_projects_onto(kS, kE, D3_Point(11, 0, 0)));
    // The foot of the perpendicular is not clamped to the segment: x = 20 lies past kE and is
    // still the answer.
    EXPECT_EQ(geo_line_nearest_point(kS, kE, D3_Point(20, 5, 0)), D3_Point(20, 0, 0));
    EXPECT_EQ(geo_line_point_at(kS, kE, 0.5), D3_Point(5, 0, 0));
    EXPECT_EQ(geo_line_point_at(kS, kE, -1.0), D3_Point(-10, 0, 0));
    // The named end is the one that moves: with length 4 the start goes to 10 - 4 = 6, while the
    // next call moves the end to 4.
    EXPECT_EQ(geo_line_set_length_start(kS, kE, 4), D3_Point(6, 0, 0));
    EXPECT_EQ(geo_line_set_length_end(kS, kE, 4), D3_Point(4, 0, 0));
    EXPECT_EQ(geo_line_extend_start(kS, kE, 2), D3_Point(-2, 0, 0));
    // A negative extension shortens the line, here from 10 to 7.
    EXPECT_EQ(geo_line_extend_end(kS, kE, -3), D3_Point(7, 0, 0));
    // The new end keeps the length 10 and takes only the direction from the point: (0, 3, 4) is 5
    // long, so it is scaled by 2.
    expectNear(geo_line_towards(kS, kE, D3_Point(0, 3, 4)), D3_Point(0, 6, 8));
    // Unlike the call above, the vector's own length counts: 10 times (0, 2, 0) gives 20, not 10.
    EXPECT_EQ(geo_line_redirect(kS, kE, D3_Vector(0, 2, 0)), D3_Point(0, 20, 0));
    EXPECT_EQ(geo_line_length(kS, kE), 10.0);
    EXPECT_EQ(geo_line_point_distance(kS, kE, D3_Point(3, 0, 4)), 4.0);

    // Both ends shift by the perpendicular part of the point's offset, (0, 4, 0); the 3 along the
    // line has no effect.
    const mth3Line parallel = geo_line_parallel_through(kS, kE, D3_Point(3, 4, 0));
    expectNear(parallel.start(), D3_Point(0, 4, 0));
    expectNear(parallel.end(), D3_Point(10, 4, 0));
    // A point already on the line gives a zero shift, which must still return a usable line.
    const mth3Line same = geo_line_parallel_through(kS, kE, D3_Point(3, 0, 0));
    expectNear(same.start(), kS);
    // The distance multiplies the vector without normalising it, so 3 times a vector of length 2
    // moves the line by 6.
    const mth3Line offset = geo_line_offset(kS, kE, D3_Vector(0, 0, 2), 3);
    EXPECT_EQ(offset.start(), D3_Point(0, 0, 6));

    std::vector<double> angles;
    ASSERT_EQ(geo_line_normal_angles(angles, kS, kE).size(), 3u);
    // The three angles are proved by use: a plane built from them must have its normal along the
    // line.
    EXPECT_NEAR(mthOrientedPlane(kS, angles[0], angles[1], angles[2]).normal().x(), 1.0, 1e-12);
}

TEST_F(GeometryAlgorithms, DistancesOfTwoLines) {
    EXPECT_DOUBLE_EQ(geo_line_line_distance(D3_Point(0, 0, 0), D3_Point(1, 0, 0), D3_Point(0, 0, 5), D3_Point(0, 1, 5)),
                     5.0);
    EXPECT_DOUBLE_EQ(geo_line_line_distance(kS, kE, D3_Point(-5, 1, 0), D3_Point(5, 1, 0)), 1.0);
    EXPECT_DOUBLE_EQ(geo_line_line_distance(kS, kE, D3_Point(5, -1, 0), D3_Point(5, 1, 0)), 0.0);
    // The answer is the midpoint between the two nearest points, (0, 0, 0) and (0, 0, 5), not a
    // point on either line.
    expectNear(geo_line_line_nearest(D3_Point(0, 0, 0), D3_Point(1, 0, 0), D3_Point(0, 0, 5), D3_Point(0, 1, 5)),
               D3_Point(0, 0, 2.5));
    EXPECT_EQ(pending(), "");
    // Parallel lines have no single nearest pair, so this raises an error. The empty check just
    // before ties the error to this call.
    geo_line_line_nearest(kS, kE, D3_Point(0, 1, 0), D3_Point(10, 1, 0));
    EXPECT_EQ(pending(), "2,870");
}

// The second line is projected onto the first, so results lie on the X axis whatever its offset. A
// reversed second line gives an overlap in its own direction, 8 to 2, but a union in the first
// line's direction. Lines that only touch, at x = 10, do not overlap. The union bridges gaps: 0 to
// 10 and 12 to 20 give 0 to 20.
TEST_F(GeometryAlgorithms, OverlapAndUnionOfParallelLines) {
    struct Case {
        D3_Point s2, e2;
        bool overlaps;
        D3_Point overlapStart, overlapEnd;
        D3_Point unionStart, unionEnd;
    };
    const Case cases[] = {
        {{-5, 1, 0}, {5, 1, 0}, true, {0, 0, 0}, {5, 0, 0}, {-5, 0, 0}, {10, 0, 0}},
        {{12, 1, 0}, {20, 1, 0}, false, {}, {}, {0, 0, 0}, {20, 0, 0}},
        {{5, 0, 0}, {20, 0, 0}, true, {5, 0, 0}, {10, 0, 0}, {0, 0, 0}, {20, 0, 0}},
        {{2, 3, 4}, {8, 3, 4}, true, {2, 0, 0}, {8, 0, 0}, {0, 0, 0}, {10, 0, 0}},
        {{8, 0, 1}, {2, 0, 1}, true, {8, 0, 0}, {2, 0, 0}, {0, 0, 0}, {10, 0, 0}},
        {{-4, 2, 0}, {14, 2, 0}, true, {0, 0, 0}, {10, 0, 0}, {-4, 0, 0}, {14, 0, 0}},
        {{10, 1, 0}, {15, 1, 0}, false, {}, {}, {0, 0, 0}, {15, 0, 0}},
    };
    for (const Case& c : cases) {
        mth3Line out;
        EXPECT_EQ(geo_line_overlap(kS, kE, c.s2, c.e2, out), c.overlaps) << c.s2;
        if (c.overlaps) {
            expectNear(out.start(), c.overlapStart);
            expectNear(out.end(), c.overlapEnd);
        }
        ASSERT_TRUE(geo_line_union(kS, kE, c.s2, c.e2, out)) << c.s2;
        expectNear(out.start(), c.unionStart);
        expectNear(out.end(), c.unionEnd);
        // Having no overlap is an ordinary false result and raises nothing; only lines that are
        // not parallel do, as checked below.
        EXPECT_EQ(pending(), "") << c.s2;
    }
    mth3Line out;
    EXPECT_FALSE(geo_line_overlap(kS, kE, D3_Point(0, 0, 0), D3_Point(5, 5, 0), out));
    EXPECT_EQ(pending(), "2,872");
    EXPECT_FALSE(geo_line_union(kS, kE, D3_Point(0, 0, 0), D3_Point(5, 5, 0), out));
    EXPECT_EQ(pending(), "2,872");
}

TEST_F(GeometryAlgorithms, LinesPlanesAndPointVectors) {
    const mthOrientedPlane wall(D3_Point(4, 0, 0), 0.0, 90.0, 0.0);  // normal along -X or X
    mth3Line out;
    ASSERT_TRUE(geo_line_extend_end_to_plane(D3_Point(0, 0, 0), D3_Point(1, 0, 0), wall, out));
    expectNear(out.end(), D3_Point(4, 0, 0));
    ASSERT_TRUE(geo_line_extend_start_to_plane(D3_Point(6, 1, 0), D3_Point(8, 1, 0), wall, out));
    expectNear(out.start(), D3_Point(4, 1, 0));
    EXPECT_EQ(pending(), "");
    // This line runs along Y, parallel to the wall at x = 4, so no extension can reach it.
    EXPECT_FALSE(geo_line_extend_end_to_plane(D3_Point(0, 0, 0), D3_Point(0, 1, 0), wall, out));
    EXPECT_EQ(pending(), "2,873");
    EXPECT_FALSE(geo_line_extend_start_to_plane(D3_Point(0, 0, 0), D3_Point(0, 1, 0), wall, out));
    EXPECT_EQ(pending(), "2,873");

    D3_Point point;
    const mthOrientedPlane floor(D3_Point(0, 0, 5), 0.0, 0.0, 0.0);
    // The vector gives a direction, not a reach: it is 3 long, yet the plane at height 5 is met.
    ASSERT_TRUE(geo_plane_pointvector_intersection(floor, D3_Point(1, 1, 0), D3_Vector(0, 0, 3), point));
    EXPECT_EQ(point, D3_Point(1, 1, 5));
    EXPECT_FALSE(geo_plane_pointvector_intersection(floor, D3_Point(1, 1, 0), D3_Vector(1, 0, 0), point));

    mthOrientedPlane turned;
    ASSERT_TRUE(geo_plane_towards(floor, D3_Point(10, 0, 5), turned));
    expectNear(turned.normal(), D3_Vector(1, 0, 0));
    expectNear(turned.origin(), floor.origin());
    // The point is the plane's own origin, so there is no direction to turn the normal to.
    EXPECT_FALSE(geo_plane_towards(floor, D3_Point(0, 0, 5), turned));
    mthOrientedPlane across;
    expectNear(geo_pointvector_plane(across, D3_Point(1, 2, 3), D3_Vector(0, 5, 0)).normal(), D3_Vector(0, 1, 0));
    expectNear(across.origin(), D3_Point(1, 2, 3));
    // A default vector gives no normal, and the plane falls back to the default origin instead of
    // keeping (1, 2, 3).
    expectNear(geo_pointvector_plane(across, D3_Point(1, 2, 3), D3_Vector()).origin(), D3_Point());

    // Skew point vectors meet half-way between their nearest points.
    ASSERT_TRUE(geo_pointvector_pointvector_intersection(D3_Point(0, 0, 0), D3_Vector(1, 0, 0), D3_Point(0, 0, 4),
                                                         D3_Vector(0, 1, 0), point));
    expectNear(point, D3_Point(0, 0, 2));
    ASSERT_TRUE(geo_pointvector_line_intersection(D3_Point(0, 0, 0), D3_Vector(1, 0, 0),
                                                  mth3Line(D3_Point(3, -1, 0), D3_Point(3, 1, 0), 0), point));
    expectNear(point, D3_Point(3, 0, 0));
    EXPECT_FALSE(geo_pointvector_pointvector_intersection(D3_Point(0, 0, 0), D3_Vector(1, 0, 0), D3_Point(0, 1, 0),
                                                          D3_Vector(2, 0, 0), point));
    // The answer is the foot of the perpendicular from the point, at 3.5 times the vector, so
    // beyond its tip.
    ASSERT_TRUE(geo_pointvector_through(D3_Point(0, 0, 0), D3_Vector(0, 0, 2), D3_Point(5, 5, 7), point));
    expectNear(point, D3_Point(0, 0, 7));
}

TEST_F(GeometryAlgorithms, ArcAnglesAndRadiusThroughAPoint) {
    const mthOrientedPlane plane(D3_Point(10, 0, 0), 0.0, 0.0, 0.0);
    const mth2Arc quarter(D2_Point(), 5.0, mthAngle(0.0, 0), mthAngle(90.0, 0), true);
    // The point is taken relative to the plane's origin and its height is dropped: (0, -3) points
    // to 270 degrees, returned in radians as a positive angle.
    EXPECT_NEAR(geo_arc_start_angle_at(quarter, plane, D3_Point(10, -3, 9)), 1.5 * M_PI, 1e-12);
    EXPECT_NEAR(geo_arc_end_angle_at(quarter, plane, D3_Point(7, 0, 0)), M_PI, 1e-12);
    // A point straight above the centre has no direction in the plane; the answer is 0.
    EXPECT_EQ(geo_arc_start_angle_at(quarter, plane, D3_Point(10, 0, 4)), 0.0);
    // Only the in-plane offset (3, 4) counts, giving 5; the height of 100 must not enter.
    EXPECT_DOUBLE_EQ(geo_arc_radius_through(quarter, plane, D3_Point(13, 4, 100)), 5.0);
}

}  // namespace
}  // namespace krv::testing
