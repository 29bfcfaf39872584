#pragma once
// The bounds of REAL arithmetic: each answers the number of the error the
// operation fails with (in module 2), or 0 when the operands are in its
// domain. The methods of REAL and the compiled assignments share them, so a
// result is refused alike on both paths.
// Implemented in real_methods.cpp.
#include <cstdint>
#include <string>

namespace krv {

int32_t nx_sum_failure(double a, double b);
int32_t nx_difference_failure(double a, double b);
int32_t nx_product_failure(double a, double b);
int32_t nx_quotient_failure(double a, double b);
// INT and NINT: the whole part must go through a 32-bit signed integer.
int32_t nx_whole_number_failure(double a);

// GT, GEQ, LT and LEQ of two REALs, within the comparisons' tolerance.
bool nx_real_greater(double a, double b);
bool nx_real_at_least(double a, double b);
bool nx_real_less(double a, double b);
bool nx_real_at_most(double a, double b);

// The text STRING() of a REAL gives: its value rounded to single precision,
// trailing zeros of the fraction dropped. Implemented in conversions.cpp.
std::string nx_real_text(double value);

}  // namespace krv
