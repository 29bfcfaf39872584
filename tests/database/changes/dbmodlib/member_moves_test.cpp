// Include, reorder, insertion and removal on the fixture's design database
// (/Z1 > /E1 > /E1X, /E2, /P1 > /B1 > /B1C1, /B1C2, /B1C3; /B2): what moves,
// what each refusal answers, and that a refusal moves nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/changes/element_changes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// These tests move members between and within owners and compare the resulting lists as plain
// text. Each step first calls at() to set the owner and the position in its list, because the
// calls under test work relative to both. Then one call moves, inserts or removes an element, its
// status is compared, and members() renders the list. Within a test the steps build on one
// another, so removing or reordering one changes what the later ones expect.
constexpr int32_t kNext = kDbDirectionForward;
constexpr int32_t kPrevious = kDbDirectionBackward;

class MemberMoves : public DesignDatabase {
protected:
    // Turns the owner's member list into names in list order, such as "/B2C1 /B1C2 /B2C2". Each
    // member's reference is compared with those of the listed names. One that matches none appears
    // as " ?", so an unexpected element fails the comparison instead of being passed over. An
    // owner without members gives an empty string.
    std::string members(std::string_view owner) const {
        std::string text;
        for (const ElementWords& m : members_of(words(owner))) {
            bool found = false;
            for (const char* name : {"/E1", "/E1X", "/E2", "/P1", "/B1", "/B2", "/B1C1", "/B1C2", "/B1C3", "/B2C1",
                                     "/B2C2", "/Z1", "/S1"}) {
                if (words(name) == m) {
                    text += (text.empty() ? "" : " ") + std::string(name);
                    found = true;
                }
            }
            if (!found) text += " ?";
        }
        return text;
    }
    // The owner current, its list position on the member (none: before the
    // first).
    void at(std::string_view owner, std::string_view member = {}) {
        DGOTO(words(owner));
        // DFINDF goes onto the member and DRETUR comes back up to the owner, which leaves the
        // owner's list position on that member. Without a member, DGOTO alone leaves the position
        // before the first.
        if (!member.empty()) {
            DFINDF(kDbDirectionFromStart, kDbSettingReference, words(member));
            DRETUR();
        }
        ASSERT_EQ(db_last_error(), 0);
    }
    // The status starts at -1, which no test expects, so a call that never sets it is noticed.
    int32_t include(std::string_view element, std::string_view type, int32_t direction = kNext) {
        int32_t status = -1;
        INCLUD(words(element), pack_name(type), direction, status);
        return status;
    }
    int32_t reorder(std::string_view element, std::string_view type, int32_t direction) {
        int32_t status = -1;
        REORDE(words(element), pack_name(type), direction, status);
        return status;
    }
};

// With the position on /B2C1 the included element lands directly after it, between /B2C1 and
// /B2C2. With the direction from the end it goes last, although the position is then before the
// first member.
TEST_F(MemberMoves, IncludeMovesTheElementFromItsOwner) {
    at("/E2");
    EXPECT_EQ(include("/E1X", "BOX"), 0);
    EXPECT_EQ(kernel_current(), words("/E2")) << "the new owner stays current";
    EXPECT_EQ(members("/E2"), "/E1X");
    EXPECT_EQ(members("/E1"), "");
    at("/E2");
    EXPECT_EQ(include("/E1X", "BOX"), 856) << "already a member";
    at("/B2", "/B2C1");
    EXPECT_EQ(include("/B1C2", "VALV"), 0);
    EXPECT_EQ(members("/B2"), "/B2C1 /B1C2 /B2C2");
    at("/B2");
    EXPECT_EQ(include("/B1C3", "FLAN", kDbDirectionFromEnd), 0);
    EXPECT_EQ(members("/B2"), "/B2C1 /B1C2 /B2C2 /B1C3");
    EXPECT_EQ(members("/B1"), "/B1C1");
}

