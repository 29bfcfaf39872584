/*
 * Fetches a numbered message, copies it to the message file when asked, then raises it as an error
 * or writes it to the current channel. The short routines all pass through ISSMES with a fixed
 * module and flags; the switch they share is a single static word.
 */
#include "drawings/isometric/iso_util/iso_messages.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"

namespace krv {
namespace {

inline constexpr std::size_t kMessageChars = 256;

// The message-file switch: false until the options open the message file.
int32_t& message_file_switch() {
    static int32_t word = 0;
    return word;
}

void write_prefixed(int32_t module, int32_t number, std::string_view text) {
    OCMESI("($S", module);
    OCMESI(":$S) ", number);
    OCMES(text);
    OCFLSH();
}

}  // namespace

void ISSMES(int32_t module, int32_t number, int32_t log, int32_t error) {
    std::array<char, kMessageChars> buffer{};
    int32_t length = 0;
    MRMESN(module, number, buffer, length);
    // The length is held to the buffer, so a longer reported length cannot make the view run past
    // it.
    const std::string_view text(buffer.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kMessageChars)));
    const int32_t copy = (log & 1) != 0 ? log : message_file_switch();
    if ((copy & 1) != 0) {
        // The channel selection is saved around the copy, so the line written below still goes to
        // the caller's channel.
        OCPUSH();
        OCSEL("MESSAGE");
        write_prefixed(module, number, text);
        OCPOP();
    }
    if ((error & 1) != 0) {
        ERROR(module, number, true);
        return;
    }
    write_prefixed(module, number, text);
}

void ERRMSG(int32_t number) { ISSMES(kIsoMessageModule, number, 0, 0); }
void MSGERR(int32_t number) { ISSMES(kIsoMessageModule, number, 0, 0); }
void ERRFTL(int32_t number) { ISSMES(kIsoMessageModule, number, 0, -1); }

void KERMES(int32_t code) {
    // 1200 becomes message 400 and -45 becomes message 45.
    const int32_t number = code > 1000 ? code - 800 : (code < 0 ? -code : code);
    ISSMES(kKernelMessageModule, number, 0, -1);
}

void STLMES(int32_t word) { message_file_switch() = word; }
void GTLMES(int32_t& word) { word = message_file_switch(); }

}  // namespace krv
