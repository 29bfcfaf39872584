/*
 * Checks a dished head, a spherical crown that runs into a rounded knuckle at the rim, from its
 * derived radii through its states, facets and extents to growth and copies. The faceted volume is
 * held against an integral over the exact meridian, using the radii and angle that the dish itself
 * derives; those are checked separately against worked figures. The facets are inscribed, so their
 * volume stays below the exact one and nears it as the tolerance shrinks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "combine_fixture.h"
#include "facets_fixture.h"
#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_e_dish.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_super_facet.h"
#include "item_facets.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::ModellerTest;
using EDishTest = ModellerTest;

// The volume of the dish's exact shape: crown cap and knuckle ring turned
// about the axis, by Simpson's rule.
double exact_volume(const GM_EDish& dish) {
    // The crown is an arc of radius C about a point on the axis, from angle 0 at the apex to
    // alpha. The knuckle is an arc of radius k about a point R - k from the axis in the rim plane,
    // from alpha to 90 degrees. They meet without a step because (C - k) sin(alpha) = R - k: for
    // the common head 2775 * 900 / 2775 = 900 = 1000 - 100.
    const double R = dish.baseRadius();
    const double H = dish.height();
    const double k = dish.effectiveKnuckleRadius();
    const double C = dish.crownRadius();
    const double alpha = dish.crownAngle();
    const auto simpson = [](auto f, double a, double b) {
        // Simpson's rule needs an even number of strips, with inner weights of 4 at odd places and
        // 2 at even ones.
        constexpr int n = 20000;
        const double h = (b - a) / n;
        double sum = f(a) + f(b);
        for (int i = 1; i < n; ++i) sum += f(a + i * h) * (i % 2 == 1 ? 4.0 : 2.0);
        return sum * h / 3.0;
    };
    // pi rho^2 dz along the meridian, from the apex down to the rim.
    const double crown = simpson(
        [C](double phi) { return std::numbers::pi * std::pow(C * std::sin(phi), 2) * C * std::sin(phi); }, 0.0, alpha);
    const double knuckle = simpson(
        [R, k](double psi) { return std::numbers::pi * std::pow(R - k + k * std::sin(psi), 2) * k * std::sin(psi); },
        alpha, std::numbers::pi / 2.0);
    (void)H;
    return crown + knuckle;
}

TEST_F(EDishTest, DerivedKnuckleCrownAndAngle) {
    struct Case {
        double R, H, r, knuckle, crown, angle_degrees;
    };
    // The cosine is (C - H) / (C - k) = (2875 - 250) / (2875 - 100), which gives about 18.9
    // degrees. The crown radius follows from (C - k)^2 = (R - k)^2 + (C - H)^2, here 7700625 =
    // 810000 + 6890625.
    const double standard_angle = std::acos(2625.0 / 2775.0) * 180.0 / std::numbers::pi;
    // A crown of -1 means that crown and angle are not compared. The tall dish needs an arc
    // centred in the rim plane that reaches the apex: (100^2 + 200^2) / (2 * 100) = 250, to which
    // 1e-6 is added. The capped knuckle lies 1e-6 below the height instead.
    const std::vector<Case> cases = {
        {1000, 1000, 30, 1000, 1000, 45},                 // a hemisphere
        {1000, 250, 100, 100, 2875, standard_angle},      // the common head
        {1000, 250, 400, 249.999999, -1, 0},              // knuckle capped below the height
        {100, 200, 10, 250.000001, -1, 0},                // a tall dish widens its knuckle
    };
    for (const Case& c : cases) {
        const GM_EDish dish(c.R, c.H, c.r, 0.1);
        EXPECT_NEAR(dish.effectiveKnuckleRadius(), c.knuckle, 1e-9) << c.R << " " << c.H << " " << c.r;
        if (c.crown > 0) {
            EXPECT_NEAR(dish.crownRadius(), c.crown, 1e-9);
            EXPECT_NEAR(dish.crownAngle() * 180.0 / std::numbers::pi, c.angle_degrees, 1e-9);
        }
    }
    // This must be empty before the next dish is made, so that the single message expected below
    // belongs to that dish.
    EXPECT_TRUE(messages().empty());
    // A tall dish of no base radius has no knuckle to derive.
    const GM_EDish flat(-5, 10, 1, 0.1);
    EXPECT_NEAR(flat.effectiveKnuckleRadius(), 10 + 1e-6, 1e-12);
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_NE(messages()[0].text.find("GM_EDish:316"), std::string::npos);
}

TEST_F(EDishTest, Validation) {
    struct Case {
        double R, H, r;
        int32_t state;
    };
    // Zero sizes give 7, while a negative base radius or knuckle gives -87 and a negative height
    // -88. NaN needs its own case: it compares false with every number, so a plain test for height
    // < 0 would let it pass.
    const std::vector<Case> cases = {{1000, 250, 100, 1}, {1000, 250, 0, 7},    {-5, 250, 100, -87},
                                     {1000, 250, -1, -87}, {1000, -1, 100, -88}, {1000, NAN, 100, -88},
                                     {0, 0, 0, 7}};
    for (const Case& c : cases) {
        GM_EDish dish(c.R, c.H, c.r, 0.1);
        EXPECT_EQ(dish.state(), c.state) << c.R << " " << c.H << " " << c.r;
    }
}

TEST_F(EDishTest, FacetsOfTheCommonHead) {
    GM_EDish dish(1000, 250, 100, 1.0);
    dish.setLabel(6);
    auto facets = gm_testing::plain_facets_of(dish);
    ASSERT_NE(facets, nullptr);
    // d 72 meridians, f 7 crown and g 5 knuckle rings.
    ASSERT_EQ(facets->numberOfVertices(), 865);
    // With 7 + 5 = 12 rings on 72 meridians there are 72 * 12 + 1 vertices, the one being the
    // apex. The edges are 72 * 12 along the meridians and as many round the rings; the facets are
    // 72 * 12 on the curved side and one base, so 865 - 1728 + 865 = 2.
    ASSERT_EQ(facets->numberOfEdges(), 1728);
    ASSERT_EQ(facets->numberOfFacets(), 865);
    EXPECT_EQ(facets->normalisationStage(), 2U);
    EXPECT_EQ(facets->vertex(0), D3_Point(0, 0, 250));
    // Vertices run from the apex down one meridian at a time, so the twelfth after the apex lies
    // on the rim.
    EXPECT_EQ(facets->vertex(12), D3_Point(1000, 0, 0));  // meridian 0's rim
    EXPECT_EQ(gm_testing::count_edges_of_type(*facets, gm_edge_visible), 72);
    for (int32_t e = 0; e < facets->numberOfEdges(); ++e) {
        if (facets->edge(e).type == gm_edge_visible) {
            EXPECT_EQ(facets->vertex(facets->edge(e).start).z(), 0.0);
            EXPECT_EQ(facets->vertex(facets->edge(e).end).z(), 0.0);
        }
        EXPECT_EQ(facets->edge(e).label, 6);
    }
    EXPECT_TRUE(gm_testing::every_edge_has_two_facets(*facets));
    EXPECT_EQ(gm_testing::euler_with_rings(*facets), 2);
    // The base is the last facet, after the 72 * 12 = 864 curved ones, and is bounded by the whole
    // rim.
    EXPECT_EQ(facets->facet(864).numberOfUses(), 72);
    EXPECT_EQ(facets->facet(864).plane().normal(), D3_Vector(0, 0, -1));
    EXPECT_EQ(facets->geometricalValidity(1e-6), 1);
    const double volume = gm_testing::volume_of(*facets);
    EXPECT_LT(volume, exact_volume(dish));
    EXPECT_GT(volume, 0.99 * exact_volume(dish));
}

TEST_F(EDishTest, HemisphereHasSeparateCrownAndKnuckleCounts) {
    GM_EDish dish(1000, 1000, 5, 0.1);
    auto facets = gm_testing::plain_facets_of(dish);
    const int32_t d = gm_circleSegments(1000, 0.1);
    // The crown and the knuckle, both parts of one sphere, each 45 degrees.
    double from = 0;
    double to = 45;
    bool full = false;
    const int32_t f = gm_arcSegments(1000, 0.1, from, to, full);
    // Crown and knuckle are divided separately into f steps each, giving 2 * f rings and one apex.
    EXPECT_EQ(facets->numberOfVertices(), d * 2 * f + 1);
    EXPECT_EQ(facets->numberOfEdges(), 2 * d * 2 * f);
    for (int32_t v = 0; v < facets->numberOfVertices(); ++v) {
        // With crown and knuckle radius both equal to the height, the two arcs share the origin as
        // their centre.
        EXPECT_NEAR((facets->vertex(v) - D3_Point()).length(), 1000.0, 1e-9) << v;
    }
}

TEST_F(EDishTest, VolumeErrorHalvesWithTheTolerance) {
    std::vector<double> errors;
    for (const double t : {2.0, 1.0, 0.5, 0.25}) {
        GM_EDish dish(1000, 250, 100, t);
        auto facets = gm_testing::plain_facets_of(dish);
        const double error = exact_volume(dish) - gm_testing::volume_of(*facets);
        EXPECT_GT(error, 0.0) << t;
        errors.push_back(error);
    }
    for (std::size_t i = 1; i < errors.size(); ++i) {
        // The gap between chord and arc falls with the square of the number of chords, so the
        // number grows with the root of 1 / tolerance and the volume error is roughly in
        // proportion to the tolerance. Halving it gives a ratio near 2; whole numbers of chords
        // make it waver, hence the wide band.
        const double ratio = errors[i - 1] / errors[i];
        EXPECT_GE(ratio, 1.6) << i;
        EXPECT_LE(ratio, 2.3) << i;
    }
}

TEST_F(EDishTest, ExtentsEncloseTheFacets) {
    GM_EDish dish(1000, 250, 100, 1.0);
    double low = 0;
    double high = 0;
    dish.extentAlong(D3_Vector(0, 0, 1), 0, low, high);
    EXPECT_DOUBLE_EQ(low, 0);
    EXPECT_NEAR(high, 250, 1e-9);
    dish.extentAlong(D3_Vector(1, 0, 0), 0, low, high);
    EXPECT_DOUBLE_EQ(low, -1000);
    EXPECT_DOUBLE_EQ(high, 1000);
    // The fourth-to-last figure of the call, 5, is an offset added to the products: the apex gives
    // 5 - 250 = -245 and the rim 5.
    dish.extentAlong(D3_Vector(0, 0, -1), 5, low, high);
    EXPECT_NEAR(low, -245, 1e-9);
    EXPECT_DOUBLE_EQ(high, 5);
    // Along slanting directions the extent holds every faceted point and
    // exceeds it by no more than the chord tolerance: on the knuckle for a
    // low slant, on the crown for a steep one.
    auto facets = gm_testing::plain_facets_of(dish);
    // Directions of unit length make the extents true distances, which can then be compared with
    // the dish's tolerance of 1.0.
    for (const D3_Vector& d : {D3_Vector(0.9, 0, 0.1).unit(), D3_Vector(0.3, 0.2, 0.9).unit(),
                               D3_Vector(0.5, -0.1, -0.6).unit()}) {
        dish.extentAlong(d, 1, low, high);
        double lo = 1e300;
        double hi = -1e300;
        for (int32_t v = 0; v < facets->numberOfVertices(); ++v) {
            const double x = d.dot(facets->vertex(v) - D3_Point()) + 1;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        EXPECT_LE(low, lo + 1e-9);
        EXPECT_GE(high, hi - 1e-9);
        EXPECT_LT(lo - low, 1.0);
        EXPECT_LT(high - hi, 1.0);
    }
}

TEST_F(EDishTest, GrowthTextAndEquality) {
    GM_EDish dish(1000, 250, 400, 0.5);
    GM_EDish other(1000, 250, 300, 0.5);
    // Both use a knuckle of 249.999999, but the stored ones differ.
    EXPECT_EQ(dish.effectiveKnuckleRadius(), other.effectiveKnuckleRadius());
    EXPECT_FALSE(dish.isEqualTo(other));
    std::unique_ptr<GM_Item> copy(dish.copy());
    EXPECT_TRUE(copy->isEqualTo(dish));
    std::ostringstream os;
    dish.printOn(os);
    EXPECT_EQ(os.str().rfind("object " + std::to_string(dish.id()) +
                                 " is GM_EDish[base radius=1000 height=250 knuckle Radius=400\n",
                             0),
              0U);
    EXPECT_EQ(os.str().back(), ']');
    // Base and knuckle radius grow by 10 plus once the tolerance, 10 + 1 * 0.5, while the height
    // takes the plain 10.
    dish.expand(10, 1, 0);
    EXPECT_EQ(dish.baseRadius(), 1010.5);
    EXPECT_EQ(dish.knuckleRadius(), 410.5);
    EXPECT_EQ(dish.height(), 260);
    // The third argument is the lower limit: 1010.5 - 2000 and 260 - 2000 both end at 3.
    dish.expand(-2000, 0, 3);
    EXPECT_EQ(dish.baseRadius(), 3);
    EXPECT_EQ(dish.height(), 3);
}

TEST_F(EDishTest, TooManyFacetsBuildNothing) {
    // Holding chords within 1e-6 of a circle of radius 1e9 would take about 70 million meridians.
    // The answer is an empty structure and one message, not null.
    GM_EDish dish(1e9, 2e8, 1e7, 1e-6);
    auto facets = gm_testing::plain_facets_of(dish);
    ASSERT_NE(facets, nullptr);
    EXPECT_TRUE(facets->isEmpty());
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2999);
}

}  // namespace
