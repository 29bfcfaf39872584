// The owner chain on the design tree: returns, climbs and owner questions,
// with where each leaves the current element and the navigation stack.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/navigation_fixture.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Checks the moves up the owner chain and the questions asked about it, on the tree of
// NavigationTree. Each test sets a starting place, by go for a direct jump or by descend for a
// stack built level by level, and then looks at the status, the current element, the list position
// and what lies below on the stack. Later tests write false owners into records to make cycles or
// a dead end, and compare answers with the memos on and off. The memo switches and the error
// callback are shared, so the tests that change them put them back.
class OwnerChain : public NavigationTree {};

TEST_F(OwnerChain, ReturnReachesTheOwnerWithItsListPositionOnTheElement) {
    struct Case {
        std::string_view element;
        std::string_view owner;
        int32_t place;            // the element's place among the owner's members
        std::string_view next;    // the sibling NATTA reaches afterwards
    };
    // The last column tells what the position is good for: from the owner a step forward reaches
    // the sibling after the element just left. /E2 leads to /P1, whereas /B2 is the last member of
    // its owner, so the step ends on /P1 itself.
    const Case cases[] = {
        {"/S1", "world", 1, "world"},
        {"/E2", "/Z1", 2, "/P1"},
        {"/B1C2", "/B1", 2, "/B1C3"},
        {"/B2", "/P1", 2, "/P1"},
    };
    for (const Case& c : cases) {
        // A jump by reference leaves no owners on the stack and a descent does. CRETUR must end in
        // the same state from either.
        for (const bool by_reference : {true, false}) {
            SCOPED_TRACE(std::string(c.element) + (by_reference ? " reached by reference" : " reached by moves"));
            if (by_reference) {
                go(c.element);
            } else if (c.element == "/S1") {
                descend({"/S1"});
            } else if (c.element == "/E2") {
                descend({"/S1", "/Z1", "/E2"});
            } else if (c.element == "/B1C2") {
                descend({"/S1", "/Z1", "/P1", "/B1", "/B1C2"});
            } else {
                descend({"/S1", "/Z1", "/P1", "/B2"});
            }
            // Taken before the move, so that a stack saved on the way and not released shows as a
            // higher number afterwards.
            const int32_t in_use = stacks();
            int32_t status = -1;
            CRETUR(status);
            EXPECT_EQ(status, 0);
            EXPECT_EQ(here(), c.owner);
            EXPECT_EQ(position(), (std::array<int32_t, 2>{0, c.place}));
            EXPECT_EQ(stacks(), in_use);
            EXPECT_EQ(db_last_error(), 0);
            NATTA(kDbDirectionForward);
            EXPECT_EQ(here(), c.next);
        }
    }
}

