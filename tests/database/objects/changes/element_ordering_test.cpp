// Moving elements within and between member lists, secondary lists and
// copies, on the design database, read back as the kernel stores the lists.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/objects/db_element.h"
#include "database/objects/design_fixture.h"
#include "runtime/messages/mr_message.h"

namespace krv::testing {
namespace {

// Moves, lists and copies elements through their handles, then reads the affected member lists
// back from the kernel by name, so that order is checked as well as membership. Within a test the
// steps build on one another, and an expected list holds only after the steps before it. Refusals
// are compared as a module and message number, or by module alone, and are mostly followed by a
// check that the lists stayed as they were.
class ElementOrdering : public DesignDatabase {
protected:
    using Names = std::vector<std::string>;

    // The members of the element as the kernel holds them, by name.
    Names members(const DB_Element& owner) const {
        // Each pair of reference words from the kernel is made into a handle again, which is what
        // the naming helper takes.
        Names out;
        for (const ElementWords& member : members_of({owner->ref().asPointer()[0], owner->ref().asPointer()[1]}))
            out.push_back(named(DB_Element(DB_Ref(member[0], member[1]))));
        return out;
    }
    Names members(const char* owner) const { return members(element(owner)); }

    static std::pair<int, int> message() {
        const MR_Message& error = DB_ElementActual::returnError();
        return {error.ModuleNumber(), error.MessageNumber()};
    }

    static const DB_Noun* noun(const char* name) {
        const DB_Noun* found = nullptr;
        // A name that is not found fails the test here but does not stop it.
        EXPECT_TRUE(DB_Noun::findNoun(name, found)) << name;
        return found;
    }
};

TEST_F(ElementOrdering, ReordersMoveWithinTheOwnersListAndKeepTheCurrentElement) {
    enum Move { kFirst, kLast, kBefore, kAfter };
    struct Step {
        const char* mover;
        Move move;
        const char* other;
        Names after;
    };
    // Each row starts from the list the row before left, so rows cannot be moved or dropped alone.
    // The third turns /E2, /E1, /P1 into /E1, /P1, /E2. Asking for a place already held succeeds
    // and changes nothing.
    const std::vector<Step> steps{
        {"/E2", kFirst, nullptr, {"/E2", "/E1", "/P1"}},
        {"/E2", kFirst, nullptr, {"/E2", "/E1", "/P1"}},  // already first
        {"/E2", kAfter, "/P1", {"/E1", "/P1", "/E2"}},
        {"/E2", kLast, nullptr, {"/E1", "/P1", "/E2"}},   // already last
        {"/E2", kBefore, "/E2", {"/E1", "/P1", "/E2"}},   // before itself
        {"/P1", kBefore, "/E1", {"/P1", "/E1", "/E2"}},
        {"/P1", kLast, nullptr, {"/E1", "/E2", "/P1"}},
    };
    const auto apply = [&](const Step& step) {
        DB_Element mover = element(step.mover);
        // The other element is looked up only in the two cases that use it, since it is a null
        // pointer in the rows for first and last.
        switch (step.move) {
            case kFirst: return mover->reorderBeforeFirst();
            case kLast: return mover->reorderAfterLast();
            case kBefore: return mover->reorderBefore(element(step.other));
            case kAfter: return mover->reorderAfter(element(step.other));
        }
        return false;
    };
    for (const Step& step : steps) {
        // /B2C1 is neither a mover nor a neighbour in any row, so a reorder that left its own
        // element current would be noticed.
        ASSERT_TRUE(db_go_to_element(words("/B2C1")));
        const ElementWords current = kernel_current();
        EXPECT_TRUE(apply(step)) << step.mover << ": " << DB_ElementActual::returnError().Format();
        EXPECT_EQ(kernel_current(), current) << step.mover << " " << step.move;
        EXPECT_EQ(members("/Z1"), step.after) << step.mover << " " << step.move;
    }
}

TEST_F(ElementOrdering, ImpliedTubesAreNoPlaceToMoveToAndCannotMove) {
    // The tube after /B1C1 has a real component before it and after it.
    DB_Element tube = element("/B1C2")->prev();
    // Makes sure that the step back from /B1C2 stopped at the tube and not at /B1C1, as the
    // refusals below depend on it.
    ASSERT_EQ(named(tube), "tube of /B1C1");
    // The two refusals have numbers of their own: 377 for a place before a tube and 378 for one
    // after it.
    EXPECT_FALSE(element("/B1C3")->reorderBefore(tube));
    EXPECT_EQ(message(), std::make_pair(41, 377));
    EXPECT_FALSE(element("/B1C1")->reorderAfter(tube));
    EXPECT_EQ(message(), std::make_pair(41, 378));
    for (bool moved : {tube->reorderBeforeFirst(), tube->includeAfterLast(element("/B2")),
                       tube->insertIntoSecondaryListAfterLast(element("/B2")),
                       tube->copyFrom(element("/B1C1"), false, false)}) {
        EXPECT_FALSE(moved);
        EXPECT_EQ(message(), std::make_pair(41, 379));
    }
    // The tube turns up when stepping with prev but not here: the stored list holds the three real
    // components only.
    EXPECT_EQ(members("/B1"), (Names{"/B1C1", "/B1C2", "/B1C3"}));
    EXPECT_TRUE(element("/S1")->above(element("/B1C2")));
}

TEST_F(ElementOrdering, AboveClimbsFromTheOtherElementsOwner) {
    // The climb from /B2C2 passes /B2, /P1 and /Z1 on its way up to /S1. Because it begins at the
    // owner, an element is not above itself, and /E1 is not above /P1, which shares its owner.
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"/S1", "/P1", true}, {"/S1", "/B2C2", true}, {"/P1", "/S1", false}, {"/S1", "/S1", false},
        {"/E1", "/P1", false}};
    for (const auto& [upper, lower, expected] : cases)
        EXPECT_EQ(element(upper)->above(element(lower)), expected) << upper << " above " << lower;
}

