// Cursor markers in command lines: found outside the escape strings of a
// multibyte edition, "$@" kept as an "@" of its own, and a marker replaced by
// the value plug 1 picks, with as many words before it as the plug names.
// A value that would make the line longer than the reader's room refuses the
// line whole: nothing is written past the room and nothing is cut.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "language/macro/command_engine.h"
#include "runtime/messages/message_routines.h"
#include "support/narrow.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/numbers/number_text.h"
#include "ui/forms/cursor_actions.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmtrack/tracking.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/forms/iminit/start_picture.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/line_source.h"

namespace krv {
namespace {

constexpr int32_t kMarker = '@';
constexpr int32_t kDollar = '$';
constexpr int32_t kBlank = ' ';
constexpr int32_t kFormsModule = 61;
constexpr int32_t kNoCursorValue = 528;
constexpr int32_t kTracking = 564;
constexpr int32_t kNoView = 115;
constexpr int32_t kNoPick = 300;
constexpr std::size_t kValueLength = 256;
constexpr int32_t kNoCodeRecorded = -1;

int32_t& at(std::span<int32_t> line, int32_t position) { return line[static_cast<std::size_t>(position - 1)]; }
int32_t at_const(std::span<const int32_t> line, int32_t position) {
    return line[static_cast<std::size_t>(position - 1)];
}

// Removes the character at the position, the rest moving up by one.
void remove_at(std::span<int32_t> line, int32_t& count, int32_t position) {
    std::copy(line.begin() + position, line.begin() + count, line.begin() + position - 1);
    --count;
}

// The segment each character lies in: 0 inside an escape string, else the
// number of its plain segment.
std::vector<int32_t> plain_segments(std::span<const int32_t> line) {
    std::vector<int32_t> segment(line.size(), 0);
    int32_t position = 1;
    int32_t start = 0;
    int32_t end = 0;
    int32_t found = 0;
    int32_t number = 0;
    while (CHMBXA(line, position, start, end, kSegmentPlain, found)) {
        ++number;
        for (int32_t i = start; i <= end; ++i) segment[static_cast<std::size_t>(i - 1)] = number;
    }
    return segment;
}

// The kind of value a marker that no cursor command stands before wants,
// from the word before it: an element after ID, a position after AT, a
// p-point after PP, a p-line after PPLINE; the code as it was otherwise.
int32_t marker_kind(std::span<const int32_t> line, int32_t count, int32_t position, int32_t code) {
    if (code != kNoCodeRecorded) return code;
    int32_t end = std::min(position, count) - 1;
    while (end > 0 && at_const(line, end) == kBlank) --end;
    int32_t start = end;
    while (start > 0 && at_const(line, start) != kBlank) --start;
    std::string word;
    for (int32_t i = start + 1; i <= end; ++i) {
        word += static_cast<char>(std::toupper(at_const(line, i) & 0xFF));
    }
    if (word == "ID") return cursor_code::IDENTIFY;
    if (word == "AT") return cursor_code::THROUGH;
    if (word == "PP") return cursor_code::PPOINT;
    if (word == "PPLINE") return cursor_code::PLANE;
    return code;
}

void refuse(int32_t second) {
    ERROR(kFormsModule, kNoCursorValue, true);
    ERROR(kFormsModule, second, true);
}

}  // namespace

bool IMATSC(std::span<int32_t> line, int32_t /*capacity*/, int32_t& count, int32_t& position) {
    count = std::min(count, narrow<int32_t>(line.size()));
    if (position >= count) return false;
    const bool segmented = character_mode().mode != 0;
    if (!segmented) {
        // Most lines hold no "@": one pass that the compiler can widen
        // answers them before the scan proper (a word, not a bool, gathers
        // the hits: the compiler widens only that).
        uint32_t hits = 0;
        for (int32_t i = position; i < count; ++i) hits |= line[static_cast<std::size_t>(i)] == kMarker ? 1U : 0U;
        if (hits == 0) {
            position = count;
            return false;
        }
    }
    std::vector<int32_t> segment = segmented ? plain_segments(line.first(static_cast<std::size_t>(count)))
                                             : std::vector<int32_t>();
    const auto plain = [&](int32_t p) { return !segmented || segment[static_cast<std::size_t>(p - 1)] != 0; };
    const int32_t start = position + 1;
    for (int32_t p = start; p <= count;) {
        if (at(line, p) != kMarker || !plain(p)) {
            ++p;
            continue;
        }
        const bool escaped = p > start && at(line, p - 1) == kDollar &&
                             (!segmented || segment[static_cast<std::size_t>(p - 2)] == segment[static_cast<std::size_t>(p - 1)]);
        if (escaped) {
            // The "@" stays as a character of its own; the scan goes on after it.
            remove_at(line, count, p - 1);
            if (segmented) segment.erase(segment.begin() + (p - 2));
            continue;
        }
        if (QSPLSP() != 0) {
            position = p;
            return true;
        }
        ++p;
    }
    position = count;
    return false;
}

void IMCURS(int32_t code, std::span<int32_t> line, int32_t capacity, int32_t& count, int32_t& position,
            int32_t& status) {
    status = kNoPick;
    if (FQUTRK()) {
        refuse(kTracking);
        return;
    }
    if (!FQUDGV()) {
        refuse(kNoView);
        return;
    }
    FZCLCB();
    VFUPDA();
    FGREYG(false);
    call_update_plug();

    std::array<char, kValueLength> value{};
    std::fill(value.begin(), value.end(), ' ');
    std::array<char, 4> code_text{};
    // The view's handlers read the kind the wait is for from the cursor input.
    const int32_t kind = marker_kind(line, count, position, code);
    if (kind != code) SCURIN(kind);
    SYFMTI(kind, "R4", code_text);
    int32_t words = 0;
    status = 0;
    call_cursor_plug(std::string_view(code_text.data(), code_text.size()), value, words, status);
    if (status != 0) return;

    const auto last = std::find_if(value.rbegin(), value.rend(), [](char c) { return c != ' '; });
    const auto length = static_cast<std::size_t>(last.base() - value.begin());
    put_cursor_value(line, capacity, count, position, std::string_view(value.data(), length), words, status);
}

void put_cursor_value(std::span<int32_t> line, int32_t capacity, int32_t& count, int32_t& position,
                      std::string_view value, int32_t words, int32_t& status) {
    status = 0;
    count = std::clamp(count, 0, narrow<int32_t>(line.size()));
    position = std::clamp(position, 1, std::max(count, 1));
    // The value takes the marker's place and, for a word count, the words
    // before it with the blanks between them (from the line start at most).
    int32_t k = position - 1;
    for (int32_t n = std::max(words, 0); n > 0 && k > 0; --n) {
        while (k > 0 && at(line, k) == kBlank) --k;
        while (k > 0 && at(line, k) != kBlank) --k;
    }
    std::vector<int32_t> text;
    for (const char c : value.substr(0, kValueLength)) text.push_back(static_cast<unsigned char>(c));
    if (character_mode().mode > 0) {
        std::vector<int32_t> doubled(text);
        doubled.resize(kValueLength);
        int32_t length = narrow<int32_t>(text.size());
        int32_t refused = 0;
        DOLESC(doubled, length, narrow<int32_t>(kValueLength), refused);
        if (refused == 0) text.assign(doubled.begin(), doubled.begin() + length);
    }
    const int32_t replaced = std::min(position, count) - k;
    const int32_t grown = count + narrow<int32_t>(text.size()) - replaced;
    const int32_t room = std::min(capacity, narrow<int32_t>(line.size()));
    if (grown > room) {
        status = kLineTooLong;
        return;
    }
    std::vector<int32_t> rest(line.begin() + std::min(position, count), line.begin() + count);
    std::copy(text.begin(), text.end(), line.begin() + k);
    std::copy(rest.begin(), rest.end(), line.begin() + k + narrow<int32_t>(text.size()));
    count = grown;
    position = k + narrow<int32_t>(text.size());
}

}  // namespace krv
