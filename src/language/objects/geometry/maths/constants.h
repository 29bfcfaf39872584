#pragma once
// The angles every geometry unit shares: 0 to 360 degrees in steps of 15,
// built as set (mode 0) with their cosines and sines known. One set for the
// whole library, constant-initialised so they hold before any start-up code
// runs and are never written.
#include "language/objects/geometry/maths/mth_angle.h"

inline constexpr mthAngle mthAngle0 = mthAngle::known(0.0);
inline constexpr mthAngle mthAngle15 = mthAngle::known(15.0);
inline constexpr mthAngle mthAngle30 = mthAngle::known(30.0);
inline constexpr mthAngle mthAngle45 = mthAngle::known(45.0);
inline constexpr mthAngle mthAngle60 = mthAngle::known(60.0);
inline constexpr mthAngle mthAngle75 = mthAngle::known(75.0);
inline constexpr mthAngle mthAngle90 = mthAngle::known(90.0);
inline constexpr mthAngle mthAngle105 = mthAngle::known(105.0);
inline constexpr mthAngle mthAngle120 = mthAngle::known(120.0);
inline constexpr mthAngle mthAngle135 = mthAngle::known(135.0);
inline constexpr mthAngle mthAngle150 = mthAngle::known(150.0);
inline constexpr mthAngle mthAngle165 = mthAngle::known(165.0);
inline constexpr mthAngle mthAngle180 = mthAngle::known(180.0);
inline constexpr mthAngle mthAngle195 = mthAngle::known(195.0);
inline constexpr mthAngle mthAngle210 = mthAngle::known(210.0);
inline constexpr mthAngle mthAngle225 = mthAngle::known(225.0);
inline constexpr mthAngle mthAngle240 = mthAngle::known(240.0);
inline constexpr mthAngle mthAngle255 = mthAngle::known(255.0);
inline constexpr mthAngle mthAngle270 = mthAngle::known(270.0);
inline constexpr mthAngle mthAngle285 = mthAngle::known(285.0);
inline constexpr mthAngle mthAngle300 = mthAngle::known(300.0);
inline constexpr mthAngle mthAngle315 = mthAngle::known(315.0);
inline constexpr mthAngle mthAngle330 = mthAngle::known(330.0);
inline constexpr mthAngle mthAngle345 = mthAngle::known(345.0);
inline constexpr mthAngle mthAngle360 = mthAngle::known(360.0);

// Shared tolerances of the value classes: lengths, and the nearer test of a
// line's two ends.
inline constexpr double mthTolerance = 1e-6;

// Degrees in a radian.
inline constexpr double mthDegreesPerRadian = 57.29577951308232;