TEST_F(ElementOrdering, IncludesMoveIntoAnotherOwnersList) {
    // Into an owner without members.
    ASSERT_TRUE(element("/E1X")->includeBeforeFirst(element("/E2"))) << DB_ElementActual::returnError().Format();
    EXPECT_EQ(members("/E2"), (Names{"/E1X"}));
    EXPECT_TRUE(members("/E1").empty());
    // The move has to show from both sides, in the owners' lists and in the element's own owner.
    EXPECT_EQ(element("/E1X")->owner(), element("/E2"));

    // Before and after take just the neighbour, whose owner becomes the new owner. Before first
    // and after last take the owner itself, which is how an empty list can be reached.
    ASSERT_TRUE(element("/B1C2")->includeAfter(element("/B2C1"))) << DB_ElementActual::returnError().Format();
    EXPECT_EQ(members("/B2"), (Names{"/B2C1", "/B1C2", "/B2C2"}));
    EXPECT_EQ(members("/B1"), (Names{"/B1C1", "/B1C3"}));
    ASSERT_TRUE(element("/B1C3")->includeBefore(element("/B2C1")));
    ASSERT_TRUE(element("/B1C1")->includeAfterLast(element("/B2")));
    // Starting from /B2C1, /B1C2, /B2C2, the first of the two moves puts /B1C3 in front and the
    // second puts /B1C1 at the end.
    EXPECT_EQ(members("/B2"), (Names{"/B1C3", "/B2C1", "/B1C2", "/B2C2", "/B1C1"}));
    EXPECT_TRUE(members("/B1").empty());

    // An owner that cannot hold the element refuses with the routine's
    // status, and nothing moves.
    EXPECT_FALSE(element("/P1")->includeAfterLast(element("/E2")));
    EXPECT_EQ(message().first, 2);
    EXPECT_EQ(members("/Z1"), (Names{"/E1", "/E2", "/P1"}));
}

