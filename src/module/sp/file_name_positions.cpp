// Whether the name being scanned is where a command names a file. The line
// is tokenised before any graph reads it, so the scanner tells a file name
// from an element name by the command words just before it: a file name may
// be as long as the file layer takes, an element name no longer than the
// database keeps.
#include <algorithm>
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
    std::vector<int32_t> letters(static_cast<std::size_t>(std::max(0, words[value])));
    const std::span<const int32_t> packed = std::span<const int32_t>(words).subspan(value + 1);
    letters.resize(static_cast<std::size_t>(unpack_letters(packed, words[value], letters)));
    return std::string(letters.begin(), letters.end());
}

// The command word as the graphs abbreviate it: at least its first minimum
// letters, at most all of them.
bool abbreviates(std::string_view word, std::string_view keyword, std::size_t minimum) {
    return word.size() >= minimum && word.size() <= keyword.size() && keyword.substr(0, word.size()) == word;
}

// The tokens stored so far on the line: a word's letters, a name as "/",
// any other token empty.
std::vector<std::string> stored_words() {
    const CiTokenArray& tokens = ci_token_array();
    std::vector<std::string> words;
    for (int32_t at = 1; at + kTokenHeaderWords - 1 <= tokens.used;) {
        const auto header = static_cast<std::size_t>(at);
        const int32_t token_class = tokens.words[header];
        const int32_t value_words = tokens.words[header + 4];
        if (token_class == kClassWord && value_words > 0) {
            words.push_back(word_letters(tokens.words, header + kTokenHeaderWords));
        } else {
            words.emplace_back(token_class == kClassName ? "/" : "");
        }
        at += kTokenHeaderWords + value_words;
    }
    return words;
}

}  // namespace

bool names_a_file() {
    const std::vector<std::string> words = stored_words();
    const std::size_t n = words.size();
    if (n >= 1 && (abbreviates(words[n - 1], "LIST", 3) || words[n - 1] == "FILE")) return true;
    if (n >= 2 && abbreviates(words[n - 2], "ALPHA", 3) &&
        (words[n - 1] == "LOG" || abbreviates(words[n - 1], "REPORT", 3)))
        return true;
    // A form's help files.
    if (n >= 2 && words[n - 2] == "FMINFO" &&
        (abbreviates(words[n - 1], "HELPFILE", 5) || abbreviates(words[n - 1], "HELPINDEX", 5)))
        return true;
    // A gadget's pictures: up to three files one after the other.
    std::size_t before = n;
    while (before > 0 && n - before < 2 && words[before - 1] == "/") --before;
    return before >= 1 && abbreviates(words[before - 1], "PIXMAP", 4);
}

}  // namespace krv::scanning
