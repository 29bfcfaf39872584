// Outlines turned into k-curves and back against figures worked out by
// hand: corners, the loop's spans, sense, reversal, cyclic spans, the
// matching of vertices to spans and the round trip through the set
// operation library.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry/planar/setops/z2q_driver.h"
#include "geometry/planar/setops/z2q_work_area.h"
#include "model/modelling/split/kcurves.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// Loops and k-curves pass between these tests as flat runs of reals held in storage elements: a
// planar loop has three per vertex (x, y, radius) and its k-curve three per span (start x, start
// y, bulge). A span stores no end point, because it ends where the next one starts and the last
// closes on the first. Each test writes its input with element(), runs the routine on the returned
// handle and copies the outcome back with reals(). The elements are created in area_, so SetUp
// must have run first, and TearDown deletes the area instead of each test deleting its elements.
class Kcurves : public ::testing::Test {
protected:
    void SetUp() override { HCRTAR(" ", area_); }
    void TearDown() override { HDLTAR(area_); }

    int32_t element(const std::vector<float>& reals) {
        int32_t e = 0;
        HCRTEL(area_, 0, 0, e);
        // An empty vector skips the write and leaves a new element for a routine to fill.
        // Positions in an element count from 1.
        if (!reals.empty()) HPUTRA(e, 1, reals, static_cast<int32_t>(reals.size()));
        return e;
    }
    static std::vector<float> reals(int32_t e) {
        std::vector<float> v(static_cast<std::size_t>(HQLNIR(e)));
        if (!v.empty()) HGETRA(e, 1, v, static_cast<int32_t>(v.size()));
        return v;
    }
    // The loop's k-curve.
    std::vector<float> kcurve_of(const std::vector<float>& loop, int32_t& spans, bool& coincident) {
        // The output element must exist before the call, since ATOKCU is handed its number and
        // fills it.
        const int32_t k = element({});
        ATOKCU(element(loop), static_cast<int32_t>(loop.size() / 3), k, spans, coincident);
        return reals(k);
    }

    int32_t area_ = 0;
};

void expect_reals(const std::vector<float>& got, const std::vector<float>& want) {
    // A failed ASSERT returns from this helper only, which keeps the loop inside both vectors; the
    // calling test carries on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << "real " << i;
}

TEST_F(Kcurves, CornersAreSharpFilletedOrNotched) {
    struct Case {
        float radius;
        std::array<float, 2> a, b, centre;
        float bulge;
    };
    const std::array<float, 2> p0{0, 0}, p1{100, 0}, p2{100, 50};
    // The bulge is the tangent of a quarter of the arc's angle, so a right angle gives tan(22.5°)
    // = 0.4142136. A negative radius centres the arc on the vertex itself and turns the bulge
    // negative. A radius of 1e-8 counts as sharp: both ends and the centre fall on the vertex.
    for (const Case& c : {Case{10, {90, 0}, {100, 10}, {90, 10}, 0.4142136F},
                          Case{-10, {90, 0}, {100, 10}, {100, 0}, -0.4142136F},
                          Case{1e-8F, {100, 0}, {100, 0}, {100, 0}, 0}}) {
        std::array<float, 2> a{}, b{}, centre{};
        // Starting at 9 makes the sharp case prove that a zero bulge is really written.
        float bulge = 9;
        CORNR(p0, p1, p2, c.radius, a, bulge, b, centre);
        EXPECT_NEAR(a[0], c.a[0], 1e-3) << c.radius;
        EXPECT_NEAR(a[1], c.a[1], 1e-3) << c.radius;
        EXPECT_NEAR(b[0], c.b[0], 1e-3) << c.radius;
        EXPECT_NEAR(b[1], c.b[1], 1e-3) << c.radius;
        EXPECT_NEAR(centre[0], c.centre[0], 1e-3) << c.radius;
        EXPECT_NEAR(centre[1], c.centre[1], 1e-3) << c.radius;
        EXPECT_NEAR(bulge, c.bulge, 1e-5) << c.radius;
    }
}

