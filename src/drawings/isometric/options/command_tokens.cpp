/*
 * Both readers fetch a token as character codes, one per 32-bit word, and hand the words to one
 * helper that packs them into a byte string.
 */
#include "drawings/isometric/options/command_tokens.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "module/sp/token_accessors.h"

namespace krv {
namespace {

constexpr std::size_t kTokenChars = 256;

std::string text_of(std::span<const int32_t> chars, int32_t length, std::size_t limit) {
    // A negative length counts as zero; with length 300, 256 words and limit 40, 40 characters are
    // kept.
    const auto kept = std::min({static_cast<std::size_t>(std::max(length, int32_t{0})), chars.size(), limit});
    std::string text;
    for (std::size_t i = 0; i < kept; ++i) text.push_back(static_cast<char>(chars[i] & 0xff));
    return text;
}

}  // namespace

std::string number_token_text(std::size_t limit) {
    std::array<int32_t, kTokenChars> chars{};
    const int32_t length = TKNUMA(chars);
    return text_of(chars, length, limit);
}

std::string name_token_text(std::size_t limit) {
    std::array<int32_t, kTokenChars> chars{};
    const int32_t length = TKNAMA(chars);
    return text_of(chars, length, limit);
}

}  // namespace krv
