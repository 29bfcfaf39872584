// Where a route through a picked feature stops: the plane rules, the sides,
// the switching between kinds and the free functions of the sloped rule.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "graphics/handles/gfx_feature.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"

namespace krv::testing {
namespace {

using IP = IntersectionPlane;

void expectNear(const D3_Point& got, const D3_Point& want, double tolerance = 1e-3) {
    EXPECT_NEAR(got.x(), want.x(), tolerance);
    EXPECT_NEAR(got.y(), want.y(), tolerance);
    EXPECT_NEAR(got.z(), want.z(), tolerance);
}

// Directions get a tighter tolerance than points, because the expected vectors are of unit length
// and are built from kCos30 and kSin30 rather than from rounded literals.
void expectNear(const D3_Vector& got, const D3_Vector& want, double tolerance = 1e-6) {
    EXPECT_NEAR(got.x(), want.x(), tolerance);
    EXPECT_NEAR(got.y(), want.y(), tolerance);
    EXPECT_NEAR(got.z(), want.z(), tolerance);
}

// The edge runs 500 either way from the point, so it is 1000 long when the direction is a unit
// vector. A zero direction would put both ends on the point, so callers must pass a real one.
std::unique_ptr<GFX_Feature> edge(const D3_Point& at, const D3_Vector& along) {
    return std::make_unique<GFX_EdgeFeature>(at, along, at - along * 500.0, at + along * 500.0, GFX_SegmentName{},
                                             GFX_SegmentName{});
}

const double kSin30 = 0.5;
const double kCos30 = std::sqrt(3.0) / 2.0;

// One row of the table: the route, the feature it is cut against, the rule and side to apply, and
// the expected result. The stop is compared only when found is true, so the rows without a
// crossing leave it empty.
struct StopCase {
    const char* name;
    D3_Point start;
    D3_Vector direction;
    bool line;  // an edge along axis through at, else a point at at
    D3_Point at;
    D3_Vector axis;
    int kind;
    int side;
    double bore;
    bool found;
    D3_Point stop;
};

TEST(IntersectionPlaneTest, StopsTheRouteWhereEachRuleSays) {
    const D3_Vector x(1, 0, 0);
    const D3_Vector z(0, 0, 1);
    const D3_Vector level30(kCos30, kSin30, 0);
    const StopCase cases[] = {
        {"level route, point, horizontal", {0, 0, 0}, x, false, {1000, 200, 300}, {}, IP::PLANE_HORIZONTAL,
         IP::ORIGINAL, 0, false, {}},
        {"level route, point, vertical", {0, 0, 0}, x, false, {1000, 200, 300}, {}, IP::PLANE_VERTICAL, IP::ORIGINAL,
         0, true, {1000, 0, 0}},
        {"rising 30, point, horizontal", {0, 0, 0}, {kCos30, 0, kSin30}, false, {1000, 0, 577.35}, {},
         IP::PLANE_HORIZONTAL, IP::ORIGINAL, 0, true, {1000, 0, 577.35}},
        {"vertical route, point, vertical", {0, 0, 0}, z, false, {0, 0, 800}, {}, IP::PLANE_VERTICAL, IP::ORIGINAL,
         0, false, {}},
        {"vertical route, point, horizontal", {0, 0, 0}, z, false, {300, 0, 800}, {}, IP::PLANE_HORIZONTAL,
         IP::ORIGINAL, 0, true, {0, 0, 800}},
        {"line along Z, horizontal", {0, 0, 0}, x, true, {1000, 0, 0}, z, IP::PLANE_HORIZONTAL, IP::ORIGINAL, 0,
         false, {}},
        {"line along Z, vertical uses the heading", {0, 0, 0}, x, true, {1000, 50, 0}, z, IP::PLANE_VERTICAL,
         IP::ORIGINAL, 0, true, {1000, 0, 0}},
        {"route along the line, normal", {0, 0, 0}, x, true, {1000, 0, 0}, x, IP::PLANE_NORMAL, IP::ORIGINAL, 0,
         false, {}},
        {"line square to the route, normal", {0, 0, 0}, x, true, {1000, 0, 0}, z, IP::PLANE_NORMAL, IP::ORIGINAL, 0,
         true, {1000, 0, 0}},
        // The upright plane of the line meets the route at 60 degrees to its
        // normal: the pipe's surface touches it 50 / cos 60 = 100 mm sooner.
        {"in front at 60 degrees", {0, 0, 0}, x, true, {1000, 0, 0}, level30, IP::PLANE_VERTICAL, IP::IN_FRONT, 100,
         true, {900, 0, 0}},
        {"behind at 60 degrees", {0, 0, 0}, x, true, {1000, 0, 0}, level30, IP::PLANE_VERTICAL, IP::BEHIND, 100,
         true, {1100, 0, 0}},
        {"in front, square crossing", {0, 0, 0}, x, false, {1000, 0, 0}, {}, IP::PLANE_VERTICAL, IP::IN_FRONT, 100,
         true, {950, 0, 0}},
        {"no direction", {0, 0, 0}, {}, false, {1000, 0, 0}, {}, IP::PLANE_NORMAL, IP::ORIGINAL, 0, false, {}},
        {"direction feature without a direction", {0, 0, 0}, x, true, {1000, 0, 0}, {}, IP::PLANE_NORMAL,
         IP::ORIGINAL, 0, false, {}},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A line row without an axis becomes a direction feature holding a zero direction, since
        // an edge could not be spanned from it. The other line rows become edges, and the rest
        // become points.
        const std::unique_ptr<GFX_Feature> f =
            c.line ? (c.axis.isZero() ? std::make_unique<GFX_DirectionFeature>(c.at, c.axis) : edge(c.at, c.axis))
                   : std::make_unique<GFX_PointFeature>(c.at);
        IP plane(f.get());
        plane.setPlaneType(c.kind);
        plane.setOffsetSide(c.side);
        D3_Point stop;
        D3_Plane used;
        // The assertion leaves the whole test at the first row that disagrees, so the rows after
        // it are not run. The trace set above names the failing row.
        ASSERT_EQ(plane.intersect(c.start, c.direction, c.bore, stop, used), c.found);
        if (c.found) {
            expectNear(stop, c.stop);
            EXPECT_TRUE(std::isfinite(used.d()));
        }
        // The three queries have to agree for the same route and bore: where intersect finds no
        // stop, isValid is false and planeNormal returns the zero vector.
        EXPECT_EQ(plane.isValid(c.start, c.direction, c.bore), c.found);
        EXPECT_EQ(plane.planeNormal(c.start, c.direction, c.bore).isZero(), !c.found);
    }
}

// The route meets the upright plane of the point squarely, so half the bore of 100 is the whole
// shift along the route.
TEST(IntersectionPlaneTest, TheSideMovesTheReturnedPlaneByHalfTheBore) {
    GFX_PointFeature point({1000, 0, 0});
    IP plane(&point);
    plane.setPlaneType(IP::PLANE_VERTICAL);
    D3_Point stop;
    D3_Plane used;
    plane.setOffsetSide(IP::IN_FRONT);
    ASSERT_TRUE(plane.intersect({0, 0, 0}, {1, 0, 0}, 100, stop, used));
    // The plane handed back is the shifted one and not the one through the feature: 1000 - 100 / 2
    // = 950 lies on it.
    EXPECT_NEAR(used.distance({950, 0, 0}), 0.0, 1e-9);
    plane.setOffsetSide(IP::BEHIND);
    ASSERT_TRUE(plane.intersect({0, 0, 0}, {1, 0, 0}, 100, stop, used));
    EXPECT_NEAR(used.distance({1050, 0, 0}), 0.0, 1e-9);
}

TEST(IntersectionPlaneTest, SlopedPlanes) {
    // Slope 30: the cone's lower half leaves the apex 30 degrees down, so a
    // level route 500 below meets it 866 mm either side; the nearer counts.
    GFX_PointFeature point({1000, 0, 500});
    IP plane(&point);
    plane.setPlaneType(IP::PLANE_SLOPPED);
    EXPECT_EQ(plane.getPlaneType(), IP::PLANE_UNSET) << "a sloped kind needs the slope allowed";
    // The slope has to be allowed before the sloped kind is set. In the other order, as just
    // above, the kind reads back as unset.
    plane.setSlopeAllowed(true);
    plane.setSlopeAngle(30);
    plane.setPlaneType(IP::PLANE_SLOPPED);
    ASSERT_EQ(plane.getPlaneType(), IP::PLANE_SLOPPED);
    D3_Point stop;
    D3_Plane used;
    ASSERT_TRUE(plane.intersect({0, 0, 0}, {1, 0, 0}, 0, stop, used));
    // The cone drops 500 over 500 / tan 30 = 866 mm, so the level route crosses it at x = 134 and
    // x = 1866. Starting from 0, it stops at 134.
    expectNear(stop, {1000 - 500 * std::sqrt(3.0), 0, 0});
    // The plane returned touches the cone along the line from the apex to the stop, which runs
    // along (-0.866, 0, -0.5). Its normal is square to that line: -0.433 + 0.433 = 0.
    expectNear(used.normal(), {0.5, 0, -kCos30});
    // A route falling at the slope itself runs along the cone.
    EXPECT_FALSE(plane.isValid({0, 0, 0}, {kCos30, 0, -kSin30}, 0));

    // A plane that contains an upright line is itself upright, so none can hold this edge and also
    // slope at 30 degrees. No stop is expected, although the route does cross the edge at x =
    // 1000.
    const std::unique_ptr<GFX_Feature> upright = edge({1000, 0, 0}, {0, 0, 1});
    IP on_upright(upright.get());
    on_upright.setSlopeAllowed(true);
    on_upright.setSlopeAngle(30);
    on_upright.setPlaneType(IP::PLANE_SLOPPED);
    EXPECT_FALSE(on_upright.isValid({0, 0, 0}, {1, 0, 0}, 0));

    D3_Point crossing;
    // This object has no feature and never allows the slope. The free function is given its points
    // directly and needs the object only for the angle.
    IP flat;
    flat.setSlopeAngle(30);
    EXPECT_FALSE(slopedConeCrossing(flat, {0, 0, 0}, {0, 0, 100}, {0, 0, 1}, crossing))
        << "a route up the axis never reaches the lower half";
    // The heading is kept and tilted by the signed angle, a negative one pointing down: cos 30
    // stays along -X and sin 30 goes into -Z. The next check shows that a heading of length 2
    // comes back with length 1.
    expectNear(slopedDirection({-1, 0, 0}, -30), {-kCos30, 0, -kSin30});
    expectNear(slopedDirection({0, -2, 0}, 0), {0, -1, 0});
}

TEST(IntersectionPlaneTest, KindsAndSidesCycle) {
    IP plane;
    // Each row holds the current kind, whether the slope is allowed, and the kind expected next.
    // The sloped kind comes between normal and horizontal only while the slope is allowed.
    const int kinds[][3] = {{IP::PLANE_UNSET, 0, IP::PLANE_HORIZONTAL},
                            {IP::PLANE_HORIZONTAL, 0, IP::PLANE_VERTICAL},
                            {IP::PLANE_VERTICAL, 0, IP::PLANE_NORMAL},
                            {IP::PLANE_NORMAL, 0, IP::PLANE_HORIZONTAL},
                            {IP::PLANE_NORMAL, 1, IP::PLANE_SLOPPED},
                            {IP::PLANE_SLOPPED, 1, IP::PLANE_HORIZONTAL}};
    for (const auto& k : kinds) {
        // The permission goes first, because a sloped kind set without it would read back as unset
        // and the last row would start from the wrong place.
        plane.setSlopeAllowed(k[1] != 0);
        plane.setPlaneType(k[0]);
        EXPECT_EQ(plane.nextPlaneType(), k[2]) << k[0] << " slope " << k[1];
    }
    // A side out of range acts as BEHIND, so 7 is followed by ORIGINAL. The printing test below
    // shows the same for 5.
    const int sides[][2] = {{IP::ORIGINAL, IP::IN_FRONT}, {IP::IN_FRONT, IP::BEHIND}, {IP::BEHIND, IP::ORIGINAL},
                            {7, IP::ORIGINAL}};
    for (const auto& s : sides) {
        plane.setOffsetSide(s[0]);
        EXPECT_EQ(plane.nextOffsetSide(), s[1]);
    }
}

TEST(IntersectionPlaneTest, ValidatedSwitchedAndChosenKinds) {
    GFX_PointFeature point({1000, 200, 300});
    const D3_Point s(0, 0, 0);
    const D3_Vector level(1, 0, 0);
    IP plane(&point);
    plane.setPlaneType(IP::PLANE_HORIZONTAL);
    // A level route never meets a horizontal plane at another height, so validation moves on to
    // the next kind that gives a stop, here the vertical one.
    const IP valid = plane.validated(s, level, 0);
    EXPECT_EQ(valid.getPlaneType(), IP::PLANE_VERTICAL);
    expectNear(valid.planeNormal(s, level, 0), {1, 0, 0});
    EXPECT_EQ(plane.getPlaneType(), IP::PLANE_HORIZONTAL) << "validated leaves the object alone";

    // On a level route the normal plane of a point is the vertical one
    // turned round, and the horizontal fails: the switch comes back.
    plane.setPlaneType(IP::PLANE_VERTICAL);
    plane.switchPlaneType(s, level, 0);
    EXPECT_EQ(plane.getPlaneType(), IP::PLANE_VERTICAL);
    // On a rising route every kind differs.
    const D3_Vector rising(kCos30, 0, kSin30);
    plane.switchPlaneType(s, rising, 0);
    EXPECT_EQ(plane.getPlaneType(), IP::PLANE_NORMAL);
    plane.switchPlaneType(s, rising, 0);
    EXPECT_EQ(plane.getPlaneType(), IP::PLANE_HORIZONTAL);
    // A sloped kind that is no longer allowed still comes round.
    plane.setSlopeAllowed(true);
    // The order matters: the kind can only be set while the slope is allowed, and the permission
    // is withdrawn afterwards. The switch then tries horizontal, which fails on the level route,
    // and lands on vertical.
    plane.setPlaneType(IP::PLANE_SLOPPED);
    plane.setSlopeAllowed(false);
    plane.switchPlaneType(s, level, 0);
    EXPECT_EQ(plane.getPlaneType(), IP::PLANE_VERTICAL);
    // Unset starts from horizontal when that works.
    plane.setPlaneType(IP::PLANE_UNSET);
    EXPECT_EQ(plane.switched(s, rising, 0).getPlaneType(), IP::PLANE_HORIZONTAL);
    // Nothing works for a route without a direction.
    plane.setPlaneType(IP::PLANE_VERTICAL);
    // The unset result is in the returned copy. The object itself stays vertical.
    EXPECT_EQ(plane.switched(s, {}, 0).getPlaneType(), IP::PLANE_UNSET);

    EXPECT_EQ(plane.chosen(s, level, 0).getPlaneType(), IP::PLANE_VERTICAL);
    // The choice follows the route's steepness: a level one gets the vertical plane, a nearly
    // upright one the horizontal plane. The direction need not be of unit length.
    EXPECT_EQ(plane.chosen(s, {0.1, 0, 1}, 0).getPlaneType(), IP::PLANE_HORIZONTAL);
    const std::unique_ptr<GFX_Feature> along = edge({1000, 0, 0}, {1, 0, 0});
    IP on_line(along.get());
    // choosePlaneType changes the object itself, where chosen returns a changed copy.
    on_line.choosePlaneType(s, level, 0);
    EXPECT_EQ(on_line.getPlaneType(), IP::PLANE_UNSET) << "no rule stops a route running along the line";

    // Without a feature there is nothing to pass a plane through, so each of the three ways of
    // finding a kind ends in unset, even though a kind had been set.
    IP without;
    without.setPlaneType(IP::PLANE_NORMAL);
    EXPECT_EQ(without.validated(s, level, 0).getPlaneType(), IP::PLANE_UNSET);
    EXPECT_EQ(without.switched(s, level, 0).getPlaneType(), IP::PLANE_UNSET);
    EXPECT_EQ(without.chosen(s, level, 0).getPlaneType(), IP::PLANE_UNSET);
}

TEST(IntersectionPlaneTest, CopiesOwnTheirFeatureAndPrint) {
    auto point = std::make_unique<GFX_PointFeature>(D3_Point(1000, 0, 0));
    IP plane(point.get());
    // A null feature is refused and the one already held is kept.
    EXPECT_FALSE(plane.setFeature(nullptr));
    ASSERT_NE(plane.feature(), nullptr);
    // The caller's point is destroyed here, so everything below works only if the plane holds a
    // feature of its own.
    point.reset();
    plane.setPlaneType(IP::PLANE_NORMAL);
    IP copy(plane);
    IP assigned;
    assigned = plane;
    EXPECT_NE(copy.feature(), plane.feature());
    EXPECT_NE(assigned.feature(), plane.feature());
    // Overwriting the source drops its feature. Both copies must still find their stop, which they
    // could not do reliably if they shared it.
    plane = IP();
    EXPECT_TRUE(copy.isValid({0, 0, 0}, {1, 0, 0}, 0));
    EXPECT_TRUE(assigned.isValid({0, 0, 0}, {1, 0, 0}, 0));

    std::ostringstream os;
    assigned.setSlopeAllowed(true);
    assigned.setSlopeAngle(2.5);
    assigned.setPlaneType(IP::PLANE_SLOPPED);
    assigned.setOffsetSide(IP::IN_FRONT);
    os << assigned;
    // rfind with position 0 finds the text only at the very start, so this compares the prefix and
    // leaves the feature's own description open.
    EXPECT_EQ(os.str().rfind("IntersectionPlane[PLANE_SLOPPED (2.5 deg), IN_FRONT, ", 0), 0u) << os.str();
    EXPECT_EQ(os.str().back(), ']');
    std::ostringstream unset;
    IP stray;
    // Numbers outside the known kinds and sides do not stay as given: kind 9 prints as unset and
    // side 5 as BEHIND.
    stray.setPlaneType(9);
    stray.setOffsetSide(5);
    unset << stray;
    EXPECT_EQ(unset.str().rfind("IntersectionPlane[PLANE_UNSET, BEHIND, ", 0), 0u) << unset.str();
}

TEST(IntersectionPlaneTest, OffsetAlongTheRouteWhicheverWayTheNormalPoints) {
    // The offset is measured along the travel, so flipping the normal must change nothing: going
    // along +X the stop is 1000 + 25 = 1025, and coming back from 2000 it is 1000 - 25 = 975.
    for (const double sign : {1.0, -1.0}) {
        const D3_Plane plane(D3_Vector(sign, 0, 0), D3_Point(1000, 0, 0));
        D3_Plane moved;
        D3_Point stop;
        ASSERT_TRUE(offsetPlaneAlongRoute(plane, {0, 0, 0}, {1, 0, 0}, 25, moved, stop));
        expectNear(stop, {1025, 0, 0});
        ASSERT_TRUE(offsetPlaneAlongRoute(plane, {2000, 0, 0}, {-1, 0, 0}, 25, moved, stop));
        expectNear(stop, {975, 0, 0});
    }
    D3_Plane moved;
    // The stop is given a recognisable value first, to show that a route parallel to the plane
    // fails without touching it.
    D3_Point stop(1, 2, 3);
    EXPECT_FALSE(offsetPlaneAlongRoute(D3_Plane({1, 0, 0}, {1000, 0, 0}), {0, 0, 0}, {0, 1, 0}, 25, moved, stop));
    expectNear(stop, {1, 2, 3});
}

TEST(IntersectionPlaneTest, RotateAboutAnAxisTurnedUpward) {
    expectNear(rotateAboutAxis({1, 0, 0}, {0, 0, 1}, 90), {0, 1, 0});
    // An axis pointing down is turned up before rotating, so both upright axes take X to Y. A
    // level axis keeps its sense, and the last two checks therefore give opposite results.
    expectNear(rotateAboutAxis({1, 0, 0}, {0, 0, -1}, 90), {0, 1, 0});
    expectNear(rotateAboutAxis({0, 1, 0}, {1, 0, 0}, 90), {0, 0, 1});
    expectNear(rotateAboutAxis({0, 1, 0}, {-1, 0, 0}, 90), {0, 0, -1});
}

}  // namespace
}  // namespace krv::testing
