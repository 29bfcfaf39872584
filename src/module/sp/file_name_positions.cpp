// Whether the name being scanned is where a command names a file. The line
// is tokenised before any graph reads it, so the scanner tells a file name
// from an element name by the command words just before it: a file name may
// be as long as the file layer takes, an element name no longer than the
// database keeps.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "module/sp/input_records.h"
#include "module/sp/scanner.h"
#include "module/sp/scanner_reading.h"

namespace krv::scanning {

namespace {

// The letters of a stored word token: its count, then the letters packed
// four to a word.
std::string word_letters(const std::vector<int32_t>& words, std::size_t value) {
    const std::span<const int32_t> packed = std::span<const int32_t>(words).subspan(value + 1);
    const auto count = static_cast<std::size_t>(std::max(0, words[value]));
    // A scanned word fits the word buffer's room; a longer one is unpacked
    // into room of its own.
    std::array<int32_t, kWordLetters> room;
    std::vector<int32_t> longer;
    std::span<int32_t> letters(room.data(), std::min(count, room.size()));
    if (count > room.size()) {
        longer.resize(count);
        letters = longer;
    }
    letters = letters.first(static_cast<std::size_t>(unpack_letters(packed, words[value], letters)));
    return std::string(letters.begin(), letters.end());
}

// The command word as the graphs abbreviate it: at least its first minimum
// letters, at most all of them.
bool abbreviates(std::string_view word, std::string_view keyword, std::size_t minimum) {
    return word.size() >= minimum && word.size() <= keyword.size() && keyword.substr(0, word.size()) == word;
}

// The word a stored token stands for: a word's letters, a name as "/", any
// other token empty.
std::string stored_word(const CiTokenArray& tokens, std::size_t header) {
    const int32_t token_class = tokens.words[header];
    if (token_class == kClassWord && tokens.words[header + 4] > 0) {
        return word_letters(tokens.words, header + kTokenHeaderWords);
    }
    return token_class == kClassName ? "/" : "";
}

// The last three tokens stored so far on the line as words (no rule looks
// further back), the earliest first, and how many tokens are stored.
struct LastWords {
    std::array<std::string, 3> words;
    std::size_t stored = 0;
    // The word k tokens from the end (1 the last); k is at most stored and 3.
    const std::string& back(std::size_t k) const { return words[3 - k]; }
};

LastWords last_stored_words() {
    const CiTokenArray& tokens = ci_token_array();
    std::array<std::size_t, 3> headers{};
    std::size_t stored = 0;
    for (int32_t at = 1; at + kTokenHeaderWords - 1 <= tokens.used;) {
        const auto header = static_cast<std::size_t>(at);
        headers[stored++ % 3] = header;
        at += kTokenHeaderWords + tokens.words[header + 4];
    }
    LastWords last;
    last.stored = stored;
    for (std::size_t k = 1; k <= std::min<std::size_t>(stored, 3); ++k) {
        last.words[3 - k] = stored_word(tokens, headers[(stored - k) % 3]);
    }
    return last;
}

}  // namespace

[[gnu::hot]] bool names_a_file() {
    const LastWords last = last_stored_words();
    const std::size_t n = last.stored;
    if (n >= 1 && (abbreviates(last.back(1), "LIST", 3) || last.back(1) == "FILE")) return true;
    if (n >= 2 && abbreviates(last.back(2), "ALPHA", 3) &&
        (last.back(1) == "LOG" || abbreviates(last.back(1), "REPORT", 3)))
        return true;
    // A form's help files.
    if (n >= 2 && last.back(2) == "FMINFO" &&
        (abbreviates(last.back(1), "HELPFILE", 5) || abbreviates(last.back(1), "HELPINDEX", 5)))
        return true;
    // A gadget's pictures: up to three files one after the other.
    std::size_t back = 1;
    while (back <= n && back < 3 && last.back(back) == "/") ++back;
    return back <= n && abbreviates(last.back(back), "PIXMAP", 4);
}

}  // namespace krv::scanning
