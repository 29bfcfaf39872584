#pragma once
// A value block's mantissa scaled by its binary exponent word, as std::ldexp
// scales it but without its call for the exponents literals carry. A power of
// two within the table is exact, and so is the product of a moderate value by
// it (no rounding, no overflow, no subnormal result), so the multiplication
// gives ldexp's own result; anything else goes through ldexp.
#include <array>
#include <cmath>
#include <cstdint>

namespace krv {

inline constexpr int32_t kTabledBinaryExponent = 64;

inline constexpr auto kTabledPowersOfTwo = [] {
    std::array<double, 2 * kTabledBinaryExponent + 1> powers{};
    double power = 1.0;
    for (int32_t i = 0; i <= kTabledBinaryExponent; ++i) {
        powers[static_cast<std::size_t>(kTabledBinaryExponent + i)] = power;
        powers[static_cast<std::size_t>(kTabledBinaryExponent - i)] = 1.0 / power;
        power *= 2.0;
    }
    return powers;
}();

inline double scale_by_two(double value, int32_t exponent) {
    const double size = std::fabs(value);
    if (exponent >= -kTabledBinaryExponent && exponent <= kTabledBinaryExponent &&
        ((size >= 0x1p-900 && size <= 0x1p900) || value == 0.0)) {
        return value * kTabledPowersOfTwo[static_cast<std::size_t>(exponent + kTabledBinaryExponent)];
    }
    return std::ldexp(value, exponent);
}

}  // namespace krv
