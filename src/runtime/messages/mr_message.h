#pragma once
// MR_Message: a numbered message (a status pair) with its typed inserts, the
// error value of the object layer. Each kind of insert has its own nine slots
// (numbered 1 to 9); unset slots hold visible placeholders. The texts live in
// the message file, which the class reads as a static facility.
//
// A message owns its text inserts, element-reference inserts and embedded
// messages; copies are deep.
// Implemented in mr_message.cpp, message_file.cpp, message_format.cpp.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/trace/muvo_hash.h"

class DB_Element;
class QU_Buffer;
class RIO_StreamManager;

// An element-reference insert: renders itself as a name or as a reference.
class MR_ClientObject {
public:
    MR_ClientObject() = default;
    MR_ClientObject(const MR_ClientObject&) = default;
    MR_ClientObject& operator=(const MR_ClientObject&) = default;
    virtual ~MR_ClientObject();

    virtual std::string NameText() const = 0;
    virtual std::string ReferenceText() const = 0;
    virtual std::unique_ptr<MR_ClientObject> Clone() const = 0;
};

class MR_Message {
public:
    static constexpr int kSlots = 9;

    MR_Message();
    MR_Message(int module, int number);
    MR_Message(const MR_Message& other);
    MR_Message& operator=(const MR_Message& other);
    ~MR_Message();

    // ---- The status pair -----------------------------------------------------
    void ModuleNumber(int module) { module_ = module; }
    int ModuleNumber() const { return module_; }
    void MessageNumber(int number) { number_ = number; }
    int MessageNumber() const { return number_; }

    // Every slot back to its unset value, then the pair.
    void Reset(int module, int number);
    // Every slot back to its unset value. The texts are held by value, so
    // free_texts has nothing more to free than the slots themselves.
    void Reset(bool free_texts);

    // ---- Inserts: setters ignore a slot outside 1..9 --------------------------
    void Int(int slot, int value);
    int Int(int slot) const;  // 0 outside

    void Real(int slot, double value);
    void Real(int slot, double value, int setting1, int setting2, int setting3);
    double Real(int slot) const;  // 0.0 outside
    // -1, -1, -1 outside; a null pointer is skipped.
    void RealPrecision(int slot, int* setting1, int* setting2, int* setting3) const;

    void Hash(int slot, int code);
    void Hash(int slot, MUVO_Hash code);
    MUVO_Hash Hash(int slot) const;  // the code of "UNSET" outside

    void Name(int slot, const char* text);
    void Name(int slot, const char* text, int length);
    void Name(int slot, const int* codes, int length);  // one character per word
    void Name(int slot, const std::string& text);
    std::string Name(int slot) const;  // empty outside

    // Copies the buffer's text into the slot.
    void Text(int slot, const QU_Buffer& buffer);
    // A buffer holding the slot's text; empty outside or when unset.
    QU_Buffer Text(int slot) const;

    // Element references are keyed by slot number without a range check.
    void Refno(int slot, const DB_Element& element);
    void Refno(int slot, const int* reference);  // two words
    void Refno(int slot, const int* reference, bool tube);
    // The element stored under the slot; the null element when there is none.
    void Refno(DB_Element& out, int slot) const;

    // ---- Embedded messages, put out after this one -----------------------------
    void EmbedMessage(const MR_Message& message);
    void EmbedMessages(const std::vector<MR_Message>& messages);
    void RetrieveEmbeddedMessages(std::vector<MR_Message>& out) const;
    // Drops the embedded messages; the pair and the inserts stay.
    void ClearEmbeddedMessages() { embedded_.clear(); }

    // ---- Last error and error flag ---------------------------------------------
    static void SaveLastError(bool save) { save_last_error = save; }
    static void GetLastError(MR_Message& out) { out = last_error; }
    static bool ErrorOccurred() { return error_occured; }
    static void ResetErrorOccurred() { error_occured = false; }
    // Appends to extraText: successive calls build up text in calling order.
    static void PrependExtraText(const std::string& text) { extraText += text; }
    static void ClearExtraText() { extraText.clear(); }

    // ---- The routine layer's shared message ------------------------------------
    static void GetRoutineMessage();
    void CopyToRoutineLayer() const;
    void CopyFromRoutineLayer();
    // The shared message's inserts with the given pair; a message with no
    // inserts set when the shared message does not exist yet.
    void CopyFromRoutineLayer(int module, int number);

    // ---- The message file --------------------------------------------------------
    static void Open(const std::string& file_name);
    static void Close();
    // The raw text (escapes left as they are); empty when it cannot be found.
    static std::string GetMessage(int module, int number);
    static int NextModuleNumber(int module);
    static int NextMessageNumber(int module, int number);

    // ---- Formatting and output ---------------------------------------------------
    std::string Format() const;
    std::string Format(int module, int number) const;
    // Blank-fills the buffer, copies as much of the text as fits and answers
    // the number of characters copied.
    int Format(char* buffer, int length, int module, int number) const;
    void Output(QU_Buffer& buffer) const;
    void Output(QU_Buffer& buffer, int module, int number) const;
    void Output(RIO_StreamManager& stream) const;
    void Output(const std::string& stream_name) const;
    void Output() const;  // to "REQUESTSTREAM"
    // Raises the message as an error, its text placed from column + 1.
    void OutputError(int column) const;
    void OutputError() const { OutputError(0); }

    // ---- Class-wide state ----------------------------------------------------------
    static MR_Message last_error;
    static bool save_last_error;
    static bool error_occured;
    static std::string extraText;
    static std::unique_ptr<MR_Message> routine_mess;

private:
    friend class MR_MessageRenderer;

    void clearEmbedded() { embedded_.clear(); }
    void copyEmbedded(const std::vector<std::unique_ptr<MR_Message>>& messages);

    std::array<int32_t, kSlots> ints_{};
    std::array<double, kSlots> reals_{};
    std::array<std::array<int32_t, 3>, kSlots> real_settings_{};
    std::array<MUVO_Hash, kSlots> hashes_{};
    std::map<int, std::unique_ptr<MR_ClientObject>> references_;
    std::array<std::string, kSlots> names_;
    // The characters of a text insert (one byte per character code); none = unset.
    std::array<std::optional<std::string>, kSlots> texts_;
    std::vector<std::unique_ptr<MR_Message>> embedded_;
    int32_t module_ = 0;
    int32_t number_ = 0;
};

// The routine layer's shared message, created when missing.
MR_Message* mr_routine_message();
