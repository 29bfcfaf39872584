/*
 * Turns the scanner's current word, held one letter to an integer, into a string by keeping the
 * low byte of each integer.
 */
#include "database/project/mdbact/word_token.h"

#include <algorithm>
#include <array>

#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"

namespace krv {

std::string word_token(std::size_t limit) {
    std::array<int32_t, kWordLetters> words{};
    // Clamping keeps the loop inside words even when limit is larger.
    const auto length = static_cast<std::size_t>(std::clamp(TKWRDA(words), 0, kWordLetters));
    std::string text;
    for (std::size_t i = 0; i < std::min(length, limit); ++i) text.push_back(static_cast<char>(words[i] & 0xFF));
    return text;
}

}  // namespace krv
