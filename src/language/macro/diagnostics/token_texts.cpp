/*
 * Five readers of the scanner's current token share one template, which lends a blank-filled stack
 * buffer to a routine-layer accessor and cuts the text at the length it answers.
 */
#include "language/macro/diagnostics/token_texts.h"

#include <algorithm>
#include <array>
#include <span>

#include "module/sp/token_accessors.h"

namespace krv {
namespace {

template <std::size_t Size>
std::string token_text(int32_t (*accessor)(std::span<char>)) {
    std::array<char, Size> buffer;
    buffer.fill(' ');
    const int32_t length = accessor(std::span<char>(buffer.data(), Size - 1));
    // A negative length gives an empty text, and with Size 257 an answer of 300 gives 256
    // characters.
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(Size - 1)));
    return std::string(buffer.data(), n);
}

}  // namespace

std::string zek_token_variable_name() { return token_text<257>(TKVNMT); }
std::string zek_token_element_name() { return token_text<257>(TKNAMT); }
std::string zek_token_word() { return token_text<121>(TKWRDT); }
std::string zek_token_number() { return token_text<257>(TKNUMT); }
std::string zek_token_colon_name() { return token_text<65>(TKDNMT); }

}  // namespace krv
