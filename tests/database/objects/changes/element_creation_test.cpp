// Creation, deletion and the stored tree on the design database: where new
// members go, what a deletion takes with it, what each stored step finds, and
// that the kernel's current element and list position stay as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_element.h"
#include "kernel_values.h"
#include "runtime/messages/mr_message.h"

namespace krv::testing {
namespace {

// Creates, deletes and steps through elements by their handles, and compares the outcome with the
// member lists the kernel holds. place_kernel brings the current element and list position into a
// known state before a call, and expect_kernel_placed checks afterwards that the call moved
// neither. The two share placed_owner, so a check refers to the latest placing. Refusals are read
// from one shared message, which is why each is looked at straight after the call that caused it.
class ElementCreation : public DesignDatabase {
protected:
    // The routine layer's current element: the owner (/P1 unless said) with
    // its list position on its second member.
    void place_kernel(std::string_view owner = "/P1") {
        placed_owner = owner;
        ASSERT_TRUE(db_go_to_element(words(owner)));
        // Going down to member 2 and returning leaves the owner current with its list position at
        // 2, the {0, 2} checked later. The owner therefore needs at least two members: /P1 has two
        // and /Z1 three.
        ASSERT_TRUE(db_move_down(kDbDirectionFromStart, 2));
        ASSERT_TRUE(db_return());
    }
    void expect_kernel_placed(const std::string& what) {
        EXPECT_EQ(kernel_current(), words(placed_owner)) << what;
        EXPECT_EQ(kernel_position(), (std::array<int32_t, 2>{0, 2})) << what;
    }
    static ElementWords words_of(const DB_Element& element) { return {element->ref()[0], element->ref()[1]}; }
    static const MR_Message& error() { return DB_ElementActual::returnError(); }

