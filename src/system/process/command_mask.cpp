// The one mask of command lines: a login's rule for lines that look like a
// login, and glued names anywhere else.
#include "system/process/command_mask.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace krv {
namespace {

constexpr std::string_view kHidden = "/***";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool is_word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::size_t skip_blanks(std::string_view line, std::size_t at) {
    while (at < line.size() && is_blank(line[at])) ++at;
    return at;
}

// The user name ends at a blank or at the slash that glues the password on.
std::size_t name_end(std::string_view line, std::size_t at) {
    while (at < line.size() && !is_blank(line[at]) && line[at] != '/') ++at;
    return at;
}

// A login line: everything after the first word and the user name is hidden;
// a name that starts with the slash is no name, so the whole rest is hidden.
// The column moves to the start of the "/***" when it stood in what is hidden.
bool mask_login(std::string_view line, int32_t column, MaskedLine& out) {
    const std::size_t start = skip_blanks(line, 0);
    std::size_t end = start;
    while (end < line.size() && is_word_character(line[end])) ++end;
    if (end - start < 2 || upper(line[start]) != 'U' || upper(line[start + 1]) != 'S') return false;
    const std::size_t name_start = skip_blanks(line, end);
    const std::size_t name_stop =
        (name_start < line.size() && line[name_start] == '/') ? name_start : name_end(line, name_start);
    const std::size_t kept = name_stop > name_start ? name_stop : end;
    if (skip_blanks(line, kept) == line.size()) {
        out.text.assign(line);
        out.column = column;
        return true;
    }
    out.text.assign(line.substr(0, kept));
    out.text += kHidden;
    out.column = static_cast<std::size_t>(std::max(column, 0)) < kept ? column : static_cast<int32_t>(kept);
    return true;
}

// Whether the "/" at i is glued to a word: a run of letters and digits that
// begins with a letter and stands at the start of the line or after a blank.
bool glued_to_word(std::string_view line, std::size_t i) {
    std::size_t start = i;
    while (start > 0 && is_word_character(line[start - 1])) --start;
    return start < i && std::isalpha(static_cast<unsigned char>(line[start])) != 0 &&
           (start == 0 || is_blank(line[start - 1]));
}

MaskedLine mask_glued_names(std::string_view line, int32_t column) {
    MaskedLine out;
    const auto at = static_cast<std::size_t>(std::max(column, 0));
    int64_t shift = 0;
    bool placed = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const bool hide = line[i] == '/' && i + 1 < line.size() && !is_blank(line[i + 1]) &&
                          line.substr(i, kHidden.size()) != kHidden && glued_to_word(line, i);
        if (!hide) {
            out.text.push_back(line[i++]);
            continue;
        }
        std::size_t end = i + 1;
        while (end < line.size() && !is_blank(line[end])) ++end;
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
    if (!placed) {
        out.column = static_cast<int32_t>(
            std::min<int64_t>(static_cast<int64_t>(at) + shift, static_cast<int64_t>(out.text.size())));
    }
    return out;
}

// Only a login or a name glued to a word can hide anything; most lines are
// neither, and every kept or shown line asks.
bool may_hide_anything(std::string_view line) {
    const std::size_t start = skip_blanks(line, 0);
    if (start + 1 < line.size() && upper(line[start]) == 'U' && upper(line[start + 1]) == 'S') return true;
    for (std::size_t i = line.find('/'); i != std::string_view::npos; i = line.find('/', i + 1)) {
        if (i + 1 < line.size() && !is_blank(line[i + 1]) && glued_to_word(line, i)) return true;
    }
    return false;
}

}  // namespace

MaskedLine mask_command_line(std::string_view line, int32_t column) {
    if (!may_hide_anything(line)) {
        return {std::string(line), static_cast<int32_t>(std::min<std::size_t>(
                                       static_cast<std::size_t>(std::max(column, 0)), line.size()))};
    }
    MaskedLine login;
    if (mask_login(line, column, login)) return mask_glued_names(login.text, login.column);
    return mask_glued_names(line, column);
}

std::string mask_command_line(std::string_view line) { return mask_command_line(line, 0).text; }

bool command_line_may_hide(std::string_view line) { return may_hide_anything(line); }

std::vector<int32_t> mask_command_words(std::span<const int32_t> line) {
    std::string bytes;
    bytes.reserve(line.size());
    for (const int32_t word : line) bytes.push_back(static_cast<char>(word & 0xFF));
    const std::string masked = mask_command_line(bytes);
    if (masked == bytes) return {line.begin(), line.end()};
    std::vector<int32_t> words;
    words.reserve(masked.size());
    for (const char c : masked) words.push_back(static_cast<unsigned char>(c));
    return words;
}

}  // namespace krv
