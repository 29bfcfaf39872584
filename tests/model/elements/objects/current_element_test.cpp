// The current-element accessor on the fixture's design database: moves that
// make no kernel call when they cannot succeed, the bounds of its reads and
// writes, its failure values, and the element made current again when the
// accessor goes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/d3_point_vector.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "object_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kPosition = name_code("POS");
constexpr int32_t kLineReferences = name_code("LCNFA");

// Whether a kernel call was made while the action ran: the call ring moves
// on, or its newest slot is written again.
template <typename Action>
bool calls_kernel(Action action) {
    // The call slot due to be written next is marked with -7 and the position put back, so the
    // action starts from an unchanged ring. With the position at 4, slot 5 carries the mark; a
    // call during the action either moves the position or overwrites the mark. The modulo handles
    // a position at the end of the ring, where the next slot is slot 0.
    DbCallRing& ring = db_error_state().db_call_ring;
    const int32_t position = ring.position;
    DbCallSlot& newest = ring.advance();
    ring.position = position;
    newest.operation = -7;
    action();
    return ring.position != position || ring.slots[static_cast<std::size_t>((position + 1) % kDbRingSlots)].operation != -7;
}

// Adds nothing to the fixture but the name its tests are grouped under.
class CurrentElement : public ObjectDatabase {};

TEST_F(CurrentElement, MovesThatCannotSucceedCallNothing) {
    DB_CurrentElement current;
    // The inner check tests the answer and the outer one the cost: a null reference is refused
    // before the kernel is reached.
    EXPECT_FALSE(calls_kernel([&] { EXPECT_FALSE(current.gotoElement(DB_Ref())); }));
    // The counter-check: a real move must register, or the negative results around it would prove
    // nothing.
    EXPECT_TRUE(calls_kernel([&] { EXPECT_TRUE(current.gotoElement(object_ref("/C-VALV"))); }));
    std::array<float, 4> values{};
    // A count of 0 is refused without a kernel call, just as a null reference is.
    EXPECT_FALSE(calls_kernel([&] { EXPECT_FALSE(current.getRealArray(kPosition, values.data(), 0)); }));
    EXPECT_FALSE(current.getRealArray(kPosition, values.data(), 3)) << "a new element's position is unset";
    ASSERT_TRUE(current.putPosition(kPosition, D3_Point(4, 5, 6)));
    EXPECT_TRUE(current.getRealArray(kPosition, values.data(), 3));
    EXPECT_EQ(values[2], 6.0F);
    // A position holds three values, so asking for four fails although the array has room for
    // them.
    EXPECT_FALSE(current.getRealArray(kPosition, values.data(), 4)) << "fewer values than asked";
    // Unlike the null reference, this one looks usable and simply names no element. The line below
    // shows that /C-VALV is still current after the failure.
    EXPECT_FALSE(current.gotoElement(DB_Ref(77, 77)));
    EXPECT_EQ(DB_Ref(kernel_current()[0], kernel_current()[1]), object_ref("/C-VALV")) << "a failed move leaves the element current";
}

TEST_F(CurrentElement, TheElementCurrentAtTheStartComesBack) {
    DGOTO(words("/E1"));
    {
        // The inner block ends the accessor's life before the last check, as its destructor is
        // what moves the kernel back.
        DB_CurrentElement current;
        EXPECT_EQ(current.savedElement(), ref("/E1"));
        EXPECT_TRUE(current.gotoElement(ref("/E2")));
        // After two moves, the return must go to the element current at construction, /E1, not to
        // the one before the last move, /E2.
        EXPECT_TRUE(current.gotoElement(ref("/Z1")));
        EXPECT_EQ(kernel_current(), words("/Z1"));
    }
    EXPECT_EQ(kernel_current(), words("/E1"));
}

TEST_F(CurrentElement, MembersAreReadWithTheOwnerKeptCurrent) {
    DB_CurrentElement current;
    ASSERT_TRUE(current.gotoElement(ref("/B1")));
    DB_Ref member;
    EXPECT_TRUE(current.firstMember(&member));
    EXPECT_EQ(name_of(member), "/B1C1");
    // The reference is both input and output: the step starts from the member it holds and
    // replaces it with the neighbour. From /B1C1 this gives /B1C2, and stepping back from /B1C3
    // gives /B1C2 again.
    EXPECT_TRUE(current.nextMember(&member));
    EXPECT_EQ(name_of(member), "/B1C2");
    EXPECT_TRUE(current.lastMember(&member));
    EXPECT_EQ(name_of(member), "/B1C3");
    EXPECT_TRUE(current.previousMember(&member));
    EXPECT_EQ(name_of(member), "/B1C2");
    // Reading the members changed only the caller's reference; the owner never stopped being
    // current.
    EXPECT_EQ(kernel_current(), words("/B1"));
    ASSERT_TRUE(current.gotoElement(ref("/B1C1")));
    // /B1C1 has no members. The reference still held /B1C2 from the step back, so finding it null
    // shows that a failed read clears it.
    EXPECT_FALSE(current.firstMember(&member));
    EXPECT_TRUE(member.isNull());
    EXPECT_EQ(current.currentType(), name_code("ELBO"));
    DB_Ref owner;
    current.getOwner(&owner);
    EXPECT_EQ(name_of(owner), "/B1");
}

