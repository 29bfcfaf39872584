// Decorations of texts: character bodies, base lines and origin marks per
// character, the text frame and the start mark of the whole text.
#include <array>
#include <vector>

#include "graphics/kernel/driver/device_tables.h"
#include "graphics/kernel/geometry/text_layout.h"
#include "graphics/kernel/output/text_output.h"

namespace krv {
namespace {

// The kernel's marks of character origins and of the text's start.
constexpr int32_t kOriginMark = 8195;
constexpr int32_t kStartMark = 8194;
constexpr int32_t kFallbackMark = 8196;
// A mark is a tenth of the text's height from its centre to its edge.
constexpr float kMarkShare = 10.0F;

KernelPoint offset(const KernelPoint& p, const KernelPoint& v, float s) { return {p[0] + v[0] * s, p[1] + v[1] * s}; }

// The symbol's glyph drawn at a point with its y axis along the text's
// height, clipped when it may reach over the box's edge.
void draw_mark(int32_t symbol, const KernelPoint& at, bool partly, const TextDrawing& drawing) {
    std::vector<int32_t> record = device_table_record(kGlyphList, symbol);
    if (record.size() < 3) record = device_table_record(kGlyphList, kFallbackMark);
    if (record.size() < 3) return;
    const float unit = static_cast<float>(std::max(record[2], 1));
    const KernelPoint up = text_layout().up;
    GlyphDrawing g = drawing.glyphs;
    g.y_vector = {up[0] / (kMarkShare * unit), up[1] / (kMarkShare * unit)};
    g.x_vector = {-g.y_vector[1], g.y_vector[0]};
    g.origin = at;
    g.box = drawing.box;
    g.mode = 0;
    const KernelBox& b = drawing.box;
    const float reach = std::max(std::abs(g.y_vector[0]), std::abs(g.y_vector[1])) * unit;
    g.clip = partly || at[0] - reach < b[0] || at[0] + reach > b[2] || at[1] - reach < b[1] || at[1] + reach > b[3];
    GKGSTR(std::span<const int32_t>(record).subspan(3), g);
}

}  // namespace

void GKTXUL(int32_t bits, const PlacedCharacter& c, const TextDrawing& drawing) {
    const bool partly = c.visibility != 1;
    if ((bits & text_decoration::kBody) != 0) {
        const KernelPoint low = offset(c.origin, c.y_axis, c.bottom);
        const KernelPoint high = offset(c.origin, c.y_axis, c.top);
        const KernelPoint low_right = offset(low, c.x_axis, c.width);
        const KernelPoint high_right = offset(high, c.x_axis, c.width);
        const std::array<float, 10> box{low[0],        low[1],  low_right[0], low_right[1], high_right[0],
                                        high_right[1], high[0], high[1],      low[0],       low[1]};
        drawing.lines(box, partly, false);
        // The body of a filled character is an area of its own around the glyph's.
        if (c.level == 4) text_area(box, kBodyAreaFactor * c.phase, partly, drawing);
    }
    if ((bits & text_decoration::kBaseLine) != 0 && c.level != 4) {
        const KernelPoint end = offset(c.origin, c.x_axis, c.width);
        const std::array<float, 4> line{c.origin[0], c.origin[1], end[0], end[1]};
        drawing.lines(line, partly, false);
    }
    if ((bits & text_decoration::kOrigin) != 0) draw_mark(kOriginMark, c.origin, partly, drawing);
}

void GKTXCR(int32_t bits, const TextDrawing& drawing) {
    if ((bits & kCharacterDecorations) != 0) {
        // Filled characters take their areas in turn, as their glyphs do.
        int32_t phase = 1;
        for_each_placed_character([&](int32_t, const PlacedCharacter& placed) {
            PlacedCharacter c = placed;
            if (c.level > 3) {
                c.phase = phase;
                phase = 3 - phase;
            }
            GKTXUL(bits, c, drawing);
            return true;
        });
    }
    const TextLayoutState& layout = text_layout();
    if ((bits & text_decoration::kFrame) != 0) {
        const TextExtent& e = layout.extent;
        const std::array<float, 10> frame{e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[0], e[1]};
        drawing.lines(frame, true, false);
        if (drawing.fill_level == 4) text_area(frame, kFrameArea, true, drawing);
    }
    if ((bits & text_decoration::kStart) != 0) draw_mark(kStartMark, layout.origin, false, drawing);
}

}  // namespace krv
