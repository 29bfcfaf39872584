// MR_Message as an object: placeholders of unset slots, slots outside 1..9,
// deep copies, element references, the routine layer's shared message and
// the last-error protocol.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_element.h"
#include "runtime/messages/message_fixture.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_buffer.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

// Nothing is added to the base fixture; the class only gives these tests a suite name of their
// own.
class MessageObject : public MessageTest {};

TEST_F(MessageObject, UnsetSlotsHoldVisiblePlaceholders) {
    const MR_Message message;
    for (int slot = 1; slot <= 9; ++slot) {
        // The placeholder shows which slot was forgotten: slot 3 reads 3333 as an integer and
        // 333.33 as a real.
        EXPECT_EQ(message.Int(slot), 1111 * slot);
        EXPECT_DOUBLE_EQ(message.Real(slot), 111.11 * slot);
        EXPECT_EQ(message.Name(slot), "---");
        EXPECT_EQ(message.Hash(slot), MUVO_Hash(name_code("UNSET")));
        EXPECT_EQ(message.Text(slot).c_str(), "");
        int s1 = 0, s2 = 0, s3 = 0;
        message.RealPrecision(slot, &s1, &s2, &s3);
        // The three values start at 0, so a sum of -3 also shows that the call has written them.
        EXPECT_EQ(s1 + s2 + s3, -3);
    }
    EXPECT_EQ(message.ModuleNumber(), 0);
    EXPECT_EQ(message.MessageNumber(), 0);
}

TEST_F(MessageObject, SlotsOutsideOneToNineAreIgnoredAndReadAsDefaults) {
    MR_Message message(3, 4);
    // These are the two neighbours of the valid range and a negative slot. Reading them gives 0 or
    // an empty text and not a placeholder; only the hash is the same UNSET as in a valid slot.
    for (int slot : {0, 10, -1}) {
        message.Int(slot, 5);
        message.Real(slot, 5.0, 1, 2, 3);
        message.Hash(slot, 531442);
        message.Name(slot, "x");
        QU_Buffer text;
        text.Append("t");
        message.Text(slot, text);
        EXPECT_EQ(message.Int(slot), 0);
        EXPECT_EQ(message.Real(slot), 0.0);
        EXPECT_EQ(message.Hash(slot), MUVO_Hash(name_code("UNSET")));
        EXPECT_EQ(message.Name(slot), "");
        EXPECT_EQ(message.Text(slot).c_str(), "");
        int s1 = 0, s2 = 0, s3 = 0;
        message.RealPrecision(slot, &s1, &s2, &s3);
        EXPECT_EQ(s1 + s2 + s3, -3);
    }
    // Slots 1 and 9 border on the ignored ones and must still hold their placeholders after the
    // writes.
    EXPECT_EQ(message.Int(1), 1111);
    EXPECT_EQ(message.Int(9), 9999);

    message.Int(2, 8);
    message.Name(4, "kept");
    // Reset sets the new numbers and also puts the placeholders back, so no insert of the previous
    // message can slip into the next one.
    message.Reset(6, 7);
    EXPECT_EQ(message.Int(2), 2222);
    EXPECT_EQ(message.Name(4), "---");
    EXPECT_EQ(message.ModuleNumber(), 6);
    EXPECT_EQ(message.MessageNumber(), 7);
}

TEST_F(MessageObject, NamesComeFromEveryKindOfText) {
    MR_Message message;
    // Only the low byte of a code counts: 'c' + 256 is 355, whose low byte is 99, again 'c'.
    const int codes[] = {'a', 'b', 'c' + 256};
    message.Name(1, codes, 3);
    message.Name(2, "abc\0def", 7);  // never past the terminator
    message.Name(3, "abcdef", 2);
    // The cast makes this a typed character pointer. Null is stored as an empty name, which
    // differs from the "---" of a slot that was never set.
    message.Name(4, static_cast<const char*>(nullptr));
    EXPECT_EQ(message.Name(1), "abc");
    EXPECT_EQ(message.Name(2), "abc");
    EXPECT_EQ(message.Name(3), "ab");
    EXPECT_EQ(message.Name(4), "");
}

TEST_F(MessageObject, CopiesAreDeep) {
    // The source lives on the heap so that it can be destroyed before its copies are read.
    auto source = std::make_unique<MR_Message>(1, 2);
    QU_Buffer text;
    text.Append("text insert");
    source->Text(3, text);
    source->Real(2, 1.5, 4, 5, 6);
    const int reference[2] = {4, 8};
    // Element references are kept by number and are not bound to slots 1 to 9, as 12 shows.
    source->Refno(12, reference);
    MR_Message inner(9, 9);
    inner.Name(1, "inner");
    source->EmbedMessage(inner);

    MR_Message assigned(5, 5);
    QU_Buffer other;
    other.Append("replaced");
    // Slot 3 of the target already holds a text, so the assignment has to replace it and not just
    // fill an empty slot.
    assigned.Text(3, other);
    assigned = *source;
    const MR_Message constructed(*source);
    // From here a copy that still shared texts, references or embedded messages with the source
    // would be left without them.
    source.reset();

    // The cast gives both list entries the same pointer type, which the braced list needs for its
    // element type to be deduced.
    for (const MR_Message* copy : {static_cast<const MR_Message*>(&assigned), &constructed}) {
        EXPECT_EQ(copy->ModuleNumber(), 1);
        EXPECT_EQ(copy->MessageNumber(), 2);
        EXPECT_EQ(copy->Text(3).c_str(), "text insert");
        int s1 = 0, s2 = 0, s3 = 0;
        copy->RealPrecision(2, &s1, &s2, &s3);
        EXPECT_EQ((std::vector<int>{s1, s2, s3}), (std::vector<int>{4, 5, 6}));
        DB_Element element;
        copy->Refno(element, 12);
        EXPECT_EQ(element->asPointer()[0], 4);
        EXPECT_EQ(element->asPointer()[1], 8);
        // The list starts with two entries, so a size of 1 shows that the call replaces the
        // contents and does not append.
        std::vector<MR_Message> embedded{MR_Message(), MR_Message()};
        copy->RetrieveEmbeddedMessages(embedded);
        ASSERT_EQ(embedded.size(), 1u);
        EXPECT_EQ(embedded[0].Name(1), "inner");
    }
    MR_Message& same = assigned;
    // Assigning an object to itself must not drop the text before it has been copied.
    assigned = same;
    EXPECT_EQ(assigned.Text(3).c_str(), "text insert");
}