TEST_F(Kcurves, ARoundedRectangleHasAnArcAndAnEdgePerVertexMatchedToItsVertices) {
    const std::vector<float> loop{0, 0, 10, 100, 0, 10, 100, 50, 10, 0, 50, 10};
    int32_t spans = 0;
    bool coincident = true;
    const std::vector<float> k = kcurve_of(loop, spans, coincident);
    EXPECT_EQ(spans, 8);
    EXPECT_FALSE(coincident);
    const float b = 0.4142136F;
    // The curve opens with the first vertex's arc, from (0, 10) on the closing edge to (10, 0),
    // and the straight edge to (90, 0) follows.
    expect_reals(k, {0, 10, b, 10, 0, 0, 90, 0, b, 100, 10, 0, 100, 40, b, 90, 50, 0, 10, 50, b, 0, 40, 0});
    std::array<int32_t, kFirstSpanTable> first{};
    int32_t status = -1;
    const int32_t curve = element(k);
    CORRL8(element(loop), 4, curve, spans, first, status);
    EXPECT_EQ(status, 0);
    // Span numbers count from 1. With an arc and an edge per vertex, vertex i starts at span 2i -
    // 1.
    EXPECT_EQ((std::array<int32_t, 4>{first[0], first[1], first[2], first[3]}), (std::array<int32_t, 4>{1, 3, 5, 7}));
}

