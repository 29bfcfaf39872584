// Masking a failing command line. The login rule is the history's own
// (mask_user_line); what is added here is the wider reach a failing line
// needs: abbreviated or mistyped first words and glued names anywhere.
#include "database/project/muvo_mrb/failing_line_mask.h"

#include <algorithm>
#include <cctype>

#include "database/project/muvo_mrb/command_mask.h"

namespace krv {
namespace {

constexpr std::string_view kHidden = "/***";

bool is_word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Whether the "/" at i is glued to a word: the run of letters and digits
// before it begins with a letter (so fractions and references stay).
bool glued_to_word(std::string_view line, std::size_t i) {
    std::size_t start = i;
    while (start > 0 && is_word_character(line[start - 1])) --start;
    return start < i && std::isalpha(static_cast<unsigned char>(line[start])) != 0;
}

// The login rule for a first word beginning with "US": the history's mask of
// the same line as a USER line, with the first word put back.
bool mask_login(std::string_view line, int32_t column, MaskedLine& out) {
    std::size_t start = 0;
    while (start < line.size() && line[start] == ' ') ++start;
    std::size_t end = start;
    while (end < line.size() && is_word_character(line[end])) ++end;
    const std::string_view first = line.substr(start, end - start);
    if (first.size() < 2 || std::toupper(static_cast<unsigned char>(first[0])) != 'U' ||
        std::toupper(static_cast<unsigned char>(first[1])) != 'S') {
        return false;
    }
    std::string as_user(line.substr(0, start));
    as_user += "USER";
    as_user += line.substr(end);
    const std::string masked = mask_user_line(as_user);
    out.text.assign(line.substr(0, end));
    out.text += std::string_view(masked).substr(start + 4);
    // The mask hides a tail: a column in it moves to the start of its "/***".
    const std::size_t hidden = out.text == line ? out.text.size() : out.text.size() - kHidden.size();
    out.column = static_cast<std::size_t>(column) < hidden ? column : static_cast<int32_t>(hidden);
    return true;
}

}  // namespace

MaskedLine mask_failing_line(std::string_view line, int32_t column) {
    MaskedLine login;
    if (mask_login(line, column, login)) {
        line = login.text;
        column = login.column;
    }
    // Names glued to a word: "WORD/NAME" up to the next blank.
    MaskedLine out;
    const auto at = static_cast<std::size_t>(std::max(column, 0));
    int64_t shift = 0;
    bool placed = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const bool hide = line[i] == '/' && i + 1 < line.size() && line[i + 1] != ' ' &&
                          line.substr(i, kHidden.size()) != kHidden && glued_to_word(line, i);
        if (!hide) {
            out.text.push_back(line[i++]);
            continue;
        }
        std::size_t end = i + 1;
        while (end < line.size() && line[end] != ' ') ++end;
        if (!placed && at < i) {
            out.column = static_cast<int32_t>(static_cast<int64_t>(at) + shift);
            placed = true;
        } else if (!placed && at < end) {
            out.column = static_cast<int32_t>(out.text.size());
            placed = true;
        }
        out.text += kHidden;
        shift += static_cast<int64_t>(kHidden.size()) - static_cast<int64_t>(end - i);
        i = end;
    }
    if (!placed) out.column = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(at) + shift,
                                                                      static_cast<int64_t>(out.text.size())));
    return out;
}

}  // namespace krv
