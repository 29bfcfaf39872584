/*
 * Cuts a login line after the user name and puts a fixed mark in place of the rest. The character
 * version decides what is hidden; the word version narrows its line to bytes, runs the same mask
 * and widens the result, so both follow one rule.
 */
#include "database/project/muvo_mrb/command_mask.h"

#include <cstddef>

namespace krv {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The password follows the name either glued with a slash or after blanks.
bool ends_word(char c) { return is_blank(c) || c == '/'; }

std::size_t skip_blanks(std::string_view line, std::size_t at) {
    while (at < line.size() && is_blank(line[at])) {
        ++at;
    }
    return at;
}

std::size_t word_end(std::string_view line, std::size_t at) {
    while (at < line.size() && !ends_word(line[at])) {
        ++at;
    }
    return at;
}

// The second text must be given in capitals, as only the first is folded, and only its letters a
// to z.
bool equals_blind(std::string_view word, std::string_view upper) {
    if (word.size() != upper.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c != upper[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string mask_user_line(std::string_view line) {
    const std::size_t word_start = skip_blanks(line, 0);
    const std::size_t command_end = word_end(line, word_start);
    if (!equals_blind(line.substr(word_start, command_end - word_start), "USER")) {
        return std::string(line);
    }
    const std::size_t name_start = skip_blanks(line, command_end);
    // A name that starts with the slash is no name: the whole rest is hidden.
    const std::size_t name_end =
        (name_start < line.size() && line[name_start] == '/') ? name_start : word_end(line, name_start);
    const std::size_t kept_end = name_end > name_start ? name_end : command_end;
    if (skip_blanks(line, kept_end) == line.size()) {
        return std::string(line);
    }
    std::string masked(line.substr(0, kept_end));
    masked += "/***";
    return masked;
}

std::vector<int32_t> mask_user_words(std::span<const int32_t> line) {
    std::string bytes;
    bytes.reserve(line.size());
    for (const int32_t word : line) bytes.push_back(static_cast<char>(word & 0xFF));
    const std::string masked = mask_user_line(bytes);
    // An unmasked line is copied from the words given, so bits above the low byte survive; a
    // masked one is rebuilt from bytes.
    if (masked == bytes) return {line.begin(), line.end()};
    std::vector<int32_t> words;
    words.reserve(masked.size());
    for (const char c : masked) words.push_back(static_cast<unsigned char>(c));
    return words;
}

}  // namespace krv
