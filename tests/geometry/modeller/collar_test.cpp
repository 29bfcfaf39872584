/*
 * Checks the solid ruled between a base profile at z = 0 and a top profile at a given height: its
 * validity, its facets and its effect on the profiles it links. The fixture builds and owns
 * profiles and collars, and the tests hold references to them. Facets are first counted as the
 * collar makes them and only then normalised for the volume, since normalising changes the
 * structure. Profiles joined by collars, even through several, share their segment counts and lose
 * their validated state together.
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
#include "geometry/modeller/gm_collar.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_super_facet.h"
#include "item_facets.h"
#include "modeller_fixture.h"
#include "profile_steps.h"

namespace {

using gm_testing::ModellerTest;
using gm_testing::ProfileStep;

// Profiles and collars of one test; collars go first, as an owner must.
class CollarTest : public ModellerTest {
protected:
    // Both lists are emptied here because the fixture's members would otherwise outlive the base
    // class's TearDown.
    void TearDown() override {
        collars_.clear();
        profiles_.clear();
        ModellerTest::TearDown();
    }

    // Each step gives a curvature and an end point: 0 is a straight span, 1 a half circle
    // counter-clockwise and -1 one clockwise. The closing value does the same for the span back to
    // the start, so a closed profile has one span more than it has steps. The returned reference
    // stays good as the list grows, because the list holds pointers.
    GM_Profile& profile(D2_Point start, const std::vector<ProfileStep>& steps, bool closed = true,
                        double closing = 0.0) {
        profiles_.emplace_back(new GM_Profile(start, static_cast<int32_t>(steps.size()), 0.1));
        GM_Profile& p = *profiles_.back();
        gm_testing::add_steps(p, steps, closed, closing);
        return p;
    }
    // Two semicircles about the origin, from (r, 0).
    GM_Profile& circle(double r) { return profile(D2_Point(r, 0), {{1, -r, 0}}, true, 1); }
    // Corners sit at 45, 135, 225 and 315 degrees, half times the root of 2 from the centre, so
    // half = 50 starts at (50, 50). A turn of 45 degrees puts them on the axes. Three steps and
    // the closing side give four spans.
    GM_Profile& square(double half, double turn_degrees = 0) {
        std::vector<D2_Point> corners;
        for (int32_t i = 0; i < 4; ++i) {
            const double a = (turn_degrees + 45.0 + 90.0 * i) * std::numbers::pi / 180.0;
            corners.emplace_back(half * std::sqrt(2.0) * std::cos(a), half * std::sqrt(2.0) * std::sin(a));
        }
        return profile(corners[0], {{0, corners[1].x(), corners[1].y()},
                                    {0, corners[2].x(), corners[2].y()},
                                    {0, corners[3].x(), corners[3].y()}});
    }
    GM_Collar& collar(double height, GM_Profile& base, GM_Profile& top) {
        collars_.emplace_back(new GM_Collar(height, base, top));
        return *collars_.back();
    }

    std::vector<std::unique_ptr<GM_Profile>> profiles_;
    std::vector<std::unique_ptr<GM_Collar>> collars_;
};

// Counts the sides of the outline as it stands now, so the answer can depend on the collars that
// link the profile to others.
int32_t sides_of(GM_Profile& p) {
    D2_Polygon outline;
    std::vector<int32_t> marks;
    p.polygon(outline, marks);
    return outline.numberOfSides();
}

// The rulings are the edges joining z = 0 to the top.
std::vector<int32_t> ruling_types(const GM_Facets& facets) {
    std::vector<int32_t> types;
    for (int32_t e = 0; e < facets.numberOfEdges(); ++e) {
        const GM_Edge& edge = facets.edge(e);
        if (facets.vertex(edge.start).z() != facets.vertex(edge.end).z()) types.push_back(edge.type);
    }
    return types;
}

// Normalises the caller's structure in place, so any check of its original vertices, edges or
// facets has to come first.
double finely_normalised_volume(GM_Facets& facets) {
    facets.normalise(1e-6, 0.1, 2);
    return gm_testing::volume_of(facets);
}

TEST_F(CollarTest, Validation) {
    GM_Profile& disc = circle(100);
    GM_Profile& small = circle(50);
    GM_Profile& box = square(50);
    GM_Profile& open = profile(D2_Point(0, 0), {{0, 10, 0}, {0, 10, 10}}, false);
    // Runs to (10, 10), down to (10, 0) and across to (0, 10), so two sides cross at (5, 5).
    GM_Profile& eight = profile(D2_Point(0, 0), {{0, 10, 10}, {0, 10, 0}, {0, 0, 10}});
    GM_Profile& there_and_back = profile(D2_Point(-50, 0), {{0, 50, 0}}, true);
    // Goes out and back along one line in four spans, to match the square, as the two-span version
    // matches the circle.
    GM_Profile& four_back = profile(D2_Point(-50, 0), {{0, 0, 0}, {0, 50, 0}, {0, 0, 0}}, true);
    struct Case {
        double height;
        GM_Profile* base;
        GM_Profile* top;
        int32_t state;
    };
    // A height must be above zero, and NaN is refused like 0 and -5. Four spans against two give
    // -61. An open or self-crossing base gives -99, whereas a self-crossing top gives -63. A top
    // that runs out and back along itself is accepted.
    const std::vector<Case> cases = {
        {200, &disc, &small, 1},       {0, &disc, &small, -88},           {NAN, &disc, &small, -88},
        {-5, &disc, &small, -88},      {200, &box, &small, -61},          {200, &open, &small, -99},
        {200, &box, &eight, -63},      {200, &eight, &box, -99},          {200, &disc, &there_and_back, 1},
        {200, &box, &four_back, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(collar(c.height, *c.base, *c.top).state(), c.state) << c.height << " " << c.state;
    }
}

TEST_F(CollarTest, FrustumOfTwoCircles) {
    GM_Profile& base = circle(100);
    GM_Profile& top = circle(50);
    GM_Collar& c = collar(200, base, top);
    c.setLabel(3);
    ASSERT_EQ(c.state(), 1);
    auto facets = gm_testing::plain_facets_of(c);
    ASSERT_NE(facets, nullptr);
    EXPECT_EQ(facets->normalisationStage(), 0U);
    // Radius 100 takes 72 segments, and the smaller circle follows. That makes 2 x 72 vertices, 72
    // edges for each rim and 72 rulings, and 72 walls with two end facets. The rulings are
    // invisible because they only divide a smooth surface.
    EXPECT_EQ(facets->numberOfVertices(), 144);
    EXPECT_EQ(facets->numberOfEdges(), 216);
    EXPECT_EQ(facets->numberOfFacets(), 74);
    EXPECT_EQ(ruling_types(*facets), std::vector<int32_t>(72, gm_edge_invisible));
    EXPECT_EQ(gm_testing::count_edges_of_type(*facets, gm_edge_visible), 144);
    EXPECT_TRUE(gm_testing::every_edge_has_two_facets(*facets));
    EXPECT_EQ(facets->edge(0).label, 3);
    // The larger circle decides the counts of both.
    EXPECT_EQ(sides_of(base), 72);
    EXPECT_EQ(sides_of(top), 72);
    // A regular 72-gon has area 36 sin(5 degrees) r^2, about 3.13761 r^2. The volume is then 200 /
    // 3 x 3.13761 x (10000 + 5000 + 2500), a little below the 3665191 of the true cone.
    EXPECT_NEAR(finely_normalised_volume(*facets), 3660541.20, 0.01);
    EXPECT_TRUE(messages().empty());
}

TEST_F(CollarTest, ClockwiseBaseIsTurnedRound) {
    GM_Profile& base = profile(D2_Point(100, 0), {{-1, -100, 0}}, true, -1);
    GM_Profile& top = profile(D2_Point(50, 0), {{-1, -50, 0}}, true, -1);
    GM_Collar& c = collar(200, base, top);
    ASSERT_EQ(c.state(), 1);
    auto facets = gm_testing::plain_facets_of(c);
    EXPECT_TRUE(gm_testing::every_edge_has_two_facets(*facets));
    // The same volume as the counter-clockwise frustum, sign included, so the facets face outwards
    // here too.
    EXPECT_NEAR(finely_normalised_volume(*facets), 3660541.20, 0.01);
}

TEST_F(CollarTest, SquareToTurnedSquareRulesCornerToCorner) {
    GM_Collar& c = collar(100, square(50), square(40, 45));
    ASSERT_EQ(c.state(), 1);
    auto facets = gm_testing::plain_facets_of(c);
    // Four corners at each end, four edges at each end with four rulings, and four walls with two
    // ends. The walls are twisted, as the sides above and below are not parallel, yet each is
    // still one facet before normalising. Their rulings are real corners and therefore visible.
    EXPECT_EQ(facets->numberOfVertices(), 8);
    EXPECT_EQ(facets->numberOfEdges(), 12);
    EXPECT_EQ(facets->numberOfFacets(), 6);
    EXPECT_EQ(ruling_types(*facets), std::vector<int32_t>(4, gm_edge_visible));
    EXPECT_TRUE(gm_testing::every_edge_has_two_facets(*facets));
}

TEST_F(CollarTest, TopRunningOutAndBackEndsInARidge) {
    // A D-shaped base: a straight span and a half circle back.
    GM_Profile& base = profile(D2_Point(-50, 0), {{0, 50, 0}}, true, 1);
    GM_Profile& top = profile(D2_Point(-50, 0), {{0, 50, 0}}, true);
    ASSERT_EQ(top.state(), GM_Profile::kStateOutAndBack);
    GM_Collar& c = collar(80, base, top);
    ASSERT_EQ(c.state(), 1);
    auto facets = gm_testing::plain_facets_of(c);
    ASSERT_NE(facets, nullptr);
    EXPECT_TRUE(gm_testing::every_edge_has_two_facets(*facets));
    // Two top vertices joined by one ridge edge, no top facet.
    int32_t top_vertices = 0;
    for (int32_t v = 0; v < facets->numberOfVertices(); ++v) top_vertices += facets->vertex(v).z() == 80 ? 1 : 0;
    EXPECT_EQ(top_vertices, 2);
    for (int32_t f = 0; f < facets->numberOfFacets(); ++f) {
        int32_t low = 0;
        const GM_SuperFacet& facet = facets->facet(f);
        // Counts the facet's corners on the base plane. A facet lying wholly in the top would have
        // none, so a count above zero for each facet rules it out.
        for (int32_t i = 0; i < facet.numberOfUses(); ++i) low += facet.fromPoint(i).z() == 0 ? 1 : 0;
        EXPECT_GT(low, 0) << "facet " << f;
    }
    // Euler's rule for a closed solid without holes: vertices minus edges plus facets is 2.
    EXPECT_EQ(facets->numberOfVertices() - facets->numberOfEdges() + facets->numberOfFacets(), 2);
    // The half disc under a ridge along its straight side: the wall there
    // is vertical, and the volume lies between the cone and the prism on it.
    const double half_disc = std::numbers::pi * 50 * 50 / 2;
    const double volume = finely_normalised_volume(*facets);
    // The half disc has an area of about 3927, so the bounds are about 104720 for the cone and
    // 314159 for the prism.
    EXPECT_GT(volume, half_disc * 80 / 3);
    EXPECT_LT(volume, half_disc * 80);
}

TEST_F(CollarTest, BaseVertexOfTwoSpanEndsFansOverTheTop) {
    // Five spans each; the base's third span shrinks to nothing, so its
    // corner stands for two span ends, while the top's matching corner is a
    // straight-through point.
    GM_Profile& base = profile(D2_Point(0, 0), {{0, 100, 0}, {0, 100, 50}, {0, 100, 100}, {0, 0, 100}});
    // Moves the corner at (100, 50) onto the next one, so the span between them has no length but
    // still counts as a span.
    base.setVertex(2, D2_Point(100, 100));
    GM_Profile& top = profile(D2_Point(25, 25), {{0, 75, 25}, {0, 75, 50}, {0, 75, 75}, {0, 25, 75}});
    GM_Collar& c = collar(30, base, top);
    ASSERT_EQ(c.state(), 1);
    auto facets = gm_testing::plain_facets_of(c);
    // Four distinct base corners and five top ones. The edges are four below, five above and five
    // rulings; the wall over the vanished span narrows to the one triangle.
    EXPECT_EQ(facets->numberOfVertices(), 9);
    EXPECT_EQ(facets->numberOfEdges(), 14);
    int32_t triangles = 0;
    for (int32_t f = 0; f < facets->numberOfFacets(); ++f) triangles += facets->facet(f).numberOfUses() == 3 ? 1 : 0;
    EXPECT_EQ(triangles, 1);
    EXPECT_TRUE(gm_testing::every_edge_has_two_facets(*facets));
    // The square frustum: h / 3 (A1 + A2 + sqrt(A1 A2)).
    EXPECT_NEAR(finely_normalised_volume(*facets), 175000, 1e-6);
}

TEST_F(CollarTest, LinkedProfilesShareTheirCounts) {
    GM_Profile& wide = circle(200);
    GM_Profile& middle = circle(50);
    GM_Profile& narrow = circle(10);
    GM_Profile& three = profile(D2_Point(0, 0), {{0, 10, 0}, {0.5, 0, 10}});
    // This collar does not touch the widest circle itself. The count reaches it through the middle
    // profile, which the next collar shares.
    GM_Collar& lower = collar(100, narrow, middle);
    collar(100, middle, wide);
    // Linked through a collar that can never be valid: its other profile has
    // three spans and keeps its own counts.
    GM_Collar& odd = collar(100, wide, three);
    EXPECT_EQ(odd.state(), GM_Collar::kStateSpanCounts);
    // Taken before any faceting, to show afterwards that the shared count has not spread to this
    // profile.
    const int32_t three_sides = sides_of(three);
    ASSERT_EQ(lower.state(), 1);
    auto facets = gm_testing::plain_facets_of(lower);
    ASSERT_NE(facets, nullptr);
    const int32_t expected = gm_circleSegments(200, 0.1);
    EXPECT_EQ(sides_of(narrow), expected);
    EXPECT_EQ(sides_of(middle), expected);
    EXPECT_EQ(sides_of(wide), expected);
    EXPECT_EQ(sides_of(three), three_sides);
    EXPECT_EQ(facets->numberOfVertices(), 2 * expected);
    EXPECT_TRUE(messages().empty());
}

TEST_F(CollarTest, ProfileEditReachesLinkedProfilesAndEnds) {
    // Validated, never faceted: closed profiles and open ones alike.
    for (const bool closed : {true, false}) {
        GM_Profile& a = profile(D2_Point(0, 0), {{0, 10, 0}, {0, 10, 10}, {0, 0, 10}}, closed);
        GM_Profile& b = profile(D2_Point(0, 0), {{0, 20, 0}, {0, 20, 20}, {0, 0, 20}}, closed);
        GM_Profile& d = profile(D2_Point(0, 0), {{0, 30, 0}, {0, 30, 30}, {0, 0, 30}}, closed);
        GM_Collar& first = collar(10, a, b);
        GM_Collar& second = collar(10, b, d);
        // Asking for the state validates each item, so the unvalidated word found after the edit
        // must come from the edit itself.
        for (GM_Item* item : std::vector<GM_Item*>{&a, &b, &d, &first, &second}) item->state();
        a.setVertex(2, D2_Point(12, 12));
        for (GM_Item* item : std::vector<GM_Item*>{&a, &b, &d, &first, &second}) {
            // stateWord() reads the word without validating, which state() would do. The edit of a
            // reaches d by way of the first collar, b and the second collar.
            EXPECT_EQ(item->stateWord(), gm_state_unvalidated) << closed << " " << item->id();
        }
    }
}

TEST_F(CollarTest, OpenTopIsNotRuled) {
    GM_Collar& c = collar(50, circle(100), profile(D2_Point(0, 0), {{0, 10, 0}, {0, 10, 10}}, false));
    // An open top passes validation, unlike an open base. The failure shows only on faceting, as
    // an empty structure rather than a null one, together with a single message.
    EXPECT_EQ(c.state(), 1);
    auto facets = gm_testing::plain_facets_of(c);
    ASSERT_NE(facets, nullptr);
    EXPECT_TRUE(facets->isEmpty());
    ASSERT_EQ(messages().size(), 1U);
    // Only the name and colon are matched, as a number that may change follows them.
    EXPECT_NE(messages()[0].text.find("GM_Collar:"), std::string::npos);
}

TEST_F(CollarTest, ExtentTextAndCopy) {
    GM_Collar& c = collar(200, circle(100), circle(50));
    double low = 0;
    double high = 0;
    c.extentAlong(D3_Vector(0, 0, 1), 0, low, high);
    EXPECT_DOUBLE_EQ(low, 0);
    EXPECT_DOUBLE_EQ(high, 200);
    // The second argument shifts both ends: -100 to 100 along x becomes -95 to 105.
    c.extentAlong(D3_Vector(1, 0, 0), 5, low, high);
    EXPECT_DOUBLE_EQ(low, -95);
    EXPECT_DOUBLE_EQ(high, 105);
    std::ostringstream os;
    c.printOn(os);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text.
    EXPECT_EQ(os.str().rfind("object " + std::to_string(c.id()) + " is GM_Collar[height=200\n", 0), 0U);
    EXPECT_EQ(os.str().back(), ']');
    // The caller owns the copy. It goes at the end of the test body, before TearDown releases the
    // profiles.
    std::unique_ptr<GM_Item> copy(c.copy());
    EXPECT_TRUE(copy->isEqualTo(c));
    EXPECT_EQ(copy->numberOfMembers(), 0);
    EXPECT_EQ(copy->shortName(), "rsol");
    EXPECT_TRUE(copy->isOfType(17));
    EXPECT_TRUE(copy->isOfType(50));
}

}  // namespace
