// The library-boundary helpers. Handing raw owning pointers out and taking
// them back is the whole purpose here: the objects must be made and freed on
// this library's heap, whatever heap the calling library uses.
#include "runtime/messages/library_boundary.h"

#include <memory>
#include <new>

#include "database/objects/db_element.h"
#include "language/macro/macro_errors.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"

namespace {

// The pointer is overwritten without freeing what it held. When the allocation of the object
// fails, nothrow leaves it null and the answer is 0.
template <typename T>
intptr_t create_empty(T*& pointer) {
    pointer = new (std::nothrow) T();
    return reinterpret_cast<intptr_t>(pointer);
}

// The unique_ptr frees the object on return. The pointer is passed by value, so the caller's own
// copy still holds the old address and must not be used or passed in again.
template <typename T>
int delete_object(T* pointer) {
    if (pointer == nullptr) return 0;
    std::unique_ptr<T> owned(pointer);
    return 1;
}

}  // namespace

intptr_t DLL_Memory::createEmptyPointer(std::vector<int>*& pointer) { return create_empty(pointer); }
intptr_t DLL_Memory::createEmptyPointer(std::vector<DB_Attribute*>*& pointer) { return create_empty(pointer); }
intptr_t DLL_Memory::createEmptyPointer(std::vector<DB_Noun*>*& pointer) { return create_empty(pointer); }
intptr_t DLL_Memory::createEmptyPointer(std::string*& pointer) { return create_empty(pointer); }
intptr_t DLL_Memory::createEmptyPointer(std::vector<DB_Element>*& pointer) { return create_empty(pointer); }
intptr_t DLL_Memory::createEmptyPointer(std::vector<MR_Message>*& pointer) { return create_empty(pointer); }
intptr_t DLL_Memory::createEmptyPointer(MR_Message*& pointer) { return create_empty(pointer); }
intptr_t DLL_Memory::createEmptyPointer(std::vector<MR_Message*>*& pointer) { return create_empty(pointer); }

intptr_t DLL_Memory::createEmptyPointer(std::vector<DB_Element>*& pointer, int count) {
    const intptr_t address = create_empty(pointer);
    // A count of zero or less leaves the vector empty. Resizing moves only the elements, not the
    // vector object, so the address taken before it stays right.
    if (pointer != nullptr && count > 0) pointer->resize(static_cast<std::size_t>(count));
    return address;
}

// A null text gives an empty string. Unlike createEmptyPointer, a failed allocation throws here
// instead of answering null. The caller owns the result and gives it back through deletePointer.
std::string* DLL_Memory::createString(const char* text) {
    return std::make_unique<std::string>(text == nullptr ? "" : text).release();
}

MR_Message* DLL_Memory::createMessage(const MR_Message& message) {
    return std::make_unique<MR_Message>(message).release();
}

std::vector<MR_Message>* DLL_Memory::createMessageVector(const std::vector<MR_Message*>& messages) {
    // Held by a unique_ptr until the end, so the vector is freed if copying a message throws.
    auto copies = std::make_unique<std::vector<MR_Message>>();
    copies->reserve(messages.size());
    for (const MR_Message* message : messages) {
        // Null entries are skipped, so the result can be shorter than the input and indexes can
        // shift: a message, a null and a message give two copies, the second at index 1.
        if (message != nullptr) copies->push_back(*message);
    }
    return copies.release();
}

// The vector may grow here, which makes pointers earlier answered by elementAt invalid.
void DLL_Memory::pushback(std::vector<MR_Message>& messages, const MR_Message& message) {
    messages.push_back(message);
}

int DLL_Memory::size(const std::vector<MR_Message>& messages) { return static_cast<int>(messages.size()); }

MR_Message* DLL_Memory::elementAt(std::vector<MR_Message>& messages, int index) {
    // The negative test comes before the cast, which would turn -1 into a huge index. With two
    // messages, index 2 answers null.
    if (index < 0 || static_cast<std::size_t>(index) >= messages.size()) return nullptr;
    // This points into the vector, which keeps ownership, so it must not be passed to
    // deletePointer.
    return &messages[static_cast<std::size_t>(index)];
}

int DLL_Memory::deletePointer(std::vector<int>* pointer) { return delete_object(pointer); }
// For vectors of pointers only the vector goes; the objects pointed to are left alone. Vectors
// that hold messages or elements by value destroy those too.
int DLL_Memory::deletePointer(std::vector<DB_Attribute*>* pointer) { return delete_object(pointer); }
int DLL_Memory::deletePointer(std::vector<DB_Noun*>* pointer) { return delete_object(pointer); }
int DLL_Memory::deletePointer(std::string* pointer) { return delete_object(pointer); }
int DLL_Memory::deletePointer(std::vector<DB_Element>* pointer) { return delete_object(pointer); }
int DLL_Memory::deletePointer(std::vector<MR_Message>* pointer) { return delete_object(pointer); }
int DLL_Memory::deletePointer(MR_Message* pointer) { return delete_object(pointer); }
int DLL_Memory::deletePointer(std::vector<MR_Message*>* pointer) { return delete_object(pointer); }

int DLL_Trace::GetFlag(int flag) { return MTR_Entry::GetTrace(flag); }

std::string* DLL_Message::AsString(const MR_Message& message) {
    // The caller owns the new string, which is separate from the message and may outlive it.
    return std::make_unique<std::string>(message.Format()).release();
}

void DLL_Message::output(const std::vector<MR_Message>& messages) {
    for (const MR_Message& message : messages) message.OutputError();
}

void DLL_Message::flushZEK() { krv::zek_report_pending_error(); }