    // A view and not a copy: the text given to place_kernel must live until the last check, as a
    // string literal does.
    std::string_view placed_owner;
};

TEST_F(ElementCreation, NewMembersGoWhereTheirPositionSays) {
    struct Case {
        std::string what;
        bool raw;
        int n;
        // Counted from 0, while n counts members from 1.
        std::size_t expected_index;  // in /Z1's list of three, with the new one
    };
    // The two calls read n differently. On /E1, /E2, /P1, create with 3 puts the new element
    // before the third member, at index 2, while mrbCreate with 3 puts it after the third, at
    // index 3. A number past the end appends in both, and so does 0 or less in create.
    const std::vector<Case> cases{
        {"create 1: first", false, 1, 0},
        {"create 3: before the third", false, 3, 2},
        {"create beyond the last: last", false, 9, 3},
        {"create 0: last", false, 0, 3},
        {"create -2: last", false, -2, 3},
        {"mrbCreate 1: second", true, 1, 1},
        {"mrbCreate 3: after the last", true, 3, 3},
        {"mrbCreate beyond the last: last", true, 9, 3},
    };
    for (const Case& c : cases) {
        place_kernel();
        DB_Element z1 = element("/Z1");
        DB_Element made = c.raw ? z1->mrbCreate(c.n, NOUN_EQUI) : z1->create(c.n, NOUN_EQUI);
        ASSERT_FALSE(made.isNull()) << c.what << " " << error().Format();
        expect_kernel_placed(c.what);
        EXPECT_EQ(made->type(), NOUN_EQUI) << c.what;
        const std::vector<ElementWords> members = members_of(words("/Z1"));
        ASSERT_EQ(members.size(), 4U) << c.what;
        EXPECT_EQ(members[c.expected_index], words_of(made)) << c.what;
        // Takes the list back to three members, since every row's index is worked out from that
        // length; without it the second row would find five.
        ASSERT_TRUE(made->mrbDelete()) << c.what;
    }
}

TEST_F(ElementCreation, CreationRefusals) {
    DB_Element z1 = element("/Z1");
    // The calls made through this null handle are intended: they answer with a null element and
    // record message 202.
    DB_Element null;
    struct Case {
        std::string what;
        // Held as a function so that the creation runs inside the loop, after the kernel has been
        // placed, and not while the table is built.
        std::function<DB_Element()> create;
        int module;
        int number;
    };
    // The same impossible box gives 2, 868 through create but 6, 4 through mrbCreate, so the raw
    // call needs rows of its own.
    const std::vector<Case> cases{
        {"no type", [&] { return z1->create(1, nullptr); }, 2, 166},
        {"the unknown type", [&] { return z1->create(1, NOUN_UNKNOWN); }, 2, 166},
        {"a type the owner cannot hold", [&] { return z1->create(1, NOUN_BOX); }, 2, 868},
        {"a type of no schema", [&] { return z1->createSameref(1, NOUN_TUBI, DB_Ref(0, 0)); }, 2, 165},
        {"from the null element", [&] { return null->create(1, NOUN_EQUI); }, 2, 202},
        {"raw, from the null element", [&] { return null->mrbCreate(1, NOUN_EQUI); }, 2, 202},
        {"raw, a type the owner cannot hold", [&] { return z1->mrbCreate(1, NOUN_BOX); }, 6, 4},
    };
    for (const Case& c : cases) {
        place_kernel();
        EXPECT_TRUE(c.create().isNull()) << c.what;
        EXPECT_EQ(error().ModuleNumber(), c.module) << c.what;
        EXPECT_EQ(error().MessageNumber(), c.number) << c.what;
        expect_kernel_placed(c.what);
    }
    EXPECT_EQ(members_of(words("/Z1")).size(), 3U) << "nothing was created";
}

TEST_F(ElementCreation, ATopLevelElementAndAGivenReference) {
    // This call takes a database number in place of an owner, so the element it makes has a null
    // owner.
    const DB_Element world = DB_ElementActual::mrbCreateNull(kDesignDbno, NOUN_WORL);
    ASSERT_FALSE(world.isNull()) << error().Format();
    EXPECT_EQ(world->type(), NOUN_WORL);
    EXPECT_TRUE(world->mrbOwner().isNull());
    EXPECT_TRUE(DB_ElementActual::mrbCreateNull(999, NOUN_WORL).isNull());
    EXPECT_EQ(error().ModuleNumber(), 6);

    // The reference of a deleted element is free to be given again.
    const ElementWords e2 = words("/E2");
    // /E2 has no members, which matters because mrbDelete refuses an element that has some.
    ASSERT_TRUE(element("/E2")->mrbDelete());
    // The deletion leaves /E1 and /P1, so position 2 means before /P1, and the element lands where
    // the old /E2 stood.
    const DB_Element again = element("/Z1")->createSameref(2, NOUN_EQUI, ref("/E2"));
    ASSERT_FALSE(again.isNull()) << error().Format();
    EXPECT_EQ(words_of(again), e2);
    EXPECT_EQ(members_of(words("/Z1")), (std::vector<ElementWords>{words("/E1"), e2, words("/P1")}));
}

TEST_F(ElementCreation, DeletionTakesTheMembersAlongAndRefusesTubes) {
    const ElementWords b1 = words("/B1");
    // The handle carries /B1's own reference and differs from the branch by its type alone. A
    // deletion that overlooked the type would take the branch, so /B1 is checked to be still
    // reachable afterwards.
    DB_Element tube{DB_Ref(b1[0], b1[1], NOUN_TUBI)};
    place_kernel();
    EXPECT_FALSE(tube->elDelete());
    EXPECT_EQ(error().MessageNumber(), 379);
    EXPECT_TRUE(kernel_reaches(b1));

    // /P1's second member is deleted while the kernel's list position is on it.
    place_kernel();
    EXPECT_TRUE(element("/B2")->elDelete()) << error().Format();
    // Only the current element is compared, because the member that the list position stood on is
    // gone.
    EXPECT_EQ(kernel_current(), words("/P1"));
    for (const char* gone : {"/B2", "/B2C1", "/B2C2"}) EXPECT_FALSE(kernel_reaches(words(gone))) << gone;
    EXPECT_EQ(members_of(words("/P1")), std::vector<ElementWords>{b1});

    place_kernel("/Z1");
    EXPECT_FALSE(element("/B2")->elDelete()) << "already gone";
    EXPECT_EQ(error().MessageNumber(), 202);
    // Unlike elDelete, which took the components of /B2 along, mrbDelete leaves an owner alone
    // until it is empty. That is why /E1X goes before /E1 below.
    EXPECT_FALSE(element("/E1")->mrbDelete()) << "the kernel keeps an element with members";
    EXPECT_EQ(error().ModuleNumber(), 6);
    EXPECT_TRUE(element("/E1X")->mrbDelete());
    EXPECT_TRUE(element("/E1")->mrbDelete());
    EXPECT_EQ(members_of(words("/Z1")), (std::vector<ElementWords>{words("/E2"), words("/P1")}));
    // The position is expected to remain the number 2, although /E1 has left the list and /E2 is
    // now its first member.
    expect_kernel_placed("after the deletions");

    EXPECT_FALSE(element("/E2")->changeTypeTo(NOUN_STRU)) << "EQUI and STRU are of no one change class";
    EXPECT_EQ(error().MessageNumber(), 704);
    EXPECT_EQ(element("/E2")->type(), NOUN_EQUI);
    EXPECT_TRUE(element("/E2")->purgeUDA());
    EXPECT_FALSE(DB_Element()->purgeUDA());
}

TEST_F(ElementCreation, StoredStepsFindWhatTheKernelHolds) {
    struct Case {
        std::string what;
        std::function<DB_Element()> step;
        std::string expected;  // empty: the null element
    };
    const std::vector<Case> cases{
        {"next of /E1", [&] { return element("/E1")->mrbNext(); }, "/E2"},
        {"next of the last", [&] { return element("/P1")->mrbNext(); }, ""},
        {"previous of /P1", [&] { return element("/P1")->mrbPrev(); }, "/E2"},
        {"previous of the first", [&] { return element("/E1")->mrbPrev(); }, ""},
        {"first member", [&] { return element("/B1")->mrbFirstMember(); }, "/B1C1"},
        {"last member", [&] { return element("/B1")->mrbLastMember(); }, "/B1C3"},
        {"member 2 from the start", [&] { return element("/B1")->mrbFindMember(kDbDirectionFromStart, 2); }, "/B1C2"},
        {"member 4 of three", [&] { return element("/B1")->mrbFindMember(kDbDirectionFromStart, 4); }, ""},
        {"first member of a leaf", [&] { return element("/E2")->mrbFirstMember(); }, ""},
        {"owner", [&] { return element("/B1C2")->mrbOwner(); }, "/B1"},
        {"owner of the world", [&] { return element("world")->mrbOwner(); }, ""},
        {"next of the world", [&] { return element("world")->mrbNext(); }, ""},
    };
    for (const Case& c : cases) {
        place_kernel();
        // The message outlives the call that set it, so it is cleared here for the check of 0
        // below to speak about this step alone.
        DB_ElementActual::returnError().Reset(true);
        const DB_Element found = c.step();
        if (c.expected.empty()) {
            EXPECT_TRUE(found.isNull()) << c.what;
        } else {
            EXPECT_EQ(words_of(found), words(c.expected)) << c.what;
        }
        // Running off the end of a list, or asking the world for its owner, is an ordinary answer:
        // a null element and no message.
        EXPECT_EQ(error().MessageNumber(), 0) << c.what << ": no error recorded";
        expect_kernel_placed(c.what);
    }
    DB_Element null;
    // Here the null result does come with a message, which tells a step from a null handle apart
    // from a step that found nothing.
    for (const auto& step : std::vector<std::function<DB_Element()>>{
             [&] { return null->mrbNext(); }, [&] { return null->mrbFirstMember(); }, [&] { return null->mrbOwner(); }}) {
        EXPECT_TRUE(step().isNull());
        EXPECT_EQ(error().MessageNumber(), 202);
    }
}

}  // namespace
}  // namespace krv::testing
