#pragma once
// The p-points and p-lines of an element, added to its open segment after
// its geometry so that the views show and pick them: each p-point as the
// p-point symbol or a point marker identified by (word, 0), optionally with
// its number; each p-line of a section as p-line primitives identified by
// the p-line element's reference.
// Implemented in ppoint_graphics.cpp but for PLDRAX.
#include <cstdint>
#include <span>

namespace krv {

// At most this many chords stand for one arc of a swept section's p-line.
inline constexpr int32_t kMaximumArcChords = 20;

// The fixed p-points of the current element's type: identifier words 1 to
// the count, texts 0 to the count less one.
void KRVPPX(int32_t type);
// The element's p-points: the fixed ones of its type where the level or the
// obstruction wants them, or those listed on a piping-like element (words
// number + 1), with the sphere or free-end disc.
void PPDRAX(int32_t type, int32_t level);
// The p-points listed on the element itself: identifier words the negated
// numbers.
void DPDRAX(std::span<const int32_t, 2> element, int32_t type, int32_t level);
// The p-lines of a straight or swept section in the element's stored frame,
// identified by the p-line's reference: on a straight section each from the
// start plane to the end plane, on a swept one along each spine segment,
// arcs as chords. Implemented in pline_graphics.cpp.
void PLDRAX(std::span<const int32_t, 2> element, int32_t type);

// The number of chords of an arc of radius and bulge: 4 atan |bulge| swept,
// one chord per 2 sqrt(2 / radius) of it, rounded, at most
// kMaximumArcChords and at least 1; one for a bulge that is not finite.
int32_t arc_chord_count(float radius, float bulge);

}  // namespace krv
