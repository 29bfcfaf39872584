// Keyword tables of fixed-length entries and the texts of keyword errors.
#include <algorithm>
#include <array>
#include <string>

#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Looks up a possibly abbreviated keyword in a table packed as one string of equal-length entries,
// and builds the one-line text that reports a rejected keyword. The two routines share no state:
// GKKEYW answers only found or not, while GKKMSG words a status its caller brings, as read_options
// does with the one from MNKSTI.
constexpr std::array<std::string_view, 8> kKeywordMessages{
    "Null command",         "Keyword not recognised",    "Integer required",
    "Real required",        "Definition string illegal", "Too many arguments",
    "Not enough arguments", "Character-string required",
};
constexpr std::size_t kMessageLength = 25;

std::string padded(std::string_view text, std::size_t length) {
    std::string out(text.substr(0, length));
    out.resize(length, ' ');
    return out;
}

}  // namespace

// Only what follows the last comma counts, and the first entry beginning with it wins, provided
// the word has at least least[k - 1] characters. With the list "ADD SUB ", entries of 4 and least
// 2, "X,SU" becomes "SU" and sets index to 2. When nothing matches, index keeps its old value.
bool GKKEYW(std::string_view list, int32_t entry_length, std::span<const int32_t> least, int32_t count,
            std::string_view word, int32_t& index) {
    if (const std::size_t comma = word.rfind(','); comma != std::string_view::npos) word.remove_prefix(comma + 1);
    word = trim_right(trim_left(word));
    const auto r = static_cast<int32_t>(word.size());
    if (r > entry_length || entry_length < 1) return false;
    for (int32_t k = 1; k <= count; ++k) {
        const auto start = static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(entry_length);
        if (start >= list.size() || static_cast<std::size_t>(k) > least.size()) break;
        if (r < least[static_cast<std::size_t>(k - 1)]) continue;
        const std::string entry = padded(list.substr(start), static_cast<std::size_t>(entry_length));
        if (entry.compare(0, word.size(), word) == 0) {
            index = k;
            return true;
        }
    }
    return false;
}

void GKKMSG(int32_t status, std::string_view label, std::string_view offending, std::span<char> text) {
    std::string message(label);
    const bool known = status >= 1 && status <= 8;
    if (known) message += " " + padded(kKeywordMessages[static_cast<std::size_t>(status - 1)], kMessageLength);
    const bool with_text = !known || (status != 1 && status != 5);
    if (with_text) {
        message += " (";
        message += offending;
        message += ")";
    }
    std::array<char, kKernelErrorTextLength> field{};
    put_padded(field, message);
    // With the label "FE" and a known status the offending text starts after 30 characters, so 20
    // or more of it overflow the 50; the cut mark takes the last 6 and 14 of the text remain.
    if (with_text && message.size() > field.size()) {
        constexpr std::string_view kCut = " ... )";
        std::copy(kCut.begin(), kCut.end(), field.end() - static_cast<std::ptrdiff_t>(kCut.size()));
    }
    put_padded(text, view_of(field));
}

}  // namespace krv
