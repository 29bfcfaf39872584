// Markers of the primitive output; text is not drawn yet.
#include <array>
#include <bit>
#include <span>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/hatching.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "graphics/kernel/output/marker_output.h"
#include "graphics/kernel/output/pen_attributes.h"
#include "system/memory/memory_areas.h"

namespace krv {

int32_t map_primitive(int32_t element, int32_t first, int32_t count, bool conic, const KernelTransform& t);

void draw_text(std::span<const int32_t> /*ints*/, std::span<const float> /*reals*/) {}

void draw_markers(std::span<const int32_t> ints) {
    CanvasDriverState& d = canvas_driver();
    if ((d.segment.codes[2] == kBlankSkip && d.auto_blanking != 0) || d.context_count == 0 || d.segment.visible != 1) {
        return;
    }
    int32_t position = 0;
    GKPENS(kMarkerPrn, int_at(ints, 0), position);
    if (!d.pen_visible) return;
    const MarkerSetUp marker =
        GKMKST(d.settings.marker_glyph, 8196, static_cast<float>(d.settings.marker_scale) * d.marker_scale);
    if (marker.strokes.empty()) return;
    const std::array<int32_t, 2> map{1, -8194};
    for (int32_t i = 1; i <= d.context_count; ++i) {
        d.current_context = i;
        OutputContext& c = current_output_context();
        GKATPR(kMarkerPrn, position);
        GKSLCV();
        const bool filled = marker.fill_mode > 3;
        if (filled) {
            if (fill_buffer(c.fill_buffer) == nullptr) GKFBNW(c.fill_buffer);
            GKFBCL(c.fill_buffer);
            GKFBMP(c.fill_buffer, map);
            d.collecting = c.fill_buffer;
        }
        const int32_t points = map_primitive(int_at(ints, 1), int_at(ints, 2), int_at(ints, 3), false, c.combined);
        const std::span<const int32_t> words = HQIXIR(points);
        std::vector<float> positions(words.size());
        for (std::size_t k = 0; k < words.size(); ++k) positions[k] = std::bit_cast<float>(words[k]);
        GlyphDrawing drawing;
        drawing.box = c.device_box;
        drawing.fill_buffer = c.fill_buffer;
        drawing.area_callback = GKGARE;
        drawing.output = [](int32_t element, int32_t type, bool area) { GKPLN1(element, type, area); };
        GKMKDR(marker, positions, GKMKCL(positions, c.device_box, marker.size), drawing);
        if (filled) {
            d.collecting = 0;
            GKFILL(c.fill_buffer, GKFHAT, GKFSPN);
            GKFBCL(c.fill_buffer);
            if (i < d.context_count) GKPENS(kMarkerPrn, int_at(ints, 0), position);
        }
    }
}

}  // namespace krv
