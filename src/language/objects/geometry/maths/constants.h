#pragma once
// The angles every geometry unit shares: 0 to 360 degrees in steps of 15,
// built as set (mode 0) with their cosines and sines known: the values cos()
// and sin() compute, written out. One set for the whole library, constant-
// initialised so they hold before any start-up code runs and are never
// written.
#include "language/objects/geometry/maths/mth_angle.h"

inline constexpr mthAngle mthAngle0 = mthAngle::known(0.0, 1.0, 0.0);
inline constexpr mthAngle mthAngle15 = mthAngle::known(15.0, 0.9659258262890683, 0.25881904510252074);
inline constexpr mthAngle mthAngle30 = mthAngle::known(30.0, 0.8660254037844387, 0.49999999999999994);
inline constexpr mthAngle mthAngle45 = mthAngle::known(45.0, 0.7071067811865476, 0.7071067811865475);
inline constexpr mthAngle mthAngle60 = mthAngle::known(60.0, 0.5000000000000001, 0.8660254037844386);
inline constexpr mthAngle mthAngle75 = mthAngle::known(75.0, 0.25881904510252074, 0.9659258262890683);
inline constexpr mthAngle mthAngle90 = mthAngle::known(90.0, 0.0, 1.0);
inline constexpr mthAngle mthAngle105 = mthAngle::known(105.0, -0.25881904510252085, 0.9659258262890683);
inline constexpr mthAngle mthAngle120 = mthAngle::known(120.0, -0.4999999999999998, 0.8660254037844387);
inline constexpr mthAngle mthAngle135 = mthAngle::known(135.0, -0.7071067811865475, 0.7071067811865476);
inline constexpr mthAngle mthAngle150 = mthAngle::known(150.0, -0.8660254037844387, 0.49999999999999994);
inline constexpr mthAngle mthAngle165 = mthAngle::known(165.0, -0.9659258262890682, 0.258819045102521);
inline constexpr mthAngle mthAngle180 = mthAngle::known(180.0, -1.0, 0.0);
inline constexpr mthAngle mthAngle195 = mthAngle::known(195.0, -0.9659258262890683, -0.2588190451025208);
inline constexpr mthAngle mthAngle210 = mthAngle::known(210.0, -0.8660254037844386, -0.5000000000000001);
inline constexpr mthAngle mthAngle225 = mthAngle::known(225.0, -0.7071067811865477, -0.7071067811865475);
inline constexpr mthAngle mthAngle240 = mthAngle::known(240.0, -0.5000000000000004, -0.8660254037844384);
inline constexpr mthAngle mthAngle255 = mthAngle::known(255.0, -0.25881904510252063, -0.9659258262890683);
inline constexpr mthAngle mthAngle270 = mthAngle::known(270.0, 0.0, -1.0);
inline constexpr mthAngle mthAngle285 = mthAngle::known(285.0, 0.2588190451025203, -0.9659258262890684);
inline constexpr mthAngle mthAngle300 = mthAngle::known(300.0, 0.5000000000000001, -0.8660254037844386);
inline constexpr mthAngle mthAngle315 = mthAngle::known(315.0, 0.7071067811865474, -0.7071067811865477);
inline constexpr mthAngle mthAngle330 = mthAngle::known(330.0, 0.8660254037844384, -0.5000000000000004);
inline constexpr mthAngle mthAngle345 = mthAngle::known(345.0, 0.9659258262890683, -0.2588190451025207);
inline constexpr mthAngle mthAngle360 = mthAngle::known(360.0, 1.0, 0.0);

// Shared tolerances of the value classes: lengths, and the nearer test of a
// line's two ends.
inline constexpr double mthTolerance = 1e-6;

// Degrees in a radian.
inline constexpr double mthDegreesPerRadian = 57.29577951308232;