TEST_F(ElementOrdering, SecondaryListsHoldMembersOfOtherOwners) {
    // The raw position 1 means after the world's first member, so the new element follows /S1. The
    // group made inside it starts empty, and its list shows only what is inserted below.
    DB_Element groups = element("world")->mrbCreate(1, noun("GPWL"));
    ASSERT_TRUE(groups.isOK()) << DB_ElementActual::returnError().Format();
    const DB_Element group = groups->mrbCreate(0, noun("GROU"));
    ASSERT_TRUE(group.isOK()) << DB_ElementActual::returnError().Format();

    ASSERT_TRUE(element("/E2")->insertIntoSecondaryListBeforeFirst(group)) << DB_ElementActual::returnError().Format();
    ASSERT_TRUE(element("/P1")->insertIntoSecondaryListAfterLast(group));
    // The group is named as well as the neighbour, because the neighbour's own owner is a
    // different list: /E2 still belongs to /Z1.
    ASSERT_TRUE(element("/E1")->insertIntoSecondaryListBefore(element("/E2"), group));
    ASSERT_TRUE(element("/B1")->insertIntoSecondaryListAfter(element("/E1"), group));
    // The list grows from /E2 to /E2, /P1, then gets /E1 in front, then /B1 behind /E1. /B1 may
    // stand beside /P1 here even though /P1 owns it.
    EXPECT_EQ(members(group), (Names{"/E1", "/B1", "/E2", "/P1"}));

    // A position member the list lacks: the kernel's refusal, nothing added.
    EXPECT_FALSE(element("/B2")->insertIntoSecondaryListBefore(element("/S1"), group));
    EXPECT_EQ(message().first, 6);
    EXPECT_EQ(members(group).size(), 4u);

    // Out of the secondary list; its own owner keeps it.
    ASSERT_TRUE(element("/E2")->removeFromSecondaryList(group)) << DB_ElementActual::returnError().Format();
    EXPECT_EQ(members(group), (Names{"/E1", "/B1", "/P1"}));
    EXPECT_EQ(members("/Z1"), (Names{"/E1", "/E2", "/P1"}));
    EXPECT_EQ(element("/E2")->owner(), element("/Z1"));
    // A second removal finds no entry to take out and is refused, so removing is not something to
    // repeat blindly.
    EXPECT_FALSE(element("/E2")->removeFromSecondaryList(group));
    EXPECT_EQ(message().first, 2);
}

TEST_F(ElementOrdering, CopiesTakeAttributesAndWholeHierarchies) {
    ASSERT_TRUE(element("/E1")->putAtt(*ATT_DESC, std::string("pump"))) << DB_ElementActual::returnError().Format();
    ASSERT_TRUE(element("/E2")->copyFrom(element("/E1"), false, false)) << DB_ElementActual::returnError().Format();
    EXPECT_EQ(element("/E2")->getString(*ATT_DESC, 0), "pump");
    // The description was copied but the name was not: /E2 is still found and named as before.
    EXPECT_EQ(named(element("/E2")), "/E2");

    // The branch is created as a sibling behind /B2 and has the type of the source, which the
    // whole copy requires, as the refusal at the end shows.
    DB_Element copy = element("/B2")->createAfter(NOUN_BRAN);
    ASSERT_TRUE(copy.isOK()) << DB_ElementActual::returnError().Format();
    // The two texts rename the copies: B1 in a source name becomes B3, so /B1C1 is copied as
    // /B3C1.
    ASSERT_TRUE(copy->copyAllFrom(element("/B1"), "B1", "B3")) << DB_ElementActual::returnError().Format();
    std::vector<std::string> names;
    std::vector<const DB_Noun*> types;
    // The walk ends when the step from the last member gives a null element, for which isOK is
    // false.
    for (DB_Element member = copy->mrbFirstMember(); member.isOK(); member = member->mrbNext()) {
        names.push_back(member->getString(*ATT_NAME, 0));
        types.push_back(member->type());
    }
    EXPECT_EQ(names, (Names{"/B3C1", "/B3C2", "/B3C3"}));
    EXPECT_EQ(types, (std::vector<const DB_Noun*>{element("/B1C1")->type(), element("/B1C2")->type(),
                                                  element("/B1C3")->type()}));
    // The source must keep its components, which tells a copy from a move.
    EXPECT_EQ(members("/B1"), (Names{"/B1C1", "/B1C2", "/B1C3"}));

    // A copy onto an element of another type is refused with the copy's
    // status and copies nothing.
    EXPECT_FALSE(element("/E2")->copyAllFrom(element("/B1"), "", ""));
    EXPECT_EQ(message().first, 2);
    // /E2 had no members before, so an empty list proves that the refused copy left none behind.
    EXPECT_TRUE(members("/E2").empty());
}

}  // namespace
}  // namespace krv::testing