TEST_F(OwnerChain, ReturnFromTheWorldHasNoOwnerAndDoesNotMove) {
    go("world");
    int32_t status = -1;
    CRETUR(status);
    // No owner is a status of its own here, and it leaves no kernel error to clear.
    EXPECT_EQ(status, 2);
    EXPECT_EQ(here(), "world");
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(OwnerChain, ClimbsStopAtTheFirstElementThatPassesStartingWithTheCurrentOne) {
    // Lambdas without captures convert to the plain function pointer, which lets climbs with
    // different arguments share one table. The element in reached is the start itself when nothing
    // passes.
    struct Case {
        std::string_view label;
        std::string_view start;
        void (*climb)(int32_t&);
        int32_t status;
        std::string_view reached;
    };
    const Case cases[] = {
        {"CLIMB to a zone", "/B1C1", [](int32_t& s) { CLIMB(name_code("ZONE"), s); }, 0, "/Z1"},
        {"CLIMB on its own type", "/Z1", [](int32_t& s) { CLIMB(name_code("ZONE"), s); }, 0, "/Z1"},
        {"CLIMB from the world", "world", [](int32_t& s) { CLIMB(name_code("ZONE"), s); }, 2, "world"},
        {"CLIMB to a type not above", "/B2C2", [](int32_t& s) { CLIMB(name_code("EQUI"), s); }, 2, "/B2C2"},
        {"CLIMBA on a held position", "/B1C1", [](int32_t& s) { CLIMBA(name_code("POS"), s); }, 0, "/B1C1"},
        {"CLIMBA past branch and pipe", "/B1", [](int32_t& s) { CLIMBA(name_code("POS"), s); }, 0, "/Z1"},
        {"CLIMBS on the type word", "/B1C3", [](int32_t& s) { CLIMBS(name_code("BRAN"), s); }, 0, "/B1"},
        {"CLIMBM to one of a list", "/B2C2",
         [](int32_t& s) {
             // Both types are listed in this row and the next, and the count alone differs. With 2
             // the PIPE is seen and /P1 passes; with 1 just the EQUI is looked for, none lies
             // above, and the status is 2.
             const std::array<int32_t, 2> types{name_code("EQUI"), name_code("PIPE")};
             CLIMBM(types, 2, s);
         },
         0, "/P1"},
        {"CLIMBM counts only the first n", "/B2C2",
         [](int32_t& s) {
             const std::array<int32_t, 2> types{name_code("EQUI"), name_code("PIPE")};
             CLIMBM(types, 1, s);
         },
         2, "/B2C2"},
        {"CLEVEL to an owner of boxes", "/E1X", [](int32_t& s) { CLEVEL(name_code("BOX"), s); }, 0, "/E1"},
        {"CLEVEL to an owner of sites", "/Z1", [](int32_t& s) { CLEVEL(name_code("SITE"), s); }, 0, "world"},
        {"CLEVEL with no owner above", "/E1X", [](int32_t& s) { CLEVEL(name_code("GASK"), s); }, 1, "/E1X"},
        {"CLIMBC to a primary element", "/B1C2", [](int32_t& s) { CLIMBC(s); }, 0, "/P1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        go(c.start);
        const int32_t in_use = stacks();
        int32_t status = -1;
        c.climb(status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(here(), c.reached);
        EXPECT_EQ(stacks(), in_use) << "no saved stack is left behind";
        EXPECT_EQ(db_last_error(), 0);
    }
}

TEST_F(OwnerChain, ASuccessfulClimbKeepsTheStackItReachedAndAFailedOneBringsBackTheStart) {
    descend({"/S1", "/Z1", "/P1", "/B1", "/B1C2"});
    int32_t status = -1;
    CLIMB(name_code("PIPE"), status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(here(), "/P1");
    // Two levels were climbed, from /B1C2 by /B1 to /P1, and the list position belongs to the last
    // step: /B1 is the first member of /P1.
    EXPECT_EQ(position(), (std::array<int32_t, 2>{0, 1})) << "the list position on the branch climbed from";
    EXPECT_EQ(below(), "/Z1");

    descend({"/S1", "/Z1", "/P1", "/B1", "/B1C2"});
    CLIMB(name_code("EQUI"), status);
    // The descent was repeated because the first climb had used up its stack. A failed climb must
    // bring back that stack too, not just the element, so /B1 is again directly below.
    EXPECT_EQ(status, 2);
    EXPECT_EQ(here(), "/B1C2");
    EXPECT_EQ(below(), "/B1") << "the stack the climb started from";
}

TEST_F(OwnerChain, ClimbToPrimaryStopsAtTheTopWhenNoneIsPrimary) {
    go("world");
    int32_t status = -1;
    CLIMBC(status);
    EXPECT_EQ(status, 0) << "the world is primary";
    EXPECT_EQ(here(), "world");
}

TEST_F(OwnerChain, ReturnByReferenceGoesToTheOwnerWithTheListPositionAtItsStart) {
    descend({"/S1", "/Z1", "/P1", "/B1", "/B1C3"});
    int32_t status = -1;
    // The return value is true for failure: false comes with status 0 and true with status 1, as
    // the world shows below.
    EXPECT_FALSE(BRETUR(status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(here(), "/B1");
    // Unlike CRETUR, this way up does not place the list on the element it left, and the stack of
    // the descent is gone.
    EXPECT_EQ(position()[0], -1);
    EXPECT_EQ(below(), "none");

    go("world");
    EXPECT_TRUE(BRETUR(status));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(here(), "world");
}

TEST_F(OwnerChain, OwnerQuestionsLeaveTheCurrentElementAndItsStack) {
    struct Case {
        std::string_view p;
        std::string_view q;
        bool ancestor;
    };
    // Being an ancestor is strict, so an element does not count as its own; the order of the
    // arguments matters, as the last row turns the first relation round.
    const Case ancestors[] = {
        {"/Z1", "/B1C1", true}, {"world", "/E1X", true}, {"/B1C1", "/B1C1", false},
        {"/E1", "/B1C1", false}, {"/B1C1", "/Z1", false},
    };
    // A descent gives the stack an owner below the current element, so a question that disturbed
    // the stack would be noticed.
    descend({"/S1", "/Z1", "/P1", "/B2"});
    for (const Case& c : ancestors) {
        EXPECT_EQ(ISANCE(words(c.p), words(c.q)), c.ancestor) << c.p << " over " << c.q;
        EXPECT_EQ(here(), "/B2");
        EXPECT_EQ(below(), "/P1");
        EXPECT_EQ(db_last_error(), 0);
    }
    struct Common {
        std::string_view p;
        std::string_view q;
        std::string_view r;
        bool common;
    };
    // Here an element does count as lying under itself: /B1 and /B1C2 have /B1 in common,
    // whichever is given first. Both must lie under the third, so /E1 spoils the row with /P1.
    const Common commons[] = {
        {"/B1C1", "/B2C2", "/P1", true},  {"/B1", "/B1C2", "/B1", true},  {"/B1C2", "/B1", "/B1", true},
        {"/E1", "/B1C1", "/P1", false},   {"/E1X", "/B2", "/Z1", true},   {"/E1X", "/B2", "/E1", false},
    };
    for (const Common& c : commons) {
        EXPECT_EQ(COMOWN(words(c.p), words(c.q), words(c.r)), c.common) << c.p << ", " << c.q << " under " << c.r;
        EXPECT_EQ(here(), "/B2");
        EXPECT_EQ(below(), "/P1");
    }
    EXPECT_FALSE(ISANCE(words("/Z1"), std::array<int32_t, 2>{0, 0})) << "a null reference";
    EXPECT_EQ(here(), "/B2");
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(OwnerChain, OwnerWalksEndOnACycleOfOwners) {
    // A corrupt record: /S1 names /B1C1, which lies below it, as its owner.
    go("/S1");
    // Has to succeed before the record is written to. The span refers to the stored words, so the
    // assignments change the owner that later climbs will read.
    ASSERT_TRUE(db4_update_ce());
    const std::span<int32_t> record = db4_current_entry()->record();
    record[db4_record::kOwner] = words("/B1C1")[0];
    record[db4_record::kOwner + 1] = words("/B1C1")[1];

    descend({"/S1", "/Z1", "/P1", "/B2"});
    // From /Z1 the chain now runs /S1, /B1C1, /B1, /P1 and back to /Z1. /E1 is not on it, so the
    // walk must notice that it has gone round and answer false instead of going on for ever.
    EXPECT_FALSE(ISANCE(words("/E1"), words("/Z1")));
    EXPECT_TRUE(ISANCE(words("/B1C1"), words("/Z1"))) << "the cycle puts it above";
    EXPECT_FALSE(COMOWN(words("/Z1"), words("/B2"), words("/E1X")));
    EXPECT_EQ(here(), "/B2");
    EXPECT_EQ(below(), "/P1");

    go("/Z1");
    int32_t status = -1;
    CLIMB(name_code("EQUI"), status);
    // A climb that breaks off gives 1, where one that merely finds no such type gives 2.
    EXPECT_EQ(status, 1) << "/S1 is not among the members of the owner it names";
    EXPECT_EQ(here(), "/Z1");

    // /B1 and /B1C1 owning each other, neither of them primary.
    go("/B1");
    ASSERT_TRUE(db4_update_ce());
    const std::span<int32_t> branch = db4_current_entry()->record();
    branch[db4_record::kOwner] = words("/B1C1")[0];
    branch[db4_record::kOwner + 1] = words("/B1C1")[1];
    go("/B1C2");
    CLIMBC(status);
    // From /B1C2 the owners are /B1 and /B1C1 in turn without end, so the climb must give up on
    // its own.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(OwnerChain, TheCurrentElementLiesInsideItselfOnlyWhereItsChainComesBack) {
    // /B1 and /B1C1 owning each other: the chain of /B1C2, owned by /B1,
    // goes round without coming back to it.
    go("/B1");
    // Two records would normally form a tree here: /B1 owns /B1C1. Turning the owner of /B1 round
    // closes a ring of just these two.
    ASSERT_TRUE(db4_update_ce());
    const std::span<int32_t> branch = db4_current_entry()->record();
    branch[db4_record::kOwner] = words("/B1C1")[0];
    branch[db4_record::kOwner + 1] = words("/B1C1")[1];
    // The ring members come back to themselves; /B1C2 and /B1C3 hang from it and do not, although
    // their climb goes round it.
    struct Case {
        std::string_view element;
        bool inside;
    };
    // Siblings in turn: the second is answered from what the first climbed.
    const Case cases[] = {{"/B1C1", true}, {"/B1", true},    {"/B1C2", false}, {"/B1C3", false},
                          {"/B2C1", false}, {"/B2C2", false}, {"/E1", false},   {"world", false}};
    // The answers must not depend on what is remembered, so all four settings of the two memos are
    // tried.
    for (const bool ending_kept : {true, false}) {
        for (const bool steps_kept : {true, false}) {
            set_owner_step_memos(steps_kept);
            set_ending_owner_memos(ending_kept);
            // The second round asks again with the memos already filled by the first, where they
            // are on.
            for (int round = 0; round < 2; ++round) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(std::string(c.element) + (steps_kept ? ", steps kept" : ", no steps kept") +
                                 (ending_kept ? ", endings kept" : ", no endings kept") + ", round " +
                                 std::to_string(round));
                    go(c.element);
                    // The two questions must agree when an element is asked about itself: ISANCE
                    // takes it on both sides, while current_inside_itself relies on it being
                    // current, hence the go before.
                    EXPECT_EQ(current_inside_itself(words(c.element)), c.inside);
                    EXPECT_EQ(ISANCE(words(c.element), words(c.element)), c.inside);
                    EXPECT_EQ(here(), c.element);
                    EXPECT_EQ(db_last_error(), 0);
                }
            }
        }
    }
    // Both memos are on again for the tests that follow.
    set_ending_owner_memos(true);
    set_owner_step_memos(true);
}

// Kept outside the test because the callback is a plain function and has no other place to count
// in.
int32_t error_reports = 0;

void count_report(int32_t, std::string_view, int32_t, std::span<const int32_t, 2>) { ++error_reports; }

TEST_F(OwnerChain, AnOwnerThatCannotBeReachedIsGoneToAgainWhenAskedAgain) {
    // /B1C2 names an owner that is not there. Asked from that owner first,
    // and then twice whether /B1C2 lies inside itself, each going to the
    // owner is made, fails and is reported, with the memos as without them.
    go("/B1C2");
    ASSERT_TRUE(db4_update_ce());
    // The first word is that of a real element, so only the second makes the reference one that
    // cannot be found.
    const std::array<int32_t, 2> missing{words("/B1")[0], 999999};
    const std::span<int32_t> record = db4_current_entry()->record();
    record[db4_record::kOwner] = missing[0];
    record[db4_record::kOwner + 1] = missing[1];
    // The callback is shared by the process; the old one is kept here and put back once the
    // counting is done.
    const DbErrorCallback before = db_callbacks().db_error_callback;
    db_callbacks().db_error_callback = count_report;
    std::vector<int32_t> reported;
    for (const bool kept : {true, false}) {
        set_owner_step_memos(kept);
        set_ending_owner_memos(kept);
        // Counted afresh for each setting, so that the two totals can be compared.
        error_reports = 0;
        // Asked first from the missing owner itself, so that a remembered ending is there, if one
        // is kept at all, when /B1C2 is asked about next.
        EXPECT_FALSE(ISANCE(missing, words("/Z1")));
        go("/B1C2");
        // The second asking is the point: a memo that took the failure for an answer would save a
        // report here and make the totals differ.
        for (int round = 0; round < 2; ++round) EXPECT_FALSE(current_inside_itself(words("/B1C2")));
        EXPECT_EQ(here(), "/B1C2");
        reported.push_back(error_reports);
    }
    db_callbacks().db_error_callback = before;
    set_ending_owner_memos(true);
    set_owner_step_memos(true);
    // Equal totals mean that the memos hide no failure. The check for more than 0 rules out two
    // settings that agree because nothing was reported.
    EXPECT_EQ(reported[0], reported[1]);
    EXPECT_GT(reported[1], 0);
}

}  // namespace
}  // namespace krv::testing
