// The library-boundary helpers: objects made and freed on this library's
// heap, and plain access to strings, trace flags and message output.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/objects/db_element.h"
#include "runtime/messages/library_boundary.h"
#include "runtime/messages/message_fixture.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

class LibraryBoundary : public MessageTest {};

// createEmptyPointer sets the pointer it is given and also returns the address as an integer.
// deletePointer returns nonzero when it freed an object and 0 for a null pointer.
TEST_F(LibraryBoundary, EmptyObjectsAreMadeAndFreedHere) {
    std::vector<DB_Element>* elements = nullptr;
    const intptr_t address = DLL_Memory::createEmptyPointer(elements, 3);
    EXPECT_EQ(address, reinterpret_cast<intptr_t>(elements));
    // Asserted rather than expected, because the lines below dereference the pointer.
    ASSERT_NE(elements, nullptr);
    ASSERT_EQ(elements->size(), 3u);
    for (const DB_Element& element : *elements) EXPECT_TRUE(element.isNull());
    EXPECT_NE(DLL_Memory::deletePointer(elements), 0);

    MR_Message* message = nullptr;
    std::string* text = nullptr;
    std::vector<int>* numbers = nullptr;
    std::vector<DB_Noun*>* nouns = nullptr;
    std::vector<DB_Attribute*>* attributes = nullptr;
    std::vector<MR_Message*>* pointers = nullptr;
    EXPECT_NE(DLL_Memory::createEmptyPointer(message), 0);
    // An integer that was never set in a new message reads as 1111.
    EXPECT_EQ(message->Int(1), 1111);
    EXPECT_NE(DLL_Memory::createEmptyPointer(text), 0);
    EXPECT_NE(DLL_Memory::createEmptyPointer(numbers), 0);
    EXPECT_NE(DLL_Memory::createEmptyPointer(nouns), 0);
    EXPECT_NE(DLL_Memory::createEmptyPointer(attributes), 0);
    EXPECT_NE(DLL_Memory::createEmptyPointer(pointers), 0);
    EXPECT_NE(DLL_Memory::deletePointer(message), 0);
    EXPECT_NE(DLL_Memory::deletePointer(text), 0);
    EXPECT_NE(DLL_Memory::deletePointer(numbers), 0);
    EXPECT_NE(DLL_Memory::deletePointer(nouns), 0);
    EXPECT_NE(DLL_Memory::deletePointer(attributes), 0);
    EXPECT_NE(DLL_Memory::deletePointer(pointers), 0);
    // The casts choose the overload; a bare nullptr would fit several pointer types.
    EXPECT_EQ(DLL_Memory::deletePointer(static_cast<MR_Message*>(nullptr)), 0);
    EXPECT_EQ(DLL_Memory::deletePointer(static_cast<std::string*>(nullptr)), 0);
}

TEST_F(LibraryBoundary, MessageVectorsHoldCopies) {
    MR_Message first(1, 1);
    MR_Message second(1, 2);
    std::vector<MR_Message*> pointers{&first, &second};
    std::vector<MR_Message>* copies = DLL_Memory::createMessageVector(pointers);
    // Changed after the copies were made: element 0 must still show module 1, while the later
    // pushback of the same message shows 9.
    first.ModuleNumber(9);
    ASSERT_EQ(DLL_Memory::size(*copies), 2);
    EXPECT_EQ(DLL_Memory::elementAt(*copies, 0)->ModuleNumber(), 1);
    EXPECT_EQ(DLL_Memory::elementAt(*copies, 1)->MessageNumber(), 2);
    // With two elements, index 2 is one past the end and gives a null pointer instead of a read
    // outside the vector.
    EXPECT_EQ(DLL_Memory::elementAt(*copies, 2), nullptr);
    DLL_Memory::pushback(*copies, first);
    EXPECT_EQ(DLL_Memory::elementAt(*copies, 2)->ModuleNumber(), 9);
    EXPECT_NE(DLL_Memory::deletePointer(copies), 0);

    // An empty list still yields a vector, of size 0, that has to be freed like the others.
    std::vector<MR_Message>* none = DLL_Memory::createMessageVector({});
    EXPECT_EQ(DLL_Memory::size(*none), 0);
    DLL_Memory::deletePointer(none);

    MR_Message* copy = DLL_Memory::createMessage(second);
    EXPECT_EQ(copy->MessageNumber(), 2);
    DLL_Memory::deletePointer(copy);
}

TEST_F(LibraryBoundary, StringsAndTraceFlags) {
    std::string* text = DLL_Memory::createString("boundary");
    // Compares the characters, as == on the two pointers would compare addresses.
    EXPECT_EQ(std::strcmp(DLL_String::GetChars(*text), "boundary"), 0);
    EXPECT_EQ(DLL_String::Length(*text), 8);
    DLL_Memory::deletePointer(text);

    // MTRSFL returns the flag's former value, which is put back below so that later tests find
    // flag 17 unchanged.
    const int32_t before = MTRSFL(17, 4);
    EXPECT_EQ(DLL_Trace::GetFlag(17), 4);
    MTRSFL(17, before);
}

TEST_F(LibraryBoundary, MessagesAsStringsAndAsRaisedErrors) {
    MR_Message::Open(compile("1 1 \"one #I\"\n1 2 \"two\"\n"));
    MR_Message message(1, 1);
    message.Int(1, 6);
    std::string* text = DLL_Message::AsString(message);
    EXPECT_EQ(*text, "one 6");
    DLL_Memory::deletePointer(text);

    // Message 3 is not among the two defined: the result is an empty string, still to be freed,
    // and the complaint goes to the request lines as two lines.
    text = DLL_Message::AsString(MR_Message(1, 3));
    EXPECT_EQ(*text, "");
    DLL_Memory::deletePointer(text);
    EXPECT_EQ(requests.lines, (Lines{"Message not defined in file", "Message number : (1:3)"}));

    // The last message is held back until flushZEK, so one line is out after this call and two
    // after the flush.
    DLL_Message::output({message, MR_Message(1, 2)});
    EXPECT_EQ(commands.lines, Lines{"(1,1) one 6"});  // the second is still pending
    DLL_Message::flushZEK();
    EXPECT_EQ(commands.lines, (Lines{"(1,1) one 6", "(1,2) two"}));
    // Nothing is pending any more, so a second flush must not repeat the line; the count stays at
    // 2.
    DLL_Message::flushZEK();
    EXPECT_EQ(commands.lines.size(), 2u);
}

}  // namespace
}  // namespace krv::testing