TEST_F(MessageObject, ElementReferencesKeepTheirElementAndTubeMark) {
    // The tube mark stays only while the dictionary gives TUBI as a pseudo type.
    int32_t status = -1;
    ATTOPE("/" + std::string(KRV_ATTLIB_FILE), status);
    ASSERT_EQ(status, 0);
    MR_Message message;
    const int reference[2] = {3, 9};
    // The third argument sets the tube mark, and the element then gives TUBI as its type.
    message.Refno(2, reference, true);
    DB_Element element;
    message.Refno(element, 2);
    EXPECT_EQ(element->ref().type(), NOUN_TUBI);
    EXPECT_EQ(element->type(), NOUN_TUBI);
    message.Refno(2, DB_Element(DB_Ref(6, 1)));  // replaces
    message.Refno(element, 2);
    EXPECT_EQ(element->asPointer()[0], 6);
    // The second reference under number 2 was stored without the mark, and the old mark does not
    // survive the replacement.
    EXPECT_EQ(element->ref().type(), nullptr);
    // Number 3 was never set. The element still holds the reference read before, so the call must
    // make it null and not leave it alone.
    message.Refno(element, 3);
    EXPECT_TRUE(element.isNull());
}

TEST_F(MessageObject, TheRoutineLayersInsertsReachTheObjectLayer) {
    MRSINT(1, 31);
    MR_Message message;
    // The inserts come from the shared message that MRSINT filled, while the message numbers are
    // those given here.
    message.CopyFromRoutineLayer(5, 7);
    EXPECT_EQ(message.ModuleNumber(), 5);
    EXPECT_EQ(message.MessageNumber(), 7);
    EXPECT_EQ(message.Int(1), 31);

    MR_Message own(8, 8);
    own.Name(2, "own");
    own.CopyToRoutineLayer();
    EXPECT_EQ(mr_routine_message()->Name(2), "own");
    MR_Message back;
    // Called without numbers, it takes over those of the shared message too, here the 8 that
    // CopyToRoutineLayer put there.
    back.CopyFromRoutineLayer();
    EXPECT_EQ(back.ModuleNumber(), 8);

    MR_Message::Close();  // the shared message goes with the file
    EXPECT_EQ(MR_Message::routine_mess, nullptr);
    MR_Message lone;
    lone.Int(1, 3);
    // With no shared message to copy from, the inserts go back to their placeholders, so the 3 set
    // just before is lost, but the numbers given are still taken.
    lone.CopyFromRoutineLayer(2, 4);
    EXPECT_EQ(lone.Int(1), 1111);
    EXPECT_EQ(lone.ModuleNumber(), 2);
}

TEST_F(MessageObject, SavedErrorsAreKeptNotPutOut) {
    MR_Message::Open(compile("1 1 \"first\"\n1 2 \"second\"\n"));
    MR_Message::ResetErrorOccurred();
    // While saving is on, OutputError stores the message and marks that an error occurred, but
    // raises nothing. Each new error replaces the saved one, so 1,2 is what remains of the two.
    MR_Message::SaveLastError(true);
    MR_Message first(1, 1);
    first.EmbedMessage(MR_Message(1, 2));
    first.OutputError();
    MR_Message(1, 2).OutputError(4);
    // Turning saving off keeps the saved error. It has to be off before last_error is raised
    // below, or that call would only save again.
    MR_Message::SaveLastError(false);
    EXPECT_TRUE(MR_Message::ErrorOccurred());
    MR_Message last;
    MR_Message::GetLastError(last);
    EXPECT_EQ(last.MessageNumber(), 2);
    EXPECT_EQ(raised_lines(), Lines{});
    MR_Message::last_error.OutputError();  // raising the saved error itself
    // One line alone comes out: the first error and the message embedded in it are gone. Here a
    // single blank follows the number, where the routine layer pads to ten characters.
    EXPECT_EQ(raised_lines(), Lines{"(1,2) second"});
    MR_Message::ResetErrorOccurred();
    EXPECT_FALSE(MR_Message::ErrorOccurred());
}

TEST_F(MessageObject, ExtraTextBuildsUpInCallingOrder) {
    MR_Message::PrependExtraText("A");
    // The extra text as a whole goes in front of the next message, but each new piece is added
    // behind the earlier ones, so the result is "AB" and not "BA".
    MR_Message::PrependExtraText("B");
    EXPECT_EQ(MR_Message::extraText, "AB");
    MR_Message::ClearExtraText();
    EXPECT_EQ(MR_Message::extraText, "");
}

}  // namespace
}  // namespace krv::testing