TEST_F(MemberMoves, IncludeRefusalsMoveNothing) {
    // Below itself, or into itself.
    at("/E1");
    // /E1 lies below /Z1, so taking /Z1 in would make a loop in the tree. The element itself as
    // its own owner gets the same answer.
    EXPECT_EQ(include("/Z1", "ZONE"), 858);
    at("/Z1");
    EXPECT_EQ(include("/Z1", "ZONE"), 858);
    EXPECT_EQ(members("/S1"), "/Z1");
    // The kernel refuses the type: the element goes back to its old place,
    // in the middle of its list or at its end.
    at("/E1");
    EXPECT_EQ(include("/B1C2", "VALV"), 851);
    EXPECT_EQ(members("/B1"), "/B1C1 /B1C2 /B1C3");
    at("/E1");
    EXPECT_EQ(include("/B1C3", "FLAN"), 851);
    EXPECT_EQ(members("/B1"), "/B1C1 /B1C2 /B1C3");
    at("/E1");
    // This is the remaining place, the first in the list. There is no earlier member to put the
    // element back behind, yet the order must come out unchanged.
    EXPECT_EQ(include("/B1C1", "ELBO"), 851);
    EXPECT_EQ(members("/B1"), "/B1C1 /B1C2 /B1C3");
    EXPECT_EQ(members("/E1"), "/E1X");
    EXPECT_EQ(kernel_current(), words("/E1"));
}

// Each reorder starts from the list the one before left. /B1C3 goes before /B1C1, then back behind
// /B1C2, then /B1C1 goes to the end and returns to the front. The list thus ends as it began,
// which the two refusals at the end rely on for their comparison.
TEST_F(MemberMoves, ReorderMovesBesideTheMemberAtThePosition) {
    at("/B1", "/B1C1");
    EXPECT_EQ(reorder("/B1C3", "FLAN", kPrevious), 0);
    EXPECT_EQ(members("/B1"), "/B1C3 /B1C1 /B1C2");
    at("/B1", "/B1C3");
    EXPECT_EQ(reorder("/B1C3", "FLAN", kNext), 0) << "next to itself";
    EXPECT_EQ(members("/B1"), "/B1C3 /B1C1 /B1C2");
    at("/B1", "/B1C2");
    EXPECT_EQ(reorder("/B1C3", "FLAN", kNext), 0);
    EXPECT_EQ(members("/B1"), "/B1C1 /B1C2 /B1C3");
    at("/B1", "/B1C3");
    EXPECT_EQ(reorder("/B1C1", "ELBO", kNext), 0) << "after the last";
    EXPECT_EQ(members("/B1"), "/B1C2 /B1C3 /B1C1");
    at("/B1");
    EXPECT_EQ(reorder("/B1C1", "ELBO", kDbDirectionFromStart), 0) << "no member at the position";
    EXPECT_EQ(members("/B1"), "/B1C1 /B1C2 /B1C3");
    at("/B1", "/B1C1");
    EXPECT_EQ(reorder("/B2C1", "FLAN", kNext), 855) << "not a member";
    at("/B1C1");
    EXPECT_EQ(reorder("/B2C1", "FLAN", kNext), 855) << "no members at all";
    EXPECT_EQ(members("/B1"), "/B1C1 /B1C2 /B1C3");
}

// REMOV2 takes a member out of its list without destroying it, so the same reference can be
// inserted again afterwards. The test does this twice, once through INSER2 and once through the
// kernel call.
TEST_F(MemberMoves, InsertAndRemoveLeaveTheOwnerAlone) {
    at("/B1");
    int32_t status = -1;
    REMOV2(words("/B1"), status);
    EXPECT_EQ(status, 0) << "the current element itself: nothing";
    REMOV2(words("/B2C1"), status);
    EXPECT_EQ(status, 855);
    REMOV2(words("/B1C2"), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(members("/B1"), "/B1C1 /B1C3");
    at("/B1", "/B1C1");
    INSER2(words("/B1C2"), pack_name("VALV"), kNext, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(members("/B1"), "/B1C1 /B1C2 /B1C3");
    at("/B1");
    // The position is before the first member this time, so /B1C2 is not beside it. It is still
    // refused, which shows that the whole list counts and not just the neighbour.
    INSER2(words("/B1C2"), pack_name("VALV"), kNext, status);
    EXPECT_EQ(status, 856);
    REMOV2(words("/B1C2"), status);
    EXPECT_EQ(status, 0);
    at("/B1");
    // MDINSE has no status argument, so its outcome is read from the kernel's error state. From
    // the end it puts the element last, behind /B1C3, and not back in its old place.
    MDINSE(kDbDirectionFromEnd, words("/B1C2"));
    EXPECT_EQ(db_last_error(), 0);
    db_clear_error();
    EXPECT_EQ(members("/B1"), "/B1C1 /B1C3 /B1C2");
}

}  // namespace
}  // namespace krv::testing
