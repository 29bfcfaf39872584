// Rounding half up by exact 128-bit integer arithmetic where it holds the
// scaled value, else from the standard library's correctly rounded digits,
// with the exact expansion behind them for exact ties.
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

// 10^0 to 10^19, all below 2^64.
constexpr std::array<uint64_t, 20> kPowersOfTen = [] {
    std::array<uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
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

// The digits of value from the right, at least min_count of them; answers the first.
char* digits_from_right(uint64_t value, char* end, int min_count) {
    char* first = end;
    while (value >= 100) {
        first -= 2;
        std::memcpy(first, &kDigitPairs[static_cast<std::size_t>(2 * (value % 100))], 2);
        value /= 100;
    }
    if (value >= 10) {
        first -= 2;
        std::memcpy(first, &kDigitPairs[static_cast<std::size_t>(2 * value)], 2);
    } else {
        *--first = static_cast<char>('0' + value);
    }
    while (end - first < min_count) *--first = '0';
    return first;
}

template <typename Real>
bool DecimalRounding<Real>::significant_integer(int keep, uint64_t& rounded, int& point) const {
    if (keep < 1 || keep >= static_cast<int>(kPowersOfTen.size())) return false;
    // The point from the binary exponent, at most one too low: 78913 / 2^18
    // is log10(2) to within what the exponents here need.
    int binary_point = exponent_ + std::bit_width(odd_mantissa_) - 1;
    int guess = ((binary_point * 78913) >> 18) + 1;
    for (int p = guess; p <= guess + 1; ++p) {
        int scale = keep - p;
        if (scale < 0 || scale > kLargestPowerOfFive) return false;
        // value x 10^scale = odd_mantissa x 5^scale x 2^(exponent + scale),
        // the product below 2^53 x 2^63.
        unsigned __int128 product =
            static_cast<unsigned __int128>(odd_mantissa_) * kPowersOfFive[static_cast<std::size_t>(scale)];
        int shift = -(exponent_ + scale);
        unsigned __int128 truncated = 0, nearest = 0;
        if (shift <= 0) {
            if (-shift >= 64 || (product >> (64 + shift)) != 0) return false;
            truncated = nearest = product << -shift;
        } else if (shift < 120) {
            truncated = product >> shift;
            nearest = (product + (static_cast<unsigned __int128>(1) << (shift - 1))) >> shift;
        }
        uint64_t top = kPowersOfTen[static_cast<std::size_t>(keep)];
        if (truncated >= top) continue;  // the point lies one higher
        if (truncated < top / 10) return false;
        rounded = static_cast<uint64_t>(nearest);
        point = p;
        if (rounded == top) {  // rounding carried into a new first digit
            rounded = top / 10;
            point = p + 1;
        }
        return true;
    }
    return false;
}

template <typename Real>
char* DecimalRounding<Real>::scientific_text(int keep, char* out, char* end, int& point) const {
    if (exact_only_ || odd_mantissa_ == 0 || keep <= 0 || keep > kMostSignificant) return nullptr;
    uint64_t rounded = 0;
    if (significant_integer(keep, rounded, point)) {
        std::array<char, 24> digits;
        char* first = digits_from_right(rounded, digits.data() + digits.size(), keep);
        if (end - out < keep + 7) return nullptr;
        *out++ = first[0];
        if (keep > 1) {
            *out++ = '.';
            std::memcpy(out, first + 1, static_cast<std::size_t>(keep - 1));
            out += keep - 1;
        }
        int exponent = point - 1;
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
        char* exponent_first = digits_from_right(magnitude, digits.data() + digits.size(), 2);
        int exponent_count = static_cast<int>(digits.data() + digits.size() - exponent_first);
        std::memcpy(out, exponent_first, static_cast<std::size_t>(exponent_count));
        return out + exponent_count;
    }
    auto [text_end, error] = std::to_chars(out, end, magnitude_, std::chars_format::scientific, keep - 1);
    if (error != std::errc{}) return nullptr;
    const char* e = out + (keep == 1 ? 1 : keep + 1);
    int exponent = 0;
    for (const char* p = e + 2; p < text_end; ++p) exponent = exponent * 10 + (*p - '0');
    if (e[1] == '-') exponent = -exponent;
    // Rounding up may have moved the point, but then half up rounds up as well
    // and the test below can only send a non-tie to the exact path.
    point = exponent + 1;
    return halfway_at(keep - point) ? nullptr : text_end;
}

template <typename Real>
bool DecimalRounding<Real>::scaled_integer(int decimals, uint64_t& scaled) const {
    if (decimals < 0 || decimals >= static_cast<int>(kPowersOfTen.size())) return false;
    // Below 2^53 x 2^64: the product is exact, and so is the shift that
    // follows, with half of the last place added before a right shift.
    unsigned __int128 product = static_cast<unsigned __int128>(odd_mantissa_) * kPowersOfTen[static_cast<std::size_t>(decimals)];
    if (exponent_ >= 0) {
        if (exponent_ >= 64 || (product >> (64 - exponent_)) != 0) return false;
        product <<= exponent_;
    } else if (-exponent_ >= 120) {
        product = 0;  // below half of 1: the product is below 2^117
    } else {
        int shift = -exponent_;
        product = (product + (static_cast<unsigned __int128>(1) << (shift - 1))) >> shift;
    }
    if ((product >> 64) != 0) return false;
    scaled = static_cast<uint64_t>(product);
    return true;
}

template <typename Real>
char* DecimalRounding<Real>::fixed_text(int decimals, char* out, char* end) const {
    if (exact_only_ || odd_mantissa_ == 0 || decimals < 0 || decimals > kMostDecimals) return nullptr;
    uint64_t scaled = 0;
    if (scaled_integer(decimals, scaled)) {
        // At least one digit before the point.
        std::array<char, 24> digits;
        char* first = digits_from_right(scaled, digits.data() + digits.size(), decimals + 1);
        int integer_count = static_cast<int>(digits.data() + digits.size() - first) - decimals;
        if (end - out < integer_count + 1 + decimals) return nullptr;
        std::memcpy(out, first, static_cast<std::size_t>(integer_count));
        out += integer_count;
        if (decimals > 0) {
            *out++ = '.';
            std::memcpy(out, first + integer_count, static_cast<std::size_t>(decimals));
            out += decimals;
        }
        return out;
    }
    if (halfway_at(decimals)) return nullptr;
    auto [text_end, error] = std::to_chars(out, end, magnitude_, std::chars_format::fixed, decimals);
    return error == std::errc{} ? text_end : nullptr;
}

template <typename Real>
void DecimalRounding<Real>::significant(int keep, RoundedDecimal& rounded) const {
    if (odd_mantissa_ == 0) return rounded.set(rounded.storage_.data(), 0, 0);
    // From text[1]; copying the first digit over the point makes the digits
    // contiguous.
    char* text = rounded.storage_.data();
    int point = 0;
    if (scientific_text(keep, text + 1, text + kMostSignificant + 16, point) == nullptr) {
        return from_exact(keep, false, rounded);
    }
    text[2] = text[1];
    rounded.set(text + 2, keep, point);
}

template <typename Real>
void DecimalRounding<Real>::fixed(int decimals, RoundedDecimal& rounded) const {
    if (odd_mantissa_ == 0) return rounded.set(rounded.storage_.data(), 0, 0);
    // From text[1]; moving the integer digits over the point makes the digits
    // contiguous.
    char* text = rounded.storage_.data();
    char* end = fixed_text(decimals, text + 1, text + kFixedRoom);
    if (end == nullptr) return from_exact(decimals, true, rounded);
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
