#pragma once
// The tolerances of the profile operations, millimetres unless named.
namespace krv {

// Outlines: closing gaps, joining spans, merging, on-profile distance.
inline constexpr double kProfileTolerance = 0.0001;
// Crossings and points on spans.
inline constexpr double kProfileCrossing = 1e-6;
// A span whose bulge exceeds this is drawn, written and projected as an arc.
inline constexpr double kProfileArcBulge = 0.01;
// Above this bulge (about 90.15 degrees) an arc is written and projected in
// halves or quarters.
inline constexpr double kPieceBulge = 0.415;

}  // namespace krv
