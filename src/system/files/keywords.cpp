// The keyword-list parser and the keyword status.
#include "system/files/keywords.h"

#include <algorithm>

#include "support/narrow.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

constexpr std::string_view kKeywordMessages[] = {
    "NCS:Null command in string",     "KNR:Keyword not recognised",
    "INF:Integer parameter not found", "RNF:Real parameter not found",
    "IKS:Invalid KWDS string",        "TMP:Too many parameters",
    "NEP:Not enough parameters",      "CNF:Char parameter not found",
    "NAN:Not a number",               "OOR:Out of range",
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// One entry of a keyword list: "2LOCKED 1C" has least 2, keyword LOCKED and
// parameters "1C".
struct ListEntry {
    int least = 0;
    std::string_view keyword;
    std::string_view parameters;
};

bool parse_entry(std::string_view text, ListEntry& entry) {
    text = trim_right(trim_left(text));
    std::size_t i = 0;
    entry.least = 0;
    while (i < text.size() && is_digit(text[i])) {
        entry.least = std::min(entry.least * 10 + (text[i] - '0'), 1000);
        ++i;
    }
    std::size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    entry.keyword = text.substr(i, end - i);
    entry.parameters = end < text.size() ? text.substr(end + 1) : std::string_view{};
    return !entry.keyword.empty();
}

bool word_matches(std::string_view word, const ListEntry& entry) {
    if (entry.least == 0) return word == entry.keyword;
    return word.size() >= static_cast<std::size_t>(entry.least) && word.size() <= entry.keyword.size() &&
           entry.keyword.substr(0, word.size()) == word;
}

// One kind of parameter of an entry: required (repeat 0) or up to repeat of them.
struct ParameterKind {
    char kind;
    int repeat;
};

// Splits the parameter letters of an entry ("I", "1C", "2I R") into kinds; false
// when it is malformed.
template <typename Visit>
bool for_each_parameter_kind(std::string_view letters, Visit&& visit) {
    int repeat = 0;
    bool have_repeat = false;
    for (char c : letters) {
        if (c == ' ') {
            if (have_repeat) return false;
            continue;
        }
        if (is_digit(c)) {
            repeat = std::min(repeat * 10 + (c - '0'), 1000);
            have_repeat = true;
            continue;
        }
        if (c != 'I' && c != 'R' && c != 'C') return false;
        if (have_repeat && repeat == 0) return false;
        visit(ParameterKind{c, repeat});
        repeat = 0;
        have_repeat = false;
    }
    return !have_repeat;
}

std::size_t skip_blanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    return pos;
}

// Reads a text parameter at pos: a word up to the next blank, or a text in
// apostrophes in which two apostrophes stand for one.
bool read_text_parameter(std::string_view rest, std::size_t& pos, std::span<char> field) {
    if (rest[pos] != '\'') {
        std::size_t end = rest.find(' ', pos);
        if (end == std::string_view::npos) end = rest.size();
        put_padded(field, rest.substr(pos, end - pos));
        pos = end;
        return true;
    }
    std::size_t out = 0;
    for (std::size_t i = pos + 1; i < rest.size(); ++i) {
        if (rest[i] == '\'') {
            if (i + 1 < rest.size() && rest[i + 1] == '\'') {
                if (out < field.size()) field[out++] = '\'';
                ++i;
                continue;
            }
            std::fill(field.begin() + static_cast<std::ptrdiff_t>(out), field.end(), ' ');
            pos = i + 1;
            return true;
        }
        if (out < field.size()) field[out++] = rest[i];
    }
    return false;
}

}  // namespace

KeywordStatusRecord& keyword_status() {
    static KeywordStatusRecord record = [] {
        KeywordStatusRecord r{};
        put_padded(r.text, "AOK");
        return r;
    }();
    return record;
}

void set_keyword_status(std::string_view code) { put_padded(keyword_status().text, code); }

std::string_view keyword_status_text() { return trim_right(view_of(keyword_status().text)); }

