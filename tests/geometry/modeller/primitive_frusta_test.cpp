// Pyramids, snouts and cylinders with sloped ends.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "combine_fixture.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_pyramid.h"
#include "geometry/modeller/gm_slope_end_cyl.h"
#include "geometry/modeller/gm_snout.h"
#include "geometry/modeller/gm_super_facet.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"

namespace {

using gm_testing::count_edges_of_type;
using gm_testing::edge_use_faults;
using gm_testing::euler_with_rings;
using gm_testing::normalised_volume;
using gm_testing::primitive_facets;
using gm_testing::text_of;
using FrustaTest = gm_testing::ModellerTest;

using gm_testing::loop_of;

// The area of a regular n-gon of circumradius r.
double polygon_area(int32_t n, double r) { return n / 2.0 * r * r * std::sin(2 * std::numbers::pi / n); }

// The cases shrink one or both sizes of an end to zero and check the topology that is left. An end
// with two positive sizes is a rectangle of four vertices, one zero size leaves an edge of two,
// and two zero sizes leave a point. An end without area gets no facet.
TEST_F(FrustaTest, PyramidsWithWholeAndCollapsedEnds) {
    struct Case {
        const char* name;
        GM_Pyramid pyramid;
        int32_t vertices;
        int32_t edges;
        int32_t facets;
        double volume;
        std::vector<int32_t> side_uses;
    };
    // The volumes follow the prismatoid rule, height / 6 x (bottom + 4 x middle + top). The ridge
    // has a middle section of 70 by 30, so 30 / 6 x (6000 + 4 x 2100 + 0) = 72000.
    Case cases[] = {
        {"apex", GM_Pyramid(100, 100, 0, 0, 50, 0, 0), 5, 8, 5, 100.0 * 100 * 50 / 3, {3, 3, 3, 3}},
        {"ridge", GM_Pyramid(100, 60, 40, 0, 30, 0, 0), 6, 9, 5, 72000, {3, 3, 4, 4}},
        {"frustum", GM_Pyramid(100, 60, 40, 20, 30, 10, -6), 8, 12, 6, 90000, {4, 4, 4, 4}},
        {"edge below", GM_Pyramid(0, 60, 40, 20, 30, 0, 0), 6, 9, 5, 30.0 / 6 * (0 + 4 * 20 * 40 + 800), {4, 4, 3, 3}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.pyramid.setLabel(7);
        c.pyramid.validate();
        EXPECT_EQ(c.pyramid.stateWord(), gm_state_valid);
        auto facets = primitive_facets(c.pyramid);
        ASSERT_NE(facets, nullptr);
        ASSERT_EQ(facets->numberOfVertices(), c.vertices);
        ASSERT_EQ(facets->numberOfEdges(), c.edges);
        ASSERT_EQ(facets->numberOfFacets(), c.facets);
        EXPECT_EQ(count_edges_of_type(*facets, gm_edge_visible), c.edges);
        EXPECT_EQ(edge_use_faults(*facets), "");
        EXPECT_EQ(euler_with_rings(*facets), 2);
        // The four sides come last: x minimum, x maximum, y maximum, y minimum.
        for (int32_t s = 0; s < 4; ++s) {
            // Counted back from the end because the number of end facets varies: the sides start
            // at 5 - 4 = 1 for the apex and at 6 - 4 = 2 for the frustum. A side loses a use where
            // its own edge collapses, so a ridge with yTop 0 has triangles at the two x sides.
            EXPECT_EQ(facets->facet(c.facets - 4 + s).numberOfUses(), c.side_uses[static_cast<std::size_t>(s)]) << s;
            EXPECT_EQ(facets->facet(c.facets - 4 + s).label(), 7);
        }
        // Comes after the checks on counts and labels, since normalising works on this same
        // structure and not on a copy.
        EXPECT_NEAR(normalised_volume(*facets), c.volume, 1e-6);
    }
    // Flat across x or y: nothing, whatever else is given.
    GM_Pyramid flat(0, 100, 0, 50, 40, 3, 4);
    // A solid without thickness gives an empty structure, not a null pointer, so the result can be
    // dereferenced.
    EXPECT_TRUE(primitive_facets(flat)->isEmpty());
    GM_Pyramid flat_y(100, 0, 50, 0, 40, 3, 4);
    EXPECT_TRUE(primitive_facets(flat_y)->isEmpty());
    EXPECT_TRUE(messages().empty());
}

TEST_F(FrustaTest, PyramidLayoutAndFlatSurfaces) {
    GM_Pyramid pyramid(100, 60, 40, 20, 30, 10, -6);
    pyramid.setLabel(3);
    auto facets = primitive_facets(pyramid, true);
    ASSERT_EQ(facets->numberOfFacets(), 6);
    // Bottom corners (-,-), (-,+), (+,+), (+,-) about (-5, 3), then the top's
    // about (5, -3).
    EXPECT_EQ(facets->vertex(0), D3_Point(-55, -27, -15));
    // Each end moves by half the shift, in opposite directions. The bottom is centred at (-5, 3),
    // which puts this corner at -5 + 100 / 2 = 45 and 3 + 60 / 2 = 33.
    EXPECT_EQ(facets->vertex(2), D3_Point(45, 33, -15));
    EXPECT_EQ(facets->vertex(4), D3_Point(-15, -13, 15));
    EXPECT_EQ(facets->vertex(7), D3_Point(25, -13, 15));
    EXPECT_EQ(loop_of(facets->facet(0)), (std::vector<int32_t>{0, 1, 2, 3}));
    // Runs round the other way from the bottom loop, so that both normals point out of the solid.
    EXPECT_EQ(loop_of(facets->facet(1)), (std::vector<int32_t>{4, 7, 6, 5}));
    EXPECT_EQ(loop_of(facets->facet(2)), (std::vector<int32_t>{0, 4, 5, 1}));
    ASSERT_EQ(facets->numberOfSurfaces(), 6);
    for (int32_t f = 0; f < 6; ++f) {
        // With surfaces asked for, a facet's label is the index of its surface, and the item's
        // label 3 moves to the surface. Without them the facet carries the item's label itself.
        EXPECT_EQ(facets->facet(f).label(), f);
        EXPECT_EQ(facets->surface(f).type, gm_surface_flat);
        EXPECT_EQ(facets->surface(f).label, 3);
        EXPECT_EQ(facets->surface(f).direction, facets->facet(f).plane().normal());
    }
    EXPECT_EQ(facets->facet(0).plane().normal(), D3_Vector(0, 0, -1));
    for (int32_t e = 0; e < facets->numberOfEdges(); ++e) EXPECT_EQ(facets->edge(e).label, 3);
    // Only faceting with surfaces is its own; the generic form is refused.
    EXPECT_TRUE(pyramid.makeFacets(GM_FacetRequest{})->isEmpty());
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2999);
}

TEST_F(FrustaTest, SnoutConesAndFrusta) {
    for (const bool apex_on_top : {true, false}) {
        SCOPED_TRACE(apex_on_top ? "apex on top" : "apex below");
        GM_Snout cone(apex_on_top ? 50 : 0, apex_on_top ? 0 : 50, 100, 0, 0, 0.1);
        cone.validate();
        auto facets = primitive_facets(cone);
        // 52 rim points and the apex, 52 rim edges and 52 slanting ones, 52 triangles and one
        // base. With 52 sides a chord strays at most 50 x (1 - cos(pi / 52)), about 0.091, from
        // the circle, within the tolerance of 0.1.
        ASSERT_EQ(facets->numberOfVertices(), 53);
        ASSERT_EQ(facets->numberOfEdges(), 104);
        ASSERT_EQ(facets->numberOfFacets(), 53);
        EXPECT_EQ(count_edges_of_type(*facets, gm_edge_invisible), 52);
        // The apex is vertex 0 whichever end it is on, and the rim starts at vertex 1.
        EXPECT_EQ(facets->vertex(0), D3_Point(0, 0, apex_on_top ? 50 : -50));
        EXPECT_EQ(facets->vertex(1), D3_Point(50, 0, apex_on_top ? -50 : 50));
        EXPECT_EQ(edge_use_faults(*facets), "");
        EXPECT_EQ(euler_with_rings(*facets), 2);
        // The inscribed cone, 100 / 3 x 7834.88, and so a little less than the 261799.39 of the
        // round one.
        EXPECT_NEAR(normalised_volume(*facets), 261162.81, 0.01);
    }
    // The offset tops shear the frustum without changing its volume.
    const double frustum = 100.0 / 3 * (polygon_area(52, 50) + polygon_area(52, 30) +
                                        std::sqrt(polygon_area(52, 50) * polygon_area(52, 30)));
    // Pins the formula to a number before it serves as the expected value. The top polygon is the
    // bottom one scaled by 30 / 50, so the three terms add up to 1 + 0.36 + 0.6 = 1.96 times the
    // bottom area.
    EXPECT_NEAR(frustum, 511879.10, 0.01);
    for (const double shift : {0.0, 1.0}) {
        GM_Snout snout(50, 30, 100, 5 * shift, 6 * shift, 0.1);
        auto facets = primitive_facets(snout);
        ASSERT_EQ(facets->numberOfVertices(), 104);
        // Vertex 0 lies on the bottom rim and vertex 1 on the top one. As with the pyramid, each
        // end takes half the shift: 5 in x moves the bottom to -2.5 and the top to 2.5.
        EXPECT_EQ(facets->vertex(0), D3_Point(50 - 2.5 * shift, -3 * shift, -50));
        EXPECT_EQ(facets->vertex(1), D3_Point(30 + 2.5 * shift, 3 * shift, 50));
        EXPECT_EQ(edge_use_faults(*facets), "");
        EXPECT_NEAR(normalised_volume(*facets), frustum, 1e-6);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(FrustaTest, EqualRadiiAndLevelEndsFacetAsTheCylinder) {
    GM_Cylinder cylinder(50, 100, 0.1);
    GM_Snout snout(50, 50, 100, 0, 0, 0.1);
    GM_SlopeEndCyl level(50, 100, 0, 0, 0, 0, 0.1);
    auto expected = primitive_facets(cylinder);
    for (GM_Item* item : std::initializer_list<GM_Item*>{&snout, &level}) {
        SCOPED_TRACE(item->shortName());
        // Surfaces are asked for here but not for the cylinder, so facet labels are left out of
        // the comparison. Points, edge types and loops must agree index by index.
        auto facets = primitive_facets(*item, true);
        ASSERT_EQ(facets->numberOfVertices(), expected->numberOfVertices());
        ASSERT_EQ(facets->numberOfEdges(), expected->numberOfEdges());
        ASSERT_EQ(facets->numberOfFacets(), expected->numberOfFacets());
        for (int32_t v = 0; v < facets->numberOfVertices(); ++v) EXPECT_EQ(facets->vertex(v), expected->vertex(v));
        for (int32_t e = 0; e < facets->numberOfEdges(); ++e) EXPECT_EQ(facets->edge(e).type, expected->edge(e).type);
        for (int32_t f = 0; f < facets->numberOfFacets(); ++f) {
            EXPECT_EQ(loop_of(facets->facet(f)), loop_of(expected->facet(f))) << f;
        }
        // Surfaces asked for: the label becomes one surface of unknown kind.
        ASSERT_EQ(facets->numberOfSurfaces(), 1);
        EXPECT_EQ(facets->surface(0).type, gm_surface_unknown);
    }
}

// The 52-gon of radius 50 where x >= -5, carrying the height 10 + 2x: the
// solid between z = 5 + x and z = -5 - x.
double clipped_wedge_volume() {
    // Clips the polygon at x = -5, then integrates the height over what is kept. The height is 0
    // at x = -5 and 110 at x = 50, so the cut is where the two end planes meet and no part counts
    // as negative.
    std::vector<std::pair<double, double>> kept;
    const int32_t n = 52;
    // The remainder brings k = 52 back to point 0 exactly, which closes the polygon.
    const auto point = [](int32_t k) {
        const double a = 2 * std::numbers::pi * (k % 52) / 52;
        return std::pair{50 * std::cos(a), 50 * std::sin(a)};
    };
    for (int32_t k = 0; k < n; ++k) {
        const auto [x0, y0] = point(k);
        const auto [x1, y1] = point(k + 1);
        if (x0 >= -5) kept.emplace_back(x0, y0);
        // An edge that crosses the line adds its crossing point. The two ends are then on
        // different sides, so x1 - x0 is never zero in the division.
        if ((x0 >= -5) != (x1 >= -5)) {
            const double t = (-5 - x0) / (x1 - x0);
            kept.emplace_back(-5, y0 + t * (y1 - y0));
        }
    }
    double area = 0;
    double moment = 0;
    // Sums over the edges, the last one joining back to the first point: cross / 2 gives the area
    // and (x0 + x1) x cross / 6 the integral of x over it. Both are positive because the points
    // run counterclockwise.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const auto [x0, y0] = kept[i];
        const auto [x1, y1] = kept[(i + 1) % kept.size()];
        const double cross = x0 * y1 - x1 * y0;
        area += cross / 2;
        moment += (x0 + x1) * cross / 6;
    }
    // The integral of 10 + 2x, taken term by term.
    return 10 * area + 2 * moment;
}

TEST_F(FrustaTest, SlopedEndsShearThePrismOrMeetInside) {
    GM_SlopeEndCyl tilted(50, 100, 30, 0, 0, 0, 0.1);
    auto facets = primitive_facets(tilted);
    ASSERT_EQ(facets->numberOfVertices(), 104);
    ASSERT_EQ(facets->numberOfFacets(), 54);
    // Vertex 1 is the top rim point at x = 50, where a slope of 30 degrees lifts it by 50 x
    // tan(30), about 28.87.
    EXPECT_NEAR(facets->vertex(1).z(), 50 + 50 * std::tan(std::numbers::pi / 6), 1e-9);
    EXPECT_EQ(facets->normalisationStage(), 2U);
    // The same as for level ends, 7834.88 x 100: what the slope adds on one side of the axis it
    // takes away on the other.
    EXPECT_NEAR(normalised_volume(*facets), 783488.42, 0.01);

    // Far enough apart on the rim (120 - 2 x 50 > 0): still one sheared prism.
    GM_SlopeEndCyl tall(50, 120, 45, 0, -45, 0, 0.1);
    facets = primitive_facets(tall);
    ASSERT_EQ(facets->numberOfVertices(), 104);
    // The base plane is z = -60 - x and the top plane z = 60 + x. They are 220 apart at x = 50 and
    // still 20 apart at x = -50, so they do not meet within the solid.
    EXPECT_NEAR(facets->vertex(0).z(), -60 - 50, 1e-9);
    EXPECT_NEAR(facets->vertex(1).z(), 60 + 50, 1e-9);
    EXPECT_EQ(edge_use_faults(*facets), "");

    // The planes z = 5 + x and z = -5 - x cross at x = -5: what lies
    // between them, built by intersecting two prisms.
    GM_SlopeEndCyl wedge(50, 10, 45, 0, -45, 0, 0.1);
    facets = primitive_facets(wedge);
    ASSERT_NE(facets, nullptr);
    EXPECT_FALSE(facets->isEmpty());
    // Unlike the sheared prism, which arrives at stage 2, the intersected solid comes
    // unnormalised. Its volume and closure are therefore read after normalised_volume has run.
    EXPECT_EQ(facets->normalisationStage(), 0U);
    const double volume = normalised_volume(*facets);
    EXPECT_TRUE(gm_testing::is_closed(*facets));
    EXPECT_NEAR(volume, clipped_wedge_volume(), 1e-6 * volume);
    const D3_Limits box = facets->limits();
    // The solid ends where the planes cross, not at the cylinder's own -50. The highest point is
    // on the far rim, at 5 + 50 = 55.
    EXPECT_NEAR(box.minX(), -5, 1e-9);
    EXPECT_NEAR(box.maxCorner().z(), 55, 1e-9);
    EXPECT_TRUE(messages().empty());
}

TEST_F(FrustaTest, SlopesOfAQuarterTurnGiveNothing) {
    for (const int32_t which : {2, 3, 4, 5}) {
        std::array<double, 4> angles{0, 0, 0, 0};
        // Values 2 to 5 pick the four angles in turn, the even ones with 90 and the odd ones with
        // -90, so both signs are tried and each angle is steep on its own. All four give the same
        // state.
        angles[static_cast<std::size_t>(which - 2)] = which % 2 == 0 ? 90 : -90;
        GM_SlopeEndCyl steep(50, 100, angles[0], angles[1], angles[2], angles[3], 0.1);
        steep.validate();
        EXPECT_EQ(steep.stateWord(), -85);
        EXPECT_TRUE(steep.makeFacets(GM_FacetRequest{})->isEmpty()) << which;
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(FrustaTest, ExtentsAlongADirection) {
    const GM_Pyramid pyramid(100, 60, 40, 20, 30, 10, -6);
    const GM_Snout snout(50, 30, 100, 5, 6, 0.1);
    const GM_SlopeEndCyl tilted(50, 100, 30, 0, 0, 0, 0.1);
    const double d = 1 / std::sqrt(2.0);
    const double tan30 = std::tan(std::numbers::pi / 6);
    // The centre is added to the projected interval, not taken from it: y runs from -27 to 33, so
    // along (0, -1, 0) it is -33 to 27, and a centre of 2 makes that -31 to 29. In the diagonal
    // snout case the low end comes from the bottom rim, (-52.5 - 50) x d, and the high end from
    // the top rim, (32.5 + 50) x d.
    const gm_testing::ExtentCase cases[] = {
        // Bottom x from -55 to 45, top from -15 to 25.
        {&pyramid, D3_Vector(1, 0, 0), 0, -55, 45},
        {&pyramid, D3_Vector(0, -1, 0), 2, -31, 29},
        {&pyramid, D3_Vector(0, 0, 1), 10, -5, 25},
        {&snout, D3_Vector(1, 0, 0), 0, -52.5, 47.5},
        {&snout, D3_Vector(0, 0, -1), 0, -50, 50},
        {&snout, D3_Vector(d, 0, d), 0, -50 * d - 52.5 * d, 50 * d + 32.5 * d},
        {&tilted, D3_Vector(0, 0, 1), 0, -50, 50 + 50 * tan30},
        {&tilted, D3_Vector(0, 0, -1), 0, -50 - 50 * tan30, 50},
        {&tilted, D3_Vector(0, 1, 0), 1, -49, 51},
    };
    gm_testing::expect_extents(cases);
}

TEST_F(FrustaTest, GrowingByAClearance) {
    GM_Pyramid pyramid(100, 60, 40, 20, 30, 10, -6);
    pyramid.expand(-30, 1, 5);
    // Each full size changes by twice the amount, here -60, and the shifts stay. The y sizes 60
    // and 20 fall to 0 and -40: the larger end is held at the minimum 5, the smaller one only at
    // 0. The height falls from 30 to -30 and is held at 5 too.
    EXPECT_EQ(pyramid.parameters(), (std::array<double, 7>{40, 5, 0, 0, 5, 10, -6}));
    GM_Pyramid upside_down(40, 20, 40, 60, 30, 0, 0);
    upside_down.expand(-15, 0, 12);
    // Here y is larger at the top, 60 - 30 = 30, so the bottom may drop to 0. In x both ends come
    // to 10, and only the bottom is raised to 12.
    EXPECT_EQ(upside_down.parameters(), (std::array<double, 7>{12, 0, 10, 30, 12, 0, 0}));

    GM_Snout snout(50, 30, 100, 5, 6, 0.1);
    snout.expand(10, 1, 0);
    // The second argument counts facet tolerances added to a radius: 50 + 10 + 1 x 0.1. The height
    // takes the clearance at both ends and no tolerance.
    EXPECT_DOUBLE_EQ(snout.bottomRadius(), 60.1);
    EXPECT_DOUBLE_EQ(snout.topRadius(), 40.1);
    EXPECT_DOUBLE_EQ(snout.height(), 120);
    GM_Snout cone(0, 20, 100, 0, 0, 0.1);
    cone.expand(-10, 0, 15);
    EXPECT_EQ(cone.bottomRadius(), 0);
    // The wider end is held at the minimum, since 20 - 10 = 10 is below 15, while the pointed end
    // stays at 0 and does not go negative.
    EXPECT_EQ(cone.topRadius(), 15);
    EXPECT_EQ(cone.height(), 80);

    GM_SlopeEndCyl tilted(50, 100, 30, 10, -5, 0, 0.1);
    tilted.expand(10, 1, 0);
    EXPECT_DOUBLE_EQ(tilted.radius(), 60.1);
    EXPECT_EQ(tilted.height(), 120);
    // Growing leaves the slopes alone; only the radius and the height change.
    EXPECT_EQ(tilted.xTopAngle(), 30);
    EXPECT_EQ(tilted.yTopAngle(), 10);
    EXPECT_EQ(tilted.xBaseAngle(), -5);
}

TEST_F(FrustaTest, TextForms) {
    GM_Pyramid pyramid(100, 60, 40, 20.5, 30, 10, -6);
    GM_Snout snout(50, 30, 100, 5, 6, 0.1);
    GM_SlopeEndCyl tilted(50, 100, 30, 0, -5, 0, 0.1);
    // The ending common to the printouts. Ids are given out at run time, so each expected text
    // takes its own from the object.
    const std::string tail = "owner objects(0): \nmember objects(0): \n]";
    EXPECT_EQ(text_of(pyramid), "object " + std::to_string(pyramid.id()) +
                                    " is GM_Pyramid[ xBottom=100 yBottom=60\n xTop=40 yTop=20.5 height=30 xShift=10"
                                    " yShift=-6\n" + tail);
    EXPECT_EQ(text_of(snout), "object " + std::to_string(snout.id()) +
                                  " is GM_Snout[ bottomRadius=50 topRadius=30 height=100\n xShift=5 yShift=6\n" + tail);
    // The sloped cylinder ends with one more line break than the other two, and the comparison is
    // exact.
    EXPECT_EQ(text_of(tilted), "object " + std::to_string(tilted.id()) +
                                   " is GM_SlopeEndCyl[ radius=50 height=100\n xTopAngle=30 yTopAngle=0"
                                   " xBaseAngle=-5 yBaseAngle=0\n" + tail + "\n");
}

}  // namespace