TEST_F(CurrentElement, ReadsAnswerTheirFailureValues) {
    DB_CurrentElement current;
    ASSERT_TRUE(current.gotoElement(object_ref("/C-VALV")));
    // SHOP is a valve's, the box's XLEN is not.
    EXPECT_FALSE(current.getLogicalAttribute(name_code("SHOP")));
    EXPECT_FALSE(current.getLogicalAttribute(name_code("XLEN")));
    // The same unreadable attribute answers true here and false above, so the choice of call
    // decides what a failure looks like.
    EXPECT_TRUE(current.getLogicalAttributeOrTrue(name_code("XLEN")));
    EXPECT_EQ(current.getIntAttribute(name_code("XLEN")), 0);
    EXPECT_EQ(current.getRealAttribute(name_code("XLEN")), 0.0);
    // The text, and the reference after it, start with values that are not their failure values,
    // so the test sees them being cleared.
    std::string text = "left";
    current.getTextAttribute(text, name_code("XLEN"));
    EXPECT_EQ(text, "");
    DB_Ref reference(5, 5);
    current.getRefAttribute(&reference, name_code("XLEN"));
    EXPECT_TRUE(reference.isNull());
    std::vector<DB_Ref> references{DB_Ref(1, 1)};
    // A failed array read differs from the single reads: it reports false and does not touch the
    // caller's list.
    EXPECT_FALSE(current.getRefArrayAttribute(name_code("XLEN"), references));
    EXPECT_EQ(references.size(), 1U) << "left as it was";
    EXPECT_TRUE(current.putLogicalAttribute(name_code("SHOP"), true));
    // Reading true after the write shows that the false at the start was the attribute's value,
    // not merely the answer for a failed read.
    EXPECT_TRUE(current.getLogicalAttribute(name_code("SHOP")));
    EXPECT_TRUE(current.putPosition(kPosition, D3_Point(1, 2, 3)));
    D3_Point point;
    EXPECT_TRUE(current.getPositionAttribute(kPosition, point));
    EXPECT_EQ(point, D3_Point(1, 2, 3));
    EXPECT_TRUE(current.getPosition(kPosition, point));
    EXPECT_EQ(point, D3_Point(1, 2, 3));
    current.getTextAttribute(text, name_code("NAME"));
    EXPECT_EQ(text, "/C-VALV");
    // Packing a name into a code and unpacking it gives back the same five letters.
    EXPECT_EQ(nameCodeText(name_code("RWELD")), "RWELD");
}

// The references written are bounded: more than the bound is written cut,
// and said to be.
TEST_F(CurrentElement, AReferenceListOverTheBoundIsWrittenCutAndRefused) {
    const DB_Ref holder = make("/E1", "TMPL", "/T1");
    DB_CurrentElement current;
    ASSERT_TRUE(current.gotoElement(holder));
    // Exactly 1000 references are still accepted, so the bound itself is allowed.
    const std::vector<DB_Ref> thousand(1000, ref("/E2"));
    EXPECT_TRUE(current.putRefListAttribute(kLineReferences, thousand));
    // Filled with /E1 where the first list held /E2, so the read below can tell the new list from
    // the old one.
    std::vector<DB_Ref> twelve_hundred(1200, ref("/E1"));
    // False does not mean that nothing changed: the first 1000 of the 1200 have replaced the
    // earlier list.
    EXPECT_FALSE(current.putRefArrayAttribute(kLineReferences, twelve_hundred.data(), 1200));
    std::vector<DB_Ref> read;
    EXPECT_TRUE(current.getRefArrayAttribute(kLineReferences, read));
    // Stops the test on a wrong size, because front and back must not be called on an empty list.
    ASSERT_EQ(read.size(), 1000U) << "the first thousand written";
    EXPECT_EQ(read.front(), ref("/E1"));
    EXPECT_EQ(read.back(), ref("/E1"));
    // The list form keeps the same bound as the pointer and count form.
    EXPECT_FALSE(current.putRefListAttribute(kLineReferences, twelve_hundred));
}

}  // namespace
}  // namespace krv::testing
