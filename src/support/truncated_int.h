#pragma once
// Reals taken as 32-bit integers (indices, counts, codes): converting a value
// that no such integer holds is undefined, so it is tested first.
#include <cmath>
#include <cstdint>
#include <optional>

namespace krv {

// The real truncated toward zero, when a 32-bit integer holds the result;
// nothing for NaN, the infinities and larger magnitudes.
inline std::optional<int32_t> truncated_int32(double value) {
    const double whole = std::trunc(value);
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(whole);
}

}  // namespace krv
