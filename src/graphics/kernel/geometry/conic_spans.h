#pragma once
// Conic spans, the curves of polyconic primitives: seven reals (start point
// P0, middle point M, shape value w, end point P1) standing for the curve
//   P(s) = [M + (w + 1)/2 (P0 - P1) s + ((w + 1)/2 (P0 + P1) - M) s^2] / (1 + w s^2)
// with s = 1 - 2t for t from 0 to 1: through P0, M and P1 at t = 0, 1/2, 1;
// a circular arc when w = (sagitta / half-chord)^2. Conic data holds the
// start point once and then (M, w, P1) per span. Single precision; truth
// values are -1 (true) and 0 (false), as for the transforms.
// Implemented in conic_spans.cpp, conic_crossings.cpp, conic_flattening.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

using ConicSpan = std::array<float, 7>;
// A line segment x1, y1, x2, y2.
using KernelSegment = std::array<float, 4>;
// A cubic piece B0 to B3.
using CubicPiece = std::array<float, 8>;

inline constexpr int32_t kSpanWords = 5;
// The most points a flattened piece takes, whatever its tolerance.
inline constexpr int32_t kMostPiecePoints = 65536;

// The span of conic data whose start point lies at index at (from 0).
ConicSpan span_at(std::span<const float> data, std::size_t at);

void GKCNEV(const ConicSpan& span, float t, KernelPoint& point);
void GKCNDV(const ConicSpan& span, float t, KernelPoint& point, KernelPoint& derivative);
// The span split at M.
void GKCNHV(const ConicSpan& span, ConicSpan& first, ConicSpan& second);
// The part from t1 to t2.
void GKCNSB(const ConicSpan& span, float t1, float t2, ConicSpan& out);
// The parameter of the middle point M of that part.
float conic_part_middle(const ConicSpan& span, float t1, float t2);
// The enclosing quadrilateral P0, M - f (P1 - P0), M + f (P1 - P0), P1 with f = (w + 1) / 2.
void GKCNHL(const ConicSpan& span, std::array<KernelPoint, 4>& corners);
// True when the span certainly stays farther than r from q.
int32_t GKCNFR(const ConicSpan& span, const KernelPoint& q, float r);
// True when the span is a circular arc within the tolerance.
int32_t GKCNCI(const ConicSpan& span, float tolerance);

// Parameters strictly inside (0, 1) where coordinate axis (1 x, 2 y) equals v.
int32_t GKCNAX(const ConicSpan& span, int32_t axis, float v, std::array<float, 2>& parameters, int32_t& count);
// Parameters strictly inside (0, 1) where the coordinate has an extreme.
int32_t GKCNEX(const ConicSpan& span, int32_t axis, std::array<float, 2>& parameters, int32_t& count);
// The nearest point of the span to q, its parameter; answers the distance.
float GKCNNP(const ConicSpan& span, const KernelPoint& q, float& t, KernelPoint& point);
// A first estimate of the parameter of a point near the span.
void GKCNPE(const ConicSpan& span, const KernelPoint& point, float& t);
// The crossing of two spans near the point by Newton steps; true on convergence.
int32_t GKCNXX(const ConicSpan& a, const ConicSpan& b, KernelPoint& point, float& ta, float& tb);
// The crossing of the lines of two segments; false for parallel ones.
int32_t GKSGSG(const KernelSegment& a, const KernelSegment& b, KernelPoint& point, float& ta, float& tb);
// The span from A to D tangent there to AB and DC; false (and a straight
// span) when none can be made.
int32_t GKCNTG(const std::array<KernelPoint, 4>& points, ConicSpan& out);

// The words of an element as reals, and an element's words set to reals.
std::vector<float> element_reals(int32_t element);
void set_element_reals(int32_t element, const std::vector<float>& values);

// The polyline through the conic data of an element within the tolerance,
// into the output element (start point first).
void GKCNFL(int32_t data, float tolerance, int32_t polyline);
// The polyline of conic data held by the caller, appended to points.
void conic_polyline(std::span<const float> data, float tolerance, std::vector<float>& points);
// The largest coordinate size of integer conic data of count words.
int32_t GKCNMX(std::span<const int32_t> data, int32_t count);
// Conic data as cubic data (the start point, then B1, B2, B3 per piece).
void GKCNCB(int32_t data, int32_t cubic);
// The polyline of cubic data within the tolerance.
void GKCBFL(int32_t cubic, float tolerance, int32_t polyline);
void GKCBEV(const CubicPiece& piece, float t, KernelPoint& point);

}  // namespace krv
