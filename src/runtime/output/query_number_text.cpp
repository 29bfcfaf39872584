#include "runtime/output/query_number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/output/query_append.h"
#include "support/narrow.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

// Below a million in size, a 4-byte real times ten to at most six automatic
// decimals has at most 38 significant bits, so the product is exact in a
// double. Its integer and fraction parts then give the digits the number
// engine gets by rounding the exact decimal half up, without building it;
// lengths, fractions and feet write many of these numbers.
constexpr float kExactBelow = 1'000'000.0F;
constexpr std::array<int64_t, 7> kPowersOfTen{1, 10, 100, 1'000, 10'000, 100'000, 1'000'000};

// The fixed-point digits of |value| at the decimals as one integer, rounded
// half up.
int64_t scaled_digits(float value, int32_t decimals) {
    const auto scale = static_cast<double>(kPowersOfTen[static_cast<std::size_t>(decimals)]);
    const double scaled = std::fabs(double{value}) * scale;
    const double whole = std::floor(scaled);
    return static_cast<int64_t>(whole) + (scaled - whole >= 0.5 ? 1 : 0);
}

}  // namespace

std::string_view without_point(std::string_view text) {
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    return text;
}

std::string_view fixed_point_text(float value, int32_t decimals, std::span<char> field) {
    const int32_t n = SYFMTF(value, std::max(decimals, 0), "MINIMUM", field);
    return {field.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, narrow<int32_t>(field.size())))};
}

int32_t automatic_decimals(float value, int32_t mode) {
    const float a = std::fabs(value);
    if (mode == 1) return a >= 10000.0F ? 0 : a >= 100.0F ? 2 : a >= 1.0F ? 3 : 4;
    return a >= 100000.0F ? 0
           : a >= 10000.0F ? 1
           : a >= 1000.0F  ? 2
           : a >= 100.0F   ? 3
           : a >= 10.0F    ? 4
           : a >= 1.0F     ? 5
                           : 6;
}

void NumberText::add(char c) {
    if (length_ == chars_.size()) flush();
    chars_[length_++] = c;
}

void NumberText::add(std::string_view text) {
    if (text.size() > chars_.size() - length_) {
        flush();
        if (text.size() > chars_.size()) return query_append_bytes(text);
    }
    // Pieces are a few characters: a plain loop beats a library copy.
    char* to = chars_.data() + length_;
    for (const char c : text) *to++ = c;
    length_ += text.size();
}

void NumberText::add_integer(int64_t value) {
    // The longest 64-bit integer has 20 characters.
    constexpr std::size_t kLongest = 20;
    if (chars_.size() - length_ < kLongest) flush();
    char* from = chars_.data() + length_;
    length_ = static_cast<std::size_t>(std::to_chars(from, from + kLongest, value).ptr - chars_.data());
}

void NumberText::add_automatic(float value, int32_t mode) {
    const bool exact = std::fabs(value) < kExactBelow;
    // Whole numbers, most of what lengths write, are their own digits.
    if (exact && std::trunc(value) == value) return add_integer(static_cast<int64_t>(value));
    const int32_t decimals = automatic_decimals(value, mode);
    if (exact) {
        const int64_t digits = scaled_digits(value, decimals);
        // Rounded up to a million, the text may reach the length at which
        // digits are rounded away: the general path below decides that.
        if (digits / kPowersOfTen[static_cast<std::size_t>(decimals)] < 1'000'000) {
            return add_fixed_digits(value < 0.0F && digits != 0, digits, decimals);
        }
    }
    std::array<char, 256> text;
    std::string_view number = fixed_point_text(value, decimals, text);
    const auto n = narrow<int32_t>(number.size());
    if (decimals == 0 && n > 8) {
        // Digits beyond the eighth character are noise in a 4-byte real:
        // round them away.
        const double scale = std::pow(10.0, n - 8);
        const auto rounded = static_cast<float>(std::round(double{value} / scale) * scale);
        return add(without_point(fixed_point_text(rounded, 0, text)));
    }
    int32_t removed = 0;
    while (removed < decimals && !number.empty() && number.back() == '0') {
        number.remove_suffix(1);
        ++removed;
    }
    add(removed == decimals ? without_point(number) : number);
}

void NumberText::add_fixed_digits(bool negative, int64_t digits, int32_t decimals) {
    const int64_t scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    if (negative) add('-');
    add_integer(digits / scale);
    int64_t fraction = digits % scale;
    if (fraction == 0) return;
    // The trailing zeros go, as in the general path.
    while (fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    add('.');
    std::array<char, 8> places;
    for (int32_t i = decimals - 1; i >= 0; --i) {
        places[static_cast<std::size_t>(i)] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    add(std::string_view(places.data(), static_cast<std::size_t>(decimals)));
}

void NumberText::flush() {
    query_append_bytes(std::string_view(chars_.data(), length_));
    length_ = 0;
}

}  // namespace krv
