// Tori, spheres, spherical dishes and the null solid.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "combine_fixture.h"
#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_circ_torus.h"
#include "geometry/modeller/gm_null.h"
#include "geometry/modeller/gm_rect_torus.h"
#include "geometry/modeller/gm_s_dish.h"
#include "geometry/modeller/gm_snout.h"
#include "geometry/modeller/gm_sphere.h"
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
using RingsTest = gm_testing::ModellerTest;

constexpr double kPi = std::numbers::pi;

struct Counts {
    int32_t vertices;
    int32_t edges;
    int32_t facets;
};

// Uses EXPECT throughout, so one wrong count does not hide the other two.
void expect_counts(const GM_Facets& facets, Counts expected) {
    EXPECT_EQ(facets.numberOfVertices(), expected.vertices);
    EXPECT_EQ(facets.numberOfEdges(), expected.edges);
    EXPECT_EQ(facets.numberOfFacets(), expected.facets);
}

TEST_F(RingsTest, SphereOfMeridiansAndParallels) {
    GM_Sphere sphere(50, 0.1);
    sphere.setLabel(4);
    sphere.validate();
    auto facets = primitive_facets(sphere);
    ASSERT_NE(facets, nullptr);
    // 52 meridians and 26 bands: 25 parallels of 52 points and two poles make 1302 vertices. The
    // edges are 52 x 26 along the meridians and 25 x 52 along the parallels, the facets 52 x 26.
    expect_counts(*facets, {1302, 2652, 1352});
    EXPECT_EQ(count_edges_of_type(*facets, gm_edge_invisible), 2652);
    EXPECT_EQ(facets->vertex(0), D3_Point(0, 0, 50));
    EXPECT_EQ(facets->vertex(1), D3_Point(0, 0, -50));
    // The poles take the first two places, so vertex 2 is the first point below the top pole, one
    // step of 2 pi / 52 away from it.
    EXPECT_NEAR(facets->vertex(2).x(), 50 * std::sin(2 * kPi / 52), 1e-12);
    EXPECT_EQ(facets->normalisationStage(), 2U);
    EXPECT_EQ(edge_use_faults(*facets), "");
    EXPECT_EQ(euler_with_rings(*facets), 2);
    // Triangles at the poles, quadrilaterals between.
    EXPECT_EQ(facets->facet(0).numberOfUses(), 3);
    // Facets run down one meridian strip after another, so 0 to 25 are the first strip, with a
    // triangle at each end.
    EXPECT_EQ(facets->facet(1).numberOfUses(), 4);
    EXPECT_EQ(facets->facet(25).numberOfUses(), 3);
    for (int32_t f = 0; f < facets->numberOfFacets(); ++f) ASSERT_EQ(facets->facet(f).label(), 4);
}

TEST_F(RingsTest, DishOfBandsDownToItsRim) {
    GM_SDish dish(50, 20, 0.1);
    dish.validate();
    auto facets = primitive_facets(dish);
    // The sphere of radius 72.5 meets the base 0.759 radians from the apex:
    // 7 bands of the 52 meridians.
    expect_counts(*facets, {365, 728, 365});
    // Only the rim is a real edge of the solid. The remaining 676 edges merely divide the curved
    // surface.
    EXPECT_EQ(count_edges_of_type(*facets, gm_edge_visible), 52);
    EXPECT_EQ(facets->vertex(0), D3_Point(0, 0, 20));
    for (int32_t p = 0; p < 52; ++p) {
        // Vertex 0 is the apex, then each meridian holds its seven points from top to rim. The rim
        // point of meridian p is the last of its seven, hence the 6.
        const D3_Point& rim = facets->vertex(1 + 7 * p + 6);
        EXPECT_NEAR(rim.z(), 0, 1e-9);
        EXPECT_NEAR(std::hypot(rim.x(), rim.y()), 50, 1e-9);
    }
    // The base is the last facet, facing down.
    const GM_SuperFacet& base = facets->facet(364);
    EXPECT_EQ(base.numberOfUses(), 52);
    EXPECT_NEAR(base.plane().normal().z(), -1, 1e-12);
    EXPECT_EQ(edge_use_faults(*facets), "");
    EXPECT_EQ(euler_with_rings(*facets), 2);
    EXPECT_EQ(facets->normalisationStage(), 2U);
    // No height: nothing, and nothing said.
    GM_SDish flat(50, 0, 0.1);
    // makeFacets is called directly, without validating first, so the empty result comes from the
    // dish's own handling of the height.
    EXPECT_TRUE(flat.makeFacets(GM_FacetRequest{})->isEmpty());
    // A height so small beside the radius that the sphere meets the base at
    // the apex: no band either.
    GM_SDish sheet(50, 1e-300, 0.1);
    EXPECT_TRUE(sheet.makeFacets(GM_FacetRequest{})->isEmpty());
    EXPECT_TRUE(messages().empty());
}