bool MNKEYS(std::string_view list, std::string_view text, int32_t& position, int32_t& keyword,
            int32_t& count, std::span<int32_t> integers, std::span<float> reals,
            std::span<const std::span<char>> texts) {
    keyword = 0;
    count = 0;
    text = trim_right(text);
    std::size_t start = position <= 0 ? 0 : static_cast<std::size_t>(position) - 1;
    if (start >= text.size()) {
        position = narrow<int32_t>(text.size()) + 1;
        return true;
    }

    std::size_t comma = text.find(',', start);
    std::size_t item_end = comma == std::string_view::npos ? text.size() : comma;
    position = narrow<int32_t>(comma == std::string_view::npos ? text.size() + 1 : comma + 2);
    std::string_view item = text.substr(start, item_end - start);
    std::size_t word_start = skip_blanks(item, 0);
    if (word_start == item.size()) {
        set_keyword_status("NCS");
        return false;
    }
    std::size_t word_end = std::min(item.find(' ', word_start), item.size());
    std::string_view word = item.substr(word_start, word_end - word_start);
    std::string_view rest = item.substr(word_end);

    // Find the entry.
    ListEntry entry;
    int32_t number = 0;
    bool found = false;
    for (std::size_t from = 0; from <= list.size() && !found;) {
        std::size_t to = std::min(list.find(',', from), list.size());
        ++number;
        if (!parse_entry(list.substr(from, to - from), entry)) {
            set_keyword_status("IKS");
            return false;
        }
        found = word_matches(word, entry);
        from = to + 1;
    }
    if (!found) {
        set_keyword_status("KNR");
        return false;
    }
    keyword = number;

    // Read the parameters in the order the entry lists them.
    std::size_t pos = 0;
    std::size_t next_integer = 0, next_real = 0, next_text = 0;
    std::string_view failure;
    // Reads one parameter at pos; answers the failure code, or "" when it was read.
    auto read_one = [&](char kind) -> std::string_view {
        int32_t used = 0;
        if (kind == 'I') {
            int32_t value = 0;
            if (!SYRINT(rest.substr(pos), value, used)) return "INF";
            if (next_integer >= integers.size()) return "TMP";
            integers[next_integer++] = value;
        } else if (kind == 'R') {
            float value = 0;
            if (!SYRREL(rest.substr(pos), value, used)) return "RNF";
            if (next_real >= reals.size()) return "TMP";
            reals[next_real++] = value;
        } else {
            if (next_text >= texts.size()) return "TMP";
            std::size_t at = pos;
            if (!read_text_parameter(rest, at, texts[next_text++])) return "CNF";
            used = static_cast<int32_t>(at - pos);
        }
        pos += static_cast<std::size_t>(used);
        return {};
    };
    bool well_formed = for_each_parameter_kind(entry.parameters, [&](ParameterKind parameter) {
        if (!failure.empty()) return;
        if (parameter.repeat == 0) {
            pos = skip_blanks(rest, pos);
            if (pos == rest.size()) {
                failure = "NEP";
                return;
            }
            failure = read_one(parameter.kind);
            return;
        }
        for (int i = 0; i < parameter.repeat; ++i) {
            pos = skip_blanks(rest, pos);
            if (pos == rest.size()) return;
            failure = read_one(parameter.kind);
            if (!failure.empty()) return;
            ++count;
        }
    });
    if (!well_formed) failure = "IKS";
    if (failure.empty() && skip_blanks(rest, pos) != rest.size()) failure = "TMP";
    if (!failure.empty()) {
        set_keyword_status(failure);
        return false;
    }
    return true;
}

bool MNKEYS(std::string_view list, std::string_view text, int32_t& position, int32_t& keyword) {
    int32_t count = 0;
    return MNKEYS(list, text, position, keyword, count, {}, {}, {});
}

int32_t MNKSTI() {
    constexpr std::string_view kCodes[] = {"AOK", "NCS", "KNR", "INF", "RNF", "IKS", "TMP", "NEP", "CNF"};
    const std::string_view status = keyword_status_text();
    for (std::size_t i = 0; i < std::size(kCodes); ++i) {
        if (status == kCodes[i]) return static_cast<int32_t>(i);
    }
    return -1;
}

void MNKTXT(std::span<char> text) {
    std::string_view status = view_of(keyword_status().text);
    for (std::string_view message : kKeywordMessages) {
        if (status.substr(0, 3) == message.substr(0, 3)) {
            put_padded(text, message);
            return;
        }
    }
    put_padded(text, status);
}

}  // namespace krv
