/*
 * Checks the functions that read items: parameters, label, type, kinship, equality and limits.
 * Each test makes its objects through the creation functions, queries them by id, and then looks
 * at the outputs together with the messages sent. Outputs are preset to values no answer would
 * give, so that an untouched output can be told from a written one. Failures are expected as a
 * message plus a fixed answer, and the limit query alone is expected to write to the journal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_item_attributes.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_polyhedron.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_set_operation.h"
#include "geometry/values/d2_profile.h"
#include "interface_fixture.h"
#include "journal_capture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::JournalCapture;
using gm_testing::square_profile;
using gm_testing::ModellerTest;
// Every object goes at the end: later tests list the registry.
class InterfaceItemQueriesTest : public ModellerTest {
protected:
    // The objects go first and the base class clean-up runs last, so the removal still happens
    // within the base fixture's set-up.
    void TearDown() override {
        gm_RemoveAllObjects();
        ModellerTest::TearDown();
    }
};

// An id well past the last one given out. It is worked out at the moment of the call, so a test
// that needs the same bad id twice has to keep the result.
int32_t bad_id() { return GM_ObjectRegistry::instance().lastId() + 1000; }

// The empty box is inside out: each minimum is the largest double and each maximum the most
// negative one, so no point lies within it. Exact comparison is right because these are fixed
// marks, not computed lengths.
bool is_empty_box(const D3_Limits& box) {
    constexpr double kMax = std::numeric_limits<double>::max();
    return box.minX() == kMax && box.minY() == kMax && box.minZ() == kMax && box.maxX() == -kMax &&
           box.maxY() == -kMax && box.maxZ() == -kMax;
}

struct ParameterCase {
    std::string what;
    std::function<int32_t()> create;
    int32_t type;
    std::vector<double> values;
};

// Each item appends its parameters in the query's own order after what the
// vector already holds.
TEST_F(InterfaceItemQueriesTest, QueryItemAppendsTheParametersInTableOrder) {
    // The query's order often differs from the creation order. The revolution made with 10, 80,
    // (3, 4), 30 answers 3, 4, 30, 80, 10, and the snout swaps its first two values. The circular
    // torus made with 80 and 120 answers 100 and 20, their mean and half their difference. The
    // slope-ended cylinder gives its 10 twice and the angles 3, 4 before 1, 2. Rows with an empty
    // list have a type but no parameters.
    const std::vector<ParameterCase> cases = {
        {"ruled solid", [] { return gm_CreateRuledSolid(40, square_profile(10), square_profile(5)); }, 17, {40}},
        {"revolution",
         [] { return gm_CreateRevolution(10, 80, D2_Point(3, 4), 30, square_profile(10)); },
         19,
         {3, 4, 30, 80, 10}},
        {"extrusion", [] { return gm_CreateExtrusion(square_profile(10), 25); }, 20, {25}},
        {"rectangular torus", [] { return gm_CreateRectangularTorus(80, 120, 30, 10, 90); }, 21, {80, 120, 30, 90, 10}},
        {"circular torus", [] { return gm_CreateCircularTorus(80, 120, 0, 90); }, 22, {100, 20, 90, 0}},
        {"spherical dish", [] { return gm_CreateSphericalDish(50, 20); }, 23, {50, 20, 0}},
        {"elliptical dish", [] { return gm_CreateEllipticalDish(50, 20, 8); }, 24, {50, 20, 1}},
        {"sphere", [] { return gm_CreateSphere(12); }, 25, {12}},
        {"pyramid", [] { return gm_CreatePyramid(10, 20, 3, 4, 50, 5, 6); }, 27, {3, 4, 10, 20, 50, 5, 6}},
        {"snout", [] { return gm_CreateSnout(50, 30, 100, 5, 6); }, 28, {30, 50, 100, 5, 6}},
        {"cylinder", [] { return gm_CreateCylinder(10, 200); }, 29, {10, 200}},
        {"box", [] { return gm_CreateBox(100, 200, 300); }, 30, {100, 200, 300}},
        {"slope-ended cylinder",
         [] { return gm_CreateSlopeEndedCylinder(10, 200, 1, 2, 3, 4); },
         31,
         {10, 10, 200, 0, 0, 3, 4, 1, 2}},
        {"straight", [] { return gm_CreateStraight(D3_Point(1, 2, 3), D3_Point(4, 5, 6)); }, 39, {1, 2, 3, 4, 5, 6}},
        {"bezier",
         [] { return gm_CreateBezier(D3_Point(1, 2, 3), D3_Point(4, 5, 6), D3_Point(7, 8, 9), 0.5); },
         40,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0.5}},
        {"arc", [] { return gm_CreateArc(D2_Point(1, 2), 0.25, D2_Point(3, 4)); }, 41, {1, 2, 0.25, 3, 4}},
        {"mark", [] { return gm_CreateMark(D3_Point(7, 8, 9)); }, 42, {7, 8, 9}},
        {"null solid", [] { return gm_CreateNull(); }, 26, {}},
        {"polyhedron", [] { return gm_CreatePolyhedron(); }, 32, {}},
        {"transform", [] { return gm_CreateTransform(); }, 48, {}},
        {"profile", [] { return square_profile(10); }, 47, {}},
        {"cut surface", [] { return gm_CreateCutSurface(); }, 46, {}},
        {"combination", [] { return gm_CreateCombination(GM_UNION); }, 33, {}},
    };
    for (const ParameterCase& c : cases) {
        const int32_t id = c.create();
        ASSERT_NE(id, 0) << c.what;
        int32_t type = -5;
        // The leading -1 shows that the query appends: had it cleared the vector first, the -1
        // would be missing from the result.
        std::vector<double> values = {-1};
        gm_QueryItem(id, type, values);
        EXPECT_EQ(type, c.type) << c.what;
        std::vector<double> expected = {-1};
        expected.insert(expected.end(), c.values.begin(), c.values.end());
        // Exact equality holds even for the torus, since 100 and 20 are whole numbers that a
        // double represents exactly.
        EXPECT_EQ(values, expected) << c.what;
    }
    EXPECT_TRUE(messages().empty());
}

// A caller who reuses one vector for several items has to clear it between calls, or the
// parameters pile up as they do here.
TEST_F(InterfaceItemQueriesTest, QueryItemTwiceAppendsTwice) {
    const int32_t box = gm_CreateBox(1, 2, 3);
    int32_t type = 0;
    std::vector<double> values;
    gm_QueryItem(box, type, values);
    gm_QueryItem(box, type, values);
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 1, 2, 3}));
}

// A bad id: message 2000 with the prefix and kind, then each function's
// failure answer, outputs untouched.
TEST_F(InterfaceItemQueriesTest, BadIdsGiveTheFailureResults) {
    const int32_t profile = square_profile(10);
    const int32_t box = gm_CreateBox(1, 1, 1);
    // Covers zero, a negative id and one beyond the last given out; bad_id() is evaluated after
    // the profile and the box were made.
    for (const int32_t bad : {0, -1, bad_id()}) {
        // Cleared each round because the full list of texts is compared below and must hold one
        // round's messages only.
        gm_testing::sent_messages().clear();
        int32_t type = 99;
        std::vector<double> values = {5};
        gm_QueryItem(bad, type, values);
        EXPECT_EQ(type, 99);
        EXPECT_EQ(values, std::vector<double>{5});
        EXPECT_EQ(gm_QueryLabel(bad), 0);
        EXPECT_EQ(gm_QueryType(bad), -1);
        // Kind 0 is one that a real box answers to, so false here comes from the bad id and not
        // from the kind.
        EXPECT_FALSE(gm_QueryIsOfType(bad, 0));
        // The bad id is tried in either position, and each call sends one message, hence the two
        // equal GMQEQL texts in the list.
        EXPECT_FALSE(gm_QueryEquals(bad, box));
        EXPECT_FALSE(gm_QueryEquals(box, bad));
        EXPECT_TRUE(is_empty_box(gm_QueryLimits(bad, D3_Transform())));
        std::vector<std::string> texts;
        for (const auto& m : messages()) {
            EXPECT_EQ(m.code, 2000);
            texts.push_back(m.text);
        }
        EXPECT_EQ(texts, (std::vector<std::string>{
                             "GMQITM/gm_QueryItem - Invalid User Object id",
                             "GMQLAB/gm_QueryLabel - Invalid Item id",
                             "GMQTYP/gm_QueryType - Invalid User Object id",
                             "GMQITP/gm_QueryIsOfType - Invalid User Object id",
                             "GMQEQL/gm_QueryEquals - Invalid Item id",
                             "GMQEQL/gm_QueryEquals - Invalid Item id",
                             "GMQLIM/gm_QueryLimits - Invalid 3-D Item id",
                         }));
    }
    // Objects of another kind fail the same way.
    gm_testing::sent_messages().clear();
    // A transform is a user object but no item, so the label query refuses it. The profile is an
    // item but not a 3-D one, so it has a label yet no limits.
    const int32_t transform = gm_CreateTransform();
    EXPECT_EQ(gm_QueryLabel(transform), 0);
    EXPECT_TRUE(is_empty_box(gm_QueryLimits(profile, D3_Transform())));
    // Stops the test if a message is lacking, since the next line reads the second one by index.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1].text, "GMQLIM/gm_QueryLimits - Invalid 3-D Item id");
}

TEST_F(InterfaceItemQueriesTest, LabelTypeAndKinship) {
    gm_SetDefaultLabel(9);
    const int32_t box = gm_CreateBox(1, 1, 1);
    // The default goes back to 0 before the label is read, so 9 must have been stored in the box
    // when it was made.
    gm_SetDefaultLabel(0);
    EXPECT_EQ(gm_QueryLabel(box), 9);
    gm_SetLabel(box, 12);
    EXPECT_EQ(gm_QueryLabel(box), 12);
    EXPECT_EQ(gm_QueryType(box), 30);
    // A box answers to its own type code 30 and to the more general kinds 14, 3, 1 and 0. The
    // codes in the next loop, among them 33 for a combination and 47 for a profile, are not among
    // its kinds.
    for (const int32_t kin : {30, 14, 3, 1, 0}) EXPECT_TRUE(gm_QueryIsOfType(box, kin)) << kin;
    for (const int32_t other : {33, 37, 4, 47, -1}) EXPECT_FALSE(gm_QueryIsOfType(box, other)) << other;
    const int32_t profile = square_profile(1);
    EXPECT_TRUE(gm_QueryIsOfType(profile, 47));
    EXPECT_TRUE(gm_QueryIsOfType(profile, 1));
    // Kind 1 is shared by profile and box, but kind 3 is not.
    EXPECT_FALSE(gm_QueryIsOfType(profile, 3));
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceItemQueriesTest, EqualsComparesTreesNotLabels) {
    // Each call builds a whole new tree, so no two trees share an id and equality can come only
    // from their structure and values.
    const auto tree = [](int32_t label, double shift, double side) {
        gm_SetDefaultLabel(label);
        const int32_t root = gm_CreateCombination(GM_DIFFERENCE);
        gm_AddMember(gm_CreateBox(side, 10, 10), 0, root);
        gm_AddMember(gm_CreateCylinder(2, 20), gm_testing::shift_transform(D3_Vector(shift, 0, 0)), root);
        return root;
    };
    // The first two trees differ only in their labels. The third shifts the cylinder by 4 instead
    // of 3, and the fourth has a box side of 11 instead of 10, so each unequal pair differs in one
    // value alone.
    const int32_t a = tree(1, 3, 10);
    const int32_t b = tree(2, 3, 10);
    const int32_t moved = tree(1, 4, 10);
    const int32_t bigger = tree(1, 3, 11);
    EXPECT_TRUE(gm_QueryEquals(a, b));
    EXPECT_TRUE(gm_QueryEquals(a, a));
    EXPECT_FALSE(gm_QueryEquals(a, moved));
    EXPECT_FALSE(gm_QueryEquals(a, bigger));
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceItemQueriesTest, LimitsUnderATransform) {
    const int32_t box = gm_CreateBox(100, 200, 300);
    D3_Transform turn;
    turn.rotateZ(45);
    const D3_Limits box_limits = gm_QueryLimits(box, turn);
    // The box is centred on the origin, so a corner lies at (50, 100). Turned by 45 degrees, it
    // reaches (50 + 100) times the root of one half, about 106.066, along both x and y. The turn
    // is about z, so those limits stay at half of 300.
    const double half = 150 * std::sqrt(0.5);
    EXPECT_NEAR(box_limits.minX(), -half, 1e-9);
    EXPECT_NEAR(box_limits.maxX(), half, 1e-9);
    EXPECT_NEAR(box_limits.minY(), -half, 1e-9);
    EXPECT_NEAR(box_limits.maxY(), half, 1e-9);
    EXPECT_NEAR(box_limits.minZ(), -150, 1e-9);
    EXPECT_NEAR(box_limits.maxZ(), 150, 1e-9);
    EXPECT_NEAR(half, 106.0660, 1e-4);
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceItemQueriesTest, LimitsRefuseATransformThatIsNotFinite) {
    const int32_t box = gm_CreateBox(1, 1, 1);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> bad_transforms;
    for (const double value : {kNaN, kInf, -kInf}) {
        // Positions 0, 4 and 8 are the diagonal of the nine matrix values, and 9 and 11 belong to
        // the three that follow them. With three bad values this makes 15 transforms.
        for (const std::size_t at : {0u, 4u, 8u, 9u, 11u}) {
            // Starts from the identity each time, so the one replaced value is the only reason to
            // refuse.
            std::vector<double> twelve = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
            twelve[at] = value;
            bad_transforms.push_back(twelve);
        }
    }
    for (const std::vector<double>& twelve : bad_transforms) {
        gm_testing::sent_messages().clear();
        EXPECT_TRUE(is_empty_box(gm_QueryLimits(box, D3_Transform(twelve))));
        ASSERT_EQ(messages().size(), 1u);
        // The id is good here, so the code is 2014 for the transform and not the 2000 of a bad id.
        EXPECT_EQ(messages()[0].code, 2014);
        EXPECT_EQ(messages()[0].text, "GMQLIM/gm_QueryLimits - Bad transform value");
    }
}

TEST_F(InterfaceItemQueriesTest, OnlyTheLimitQueryIsJournaled) {
    const int32_t box = gm_CreateBox(1, 1, 1);
    const std::string name = gm_object_name_or_bad_id(box);
    // Kept in a variable so that the call and the expected journal line name the same id.
    const int32_t bad = bad_id();
    const JournalCapture journal;
    int32_t type = 0;
    std::vector<double> values;
    gm_QueryItem(box, type, values);
    gm_QueryLabel(box);
    gm_QueryType(box);
    gm_QueryIsOfType(box, 1);
    gm_QueryEquals(box, box);
    EXPECT_TRUE(journal.lines().empty());
    // Twelve different values show the order of writing: nine in rows of three, then the last
    // three on the closing line.
    const D3_Transform placed(std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    gm_QueryLimits(box, placed);
    // The line is written for a bad id as well, with the bad-id name in place of an object's, so
    // each limit query adds five lines whether or not it succeeds.
    gm_QueryLimits(bad, D3_Transform());
    EXPECT_EQ(journal.lines(), (std::vector<std::string>{
                                   "gmqlim" + name + ", rvec( $",
                                   "1, 2, 3,  $",
                                   "4, 5, 6,  $",
                                   "7, 8, 9,  $",
                                   "10 , 11 , 12 ), rvec 3, rvec 3",
                                   "gmqlim" + gm_object_name_or_bad_id(bad) + ", rvec( $",
                                   "1, 0, 0,  $",
                                   "0, 1, 0,  $",
                                   "0, 0, 1,  $",
                                   "0 , 0 , 0 ), rvec 3, rvec 3",
                               }));
}

}  // namespace
