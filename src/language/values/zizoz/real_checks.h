#pragma once
// The bounds of REAL arithmetic: each answers the number of the error the
// operation fails with (in module 2), or 0 when the operands are in its
// domain. The methods of REAL and the compiled assignments share them, so a
// result is refused alike on both paths.
// Implemented in real_methods.cpp.
#include <cmath>
#include <cstdint>
#include <string>

namespace krv {

// Operands no larger than this in magnitude are inside the bounds of the
// sum, the difference and the product, and of a quotient by a divisor no
// smaller than its inverse: a caller that knows it need not ask.
inline constexpr double kNxPlainMagnitude = 1e18;
// Beyond this a whole part no longer goes through a 32-bit signed integer.
inline constexpr double kNxWholeNumberBound = 2147483647.0;

int32_t nx_sum_failure(double a, double b);
int32_t nx_difference_failure(double a, double b);
int32_t nx_product_failure(double a, double b);
int32_t nx_quotient_failure(double a, double b);
// INT and NINT: the whole part must go through a 32-bit signed integer.
inline int32_t nx_whole_number_failure(double a) { return std::abs(a) >= kNxWholeNumberBound ? 437 : 0; }

// GT, GEQ, LT and LEQ of two REALs, within the comparisons' tolerance.
bool nx_real_greater(double a, double b);
bool nx_real_at_least(double a, double b);
bool nx_real_less(double a, double b);
bool nx_real_at_most(double a, double b);

// The text STRING() of a REAL gives: its value rounded to single precision,
// trailing zeros of the fraction dropped. Implemented in conversions.cpp.
std::string nx_real_text(double value);

}  // namespace krv
