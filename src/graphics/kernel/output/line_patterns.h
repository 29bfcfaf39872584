#pragma once
// Line pictures laid along paths: gaps cut out of the line at a pitch, a
// glyph in each gap turned along the line, or glyphs at the ends; distances
// by arc length along the path.
// Implemented in line_patterns.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

// A line picture set up for one primitive: symbol size S, pitch D, gap G,
// kind K, whether it is laid out in picture coordinates, and its glyph.
struct LinePattern {
    float size = 0.0F;
    float pitch = 0.0F;
    float gap = 0.0F;
    int32_t kind = 0;
    bool annotative = false;
    bool found = false;
    std::vector<int32_t> strokes;  // the glyph's; empty: no glyph
    float unit = 1.0F;             // the glyph's extent E
    int32_t fill_mode = 0;
};

// Pairs (u, s): position in segments and arc length from the path's start.
using LengthTable = std::vector<std::array<float, 2>>;

struct SymbolPlacement {
    KernelPoint position{};
    KernelPoint direction{};  // of length S
};

struct PatternLayout {
    std::vector<std::vector<float>> pieces;  // pieces of the path, in its form
    std::vector<SymbolPlacement> symbols;
    bool conic = false;
};

// The line picture (else the default), the glyph (8291 none, else the
// glyph or the default glyph).
LinePattern GKPTST(int32_t picture, int32_t default_picture, int32_t glyph, int32_t default_glyph);
LengthTable GKPLLN(std::span<const float> points);
// The lengths of conic data by splitting its spans until each part's
// length is known within the tolerance (a tenth of the half chord when the
// pitch is below a hundredth of it, or when the tolerance is not above 0).
LengthTable GKCVLN(std::span<const float> conic, float tolerance, float pitch);
// A path is polyline points x, y, or conic data: the start point, then per
// span its middle point, shape value and end point.
// Point and tangent at arc length s; u is the position in segments.
void GKPTAT(std::span<const float> path, const LengthTable& table, float s, float& u, KernelPoint& point,
            KernelPoint& tangent, bool conic = false);
// The pieces (in the path's form) and glyph placements of a path.
PatternLayout GKPTGN(const LinePattern& pattern, std::span<const float> path, bool conic = false);
// Points of a range of an element mapped through a transform into the
// target element (conic data for a target of type 3).
void GKXFEL(int32_t element, int32_t first, int32_t count, const KernelTransform& t, int32_t target);

}  // namespace krv
