#pragma once
// Small numeric helpers shared by the geometry value classes and by the
// modelling, router and macro-language code that computes on them.
#include <bit>
#include <cstdint>

inline constexpr double degrees_to_radians = 0.017453292519943295;  // pi / 180
inline constexpr double radians_to_degrees = 57.29577951308232;     // 180 / pi

// The larger of two doubles; a when they are equal.
constexpr double max_of(double a, double b) { return b > a ? b : a; }
// The smaller of two doubles; a when they are equal.
constexpr double min_of(double a, double b) { return b < a ? b : a; }
// True when value lies within tolerance of zero, the bound included.
constexpr bool within_tolerance(double value, double tolerance) {
    return (value < 0.0 ? -value : value) <= tolerance;
}

// True when value is a positive normal number, DBL_MIN to DBL_MAX: as bits,
// one unsigned comparison in place of two of doubles (zero, subnormals,
// infinities, NaN and every negative number fall outside).
constexpr bool is_positive_normal(double value) {
    return std::bit_cast<uint64_t>(value) - 0x0010000000000000ULL < 0x7FE0000000000000ULL;
}

// True when a lies below the negative of the tolerance b.
constexpr bool is_below_minus(double a, double b) { return a < -b; }

// Index of a three-component value: 0 and 1 name x and y, every other value
// names z, so that no index can reach outside the three components.
constexpr int vec3_index(int i) { return i == 0 ? 0 : (i == 1 ? 1 : 2); }

constexpr double& vec3_component(double (&v)[3], int i) { return v[vec3_index(i)]; }
constexpr const double& vec3_component(const double (&v)[3], int i) { return v[vec3_index(i)]; }
