/*
 * Writes numbered messages to the message channel or straight to the terminal. MESOPN moves the
 * channel from the request stream to a file and MESCLS moves it back, so the same MESWRT call
 * reaches whichever of the two is connected. The text comes from MRMESN, so a message's parameters
 * must be set before the call that writes it.
 */
#include "drawings/isometric/extraction/message_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "system/files/file_errors.h"
#include "system/text/dates/dates.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

constexpr std::string_view kMessageChannel = "MESSAGE";
constexpr std::size_t kMessageChars = 256;
constexpr std::size_t kTerminalMessageChars = 120;

std::string formatted(int32_t module, int32_t number, std::size_t room) {
    std::string text(room, ' ');
    int32_t length = 0;
    MRMESN(module, number, text, length);
    // The reported length is limited to the buffer, so a message longer than room is cut.
    text.resize(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(room))));
    return text;
}

}  // namespace

void MESOPN(std::span<const int32_t> name, int32_t mode, int32_t& status) {
    const std::string file = counted_to_text(name);
    // Any mode other than new appends to an existing file.
    const std::string_view access = mode == kMessageFileNew ? "NEW, WRITE    " : "OLD, APPEND   ";
    if (!FSTOPN(file, static_cast<int32_t>(file.size()), access)) {
        status = FLERRN(file.empty() ? std::string_view(" ") : std::string_view(file), 0, 0, 0);
        // The caller must see a failure even if the error routine answers 0. The channel has not
        // been touched yet, so messages keep their former route.
        if (status == 0) status = -1;
        return;
    }
    OCREMS(kMessageChannel, kRequestStream);
    OCADDS(kMessageChannel, kFileStream);
    status = 0;
}

void MESCLS(int32_t& status) {
    FSTCLS();
    OCREMS(kMessageChannel, kFileStream);
    OCADDS(kMessageChannel, kRequestStream);
    status = 0;
}

void MESWRT(int32_t module, int32_t number, int32_t prefix) {
    const std::string text = formatted(module, number, kMessageChars);
    // The channel is selected only between the push and the pop, so the caller's own output
    // selection is not replaced.
    OCPUSH();
    OCSEL(kMessageChannel);
    // The lowest bit of prefix puts the module and message number in brackets before the text.
    if ((prefix & 1) != 0) {
        OCMESI("($S", module);
        OCMESI(":$S) ", number);
    }
    OCMES(text);
    OCFLSH();
    OCPOP();
}

void write_message_file_heading() {
    std::array<char, 11> now{};
    int32_t length = 0;
    DTMNOW(now, length);
    MRSNCH(1, std::string_view(now.data(), now.size()), -1);
    MESWRT(kIsoMessageModule, 111, 0);
    MRSNCH(1, std::string_view(now.data(), now.size()), -1);
    MESWRT(kIsoMessageModule, 112, 0);
    MESWNL();
}

void MESWNL() {
    OCPUSH();
    OCSEL(kMessageChannel);
    OCFLSH();
    OCPOP();
}

// Goes to the terminal directly and not through the message channel, with at most 120 characters.
// The line is ended only if the lowest bit of end_line is set, so several calls can build up one
// line.
void MESISG(int32_t number, int32_t end_line) {
    TTYTRM(formatted(kIsoMessageModule, number, kTerminalMessageChars));
    if ((end_line & 1) != 0) TTYEOL();
}

}  // namespace krv
