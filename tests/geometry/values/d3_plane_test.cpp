/*
 * Checks planes held as a unit normal and a signed offset d, where a point's distance is its dot
 * product with the normal plus d. Each test builds its own planes from small whole numbers and
 * compares the results exactly. Where a cut is refused, the tests also watch that the caller's hit
 * point keeps its old value.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "geometry/values/d3_plane.h"

namespace {

TEST(D3PlaneTest, ThroughPointAcrossNormal) {
    const D3_Plane plane(D3_Vector(0, 0, 2), D3_Point(0, 0, 5));
    EXPECT_EQ(plane.normal(), D3_Vector(0, 0, 1));
    EXPECT_EQ(plane.d(), -5.0);
    EXPECT_EQ(plane.distance(D3_Point(1, 1, 7)), 2.0);
    EXPECT_EQ(plane.distance(D3_Point(4, -3, 1)), -4.0);  // signed: behind the normal

    D3_Plane other;
    // The normal is scaled from length 3 to 1, but the 7 is not divided along with it.
    other.set(D3_Vector(0, 3, 0), 7.0);
    EXPECT_EQ(other.normal(), D3_Vector(0, 1, 0));
    EXPECT_EQ(other.d(), 7.0);  // d is taken as given
}

TEST(D3PlaneTest, LineIntersection) {
    const D3_Plane plane(D3_Vector(0, 0, 2), D3_Point(0, 0, 5));
    D3_Point hit(9, 9, 9);
    ASSERT_TRUE(plane.intersect(D3_Point(1, 1, 0), D3_Vector(0, 0, 3), hit));
    EXPECT_EQ(hit, D3_Point(1, 1, 5));
    // The line runs both ways: from z = 10 the parameter is (5 - 10) / 3, a negative one.
    ASSERT_TRUE(plane.intersect(D3_Point(1, 1, 10), D3_Vector(0, 0, 3), hit));  // the plane behind the start
    EXPECT_EQ(hit, D3_Point(1, 1, 5));

    hit = D3_Point(9, 9, 9);
    EXPECT_FALSE(plane.intersect(D3_Point(1, 1, 0), D3_Vector(1, 0, 0), hit));
    EXPECT_FALSE(plane.intersect(D3_Point(1, 1, 5), D3_Vector(0, 1, 0), hit));  // lying in the plane
    EXPECT_EQ(hit, D3_Point(9, 9, 9));
}

TEST(D3PlaneTest, ZeroNormalCutsNothing) {
    const D3_Plane plane(D3_Vector(), D3_Point(3, 4, 5));
    EXPECT_TRUE(plane.normal().isZero());
    EXPECT_EQ(plane.d(), 0.0);
    D3_Point hit(9, 9, 9);
    EXPECT_FALSE(D3_Plane().intersect(D3_Point(), D3_Vector(1, 2, 3), hit));
    EXPECT_FALSE(plane.intersect(D3_Point(), D3_Vector(1, 2, 3), hit));
    EXPECT_EQ(hit, D3_Point(9, 9, 9));
}

TEST(D3PlaneTest, PrintForm) {
    std::ostringstream out;
    // The vector's own print ends in a blank, hence the two blanks before -5.
    out << D3_Plane(D3_Vector(0, 0, 1), D3_Point(0, 0, 5));
    EXPECT_EQ(out.str(), "D3_Plane[D3_Vector[0, 0, 1]  -5]");
}

}  // namespace
