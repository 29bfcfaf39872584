// Text and markers of the primitive output.
#include <array>
#include <bit>
#include <span>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/hatching.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "graphics/kernel/geometry/text_layout.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/output/marker_output.h"
#include "graphics/kernel/output/pen_attributes.h"
#include "graphics/kernel/output/text_output.h"
#include "system/memory/memory_areas.h"

namespace krv {

// Draws text and marker primitives once for each view context of the current picture. Both entry
// points leave early for blanked or invisible segments, set the pens from the PRN, and then loop
// over the contexts with d.current_context telling the shared helpers which one is in use.
// Outlined glyphs are not drawn directly: they are gathered in the context's fill buffer while
// d.collecting names it, and GKFILL fills them afterwards. Text layout and marker strokes are
// worked out once, before the loop.
int32_t map_primitive(int32_t element, int32_t first, int32_t count, bool conic, const KernelTransform& t);

int32_t mapped_element(bool conic);

namespace {

// The area tables of filled text: which areas FILL PRN 8194 fills.
constexpr std::array<int32_t, 2> kTextAreas{3, -8194};
constexpr std::array<int32_t, 12> kTextBodyAreas{12, 0, -8194, 1, -8194, 2, -8194, 4, -8194, 8, -8194, 12};
constexpr std::array<int32_t, 4> kTextFrameAreas{31, 0, -8194, 16};
constexpr std::array<int32_t, 8> kTextAllAreas{31, -8194, 0, 20, 0, 24, 0, 28};

// The choice runs from 1 to 4: body or origin above level 2 selects 2, and a frame in fill mode 4
// adds 2. Level 3 with body and frame in mode 4 gives 4, while level 1 with a frame alone gives 3.
std::span<const int32_t> text_area_map(int32_t level, int32_t flags, int32_t fill_mode) {
    int32_t choice = 1;
    if (level > 2 && (flags & (text_decoration::kBody | text_decoration::kOrigin)) != 0) choice = 2;
    if (fill_mode == 4 && (flags & text_decoration::kFrame) != 0) choice += 2;
    switch (choice) {
        case 2: return kTextBodyAreas;
        case 3: return kTextFrameAreas;
        case 4: return kTextAllAreas;
        default: return kTextAreas;
    }
}

// Points in device units clipped to the context's box and drawn, or
// gathered into the fill buffer being collected.
void draw_device_points(std::span<const float> points, bool clip, bool area) {
    CanvasDriverState& d = canvas_driver();
    OutputContext& c = current_output_context();
    // The points go into the shared buffer first, because mapped_element gets no points passed to
    // it.
    d.mapped_buffer.assign(points.begin(), points.end());
    const int32_t path = mapped_element(false);
    const ClipOutput out = [area](int32_t element, int32_t type, bool) { GKPLN1(element, type, area); };
    GKCLIP(path, c.device_box, clip, area, d.work[driver_work::kClip], c.join_a, c.join_b, out);
    // An area needs a further call with element 0 after its points, with the same join state;
    // plain lines do not.
    if (area) GKCLIP(0, c.device_box, clip, area, d.work[driver_work::kClip], c.join_a, c.join_b, out);
}

}  // namespace

void draw_text(std::span<const int32_t> ints, std::span<const float> reals) {
    CanvasDriverState& d = canvas_driver();
    if ((d.segment.codes[2] == kBlankSkip && d.auto_blanking != 0) || d.context_count == 0 || d.segment.visible != 1) {
        return;
    }
    // Reals that are not supplied count as 0, and surplus ones are ignored.
    KernelPlacement placement{};
    std::copy_n(reals.begin(), std::min(reals.size(), placement.size()), placement.begin());
    int32_t code = 0;
    if (!GKTXLY(int_at(ints, 1), int_at(ints, 2), int_at(ints, 3), placement, d.segment.transform, code)) {
        driver_error(code, kKernelFails);
        return;
    }
    int32_t position = 0;
    GKPENS(kTextPrn, int_at(ints, 0), position);
    // This can be asked only after GKPENS, which sets the pens for the PRN and gives its record
    // position.
    if (!d.pen_visible) return;
    const int32_t fill_mode = GKTXLV();
    const int32_t level = d.settings.boxing_level;
    const int32_t flags = d.settings.boxing_flags;
    for (int32_t i = 1; i <= d.context_count; ++i) {
        // This must be set before current_output_context, which takes no argument and goes by it.
        d.current_context = i;
        OutputContext& c = current_output_context();
        GKATPR(kTextPrn, position);
        GKSLCV();
        GKTXTF(c.view_transform, i == 1);
        // Text that does not touch this view's box is passed over before a fill buffer is made or
        // emptied for it.
        if (GKTXCL(c.device_box) == 0) continue;
        const bool filled = fill_mode > 3;
        if (filled) {
            // The buffer is made on first use and kept in the context, so it has to be emptied
            // before each new collection.
            if (fill_buffer(c.fill_buffer) == nullptr) GKFBNW(c.fill_buffer);
            GKFBCL(c.fill_buffer);
            GKFBMP(c.fill_buffer, text_area_map(level, flags, fill_mode));
            d.collecting = c.fill_buffer;
        }
        TextDrawing drawing;
        drawing.box = c.device_box;
        drawing.glyphs.fill_buffer = c.fill_buffer;
        drawing.glyphs.area_callback = GKGARE;
        drawing.glyphs.output = [](int32_t element, int32_t type, bool area) { GKPLN1(element, type, area); };
        drawing.lines = draw_device_points;
        // Boxes only, or the characters with their own marks at level 3.
        int32_t quality = 3;
        int32_t error = 0;
        // An empty box has no characters, so marks are allowed from level 1 on; with characters
        // they need level 3.
        if ((flags & text_decoration::kEmpty) != 0 && level > 0) {
            quality = 1;
        } else {
            drawing.fill_level = filled ? fill_mode : 0;
            GKTXGL(level >= 3 ? flags : 0, drawing, error);
        }
        if (error != 0) {
            driver_error(error, kKernelFails);
        } else if (quality <= level) {
            // The character decorations have already gone to GKTXGL with the glyphs and would be
            // drawn twice if they stayed in. At level 2 with characters, neither call draws marks.
            const int32_t rest = quality == 1 ? flags : flags & ~kCharacterDecorations;
            if (rest != 0) GKTXCR(rest, drawing);
        }
        if (filled) {
            // Collecting ends before the fill, so that the lines GKFILL puts out do not land in
            // the buffer it is working on.
            d.collecting = 0;
            GKFILL(c.fill_buffer, GKFHAT, GKFSPN);
            GKFBCL(c.fill_buffer);
            // Filling sets pens of its own, so the text pens are chosen again for the next
            // context; after the last one there is no need.
            if (i < d.context_count) GKPENS(kTextPrn, int_at(ints, 0), position);
        }
        // The text's last filled outline ends with it.
        d.fill_open = false;
    }
    // The layout made by GKTXLY serves all contexts, so it is given up only after the loop.
    text_layout_restore();
}

void draw_markers(std::span<const int32_t> ints) {
    CanvasDriverState& d = canvas_driver();
    if ((d.segment.codes[2] == kBlankSkip && d.auto_blanking != 0) || d.context_count == 0 || d.segment.visible != 1) {
        return;
    }
    int32_t position = 0;
    GKPENS(kMarkerPrn, int_at(ints, 0), position);
    if (!d.pen_visible) return;
    // The PRN's scale is multiplied by the driver's own marker scale, so a scale of 3 with a
    // driver scale of 2 asks for 6.
    const MarkerSetUp marker =
        GKMKST(d.settings.marker_glyph, 8196, static_cast<float>(d.settings.marker_scale) * d.marker_scale);
    // A glyph without strokes leaves nothing to draw in any context.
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
        // The points are mapped anew for each context, as every view has its own combined
        // transform.
        const int32_t points = map_primitive(int_at(ints, 1), int_at(ints, 2), int_at(ints, 3), false, c.combined);
        const std::span<const int32_t> words = HQIXIR(points);
        std::vector<float> positions(words.size());
        // The words hold the bit patterns of floats, so they are reinterpreted and not converted:
        // the word 1065353216 is 1.0. The copy also keeps the positions apart from the mapped
        // element while the glyphs are drawn.
        for (std::size_t k = 0; k < words.size(); ++k) positions[k] = std::bit_cast<float>(words[k]);
        GlyphDrawing drawing;
        drawing.box = c.device_box;
        drawing.fill_buffer = c.fill_buffer;
        drawing.area_callback = GKGARE;
        drawing.output = [](int32_t element, int32_t type, bool area) { GKPLN1(element, type, area); };
        GKMKDR(marker, positions, GKMKCL(positions, c.device_box, marker.size), drawing);
        // The same closing steps as for text: stop collecting, fill, empty the buffer and choose
        // the marker pens again if another context follows.
        if (filled) {
            d.collecting = 0;
            GKFILL(c.fill_buffer, GKFHAT, GKFSPN);
            GKFBCL(c.fill_buffer);
            if (i < d.context_count) GKPENS(kMarkerPrn, int_at(ints, 0), position);
        }
    }
}

}  // namespace krv
