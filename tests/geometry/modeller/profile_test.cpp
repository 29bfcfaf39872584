/*
 * Exercises the modeller's 2D profile through small outlines whose areas, winding numbers and
 * states can be worked out by hand. Each profile is built as a start point plus steps, then
 * usually closed, which adds the span back to the start. A state is settled when it is asked for,
 * so the tests read stateWord for the stored value and state for the validated one. Edits are
 * watched from two sides: the fixture's message list shows refusals, and a small owning solid logs
 * the ids of members that report a change. Profiles come from gm_make and are given back with
 * gm_destroy at the end of each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_profile.h"
#include "modeller_fixture.h"
#include "profile_steps.h"

namespace {

using gm_testing::ModellerTest;
using gm_testing::ProfileStep;
using ProfileTest = ModellerTest;

// A profile from (x0, y0) through the steps, closed with closing_bulge
// unless left open.
GM_Profile* make_profile(D2_Point start, const std::vector<ProfileStep>& steps, bool closed = true,
                         double closing_bulge = 0.0) {
    // The count passed here is that of the steps alone; the closing span comes on top of it. The
    // 0.1 is the facet tolerance, which decides how finely arcs are cut into chords.
    auto* p = gm_make<GM_Profile>(start, static_cast<int32_t>(steps.size()), 0.1);
    gm_testing::add_steps(*p, steps, closed, closing_bulge);
    return p;
}

// Three steps suffice because closing adds the fourth side. The points run counter-clockwise, so
// the area and the winding number inside are positive; tests that need a clockwise outline build
// their own.
GM_Profile* square(double size = 10.0) {
    return make_profile(D2_Point(0, 0), {{0, size, 0}, {0, size, size}, {0, 0, size}});
}

// A stand-in for a swept solid that uses a profile and forgets what it
// derived from it when told.
class ProfileUser final : public GM_Solid {
public:
    ProfileUser() : GM_Solid(0.1) {}
    int32_t typeCode() const override { return 31; }
    std::string_view shortName() const override { return "use"; }
    void printOn(std::ostream& os) const override { printTail(os); }
    int32_t memoryUse() const override { return ownMemoryUse(); }
    void validate() override { setState(1); }
    GM_Item* copy() const override { return gm_make<ProfileUser>(*this); }
    // Logs an id per call and does not drop repeats, so the length of the list is the number of
    // notifications received.
    void memberChanged(GM_Item& member) override { told.push_back(member.id()); }

    std::vector<int32_t> told;
};

TEST_F(ProfileTest, SquareOutlineAndMarks) {
    GM_Profile* p = square();
    EXPECT_EQ(p->numberOfSpans(), 4);
    EXPECT_DOUBLE_EQ(p->area(), 100.0);
    EXPECT_EQ(p->state(), 4);
    D2_Polygon outline;
    std::vector<int32_t> marks;
    // An outline of 4 sides gives 5 marks, since the last vertex repeats the start and has a mark
    // of its own. The start has 0 and a corner has -1.
    p->polygon(outline, marks);
    ASSERT_EQ(outline.numberOfSides(), 4);
    EXPECT_EQ(outline.vertex(0), D2_Point(0, 0));
    EXPECT_EQ(outline.vertex(2), D2_Point(10, 10));
    EXPECT_EQ(outline.vertex(4), D2_Point(0, 0));
    EXPECT_EQ(marks, (std::vector<int32_t>{0, -1, -1, -1, -1}));
    EXPECT_EQ(p->windingNumber(5, 5), 1);
    EXPECT_EQ(p->windingNumber(15, 5), 0);
    double low = 0;
    double high = 0;
    // The extent is the dot product with the direction as given, not normalised, plus the offset.
    // (0, 0) gives 0 + 2 = 2 and (10, 10) gives 20 + 2 = 22.
    p->extentAlong(D2_Vector(1, 1), 2, low, high);
    EXPECT_DOUBLE_EQ(low, 2);
    EXPECT_DOUBLE_EQ(high, 22);
    gm_destroy(p);
}

TEST_F(ProfileTest, OpenOutlineEndsAreCornersAndSmoothJoinsAreNot) {
    GM_Profile* open = make_profile(D2_Point(0, 0), {{0, 10, 0}, {0, 10, 10}}, false);
    D2_Polygon outline;
    std::vector<int32_t> marks;
    open->polygon(outline, marks);
    EXPECT_EQ(marks, (std::vector<int32_t>{0, -1, -1}));
    // (9, 1) would lie inside if the outline were closed by the straight from (10, 10) to (0, 0).
    // An open profile encloses nothing, so the answer is 0.
    EXPECT_EQ(open->windingNumber(9, 1), 0);

    // A straight running on into a tangent half circle, then straight back.
    GM_Profile* slot = make_profile(D2_Point(0, 0), {{0, 10, 0}, {1, 10, 10}, {0, 0, 10}});
    D2_Polygon slot_outline;
    slot->polygon(slot_outline, marks);
    ASSERT_EQ(static_cast<int32_t>(marks.size()), slot_outline.numberOfSides() + 1);
    // Mark 1 stands at a smooth join: the straight arrives along +x and the half circle leaves in
    // the same direction.
    EXPECT_EQ(marks[1], 1);
    EXPECT_EQ(marks.back(), -1);
    EXPECT_EQ(marks.front(), 0);
    // The three straights, counting the closing one, take one side each, so the rest belong to the
    // arc. The arc starts at vertex 1 and therefore ends at vertex 1 + arc_points.
    const int32_t arc_points = slot_outline.numberOfSides() - 3;
    EXPECT_EQ(marks[static_cast<std::size_t>(arc_points + 1)], 1) << "the arc ends tangent to the straight";
    EXPECT_EQ(slot->state(), 4);
    gm_destroy(open);
    gm_destroy(slot);
}

TEST_F(ProfileTest, EndPointsWithinAMillionthAddNoSpan) {
    GM_Profile* p = make_profile(D2_Point(0, 0), {{0, 10, 0}, {0, 10, 0}, {0.3, 10, 5e-7}}, false);
    // The second step repeats the end point and the third is 5e-7 away from it, so both are
    // dropped without a message, and the bulge of 0.3 goes with them.
    EXPECT_EQ(p->numberOfSpans(), 1);
    p->addSpan(0, D2_Point(10, 10));
    p->addSpan(0, D2_Point(0, 10));
    p->addSpan(0, D2_Point(0, 0));
    ASSERT_EQ(p->numberOfSpans(), 4);
    // The last span already ends at the start, so closing succeeds without a fifth span. The bulge
    // of 0.7 has no span to go to and is discarded.
    EXPECT_TRUE(p->close(0.7)) << "closing after a span that ends at the start";
    EXPECT_EQ(p->numberOfSpans(), 4);
    EXPECT_EQ(p->span(4).bulge(), 0.0);
    EXPECT_TRUE(p->isClosed());

    GM_Profile* bare = gm_make<GM_Profile>(D2_Point(1, 1), 0, 0.1);
    EXPECT_FALSE(bare->close(0)) << "a profile without spans";
    EXPECT_FALSE(bare->isClosed());
    EXPECT_EQ(bare->state(), 6);
    double low = 0;
    double high = 0;
    // With no spans there is nothing to measure, and the limits come back inside out, low above
    // high. A caller must be ready for that.
    bare->extentAlong(D2_Vector(1, 0), 0, low, high);
    EXPECT_EQ(low, std::numeric_limits<double>::max());
    EXPECT_EQ(high, -std::numeric_limits<double>::max());
    EXPECT_TRUE(messages().empty());
    gm_destroy(p);
    gm_destroy(bare);
}

TEST_F(ProfileTest, States) {
    struct Case {
        const char* name;
        D2_Point start;
        std::vector<ProfileStep> steps;
        bool closed;
        int32_t state;
    };
    // State 4 is a proper outline, 5 one that retraces itself completely, -50 one that crosses
    // itself or overlaps in part, and 6 an open one. Openness wins: the open figure of eight gives
    // 6, not -50. Running an arc backwards flips the sign of its bulge, so 0.5 out and -0.5 back
    // cover the same curve, while 0.5 both ways encloses a lens.
    const Case cases[] = {
        {"out and back", {0, 0}, {{0, 10, 0}}, true, 5},
        {"out and back along an arc", {0, 0}, {{0.5, 10, 0}, {-0.5, 0, 0}}, true, 5},
        {"out and back from part way", {5, 0}, {{0, 10, 0}, {0, 5, 0}, {0, 0, 0}}, true, 5},
        {"out and back over two spans", {0, 0}, {{0, 10, 0}, {0, 10, 10}, {0, 10, 0}}, true, 5},
        {"back along another arc", {0, 0}, {{0.5, 10, 0}, {0.5, 0, 0}}, true, 4},
        {"a crescent", {0, 0}, {{0.5, 10, 0}, {-0.4, 0, 0}}, true, 4},
        {"back along a different curve", {0, 0}, {{0, 10, 0}, {0, 20, 0}, {0.5, 10, 0}, {0, 0, 0}}, true, -50},
        {"figure of eight", {0, 0}, {{0, 10, 10}, {0, 10, 0}, {0, 0, 10}}, true, -50},
        {"open", {0, 0}, {{0, 10, 0}, {0, 10, 10}, {0, 0, 10}}, false, 6},
        {"open figure of eight", {0, 0}, {{0, 10, 10}, {0, 10, 0}, {0, 0, 10}}, false, 6},
    };
    for (const Case& c : cases) {
        GM_Profile* p = make_profile(c.start, c.steps, c.closed);
        EXPECT_EQ(p->state(), c.state) << c.name;
        EXPECT_EQ(p->isValid(), c.state == 4) << c.name;
        gm_destroy(p);
    }
}

TEST_F(ProfileTest, CircleOfTwoHalvesFacetsAtTwentyFourSegments) {
    GM_Profile* circle = make_profile(D2_Point(10, 0), {{1, -10, 0}}, true, 1);
    EXPECT_EQ(circle->state(), 4);
    EXPECT_NEAR(circle->area(), std::numbers::pi * 100.0, 1e-9);
    D2_Polygon outline;
    std::vector<int32_t> marks;
    circle->polygon(outline, marks);
    // Twelve chords to each half. At radius 10 the sagitta is 10(1 - cos 7.5°), about 0.086,
    // within the tolerance of 0.1; eleven would give about 0.102. At 0.01 the same reckoning leads
    // to 36 for each half, hence 72 below.
    ASSERT_EQ(outline.numberOfSides(), 24);
    for (int32_t i = 0; i <= 24; ++i) EXPECT_NEAR(outline.vertex(i).distance(D2_Point(0, 0)), 10.0, 1e-9);
    EXPECT_EQ(marks.front(), 0);
    // Vertex 12 is where the halves meet at (-10, 0). The closing vertex is smooth as well, so its
    // mark is 1, unlike that of the square.
    EXPECT_EQ(marks[12], 1);
    EXPECT_EQ(marks.back(), 1);

    // A finer tolerance is taken up at the next request.
    circle->setFacetTolerance(0.01);
    D2_Polygon finer;
    circle->polygon(finer, marks);
    EXPECT_EQ(finer.numberOfSides(), 72);
    gm_destroy(circle);
}

TEST_F(ProfileTest, CrossingsOfTwoOutlines) {
    GM_Profile* a = square();
    GM_Profile* b = make_profile(D2_Point(5, 5), {{0, 15, 5}, {0, 15, 15}, {0, 5, 15}});
    D2_Polygon points;
    a->crossings(*b, points);
    // The polygon serves as a list of points here, so its side count is the number of crossings.
    ASSERT_EQ(points.numberOfSides(), 2);
    EXPECT_EQ(points.vertex(0), D2_Point(10, 5));
    EXPECT_EQ(points.vertex(1), D2_Point(5, 10));
    GM_Profile* inner = make_profile(D2_Point(2, 2), {{0, 2, 8}, {0, 8, 8}, {0, 8, 2}});
    D2_Polygon none;
    a->crossings(*inner, none);
    EXPECT_EQ(none.numberOfSides(), 0);
    EXPECT_EQ(inner->windingNumber(5, 5), -1) << "clockwise";
    EXPECT_LT(inner->area(), 0.0);
    gm_destroy(a);
    gm_destroy(b);
    gm_destroy(inner);
}

TEST_F(ProfileTest, EditsTellTheOwnersAndRevalidate) {
    auto* user = gm_make<ProfileUser>();
    GM_Profile* p = make_profile(D2_Point(0, 0), {{0, 10, 0}}, false);
    gm_make<GM_ProfileInst>(*user, *p);
    EXPECT_EQ(p->state(), 6);
    p->addSpan(0, D2_Point(10, 10));
    // The edit leaves the stored word at 2, not yet validated. Calling state() here would settle
    // it and hide that.
    EXPECT_EQ(p->stateWord(), 2);
    p->addSpan(0, D2_Point(10, 10));
    ASSERT_TRUE(p->close(0));
    EXPECT_EQ(p->state(), 4);
    EXPECT_DOUBLE_EQ(p->area(), 50.0);
    // Vertices count from 0, the start, while spans count from 1, so span 2 ends at vertex 2.
    // Moving vertex 1 from (10, 0) to (0, 10) turns the triangle clockwise and its area from 50 to
    // -50.
    p->setVertex(1, D2_Point(0, 10));
    EXPECT_EQ(p->stateWord(), 2);
    EXPECT_DOUBLE_EQ(p->area(), -50.0);
    EXPECT_EQ(p->state(), 4);
    p->setBulge(2, 0.25);
    EXPECT_EQ(p->span(2).bulge(), 0.25);
    EXPECT_EQ(p->vertex(2), D2_Point(10, 10));
    EXPECT_EQ(p->stateWord(), 2);
    // Five notifications match the five edit calls: two addSpan, close, setVertex and setBulge.
    // The repeated addSpan counts although it adds no span.
    EXPECT_EQ(user->told, std::vector<int32_t>(5, p->id()));
    // Three spans exist, so 4 is out of range. The throw comes before any owner is told.
    EXPECT_THROW(p->setBulge(4, 0), std::out_of_range);
    EXPECT_EQ(user->told.size(), 5U);
    gm_destroy(user);
    gm_destroy(p);
}

TEST_F(ProfileTest, RefusedEditsAreInternalFaultsAndChangeNothing) {
    auto* user = gm_make<ProfileUser>();
    GM_Profile* p = square();
    gm_make<GM_ProfileInst>(*user, *p);
    ASSERT_EQ(p->state(), 4);
    p->addSpan(0, D2_Point(20, 20));
    EXPECT_FALSE(p->close(0));
    ASSERT_EQ(messages().size(), 2U);
    EXPECT_EQ(messages()[0].code, 2999);
    EXPECT_NE(messages()[0].text.find("GM_Profile:92"), std::string::npos) << messages()[0].text;
    EXPECT_NE(messages()[1].text.find("GM_Profile:108"), std::string::npos) << messages()[1].text;
    EXPECT_EQ(p->numberOfSpans(), 4);
    EXPECT_EQ(p->stateWord(), 4);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    GM_Profile* open = make_profile(D2_Point(0, 0), {{0, 10, 0}}, false);
    gm_make<GM_ProfileInst>(*user, *open);
    // Asking for the state first settles the word at 6. The later check of stateWord can then show
    // that the refused edits did not reset it.
    EXPECT_EQ(open->state(), 6);
    open->addSpan(nan, D2_Point(10, 10));
    open->addSpan(0, D2_Point(inf, 10));
    open->addSpan(0, D2_Point(10, nan));
    EXPECT_FALSE(open->close(inf));
    // Two faults from the closed square and one for each of the four calls with a value that is
    // not finite.
    EXPECT_EQ(messages().size(), 6U);
    EXPECT_EQ(open->numberOfSpans(), 1);
    EXPECT_FALSE(open->isClosed());
    EXPECT_EQ(open->stateWord(), 6);
    EXPECT_TRUE(user->told.empty());

    open->expand(1.0, 0, 0.0);
    EXPECT_NE(last_text().find("GM_Profile:553"), std::string::npos);
    gm_destroy(user);
    gm_destroy(p);
    gm_destroy(open);
}

TEST_F(ProfileTest, CopiesCompareEqualAndPrint) {
    GM_Profile* p = square();
    ASSERT_EQ(p->state(), 4);
    GM_Item* copy = p->copy();
    EXPECT_NE(copy->id(), p->id());
    EXPECT_TRUE(copy->isEqualTo(*p));
    EXPECT_EQ(copy->state(), 4);
    GM_Profile* open = make_profile(D2_Point(0, 0), {{0, 10, 0}, {0, 10, 10}, {0, 0, 10}, {0, 0, 0}}, false);
    EXPECT_FALSE(open->isEqualTo(*p)) << "same spans, not closed";
    // Adds no span, since the fourth already ends at the start; it sets the closed flag, and that
    // alone makes the two equal.
    open->close(0);
    EXPECT_TRUE(open->isEqualTo(*p));
    open->setBulge(1, 1e-9);
    EXPECT_FALSE(open->isEqualTo(*p));
    EXPECT_TRUE(p->isOfType(47));
    EXPECT_TRUE(p->isOfType(1));
    EXPECT_FALSE(p->isOfType(3));
    EXPECT_EQ(p->name(), " prof" + std::to_string(p->id()) + " ");

    std::ostringstream os;
    p->printOn(os);
    const std::string text = os.str();
    // rfind with position 0 can match at the very beginning only, which makes this a test for a
    // prefix.
    EXPECT_EQ(text.rfind("object " + std::to_string(p->id()) + " is GM_Profile[4\n", 0), 0U) << text;
    EXPECT_NE(text.find("D2_Point[0, 10], 0, D2_Point[0, 0]\nowner objects(0): "), std::string::npos) << text;
    EXPECT_EQ(text.back(), ']');
    EXPECT_GT(p->memoryUse(), static_cast<int32_t>(sizeof(GM_Profile)));
    gm_destroy(p);
    gm_destroy(copy);
    gm_destroy(open);
}

}  // namespace
