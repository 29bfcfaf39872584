// Searching, counting, replacing and wildcard matching in texts held one
// character per word.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "support/narrow.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/text_toolkit.h"
#include "system/text/word_text.h"

namespace krv {

namespace {

using word_text::Text;

// Starts (0-based) of the non-overlapping occurrences of searched in text,
// scanning from the front. A failed partial match does not back up: the scan
// resumes at the failing character when it equals the first character of
// searched, else just after it. ASREPL and ASCOUN depend on exactly this rule
// ("aaab" holds no "aab" for them).
std::vector<std::size_t> occurrences(Text text, Text searched) {
    std::vector<std::size_t> starts;
    if (searched.empty() || text.size() < searched.size()) return starts;
    std::size_t matched = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == searched[matched]) {
            if (++matched == searched.size()) {
                starts.push_back(i + 1 - matched);
                matched = 0;
            }
        } else if (matched > 0) {
            matched = text[i] == searched[0] ? 1 : 0;
        }
    }
    return starts;
}

std::vector<int32_t> reversed(Text text) { return {text.rbegin(), text.rend()}; }

// The replacement in the scan direction, with the start occurrence first
// (1-based) and the number to replace (0: all from first on).
std::vector<int32_t> replace_forward(Text text, Text searched, Text replacement,
                                     std::size_t first, std::size_t how_many) {
    std::vector<int32_t> out;
    out.reserve(text.size());
    std::size_t copied = 0;
    std::size_t ordinal = 0;
    for (std::size_t start : occurrences(text, searched)) {
        ++ordinal;
        out.insert(out.end(), text.begin() + static_cast<std::ptrdiff_t>(copied),
                   text.begin() + static_cast<std::ptrdiff_t>(start));
        bool replace = ordinal >= first && (how_many == 0 || ordinal < first + how_many);
        Text piece = replace ? replacement : searched;
        out.insert(out.end(), piece.begin(), piece.end());
        copied = start + searched.size();
    }
    out.insert(out.end(), text.begin() + static_cast<std::ptrdiff_t>(copied), text.end());
    return out;
}

// The text as the wildcard matcher sees it: cut at its work area and at the
// first character of code 0, which terminates the work area's copy.
Text wildcard_view(Text text) {
    Text cut = text.first(std::min(text.size(), wildcard_work_area));
    auto zero = std::find(cut.begin(), cut.end(), 0);
    return cut.first(static_cast<std::size_t>(zero - cut.begin()));
}

bool wildcard_match(Text text, Text pattern, int32_t many, int32_t one) {
    // Greedy match that backs up to the last many-character wildcard seen; it
    // answers as trying every position after each wildcard would, without the
    // exponential cost of doing so.
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t star = SIZE_MAX;
    std::size_t resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == many) {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && (pattern[p] == one || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (star != SIZE_MAX) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == many) ++p;
    return p == pattern.size();
}

}  // namespace

void ASFIND(Text text, Text searched, int32_t& first, int32_t& last, bool& found) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/ASFIND");
    if (searched.empty()) {
        first = 1;
        last = 0;
        found = true;
        return;
    }
    if (text.size() >= searched.size()) {
        for (std::size_t i = 0; i + searched.size() <= text.size(); ++i) {
            if (std::equal(searched.begin(), searched.end(),
                           text.begin() + static_cast<std::ptrdiff_t>(i))) {
                first = static_cast<int32_t>(i + 1);
                last = narrow<int32_t>(i + searched.size());
                found = true;
                return;
            }
        }
    }
    first = last = narrow<int32_t>(text.size() + 1);
    found = false;
}

void ASCOUN(Text text, Text searched, int32_t& count) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/ASCOUN");
    count = narrow<int32_t>(occurrences(text, searched).size());
}

void ASREPL(Text text, Text searched, Text replacement, int32_t start, int32_t count,
            std::span<int32_t> result, int32_t& result_length) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/ASREPL");
    if (text.empty() || searched.empty() || text.size() < searched.size()) {
        word_text::copy_out(text, result, result_length, replace_work_area);
        return;
    }
    // With opposite signs the start moves so that the |count| occurrences end
    // at the occurrence given.
    int64_t s = start;
    int64_t c = count;
    if (s > 0 && c < 0) s = s + c + 1;
    if (s < 0 && c > 0) s = s + c - 1;
    const std::size_t first = static_cast<std::size_t>(std::max<int64_t>(std::llabs(s), 1));
    const std::size_t how_many = static_cast<std::size_t>(std::llabs(c));

    std::vector<int32_t> out;
    if (s >= 0) {
        out = replace_forward(text, searched, replacement, first, how_many);
    } else {
        // Walking from the back is walking forward through everything reversed.
        std::vector<int32_t> t = reversed(text);
        std::vector<int32_t> f = reversed(searched);
        std::vector<int32_t> r = reversed(replacement);
        out = replace_forward(t, f, r, first, how_many);
        std::reverse(out.begin(), out.end());
    }
    word_text::copy_out(out, result, result_length, replace_work_area);
}

void ASINDX(Text text, int32_t direction, int32_t character, int32_t& position) {
    position = 0;
    if (direction >= 0) {
        auto it = std::find(text.begin(), text.end(), character);
        if (it != text.end()) position = static_cast<int32_t>(it - text.begin() + 1);
    } else {
        auto it = std::find(text.rbegin(), text.rend(), character);
        if (it != text.rend()) position = static_cast<int32_t>(text.rend() - it);
    }
}

void ASWILD(Text text, Text pattern, int32_t many, int32_t one, bool& matched, int32_t& status) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/ASWILD");
    status = 0;
    Text trimmed = word_text::without_trailing_blanks(pattern);
    if (trimmed.empty()) trimmed = pattern;
    Text t = wildcard_view(text);
    Text p = wildcard_view(trimmed);
    if (t.empty()) {
        matched = p.size() == 1 && p[0] == many;
        return;
    }
    matched = wildcard_match(t, p, many, one);
}

}  // namespace krv
