// Steps through member lists on the design tree: plain and component-list
// steps, siblings, the member after an element, and the list position.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "system/text/name_codes.h"
#include "tests/database/changes/krvdblib/list_directions.h"

namespace krv::testing {
namespace {

// The cases use /Z1, whose members are /E1, /E2 and /P1 in that order, and the branches under /P1.
class MemberSteps : public NavigationTree {
protected:
    // The owner current with its list position on the member.
    void on_member(std::string_view owner, std::string_view member) {
        // A branch needs the longer path through /P1, while /Z1 lies straight under /S1.
        if (owner == "/Z1") {
            descend({"/S1", "/Z1", member});
        } else {
            descend({"/S1", "/Z1", "/P1", owner, member});
        }
        // The return makes the owner current with its list position still on the member just left.
        // Going to the owner by reference would put the position at the start instead.
        ASSERT_NE(db_return(), 0);
    }
};

TEST_F(MemberSteps, StepsMoveDownFromTheListPositionAndStayOnTheOwnerAtTheListEnd) {
    struct Case {
        std::string_view label;
        std::function<void()> place;
        void (*step)(int32_t);
        int32_t direction;
        std::string_view reached;
        // In these cases the number equals the reached element's member count: 1 for /E1, which
        // holds /E1X, 3 for /Z1 and /B1, and 0 for the elements without members.
        std::array<int32_t, 2> position;  // of the element reached
    };
    // Running off either end lands on the owner, and the state tells which end it was: previous
    // from /E1 gives /Z1 at {-1, 3}, next from /P1 gives /Z1 at {1, 3}.
    const Case cases[] = {
        {"NATTA next from the start", [&] { go("/Z1"); }, NATTA, kNext, "/E1", {-1, 1}},
        {"NATTA next after a member", [&] { on_member("/Z1", "/E1"); }, NATTA, kNext, "/E2", {-1, 0}},
        {"NATTA previous after a member", [&] { on_member("/Z1", "/P1"); }, NATTA, kPrevious, "/E2", {-1, 0}},
        {"NATTA previous on the first", [&] { on_member("/Z1", "/E1"); }, NATTA, kPrevious, "/Z1", {-1, 3}},
        {"NATTA next on the last", [&] { on_member("/Z1", "/P1"); }, NATTA, kNext, "/Z1", {1, 3}},
        {"NATTA1 next", [&] { on_member("/B1", "/B1C1"); }, NATTA1, kNext, "/B1C2", {-1, 0}},
        {"NATTA1 previous on the first", [&] { on_member("/B1", "/B1C1"); }, NATTA1, kPrevious, "/B1", {-1, 3}},
        {"NATTA on an element without members", [&] { go("/B1C1"); }, NATTA, kNext, "/B1C1", {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.place();
        // Counted after the placing and before the step, so a stack the step saved and did not
        // give back would show as a difference.
        const int32_t in_use = stacks();
        c.step(c.direction);
        EXPECT_EQ(here(), c.reached);
        EXPECT_EQ(position(), c.position);
        EXPECT_EQ(stacks(), in_use);
        EXPECT_EQ(db_last_error(), 0);
    }
}

// A move by reference leaves one entry on the stack, so from there the step has to find the owner
// itself. Afterwards /Z1 lies below the sibling, just as it does after moves down.
TEST_F(MemberSteps, SiblingsAreFoundWhetherTheElementWasReachedByMovesOrByReference) {
    go("/E2");
    EXPECT_TRUE(CFIND(kNext));
    EXPECT_EQ(here(), "/P1");
    EXPECT_EQ(below(), "/Z1");

    descend({"/S1", "/Z1", "/E2"});
    EXPECT_TRUE(CFIND(kPrevious));
    EXPECT_EQ(here(), "/E1");
    EXPECT_EQ(below(), "/Z1");

    // With no sibling left the answer is false and the owner becomes current, as with the plain
    // steps. The world has no owner to go to and stays current without an error.
    go("/P1");
    EXPECT_FALSE(CFIND(kNext)) << "the last member";
    EXPECT_EQ(here(), "/Z1");

    go("world");
    EXPECT_FALSE(CFIND(kNext)) << "no owner";
    EXPECT_EQ(here(), "world");
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(MemberSteps, ComponentStepsCountTheImpliedTubeAfterAFlaggedElement) {
    // /B1 and /B1C1 carry the tube flag.
    const int32_t tube = name_code("TUBI");
    // An implied tube has no element of its own, so the pair of current element and sought type
    // tells where the caller stands: /B1C1 with ELBO is the elbow, /B1C1 with TUBI the tube after
    // it.
    struct Case {
        std::string_view at;
        std::string_view sought;  // the type the caller stands on
        int32_t direction;
        int32_t type;
        bool found;
        std::string_view reached;
    };
    // Forward along /B1 the stops are BRAN, tube at /B1, ELBO, tube at /B1C1, VALV; backwards they
    // come in reverse. Past the last member the type is 0, while before the first it is BRAN, both
    // with found false. /B2 has no flag, so /B2C1 steps back straight to the branch.
    const Case cases[] = {
        {"/B1", "BRAN", kNext, tube, true, "/B1"},
        {"/B1", "TUBI", kNext, name_code("ELBO"), true, "/B1C1"},
        {"/B1C1", "ELBO", kNext, tube, true, "/B1C1"},
        {"/B1C1", "TUBI", kNext, name_code("VALV"), true, "/B1C2"},
        {"/B1C3", "FLAN", kNext, 0, false, "/B1"},
        {"/B1C2", "VALV", kPrevious, tube, true, "/B1C1"},
        {"/B1C1", "TUBI", kPrevious, name_code("ELBO"), true, "/B1C1"},
        {"/B1C1", "ELBO", kPrevious, tube, true, "/B1"},
        {"/B2C1", "FLAN", kPrevious, name_code("BRAN"), false, "/B2"},
        {"/B1", "TUBI", kPrevious, name_code("BRAN"), false, "/B1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.at) + " on " + std::string(c.sought) + (c.direction == kNext ? " next" : " previous"));
        go(c.at);
        int32_t type = -1;
        // Both answers start at values the case does not expect, so a call that leaves them
        // unwritten fails.
        bool found = !c.found;
        NXTCMP(pack_name(c.sought), c.direction, true, type, found);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(here(), c.reached);
        EXPECT_EQ(db_last_error(), 0);
    }
}

TEST_F(MemberSteps, TheMemberAfterAnElementIsFoundWithoutMovingTheCurrentElement) {
    struct Case {
        std::string_view element;
        std::string_view after;
    };
    // A last member is followed by its owner, as /B1C3 by /B1. The branch /B1 is followed by its
    // first member and not by its sibling /B2, while /E1 goes to its sibling /E2 although it holds
    // /E1X.
    const Case cases[] = {
        {"/B1C1", "/B1C2"}, {"/B1C3", "/B1"}, {"/B1", "/B1C1"}, {"/E1", "/E2"}, {"/P1", "/Z1"},
    };
    descend({"/S1", "/Z1", "/E2"});
    for (const Case& c : cases) {
        // BACKTU replaces the reference in place, so each case starts from a fresh copy.
        std::array<int32_t, 2> reference = words(c.element);
        BACKTU(reference);
        EXPECT_EQ(name_of(reference), c.after) << c.element;
        EXPECT_EQ(here(), "/E2");
        EXPECT_EQ(below(), "/Z1");
    }
    std::array<int32_t, 2> null{0, 0};
    BACKTU(null);
    EXPECT_EQ(null, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(db_last_error(), 0);
}

// IBPPT numbers the states differently from position(): 1 is before the first, 0 on a member and 2
// after the last, where position() has -1, 0 and 1.
TEST_F(MemberSteps, ListPositionIsBeforeTheFirstAfterTheLastOrOnAMember) {
    go("/Z1");
    EXPECT_EQ(IBPPT(), 1);
    on_member("/Z1", "/E2");
    EXPECT_EQ(IBPPT(), 0);
    // From /E2, the middle member, DAFTER takes the position past the end of the list and not just
    // to the next member.
    DAFTER();
    EXPECT_EQ(IBPPT(), 2);
    go("/B1C1");
    EXPECT_EQ(IBPPT(), 1) << "an element without members";
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing
