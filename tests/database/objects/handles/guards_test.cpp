// The kernel's current element and list position survive every element
// operation, failing ones included, and the guards bring them back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/ce_guard.h"
#include "database/objects/current_element_memo.h"
#include "database/objects/design_fixture.h"
#include "database/objects/position_guard.h"
#include "geometry/values/d3_point_vector.h"

namespace krv::testing {
namespace {

using Position = std::array<int32_t, 2>;
constexpr Position kBeforeFirst{-1, 3};  // the number is the member count
// All three places share the second number, so the first one, -1, 0 or 1, is what tells them
// apart; the checks compare the whole pair.
constexpr Position kOnThird{0, 3};
constexpr Position kAtEnd{1, 3};

// Tests put the kernel on /Z1 with place_on_zone, then read attributes or wander off, and compare
// kernel_current and kernel_position with what they had before. Both are needed: the same element
// can be current with a different list position.
class KernelPlace : public DesignDatabase {
protected:
    // /Z1 current with its list position as given.
    void place_on_zone(const Position& position) {
        // Going to the element is enough for kBeforeFirst, which takes neither branch below. The
        // kernel must stand on /Z1 before they run, as both work on the current element's list.
        ASSERT_TRUE(db_go_to_element(words("/Z1")));
        if (position == kOnThird) {
            // db_move_down makes the third member current, and db_return climbs back to /Z1 with
            // the list position left on that member, which gives {0, 3}.
            ASSERT_TRUE(db_move_down(kDbDirectionFromStart, 3) && db_return());
        }
        if (position == kAtEnd) {
            ASSERT_TRUE(db_set_end_of_list());
        }
        // Checks the starting place itself, so that a wrong setup is not mistaken for an operation
        // that moved something. ASSERT needs a function returning void, and a failure leaves just
        // this helper.
        ASSERT_EQ(kernel_current(), words("/Z1"));
        ASSERT_EQ(kernel_position(), position);
    }

    // Somewhere else: inside the branch /B1, on its second member.
    void wander() {
        // Changes the current element and also the stack, which ends up holding /B1 with its
        // second member /B1C2 above it.
        ASSERT_TRUE(db_go_to_element(words("/B1")));
        ASSERT_TRUE(db_move_down(kDbDirectionFromStart, 2));
    }

    struct Operation {
        // Printed when a check fails, since the loop that runs the operations has no other way to
        // tell them apart.
        std::string name;
        std::function<void()> run;
    };

    // Builds the list afresh on each call. The lambdas capture by value because they outlive the
    // local handles; each copy shares its element's record and keeps it in use until the list is
    // destroyed.
    std::vector<Operation> operations() const {
        const DB_Element e1 = element("/E1");
        // Takes the reference words of /B1C2 but adds the type NOUN_TUBI, so this handle asks for
        // the tube and not for the component itself.
        const DB_Element tube{DB_Ref(words("/B1C2")[0], words("/B1C2")[1], NOUN_TUBI)};
        // Keeps the first word of /E1 and pairs it with a second word that no element has, so the
        // reference is not null but leads nowhere.
        const DB_Element dangling{DB_Ref(words("/E1")[0], 999999)};
        const DB_Element null;
        // Results are cast to void because these operations are judged by the place they leave the
        // kernel in, whether they succeed or fail.
        return {
            {"type", [=] { (void)e1->type(); }},
            {"hard type", [=] { (void)e1->hardType(); }},
            {"key", [=] { (void)e1->hashValue(); }},
            {"database number", [=] { (void)e1->dbno(); }},
            {"valid", [=] { (void)e1->isValid(); }},
            {"valid tube", [=] { (void)tube->isValid(); }},
            {"valid dangling", [=] { (void)dangling->isValid(); }},
            {"valid null", [=] { (void)null->isValid(); }},
            {"type of dangling", [=] { (void)dangling->type(); }},
            {"name", [=] { (void)e1->getString(*ATT_NAME); }},
            {"full name", [=] { (void)e1->asPrintString(); }},
            {"typed name", [=] { (void)e1->getString(*ATT_NAMTYP); }},
            {"position", [=] {
                 D3_Point p;
                 (void)e1->getAtt(*ATT_POS, p);
             }},
            {"missing attribute", [=] { (void)e1->getBool(*ATT_TEXIST); }},
            {"real into integer", [=] {
                 int value = 0;
                 (void)e1->getAtt(*ATT_POS, value);
             }},
            {"count too small", [=] {
                 double values[2] = {};
                 // The count goes in as the room in the array: 2 here, while a position has three
                 // coordinates.
                 int count = 2;
                 (void)e1->getAtt(*ATT_POS, values, count);
             }},
            {"null element read", [=] { (void)null->getString(*ATT_NAME); }},
            {"dangling read", [=] { (void)dangling->getInt(*ATT_OWNER); }},
            {"owner", [=] { (void)e1->getElement(*ATT_OWNER); }},
            {"tube type", [=] { (void)tube->getString(*ATT_NAMTYP); }},
        };
    }

    void expect_operations_keep(const Position& position) {
        // The place is not set again between operations. Once one of them moves it, the later ones
        // report failures too, so the first name printed is the one to look at. The handles are
        // looked up after the place was set, so a lookup that moved the kernel would show under
        // the first name.
        for (const Operation& operation : operations()) {
            operation.run();
            EXPECT_EQ(kernel_current(), words("/Z1")) << operation.name;
            EXPECT_EQ(kernel_position(), position) << operation.name;
        }
    }
};

TEST_F(KernelPlace, ElementOperationsLeaveTheCurrentElementAndPositionAlone) {
    // Each round sets the place anew, so a failure at one position does not carry over into the
    // next.
    for (const Position& position : {kBeforeFirst, kOnThird, kAtEnd}) {
        place_on_zone(position);
        expect_operations_keep(position);
    }
}

TEST_F(KernelPlace, OperationsOnAClosedDatabaseFailAndMoveNothing) {
    // Looked up while the database is still open; the handle outlives the closing and is what the
    // calls below use.
    const DB_Element e1 = element("/E1");
    close_design();
    // Read after closing, so that the comparison at the end covers the element calls and not the
    // effect of closing.
    const ElementWords before = kernel_current();
    EXPECT_FALSE(e1->isValid());
    // The error is read straight after isValid, before the other failing calls can set their own.
    EXPECT_EQ(DB_ElementActual::returnError().ModuleNumber(), 2);
    EXPECT_EQ(DB_ElementActual::returnError().MessageNumber(), 202);
    EXPECT_EQ(e1->type(), NOUN_UNKNOWN);
    EXPECT_EQ(e1->getString(*ATT_NAME), "");
    int value = 7;
    EXPECT_FALSE(e1->getAtt(*ATT_OWNER, value));
    EXPECT_EQ(kernel_current(), before);
}

TEST_F(KernelPlace, ThePositionGuardAndTheMemoRestoreEachListPosition) {
    for (const Position& position : {kBeforeFirst, kOnThird, kAtEnd}) {
        place_on_zone(position);
        {
            // The inner block ends the guard's life, and its destructor puts the place back before
            // the checks that follow.
            DB_PositionGuard guard;
            wander();
        }
        EXPECT_EQ(kernel_current(), words("/Z1"));
        EXPECT_EQ(kernel_position(), position);

        // The memo records the place when it is built, so it has to come after the guard has
        // brought /Z1 back.
        const DB_CurrentElementMemo memo;
        EXPECT_EQ(memo.reference(), DB_Ref(words("/Z1")[0], words("/Z1")[1]));
        // Two rounds show that restoring does not use up the memo: the second wander is undone
        // from the same record.
        for (int again = 0; again < 2; ++again) {
            wander();
            memo.restore();
            EXPECT_EQ(kernel_current(), words("/Z1"));
            EXPECT_EQ(kernel_position(), position);
        }
    }
}

TEST_F(KernelPlace, AGuardOfNothingCurrentLeavesNothingCurrent) {
    ASSERT_TRUE(db_destroy_stack(-1));
    const ElementWords nothing = kernel_current();  // at most the database
    // The second word being 0 shows that no element is current; the first may still name the
    // database, so the check at the end compares the whole pair.
    ASSERT_EQ(nothing[1], 0);
    {
        DB_PositionGuard guard;
        wander();
    }
    EXPECT_EQ(kernel_current(), nothing);
}

TEST_F(KernelPlace, TheStackAndElementGuardsBringTheElementBack) {
    // The stack guard brings the whole stack back: the member reached from
    // /B1 and /B1 below it.
    wander();
    {
        DB_StackGuard guard;
        place_on_zone(kOnThird);
    }
    EXPECT_EQ(kernel_current(), words("/B1C2"));
    // One step up from /B1C2 must land on /B1. That would fail if the guard had brought back the
    // member without the stack below it.
    ASSERT_TRUE(db_return());
    EXPECT_EQ(kernel_current(), words("/B1"));

    wander();
    {
        DB_CEGuard guard;
        place_on_zone(kOnThird);
    }
    // For this guard just the current element is checked, not the stack below it or the list
    // position.
    EXPECT_EQ(kernel_current(), words("/B1C2"));
}

}  // namespace
}  // namespace krv::testing
