// The routine layer's message output: formatting into a text, printing on the
// current channel or the terminal line, raising errors at once or deferred,
// and the routines that name a message by a combined number or a fixed module.
// The Messagex routines' trace entries close as soon as they open.
#include <array>
#include <cstdlib>
#include <limits>

#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/channels.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/terminal_writer.h"
#include "ui/forms/immessage/message_boxes.h"

namespace krv {
namespace {

// Bounds the texts of ERRUNT and PRFIMS: a longer message is cut to 256 characters. MSSAGE and
// ERROR format into a string and have no such limit.
constexpr std::size_t kTextLength = 256;
constexpr int32_t kNewLine = '\n';

// The smallest 32-bit value has no positive counterpart, and std::abs of it is undefined, so it
// becomes the largest value instead. -7 gives 7.
int32_t magnitude(int32_t value) {
    if (value == std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
    return std::abs(value);
}

std::string formatted(int32_t module, int32_t number) {
    return mr_routine_message()->Format(magnitude(module), magnitude(number));
}

// The text with the new lines ended on the current channel; the rest is
// left on the channel's open line.
void write_lines_open(std::string_view text) {
    // The prefix is removed after every line, so the search restarts at the front. "a\n\nb" ends
    // the line a and an empty line, and leaves b open.
    for (std::size_t end = text.find(kNewLine); end != std::string_view::npos; end = text.find(kNewLine)) {
        OCTEXT(text.substr(0, end));
        OCFLSH();
        text.remove_prefix(end + 1);
    }
    OCTEXT(text);
}

}  // namespace

int32_t MRMESS(int32_t module, int32_t number, std::span<char> text) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRMESS");
    return mr_routine_message()->Format(text.data(), static_cast<int>(text.size()), magnitude(module),
                                        magnitude(number));
}

int32_t MRMESL(int32_t module, int32_t number, std::span<char> text, int32_t& length) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRMESL");
    length = MRMESS(module, number, text);
    return length;
}

int32_t MRMESN(int32_t module, int32_t number, std::span<char> text, int32_t& length) {
    MTR_Entry(kLibrariesFlag, "Messagex/MRMESN");
    length = MRMESS(module, number, text);
    return length;
}

void MSSAGE(int32_t module, int32_t number, bool end_line) {
    MTR_Entry(kLibrariesFlag, "Messagex/MSSAGE");
    // A message not found gives an empty text; the line is still ended or the blank still written.
    write_lines_open(formatted(module, number));
    if (end_line) OCFLSH();
    else OCTEXT(" ");
}

void MSSAG2(int32_t module, int32_t number, bool end_line) {
    const RoutineTrace<kMessageRoutinesFlag> trace("meslib/MSSAG2");
    // The push comes before the selection so that OCPOP brings back the caller's channel and not
    // "RQUEST".
    OCPUSH();
    OCSEL("RQUEST");
    MSSAGE(module, number, end_line);
    OCPOP();
}

void ERROR(int32_t module, int32_t number, bool immediate) {
    MTR_Entry(kLibrariesFlag, "Messagex/ERROR");
    MR_Message* message = mr_routine_message();
    // OutputError and the Format without arguments work on the message's own pair, so both numbers
    // must be set before either is called. They stay set in the shared message afterwards.
    message->ModuleNumber(magnitude(module));
    message->MessageNumber(magnitude(number));
    if (immediate) {
        message->OutputError(10);
        MR_Message::ClearExtraText();
        return;
    }
    // ERROR(2, 5, false) followed by ERROR(2, 6, true) gives one line for (2,6): the text of 5, a
    // blank, then the text of 6.
    MR_Message::extraText += message->Format();
    MR_Message::extraText += ' ';
}

void ERRUNT(int32_t module, int32_t number) {
    const RoutineTrace<kMessageRoutinesFlag> trace("meslib/ERRUNT");
    std::array<char, kTextLength> text;
    const int32_t length = MRMESS(module, number, text);
    // A message not found has length 0, and nothing reaches ERROR3.
    if (length > 0) ERROR3(std::string_view(text.data(), static_cast<std::size_t>(length)));
}

void ERROR2(std::string_view text) {
    const RoutineTrace<kMessageRoutinesFlag> trace("meslib/ERROR2");
    OCPUSH();
    OCSEL("ERROR");
    // Unlike write_lines_open, this ends the last piece's line too. "a\nb" gives two lines, "a\n"
    // one, and an empty text none.
    while (!text.empty()) {
        const std::size_t end = text.find(kNewLine);
        OCMES(text.substr(0, end));
        OCFLSH();
        // Without a new line end is npos, and npos + 1 would wrap to 0: nothing would be removed
        // and the loop would not end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    OCPOP();
}

void PRFIMS(int32_t module, int32_t number) {
    MTR_Entry(kLibrariesFlag, "Messagex/PRFIMS");
    if (module > 0) {
        // The sign of number picks the mode and is dropped from the number itself: (2, -5) defers
        // message 5, (2, 5) raises it at once.
        ERROR(module, magnitude(number), number > 0);
        return;
    }
    std::array<char, kTextLength> text;
    const int32_t length = MRMESS(module, number, text);
    if (length > 0) TTYTXT(std::string_view(text.data(), static_cast<std::size_t>(length)));
    // The line is ended even when no text was found; a negative number leaves it open for more.
    if (number >= 0) TTYEOL();
}

void PRMESS(int32_t module, int32_t number) {
    const RoutineTrace<kMessageRoutinesFlag> trace("meslib/PRMESS");
    PRFIMS(module, number);
}

void PRMESN(int32_t module, int32_t number) {
    const RoutineTrace<kMessageRoutinesFlag> trace("meslib/PRMESN");
    // The negated magnitude is 0 or less for any module, which is what sends PRFIMS to the
    // terminal line. The sign of number passes through unchanged.
    PRFIMS(-magnitude(module), number);
}

void MOLMES(int32_t n) {
    const RoutineTrace<kMessageRoutinesFlag> trace("meslib/MOLMES");
    // 410007 gives (41, 7) and 3 gives (2, 3). 10000 itself still falls to module 2, where it lies
    // above the highest message number.
    if (n > 10000) PRMESS(n / 10000, n % 10000);
    else if (n >= 1) PRMESS(2, n);
    else PRMESS(2, 152);
}

void BARMES(int32_t n) {
    const RoutineTrace<kMessageRoutinesFlag> trace("meslib/BARMES");
    // The sign of n is kept, so a negative n defers the message as in PRFIMS; MESMD1 and MESMD6 do
    // the same.
    PRMESS(41, n);
}

void MESMD1(int32_t n) {
    const RoutineTrace<kMessageRoutinesFlag> trace("meslib/MESMD1");
    PRMESS(1, n);
}

void MESMD6(int32_t n) {
    const RoutineTrace<kMessageRoutinesFlag> trace("meslib/MESMD6");
    PRMESS(6, n);
}

}  // namespace krv
