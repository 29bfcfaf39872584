#pragma once
// Glyph strokes drawn in device coordinates: each stroke of a glyph's
// square mapped by an origin and two vectors, clipped and drawn, filled
// outlines gathered into a fill buffer by area.
// Implemented in glyph_strokes.cpp.
#include <cstdint>
#include <functional>
#include <span>

#include "graphics/kernel/geometry/kernel_geometry.h"
#include "graphics/kernel/output/window_clipping.h"

namespace krv {

// The area callback: (flag, area number, element, fill buffer); odd flags
// start an area.
using GlyphAreaCallback = std::function<void(int32_t flag, int32_t area, int32_t element, int32_t buffer)>;

struct GlyphDrawing {
    KernelPoint origin{};
    KernelPoint x_vector{1.0F, 0.0F};
    KernelPoint y_vector{0.0F, 1.0F};
    KernelBox box{};
    bool clip = true;
    int32_t mode = 0;  // above 3: FILL strokes open filled outlines; 4 keeps the last one open
    int32_t area = 1;
    int32_t fill_buffer = 0;
    GlyphAreaCallback area_callback;
    ClipOutput output;
};

// Draws the strokes (word count, code, data ...) of a glyph.
void GKGSTR(std::span<const int32_t> strokes, const GlyphDrawing& drawing);
// 5 when a stroke of the range has a code above 99, else 0.
int32_t GKGFCK(std::span<const int32_t> strokes);
// The driver's area callback: an odd flag starts the area in the buffer.
void GKGARE(int32_t flag, int32_t area, int32_t element, int32_t buffer);
// Starts the text and glyph work state afresh with the driver's tables: no
// font in the four text slots, no filled outline open, no layout kept from
// an earlier view. The markup's escape codes are the layout's own table.
void GKTXWS();

}  // namespace krv
