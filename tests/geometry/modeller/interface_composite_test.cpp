/*
 * Builds composite items through the id-based calls and checks what each call leaves behind. A
 * creator answers with the new object's id, or 0 when it refuses, and gm_AddMember answers with
 * the owner's new member count, or 0. The tests then compare the queries, the messages sent, the
 * journal lines and the registry's last id with what is expected. Messages pile up within a test,
 * so loops clear them before each case, and a journal capture sees only what is called while it
 * exists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_set_operation.h"
#include "geometry/modeller/gm_solid_normalised.h"
#include "geometry/modeller/gm_transform.h"
#include "interface_fixture.h"
#include "journal_capture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::item_of;
using gm_testing::JournalCapture;
using gm_testing::square_profile;
using gm_testing::ModellerTest;
// Every object goes at the end: later tests list the registry.
class InterfaceCompositeTest : public ModellerTest {
protected:
    // The objects are removed first, while what the base fixture set up is still in place.
    void TearDown() override {
        gm_RemoveAllObjects();
        ModellerTest::TearDown();
    }
};

// The id must belong to a live object, since the pointer found is used without a check.
std::string printed(int32_t id) {
    std::ostringstream os;
    gm_find_object(id)->printOn(os);
    return os.str();
}

// One past the last id given out. Callers add a margin to it, so that the id still names nothing
// after a few more objects are made.
int32_t next_id() { return GM_ObjectRegistry::instance().lastId() + 1; }

TEST_F(InterfaceCompositeTest, CombinationTypesMakeTheirKindsWithTheDefaultLabel) {
    gm_SetDefaultLabel(7);
    struct Case {
        int32_t type;
        int32_t type_code;
        std::string printed;
    };
    // Types 1 to 3 share the type code 33, and types 0 and 4 share 5, so only the printed name
    // tells the operations within such a group apart.
    const std::vector<Case> cases = {
        {0, 5, "GM_ASSEMBLY"},     {1, 33, "GM_UNION"},          {2, 33, "GM_INTERSECTION"},
        {3, 33, "GM_DIFFERENCE"},  {4, 5, "GM_CONGLOMERATION"},  {5, 10, ""},
    };
    for (const Case& c : cases) {
        const int32_t id = gm_CreateCombination(c.type);
        ASSERT_NE(id, 0) << c.type;
        EXPECT_EQ(gm_QueryType(id), c.type_code) << c.type;
        EXPECT_EQ(gm_QueryLabel(id), 7) << c.type;
        EXPECT_NE(printed(id).find(c.printed), std::string::npos) << printed(id);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceCompositeTest, InvalidOperationTypesMakeNothing) {
    JournalCapture journal;
    const int32_t box = gm_CreateBox(10, 10, 10);
    // Creating the box wrote a journal line of its own. It is dropped here so that the check for
    // an empty journal at the end covers the refused calls alone.
    journal.clear();
    struct Case {
        std::function<int32_t()> create;
        std::string text;
    };
    // Union and conglomeration are good types for a combination but not for a section, so the two
    // creators need separate checks of the operation.
    const std::vector<Case> cases = {
        {[] { return gm_CreateCombination(6); }, "GMCCOM/gm_CreateCombination - Invalid operation type"},
        {[] { return gm_CreateCombination(-1); }, "GMCCOM/gm_CreateCombination - Invalid operation type"},
        {[box] { return gm_CreateSection(box, GM_UNION, 0); }, "GMCXSE/gm_CreateSection - Invalid operation type"},
        {[box] { return gm_CreateSection(box, GM_CONGLOMERATION, 0); },
         "GMCXSE/gm_CreateSection - Invalid operation type"},
    };
    for (const Case& c : cases) {
        gm_testing::sent_messages().clear();
        const int32_t before = GM_ObjectRegistry::instance().lastId();
        EXPECT_EQ(c.create(), 0) << c.text;
        // A refusal must not use up an id either: the type is checked before an object is made.
        EXPECT_EQ(GM_ObjectRegistry::instance().lastId(), before) << c.text;
        ASSERT_EQ(messages().size(), 1u) << c.text;
        EXPECT_EQ(messages()[0].code, 2011);
        EXPECT_EQ(messages()[0].text, c.text);
    }
    // A creator refused for its operation type writes no journal line, unlike gm_AddMember, which
    // writes its line even when an id is bad.
    EXPECT_TRUE(journal.lines().empty());
    // The refused sections were given this box, and none of them may have left a link to it.
    EXPECT_EQ(gm_QueryNumberOfOwners(box), 0);
}

// Section, normalised item and user facets follow the kind of the item they
// are made from; the first two hold it as member 0, the last holds no link.
TEST_F(InterfaceCompositeTest, KindSelectionFollowsTheItem) {
    // A label other than 0 is set so that the checks below can tell a kind that takes the default
    // label from one that stays at 0.
    gm_SetDefaultLabel(7);
    const int32_t box = gm_CreateBox(10, 20, 30);
    const int32_t straight = gm_CreateStraight(D3_Point(0, 0, 0), D3_Point(10, 0, 0));
    const int32_t complex = gm_CreateCombination(5);
    ASSERT_EQ(gm_AddMember(gm_CreateBox(1, 1, 1), 0, complex), 1);
    const int32_t aggregate = gm_CreateCombination(GM_ASSEMBLY);
    ASSERT_EQ(gm_AddMember(gm_CreateBox(1, 1, 1), 0, aggregate), 1);
    struct Case {
        int32_t item;
        int32_t section;
        int32_t normalised;
        int32_t user_facets;
    };
    // The type codes come in runs of three for each family, in the order normalised item, section,
    // user facets: 34, 35, 36 for the solid box, 43 to 45 for the straight, 11 to 13 for the
    // complex and 6 to 8 for the aggregate.
    for (const Case& c : {Case{box, 35, 34, 36}, Case{straight, 44, 43, 45}, Case{complex, 12, 11, 13},
                          Case{aggregate, 7, 6, 8}}) {
        const int32_t section = gm_CreateSection(c.item, GM_DIFFERENCE, 1);
        const int32_t normalised = gm_CreateNormalisedItem(c.item);
        const int32_t facets = gm_CreateFacetStructure(c.item);
        EXPECT_EQ(gm_QueryType(section), c.section);
        EXPECT_EQ(gm_QueryType(normalised), c.normalised);
        EXPECT_EQ(gm_QueryType(facets), c.user_facets);
        EXPECT_EQ(gm_QueryNumberOfMembers(section), 1);
        // gm_QueryMember counts from 1, so the item held as member 0 is asked for as 1.
        EXPECT_EQ(gm_QueryMember(section, 1), c.item);
        EXPECT_EQ(gm_QueryNumberOfMembers(normalised), 1);
        EXPECT_EQ(gm_QueryMember(normalised, 1), c.item);
        EXPECT_EQ(gm_QueryNumberOfMembers(facets), 0);
        // Of the three kinds only the section takes the default label; the other two keep 0
        // although the default is 7.
        EXPECT_EQ(gm_QueryLabel(section), 7);
        EXPECT_EQ(gm_QueryLabel(normalised), 0);
        EXPECT_EQ(gm_QueryLabel(facets), 0);
    }
    EXPECT_TRUE(messages().empty());
}

// A 3-D item of none of the four families: the kind selection has nothing
// to build, so it reports the fault and makes nothing.
class Familyless final : public GM_3DItem {
public:
    Familyless() : GM_3DItem(0.1) {}
    int32_t typeCode() const override { return 3; }
    std::string_view shortName() const override { return "odd"; }
    void printOn(std::ostream& os) const override { os << "odd"; }
    int32_t memoryUse() const override { return 0; }
    void validate() override { setState(1); }
    std::unique_ptr<GM_FacetStructure> newFacetContainer() const override { return std::make_unique<GM_Facets>(); }
    // The copy is made through gm_make, as the test makes its own item, and so has an id like
    // other objects.
    GM_Item* copy() const override { return gm_make<Familyless>(); }
};

TEST_F(InterfaceCompositeTest, AnItemOfNoFamilyGivesAnInternalFaultAndNothing) {
    const int32_t odd = gm_make<Familyless>()->id();
    const int32_t before = GM_ObjectRegistry::instance().lastId();
    EXPECT_EQ(gm_CreateSection(odd, GM_DIFFERENCE, 0), 0);
    EXPECT_EQ(gm_CreateNormalisedItem(odd), 0);
    EXPECT_EQ(GM_ObjectRegistry::instance().lastId(), before);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].code, 2999);
    // The number at the end tells which creator met the fault: 1402 comes from the section and
    // 1437 from the normalised item, in the order of the calls above.
    EXPECT_EQ(messages()[0].text, "Internal fault detected, please report: GM_CC:1402");
    EXPECT_EQ(messages()[1].text, "Internal fault detected, please report: GM_CC:1437");
    // The failed creators must not leave the item counted as owned by something that was never
    // made.
    EXPECT_EQ(gm_QueryNumberOfOwners(odd), 0);
}

TEST_F(InterfaceCompositeTest, ASectionKeepsItsOperationAndCutModeAsGiven) {
    const int32_t box = gm_CreateBox(10, 20, 30);
    // The cut mode 9 is not one of the values used elsewhere in these tests, and the section is
    // still made: the mode is not held to a range, while the operation is.
    const int32_t section = gm_CreateSection(box, GM_INTERSECTION, 9);
    const std::string text = printed(section);
    EXPECT_NE(text.find("GM_SolidSection"), std::string::npos) << text;
    EXPECT_NE(text.find("GM_INTERSECTION"), std::string::npos) << text;
    // Cutters follow the item through gm_AddMember.
    const int32_t cut = gm_CreateCutSurface();
    // The answer is 2 for the first cutter because the sectioned item is already member 1. A solid
    // such as the sphere may cut as well as a cut surface, but a profile is refused.
    EXPECT_EQ(gm_AddMember(cut, 0, section), 2);
    EXPECT_EQ(gm_AddMember(gm_CreateSphere(5), 0, section), 3);
    EXPECT_EQ(gm_AddMember(square_profile(10), 0, section), 0);
    EXPECT_EQ(messages().back().code, 2001);
}

TEST_F(InterfaceCompositeTest, NormalisedItemsTakeTheDefaultTolerancesInForce) {
    // Both defaults have to be set before the item is created, since creation is when they are
    // taken over.
    gm_SetDefaultNormalisationTolerance(0.01);
    gm_SetDefaultTangentTolerance(3);
    const int32_t id = gm_CreateNormalisedItem(gm_CreateSphere(10));
    const auto* normalised = dynamic_cast<GM_SolidNormalised*>(&item_of(id));
    ASSERT_NE(normalised, nullptr);
    EXPECT_EQ(normalised->normalisationTolerance(), 0.01);
    EXPECT_EQ(normalised->tangentTolerance(), 3);
    // The facet tolerance is a separate value, which the two defaults set above do not touch.
    EXPECT_EQ(normalised->facetTolerance(), 0.1);
}

TEST_F(InterfaceCompositeTest, CreationJournalLines) {
    const int32_t box = gm_CreateBox(10, 20, 30);
    const std::string box_name = item_of(box).name();
    JournalCapture journal;
    struct Case {
        std::function<int32_t()> create;
        // The line starts with the new object's name, so it can be written only once the object
        // exists. The expected text is therefore put together after the call, when the id is
        // known.
        std::string line;  // after the new object's name
    };
    const std::vector<Case> cases = {
        {[] { return gm_CreateCutSurface(); }, ":= [ gmccut ]"},
        {[box] { return gm_CreateSection(box, 3, 1); }, ":= [ gmcxse" + box_name + ", 3, 1 ]"},
        {[box] { return gm_CreateNormalisedItem(box); }, ":= [ gmcnms" + box_name + "]"},
        {[] { return gm_CreateCombination(4); }, ":= [ gmccom 4 ]"},
        {[box] { return gm_CreateFacetStructure(box); }, ":= [ gmcfst" + box_name + "]"},
        {[box] { return gm_CreateFacetStructureWithSurfaces(box); }, ":= [ gmcfss" + box_name + "]"},
    };
    for (const Case& c : cases) {
        // Clearing in each round leaves exactly one line to compare, and drops what the round
        // before wrote.
        journal.clear();
        const int32_t id = c.create();
        ASSERT_NE(id, 0) << c.line;
        EXPECT_EQ(journal.lines(), std::vector<std::string>{item_of(id).name() + c.line});
    }
}

TEST_F(InterfaceCompositeTest, BadItemIdsMakeNothing) {
    const int32_t profile = square_profile(10);
    // Four ways for an id to be bad: zero, negative, a live object that is not a 3-D item, and a
    // number not yet given out. The list is built once before the loop, and since the refused
    // calls use up no ids, the last one stays unused throughout.
    for (const int32_t bad : {0, -3, profile, next_id() + 100}) {
        gm_testing::sent_messages().clear();
        const int32_t before = GM_ObjectRegistry::instance().lastId();
        EXPECT_EQ(gm_CreateSection(bad, GM_DIFFERENCE, 0), 0);
        EXPECT_EQ(gm_CreateNormalisedItem(bad), 0);
        EXPECT_EQ(gm_CreateFacetStructure(bad), 0);
        EXPECT_EQ(gm_CreateFacetStructureWithSurfaces(bad), 0);
        EXPECT_EQ(GM_ObjectRegistry::instance().lastId(), before);
        // One message from each of the four creators, in the order of the calls, so index 0
        // belongs to the section and index 3 to the facets with surfaces.
        ASSERT_EQ(messages().size(), 4u);
        EXPECT_EQ(messages()[0].code, 2000);
        EXPECT_EQ(messages()[0].text, "GMCXSE/gm_CreateSection - Invalid 3-D Item id");
        EXPECT_EQ(messages()[3].text, "GMCFSS/gm_CreateFacetStructureWithSurfaces - Invalid 3-D Item id");
    }
}

TEST_F(InterfaceCompositeTest, RefusedMembershipsLeaveTheOwnerUnchanged) {
    const int32_t box = gm_CreateBox(10, 10, 10);
    const int32_t outer = gm_CreateCombination(GM_ASSEMBLY);
    const int32_t inner = gm_CreateCombination(GM_ASSEMBLY);
    // This link is what makes the second case below recursive: outer already holds inner, so
    // putting outer into inner would close a loop.
    ASSERT_EQ(gm_AddMember(inner, 0, outer), 1);
    // The normalised item holds the sphere from its creation, which fills its single place, so the
    // box offered to it below is one member too many.
    const int32_t normalised = gm_CreateNormalisedItem(gm_CreateSphere(5));
    const int32_t solid = gm_CreateCombination(GM_UNION);
    const int32_t profile = square_profile(10);
    struct Case {
        std::string what;
        int32_t member;
        int32_t owner;
        int32_t code;
        std::string text;
    };
    const std::string kRecursive = "GMAMEM/gm_AddMember - Recursive definition of Item";
    const std::string kInvalid = "GMAMEM/gm_AddMember - Invalid combination of Item types";
    const std::vector<Case> cases = {
        {"owner into itself", outer, outer, 2030, kRecursive},
        {"owner into its own member", outer, inner, 2030, kRecursive},
        {"member of a box", gm_CreateSphere(1), box, 2001, kInvalid},
        {"second member of a solid normalised item", box, normalised, 2001, kInvalid},
        {"profile in a solid combination", profile, solid, 2001, kInvalid},
    };
    for (const Case& c : cases) {
        gm_testing::sent_messages().clear();
        // The counts are read after the messages were cleared, so the check for a single message
        // also shows that these queries send none, even for a box, which can hold no members.
        const int32_t members = gm_QueryNumberOfMembers(c.owner);
        const int32_t owners = gm_QueryNumberOfOwners(c.member);
        EXPECT_EQ(gm_AddMember(c.member, 0, c.owner), 0) << c.what;
        ASSERT_EQ(messages().size(), 1u) << c.what;
        EXPECT_EQ(messages()[0].code, c.code) << c.what;
        EXPECT_EQ(messages()[0].text, c.text) << c.what;
        EXPECT_EQ(gm_QueryNumberOfMembers(c.owner), members) << c.what;
        // Both ends of the link are compared, because a refusal halfway could leave the member
        // counting an owner that does not list it.
        EXPECT_EQ(gm_QueryNumberOfOwners(c.member), owners) << c.what;
    }
}

// The recursion check walks short trees in place and long ones through a
// set: each way refuses an owner into what lies below it, however deep or
// shared, and takes what does not.
TEST_F(InterfaceCompositeTest, RecursionIsFoundInShortAndLongTrees) {
    // chain[0] is the top, and each later assembly is a member of the one before it, down to
    // chain[29]. The shared box sits in the 29 assemblies below the top.
    std::vector<int32_t> chain{gm_CreateCombination(GM_ASSEMBLY)};
    const int32_t shared = gm_CreateBox(1, 1, 1);
    for (int i = 1; i < 30; ++i) {
        chain.push_back(gm_CreateCombination(GM_ASSEMBLY));
        // Only a positive answer is asked for, since the count differs: the top gets its first
        // member here and answers 1, while the later owners already hold the shared box and answer
        // 2.
        ASSERT_GT(gm_AddMember(chain.back(), 0, chain[chain.size() - 2]), 0);
        ASSERT_GT(gm_AddMember(shared, 0, chain.back()), 0);
    }
    // Twenty parts each hold the whole chain, so the same objects are reached by twenty paths.
    // From wide, chain[29] lies below every part, and adding wide to it must be refused.
    const int32_t wide = gm_CreateCombination(GM_ASSEMBLY);
    for (int i = 0; i < 20; ++i) {
        const int32_t part = gm_CreateCombination(GM_ASSEMBLY);
        ASSERT_EQ(gm_AddMember(part, 0, wide), i + 1);
        ASSERT_EQ(gm_AddMember(chain[0], 0, part), 1);
    }
    struct Case {
        const char* what;
        int32_t member;
        int32_t owner;
        bool refused;
    };
    // The order matters, because accepted cases change the tree. The three refusals come first and
    // leave it as it was; the fourth then links the bottom directly under the top, where it
    // already lies 29 links down, which repeats a member but closes no loop.
    const std::vector<Case> cases = {
        {"the top into the bottom, a walk past the few", chain[0], chain[29], true},
        {"the top into the fourth, a short walk", chain[0], chain[3], true},
        {"an owner of shared parts into the bottom", wide, chain[29], true},
        {"the bottom into the top again", chain[29], chain[0], false},
        {"a fresh assembly into the bottom", gm_CreateCombination(GM_ASSEMBLY), chain[29], false},
    };
    for (const Case& c : cases) {
        gm_testing::sent_messages().clear();
        // Read anew for each case, as owners gain members on the way: chain[0] holds one member
        // before the fourth case, so the answer expected there is 2.
        const int32_t members = gm_QueryNumberOfMembers(c.owner);
        const int32_t answer = gm_AddMember(c.member, 0, c.owner);
        EXPECT_EQ(answer, c.refused ? 0 : members + 1) << c.what;
        EXPECT_EQ(messages().size(), c.refused ? 1u : 0u) << c.what;
    }
}

TEST_F(InterfaceCompositeTest, TheSameMemberTwiceCountsTwice) {
    const int32_t box = gm_CreateBox(10, 10, 10);
    const int32_t owner = gm_CreateCombination(GM_ASSEMBLY);
    EXPECT_EQ(gm_AddMember(box, 0, owner), 1);
    EXPECT_EQ(gm_AddMember(box, 0, owner), 2);
    // Owners are counted by link and not by object, so one assembly that holds the box twice
    // counts as two.
    EXPECT_EQ(gm_QueryNumberOfOwners(box), 2);
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceCompositeTest, AMemberLinkRefersToTheTransformObject) {
    const int32_t box = gm_CreateBox(10, 10, 10);
    const int32_t owner = gm_CreateCombination(GM_UNION);
    const int32_t shift = gm_testing::shift_transform(D3_Vector(100, 0, 0));
    const JournalCapture journal;
    EXPECT_EQ(gm_AddMember(box, shift, owner), 1);
    EXPECT_EQ(journal.lines(), std::vector<std::string>{"dum := [ gmamem" + item_of(box).name() +
                                                        gm_object_name_or_bad_id(shift) + item_of(owner).name() +
                                                        "]"});
    // The box spans -5 to 5 in x, so a shift of 100 puts its lower limit at 95.
    EXPECT_NEAR(gm_QueryLimits(owner, D3_Transform()).minX(), 95, 1e-9);
    // A later change of the transform moves the member.
    gm_ShiftTransform(shift, D3_Vector(100, 0, 0));
    // The second shift adds to the first, giving 200 - 5 = 195. Limits kept from the query before
    // would still say 95, so they must follow a change made to the transform alone, with no call
    // on the owner.
    EXPECT_NEAR(gm_QueryLimits(owner, D3_Transform()).minX(), 195, 1e-9);
}

TEST_F(InterfaceCompositeTest, BadIdsOfAddMemberAreReportedAfterTheJournalLine) {
    const int32_t box = gm_CreateBox(10, 10, 10);
    const int32_t owner = gm_CreateCombination(GM_ASSEMBLY);
    const int32_t bad = next_id() + 50;
    struct Case {
        int32_t member;
        int32_t transform;
        int32_t owner;
        std::string text;
    };
    // A transform id of 0 stands for no transform and is accepted. The third case passes the box
    // as the transform: a live object, but of the wrong kind.
    const std::vector<Case> cases = {
        {bad, 0, owner, "GMAMEM/gm_AddMember (member) - Invalid Item id"},
        {box, bad, owner, "GMAMEM/gm_AddMember - Invalid Transformation id"},
        {box, box, owner, "GMAMEM/gm_AddMember - Invalid Transformation id"},
        {box, 0, bad, "GMAMEM/gm_AddMember (owner) - Invalid Item id"},
    };
    for (const Case& c : cases) {
        const JournalCapture journal;
        gm_testing::sent_messages().clear();
        EXPECT_EQ(gm_AddMember(c.member, c.transform, c.owner), 0) << c.text;
        ASSERT_EQ(messages().size(), 1u) << c.text;
        EXPECT_EQ(messages()[0].code, 2000);
        EXPECT_EQ(messages()[0].text, c.text);
        const std::vector<std::string> lines = journal.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("dum := [ gmamem", 0), 0u) << lines[0];
        // The journal names an object whenever the id finds one, whatever its kind. The box given
        // as a transform therefore appears under its own name, and the other three cases show
        // BAD_ID.
        EXPECT_EQ(lines[0].find(" BAD_ID") != std::string::npos, c.transform != box) << lines[0];
    }
    EXPECT_EQ(gm_QueryNumberOfMembers(owner), 0);
    const JournalCapture journal;
    gm_AddMember(box, 0, bad);
    // A transform of 0 is written as a plain 0 and not as a bad id, so the owner is the only bad
    // id named in this line.
    EXPECT_EQ(journal.lines(), std::vector<std::string>{"dum := [ gmamem" + item_of(box).name() + " 0 " +
                                                        gm_object_name_or_bad_id(bad) + "]"});
}

TEST_F(InterfaceCompositeTest, CutPointsCoincidentWithTheLastAreRefused) {
    gm_SetDefaultLabel(4);
    const int32_t cut = gm_CreateCutSurface();
    EXPECT_EQ(gm_QueryType(cut), 46);
    EXPECT_EQ(gm_QueryLabel(cut), 4);
    const JournalCapture journal;
    // The first point has nothing before it to coincide with, so it is accepted; the same point
    // again is refused with a message of severity 0, and the surface keeps one point.
    gm_AddCutProfilePoint(D2_Point(0, 0), cut);
    gm_AddCutProfilePoint(D2_Point(0, 0), cut);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].severity, 0);
    EXPECT_EQ(messages()[0].code, 101);
    EXPECT_EQ(messages()[0].text, "GMAPTC/gm_AddCutProfilePoint - Coincident Points");
    EXPECT_EQ(gm_QueryNumberOfPoints(cut), 1);
    gm_AddCutProfilePoint(D2_Point(10, 0), cut);
    // The point is 5e-7 from the last one and counts as coincident, so the test is by distance and
    // not by exact equality.
    gm_AddCutProfilePoint(D2_Point(10, 5e-7), cut);
    gm_AddCutProfilePoint(D2_Point(0, 0), cut);  // equal to an earlier point, not the last
    // The points kept are (0, 0), (10, 0) and (0, 0) again: an outline may come back to its start,
    // because a new point is compared with the last one only.
    EXPECT_EQ(gm_QueryNumberOfPoints(cut), 3);
    EXPECT_EQ(messages().size(), 2u);
    const std::string name = item_of(cut).name();
    const std::vector<std::string> lines = journal.lines();
    // Five points added and two queries make seven lines: the refused points are journalled like
    // the others, so the second query stands at index 6.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "gmaptc rvec( 0, 0 )" + name);
    EXPECT_EQ(lines[2], "gmqnpt" + name);
    EXPECT_EQ(lines[3], "gmaptc rvec( 10, 0 )" + name);
    EXPECT_EQ(lines[6], "gmqnpt" + name);
}

TEST_F(InterfaceCompositeTest, CutSurfaceFunctionsRefuseOtherIds) {
    const int32_t box = gm_CreateBox(1, 1, 1);
    const JournalCapture journal;
    gm_AddCutProfilePoint(D2_Point(1, 2), box);
    // The box is a valid object but not a cut surface, and id 0 is no object at all; both get the
    // answer 0 with the same message.
    EXPECT_EQ(gm_QueryNumberOfPoints(box), 0);
    EXPECT_EQ(gm_QueryNumberOfPoints(0), 0);
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages()[0].text, "GMAPTC/gm_AddCutProfilePoint - Invalid Cut Surface id");
    EXPECT_EQ(messages()[1].text, "GMQNPT/gm_QueryNumberOfPoints - Invalid Cut Surface id");
    // The refused calls still write their lines, one each.
    EXPECT_EQ(journal.lines().size(), 3u);
    EXPECT_EQ(journal.lines()[2], "gmqnpt" + gm_object_name_or_bad_id(0));
}

// The user facets keep the facets of the moment: normalised, and deaf to
// later changes of the item.
TEST_F(InterfaceCompositeTest, UserFacetsFreezeTheItemsFacets) {
    gm_SetDefaultLabel(7);
    const int32_t union_id = gm_CreateCombination(GM_UNION);
    ASSERT_EQ(gm_AddMember(gm_CreateBox(10, 10, 10), 0, union_id), 1);
    // Both facet structures are made while the union holds a single box, before the second one is
    // added below.
    const int32_t plain = gm_CreateFacetStructure(union_id);
    const int32_t surfaced = gm_CreateFacetStructureWithSurfaces(union_id);
    EXPECT_EQ(gm_QueryType(plain), 36);
    EXPECT_EQ(gm_QueryLabel(plain), 0);
    for (const int32_t id : {plain, surfaced}) {
        // The static_cast relies on the id being a 3-D item, which the creators above guarantee if
        // they succeed. The dynamic_cast then checks that the facets of a solid are a plain
        // GM_Facets.
        const auto* facets = dynamic_cast<const GM_Facets*>(static_cast<GM_3DItem&>(item_of(id)).userFacets());
        ASSERT_NE(facets, nullptr);
        EXPECT_EQ(facets->normalisationStage(), 2u);
        // The two creators differ here: only the structure made with surfaces has them.
        EXPECT_EQ(facets->hasSurfaces(), id == surfaced);
    }
    // The second box is moved by 50 and reaches x = 55. The union's limit follows it, while the
    // facets taken earlier still end at 5.
    ASSERT_EQ(gm_AddMember(gm_CreateBox(10, 10, 10), gm_testing::shift_transform(D3_Vector(50, 0, 0)), union_id), 2);
    EXPECT_NEAR(gm_QueryLimits(union_id, D3_Transform()).maxX(), 55, 1e-9);
    EXPECT_NEAR(gm_QueryLimits(plain, D3_Transform()).maxX(), 5, 1e-9);
    // The union has no owners, because the facet structures made from it hold no link back to it.
    EXPECT_EQ(gm_QueryNumberOfOwners(union_id), 0);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
