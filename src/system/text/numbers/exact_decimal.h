#pragma once
// Exact decimal expansion of binary floating-point values. Every finite binary
// value is an integer mantissa times a power of two, so its decimal expansion
// is finite; it is computed whole and then rounded half up, which is how the
// number engine writes reals.
#include <array>
#include <cstdint>
#include <string_view>

namespace krv::number_detail {

// "00" to "99", for writing two digits at a time.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// A real taken apart: class, sign, and for finite values |value| = mantissa x 2^exponent.
struct BinaryParts {
    enum class Class { finite, nan, infinity } value_class = Class::finite;
    bool negative = false;
    uint64_t mantissa = 0;
    int exponent = 0;
};
BinaryParts take_apart(float value);
BinaryParts take_apart(double value);

// |value| = 0.d1 d2 d3 ... x 10^point, with d1 not 0; no digits for zero.
class ExactDecimal {
public:
    // Enough for the longest expansion of a double (767 significant digits).
    static constexpr int kCapacity = 800;

    ExactDecimal(uint64_t mantissa, int exponent);

    bool is_zero() const { return count_ == 0; }
    int point() const { return point_; }
    int count() const { return count_; }
    // Digit i (0-based from the first significant digit), '0' outside the digits.
    char digit(int i) const { return i >= 0 && i < count_ ? digits_[static_cast<std::size_t>(i)] : '0'; }
    std::string_view digits() const { return {digits_.data(), static_cast<std::size_t>(count_)}; }

    // Keeps the first keep digits, rounding half up on the first dropped digit;
    // keep 0 or less rounds to a single 1 (one place up) or to zero.
    void round(int keep);

private:
    std::array<char, kCapacity> digits_;  // only the first count_ are meaningful
    int count_ = 0;
    int point_ = 0;
};

}  // namespace krv::number_detail
