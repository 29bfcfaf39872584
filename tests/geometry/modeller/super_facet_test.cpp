/*
 * Checks a single facet, made of directed edge uses, from its plane, limits and projection axes to
 * hidden intervals, editing and mass sums. A use is twice the edge number plus the side, so use 5
 * is edge 2 walked backwards; many expected values rest on this. Small structures built by hand
 * give results that can be worked out on paper, and a faceted sphere is compared with an
 * independent sum over tetrahedra. Facets and edges refer to each other, so tests that alter one
 * side look at the other as well. Damaged loops must be reported through the messages and the
 * listing stream.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/modeller/gm_edge.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_sphere.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/planar/d2_poly_set.h"
#include "geometry/values/d2_labelled_polygon.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_transform.h"
#include "modeller_fixture.h"
#include "superfacet_fixture.h"

namespace {

using gm_testing::add_loop_facet;
using gm_testing::make_box;

// The listing stream is a shared pointer, so a test that wants the text calls catchListing before
// triggering a check and reads listing_ afterwards.
class SuperFacetTest : public gm_testing::ModellerTest {
protected:
    void TearDown() override {
        // The pointer must be cleared before the fixture goes away, or it would go on pointing at
        // the destroyed listing_.
        gm_output_streams().listing = nullptr;
        ModellerTest::TearDown();
    }
    // The listing goes to listing_ while a test runs.
    void catchListing() { gm_output_streams().listing = &listing_; }
    std::ostringstream listing_;
};

// A square of side 1 anticlockwise seen from +z at height z.
std::unique_ptr<GM_Facets> square_at(double z) {
    auto facets = std::make_unique<GM_Facets>();
    facets->addVertex(0, 0, z);
    facets->addVertex(1, 0, z);
    facets->addVertex(1, 1, z);
    facets->addVertex(0, 1, z);
    // Adding the corners in this order makes the normal point to +z, and the edges become 0 to 3
    // with uses 0, 2, 4 and 6.
    add_loop_facet(*facets, {0, 1, 2, 3}, 7);
    return facets;
}

void expect_point(const D3_Point& p, double x, double y, double z) {
    EXPECT_DOUBLE_EQ(p.x(), x);
    EXPECT_DOUBLE_EQ(p.y(), y);
    EXPECT_DOUBLE_EQ(p.z(), z);
}

TEST_F(SuperFacetTest, SquareHasItsPlaneAxesLimitsAndMass) {
    const auto facets = square_at(2.0);
    const GM_SuperFacet& f = facets->facet(0);
    EXPECT_EQ(f.owner(), facets.get());
    EXPECT_EQ(f.label(), 7);
    EXPECT_EQ(f.realLabel(), 7);
    EXPECT_EQ(f.plane().normal(), D3_Vector(0, 0, 1));
    // The plane holds points where the normal times the point plus d is zero, so a square at
    // height 2 has d of -2.
    EXPECT_DOUBLE_EQ(f.plane().d(), -2.0);
    int32_t i = -1;
    int32_t j = -1;
    f.projectionAxes(i, j);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(j, 1);
    expect_point(f.limits().minCorner(), 0, 0, 2);
    expect_point(f.limits().maxCorner(), 1, 1, 2);

    double area = 0.0;
    double volume = 0.0;
    D3_Vector first;
    // The matrix is zeroed explicitly because massProperties adds to what its arguments already
    // hold.
    D3_Matrix second(0.0);
    f.massProperties(area, volume, first, second);
    EXPECT_DOUBLE_EQ(area, 1.0);
    // A facet's share of the volume is the pyramid from the origin to it: area 1 times height 2
    // over 3.
    EXPECT_NEAR(volume, 2.0 / 3.0, 1e-15);

    // With surfaces the label names the surface, which holds the real label.
    facets->keepSurfaces();
    EXPECT_EQ(f.label(), 0);
    EXPECT_EQ(f.realLabel(), 7);
}

// The sums of every facet's mass contribution.
struct MassSums {
    double area = 0.0;
    double volume = 0.0;
    D3_Vector first;
    // Zero is the required start for a running sum.
    D3_Matrix second{0.0};
};

MassSums summed_mass(const GM_Facets& facets) {
    MassSums m;
    for (int32_t k = 0; k < facets.numberOfFacets(); ++k) {
        // Each call adds its facet's share. Shares can be negative where a facet faces the origin,
        // so just the total over a closed solid is its volume.
        facets.facet(k).massProperties(m.area, m.volume, m.first, m.second);
    }
    return m;
}

TEST_F(SuperFacetTest, UnitCubeMassProperties) {
    const MassSums m = summed_mass(*make_box({0, 0, 0}, {1, 1, 1}));
    EXPECT_NEAR(m.area, 6.0, 1e-14);
    EXPECT_NEAR(m.volume, 1.0, 1e-14);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(m.first[axis], 0.5, 1e-14) << axis;
    for (int r = 0; r < 3; ++r) {
        // The matrix is the inertia about the origin. On the diagonal stands the integral of two
        // squares, 1/3 + 1/3, and off it the negated product, -(1/2 * 1/2).
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.second(r, c), r == c ? 2.0 / 3.0 : -0.25, 1e-14) << r << c;
    }
}

TEST_F(SuperFacetTest, MassPropertiesFollowTheSolidAnywhere) {
    // A 2 x 3 x 4 box with a corner at (1, 2, 3): moments about the origin
    // by the parallel-axis rule.
    const MassSums m = summed_mass(*make_box({1, 2, 3}, {3, 5, 7}));
    const D3_Matrix& second = m.second;
    const double v = 24.0;
    const D3_Vector c(2.0, 3.5, 5.0);
    EXPECT_NEAR(m.area, 2 * (6 + 8 + 12), 1e-12);
    EXPECT_NEAR(m.volume, v, 1e-12);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(m.first[axis], v * c[axis], 1e-11);
    // The integrals of x^2, y^2, z^2 and x y over the box.
    const double sizes[3] = {2, 3, 4};
    double xx[3];
    // For x this is 24 * (4 + 4/12) = 104, for y 24 * (12.25 + 0.75) = 312 and for z 24 * (25 +
    // 16/12) = 632.
    for (int a = 0; a < 3; ++a) xx[a] = v * (c[a] * c[a] + sizes[a] * sizes[a] / 12.0);
    // An axis takes the squares of the other two: 312 + 632 = 944 about x.
    EXPECT_NEAR(second(0, 0), xx[1] + xx[2], 1e-10);
    EXPECT_NEAR(second(1, 1), xx[0] + xx[2], 1e-10);
    EXPECT_NEAR(second(2, 2), xx[0] + xx[1], 1e-10);
    // The products keep their negative sign, -24 * 2 * 3.5 = -168, and the next check wants the
    // same value across the diagonal.
    EXPECT_NEAR(second(0, 1), -v * c[0] * c[1], 1e-10);
    EXPECT_NEAR(second(1, 0), -v * c[0] * c[1], 1e-10);
    EXPECT_NEAR(second(0, 2), -v * c[0] * c[2], 1e-10);
    EXPECT_NEAR(second(1, 2), -v * c[1] * c[2], 1e-10);
}

TEST_F(SuperFacetTest, ProjectionAxesKeepTheOrientationSeenFromOutside) {
    // bottom, top, front (-y), right (+x), back (+y), left (-x)
    const auto box = make_box({0, 0, 0}, {1, 1, 1});
    // The pair leaves out the axis of the normal, and the first axis crossed with the second gives
    // the outward direction. The front has x then z because x cross z is -y; the back swaps them.
    const int32_t expected[6][2] = {{1, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}};
    for (int32_t k = 0; k < 6; ++k) {
        int32_t i = -1;
        int32_t j = -1;
        box->facet(k).projectionAxes(i, j);
        EXPECT_EQ(i, expected[k][0]) << k;
        EXPECT_EQ(j, expected[k][1]) << k;
        // Projected so, every facet winds anticlockwise about its middle.
        const D3_Point mid = box->facet(k).limits().centre();
        // A swapped pair would mirror the outline and give -1 instead.
        EXPECT_EQ(box->facet(k).windingNumber(mid.component(i), mid.component(j), i, j), 1) << k;
    }
}

TEST_F(SuperFacetTest, DegenerateLoopsFallBackToAQuarterTurnThenToX) {
    GM_Facets facets;
    facets.addVertex(0, 0, 0);
    facets.addVertex(1, 1, 0);
    facets.addVertex(2, 2, 0);
    // Three points on one line span no area, so the usual normal vanishes and a substitute is
    // needed.
    const int32_t collinear = add_loop_facet(facets, {0, 1, 2});
    // Offsets sum to (3, 3, 0); turned a quarter: (3, -3, 0).
    const D3_Plane& pl = facets.facet(collinear).plane();
    EXPECT_NEAR(pl.normal().x(), std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(pl.normal().y(), -std::sqrt(0.5), 1e-15);
    EXPECT_EQ(pl.normal().z(), 0.0);
    // The substitute plane still passes through the points themselves.
    EXPECT_NEAR(pl.distance(D3_Point(1, 1, 0)), 0.0, 1e-15);

    GM_Facets vertical;
    vertical.addVertex(0, 0, 0);
    vertical.addVertex(0, 0, 1);
    // The offsets sum to (0, 0, 1), whose quarter turn about z is zero, so the x axis is the last
    // resort.
    const int32_t upright = add_loop_facet(vertical, {0, 1});
    EXPECT_EQ(vertical.facet(upright).plane().normal(), D3_Vector(1, 0, 0));

    // A facet with no uses gets the same x normal, a plane through the origin and empty limits.
    const int32_t bare = facets.addFacet(3);
    EXPECT_EQ(facets.facet(bare).plane().normal(), D3_Vector(1, 0, 0));
    EXPECT_EQ(facets.facet(bare).plane().d(), 0.0);
    EXPECT_TRUE(facets.facet(bare).limits().isEmpty());
}

TEST_F(SuperFacetTest, RegionsOfAFacetCarryEdgeLabelsOrNone) {
    const auto facets = square_at(5.0);
    D2_PolySet labelled;
    facets->facet(0).buildRegion(labelled, true);
    D2_PolySet plain;
    facets->facet(0).buildRegion(plain, false);
    ASSERT_EQ(labelled.numberOfSides(), 4);
    ASSERT_EQ(plain.numberOfSides(), 4);
    for (int s = 0; s < 4; ++s) {
        // Asking for labels must not alter the geometry: sides come in the same order with the
        // same ends.
        EXPECT_EQ(plain.sideStart(s), labelled.sideStart(s));
        EXPECT_EQ(plain.sideEnd(s), labelled.sideEnd(s));
    }
    EXPECT_EQ(labelled.sideStart(1), D2_Point(1, 0));
    EXPECT_EQ(labelled.sideEnd(1), D2_Point(1, 1));
    for (D2_PolySet* set : {&labelled, &plain}) {
        // Until the sides are joined into regions there is no outline to inspect.
        set->formRegions();
        EXPECT_TRUE(set->isValid());
        ASSERT_EQ(set->numberOfRegions(), 1);
        const D2_LabelledPolygon& outline = set->region(0).outer();
        for (int s = 0; s + 1 < outline.numberOfVertices(); ++s) {
            // INT_MIN marks a side that was built without a label; 7 is the label of the square's
            // edges.
            EXPECT_EQ(outline.label(s), set == &labelled ? 7 : INT_MIN) << s;
        }
    }
}

TEST_F(SuperFacetTest, PointsOnTheFacet) {
    const auto box = make_box({0, 0, 0}, {2, 2, 2});
    const GM_SuperFacet& right = box->facet(3);  // x = 2
    struct Case {
        D3_Point p;
        double tolerance;
        bool on;
    };
    // Distance from the plane and position within the outline both count. At tolerance 0.1 a point
    // 0.05 off on either side passes and one 0.2 off fails, while (2, 3, 1) lies in the plane but
    // 1 beyond the edge.
    const Case cases[] = {
        {{2, 1, 1}, 0.0, true},      {{2.05, 1, 1}, 0.1, true},  {{2.2, 1, 1}, 0.1, false},
        {{1.95, 1.5, 0.5}, 0.1, true}, {{2, 3, 1}, 0.1, false},    {{2, 1, -0.5}, 0.1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(right.isPointOnFacet(c.p, c.tolerance), c.on) << c.p;
    // A square with a square hole, both loops in one facet.
    GM_Facets frame;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {3, 0}, {3, 3}, {0, 3}, {1, 1}, {2, 1},
                                                                     {2, 2}, {1, 2}}) {
        frame.addVertex(x, y, 0);
    }
    const int32_t outer = add_loop_facet(frame, {0, 1, 2, 3});
    // The hole runs clockwise, against the outer loop, so that its winding cancels the outer one.
    const int32_t hole = add_loop_facet(frame, {4, 7, 6, 5});
    for (int32_t k = 0; k < frame.facet(hole).numberOfUses(); ++k) {
        // The outer facet takes over the hole's uses, which makes two loops in one facet.
        frame.facet(outer).addEdgeUse(frame.facet(hole).use(k));
    }
    // The hole's edges still name the facet they were made for. Setting the index again writes the
    // outer facet's number into them.
    frame.facet(outer).setIndex(outer);
    EXPECT_TRUE(frame.facet(outer).isPointOnFacet({0.5, 0.5, 0}, 0.0));
    EXPECT_FALSE(frame.facet(outer).isPointOnFacet({1.5, 1.5, 0}, 0.0));
    // Inside the hole the loops give 1 - 1 = 0, and between the loops the outer one alone gives 1.
    EXPECT_EQ(frame.facet(outer).windingNumber(1.5, 1.5, 0, 1), 0);
    EXPECT_EQ(frame.facet(outer).windingNumber(2.5, 1.5, 0, 1), 1);
}

TEST_F(SuperFacetTest, HiddenIntervalsOfASegment) {
    // The square covers x 0 to 1; the segment runs from x -1 to 3 at y 0.5,
    // so the square hides its parameters 0.25 to 0.5.
    const auto facets = square_at(0.0);
    const GM_SuperFacet& f = facets->facet(0);
    // The height of 9 plays no part: the segment is compared with the facet as seen along the
    // dropped axis.
    const D3_Point p(-1, 0.5, 9);
    const D3_Point q(3, 0.5, 9);
    EXPECT_EQ(f.hiddenIntervals(p, q, 0.0, 1.0, 1e-9, 0), (std::vector<double>{0.25, 0.5}));
    // Clamped to the bounds asked for.
    EXPECT_EQ(f.hiddenIntervals(p, q, 0.3, 0.4, 1e-9, 0), (std::vector<double>{0.3, 0.4}));
    // Shorter than the tolerance: gone.
    EXPECT_TRUE(f.hiddenIntervals(p, q, 0.0, 1.0, 0.3, 0).empty());
    // Over the middle half of a segment that spans it from x -0.5 to 1.5.
    EXPECT_EQ(f.hiddenIntervals({-0.5, 0.2, 0}, {1.5, 0.2, 0}, 0.0, 1.0, 1e-9, 0),
              (std::vector<double>{0.25, 0.75}));
    // A point segment hides nothing.
    EXPECT_TRUE(f.hiddenIntervals(p, p, 0.0, 1.0, 1e-9, 0).empty());
    // Missing the facet altogether.
    EXPECT_TRUE(f.hiddenIntervals({-1, 2, 0}, {3, 2, 0}, 0.0, 1.0, 1e-9, 0).empty());
}

TEST_F(SuperFacetTest, HiddenIntervalsJoinAcrossSmallGapsAndTakeSidesAlongTheSegment) {
    // Two squares in one facet, x 0 to 1 and 1.01 to 2: the segment from x 0
    // to 2 sees two intervals, or one at a tolerance above the gap.
    GM_Facets facets;
    for (const double x0 : {0.0, 1.01}) {
        const double x1 = x0 == 0.0 ? 1.0 : 2.0;
        facets.addVertex(x0, 0, 0);
        facets.addVertex(x1, 0, 0);
        facets.addVertex(x1, 1, 0);
        facets.addVertex(x0, 1, 0);
    }
    const int32_t a = add_loop_facet(facets, {0, 1, 2, 3});
    const int32_t b = add_loop_facet(facets, {4, 5, 6, 7});
    // Both squares keep their direction, so this is one facet of two separate outlines rather than
    // an outline with a hole.
    for (int32_t k = 0; k < 4; ++k) facets.facet(a).addEdgeUse(facets.facet(b).use(k));
    const GM_SuperFacet& f = facets.facet(a);
    const std::vector<double> apart = f.hiddenIntervals({-2, 0.5, 0}, {4, 0.5, 0}, 0.0, 1.0, 1e-6, 0);
    ASSERT_EQ(apart.size(), 4U);
    // The segment is 6 long from x -2, so x 1 lies at 3/6 and x 1.01 at 3.01/6. The gap of about
    // 0.0017 is above the first tolerance, 1e-6.
    EXPECT_NEAR(apart[1], 3.0 / 6.0, 1e-12);
    EXPECT_NEAR(apart[2], 3.01 / 6.0, 1e-12);
    const std::vector<double> joined = f.hiddenIntervals({-2, 0.5, 0}, {4, 0.5, 0}, 0.0, 1.0, 0.01, 0);
    // The same gap is below 0.01, so the two intervals merge and the outer ends at 2/6 and 4/6
    // remain.
    ASSERT_EQ(joined.size(), 2U);
    EXPECT_NEAR(joined[0], 2.0 / 6.0, 1e-12);
    EXPECT_NEAR(joined[1], 4.0 / 6.0, 1e-12);

    // Along the top side of a square (visible): with mode 0 the square lies
    // beside the segment and hides nothing, mode 1 takes the side as hidden,
    // and mode -1 as an interval turned inside out, which cancels.
    const auto square = square_at(0.0);
    const GM_SuperFacet& s = square->facet(0);
    EXPECT_TRUE(s.hiddenIntervals({-1, 1, 0}, {3, 1, 0}, 0.0, 1.0, 1e-9, 0).empty());
    // The side runs from x 0 to 1 on a segment 4 long from -1, hence parameters 0.25 and 0.5.
    EXPECT_EQ(s.hiddenIntervals({-1, 1, 0}, {3, 1, 0}, 0.0, 1.0, 1e-9, 1), (std::vector<double>{0.25, 0.5}));
    EXPECT_TRUE(s.hiddenIntervals({-1, 1, 0}, {3, 1, 0}, 0.0, 1.0, 1e-9, -1).empty());
    // Along the bottom side the half-open rule already puts the square over it.
    EXPECT_EQ(s.hiddenIntervals({-1, 0, 0}, {3, 0, 0}, 0.0, 1.0, 1e-9, 0), (std::vector<double>{0.25, 0.5}));
}

TEST_F(SuperFacetTest, IntervalsOfALineInThePlane) {
    const auto facets = square_at(0.0);
    const GM_SuperFacet& f = facets->facet(0);
    EXPECT_EQ(f.lineIntervals({-1, 0.5, 0}, {1, 0, 0}, 1e-9), (std::vector<double>{1.0, 2.0}));
    // Going down from y 3, the line meets y 1 after 2 and y 0 after 3.
    EXPECT_EQ(f.lineIntervals({0.5, 3, 0}, {0, -1, 0}, 1e-9), (std::vector<double>{2.0, 3.0}));
    EXPECT_TRUE(f.lineIntervals({-1, 5, 0}, {1, 0, 0}, 1e-9).empty());
    // From corner to corner: (1, 1) lies at parameter 2 of (1, 1, 0).
    const std::vector<double> diagonal = f.lineIntervals({0, 0, 0}, {1, 1, 0}, 1e-9);
    ASSERT_EQ(diagonal.size(), 2U);
    EXPECT_NEAR(diagonal[0], 0.0, 1e-12);
    // The values agree with a parameter found as the offset from the start dotted with the
    // direction, (1, 1) with (1, 1) being 2. For a direction of unit length that equals the
    // distance.
    EXPECT_NEAR(diagonal[1], 2.0, 1e-12);
}

TEST_F(SuperFacetTest, EditingUsesDropsTheCaches) {
    const auto facets = square_at(0.0);
    GM_SuperFacet& f = facets->facet(0);
    const std::vector<int32_t> uses = f.uses();
    ASSERT_EQ(uses, (std::vector<int32_t>{0, 2, 4, 6}));
    // Reading the limits here fills the cache, so that the later edits have something stale to
    // drop.
    EXPECT_EQ(f.limits().maxX(), 1.0);

    // The return value is the position found, or -1 when the use is absent. Use 40 would be edge
    // 20, which does not exist, so it is put back before anything looks up its vertices.
    EXPECT_EQ(f.replaceUseByValue(4, 40), 2);
    EXPECT_EQ(f.replaceUseByValue(99, 1), -1);
    EXPECT_EQ(f.uses(), (std::vector<int32_t>{0, 2, 40, 6}));
    f.setUse(2, 4);
    f.swapUses(0, 3);
    EXPECT_EQ(f.uses(), (std::vector<int32_t>{6, 2, 4, 0}));
    // The swap is undone so that the removals below start from the original order.
    f.swapUses(0, 3);

    // Removing moves the last use into the gap.
    EXPECT_EQ(f.removeUseByValue(2), 1);
    // Use 2 stood at position 1, and 6 moved there from the end. Callers that hold positions or
    // rely on loop order must allow for this.
    EXPECT_EQ(f.uses(), (std::vector<int32_t>{0, 6, 4}));
    EXPECT_EQ(f.removeUseByValue(2), -1);
    f.removeUse(0);
    EXPECT_EQ(f.uses(), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(f.limits().minX(), 0.0);
    // The remaining uses start at (1, 1) and (0, 1). The second ends at (0, 0), yet the lowest y
    // is 1, so the limits are taken from start points and need a closed loop to be complete.
    EXPECT_EQ(f.limits().minY(), 1.0);
    f.addEdgeUse(0);
    // Use 0 starts at (0, 0), so the limits grow again, which they could not if the cached box
    // were kept.
    EXPECT_EQ(f.limits().minY(), 0.0);

    int32_t from = -1;
    int32_t to = -1;
    f.vertexIndicesOfUse(2, from, to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 1);
    std::vector<int32_t> froms;
    std::vector<int32_t> tos;
    std::vector<D3_Point> from_points;
    // The list starts with a stray point to show that collectAll replaces what it is given: the
    // size afterwards is 3, not 4.
    std::vector<D3_Point> to_points{D3_Point(9, 9, 9)};
    f.collectAll(froms, tos, from_points, to_points);
    EXPECT_EQ(froms, (std::vector<int32_t>{2, 3, 0}));
    EXPECT_EQ(tos, (std::vector<int32_t>{3, 0, 1}));
    EXPECT_EQ(to_points.size(), 3U);
    EXPECT_EQ(to_points[2], D3_Point(1, 0, 0));
    EXPECT_EQ(f.fromPoint(1), D3_Point(0, 1, 0));

    f.clearUses();
    EXPECT_EQ(f.numberOfUses(), 0);
    EXPECT_TRUE(f.limits().isEmpty());
}

TEST_F(SuperFacetTest, SetIndexAndEmptyingWriteTheEdges) {
    const auto box = make_box({0, 0, 0}, {1, 1, 1});
    GM_SuperFacet& top = box->facet(1);
    // Halving a use gives its edge and the remainder its side, so use 7 would be side 1 of edge 3.
    const int32_t first_edge = top.use(0) / 2;
    const int32_t side = top.use(0) % 2;
    EXPECT_EQ(box->edge(first_edge).facet(side), 1);
    // The box has no facet 9; the number is simply written into the edges without a lookup.
    top.setIndex(9);
    EXPECT_EQ(box->edge(first_edge).facet(side), 9);
    // Emptying clears both directions of the link: the edge's side goes to -1 and the facet loses
    // its uses.
    top.makeEmpty();
    EXPECT_EQ(box->edge(first_edge).facet(side), -1);
    EXPECT_EQ(top.numberOfUses(), 0);

    // A facet leaving its edges turns Visible into Visible silhouette.
    GM_SuperFacet& bottom = box->facet(0);
    const int32_t bottom_edge = bottom.use(0) / 2;
    // Unlike makeEmpty this leaves the facet's own uses in place, which is why use 0 can still be
    // read afterwards.
    bottom.detachFromEdges();
    EXPECT_EQ(box->edge(bottom_edge).facet(bottom.use(0) % 2), -1);
    EXPECT_EQ(box->edge(bottom_edge).type, 7);
}

// Facet 0 runs from vertex 0 to 1 along edge r and back along edge r2;
// facet 1 lies across r, facet 2 across r2. Resolving finds use 1 (along
// r2) with use 0 (along r): r2 takes r's place beside facet 1.
struct BackAndForth {
    GM_Facets facets;
    int32_t r = -1;
    int32_t r2 = -1;

    // Edges take start, end, label and type; facets take uses and a label. Facet 1 closes as 1 to
    // 0, 0 to 3, 3 to 1, and facet 2 as 0 to 1, 1 to 2, 2 to 0, so the structure is consistent
    // before the resolving.
    BackAndForth() {
        facets.addVertex(0, 0, 0);
        facets.addVertex(1, 0, 0);
        facets.addVertex(0, 1, 0);
        facets.addVertex(0, -1, 0);
        r = facets.addEdge(0, 1, 4, 2);
        r2 = facets.addEdge(1, 0, 5, 1);
        const int32_t a = facets.addEdge(1, 2, 0, 2);
        const int32_t b = facets.addEdge(2, 0, 0, 2);
        const int32_t c = facets.addEdge(0, 3, 0, 2);
        const int32_t d = facets.addEdge(3, 1, 0, 2);
        facets.addFacet({2 * r, 2 * r2}, 3);
        facets.addFacet({2 * r + 1, 2 * c, 2 * d}, 11);
        facets.addFacet({2 * r2 + 1, 2 * a, 2 * b}, 12);
    }
};

TEST_F(SuperFacetTest, ResolvingBackAndForthUsesHandsTheEdgeOver) {
    BackAndForth s;
    GM_SuperFacet& f = s.facets.facet(0);
    std::vector<int32_t> from;
    std::vector<int32_t> to;
    // The index lists must match the facet's uses when passed in. Resolving shortens them along
    // with the uses, as the empty list afterwards shows.
    f.collectIndices(from, to);
    EXPECT_TRUE(f.resolveCancellingUses(from, to));
    EXPECT_EQ(f.numberOfUses(), 0);
    EXPECT_TRUE(from.empty());
    const GM_Edge& r = s.facets.edge(s.r);
    const GM_Edge& r2 = s.facets.edge(s.r2);
    // Facet 0 held side 0 of r2, and facet 1 now takes that side; facet 2 keeps side 1.
    EXPECT_EQ(r2.facet(0), 1);
    EXPECT_EQ(r2.facet(1), 2);
    // The surviving edge had type 1 and label 5. It ends up with the type 2 that r had, and with
    // facet 2's label 12.
    EXPECT_EQ(r2.type, 2);
    EXPECT_EQ(r2.label, 12);
    // The edge r stays in the structure but no longer names a facet on either side.
    EXPECT_EQ(r.facet(0), -1);
    EXPECT_EQ(r.facet(1), -1);
    // Facet 1 used r backwards, from 1 to 0. Since r2 itself runs from 1 to 0, its forward use
    // keeps the loop closed.
    EXPECT_EQ(s.facets.facet(1).use(0), 2 * s.r2);
    // With no uses left there is nothing to cancel, and false tells a repeating caller to stop.
    EXPECT_FALSE(f.resolveCancellingUses(from, to));
    EXPECT_TRUE(messages().empty());
}

TEST_F(SuperFacetTest, ResolvingReportsANeighbourWithoutTheUse) {
    BackAndForth s;
    // Edge r still names facet 1 as its neighbour, but facet 1 no longer holds the use that should
    // be handed over.
    s.facets.facet(1).setUse(0, 6);
    GM_SuperFacet& f = s.facets.facet(0);
    std::vector<int32_t> from;
    std::vector<int32_t> to;
    f.collectIndices(from, to);
    // The pair is still resolved; the mismatch is reported as a message and does not stop the
    // work.
    EXPECT_TRUE(f.resolveCancellingUses(from, to));
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2999);
    EXPECT_EQ(messages()[0].text, "Internal fault detected, please report: GM_SuperFacet:648");
}

TEST_F(SuperFacetTest, ResolvingOneEdgeUsedBothWaysDetachesIt) {
    GM_Facets facets;
    facets.addVertex(0, 0, 0);
    facets.addVertex(1, 0, 0);
    facets.addVertex(1, 1, 0);
    const int32_t e = facets.addEdge(0, 1, 0, 2);
    const int32_t a = facets.addEdge(1, 2, 0, 2);
    const int32_t b = facets.addEdge(2, 0, 0, 2);
    // The loop is 0 to 1, 1 to 2, 2 to 0 and then 1 to 0 along the first edge again. The last use
    // and the first cancel each other.
    facets.addFacet({2 * e, 2 * a, 2 * b, 2 * e + 1}, 0);
    GM_SuperFacet& f = facets.facet(0);
    std::vector<int32_t> from;
    std::vector<int32_t> to;
    f.collectIndices(from, to);
    EXPECT_TRUE(f.resolveCancellingUses(from, to));
    EXPECT_EQ(f.numberOfUses(), 2);
    // No other facet is involved, so the edge has no neighbour to be handed to and both of its
    // sides become free.
    EXPECT_EQ(facets.edge(e).facet(0), -1);
    EXPECT_EQ(facets.edge(e).facet(1), -1);
    EXPECT_EQ(from.size(), 2U);
}

TEST_F(SuperFacetTest, SelfCheckReportsLoopsThatDoNotClose) {
    catchListing();
    const auto box = make_box({0, 0, 0}, {1, 1, 1});
    // A sound box must pass in silence, which shows that the reports below come from the damage
    // alone.
    for (int32_t k = 0; k < box->numberOfFacets(); ++k) box->facet(k).check();
    EXPECT_TRUE(listing_.str().empty());
    EXPECT_TRUE(messages().empty());

    // The top facet enters vertex 4 twice and leaves it once.
    GM_SuperFacet& top = box->facet(1);
    const int32_t into_4 = top.use(3);
    // Overwriting use 1 also takes away one step of the loop, so starts and ends no longer pair
    // up.
    top.setUse(1, into_4);
    top.check();
    const std::string text = listing_.str();
    // Searching backwards from position 0 can match just at the very start, so this asks that the
    // text begin with the heading.
    EXPECT_EQ(text.rfind("SUPERFACET VERTEX ERROR\nowning facet: GM_Facets[", 0), 0U) << text;
    EXPECT_NE(text.find("\nSuperFacet: GM_SuperFacet[ array(4) ["), std::string::npos);
    EXPECT_NE(text.find("catastrophic data error\n"), std::string::npos);
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].text, "Internal fault detected, please report: GM_SuperFacet:911");
}

TEST_F(SuperFacetTest, SelfCheckReportsUsesWhoseEdgesNameAnotherFacet) {
    catchListing();
    const auto box = make_box({0, 0, 0}, {1, 1, 1});
    GM_SuperFacet& top = box->facet(1);
    // The facet's loop is left intact and just the edge's record of its neighbour is changed, so
    // this reaches the facet check and not the vertex check.
    box->edge(top.use(2) / 2).setFacet(top.use(2) % 2, 4);
    top.check();
    const std::string text = listing_.str();
    EXPECT_EQ(text.rfind("SUPERFACET FACET ERROR\nowning facet: GM_Facets[", 0), 0U) << text;
    // The listing names the position of the bad use, the facet's own number 1 and the number 4
    // found on the edge.
    EXPECT_NE(text.find("\nsideIndex: 2 facNoA: 1 facNoB: 4\nSuperFacet: GM_SuperFacet[ "), std::string::npos);
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].text, "Internal fault detected, please report: GM_SuperFacet:888");
}

TEST_F(SuperFacetTest, PrintForm) {
    const auto facets = square_at(0.0);
    std::ostringstream out;
    out << facets->facet(0);
    // The uses come first and the label follows their closing bracket. The trailing space before
    // the line end is part of the form, and an empty list has no inner space.
    EXPECT_EQ(out.str(), "GM_SuperFacet[ array(4) [ 0 2 4 6]7] \n");
    GM_Facets empty;
    empty.addFacet(-3);
    std::ostringstream bare;
    empty.facet(0).printOn(bare);
    EXPECT_EQ(bare.str(), "GM_SuperFacet[ array(0) []-3] \n");
}

// The mass properties summed facet by facet against a plain sum over the
// same solid's triangles as tetrahedra from the origin, with every facet's
// uses in loop order and again shuffled (as a set operation leaves them),
// and for a facet lifted slightly off its plane, which counts as the polygon
// it spans on its plane.
struct Integrals {
    double volume = 0.0;
    D3_Vector first;
    // These are the plain integrals of products such as x * x and x * y, not yet the inertia.
    double second[3][3] = {};
};

// Each facet fanned from its first corner (its uses must run in loop
// order), every triangle with the origin a tetrahedron.
Integrals plain_integrals(const GM_Facets& s) {
    Integrals m;
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) {
        const GM_SuperFacet& facet = s.facet(f);
        const D3_Vector a = facet.fromPoint(0).asVector();
        for (int32_t k = 2; k < facet.numberOfUses(); ++k) {
            const D3_Vector b = facet.fromPoint(k - 1).asVector();
            const D3_Vector c = facet.fromPoint(k).asVector();
            // A sixth of the triple product is the signed volume: positive where the triangle
            // faces away from the origin, negative where it faces it. The parts outside the solid
            // cancel this way.
            const double v = a.dot(b.cross(c)) / 6.0;
            m.volume += v;
            const D3_Vector sum = a + b + c;
            // The centre of a tetrahedron is the mean of its four corners, and the origin adds
            // nothing to the sum of the other three.
            m.first += sum * (v / 4.0);
            for (int i = 0; i < 3; ++i) {
                // This is the exact integral over a tetrahedron with one corner at the origin. For
                // i equal to j and a, b, c the unit vectors, v is 1/6 and the result 1/120 * (1 +
                // 1) = 1/60.
                for (int j = 0; j < 3; ++j) m.second[i][j] += v / 20.0 * (a[i] * a[j] + b[i] * b[j] + c[i] * c[j] + sum[i] * sum[j]);
            }
        }
    }
    return m;
}

void expect_sums_match(const MassSums& got, const Integrals& want, double scale) {
    const double tolerance = 1e-11 * scale;
    EXPECT_NEAR(got.volume, want.volume, tolerance);
    // First moments carry one more length than the volume and second moments two, so the tolerance
    // is scaled up again for each.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got.first[i], want.first[i], tolerance * scale) << i;
    const double s = want.second[0][0] + want.second[1][1] + want.second[2][2];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The trace less one square leaves the other two, turning plain integrals into the
            // inertia form that massProperties sums.
            const double inertia = i == j ? s - want.second[i][i] : -want.second[i][j];
            EXPECT_NEAR(got.second(i, j), inertia, tolerance * scale * scale) << i << j;
        }
    }
}

std::unique_ptr<GM_Facets> turned_sphere() {
    GM_Sphere sphere(7.0, 0.05);
    sphere.validate();
    std::unique_ptr<GM_FacetStructure> made = sphere.calcFacets(GM_FacetRequest{});
    // Ownership passes from the base pointer to the derived one. The cast is unchecked and relies
    // on calcFacets having made a GM_Facets.
    std::unique_ptr<GM_Facets> s(static_cast<GM_Facets*>(made.release()));
    // The shift is about 12.4 long, more than the radius 7, and the turns tilt the facets away
    // from the axes. No symmetry about the origin can then hide a wrong term.
    D3_Transform placing(D3_Matrix(), D3_Vector(3, -11, 5));
    placing.rotateZ(23);
    placing.rotateX(41);
    s->transform(placing);
    return s;
}

TEST_F(SuperFacetTest, MassSumsMatchThePlainTetrahedraInLoopOrderAndShuffled) {
    const std::unique_ptr<GM_Facets> s = turned_sphere();
    ASSERT_GT(s->numberOfFacets(), 100);
    // The reference must be taken before the shuffling, because the fan in plain_integrals needs
    // uses in loop order.
    const Integrals want = plain_integrals(*s);
    const double scale = 20.0;
    expect_sums_match(summed_mass(*s), want, scale * scale * scale);
    const MassSums ordered = summed_mass(*s);

    // A fixed seed makes the generator yield the same sequence on each run.
    std::mt19937 random(46);
    for (int32_t f = 0; f < s->numberOfFacets(); ++f) {
        GM_SuperFacet& facet = s->facet(f);
        // Going down from the last position, each use is swapped with one at or before it, which
        // reaches any order with equal chance. The set of uses stays the same, so the sums must
        // too.
        for (int32_t k = facet.numberOfUses() - 1; k > 0; --k) {
            facet.swapUses(k, std::uniform_int_distribution<int32_t>(0, k)(random));
        }
    }
    const MassSums shuffled = summed_mass(*s);
    expect_sums_match(shuffled, want, scale * scale * scale);
    EXPECT_NEAR(shuffled.area, ordered.area, 1e-9);
}

TEST_F(SuperFacetTest, AFacetOffItsPlaneCountsAsThePolygonItSpansThere) {
    // The unit square at height 2 with one corner lifted by 1e-3: the plane
    // through the corners' mean tilts a little, and the share is that of the
    // square's outline moved onto that plane, however its uses are ordered.
    GM_Facets s;
    const std::array<D3_Point, 4> corners{D3_Point(0, 0, 2), D3_Point(1, 0, 2), D3_Point(1, 1, 2.001), D3_Point(0, 1, 2)};
    for (const D3_Point& p : corners) s.addVertex(p);
    // Edge k runs from corner k to the next, with the modulo closing the loop, so the forward uses
    // 0, 2, 4 and 6 trace the outline.
    for (int32_t k = 0; k < 4; ++k) s.addEdge(k, (k + 1) % 4, 0, gm_edge_visible);
    s.addFacet({0, 2, 4, 6}, 1);
    const D3_Plane plane = s.facet(0).plane();
    GM_Facets flat;
    // Subtracting the normal times the signed distance drops each corner straight onto the plane
    // of the lifted facet.
    for (const D3_Point& p : corners) flat.addVertex(p - plane.normal() * plane.distance(p));
    for (int32_t k = 0; k < 4; ++k) flat.addEdge(k, (k + 1) % 4, 0, gm_edge_visible);
    flat.addFacet({0, 2, 4, 6}, 1);
    const MassSums lifted = summed_mass(s);
    const MassSums on_plane = summed_mass(flat);
    EXPECT_NEAR(lifted.area, on_plane.area, 1e-12);
    EXPECT_NEAR(lifted.volume, on_plane.volume, 1e-12);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(lifted.second(i, j), on_plane.second(i, j), 1e-12) << i << j;
    }
    // The uses now stand as 4, 2, 0, 6, so a sum that took neighbours in the list for neighbours
    // on the outline would change.
    s.facet(0).swapUses(0, 2);
    const MassSums swapped = summed_mass(s);
    EXPECT_NEAR(swapped.volume, lifted.volume, 1e-14);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(swapped.second(i, j), lifted.second(i, j), 1e-14) << i << j;
    }
}

// Each facet's sums taken in pairs and the earlier way, one double at a
// time, must agree bit for bit.
void expect_same_sums_both_ways(const GM_Facets& s, const char* what) {
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) {
        // Fresh sums for each facet keep a difference from carrying over, so a failure names the
        // facet that caused it.
        GM_MassSums pairs;
        GM_MassSums singles;
        // Running sums that already hold something, as across a solid.
        pairs.area = singles.area = 3.25;
        pairs.second.xy = singles.second.xy = -1.5;
        s.facet(f).addMass(pairs);
        s.facet(f).addMassAsBefore(singles);
        const double got[] = {pairs.area, pairs.volume, pairs.first.x(), pairs.first.y(), pairs.first.z(),
                              pairs.second.xx, pairs.second.yy, pairs.second.zz, pairs.second.xy,
                              pairs.second.xz, pairs.second.yz};
        const double want[] = {singles.area, singles.volume, singles.first.x(), singles.first.y(),
                               singles.first.z(), singles.second.xx, singles.second.yy, singles.second.zz,
                               singles.second.xy, singles.second.xz, singles.second.yz};
        for (size_t k = 0; k < std::size(got); ++k) {
            // The comparison has no tolerance, so even a change in the order of additions that
            // alters the rounding would fail here.
            EXPECT_EQ(got[k], want[k]) << what << " facet " << f << " sum " << k;
        }
    }
}

TEST_F(SuperFacetTest, MassSumsInPairsAreTheSumsTakenOneAtATime) {
    // In loop order, shuffled (corners met out of turn), a facet off its
    // plane, one with a hole, and loops with sides that add nothing.
    const std::unique_ptr<GM_Facets> sphere = turned_sphere();
    expect_same_sums_both_ways(*sphere, "sphere");
    std::mt19937 random(7);
    for (int32_t f = 0; f < sphere->numberOfFacets(); ++f) {
        GM_SuperFacet& facet = sphere->facet(f);
        for (int32_t k = facet.numberOfUses() - 1; k > 0; --k) {
            facet.swapUses(k, std::uniform_int_distribution<int32_t>(0, k)(random));
        }
    }
    // Uses that follow each other in the list now seldom meet at a corner, unlike in the first
    // pass.
    expect_same_sums_both_ways(*sphere, "shuffled sphere");

    GM_Facets lifted;
    for (const D3_Point& p : {D3_Point(0, 0, 2), D3_Point(1, 0, 2), D3_Point(1, 1, 2.001), D3_Point(0, 1, 2)}) {
        lifted.addVertex(p);
    }
    for (int32_t k = 0; k < 4; ++k) lifted.addEdge(k, (k + 1) % 4, 0, gm_edge_visible);
    lifted.addFacet({0, 2, 4, 6}, 1);
    expect_same_sums_both_ways(lifted, "lifted");

    GM_Facets frame;
    for (const D3_Point& p : {D3_Point(-3, -2, 1), D3_Point(5, -2, 1), D3_Point(5, 4, 1), D3_Point(-3, 4, 1),
                              D3_Point(0, 0, 1), D3_Point(2, 0, 1), D3_Point(2, 1, 1), D3_Point(0, 1, 1)}) {
        frame.addVertex(p);
    }
    add_loop_facet(frame, {0, 1, 2, 3});
    // This loop runs clockwise seen from above, so its normal points down and its sums have the
    // opposite sense to those of the outer loop.
    add_loop_facet(frame, {4, 7, 6, 5});
    expect_same_sums_both_ways(frame, "frame");

    GM_Facets flat;
    for (const D3_Point& p : {D3_Point(0, 0, 0), D3_Point(1, 1, 1), D3_Point(2, 2, 2), D3_Point(0, 0, 0),
                              D3_Point(4, 0, 1)}) {
        flat.addVertex(p);
    }
    // The three points lie on one line, so the facet has no area and takes a substitute normal.
    add_loop_facet(flat, {0, 1, 2});
    // Vertices 0 and 3 are at the same place, which makes the first side zero long in an otherwise
    // ordinary triangle.
    add_loop_facet(flat, {0, 3, 4, 1});
    expect_same_sums_both_ways(flat, "flat");
    expect_same_sums_both_ways(*make_box({1, 2, 3}, {3, 5, 7}), "box");
}

}  // namespace
