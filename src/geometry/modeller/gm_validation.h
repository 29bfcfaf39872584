#pragma once
// The validation tests of the item kinds: sizes within 1e-6 of zero are
// neither positive nor negative. A size that is not a finite number counts as
// negative, so that it names its fault instead of making an item that
// silently has no extent.
#include <cmath>

namespace gm_validation {

inline constexpr double kEpsilon = 1e-6;

inline bool positive(double x) { return std::isfinite(x) && x > kEpsilon; }
inline bool negative(double x) { return !std::isfinite(x) || x < -kEpsilon; }
// Strictly between -90 and 90 degrees.
inline bool slopeAngle(double degrees) { return degrees > -90.0 && degrees < 90.0; }

}  // namespace gm_validation