TEST_F(RingsTest, CircularTorusRingsAndCaps) {
    // Equal start and finish angles mean a whole turn, not an empty one. The tube has radius (140
    // - 100) / 2 = 20 and its centre runs at radius 120.
    GM_CircTorus ring(100, 140, 30, 30, 0.1);
    auto facets = primitive_facets(ring);
    // 84 sections of 32 tube points.
    expect_counts(*facets, {2688, 5376, 2688});
    EXPECT_EQ(count_edges_of_type(*facets, gm_edge_invisible), 5376);
    EXPECT_EQ(facets->normalisationStage(), 0U);
    // Point 0 of a ring tops the tube; the first ring lies at angle 0.
    EXPECT_EQ(facets->vertex(0), D3_Point(120, 0, 20));
    // A quarter of the 32 tube points on from the top is the outermost point, so a ring is
    // numbered from the top outwards.
    EXPECT_NEAR(facets->vertex(8).x(), 140, 1e-12);
    EXPECT_EQ(edge_use_faults(*facets), "");
    // A closed ring has one hole through it, so the Euler sum is 0 where the sphere's is 2. Cut to
    // a quarter and capped, the torus is back at 2.
    EXPECT_EQ(euler_with_rings(*facets), 0);

    GM_CircTorus quarter(100, 140, 0, 90, 0.1);
    facets = primitive_facets(quarter);
    // 21 segments of the arc: 22 rings, the two end ones seen.
    expect_counts(*facets, {22 * 32, 43 * 32, 21 * 32 + 2});
    EXPECT_EQ(count_edges_of_type(*facets, gm_edge_visible), 64);
    // The first point of the last ring, at 90 degrees: the top of the tube, now on the y axis.
    EXPECT_NEAR(facets->vertex(21 * 32).y(), 120, 1e-9);
    EXPECT_EQ(edge_use_faults(*facets), "");
    EXPECT_EQ(euler_with_rings(*facets), 2);
    EXPECT_EQ(facets->facet(facets->numberOfFacets() - 1).numberOfUses(), 32);
    // The last facet is the cap at the start angle. At 0 degrees the sweep leaves towards +y, so
    // outwards is -y.
    EXPECT_NEAR(facets->facet(facets->numberOfFacets() - 1).plane().normal().y(), -1, 1e-12);
}

