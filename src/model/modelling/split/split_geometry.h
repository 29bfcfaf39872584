#pragma once
// The two-dimensional tests the panel split decides with: the cutting line
// (a point and a unit direction) against a span of the outline (start x,
// start y, bulge, end x, end y; the bulge tan of a quarter of the arc's
// angle, 0 for a straight span), and the tolerances scaled by size, half
// the sum of the width and height of the outline's enlarged box.
// Implemented in split_geometry.cpp.
#include <array>
#include <span>

namespace krv {

using SplitPoint = std::array<float, 2>;
using SplitSpan = std::span<const float, 5>;

// Where the crossing of the line with a span lies on it.
inline constexpr int kCrossAtStart = 1;
inline constexpr int kCrossInside = 2;
inline constexpr int kCrossAtEnd = 3;

// Whether the line through p along d crosses the span: count points (two
// for an arc the line meets twice, in the arc's order), the first one's
// kind, and whether a span parallel to the line lies on it. A line that
// touches an arc gives the touching point as its one crossing.
bool INTSEC(std::span<const float, 2> p, std::span<const float, 2> d, SplitSpan span,
            std::span<SplitPoint, 2> points, float size, int& count, int& kind, bool& collinear);
// Whether a and b are the same point.
bool POSEQ(std::span<const float, 2> a, std::span<const float, 2> b, float size);
// Whether the span lies on the line through q along the unit direction u.
bool COLLIN(std::span<const float, 2> q, std::span<const float, 2> u, SplitSpan span, float size);
// Whether two spans that start at one point run together.
bool COINCD(SplitSpan first, SplitSpan second);
// Whether a point of the arc span's circle lies on the arc.
bool ARCTST(std::span<const float, 2> point, SplitSpan arc);
// The distance of the span's start from the line through p along d.
float DIST2D(SplitSpan span, std::span<const float, 2> d, std::span<const float, 2> p);
// The outline vertex and radius that give the span: its start and 0 for a
// straight span, the pole and the radius for a fillet, the centre and the
// radius negated for a notch.
void VERTEX(bool fillet, SplitSpan span, std::span<float, 2> point, float& radius);
// Where the tangents at the span's ends meet.
void POLE(SplitSpan span, std::span<float, 2> point);

}  // namespace krv
