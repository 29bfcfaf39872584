#pragma once
// Reals of the reference-style forms: the routine layer keeps 4-byte reals.
// A result is rounded to the nearest 4-byte real; beyond the range it becomes
// the largest real or an infinity exactly as IEEE narrowing rounds, which a
// plain conversion of an out-of-range value leaves undefined.
#include <cmath>
#include <limits>

inline float gm_form_real(double value) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Halfway between the largest real and 2^128: from here on the nearest
    // is the infinity (the tie goes to the even side, which is 2^128).
    constexpr double kHalfwayBeyond = 0x1.ffffffp127;
    const double size = std::fabs(value);
    if (size >= kHalfwayBeyond) return value > 0 ? kInfinity : -kInfinity;
    if (size > double{kLargest}) return value > 0 ? kLargest : -kLargest;
    return static_cast<float>(value);
}
