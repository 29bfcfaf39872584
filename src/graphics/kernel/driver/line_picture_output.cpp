// Lines with a line picture: laid out once per primitive, the line parts and
// the glyphs drawn per output context.
#include <array>
#include <bit>
#include <cmath>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/glyph_strokes.h"
#include "graphics/kernel/driver/hatching.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "graphics/kernel/output/line_patterns.h"
#include "graphics/kernel/output/pen_attributes.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Draws one line primitive whose settings name a line picture. draw_patterned_line turns the
// primitive's path into reals, has it cut into line pieces and symbol placements, and then repeats
// only the mapping and output for each context. Pieces pass through a work element to the clipper
// and on to GKPLN1. Symbols follow with a pen of their own and, for the filled modes, through the
// context's fill buffer. The line's own pen must already be selected on entry, and it is selected
// again before the next context.
constexpr int32_t kRingGlyph = 8195;

// The path of the primitive in picture coordinates (annotative) or in the
// segment's own.
std::vector<float> pattern_path(std::span<const int32_t> ints, bool conic, bool annotative) {
    CanvasDriverState& d = canvas_driver();
    const int32_t source = int_at(ints, 1);
    const int32_t target = d.work[conic ? driver_work::kPolyconic : driver_work::kPolyline];
    GKXFEL(source, int_at(ints, 2), int_at(ints, 3), annotative ? d.segment.transform : kIdentityTransform, target);
    const std::span<const int32_t> words = HQIXIR(target);
    // The reals are a copy because the target is a work element that draw_patterned_line
    // overwrites with each mapped piece.
    std::vector<float> reals(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) reals[i] = std::bit_cast<float>(words[i]);
    return reals;
}

// Applies only the two by two part of the transform, so directions are turned and scaled but not
// shifted. With t = {2, 0, 0, 3, 10, 20}, the vector (1, 1) becomes (2, 3), not (12, 23).
KernelPoint linear(const KernelTransform& t, KernelPoint v) { return {t[0] * v[0] + t[2] * v[1], t[1] * v[0] + t[3] * v[1]}; }

void draw_symbols(const LinePattern& p, const PatternLayout& layout, const KernelTransform& t, OutputContext& c) {
    GlyphDrawing drawing;
    drawing.mode = p.fill_mode;
    drawing.fill_buffer = c.fill_buffer;
    drawing.area_callback = GKGARE;
    drawing.output = [](int32_t element, int32_t type, bool area) { GKPLN1(element, type, area); };
    const KernelBox& box = c.device_box;
    for (const SymbolPlacement& s : layout.symbols) {
        const KernelPoint at{t[0] * s.position[0] + t[2] * s.position[1] + t[4],
                             t[1] * s.position[0] + t[3] * s.position[1] + t[5]};
        // The direction and its perpendicular are mapped separately, because a transform with
        // unequal scales need not keep them at right angles. The sums of their absolute parts give
        // the symbol's half extents: d = (3, 4) and q = (-4, 3) reach 7 to each side and 7 up and
        // down.
        const KernelPoint d = linear(t, s.direction);
        const KernelPoint q = linear(t, {-s.direction[1], s.direction[0]});
        const float across = std::abs(d[0]) + std::abs(q[0]);
        const float up = std::abs(d[1]) + std::abs(q[1]);
        // A symbol that only touches the box edge is skipped. The negated test also skips one
        // whose mapped position is not a number.
        if (!(at[0] + across > box[0] && at[0] - across < box[2] && at[1] + up > box[1] && at[1] - up < box[3])) continue;
        // Clipping is asked for only when the extents cross an edge. At x = 100 with a reach of 7,
        // a box ending at 105 needs it and one ending at 107 does not.
        drawing.clip = !(at[0] - across >= box[0] && at[0] + across <= box[2] && at[1] - up >= box[1] && at[1] + up <= box[3]);
        drawing.box = box;
        drawing.origin = at;
        drawing.x_vector = {d[0] / p.unit, d[1] / p.unit};
        drawing.y_vector = {q[0] / p.unit, q[1] / p.unit};
        GKGSTR(p.strokes, drawing);
    }
}

}  // namespace

void draw_patterned_line(int32_t operation, std::span<const int32_t> ints, int32_t position) {
    CanvasDriverState& d = canvas_driver();
    const LinePattern p = GKPTST(d.settings.line_picture, kNoEntry, d.settings.line_glyph, kRingGlyph);
    const bool conic = operation == 64;
    const PatternLayout layout = GKPTGN(p, pattern_path(ints, conic, p.annotative), conic);
    const int32_t colour = prn_get(kLinearPrn, position, prn_attribute::kColour);
    // This is the element pattern_path used as its target; it is free again because the layout
    // holds its own pieces.
    const int32_t path = d.work[conic ? driver_work::kPolyconic : driver_work::kPolyline];
    const std::array<int32_t, 2> map{1, -8194};
    for (int32_t i = 1; i <= d.context_count; ++i) {
        d.current_context = i;
        OutputContext& c = current_output_context();
        GKATPR(kLinearPrn, position);
        GKSLCV();
        // An annotative path has already been through the segment transform in pattern_path, so
        // only the view transform is left to apply. Using the combined one would apply the segment
        // transform twice.
        const KernelTransform& t = p.annotative ? c.view_transform : c.combined;
        for (const std::vector<float>& piece : layout.pieces) {
            std::vector<float> mapped(piece.size());
            if (conic) {
                GKTRCN(piece, static_cast<int32_t>(piece.size()), t, mapped);
            } else {
                GKTRPT(piece, static_cast<int32_t>(piece.size()), t, mapped);
            }
            // The length is set before the words are fetched, so that the span covers exactly this
            // piece.
            HLENIR(path, static_cast<int32_t>(mapped.size()));
            const std::span<int32_t> words = HQIXIR(path);
            for (std::size_t k = 0; k < mapped.size(); ++k) words[k] = std::bit_cast<int32_t>(mapped[k]);
            GKCLIP(path, c.device_box, true, false, d.work[driver_work::kClip], c.join_a, c.join_b,
                   [](int32_t element, int32_t type, bool) { GKPLN1(element, type, false); });
        }
        // Leaving here is fine for the next context, since the line's pen has not been replaced
        // yet.
        if (p.strokes.empty() || layout.symbols.empty()) continue;
        int32_t symbol_pen = 0;
        GKLCOL(8194, colour, symbol_pen);
        GKPENS(kLinearPrn, 8194, symbol_pen);
        if (symbol_pen != 0) GKATPR(kLinearPrn, symbol_pen);
        // Above mode 3 the outlines are gathered first and filled in one go for all symbols of the
        // context. The buffer is made on first need and emptied before and after, so no context
        // fills the shapes of another.
        const bool filled = p.fill_mode > 3;
        if (filled) {
            if (fill_buffer(c.fill_buffer) == nullptr) GKFBNW(c.fill_buffer);
            GKFBCL(c.fill_buffer);
            GKFBMP(c.fill_buffer, map);
            d.collecting = c.fill_buffer;
        }
        draw_symbols(p, layout, t, c);
        if (filled) {
            d.collecting = 0;
            GKFILL(c.fill_buffer, GKFHAT, GKFSPN);
            GKFBCL(c.fill_buffer);
        }
        int32_t own = 0;
        // The symbols left pen 8194 selected, so the next context needs the line's pen back. After
        // the last context this is skipped, because draw_lines calls GKPENS for each primitive
        // anyway.
        if (i < d.context_count) GKPENS(kLinearPrn, int_at(ints, 0), own);
    }
}

}  // namespace krv
