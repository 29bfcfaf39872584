#pragma once
// Markers per view: the glyph set up once per primitive, the positions
// classed against the view's box grown and shrunk by the marker size, and
// the glyph drawn at every position that can be seen.
// Implemented in marker_output.cpp.
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/kernel/driver/glyph_strokes.h"
#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

struct MarkerSetUp {
    std::vector<int32_t> strokes;  // the glyph's strokes
    float size = 0.0F;             // device units, half the symbol's width
    KernelPoint x_vector{};
    KernelPoint y_vector{};
    int32_t fill_mode = 0;
};

// The glyph (else the default), its vectors (size / E, 0), (0, size / E)
// and its fill mode.
MarkerSetUp GKMKST(int32_t glyph, int32_t default_glyph, float size);
// Per position (x, y pairs): 1 wholly inside the box shrunk by the size, -1
// reaching into the box grown by it, 0 outside.
std::vector<int32_t> GKMKCL(std::span<const float> positions, const KernelBox& box, float size);
// The glyph at each position of class 1 (unclipped) or -1 (clipped).
void GKMKDR(const MarkerSetUp& marker, std::span<const float> positions, std::span<const int32_t> classes,
            GlyphDrawing drawing);

}  // namespace krv
