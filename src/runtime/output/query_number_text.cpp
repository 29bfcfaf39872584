#include "runtime/output/query_number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/output/query_append.h"
#include "system/text/number_engine.h"

namespace krv {
namespace {

// Whole numbers below a million in size are written as their digits whatever
// the decimals: the zeros after the point all go, and the text stays short of
// the length at which digits are rounded away. Lengths, fractions and feet
// write many of them.
bool is_small_whole(float value) { return std::fabs(value) < 1'000'000.0F && std::trunc(value) == value; }

}  // namespace

std::string_view without_point(std::string_view text) {
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    return text;
}

std::string_view fixed_point_text(float value, int32_t decimals, std::span<char> field) {
    const int32_t n = SYFMTF(value, std::max(decimals, 0), "MINIMUM", field);
    return {field.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, static_cast<int32_t>(field.size())))};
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
    std::copy(text.begin(), text.end(), chars_.begin() + static_cast<std::ptrdiff_t>(length_));
    length_ += text.size();
}

void NumberText::add_integer(int64_t value) {
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    add(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

void NumberText::add_automatic(float value, int32_t mode) {
    if (is_small_whole(value)) return add_integer(static_cast<int64_t>(value));
    const int32_t decimals = automatic_decimals(value, mode);
    std::array<char, 256> text;
    std::string_view number = fixed_point_text(value, decimals, text);
    const auto n = static_cast<int32_t>(number.size());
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

void NumberText::flush() {
    query_append_bytes(std::string_view(chars_.data(), length_));
    length_ = 0;
}

}  // namespace krv