TEST_F(RingsTest, RectangularTorusRingsAndSectors) {
    GM_RectTorus ring(100, 140, 50, 0, 360, 0.1);
    auto facets = primitive_facets(ring);
    // 84 sections; top and bottom are one facet of two loops each.
    expect_counts(*facets, {336, 504, 170});
    EXPECT_EQ(facets->normalisationStage(), 0U);
    EXPECT_EQ(count_edges_of_type(*facets, gm_edge_invisible), 168);
    // Top and bottom stand at 166 and 167, ahead of the last two walls. The 168 uses of the top
    // are its outer and inner loops of 84 each.
    const GM_SuperFacet& top = facets->facet(2 * 83);
    EXPECT_EQ(top.numberOfUses(), 168);
    EXPECT_NEAR(top.plane().normal().z(), 1, 1e-12);
    EXPECT_NEAR(facets->facet(2 * 83 + 1).plane().normal().z(), -1, 1e-12);
    EXPECT_EQ(edge_use_faults(*facets), "");
    // The plain sum is 336 - 504 + 170 = 2. The second loops of the top and the bottom take off
    // one each, which leaves 0 for a solid with a hole.
    EXPECT_EQ(euler_with_rings(*facets), 0);
    EXPECT_NEAR(normalised_volume(*facets), 1506558.69, 0.01);

    GM_RectTorus sector(100, 140, 50, 0, 100, 0.1);
    facets = primitive_facets(sector);
    double start = 0;
    double finish = 100;
    bool full = true;
    // The outer radius sets the count. A whole turn takes 84 segments, so 100 degrees would need
    // 23.3 of them, and 24 are used.
    EXPECT_EQ(gm_arcSegments(140, 0.1, start, finish, full), 24);
    // 24 segments have 25 sections, so 100 vertices. The edges are 4 x 24 arcs, 2 x 25 verticals
    // and 2 radial ones at each end section; the facets are 48 walls, top, bottom and two ends.
    expect_counts(*facets, {100, 150, 52});
    // The end sections' verticals are kept for the set operations.
    EXPECT_EQ(count_edges_of_type(*facets, gm_edge_set_op), 4);
    EXPECT_EQ(facets->edge(0).type, gm_edge_set_op);
    EXPECT_EQ(edge_use_faults(*facets), "");
    EXPECT_EQ(euler_with_rings(*facets), 2);
    // An inscribed sector has the area n / 2 x sin(step) x radius squared, with a step of 100 / 24
    // degrees here. The outer sector less the inner one, times the height, is the volume.
    const double exact_sector = 24.0 / 2 * std::sin(100.0 / 24 * kPi / 180) * (140 * 140 - 100 * 100) * 50;
    EXPECT_NEAR(normalised_volume(*facets), exact_sector, 1e-6);
    EXPECT_TRUE(messages().empty());
}

// The volume error shrinks about twofold at each halving of the tolerance
// (the segment count grows as its inverse square root), and the facets stay
// inside the true solid. Their planar faces need no normalising first.
TEST_F(RingsTest, VolumesConvergeFromInside) {
    // A radius of 0 skips the check on error x n x n. That check needs one segment count, and the
    // torus has two, one round the tube and one round the ring.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<GM_Item>(double)> make;
        double exact;
        double radius;
    };
    const Case cases[] = {
        {"sphere", [](double t) { return std::make_unique<GM_Sphere>(50, t); }, 4.0 / 3 * kPi * 50 * 50 * 50, 50},
        {"torus", [](double t) { return std::make_unique<GM_CircTorus>(100, 140, 0, 0, t); },
         2 * kPi * kPi * 120 * 20 * 20, 0},
    };
    for (const Case& c : cases) {
        double previous = 0;
        double scaled = 0;
        for (const double t : {0.4, 0.2, 0.1, 0.05, 0.025}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(t));
            auto item = c.make(t);
            const double error = c.exact - gm_testing::volume_of(*primitive_facets(*item));
            // The points lie on the true surface and the chords run inside it, so the faceted
            // volume must come out too small.
            EXPECT_GT(error, 0);
            if (previous > 0) {
                // The first tolerance has nothing to be compared with. The bounds are wide because
                // segment counts are whole numbers, so a halved tolerance does not shrink the
                // error by exactly two.
                EXPECT_GE(previous / error, 1.6);
                EXPECT_LE(previous / error, 2.3);
            }
            previous = error;
            if (c.radius > 0) {
                const double n = gm_circleSegments(c.radius, t);
                if (scaled > 0) {
                    // The error goes with 1 / n squared, so error x n x n should stay the same
                    // from one tolerance to the next, here within 2 percent. Using the real count
                    // takes out the effect of its rounding.
                    EXPECT_NEAR(error * n * n / scaled, 1, 0.02);
                }
                scaled = error * n * n;
            }
        }
    }
}

