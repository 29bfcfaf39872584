// The one mask of command lines: a login's rule for lines that look like a
// login, and for a USER login later on a line.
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

MaskedLine unchanged(std::string_view line, int32_t column) {
    return {std::string(line),
            static_cast<int32_t>(std::min<std::size_t>(static_cast<std::size_t>(std::max(column, 0)), line.size()))};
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
        out = unchanged(line, column);
        return true;
    }
    out.text.assign(line.substr(0, kept));
    out.text += kHidden;
    out.column = static_cast<std::size_t>(std::max(column, 0)) < kept ? column : static_cast<int32_t>(kept);
    return true;
}

// Where the word USER stands on its own after the first word ("Q USER ...",
// "PROJECT ABC USER ..."): from there a login may follow on the same line.
// npos when it does not.
std::size_t later_user_word(std::string_view line, std::size_t from) {
    constexpr std::string_view kUser = "USER";
    for (std::size_t at = from; at + kUser.size() <= line.size(); ++at) {
        // Only a U starts the word: the others are passed without folding.
        if (line[at] != 'U' && line[at] != 'u') continue;
        if (at > 0 && !is_blank(line[at - 1])) continue;
        bool same = true;
        for (std::size_t k = 0; k < kUser.size() && same; ++k) same = upper(line[at + k]) == kUser[k];
        const std::size_t end = at + kUser.size();
        if (same && end < line.size() && is_blank(line[end])) return at;
    }
    return std::string_view::npos;
}

// A login after the first word: USER, a name and a password written after a
// slash (glued to the name or after blanks). What follows the name is hidden
// as on a login line; a USER whose name no slash follows hides nothing.
bool mask_later_login(std::string_view line, int32_t column, MaskedLine& out) {
    const std::size_t first_word_end = name_end(line, skip_blanks(line, 0));
    for (std::size_t user = later_user_word(line, first_word_end); user != std::string_view::npos;
         user = later_user_word(line, user + 1)) {
        const std::size_t name_start = skip_blanks(line, user + 4);
        const std::size_t name_stop = name_end(line, name_start);
        const std::size_t slash = skip_blanks(line, name_stop);
        if (name_stop == name_start || slash >= line.size() || line[slash] != '/') continue;
        out.text.assign(line.substr(0, name_stop));
        out.text += kHidden;
        out.column = static_cast<std::size_t>(std::max(column, 0)) < name_stop
                         ? std::max(column, 0)
                         : static_cast<int32_t>(name_stop);
        return true;
    }
    return false;
}

// Only a line that begins like a login, or holds the word USER and a slash,
// can hide anything; most lines are neither, and every kept or shown line asks.
bool line_may_hide(std::string_view line) {
    const std::size_t start = skip_blanks(line, 0);
    if (start + 1 < line.size() && upper(line[start]) == 'U' && upper(line[start + 1]) == 'S') return true;
    return line.find('/') != std::string_view::npos && later_user_word(line, 0) != std::string_view::npos;
}

MaskedLine mask_one_line(std::string_view line, int32_t column) {
    if (!line_may_hide(line)) return unchanged(line, column);
    MaskedLine masked;
    if (mask_login(line, column, masked) || mask_later_login(line, column, masked)) return masked;
    return unchanged(line, column);
}

// A text of several lines (the commands a caller hands over at once) is
// masked line by line.
template <typename Each>
void for_each_line(std::string_view text, Each each) {
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        if (!each(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start))) return;
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

[[gnu::hot]] bool may_hide_anything(std::string_view text) {
    // A login begins with U and a later login is the word USER: a text
    // without the letter hides nothing, and most lines are such.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c == 'U' || c == 'u'; })) return false;
    bool may = false;
    for_each_line(text, [&](std::string_view line) { return !(may = line_may_hide(line)); });
    return may;
}

}  // namespace

MaskedLine mask_command_line(std::string_view line, int32_t column) {
    if (line.find('\n') == std::string_view::npos) return mask_one_line(line, column);
    if (!may_hide_anything(line)) return unchanged(line, column);
    MaskedLine masked;
    for_each_line(line, [&](std::string_view piece) {
        if (piece.data() != line.data()) masked.text.push_back('\n');
        const auto at = static_cast<int32_t>(piece.data() - line.data());
        const MaskedLine one = mask_one_line(piece, column - at);
        if (column >= at && column <= at + static_cast<int32_t>(piece.size())) {
            masked.column = static_cast<int32_t>(masked.text.size()) + one.column;
        }
        masked.text += one.text;
        return true;
    });
    return masked;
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
