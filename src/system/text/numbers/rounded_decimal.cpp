// Rounding half up from the standard library's correctly rounded digits, with
// the exact expansion behind it for exact ties.
#include "system/text/numbers/rounded_decimal.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace krv::number_detail {
namespace {

// 5^27 is the largest power of five below 2^64; every mantissa is below 5^23.
constexpr int kLargestPowerOfFive = 27;
constexpr std::array<uint64_t, kLargestPowerOfFive + 1> kPowersOfFive = [] {
    std::array<uint64_t, kLargestPowerOfFive + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}();

// The most digits asked of the standard library; the fixed form's text holds
// 32 decimals after a double's 309 integer digits.
constexpr int kMostSignificant = 40;
constexpr int kMostDecimals = 32;
constexpr int kFixedRoom = 400;
static_assert(kFixedRoom <= ExactDecimal::kCapacity && kMostSignificant + 16 <= ExactDecimal::kCapacity);

}  // namespace

template <typename Real>
DecimalRounding<Real>::DecimalRounding(Real value, const BinaryParts& parts, bool exact_only)
    : magnitude_(std::fabs(value)), exact_only_(exact_only) {
    if (parts.mantissa == 0) return;
    int zeros = std::countr_zero(parts.mantissa);
    odd_mantissa_ = parts.mantissa >> zeros;
    exponent_ = parts.exponent + zeros;
}

template <typename Real>
bool DecimalRounding<Real>::halfway_at(int scale) const {
    // Twice the value times 10^scale is odd_mantissa x 5^scale x 2^(exponent + scale + 1):
    // an odd integer only when that power of two is 1 and, for a negative
    // scale, 5^-scale divides the mantissa.
    if (exponent_ + scale + 1 != 0) return false;
    if (scale >= 0) return true;
    if (-scale > kLargestPowerOfFive) return false;
    return odd_mantissa_ % kPowersOfFive[static_cast<std::size_t>(-scale)] == 0;
}

template <typename Real>
void DecimalRounding<Real>::from_exact(int keep, bool after_point, RoundedDecimal& rounded) const {
    ExactDecimal x(odd_mantissa_, exponent_);
    x.round(after_point ? x.point() + keep : keep);
    std::string_view digits = x.digits();
    std::memcpy(rounded.storage_.data(), digits.data(), digits.size());
    rounded.set(rounded.storage_.data(), static_cast<int>(digits.size()), x.point());
}

template <typename Real>
void DecimalRounding<Real>::significant(int keep, RoundedDecimal& rounded) const {
    if (odd_mantissa_ == 0) return rounded.set(rounded.storage_.data(), 0, 0);
    if (exact_only_ || keep <= 0 || keep > kMostSignificant) return from_exact(keep, false, rounded);
    // "d.ddde+XX" from text[1]: keep digits, a point after the first when there
    // are more. Copying the first digit over the point makes them contiguous.
    char* text = rounded.storage_.data();
    auto [end, error] = std::to_chars(text + 1, text + kMostSignificant + 16, magnitude_,
                                      std::chars_format::scientific, keep - 1);
    if (error != std::errc{}) return from_exact(keep, false, rounded);
    const char* e = text + (keep == 1 ? 2 : keep + 2);
    int exponent = 0;
    for (const char* p = e + 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    if (e[1] == '-') exponent = -exponent;
    // Rounding up may have moved the point, but then half up rounds up as well
    // and the test below can only send a non-tie to the exact path.
    int point = exponent + 1;
    if (halfway_at(keep - point)) return from_exact(keep, false, rounded);
    text[2] = text[1];
    rounded.set(text + 2, keep, point);
}

template <typename Real>
void DecimalRounding<Real>::fixed(int decimals, RoundedDecimal& rounded) const {
    if (odd_mantissa_ == 0) return rounded.set(rounded.storage_.data(), 0, 0);
    if (exact_only_ || decimals < 0 || decimals > kMostDecimals || halfway_at(decimals)) {
        return from_exact(decimals, true, rounded);
    }
    // "iii.fff" from text[1], or "iii" without decimals; "0" for the integer
    // part below 1. Moving the integer digits over the point makes the digits
    // contiguous.
    char* text = rounded.storage_.data();
    auto [end, error] = std::to_chars(text + 1, text + kFixedRoom, magnitude_, std::chars_format::fixed, decimals);
    if (error != std::errc{}) return from_exact(decimals, true, rounded);
    int length = static_cast<int>(end - text) - 1;
    int integer_count = decimals > 0 ? length - decimals - 1 : length;
    if (decimals > 0) {
        for (int i = integer_count; i > 0; --i) text[i + 1] = text[i];
    }
    const char* first = decimals > 0 ? text + 2 : text + 1;
    int count = integer_count + decimals;
    int point = integer_count;
    while (count > 0 && *first == '0') {
        ++first;
        --count;
        --point;
    }
    rounded.set(first, count, point);
}

template class DecimalRounding<float>;
template class DecimalRounding<double>;

}  // namespace krv::number_detail