TEST_F(RingsTest, ExtentsAlongADirection) {
    const GM_Sphere sphere(50, 0.1);
    const GM_SDish dish(50, 20, 0.1);
    const GM_SDish deep(50, 60, 0.1);
    const GM_CircTorus quarter(100, 140, 0, 90, 0.1);
    const GM_CircTorus ring(100, 140, 0, 0, 0.1);
    const GM_RectTorus rect_quarter(100, 140, 50, 0, 90, 0.1);
    const GM_RectTorus rect_wrapped(100, 140, 50, 300, 30, 0.1);
    const double d = 1 / std::sqrt(2.0);
    // Past the hemisphere the sphere's equator juts beyond the rim.
    const double deep_sphere = (60.0 * 60 + 50 * 50) / 120;
    // The extents are those of the true surface, not of the facets. Along (d, d, 0) the 52
    // meridians have no point, and the facets would reach only about 49.91 where 50 is expected.
    // For the quarter torus along (-d, -d, 0), the low end is the middle of the outer arc, -140,
    // and the high end the inner points at the two ends of the sweep, -100 x d.
    const gm_testing::ExtentCase cases[] = {
        {&sphere, D3_Vector(d, d, 0), 3, -47, 53},
        {&dish, D3_Vector(0, 0, 1), 0, 0, 20},
        {&dish, D3_Vector(0, 0, -1), 0, -20, 0},
        {&dish, D3_Vector(1, 0, 0), 0, -50, 50},
        {&deep, D3_Vector(0, 1, 0), 0, -deep_sphere, deep_sphere},
        {&quarter, D3_Vector(1, 0, 0), 0, 0, 140},
        {&quarter, D3_Vector(0, 0, 1), 0, -20, 20},
        {&quarter, D3_Vector(-d, -d, 0), 0, -140, -100 * d},
        {&ring, D3_Vector(0, 1, 0), 5, -135, 145},
        {&rect_quarter, D3_Vector(-1, 0, 0), 0, -140, 0},
        {&rect_quarter, D3_Vector(0, 0, 1), 0, -25, 25},
        {&rect_quarter, D3_Vector(d, 0, d), 0, -25 * d, 140 * d + 25 * d},
        // From 300 through 0 to 30: the section at 0 reaches x = 140.
        {&rect_wrapped, D3_Vector(1, 0, 0), 0, 50, 140},
    };
    gm_testing::expect_extents(cases);
}

TEST_F(RingsTest, GrowingByAClearance) {
    GM_RectTorus rect(100, 140, 50, 0, 90, 0.1);
    rect.expand(10, 1, 0);
    EXPECT_DOUBLE_EQ(rect.innerRadius(), 90);
    // The rectangular torus adds the tolerance outside only: 140 + 10 + 0.1, but 100 - 10 on the
    // inside. The circular one below moves both radii by it.
    EXPECT_DOUBLE_EQ(rect.outerRadius(), 150.1);
    EXPECT_DOUBLE_EQ(rect.height(), 70);
    // The clearance is laid off as an arc on the new outer radius, so 10 / 150.1 radians, about
    // 3.82 degrees, is added at each end of the sweep.
    const double widening = 10 / 150.1 * 180 / kPi;
    EXPECT_NEAR(rect.startAngle(), -widening, 1e-12);
    EXPECT_NEAR(rect.finishAngle(), 90 + widening, 1e-12);

    // Widened past a turn: the full ring. A full ring keeps 0 to 360.
    GM_RectTorus nearly(100, 140, 50, 10, 369, 0.1);
    // The sweep of 359 degrees gains about 3.82 at each end, which takes it past 360.
    nearly.expand(10, 0, 0);
    EXPECT_EQ(nearly.startAngle(), 0);
    EXPECT_EQ(nearly.finishAngle(), 360);
    GM_CircTorus full(100, 140, 45, 45, 0.1);
    full.expand(5, 1, 0);
    EXPECT_DOUBLE_EQ(full.innerRadius(), 94.9);
    EXPECT_DOUBLE_EQ(full.outerRadius(), 145.1);
    // The start of 45 is dropped, as a whole turn has no ends to keep.
    EXPECT_EQ(full.startAngle(), 0);
    EXPECT_EQ(full.finishAngle(), 360);

    // Shrunk: the inner radius never below 0, the outer at least the
    // minimum beyond it, the sweep at least the minimum along the outer arc.
    GM_CircTorus thin(10, 30, 0, 2, 0.1);
    thin.expand(-12, -1, 4);
    // The clearance and the tolerance are both negative here, so the inner radius grows to 10 + 12
    // + 0.1 = 22.1. The outer one would fall to 17.9, inside it, and is set to 22.1 + 4 instead.
    // The sweep is then at least 4 / 26.1 radians, about 8.78 degrees.
    EXPECT_DOUBLE_EQ(thin.innerRadius(), 22.1);
    EXPECT_DOUBLE_EQ(thin.outerRadius(), 26.1);
    EXPECT_NEAR(thin.finishAngle() - thin.startAngle(), 4 / 26.1 * 180 / kPi, 1e-12);
    GM_RectTorus hollow(5, 30, 10, 0, 90, 0.1);
    hollow.expand(8, 0, 50);
    // 5 - 8 would be negative, so 0 is kept. The outer radius of 38 and the height of 26 are both
    // below the minimum and become 50.
    EXPECT_EQ(hollow.innerRadius(), 0);
    EXPECT_EQ(hollow.outerRadius(), 50);
    EXPECT_EQ(hollow.height(), 50);

    GM_Sphere sphere(50, 0.1);
    sphere.expand(10, 1, 0);
    EXPECT_DOUBLE_EQ(sphere.radius(), 60.1);
    GM_SDish dish(50, 20, 0.1);
    dish.expand(-15, 0, 8);
    EXPECT_EQ(dish.radius(), 35);
    // The reduced height falls below the minimum, which replaces it.
    EXPECT_EQ(dish.height(), 8);
}

