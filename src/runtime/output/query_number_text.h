#pragma once
// The text of a number or a length, built piece by piece and appended to the
// current level in one step.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The automatic decimals of a 4-byte real in a mode (QADPLC's table).
int32_t automatic_decimals(float value, int32_t mode);

// The real in fixed point with the decimals (0 at least), as few characters as
// it takes, in the field; the whole number's text ends with its point.
std::string_view fixed_point_text(float value, int32_t decimals, std::span<char> field);
// The text without a final point.
std::string_view without_point(std::string_view text);

class NumberText {
public:
    NumberText() = default;
    NumberText(const NumberText&) = delete;
    NumberText& operator=(const NumberText&) = delete;

    void add(char c);
    void add(std::string_view text);
    void add_integer(int64_t value);
    // The real with automatic decimals, as QADR1 writes it in the mode.
    void add_automatic(float value, int32_t mode);

    // Appends the text so far to the current level.
    void flush();
    // The text so far.
    std::string_view text() const { return {chars_.data(), length_}; }

private:
    // The sign, the digits with the point before the last decimals, then no
    // trailing zeros after the point nor a point without decimals.
    void add_fixed_digits(bool negative, int64_t digits, int32_t decimals);

    std::array<char, 256> chars_;
    std::size_t length_ = 0;
};

}  // namespace krv
