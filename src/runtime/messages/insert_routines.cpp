// The routine layer's insert setters and the opening and closing of the
// message file: each works on the shared message. Their trace entries close as
// soon as they open.
#include <algorithm>

#include "runtime/messages/message_file.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/mtr_entry.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// The first length words of the text, never more than it holds.
int clamped(std::span<const int32_t> text, int32_t length) {
    // Compared in 64 bits, so the size is not narrowed before the limit is applied. With five
    // words, a length of 12 gives 5 and a length of -1 gives 0.
    return static_cast<int>(std::clamp<int64_t>(length, 0, static_cast<int64_t>(text.size())));
}

}  // namespace

void MRSINT(int32_t slot, int32_t value) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRSINT");
    mr_routine_message()->Int(slot, value);
}

void MRSREL(int32_t slot, float value) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRSREL");
    mr_routine_message()->Real(slot, static_cast<double>(value));
}

void MRSREP(int32_t slot, float value, int32_t setting1, int32_t setting2, int32_t setting3) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRSREP");
    mr_routine_message()->Real(slot, static_cast<double>(value), setting1, setting2, setting3);
}

void MRSNAM(std::span<const int32_t> text, int32_t length) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRSNAM");
    // The slot is fixed at 1 here; MRSNNM is the same call with a slot of the caller's choice.
    mr_routine_message()->Name(1, text.data(), clamped(text, length));
}

void MRSNNR(int32_t slot, std::span<const int32_t> counted) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRSNNR");
    // The first word is the count, so an empty span has none to read, and the slot gets an empty
    // name instead.
    if (counted.empty()) {
        mr_routine_message()->Name(slot, std::string());
        return;
    }
    const std::span<const int32_t> characters = counted.subspan(1);
    // The count is held to the words that follow it: 3, 65, 66, 67, 68 passes three characters,
    // while 9, 65, 66 passes two.
    mr_routine_message()->Name(slot, characters.data(), clamped(characters, counted[0]));
}

void MRSNNM(int32_t slot, std::span<const int32_t> text, int32_t length) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRSNNM");
    mr_routine_message()->Name(slot, text.data(), clamped(text, length));
}

void MRSNCH(int32_t slot, std::string_view text, int32_t length) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRSNCH");
    // Only -1 asks LENTRM for the length. Otherwise the given length counts, cut to the text: for
    // "abcdef", 4 keeps "abcd" and 10 keeps all six.
    const int64_t used = length == -1 ? LENTRM(text) : std::min<int64_t>(length, static_cast<int64_t>(text.size()));
    // The test for zero or less must come before the cast: a negative length turned into size_t
    // would be huge, and substr would then take the whole text rather than none.
    mr_routine_message()->Name(slot, used <= 0 ? std::string() : std::string(text.substr(0, static_cast<std::size_t>(used))));
}

void MRSHSH(int32_t slot, int32_t code) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRSHSH");
    mr_routine_message()->Hash(slot, code);
}

void MRSTXT(int32_t slot, int32_t& handle) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRSTXT");
    MR_Message* message = mr_routine_message();
    // The caller's saved buffer becomes a buffer object of its own, which
    // frees it on going out of scope.
    QUSRST(handle);
    QU_Buffer adopted(true);
    adopted.Save();
    // The insert has to be set while adopted is still in scope, since its buffer goes when this
    // function returns.
    message->Text(slot, adopted);
}

// The span's fixed extent of 2 makes the two-word reference part of the type, so no length is
// checked at run time.
void MRSREF(int32_t slot, std::span<const int32_t, 2> reference) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRSREF");
    mr_routine_message()->Refno(slot, reference.data());
}

void MRSRLT(int32_t slot, std::span<const int32_t, 2> reference, bool tube) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRSRLT");
    mr_routine_message()->Refno(slot, reference.data(), tube);
}

void MROPEN(std::string_view text, int32_t& status) {
    MTR_Entry(kLibrariesFlag, "Messagex/MROPEN");
    status = 0;
    // The first character is dropped whatever it is, so the name must start at the second one. The
    // empty test keeps substr(1) from throwing on an empty text; a text of one character gives an
    // empty name.
    const std::string_view name = text.empty() ? text : trim_right(text.substr(1));
    MR_Message::Open(std::string(name));
    // Success is judged by whether the message file is open afterwards: status stays 0 if it is
    // and becomes 1 if not.
    if (message_file_is_open()) return;
    status = 1;
}

void MRCLOS() {
    MTR_Entry(kLibrariesFlag, "Messagex/MRCLOS");
    MR_Message::Close();
}

}  // namespace krv
