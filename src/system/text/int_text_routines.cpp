// Small routines on texts held one character per word.
#include "system/text/int_text_routines.h"

#include <algorithm>
#include <array>
#include <limits>

#include "runtime/trace/routine_trace.h"
#include "system/text/numbers/number_text.h"
#include "system/text/text_utilities.h"
#include "system/text/word_text.h"

namespace krv {

using word_text::blank;
using word_text::Text;

// Edits, reads and splits texts held one character per word. UTSTRP and UPCASE change the caller's
// text in place, while UTATOI, UTASRF and SPLITC only read theirs and answer through output
// parameters. UPCASE and SPLITC expect a counted text, whose first word is the length; the others
// take plain characters. The routines share no state and need no order of calls.
void UTSTRP(std::span<int32_t> text, int32_t& length) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/UTSTRP");
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)),
                                                text.size());
    if (n == 0) return;
    // A blank goes when the character before it in the text as given was a
    // blank too, so the comparison looks at the original, not at the result.
    std::size_t kept = 1;
    int32_t before = text[0];
    for (std::size_t i = 1; i < n; ++i) {
        const int32_t c = text[i];
        if (!(c == blank && before == blank)) text[kept++] = c;
        before = c;
    }
    // A text of blanks only has kept one blank by now and ends with length 0.
    if (kept > 0 && text[kept - 1] == blank) --kept;
    length = static_cast<int32_t>(kept);
}

void UTATOI(Text text, int32_t& value) {
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    value = 0;
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        // value is still 0 here, so one wrong character discards the digits before it: "12a" gives
        // 0.
        if (text[i] < '0' || text[i] > '9') return;
        // Once past the limit the value stays clamped; stop growing it.
        if (magnitude <= limit) magnitude = magnitude * 10 + (text[i] - '0');
    }
    magnitude = std::min(magnitude, limit);
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
}

void UPCASE(std::span<int32_t> counted) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/UPCASE");
    if (counted.empty() || counted[0] <= 0) return;
    // A count larger than the span is limited to the words behind the length word.
    const std::size_t n = std::min(static_cast<std::size_t>(counted[0]), counted.size() - 1);
    for (int32_t& c : counted.subspan(1, n)) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
}

void UTASRF(Text text, std::span<int32_t, 2> reference, bool& flag) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/UTASRF");
    flag = false;
    constexpr std::size_t work_area = 50;
    std::array<char, work_area> bytes{};
    // Characters beyond the 50th are ignored.
    const std::size_t n = std::min(text.size(), work_area);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(text[i]);
    const std::string_view form(bytes.data(), n);
    // The shortest form, "=1/2", has four characters.
    if (form.size() <= 3 || form[0] != '=') return;
    const std::size_t slash = form.find('/');
    // A slash before position 2 would leave no first number. In "=12/7" it is at 3, so the parts
    // are "12" and "7".
    if (slash == std::string_view::npos || slash < 2) return;
    int32_t first = 0;
    int32_t second = 0;
    if (!TXTTOI(form.substr(1, slash - 1), first)) return;
    if (!TXTTOI(form.substr(slash + 1), second)) return;
    // Stored only after both numbers have read, so a failure leaves reference as it was.
    reference[0] = first;
    reference[1] = second;
    flag = true;
}

void SPLITC(Text counted, int32_t character, std::span<int32_t> first, std::span<int32_t> second,
            int32_t& status) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/SPLITC");
    const Text text = word_text::counted_characters(counted);
    const auto at = std::find(text.begin(), text.end(), character);
    const std::size_t before = static_cast<std::size_t>(at - text.begin());
    // The second part starts with the character itself: "AB/CD" split at '/' gives counts 2 and 3.
    const std::size_t after = at == text.end() ? 0 : text.size() - before;
    if (at == text.end()) {
        // Not there: both parts empty, as far as there is room for their counts.
        if (first.empty()) { status = 1; return; }
        if (second.empty()) { status = 2; return; }
        first[0] = 0;
        second[0] = 0;
        status = 0;
        return;
    }
    // The + 1 is the length word, so "AB/CD" needs 3 and 4 words. Both checks come before the
    // first write, so an overflow leaves both parts unchanged.
    if (before + 1 > first.size()) { status = 1; return; }
    if (after + 1 > second.size()) { status = 2; return; }
    first[0] = static_cast<int32_t>(before);
    std::copy_n(text.begin(), before, first.begin() + 1);
    second[0] = static_cast<int32_t>(after);
    std::copy(at, text.end(), second.begin() + 1);
    status = 0;
}

}  // namespace krv
