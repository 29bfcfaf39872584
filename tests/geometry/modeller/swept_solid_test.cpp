/*
 * Checks solids made by sweeping a flat profile, either straight up by a height or round an axis
 * by an angle. The tests build profiles with the helpers, hand them by reference to a solid and
 * often facet it through computed_facets, which validates first; the result is then measured by
 * counts, closure, Euler number and volume. Many expected figures follow from the number of
 * chords, so they depend on the facet tolerances set here. The profiles must outlive the solids
 * that refer to them. Tests that call calcFacets directly decide for themselves when, or whether,
 * the solid is validated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "combine_fixture.h"
#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_extrusion.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_revolution.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_surface.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"
#include "profile_steps.h"

namespace {

using gm_testing::count_edges_of_type;
using gm_testing::euler_with_rings;
using gm_testing::is_closed;
using gm_testing::kInf;
using gm_testing::kNaN;
using gm_testing::ModellerTest;
using gm_testing::normalised_volume;
using gm_testing::ProfileStep;
using gm_testing::text_of;
using gm_testing::volume_of;
using SweptSolidTest = ModellerTest;

// The profile from start through the steps, closed straight back unless
// left open.
std::unique_ptr<GM_Profile> owned_profile(D2_Point start, const std::vector<ProfileStep>& steps, bool closed = true) {
    // Each step gives a bulge and an end point: bulge 0 is a straight span, 1 a half circle. The
    // 0.1 is the facet tolerance that the chord counts in the tests rest on.
    auto p = std::make_unique<GM_Profile>(start, static_cast<int32_t>(steps.size()), 0.1);
    gm_testing::add_steps(*p, steps, closed, 0.0);
    return p;
}

// Anticlockwise unless clockwise is asked for.
std::unique_ptr<GM_Profile> rectangle(double x0, double y0, double x1, double y1, bool clockwise = false) {
    // Both orders start at (x0, y0); the clockwise one climbs the left side first. Only three
    // steps are given because closing adds the fourth side.
    if (clockwise) return owned_profile(D2_Point(x0, y0), {{0, x0, y1}, {0, x1, y1}, {0, x1, y0}});
    return owned_profile(D2_Point(x0, y0), {{0, x1, y0}, {0, x1, y1}, {0, x0, y1}});
}

// A circle of two half-circle arcs about (cx, cy).
std::unique_ptr<GM_Profile> circle(double cx, double cy, double r) {
    // The first arc runs from the rightmost point to the leftmost, and close supplies the other
    // half, so the circle has two spans.
    auto p = std::make_unique<GM_Profile>(D2_Point(cx + r, cy), 2, 0.1);
    p->addSpan(1.0, D2_Point(cx - r, cy));
    p->close(1.0);
    return p;
}

// Validates the item, then takes over its facets as GM_Facets. Null means the structure was of
// another kind, so callers assert on the pointer before using it; a refused solid gives an empty
// structure instead.
std::unique_ptr<GM_Facets> computed_facets(GM_Item& item, bool surfaces = false) {
    GM_FacetRequest request;
    request.setWantsSurfaces(surfaces);
    item.validate();
    std::unique_ptr<GM_FacetStructure> made = GM_Item::computeFacets(item, request);
    auto* simple = dynamic_cast<GM_Facets*>(made.get());
    if (simple == nullptr) return nullptr;
    // Ownership is given up only once the cast has succeeded. On the null path above, made still
    // owns the structure and deletes it; without the release here, two pointers would delete the
    // same object.
    made.release();
    return std::unique_ptr<GM_Facets>(simple);
}

// Counts as the checks state them, and the structure is a closed shell
// whose V - E + F - (inner loops) is 2 (S - G).
void expect_shell(GM_Facets& s, int32_t vertices, int32_t edges, int32_t facets, int32_t genus = 0) {
    EXPECT_EQ(s.numberOfVertices(), vertices);
    EXPECT_EQ(s.numberOfEdges(), edges);
    EXPECT_EQ(s.numberOfFacets(), facets);
    EXPECT_TRUE(is_closed(s));
    // One shell is assumed, so S is 1. The square box gives 8 - 12 + 6 = 2 for genus 0; the box
    // with a hole gives 16 - 24 + 10, less its two inner loops, which is 0 for genus 1.
    EXPECT_EQ(euler_with_rings(s), 2 * (1 - genus));
}

std::string text_of_instance(const GM_Item& item, int32_t i) {
    std::ostringstream os;
    item.memberInstance(i).printOn(os);
    return os.str();
}

void sent_messages_clear() { gm_testing::sent_messages().clear(); }

// Validates first, because after a change the state word does not yet say whether the item is
// valid.
int32_t state_of(GM_Item& item) {
    item.validate();
    return item.stateWord();
}

// A prism on four sides has 4 vertices at each end, 4 uprights and 4 edges round each cap, so 12
// edges, all of them sharp. The solid's label reaches all six facets because no surfaces were
// asked for. The volume is 10 * 10 * 5.
TEST_F(SweptSolidTest, ExtrudedSquareIsABoxOfSharpEdges) {
    auto square = rectangle(0, 0, 10, 10);
    GM_Extrusion solid(*square, 5);
    solid.setLabel(3);
    auto s = computed_facets(solid);
    ASSERT_NE(s, nullptr);
    expect_shell(*s, 8, 12, 6);
    EXPECT_EQ(count_edges_of_type(*s, gm_edge_visible), 12);
    EXPECT_NEAR(volume_of(*s), 500.0, 1e-9);
    for (int32_t f = 0; f < s->numberOfFacets(); ++f) EXPECT_EQ(s->facet(f).label(), 3);
    // An extrusion's facets come out at stage 2, while RevolutionCounts expects 0 for a
    // revolution.
    EXPECT_EQ(s->normalisationStage(), 2u);
}

// The eight walls come first, so the caps are facets 8 and 9. Each cap has 4 + 4 uses, since the
// hole is a second loop in it. The volume is (100 * 100 - 50 * 50) * 10 = 75000.
TEST_F(SweptSolidTest, HoleHasItsOwnWallsAndTheCapsTwoLoops) {
    auto outer = rectangle(0, 0, 100, 100);
    auto hole = rectangle(25, 25, 75, 75);
    GM_Extrusion solid(*outer, 10);
    solid.addProfileInstance(*hole);
    auto s = computed_facets(solid);
    ASSERT_NE(s, nullptr);
    expect_shell(*s, 16, 24, 10, 1);
    EXPECT_NEAR(volume_of(*s), 75000.0, 1e-6);
    // The hole's vertices come after the outline's.
    EXPECT_EQ(s->vertex(8), D3_Point(25, 25, 0));
    EXPECT_EQ(s->facet(8).numberOfUses(), 8);
    EXPECT_EQ(s->facet(9).numberOfUses(), 8);
}

// The hole must take volume away whichever way its profile runs. If the given directions were
// kept, the walls would face into the solid and the volume would not come to 75000. The senses
// hold one entry for each of the two profiles.
TEST_F(SweptSolidTest, ProfilesGivenTheWrongWayRoundAreTurned) {
    // A clockwise outline and an anticlockwise hole give the same solid.
    auto outer = rectangle(0, 0, 100, 100, true);
    auto hole = rectangle(25, 25, 75, 75, false);
    GM_Extrusion solid(*outer, 10);
    solid.addProfileInstance(*hole);
    auto s = computed_facets(solid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(solid.senses(), (std::vector<int32_t>{0, 0}));
    EXPECT_TRUE(is_closed(*s));
    EXPECT_NEAR(volume_of(*s), 75000.0, 1e-6);
}

// At radius 10 and tolerance 0.1 each half circle becomes 12 chords, so there are 24 sides: 48
// vertices, 72 edges and 24 + 2 facets. The 24 uprights are Invisible because the sides form one
// smooth wall, which leaves 48 edges for the two rims.
TEST_F(SweptSolidTest, CircleOfTwoArcsIsSmoothAndSharesOneCylinder) {
    auto round = circle(0, 0, 10);
    GM_Extrusion solid(*round, 20);
    auto s = computed_facets(solid);
    ASSERT_NE(s, nullptr);
    expect_shell(*s, 48, 72, 26);
    EXPECT_EQ(count_edges_of_type(*s, gm_edge_invisible), 24);
    const double n = 24;
    // Each side stands on a triangle of area 100 / 2 * sin(15 degrees), about 12.94. Times 24
    // sides and the height 20 this is 6211.66, a little less than the true cylinder's 6283.19.
    EXPECT_NEAR(volume_of(*s), n / 2 * 100 * std::sin(2 * std::numbers::pi / n) * 20, 1e-6);
    EXPECT_NEAR(volume_of(*s), 6211.66, 0.01);

    // With surfaces asked for, a facet's label is the index of its surface. The two arcs lie on
    // one circle, so their 24 sides must share a single cylinder although they come from two
    // spans.
    auto with = computed_facets(solid, true);
    ASSERT_NE(with, nullptr);
    int32_t cylinders = 0;
    for (int32_t i = 0; i < with->numberOfSurfaces(); ++i) {
        cylinders += with->surface(i).type == gm_surface_cylindrical ? 1 : 0;
    }
    EXPECT_EQ(cylinders, 1);
    const int32_t side = with->facet(0).label();
    EXPECT_EQ(with->surface(side).type, gm_surface_cylindrical);
    // The direction runs along the sweep with length 10, which is the radius; the height is 20, so
    // the two cannot be mistaken for each other.
    EXPECT_EQ(with->surface(side).direction, D3_Vector(0, 0, 10));
    for (int32_t f = 1; f < 24; ++f) EXPECT_EQ(with->facet(f).label(), side);
    // Facet 24 is the bottom cap, facing down, and facet 25 the top cap, placed at the height of
    // the sweep.
    EXPECT_EQ(with->surface(with->facet(24).label()).direction, D3_Vector(0, 0, -1));
    EXPECT_EQ(with->surface(with->facet(25).label()).point, D3_Point(0, 0, 20));
}

TEST_F(SweptSolidTest, StraightSpansGiveFlatSidesFacingOut) {
    // A straight span running into an arc along its tangent joins smoothly.
    auto slot = owned_profile(D2_Point(0, -5), {{0, 20, -5}, {1, 20, 5}, {0, 0, 5}}, false);
    // The slot was left open above so that its last span can be an arc; closing it in
    // owned_profile would have made that span straight.
    slot->close(1.0);
    GM_Extrusion solid(*slot, 4);
    auto s = computed_facets(solid, true);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(is_closed(*s));
    // The first span runs along +x at y = -5 with the inside on its left, so the outward normal is
    // -y.
    const GM_Surface& first = s->surface(s->facet(0).label());
    EXPECT_EQ(first.type, gm_surface_flat);
    EXPECT_EQ(first.point, D3_Point(0, -5, 0));
    EXPECT_EQ(first.direction, D3_Vector(0, -1, 0));
    // No corner anywhere: every upright is Invisible.
    EXPECT_EQ(count_edges_of_type(*s, gm_edge_visible), 2 * s->numberOfEdges() / 3);
}

// The state word is 1 for a valid solid, 7 for a height within tolerance of zero and negative for
// a refusal. The height is judged before the profiles: an open profile with height -1 gives -88,
// not the -96 that an open profile gives by itself.
TEST_F(SweptSolidTest, ValidationStates) {
    struct Case {
        const char* what;
        std::vector<std::unique_ptr<GM_Profile>> profiles;
        double height;
        int32_t state;
    };
    std::vector<Case> cases;
    // Profiles held by unique_ptr can only be moved, and a braced list for a vector would have to
    // copy them. The lambda takes any number of profiles, the outline first, and moves each into
    // the case.
    const auto add = [&cases](const char* what, double height, int32_t state, auto... profiles) {
        Case c{what, {}, height, state};
        (c.profiles.push_back(std::move(profiles)), ...);
        cases.push_back(std::move(c));
    };
    add("valid", 5, 1, rectangle(0, 0, 10, 10));
    add("no height", 0, 7, rectangle(0, 0, 10, 10));
    add("tiny height", 5e-7, 7, rectangle(0, 0, 10, 10));
    add("negative height, open profile unchecked", -1, -88, owned_profile(D2_Point(0, 0), {{0, 1, 0}}, false));
    add("height not a number", kNaN, -88, rectangle(0, 0, 10, 10));
    add("infinite height", kInf, -88, rectangle(0, 0, 10, 10));
    add("open", 5, -96, owned_profile(D2_Point(0, 0), {{0, 10, 0}, {0, 10, 10}}, false));
    // The first span and the third cross at (5, 5), so this profile meets itself and gives -99.
    // Two separate profiles that cross give -98.
    add("bow tie", 5, -99, owned_profile(D2_Point(0, 0), {{0, 10, 10}, {0, 10, 0}, {0, 0, 10}}));
    add("open hole", 5, -96, rectangle(0, 0, 10, 10), owned_profile(D2_Point(2, 2), {{0, 3, 2}}, false));
    add("hole across", 5, -98, rectangle(0, 0, 10, 10), rectangle(5, 5, 15, 8));
    add("hole outside", 5, -97, rectangle(0, 0, 10, 10), rectangle(20, 0, 30, 10));
    // A hole that crosses nothing can still lie wrongly: outside the outline, around it, or nested
    // with another hole all give -97. Nested holes are listed in both orders, so the answer must
    // not depend on which was added first.
    add("hole around", 5, -97, rectangle(2, 2, 8, 8), rectangle(0, 0, 10, 10));
    add("hole in hole", 5, -97, rectangle(0, 0, 100, 100), rectangle(10, 10, 50, 50), rectangle(20, 20, 30, 30));
    add("hole round hole", 5, -97, rectangle(0, 0, 100, 100), rectangle(20, 20, 30, 30), rectangle(10, 10, 50, 50));
    add("holes crossing", 5, -98, rectangle(0, 0, 100, 100), rectangle(10, 10, 50, 50), rectangle(40, 40, 60, 60));
    add("two holes", 5, 1, rectangle(0, 0, 100, 100), rectangle(10, 10, 50, 50), rectangle(60, 60, 70, 70));
    for (Case& c : cases) {
        // The solid refers to profiles owned by the case, and it is destroyed at the end of each
        // pass, before they are.
        GM_Extrusion solid(*c.profiles[0], c.height);
        for (std::size_t i = 1; i < c.profiles.size(); ++i) solid.addProfileInstance(*c.profiles[i]);
        EXPECT_EQ(state_of(solid), c.state) << c.what;
    }
}

// A height of zero gives empty facets in silence; a negative height also gives empty facets but
// sends message 2200. In both cases the caller gets a structure and not a null pointer.
TEST_F(SweptSolidTest, InvalidOrNullExtrusionsGiveEmptyFacets) {
    auto square = rectangle(0, 0, 10, 10);
    GM_Extrusion flat(*square, 0);
    auto none = computed_facets(flat);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isEmpty());
    EXPECT_TRUE(messages().empty());

    GM_Extrusion negative(*square, -3);
    auto refused = computed_facets(negative);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isEmpty());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().back().code, 2200);
}

// The copy carries the height and the senses but no profile, so it validates to -94 until one is
// added. It still equals the original, because isEqualTo looks at class and parameters and not at
// the profiles.
TEST_F(SweptSolidTest, ACopyHasNoProfileUntilGivenOne) {
    auto square = rectangle(0, 0, 10, 10);
    GM_Extrusion solid(*square, 5);
    ASSERT_EQ(state_of(solid), 1);
    std::unique_ptr<GM_Item> copy(solid.copy());
    auto& extrusion = dynamic_cast<GM_Extrusion&>(*copy);
    EXPECT_EQ(extrusion.height(), 5);
    EXPECT_EQ(extrusion.numberOfProfiles(), 0);
    EXPECT_EQ(extrusion.senses(), solid.senses());
    EXPECT_TRUE(extrusion.isEqualTo(solid));
    EXPECT_EQ(state_of(extrusion), -94);
    EXPECT_EQ(text_of(extrusion).find("outer is object NULL\n"), text_of(extrusion).find("outer"));
    // The first profile added to the copy becomes its outline. The change leaves the state word at
    // 2 until the next validate, so the bare word is read here before state_of, which validates.
    extrusion.addProfileInstance(*square);
    EXPECT_EQ(extrusion.stateWord(), 2);
    EXPECT_EQ(state_of(extrusion), 1);
}

TEST_F(SweptSolidTest, EqualityIsOfClassAndParameters) {
    auto square = rectangle(0, 0, 10, 10);
    GM_Extrusion a(*square, 5);
    GM_Extrusion b(*square, 5);
    GM_Extrusion c(*square, 6);
    // The revolutions moved and tilted each differ from r in one parameter, the origin or the axis
    // angle, so a comparison that left either out would show. Both classes answer to type 18; of
    // 19 and 20, the revolution answers only to 19 and the extrusion only to 20.
    GM_Revolution r(0, 90, D2_Point(), 90, *square);
    GM_Revolution same(0, 90, D2_Point(), 90, *square);
    GM_Revolution moved(0, 90, D2_Point(1, 0), 90, *square);
    GM_Revolution tilted(0, 90, D2_Point(), 80, *square);
    EXPECT_TRUE(a.isEqualTo(b));
    EXPECT_FALSE(a.isEqualTo(c));
    EXPECT_FALSE(a.isEqualTo(r));
    EXPECT_TRUE(r.isEqualTo(same));
    EXPECT_FALSE(r.isEqualTo(moved));
    EXPECT_FALSE(r.isEqualTo(tilted));
    EXPECT_TRUE(r.isSubtraction());
    EXPECT_TRUE(a.isOfType(18) && a.isOfType(20) && a.isOfType(50) && !a.isOfType(19));
    EXPECT_TRUE(r.isOfType(18) && r.isOfType(19) && !r.isOfType(20));
}

TEST_F(SweptSolidTest, ExpandGrowsOnlyTheExtrusionsHeight) {
    auto square = rectangle(0, 0, 10, 10);
    GM_Extrusion solid(*square, 5);
    // The growth counts twice: 5 + 2 * 2 = 9. Shrinking by 10 would then give 9 - 20 = -11, so the
    // height stops at the last argument, 0.5.
    solid.expand(2, 1, 0);
    EXPECT_EQ(solid.height(), 9);
    solid.expand(-10, 1, 0.5);
    EXPECT_EQ(solid.height(), 0.5);
    GM_Revolution turned(10, 100, D2_Point(1, 2), 30, *square);
    // The call leaves a revolution as it was, even with 100 as the last argument, so it still
    // equals one built from the same numbers.
    turned.expand(5, 1, 100);
    EXPECT_TRUE(turned.isEqualTo(GM_Revolution(10, 100, D2_Point(1, 2), 30, *square)));
}

TEST_F(SweptSolidTest, TextForms) {
    auto square = rectangle(0, 0, 10, 10);
    auto hole = rectangle(2, 2, 4, 4);
    GM_Extrusion solid(*square, 5.5);
    solid.addProfileInstance(*hole);
    // The ids are read from the objects and not written out, so the expected text does not depend
    // on which numbers they were given.
    const std::string sq = std::to_string(square->id());
    const std::string ho = std::to_string(hole->id());
    const std::string members = "member objects(2): \nmember 0 is object " + sq + " instanced by " +
                                text_of_instance(solid, 0) + "\nmember 1 is object " + ho + " instanced by " +
                                text_of_instance(solid, 1) + "\n";
    EXPECT_EQ(text_of(solid), "object " + std::to_string(solid.id()) + " is GM_Extrusion[height=5.5\n" +
                                  "GM_SweptSolid[outer is object " + sq + "\ninner objects: " + ho +
                                  "\nowner objects(0): \n" + members + "])");
    GM_Revolution turned(0, 90.5, D2_Point(1, 2), 45, *square);
    std::ostringstream origin;
    origin << D2_Point(1, 2);
    const std::string text = text_of(turned);
    // Only the first line is compared whole, as it holds the revolution's own parameters; the
    // closing brackets and the swept part are checked separately. With no hole, the inner objects
    // line ends right after its colon, without a space.
    EXPECT_EQ(text.substr(0, text.find('\n')), "object " + std::to_string(turned.id()) +
                                                   " is GM_Revolution[start angle=0 finish angle=90.5 origin=" +
                                                   origin.str() + " axis angle=45");
    EXPECT_EQ(text.substr(text.size() - 2), "]]");
    EXPECT_NE(text.find("\nGM_SweptSolid[outer is object " + sq + "\ninner objects:\nowner"), std::string::npos);
}

// The volume of n steps of angle step_radians turning the rectangle
// [a, b] x [0, h] about the y axis: each step a prism over the region
// between two chords.
double turned_rectangle(double a, double b, double h, int32_t n, double step_radians) {
    // The region between two chords is the difference of two triangles. For a = 10, b = 50, h =
    // 100 and 13 steps of 90 / 13 degrees it gives 13 * 1200 * 0.12054 * 100, about 188037. Radii
    // are taken as positive, so a section on the -x side passes its distances from the axis.
    return n * 0.5 * (b * b - a * a) * std::sin(step_radians) * h;
}

int32_t facets_with_uses(const GM_Facets& s, int32_t uses) {
    int32_t count = 0;
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) count += s.facet(f).numberOfUses() == uses ? 1 : 0;
    return count;
}

// With the rectangle touching the axis, two corners stay single points and two become rings of 52,
// giving 2 + 2 * 52 = 106 vertices. The three sides off the axis give 3 * 52 = 156 facets, the
// side along it none. The edges are 2 * 52 round the rings and 3 * 52 across them, 260.
TEST_F(SweptSolidTest, RevolutionCounts) {
    // Radius 50 at tolerance 0.1 takes 52 steps for a full turn and 13 for a quarter, so both step
    // angles come to 90 / 13 degrees.
    const double full_step = 2 * std::numbers::pi / 52;
    const double part_step = std::numbers::pi / 26;
    struct Case {
        const char* what;
        double x0, x1;
        double start, finish;
        int32_t vertices, edges, facets, genus;
        double volume;
    };
    // The quarter ring has 14 copies of four corners, 56 vertices, with 4 * 13 + 4 * 14 = 108
    // edges and 4 * 13 + 2 = 54 facets. A finish equal to the start means a full turn, as does one
    // 360 degrees past it, and a side 5e-7 from the axis counts as lying on it.
    const Case cases[] = {
        {"full, touching the axis", 0, 50, 0, 360, 106, 260, 156, 0, turned_rectangle(0, 50, 100, 52, full_step)},
        {"full, 5e-7 from the axis", 5e-7, 50, 0, 0, 106, 260, 156, 0, turned_rectangle(0, 50, 100, 52, full_step)},
        {"full, on the -x side", -50, 0, 90, 450, 106, 260, 156, 0, turned_rectangle(0, 50, 100, 52, full_step)},
        {"full ring", 10, 50, 0, 360, 208, 416, 208, 1, turned_rectangle(10, 50, 100, 52, full_step)},
        {"quarter ring", 10, 50, 0, 90, 56, 108, 54, 0, turned_rectangle(10, 50, 100, 13, part_step)},
        {"quarter, touching", 0, 50, 0, 90, 30, 69, 41, 0, turned_rectangle(0, 50, 100, 13, part_step)},
        {"quarter, -x side", -50, -10, 0, 90, 56, 108, 54, 0, turned_rectangle(10, 50, 100, 13, part_step)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto section = rectangle(c.x0, 0, c.x1, 100);
        // An axis angle of 90 stands the axis along y, so a section's x values are its distances
        // from the axis.
        GM_Revolution solid(c.start, c.finish, D2_Point(), 90, *section);
        auto s = computed_facets(solid);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->normalisationStage(), 0u);
        expect_shell(*s, c.vertices, c.edges, c.facets, c.genus);
        // The volumes run to hundreds of thousands, so the allowance is a share of the expected
        // value and not a fixed amount.
        EXPECT_NEAR(normalised_volume(*s), c.volume, 1e-6 * c.volume);
    }
    EXPECT_NEAR(turned_rectangle(0, 50, 100, 52, full_step), 783488.42, 0.01);
}

TEST_F(SweptSolidTest, FullTurnBesideTheAxisMakesTrianglesAndNoCaps) {
    auto section = rectangle(0, 0, 50, 100);
    GM_Revolution solid(0, 360, D2_Point(), 90, *section);
    auto s = computed_facets(solid);
    ASSERT_NE(s, nullptr);
    // The bottom and top discs are 52 triangles each, meeting on the axis, and the outer wall is
    // 52 quadrilaterals.
    EXPECT_EQ(facets_with_uses(*s, 3), 104);
    EXPECT_EQ(facets_with_uses(*s, 4), 52);
    // Corners show as Visible circles; the seam and the rings in between do not.
    EXPECT_EQ(count_edges_of_type(*s, gm_edge_visible), 104);
    // Three spans off the axis times 52 steps make 156 edges. A full turn has no end rings, so
    // none of these is Visible.
    EXPECT_EQ(count_edges_of_type(*s, gm_edge_invisible), 156);
    // The vertices on the axis are not copied.
    int32_t on_axis = 0;
    // Both conditions together mean a point on the y axis. Only the corners (0, 0) and (0, 100)
    // qualify, once each and not once for every step.
    for (int32_t v = 0; v < s->numberOfVertices(); ++v) on_axis += s->vertex(v).x() == 0 && s->vertex(v).z() == 0;
    EXPECT_EQ(on_axis, 2);
}

TEST_F(SweptSolidTest, PartTurnHasCapsAndVisibleEndRings) {
    auto section = rectangle(10, 0, 50, 100);
    GM_Revolution solid(30, 120, D2_Point(), 90, *section);
    auto s = computed_facets(solid);
    ASSERT_NE(s, nullptr);
    // The start cap is facet 0, the end cap the last.
    const GM_SuperFacet& start = s->facet(0);
    const GM_SuperFacet& end = s->facet(s->numberOfFacets() - 1);
    ASSERT_EQ(start.numberOfUses(), 4);
    ASSERT_EQ(end.numberOfUses(), 4);
    // The sweep carries +x towards -z, so at angle t it moves along (-sin t, 0, -cos t). The start
    // cap at 30 degrees faces against that, (0.5, 0, 0.866), and the end cap at 120 degrees faces
    // along it, (-0.866, 0, 0.5).
    const double c = std::cos(std::numbers::pi / 6);
    EXPECT_NEAR(start.plane().normal().dot(D3_Vector(0.5, 0, c)), 1.0, 1e-12);
    EXPECT_NEAR(end.plane().normal().dot(D3_Vector(-c, 0, 0.5)), 1.0, 1e-12);
    for (int32_t i = 0; i < 4; ++i) {
        // A use holds the edge's index doubled, plus its direction, so halving it gives the edge.
        EXPECT_EQ(s->edge(start.use(i) / 2).type, gm_edge_visible);
        EXPECT_EQ(s->edge(end.use(i) / 2).type, gm_edge_visible);
    }
    const int32_t n = 13;  // 90 degrees at radius 50
    // The 12 copies of the profile strictly between the ends have 4 edges each, 48 Invisible ones.
    // The copies at the two ends border the caps and stay Visible.
    EXPECT_EQ(count_edges_of_type(*s, gm_edge_invisible), 4 * (n - 1));
    EXPECT_NEAR(normalised_volume(*s), turned_rectangle(10, 50, 100, n, std::numbers::pi / 26), 1e-6);
}

TEST_F(SweptSolidTest, HoleTurnsIntoACavity) {
    auto outer = rectangle(10, 0, 50, 100);
    auto hole = rectangle(20, 40, 30, 60);
    GM_Revolution solid(0, 360, D2_Point(), 90, *outer);
    solid.addProfileInstance(*hole);
    auto s = computed_facets(solid);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(is_closed(*s));
    EXPECT_EQ(euler_with_rings(*s), 0);  // two shells, each of genus 1
    const double step = 2 * std::numbers::pi / 52;
    // The cavity lies between radii 20 and 30 with height 60 - 40 = 20. It turns in the same 52
    // steps as the outside, so one formula gives both volumes.
    EXPECT_NEAR(volume_of(*s), turned_rectangle(10, 50, 100, 52, step) - turned_rectangle(20, 30, 20, 52, step),
                1e-6);

    GM_Revolution quarter(0, 90, D2_Point(), 90, *outer);
    quarter.addProfileInstance(*hole);
    auto q = computed_facets(quarter);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(is_closed(*q));
    // The start cap holds the outline's 4 uses and the hole's 4. Unlike the full turn, this is one
    // shell of genus 1, and the Euler number is again 0.
    EXPECT_EQ(q->facet(0).numberOfUses(), 8);
    EXPECT_EQ(euler_with_rings(*q), 0);  // the hole is a tunnel from cap to cap
}

TEST_F(SweptSolidTest, PlacedByOriginAndAxisAngle) {
    // The axis along x through (0, -20): the section turns about it.
    auto section = rectangle(0, 0, 100, 30);
    // An axis angle of 0 lays the axis along x, here at y = -20, so the section's y values 0 to 30
    // become radii 20 to 50.
    GM_Revolution solid(0, 360, D2_Point(0, -20), 0, *section);
    auto s = computed_facets(solid);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(is_closed(*s));
    const D3_Limits box = s->limits();
    EXPECT_NEAR(box.minX(), 0, 1e-9);
    EXPECT_NEAR(box.maxX(), 100, 1e-9);
    // The section itself is part of the solid, so y = 30 is met closely. The far side, -20 - 50 =
    // -70, and the depth of 50 are reached by chords that may fall short by the tolerance, 0.1.
    EXPECT_NEAR(box.maxY(), 30, 1e-9);
    EXPECT_NEAR(box.minY(), -70, 0.1);
    EXPECT_NEAR(box.maxZ(), 50, 0.1);
    // The step count is that of the outermost radius, 50, the one that needs the finest steps; the
    // whole section turns in those steps.
    const double step = 2 * std::numbers::pi / gm_circleSegments(50, 0.1);
    EXPECT_NEAR(volume_of(*s), turned_rectangle(20, 50, 100, gm_circleSegments(50, 0.1), step), 1e-6);
}

// Every vertex bit for bit, every edge and every facet loop with its label.
std::string exact_form(const GM_Facets& s) {
    std::ostringstream os;
    // Hexfloat writes a double without rounding it, so coordinates that differ in the last bit
    // give different text. It does not change how the integers print.
    os << std::hexfloat;
    for (int32_t v = 0; v < s.numberOfVertices(); ++v) {
        const D3_Point& p = s.vertex(v);
        os << "v " << p.x() << ' ' << p.y() << ' ' << p.z() << "\n";
    }
    for (int32_t e = 0; e < s.numberOfEdges(); ++e) {
        const GM_Edge& edge = s.edge(e);
        os << "e " << edge.start << ' ' << edge.end << ' ' << edge.facet0 << ' ' << edge.facet1 << ' ' << edge.label
           << ' ' << static_cast<int>(edge.type) << "\n";
    }
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) {
        os << "f " << s.facet(f).label();
        for (const int32_t use : gm_testing::loop_of(s.facet(f))) os << ' ' << use;
        os << "\n";
    }
    return os.str();
}

// A revolution faceted again after its profile, the profile's tolerance or
// its own changed gives what a new revolution of a copy of the profile
// gives: nothing the profile and the revolution keep from the faceting
// before outlives the change.
TEST_F(SweptSolidTest, RefacetingAfterChangesMatchesANewRevolution) {
    // Makes the expected text from a copy of the profile as it stands now and a new revolution,
    // neither of them faceted before. The tolerance is passed in because it belongs to the solid
    // and not to the profile.
    const auto fresh_form = [](const GM_Profile& profile, double start, double finish, double tolerance) {
        GM_Profile copy(profile);
        GM_Revolution solid(start, finish, D2_Point(), 90, copy);
        solid.setFacetTolerance(tolerance);
        auto s = computed_facets(solid);
        return s == nullptr ? std::string("none") : exact_form(*s);
    };
    auto section = owned_profile(D2_Point(0, 0), {{0, 40, 0}, {0.4, 40, 60}, {0, 0, 60}});
    GM_Revolution solid(0, 360, D2_Point(), 90, *section);
    GM_Revolution part(10, 85, D2_Point(), 90, *section);
    const auto expect_as_new = [&](const char* what) {
        SCOPED_TRACE(what);
        // The first round facets after a change and the second facets again with nothing changed,
        // so anything kept from the first round is tried too. A failed ASSERT leaves only this
        // lambda, and the later changes are still tested.
        for (int round = 0; round < 2; ++round) {
            auto s = computed_facets(solid);
            auto q = computed_facets(part);
            ASSERT_NE(s, nullptr);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(exact_form(*s), fresh_form(*section, 0, 360, solid.facetTolerance()));
            EXPECT_EQ(exact_form(*q), fresh_form(*section, 10, 85, part.facetTolerance()));
        }
    };
    expect_as_new("as made");
    section->setVertex(1, D2_Point(45, 0));
    expect_as_new("a vertex moved");
    section->setBulge(2, -0.3);
    expect_as_new("a bulge changed");
    solid.setFacetTolerance(0.01);
    expect_as_new("the revolution's tolerance finer");
    section->setFacetTolerance(0.02);
    expect_as_new("the profile's tolerance finer");
    // Going back to the coarser tolerances would show finer points kept from the steps before and
    // used again.
    section->setFacetTolerance(0.1);
    solid.setFacetTolerance(0.1);
    expect_as_new("both tolerances back");
}

// The records a revolution's faceting makes, in their order, and every
// vertex to the last bit, as the faceting made them before its sweep
// stopped copying the starting ring: full and part turns, on and off the
// axis, with a hole, on the -x side and placed by origin and axis angle.
TEST_F(SweptSolidTest, RevolutionFacetsAreThoseMadeBefore) {
    const auto polygon = [](std::vector<D2_Point> corners) {
        auto p = std::make_unique<GM_Profile>(corners[0], static_cast<int32_t>(corners.size()), 0.1);
        // The first corner is already the profile's start, so the spans begin with the second;
        // close adds the straight side back.
        for (std::size_t i = 1; i < corners.size(); ++i) p->addSpan(0.0, corners[i]);
        p->close(0.0);
        return p;
    };
    const auto on_axis = polygon({{0, 0}, {50, 0}, {50, 100}, {0, 100}});
    const auto off_axis = polygon({{10, 0}, {50, 0}, {50, 100}, {10, 100}});
    const auto hole = polygon({{20, 40}, {30, 40}, {30, 60}, {20, 60}});
    const auto triangle = polygon({{20, 0}, {60, 0}, {40, 80}});
    const auto minus_x = polygon({{-10, 0}, {-40, 0}, {-40, 30}});
    const struct {
        const char* name;
        double start, finish;
        D2_Point origin;
        double axis;
        GM_Profile* profile;
        GM_Profile* hole;
        double tolerance;
        uint64_t hash;
    } cases[] = {
        {"full on axis", 0, 360, {}, 90, on_axis.get(), nullptr, 0.1, 0xb33411b87148cfc4ULL},
        {"full with hole", 0, 360, {}, 90, off_axis.get(), hole.get(), 0.05, 0x765b6f964342a2b1ULL},
        {"part triangle", 30, 300, {}, 90, triangle.get(), nullptr, 0.1, 0x1a0b9f35d7dce1e2ULL},
        {"part with hole", 10, 85, {}, 90, off_axis.get(), hole.get(), 0.1, 0xaf701c85a6f1c7deULL},
        {"part on axis", 0, 90, {}, 90, on_axis.get(), nullptr, 0.01, 0x321c12fbe2dd1556ULL},
        {"minus x side", 0, 360, {}, 90, minus_x.get(), nullptr, 0.1, 0x95dc88cf5baa6267ULL},
        {"placed", 20, 200, {1, -20}, 30, triangle.get(), nullptr, 0.1, 0xba9b4a824cead0b8ULL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GM_Revolution solid(c.start, c.finish, c.origin, c.axis, *c.profile);
        if (c.hole != nullptr) solid.addProfileInstance(*c.hole);
        solid.setFacetTolerance(c.tolerance);
        // calcFacets is called directly below, without computed_facets to validate first, so it
        // has to be done here.
        solid.validate();
        const std::unique_ptr<GM_FacetStructure> made = solid.calcFacets(GM_FacetRequest{});
        ASSERT_NE(made, nullptr);
        const auto& facets = dynamic_cast<const GM_Facets&>(*made);
        std::ostringstream os;
        // The records are printed before the stream is switched to hexfloat, since that setting
        // stays on and would change how any doubles in them are written. The hash covers this text
        // as well, so a change to printOn's format alters it even when the geometry is the same.
        facets.printOn(os);
        for (int32_t v = 0; v < facets.numberOfVertices(); ++v) {
            const D3_Point& p = facets.vertex(v);
            os << std::hexfloat << p.x() << ' ' << p.y() << ' ' << p.z() << '\n';
        }
        // FNV-1a of the printed records and the vertices' exact values.
        uint64_t hash = 1469598103934665603ULL;
        // The bytes are read as unsigned char because a negative char would be sign-extended and
        // disturb the upper bits of the hash. The multiplication is meant to wrap, as uint64_t
        // does.
        for (const unsigned char ch : os.str()) hash = (hash ^ ch) * 1099511628211ULL;
        EXPECT_EQ(hash, c.hash);
    }
}

// The parameters are checked for finite values before the profile is looked at: the last case has
// both a bad origin and an open profile, and gives -85, not -96. A section may touch the axis or
// pass it by 5e-7, but one lying on both sides of it gives -95.
TEST_F(SweptSolidTest, RevolutionValidationStates) {
    struct Case {
        const char* what;
        double start, finish;
        D2_Point origin;
        double axis;
        std::unique_ptr<GM_Profile> profile;
        int32_t state;
    };
    // With origin (5, 0) and axis angle 90 the axis is x = 5, which cuts the square from 0 to 10.
    // With axis angle 0 the axis is level: at y = 0 it cuts the section from -5 to 5, at y = -5 it
    // only runs along the lower side.
    Case cases[] = {
        {"valid", 0, 90, D2_Point(), 90, rectangle(0, 0, 10, 10), 1},
        {"across the axis", 0, 90, D2_Point(5, 0), 90, rectangle(0, 0, 10, 10), -95},
        {"across a turned axis", 0, 90, D2_Point(), 0, rectangle(0, -5, 10, 5), -95},
        {"along a turned axis", 0, 90, D2_Point(0, -5), 0, rectangle(0, -5, 10, 5), 1},
        {"within tolerance of the axis", 0, 90, D2_Point(), 90, rectangle(-5e-7, 0, 10, 10), 1},
        {"open", 0, 90, D2_Point(), 90, owned_profile(D2_Point(0, 0), {{0, 10, 0}, {0, 10, 10}}, false), -96},
        {"start not a number", kNaN, 90, D2_Point(), 90, rectangle(0, 0, 10, 10), -85},
        {"finish infinite", 0, kInf, D2_Point(), 90, rectangle(0, 0, 10, 10), -85},
        {"axis not a number", 0, 90, D2_Point(), kNaN, rectangle(0, 0, 10, 10), -85},
        {"origin infinite", 0, 90, D2_Point(0, -kInf), 90, rectangle(0, 0, 10, 10), -85},
        {"origin not a number and open", 0, 90, D2_Point(kNaN, 0), 90,
         owned_profile(D2_Point(0, 0), {{0, 10, 0}}, false), -85},
    };
    for (Case& c : cases) {
        GM_Revolution solid(c.start, c.finish, c.origin, c.axis, *c.profile);
        EXPECT_EQ(state_of(solid), c.state) << c.what;
        if (c.state < 0) {
            auto s = computed_facets(solid);
            ASSERT_NE(s, nullptr);
            EXPECT_TRUE(s->isEmpty()) << c.what;
        }
    }
}

// The exact extent holds every faceted vertex, and lies within the facet
// tolerance of them: a chord's midpoint is never further from its arc.
void expect_extents_hold_the_facets(GM_Revolution& solid) {
    auto s = computed_facets(solid);
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->isEmpty());
    // The directions have unit length, so the extents are distances and can be held against the
    // tolerance. For (0.48, 0.6, 0.64) the squares are 0.2304 + 0.36 + 0.4096 = 1.
    const D3_Vector directions[] = {D3_Vector(1, 0, 0),     D3_Vector(0, 1, 0),     D3_Vector(0, 0, 1),
                                    D3_Vector(-1, 0, 0),    D3_Vector(0, 0, -1),    D3_Vector(0.6, 0, 0.8),
                                    D3_Vector(0.48, 0.6, 0.64), D3_Vector(-0.64, 0.48, -0.6)};
    for (const D3_Vector& d : directions) {
        double low = 0;
        double high = 0;
        // The 7.0 is an offset added to every value along the direction; the vertices' own values
        // get the same 7.0 below, so the two can be compared.
        solid.extentAlong(d, 7.0, low, high);
        double vertex_low = std::numeric_limits<double>::max();
        double vertex_high = -vertex_low;
        for (int32_t v = 0; v < s->numberOfVertices(); ++v) {
            const double x = d.dot(s->vertex(v) - D3_Point()) + 7.0;
            vertex_low = std::min(vertex_low, x);
            vertex_high = std::max(vertex_high, x);
        }
        // The first two checks ask that the extent holds the vertices, with 1e-9 for rounding.
        // Alone they would pass for any interval that is too wide, so the other two limit the
        // excess to the tolerance, 0.1.
        EXPECT_LE(low, vertex_low + 1e-9) << d;
        EXPECT_GE(high, vertex_high - 1e-9) << d;
        EXPECT_LE(vertex_low - low, 0.1 + 1e-9) << d;
        EXPECT_LE(high - vertex_high, 0.1 + 1e-9) << d;
    }
}

TEST_F(SweptSolidTest, RevolutionExtents) {
    auto section = rectangle(20, 10, 60, 40);
    // One sweep finishes at a smaller angle than it starts and another starts below zero, so
    // extremes are also looked for across 0 degrees.
    const struct {
        double start, finish;
    } sweeps[] = {{30, 200}, {300, 30}, {0, 360}, {-45, 45}};
    for (const auto& sweep : sweeps) {
        SCOPED_TRACE(sweep.start);
        GM_Revolution solid(sweep.start, sweep.finish, D2_Point(-10, 0), 120, *section);
        expect_extents_hold_the_facets(solid);
    }
    GM_Revolution quarter(0, 90, D2_Point(), 90, *section);
    double low = 0;
    double high = 0;
    quarter.extentAlong(D3_Vector(0, 0, 1), 0, low, high);
    // A quarter turn carries +x round to -z, so radius 60 ends at z = -60, while the start of the
    // sweep lies at z = 0.
    EXPECT_DOUBLE_EQ(low, -60);
    EXPECT_NEAR(high, 0, 1e-12);
    quarter.extentAlong(D3_Vector(0, 1, 0), 1, low, high);
    // The axis is along y, so turning leaves y alone: the section's 10 to 40 plus the offset 1.
    EXPECT_DOUBLE_EQ(low, 11);
    EXPECT_DOUBLE_EQ(high, 41);
    const D3_Limits box = quarter.limits(D3_Transform());
    EXPECT_NEAR(box.minX(), 0, 1e-12);
    EXPECT_DOUBLE_EQ(box.maxX(), 60);
}

TEST_F(SweptSolidTest, ExtrusionExtents) {
    auto round = circle(10, 0, 10);
    GM_Extrusion solid(*round, 30);
    double low = 0;
    double high = 0;
    // Along the sweep the extent runs from 0 to the height, moved by the offset: 5 to 30 + 5. In
    // the opposite direction the ends change places and sign.
    solid.extentAlong(D3_Vector(0, 0, 1), 5, low, high);
    EXPECT_DOUBLE_EQ(low, 5);
    EXPECT_DOUBLE_EQ(high, 35);
    solid.extentAlong(D3_Vector(0, 0, -1), 0, low, high);
    EXPECT_DOUBLE_EQ(low, -30);
    EXPECT_DOUBLE_EQ(high, 0);
    const double d = 1 / std::sqrt(2.0);
    // The circle covers x from 0 to 20 and the sweep z from 0 to 30, so the farthest point along
    // this diagonal is (20, 0, 30), at (20 + 30) * d.
    solid.extentAlong(D3_Vector(d, 0, d), 0, low, high);
    EXPECT_NEAR(low, 0, 1e-12);
    EXPECT_NEAR(high, 50 * d, 1e-12);
}


TEST_F(SweptSolidTest, FacetingPastTheBudgetIsRefusedUnbuilt) {
    // The extrusion's circle is validated at a coarse tolerance; faceted at
    // 1e-6 it would have about 7 million sides.
    auto huge = std::make_unique<GM_Profile>(D2_Point(1e7, 0), 2, 10.0);
    huge->addSpan(1.0, D2_Point(-1e7, 0));
    huge->close(1.0);
    GM_Extrusion tall(*huge, 10);
    // The order matters here: the solid is validated while the profile's tolerance is 10, and the
    // fine one is set afterwards, so the budget is met in faceting.
    ASSERT_EQ(state_of(tall), 1);
    huge->setFacetTolerance(1e-6);
    // About 13 million turned facets.
    auto rectangle_1km = rectangle(0, 0, 1e6, 10);
    GM_Revolution wide(0, 360, D2_Point(), 90, *rectangle_1km);
    // Here the fine tolerance is the revolution's own; the rectangle has no arcs and keeps 0.1.
    wide.setFacetTolerance(1e-6);
    ASSERT_EQ(state_of(wide), 1);
    const struct {
        GM_Item* item;
        const char* source;
    } cases[] = {{&tall, "GM_Extrusion:"}, {&wide, "GM_Revolution:"}};
    for (const auto& c : cases) {
        // Messages gather across cases, so they are cleared to make the one counted below belong
        // to this solid.
        sent_messages_clear();
        GM_FacetRequest request;
        request.setWantsSurfaces(true);
        // calcFacets is called directly because computed_facets would validate again at the fine
        // tolerance.
        auto s = c.item->calcFacets(request);
        EXPECT_TRUE(s->isEmpty());
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].code, 2999);
        EXPECT_NE(messages()[0].text.find(c.source), std::string::npos);
    }
}

// A profile may start at an infinity (its start is taken unchecked): the
// arc that closes onto it has no finite angles, and counting the facets
// before faceting converted their not-a-number share of a circle to an
// integer, which stops the sanitized build. Such an arc is faceted without
// points between its ends, and counted so.
TEST_F(SweptSolidTest, AnArcClosingOntoAnInfinityIsCountedWithoutPointsInside) {
    GM_Profile odd(D2_Point(4.4e13, kInf), 2, 0.1);
    odd.addSpan(0.0, D2_Point(0, 0));
    // A bulge other than 0 makes the closing span an arc, and it ends on the infinite start.
    odd.close(10.0);
    GM_Extrusion extrusion(odd, 10);
    GM_Revolution revolution(0, 360, D2_Point(), 90, odd);
    // A braced list needs one element type, so both pointers are cast to the base class. Neither
    // solid is validated, so calcFacets meets the infinite start itself; it has only to return a
    // structure, whatever that holds.
    for (GM_Item* solid : {static_cast<GM_Item*>(&extrusion), static_cast<GM_Item*>(&revolution)}) {
        EXPECT_NE(solid->calcFacets(GM_FacetRequest{}), nullptr);
    }
}

}  // namespace
