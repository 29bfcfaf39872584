/*
 * Compares short keys with word arrays and reads or changes decimal digit fields inside a packed
 * integer. Both key comparisons go through one routine that treats missing characters and missing
 * words as blanks, so short inputs need no padding. DIGSET reads the old field through DIGGET and
 * adds only the difference, which leaves the other digits alone.
 */
#include "drawings/isometric/iso_util/iso_keys.h"

#include <algorithm>
#include <cstddef>

#include "system/text/numbers/number_text.h"

namespace krv {
namespace {

inline constexpr int32_t kLastSpNumber = 13;
// 10 to the power 10 already exceeds every 32-bit value.
inline constexpr int32_t kLastPower = 10;

int32_t key_char(std::string_view key, std::size_t i) {
    return i < key.size() ? static_cast<unsigned char>(key[i]) : ' ';
}

int32_t key_word(std::span<const int32_t> words, std::size_t i) { return i < words.size() ? words[i] : ' '; }

int64_t power_of_ten(int32_t exponent) {
    int64_t power = 1;
    for (int32_t i = 0; i < std::min(exponent, kLastPower); ++i) power *= 10;
    return power;
}

}  // namespace

bool EQKEYN(std::string_view key, std::span<const int32_t> words, int32_t count) {
    const int32_t used = count >= 1 && count <= kIsoKeyChars ? count : kIsoKeyChars;
    for (std::size_t i = 0; i < static_cast<std::size_t>(used); ++i) {
        if (key_char(key, i) != key_word(words, i)) return false;
    }
    return true;
}

bool EQKEY(std::string_view key, std::span<const int32_t> words) { return EQKEYN(key, words, kIsoKeyChars); }

void SPKNUM(std::string_view key, int32_t& result) {
    result = 1;
    // The size test must come first, since substr throws when its start lies beyond the end of the
    // text.
    if (key.size() < 4 || key.substr(2, 2) != "SP") return;
    int32_t number = 0;
    if (TXTTOI(key.substr(0, 2), number) && number >= 1 && number <= kLastSpNumber) result = 0;
}

// For 12345, position 2 and length 2: 12345 / 10 = 1234, and 1234 % 100 = 34.
int32_t DIGGET(int32_t value, int32_t position, int32_t length) {
    if (length < 1) return 0;
    const int32_t exponent = std::max(position, 1) - 1;
    if (exponent >= kLastPower) return 0;
    // Division and remainder of C++ truncate toward zero and keep the sign.
    return static_cast<int32_t>((int64_t{value} / power_of_ten(exponent)) % power_of_ten(length));
}

// Setting that field of 12345 to 78 adds (78 - 34) * 10 = 440 and gives 12785. In a negative value
// the field reads negative, so the new one must be negative too: -78 turns -12345 into -12785.
void DIGSET(int32_t& value, int32_t position, int32_t length, int32_t field) {
    const int32_t exponent = std::max(position, 1) - 1;
    if (exponent >= kLastPower) return;
    const int64_t change = (int64_t{field} - DIGGET(value, position, length)) * power_of_ten(exponent);
    value = static_cast<int32_t>(int64_t{value} + change);
}

}  // namespace krv
