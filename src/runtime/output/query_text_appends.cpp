// Characters, texts, quoted literals and messages appended to the current level.
#include <algorithm>
#include <array>
#include <vector>

#include "runtime/messages/message_routines.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Turns characters, blanks, texts and messages into appends on the current level, through
// query_append_code, query_append_codes and query_append_bytes. Lengths given by the caller are
// limited before the text is read, and quoted literals get their extra marks in a temporary copy,
// so the caller's text is not changed.
constexpr int32_t kBlank = ' ';

// Works in runs of at most 64 codes: 150 goes out as 64, 64 and 22. A count of 0 or less appends
// nothing.
void append_repeated(int32_t code, int64_t count) {
    std::array<int32_t, 64> run;
    run.fill(code);
    while (count > 0) {
        const auto n = static_cast<std::size_t>(std::min<int64_t>(count, run.size()));
        query_append_codes(std::span<const int32_t>(run.data(), n));
        count -= static_cast<int64_t>(n);
    }
}

// Appends a plain stretch quoted for re-input.
void append_quoted_plain(std::span<const int32_t> text) {
    std::vector<int32_t> quoted;
    // The 8 extra places cover a few added marks without a new allocation; the vector still grows
    // when there are more.
    quoted.reserve(text.size() + 8);
    for (int32_t c : text) {
        // The mark goes in before the character it protects: it's $5 becomes it''s $$5.
        if (c == '\'') quoted.push_back('\'');
        else if (c == '$' || c == '@') quoted.push_back('$');
        quoted.push_back(c);
    }
    query_append_codes(quoted);
}

}  // namespace

void QADAS1(int32_t code) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADAS1");
    query_append_code(code);
}

void QADNL() {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADNL");
    query_append_code(kQueryNewLine);
}

void QADNC(int32_t code, int32_t n) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADNC");
    append_repeated(code, n);
}

// The new column is a multiple of the step: with step 8, column 10 takes 6 blanks and gives 16,
// while column 16 takes 8 and gives 24.
void QADSPC(int32_t step, int32_t column, int32_t& new_column) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADSPC");
    // A step below 1 has no multiples; one blank keeps the words apart.
    const int32_t s = std::max(step, 1);
    const int32_t count = s - column % s;
    append_repeated(kBlank, count);
    new_column = column + count;
}

void QADCHS(std::string_view text) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADCHS");
    const std::string_view trimmed = trim_right(text);
    // trimmed is empty both for an empty text and for one of blanks alone, so falling back to the
    // text keeps deliberate blanks.
    query_append_bytes(trimmed.empty() ? text : trimmed);
}

void QADCHN(std::string_view text) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADCHN");
    query_append_bytes(text);
}

void QADCHL(std::string_view text, int32_t n) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADCHL");
    // A negative n counts as 0, and substr stops at the end of the text when n is larger.
    query_append_bytes(text.substr(0, static_cast<std::size_t>(std::max(n, 0))));
}

void QADASC(std::span<const int32_t> text, int32_t n) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADASC");
    query_append_codes(query_first_codes(text, n));
}

void QADASR(std::span<const int32_t> text, int32_t n) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADASR");
    const std::span<const int32_t> literal = query_first_codes(text, n);
    query_append_code('\'');
    if (UQMBYT() > 0) {
        // Escape segments carry pairs of bytes that must reach the reader as they are.
        int32_t position = 1;
        int32_t start = 0;
        int32_t end = 0;
        int32_t found = 0;
        // Each turn yields one segment and moves position on. start and end count from 1 and
        // include both ends, hence the conversion below: 3 to 5 becomes offset 2, length 3.
        while (CHMBXA(literal, position, start, end, kSegmentAny, found)) {
            const std::span<const int32_t> segment =
                literal.subspan(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start + 1));
            // Doubling a byte that happens to equal a quote or $ would break the pairs, so escape
            // segments skip the quoting.
            if (found == kSegmentEscape) query_append_codes(segment);
            else append_quoted_plain(segment);
        }
    } else {
        append_quoted_plain(literal);
    }
    query_append_code('\'');
}

void QADMSG(int32_t number, int32_t module) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADMSG");
    std::array<char, 256> text;
    // The array is not initialised, so the clamped count also keeps the code from reading
    // characters that were never written; a negative result leaves an empty message.
    const int32_t copied = std::clamp<int32_t>(MRMESS(module, number, text), 0, narrow<int32_t>(text.size()));
    const std::string_view message = trim_right(std::string_view(text.data(), static_cast<std::size_t>(copied)));
    query_append_bytes(message);
    // One blank separates the message from what follows, even when the message is empty; a message
    // filling all 256 characters gets none.
    if (message.size() < text.size()) query_append_code(kBlank);
}

void QADMSQ(int32_t number, int32_t module) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADMSQ");
    if (query_mode() == 1) QADMSG(number, module);
}

}  // namespace krv