TEST_F(RingsTest, TextForms) {
    GM_RectTorus rect(100, 140, 50, 0, 90.5, 0.1);
    GM_CircTorus circ(100, 140, 0, 90, 0.1);
    GM_Sphere sphere(50, 0.1);
    GM_SDish dish(50, 20, 0.1);
    GM_Null null;
    // Ids are handed out at run time, so the head is built from the item and only the rest of the
    // text is fixed.
    const auto head = [](const GM_Item& item) { return "object " + std::to_string(item.id()) + " is "; };
    const std::string tail = "owner objects(0): \nmember objects(0): \n]";
    EXPECT_EQ(text_of(rect), head(rect) + "GM_RectTorus[ inner radius=100 outer radius=140 height=50\n"
                                          " start angle=0 finish angle=90.5\n" + tail);
    EXPECT_EQ(text_of(circ),
              head(circ) + "GM_CircTorus[inner radius=100 outer radius=140 start angle=0 finish angle=90\n" + tail);
    EXPECT_EQ(text_of(sphere), head(sphere) + "GM_Sphere[ radius=50\n" + tail);
    EXPECT_EQ(text_of(dish), head(dish) + "GM_SDish[ radius=50 height=20\n" + tail);
    // With no sizes to print, the member lists follow directly after the opening bracket.
    EXPECT_EQ(text_of(null), head(null) + "GM_Null[\n" + tail);
}

TEST_F(RingsTest, TheNullSolidHasNothing) {
    GM_Null null;
    null.validate();
    EXPECT_EQ(null.stateWord(), gm_state_valid);
    auto facets = primitive_facets(null, true);
    // Like the flat pyramid, the null solid gives an empty structure and not a null pointer, even
    // with surfaces asked for.
    EXPECT_TRUE(facets->isEmpty());
    EXPECT_EQ(facets->kind(), 3);
    EXPECT_TRUE(null.limits(D3_Transform()).isEmpty());
    EXPECT_TRUE(GM_Item::limitsUnder(null, D3_Transform()).isEmpty());
    GM_Null other;
    EXPECT_TRUE(null.isEqualTo(other));
    GM_Sphere sphere(50, 0.1);
    EXPECT_FALSE(null.isEqualTo(sphere));
    // Must stand before the extent is asked for, because that request is the one that sends a
    // message.
    EXPECT_TRUE(messages().empty());
    // It has no extent to ask for.
    double low = 0;
    double high = 0;
    null.extentAlong(D3_Vector(1, 0, 0), 0, low, high);
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2999);
}

