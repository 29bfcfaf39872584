// Small numeric and text conversions shared by the routine layer.
#include "system/text/numbers/misc_conversions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"
#include "system/text/charset/code_pages.h"
#include "system/text/text_utilities.h"

namespace krv {

void IGCD(int32_t a, int32_t b, int32_t& result) {
    while (b != 0) {
        // The remainder by -1 is 0; computed as such because the smallest
        // integer divided by -1 overflows.
        const int32_t remainder = b == -1 ? 0 : a % b;
        a = b;
        b = remainder;
    }
    result = a;
}

void MKREAL(float& result, int32_t high, int32_t low, int32_t exponent) {
    const double fraction = high / 32768.0 + low / 1073741824.0;
    result = static_cast<float>(std::ldexp(fraction, exponent));
}

void RLSPLT(float x, int32_t& mantissa, int32_t& fraction, int32_t& exponent) {
    if (x == 0.0f) {
        mantissa = fraction = exponent = 0;
        return;
    }
    // The divisor is ln 2 as a single-precision constant, slightly above ln 2;
    // the quotient is taken in double so that the excess is not rounded away.
    constexpr double kLn2 = static_cast<double>(0.6931472f);
    exponent = static_cast<int32_t>(std::trunc(std::log(std::fabs(static_cast<double>(x))) / kLn2)) + 1;
    const auto m = static_cast<float>(std::ldexp(static_cast<double>(x), 15 - exponent));
    mantissa = static_cast<int32_t>(m);
    fraction = static_cast<int32_t>(std::lround(static_cast<double>(m - static_cast<float>(mantissa)) * 32768.0));
}

int32_t TXTLCP(std::string_view text, int32_t limit, std::span<char> result) {
    constexpr std::size_t kMiddleCharacters = 1024;
    const std::size_t n = std::min({text.size(), static_cast<std::size_t>(std::max(limit, 0)), kMiddleCharacters});
    std::vector<int32_t> words(n);
    TXTINT(text.substr(0, n), words);
    return CHSBIL(words, result);
}

int32_t NINTCL(float value) {
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 2'000'000'000.0;
    const double rounded = std::round(static_cast<double>(value));  // halves away from zero
    return static_cast<int32_t>(std::clamp(rounded, -kLimit, kLimit));
}

void TXTLOC(std::span<const int32_t> token, std::span<char> text, int32_t& length) {
    std::fill(text.begin(), text.end(), ' ');
    length = 0;
    if (token.empty()) return;
    // The characters after the "/", as far as the token holds them.
    const int64_t held = static_cast<int64_t>(token.size()) - 2;
    const int64_t n = std::min<int64_t>(int64_t{token[0]} - 1, held);
    if (n <= 0) return;
    // A field too short for the name keeps what fits, and says so.
    length = static_cast<int32_t>(std::min<int64_t>(n, static_cast<int64_t>(text.size())));
    const std::span<const int32_t> characters = token.subspan(2, static_cast<std::size_t>(n));
    if (multibyte_edition()) {
        CHMBIL(characters, text);
    } else if (UQSBYT() > 0) {
        // The single-byte conversion maps the words in place: the caller's stay as they are.
        std::vector<int32_t> copy(characters.begin(), characters.end());
        CHSBIL(copy, text);
    } else {
        INTTXT(characters, text);
    }
}

}  // namespace krv
