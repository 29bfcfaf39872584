// Terminal input apart from the line editor: the process state set up at the
// module's registration, the command prompt, the plain prompted reads and the
// two terminal-line helpers.
#include "system/process/terminal_input.h"

#include <algorithm>
#include <array>
#include <vector>

#include "runtime/console/console.h"
#include "runtime/output/channels.h"
#include "runtime/trace/trace_environment.h"
#include "system/files/unique_text.h"
#include "system/process/command_mask.h"
#include "system/process/system_queries.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
#include "system/text/passwords.h"
#include "system/text/terminal_writer.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

constexpr std::array<int32_t, 2> kLineEnd{kCarriageReturn, kLineFeed};

// SYERPR reads lines up to this long; the answer takes what fits.
constexpr std::size_t kAnswerLineLength = 1024;

// CONPRT writes this much of a name: five, not six.
constexpr int32_t kShortNameLength = 5;
constexpr int32_t kNameFieldLength = 6;

}  // namespace

TerminalRecord& terminal_state() {
    static TerminalRecord record;
    return record;
}

void TRMINI() { terminal_state().unit = 1; }

void FILINI() {
    TRMINI();
    TRCENV();
    ProcessUniqueText& unique = process_unique_text();
    SYUNQT(unique.text);
    unique.length = LENTRM(view_of(unique.text));
}

int32_t TTYGTL(std::span<char> text) {
    CONTXT(kCommandPrompt);
    std::array<int32_t, kCommandLineLength> line{};
    int32_t count = 0;
    TTYEDL(line, kCommandLineLength, count);
    if (count == kLineTooLong) {
        // The start of the refused line, for the report that names it.
        const auto held = static_cast<std::size_t>(std::find(line.begin(), line.end(), 0) - line.begin());
        INTTXT(std::span<const int32_t>(line).first(held), text);
        wipe_secret(std::span<int32_t>(line));
        return count;
    }
    if (count <= 0) return count;
    const int32_t copied = INTTXT(std::span<const int32_t>(line).first(static_cast<std::size_t>(count)), text);
    // The caller's text is the one copy of the line left: a login's password
    // must not stay behind in this one.
    wipe_secret(std::span<int32_t>(line));
    return copied;
}

void TTYLOG(std::span<const int32_t> line, int32_t count) {
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int32_t>(line.size())));
    const std::vector<int32_t> shown = mask_command_words(line.first(n));
    OCPUSH();
    OCSEL("LOGCHANNEL");
    OCIARR(shown, static_cast<int32_t>(shown.size()));
    OCFLSH();
    OCPOP();
}

void TSINPS(std::string_view prompt, int32_t /*flags*/, std::span<int32_t> counted, int32_t capacity) {
    if (!trim_right(prompt).empty()) CONTXT(prompt);
    if (counted.empty()) return;
    // Characters go after the count word, leaving the caller's margin of two.
    const auto room = static_cast<int32_t>(
        std::min<std::size_t>(static_cast<std::size_t>(std::max(capacity - 2, 0)), counted.size() - 1));
    int32_t stored = 0;
    for (;;) {
        int32_t status = 0;
        const int32_t code = CONKEY(status);
        if (status == -1) {
            if (code == kEndOfText) continue;
            break;  // the input has ended for good: take what was typed
        }
        if (status == 1) {
            stored = 0;
        } else if (status == 2) {
            if (stored > 0) --stored;
        } else if (code == kCarriageReturn) {
            break;
        } else if (stored < room) {
            counted[static_cast<std::size_t>(++stored)] = code;
        }
    }
    counted[0] = stored;
    CONIAR(kLineEnd);
    CONECH();
}

void SYERPR(std::string_view prompt, std::span<char> answer) {
    CONOUT(" ");
    std::vector<char> line(std::max(answer.size(), kAnswerLineLength) + 1);
    const int32_t length = CONPRL(prompt, line);
    if (length < 0) {
        CONOUT(" *** ERROR IN READING INPUT IN SYERPR ***");
        put_padded(answer, {});
        return;
    }
    put_padded(answer, std::string_view(line.data(), static_cast<std::size_t>(length)));
}

void CONPRT(int32_t name_code, int32_t end_line) {
    std::array<int32_t, kNameFieldLength> name;
    name.fill(' ');
    int32_t length = 0;
    HSHTXT(name_code, name, kNameFieldLength, length);
    TTYIAR(name, kShortNameLength);
    if (end_line != 0) TTYEOL();
}

void CONTAB(int32_t width, int32_t column, int32_t& new_column) {
    new_column = column;
    if (width <= 0) return;  // no tab stops at all
    const int32_t blanks = width - ((column % width) + width) % width;
    TTYTXT(std::string(static_cast<std::size_t>(blanks), ' '));
    new_column = column + blanks;
}

}  // namespace krv