TEST_F(RingsTest, CopiesAreEqualUntilGrown) {
    GM_RectTorus rect(100, 140, 50, 0, 90, 0.25);
    rect.setLabel(6);
    GM_Item* copy = rect.copy();
    // Only the id tells the two apart: label and tolerance are carried over, and isEqualTo does
    // not look at the id.
    EXPECT_NE(copy->id(), rect.id());
    EXPECT_EQ(copy->label(), 6);
    EXPECT_EQ(copy->facetTolerance(), 0.25);
    EXPECT_EQ(copy->stateWord(), gm_state_unvalidated);
    EXPECT_TRUE(copy->isEqualTo(rect));
    // Growing the copy leaves the first torus as it was, which is why the comparison now fails.
    copy->expand(1, 0, 0);
    EXPECT_FALSE(copy->isEqualTo(rect));
    gm_destroy(copy);
}

// Zero sizes give the null-size state and nothing, silently; negative ones
// their kind's code, and message 2200 when faceted.
TEST_F(RingsTest, InvalidAndNullSizedSolidsGiveNoFacets) {
    // The solid is made by a function inside the loop, so only one exists at a time and each is
    // destroyed at the end of its own pass.
    struct Case {
        std::function<GM_Item*()> make;
        int32_t state;
    };
    const Case cases[] = {
        {[] { return gm_make<GM_Sphere>(0, 0.1); }, 7},
        {[] { return gm_make<GM_Sphere>(-1, 0.1); }, -87},
        {[] { return gm_make<GM_SDish>(50, -1, 0.1); }, -88},
        {[] { return gm_make<GM_RectTorus>(100, 140, 0, 0, 90, 0.1); }, 7},
        {[] { return gm_make<GM_RectTorus>(100, 90, 10, 0, 90, 0.1); }, -89},
        {[] { return gm_make<GM_CircTorus>(-1, 90, 0, 90, 0.1); }, -87},
        {[] { return gm_make<GM_Snout>(0, 0, 10, 0, 0, 0.1); }, 7},
    };
    for (const Case& c : cases) {
        GM_Item* item = c.make();
        item->validate();
        EXPECT_EQ(item->stateWord(), c.state) << item->shortName();
        // Goes through computeFacets, after validate has set the state, because the message
        // depends on that state: a negative one is reported once, the null-size state 7 not at
        // all.
        EXPECT_TRUE(GM_Item::computeFacets(*item, GM_FacetRequest{})->isEmpty());
        const std::size_t reported = c.state < 0 ? 1 : 0;
        ASSERT_EQ(messages().size(), reported) << item->shortName() << " " << c.state;
        if (reported > 0) {
            EXPECT_EQ(messages()[0].code, 2200);
        }
        // Emptied on each pass, so that the count above is that of one solid alone.
        gm_testing::sent_messages().clear();
        gm_destroy(item);
    }
}

// Each kind counts its facets before it builds: these would take gigabytes.
TEST_F(RingsTest, SolidsOverTheFacetBudgetAreRefused) {
    struct Case {
        std::function<GM_Item*()> make;
        const char* source;
    };
    const Case cases[] = {
        {[] { return gm_make<GM_Sphere>(1e6, 1e-3); }, "GM_Sphere"},
        {[] { return gm_make<GM_SDish>(1e6, 1e6, 1e-3); }, "GM_SDish"},
        {[] { return gm_make<GM_CircTorus>(1e6, 1.1e6, 0, 0, 1e-3); }, "GM_CircTorus"},
        {[] { return gm_make<GM_RectTorus>(1e8, 2e8, 1, 0, 0, 1e-6); }, "GM_RectTorus"},
        {[] { return gm_make<GM_Snout>(1e8, 0, 1, 0, 0, 1e-6); }, "GM_Snout"},
    };
    for (const Case& c : cases) {
        GM_Item* item = c.make();
        item->validate();
        // The sizes themselves are valid, so the empty result below comes from the budget and not
        // from the state.
        ASSERT_EQ(item->stateWord(), gm_state_valid) << c.source;
        GM_FacetRequest request;
        request.setWantsSurfaces(true);
        auto facets = GM_Item::computeFacets(*item, request);
        EXPECT_TRUE(facets->isEmpty()) << c.source;
        ASSERT_EQ(messages().size(), 1U) << c.source;
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the text and names the kind that refused.
        EXPECT_EQ(messages()[0].text.rfind(std::string("Internal fault detected, please report: ") + c.source + ":", 0),
                  0U)
            << messages()[0].text;
        gm_testing::sent_messages().clear();
        gm_destroy(item);
    }
}

}  // namespace