TEST_F(Kcurves, ARepeatedLastVertexIsDroppedAndAFilletOnAStraightRunMakesNoArc) {
    int32_t spans = 0;
    bool coincident = false;
    const std::vector<float> square{0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
    std::vector<float> repeated = square;
    repeated.insert(repeated.end(), {0, 0, 0});
    // The two calls are arguments of one macro and may run in either order, so the plain square
    // has its own counter and cannot overwrite the one checked next.
    int32_t square_spans = 0;
    EXPECT_EQ(kcurve_of(repeated, spans, coincident), kcurve_of(square, square_spans, coincident));
    EXPECT_EQ(spans, 4);
    // The fillet at (5 0) lies on a straight run: no arc, one span fewer
    // than the matching expects.
    const std::vector<float> run{0, 0, 0, 5, 0, 3, 10, 0, 0, 10, 10, 0, 0, 10, 0};
    const std::vector<float> k = kcurve_of(run, spans, coincident);
    EXPECT_EQ(spans, 5);
    std::array<int32_t, kFirstSpanTable> first{};
    int32_t status = 0;
    CORRL8(element(run), 5, element(k), spans, first, status);
    // Five edges and one arc would make six spans, but the curve has five, so the matching reports
    // 1.
    EXPECT_EQ(status, 1);
    // Two consecutive vertices at one point.
    kcurve_of({0, 0, 0, 10, 0, 0, 10, 0, 0, 0, 10, 0}, spans, coincident);
    EXPECT_TRUE(coincident);
}

TEST_F(Kcurves, SenseReversalAndCyclicSpans) {
    const std::vector<float> anticlockwise{0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
    const std::vector<float> clockwise{0, 0, 0, 0, 10, 0, 10, 10, 0, 10, 0, 0};
    bool sense = true;
    int32_t status = -1;
    POLSNS(element(anticlockwise), 4, sense, status);
    EXPECT_EQ(status, 0);
    // Sense is false for anticlockwise and true for clockwise.
    EXPECT_FALSE(sense);
    POLSNS(element(clockwise), 4, sense, status);
    EXPECT_TRUE(sense);
    // Two vertices enclose no area, so status 1 is expected in place of a sense.
    POLSNS(element({0, 0, 0, 1, 1, 0}), 2, sense, status);
    EXPECT_EQ(status, 1);
    // A circle of two half circles, reversed twice.
    const std::vector<float> circle{10, 0, 1, -10, 0, 1};
    const int32_t c = element(circle);
    REVKCU(c);
    // Reversal starts each span at its old end and negates the bulge: the half circle from (10, 0)
    // to (-10, 0) with bulge 1 becomes (-10, 0) to (10, 0) with -1.
    expect_reals(reals(c), {-10, 0, -1, 10, 0, -1});
    REVKCU(c);
    expect_reals(reals(c), circle);
    // Three spans despite the name; the closing one runs from (10, 10) to (0, 0).
    const int32_t square = element({0, 0, 0, 10, 0, 0.5F, 10, 10, 0});
    std::array<float, 3> entry{};
    int32_t actual = 0;
    // Span numbers wrap round: 0 is the last span, 3, and 4 is the first.
    GETSPA(square, 0, actual, entry, 3);
    EXPECT_EQ(actual, 3);
    GETSPA(square, 4, actual, entry, 3);
    EXPECT_EQ(actual, 1);
    std::array<float, 5> span{};
    GETARC(square, 3, span);
    // A whole span is five reals, start, bulge and end; the last span takes its end from the first
    // span's start.
    EXPECT_EQ(span, (std::array<float, 5>{10, 10, 0, 0, 0}));
    GETARC(square, 2, span);
    EXPECT_EQ(span, (std::array<float, 5>{10, 0, 0.5F, 10, 10}));
}

TEST_F(Kcurves, AKcurveComesBackFromTheSetOperationLibraryWithItsSpans) {
    const std::vector<float> square{0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
    ::testing::internal::CaptureStdout();
    INIGM2();
    RSTGM2();
    ::testing::internal::GetCapturedStdout();
    int32_t status = -1;
    SPLZ2Q(element(square), 0, status);
    ASSERT_EQ(status, 0);
    int32_t loops = 0;
    OOBGM2(0, loops, status);
    ASSERT_EQ(status, 0);
    const int32_t back = element({});
    SPLKCU(back, status);
    // Reading back finishes with the end-of-curve status, not 0, when all has gone well.
    EXPECT_EQ(status, kZ2QEndOfCurve);
    const std::vector<float> got = reals(back);
    // Only the length is compared: four spans of three reals make 12, where a repeated first point
    // would make 15.
    EXPECT_EQ(got.size(), square.size()) << "four spans, the first point not repeated";
    DOPGM2(kZ2QDeleteTop, status);
}

TEST_F(Kcurves, ThreeDimensionalCornersRoundTheirVertices) {
    // A right angle filleted by 10 in the plane z = 5.
    std::array<float, 3> normal{0, 0, 0};
    std::array<float, 3> a{}, b{};
    float bulge = 0;
    CORNR3(std::array<float, 3>{0, 0, 5}, std::array<float, 3>{100, 0, 5}, std::array<float, 3>{100, 50, 5}, 10,
           normal, a, bulge, b);
    EXPECT_NEAR(a[0], 90, 1e-3);
    EXPECT_NEAR(b[1], 10, 1e-3);
    EXPECT_NEAR(a[2], 5, 1e-6);
    // The signs of the bulge and the normal depend on each other, so only their sizes are checked.
    EXPECT_NEAR(std::abs(bulge), 0.4142136F, 1e-5);
    EXPECT_NEAR(std::abs(normal[2]), 1.0F, 1e-6) << "the corner's normal taken";
    // An open polyline of three points, the middle one filleted: the start,
    // the fillet's two ends, the end.
    const int32_t loop = element({0, 0, 0, 0, 100, 0, 0, 10, 100, 50, 0, 0});
    const int32_t k = element({});
    int32_t spans = 0;
    std::array<float, 3> none{0, 0, 0};
    ATOKC3(loop, 3, k, false, 4, spans, none);
    // The count covers the final point too: four entries, though only three runs join them.
    EXPECT_EQ(spans, 4);
    const std::vector<float> got = reals(k);
    ASSERT_EQ(got.size(), 16U);
    // Entries are four reals each, so index 4 is the x of the fillet's first end, 7 its bulge, and
    // 12 and 13 the last point's x and y.
    EXPECT_NEAR(got[4], 90, 1e-3);
    EXPECT_NEAR(std::abs(got[7]), 0.4142136F, 1e-5);
    EXPECT_NEAR(got[12], 100, 1e-3);
    EXPECT_NEAR(got[13], 50, 1e-3);
}

}  // namespace
}  // namespace krv::testing
