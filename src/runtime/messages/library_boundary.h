#pragma once
// Objects that cross the library boundary are made and freed here, on this
// library's heap, never on a caller's: messages and vectors of them, strings,
// and containers of elements, attributes and element types. Beside that,
// plain access to a string's characters, to trace flags and to message output.
// The classes hold no state.
#include <cstdint>
#include <string>
#include <vector>

class DB_Attribute;
class DB_Element;
class DB_Noun;
class MR_Message;

class DLL_Memory {
public:
    // An empty object stored in the pointer; the answer is its address, 0 when
    // nothing could be allocated.
    static intptr_t createEmptyPointer(std::vector<int>*& pointer);
    static intptr_t createEmptyPointer(std::vector<DB_Attribute*>*& pointer);
    static intptr_t createEmptyPointer(std::vector<DB_Noun*>*& pointer);
    static intptr_t createEmptyPointer(std::string*& pointer);
    static intptr_t createEmptyPointer(std::vector<DB_Element>*& pointer);
    static intptr_t createEmptyPointer(std::vector<MR_Message>*& pointer);
    static intptr_t createEmptyPointer(MR_Message*& pointer);
    static intptr_t createEmptyPointer(std::vector<MR_Message*>*& pointer);
    // A vector of count null elements.
    static intptr_t createEmptyPointer(std::vector<DB_Element>*& pointer, int count);

    static std::string* createString(const char* text);
    static MR_Message* createMessage(const MR_Message& message);
    // Copies of the pointed messages, in order.
    static std::vector<MR_Message>* createMessageVector(const std::vector<MR_Message*>& messages);

    static void pushback(std::vector<MR_Message>& messages, const MR_Message& message);
    static int size(const std::vector<MR_Message>& messages);
    // index must be below size; null otherwise.
    static MR_Message* elementAt(std::vector<MR_Message>& messages, int index);

    // Frees an object made here: non-zero when one was freed, 0 for null.
    static int deletePointer(std::vector<int>* pointer);
    static int deletePointer(std::vector<DB_Attribute*>* pointer);
    static int deletePointer(std::vector<DB_Noun*>* pointer);
    static int deletePointer(std::string* pointer);
    static int deletePointer(std::vector<DB_Element>* pointer);
    static int deletePointer(std::vector<MR_Message>* pointer);
    static int deletePointer(MR_Message* pointer);
    static int deletePointer(std::vector<MR_Message*>* pointer);
};

class DLL_Trace {
public:
    // The flag's value in the object layer's copy of the trace flags.
    static int GetFlag(int flag);
};

class DLL_String {
public:
    // The characters, ended by a zero byte, valid while the string is unchanged.
    static const char* GetChars(const std::string& text) { return text.c_str(); }
    static int Length(const std::string& text) { return static_cast<int>(text.size()); }
};

class DLL_Message {
public:
    // A new string holding the formatted message; free it with deletePointer.
    static std::string* AsString(const MR_Message& message);
    // Raises each message in order.
    static void output(const std::vector<MR_Message>& messages);
    // Puts out the macro engine's pending error, if there is one.
    static void flushZEK();
};
