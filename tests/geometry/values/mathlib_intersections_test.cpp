/*
 * Runs the line, plane and circle routines on figures small enough to work out on paper. The
 * routines answer through reference arguments, so tests preload these with values such as -7 or 9
 * to tell a written result from one left alone. Variables are reused from call to call, which
 * means a check for an unchanged value rests on whatever was stored last. The final test also
 * switches a trace flag and sets up an output channel, and it takes both down again before it
 * ends.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/values/mathlib_intersections.h"
#include "runtime/output/channels.h"
#include "runtime/output/io_channel.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/streams.h"
#include "runtime/output/streams_fixture.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using V3 = std::array<float, 3>;

constexpr V3 kOrigin{0, 0, 0};
constexpr V3 kX{1, 0, 0};
constexpr V3 kY{0, 1, 0};
constexpr V3 kZ{0, 0, 1};

void expect_vector(const V3& v, const V3& expected) {
    // The tolerance is absolute: near 7 neighbouring floats lie about 4.8e-7 apart, so 1e-6 leaves
    // room for two steps of rounding.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(v[i], expected[i], 1e-6F) << i;
}

TEST(MathlibIntersectionsTest, LinesAndPlanes) {
    V3 c{};
    PTONLN(V3{1, 1, 1}, kZ, 4.0F, c);
    expect_vector(c, {1, 1, 5});

    float s = -7.0F;
    int32_t ierr = -1;
    // The plane is n . x = d with n of any length: 2z = 10 puts it at z = 5, which is 4 beyond the
    // start at z = 1.
    ISPLLN(V3{1, 1, 1}, kZ, V3{0, 0, 2}, 10.0F, s, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_FLOAT_EQ(s, 4.0F);
    s = -7.0F;
    // A line along X never leaves its own height, so no parameter exists and s must keep the -7
    // stored just above.
    ISPLLN(V3{1, 1, 1}, kX, kZ, 10.0F, s, ierr);
    EXPECT_EQ(ierr, kLineParallelToPlane);
    EXPECT_EQ(s, -7.0F);

    V3 p{9, 9, 9};
    V3 d{9, 9, 9};
    ISPLPL(kZ, 0.0F, kX, 5.0F, p, d, ierr);
    EXPECT_EQ(ierr, 0);
    // The direction agrees with the first normal crossed with the second, Z x X = Y.
    expect_vector(d, {0, 1, 0});
    expect_vector(p, {5, 0, 0});
    p = {9, 9, 9};
    d = {9, 9, 9};
    // Neither the opposite sense nor the length 2 of the second normal hides that the planes are
    // parallel.
    ISPLPL(kZ, 0.0F, V3{0, 0, -2}, 5.0F, p, d, ierr);
    EXPECT_EQ(ierr, kParallelPlanes);
    EXPECT_EQ(p, (V3{9, 9, 9}));
    EXPECT_EQ(d, (V3{9, 9, 9}));
}

TEST(MathlibIntersectionsTest, NearestPointsOfTwoLines) {
    float s1 = -1.0F;
    float s2 = -1.0F;
    bool meet = true;
    int32_t ierr = -1;
    ISLNLN(kOrigin, kX, kZ, kY, s1, s2, meet, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(s1, 0.0F);
    EXPECT_EQ(s2, 0.0F);
    // The lines pass at distance 1, so a result without error does not imply that they meet.
    EXPECT_FALSE(meet);
    // A gap of 0.0005 still counts as meeting.
    ISLNLN(kOrigin, kX, V3{0, 0, 0.0005F}, kY, s1, s2, meet, ierr);
    EXPECT_TRUE(meet);
    // Parameters are signed: the lines cross at the origin, 3 behind the first start and 2 behind
    // the second.
    ISLNLN(V3{3, 0, 0}, kX, V3{0, 2, 0}, kY, s1, s2, meet, ierr);
    EXPECT_FLOAT_EQ(s1, -3.0F);
    EXPECT_FLOAT_EQ(s2, -2.0F);
    EXPECT_TRUE(meet);

    s1 = 5.0F;
    ISLNLN(kOrigin, kX, kY, kX, s1, s2, meet, ierr);
    EXPECT_EQ(ierr, kParallelLines);
    // meet was left true by the previous call, so the parallel case has to clear it, while s1
    // stays as it was.
    EXPECT_FALSE(meet);
    EXPECT_EQ(s1, 5.0F);
}

TEST(MathlibIntersectionsTest, DistanceAlongALine) {
    float dis = -1.0F;
    VECDIS(dis, kOrigin, kX, V3{4, 3, 0}, kY);
    EXPECT_FLOAT_EQ(dis, 4.0F);
    // A distance of 0.000001 is returned as exactly 0, hence the exact comparison.
    VECDIS(dis, kOrigin, kX, V3{0.000001F, 0, 0}, kY);
    EXPECT_EQ(dis, 0.0F);
    // Parallel lines have no nearest point: 0, not a division by zero.
    dis = -1.0F;
    VECDIS(dis, kOrigin, kX, V3{0, 3, 0}, kX);
    EXPECT_EQ(dis, 0.0F);
}

TEST(MathlibIntersectionsTest, PointBehindOnALine) {
    // True when the second point lies on the line behind the first, seen along the direction.
    // There is some slack ahead, as 0.5 still passes and 10 does not, but being 1 off to the side
    // fails.
    EXPECT_TRUE(LCROSS(kOrigin, V3{-10, 0, 0}, kX));
    EXPECT_FALSE(LCROSS(kOrigin, V3{10, 0, 0}, kX));
    EXPECT_TRUE(LCROSS(kOrigin, V3{0.5F, 0, 0}, kX));
    EXPECT_FALSE(LCROSS(kOrigin, V3{-10, 1, 0}, kX));
    EXPECT_TRUE(LCROSS(kOrigin, V3{-10, 0, 0}, kOrigin));
}

TEST(MathlibIntersectionsTest, CircleThroughThreePoints) {
    struct Case {
        V3 p1, p2, p3;
        V3 centre;
        float radius;
        float bulge;
    };
    const float quarter = std::tan(static_cast<float>(M_PI) / 8.0F);
    const float r2 = std::sqrt(0.5F);
    // The bulge is tan(sweep / 4), positive anticlockwise. A half circle gives tan 45 = 1, and 270
    // degrees clockwise give -tan 67.5 = -2.414, which is -1 / quarter.
    const Case cases[] = {
        {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, 1, -1},
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 0}, 1, 1},
        {{1, 0, 0}, {r2, r2, 0}, {0, 1, 0}, {0, 0, 0}, 1, quarter},
        {{0, 1, 0}, {r2, r2, 0}, {1, 0, 0}, {0, 0, 0}, 1, -quarter},
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 0}, 1, -1 / quarter},  // clockwise, the major arc
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0}, 0, 0},             // collinear
        {{1, 1, 1}, {1, 1, 1}, {2, 0, 0}, {0, 0, 0}, 0, 0},             // coincident
    };
    for (const Case& c : cases) {
        // Starting from 7 shows that the zeros expected for collinear and coincident points are
        // really written.
        V3 centre{7, 7, 7};
        float radius = 7.0F;
        float bulge = 7.0F;
        CIR3PT(c.p1, c.p2, c.p3, centre, radius, bulge);
        expect_vector(centre, c.centre);
        EXPECT_NEAR(radius, c.radius, 1e-5F);
        EXPECT_NEAR(bulge, c.bulge, 1e-4F) << c.p2[0] << " " << c.p2[1];
    }
}

TEST(MathlibIntersectionsTest, PointOntoAPlane) {
    V3 out{};
    bool moved = false;
    // Along x onto the plane x = 5 + 2.
    POSCAL(V3{1, 2, 3}, kX, V3{5, 0, 0}, kX, 2.0F, out, moved);
    EXPECT_TRUE(moved);
    expect_vector(out, {7, 2, 3});
    // Slanted: along (1, 1, 0) / sqrt 2 onto x = 4.
    const float r2 = std::sqrt(0.5F);
    // Each unit of travel adds 0.7071 to x, so reaching x = 4 takes 5.657 units and carries y to 4
    // as well. The 9s do not matter because the normal has only an x component.
    POSCAL(kOrigin, V3{r2, r2, 0}, V3{4, 9, 9}, kX, 0.0F, out, moved);
    EXPECT_TRUE(moved);
    expect_vector(out, {4, 4, 0});
    // Already there.
    POSCAL(V3{5, 1, 1}, kX, V3{5, 0, 0}, kX, 0.0F, out, moved);
    // moved means that a position was found, even when it equals the start.
    EXPECT_TRUE(moved);
    expect_vector(out, {5, 1, 1});
    // Along the plane: not moved.
    POSCAL(V3{1, 2, 3}, kY, V3{5, 0, 0}, kX, 0.0F, out, moved);
    EXPECT_FALSE(moved);
    // Without a solution the start is still copied to out.
    expect_vector(out, {1, 2, 3});

    // Solves x + y + 2z = 10 at (2, 4): z = (10 - 2 - 4) / 2 = 2. A plane with no z component has
    // no single height there and gives 0.
    EXPECT_FLOAT_EQ(ZPRJPL(std::array<float, 4>{1, 1, 2, 10}, 2, 4), 2.0F);
    EXPECT_EQ(ZPRJPL(std::array<float, 4>{1, 1, 0, 10}, 2, 4), 0.0F);
}

TEST(MathlibIntersectionsTest, PositionDebugLinesOnTheDebugChannel) {
    QUSETU();
    testing::RegisteredCollector debug;
    RIO_StreamRegistry::create("POSITIONDEBUG")->addDestination(debug.destination());
    OCOPEN("DEBUG");
    IO_Channel(std::string("DEBUG")).AddStream("POSITIONDEBUG");
    V3 out{};
    bool moved = false;

    POSCAL(V3{1, 2, 3}, kX, V3{5, 0, 0}, kX, 2.0F, out, moved);
    // With the flag still off the same call must write nothing, although the channel is already
    // connected.
    EXPECT_TRUE(debug.lines.empty());

    MTRSFL(kPositionFlag, 1);
    POSCAL(V3{1, 2, 3}, kX, V3{5, 0, 0}, kX, 2.0F, out, moved);
    MTRSFL(kPositionFlag, 0);
    const std::vector<std::string> expected{
        "Movement origin", "[ 1.0,2.0,3.0 ]", "Movement direction", "[ 1.0,0.0,0.0 ]",
        "Plane origin",    "[ 5.0,0.0,0.0 ]", "Plane direction",    "[ 1.0,0.0,0.0 ]",
        "Distance 2.0",    "Calculated position", "[ 7.0,2.0,3.0 ]"};
    EXPECT_EQ(debug.lines, expected);
    // The channel and the stream are removed while debug, the collector they feed, is still in
    // scope.
    OCDELE("DEBUG");
    RIO_StreamRegistry::erase("POSITIONDEBUG");
}

}  // namespace
}  // namespace krv
