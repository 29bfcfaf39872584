/*
 * Draws a glyph's strokes in device coordinates. GKGSTR has a renderer walk the words by their
 * counts, map each point through the drawing's origin and vectors, put the result as floats into a
 * shared work element for polylines or polyconics, and clip and draw that element. Where a path
 * starts, the area callback may be told that a filled outline ends, begins or both. The driver
 * state's fill_open carries that condition between strokes and, in mode 4, on into the next call,
 * until GKTXWS resets it. GKGFCK walks the same words only to look for fill codes.
 */
#include "graphics/kernel/driver/glyph_strokes.h"

#include <bit>
#include <cmath>

#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/hatching.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/output/text_output.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr std::size_t kSpanInts = 5;

class StrokeRenderer {
public:
    // A continuation stroke first in a glyph starts from the glyph's origin.
    explicit StrokeRenderer(const GlyphDrawing& g) : g_(g), d_(canvas_driver()), last_mapped_(g.origin) {
        // Mode 4 fills from the first stroke on, without waiting for a fill code.
        fill_ = g.mode == 4;
    }

    void run(std::span<const int32_t> strokes) {
        std::size_t at = 0;
        bool first = true;
        while (at < strokes.size()) {
            const int32_t count = strokes[at];
            // A count below 1 or running past the glyph ends it.
            if (count < 1 || static_cast<std::size_t>(count) > strokes.size() - at) break;
            // A stroke of one or two words has no data and draws nothing, but it still ends the
            // first position.
            if (count > 2) stroke(strokes[at + 1], strokes.subspan(at + 2, static_cast<std::size_t>(count - 2)), first);
            first = false;
            at += static_cast<std::size_t>(count);
        }
        // The outline still open is finished with element 0. Mode 4 leaves fill_open set, so that
        // the next glyph's first path start reports flag 2 for it.
        if (d_.fill_open) {
            clip_draw(0, true);
            if (g_.mode != 4) {
                callback(2, 0);
                d_.fill_open = false;
            }
        }
    }

private:
    KernelPoint map(int32_t x, int32_t y) const {
        // With origin (100, 50) and the vectors (2, 0) and (0, 2), the glyph point (3, 4) lands on
        // (106, 58).
        return {g_.origin[0] + x * g_.x_vector[0] + y * g_.y_vector[0], g_.origin[1] + x * g_.x_vector[1] + y * g_.y_vector[1]};
    }

    void callback(int32_t flag, int32_t element) {
        if (g_.area_callback) g_.area_callback(flag, g_.area, element, g_.fill_buffer);
    }

    void clip_draw(int32_t element, bool join) {
        OutputContext& c = current_output_context();
        GKCLIP(element, g_.box, g_.clip, join, d_.work[driver_work::kClip], c.join_a, c.join_b, g_.output);
    }

    void stroke(int32_t code, std::span<const int32_t> data, bool first) {
        int32_t base = code;
        int32_t area_flag = 0;
        // The flag is built from two parts: 2 for an outline that ends and 1 for one that begins,
        // so 3 means both. Between filled paths the old outline is closed first. A plain even code
        // without hundreds keeps the fill setting of the path before.
        if (base % 2 == 0 || base >= 100) {
            area_flag = d_.fill_open ? 2 : 0;
            if (fill_ && !first) {
                clip_draw(0, true);
                area_flag = 2;
            }
            // Code 102, for example, is a conic that starts a path, filled only in modes above 3;
            // 202 is the same conic with filling switched off.
            if (base >= 100 && base < 200) {
                fill_ = g_.mode > 3;
                base -= 100;
            } else if (base >= 200 && base < 300) {
                fill_ = false;
                base -= 200;
            }
            if (fill_) area_flag += 1;
        }
        const bool conic = base == 2 || base == 3;
        const bool continues = base == 1 || base == 3;
        const int32_t element = d_.work[conic ? driver_work::kPolyconic : driver_work::kPolyline];
        std::vector<float>& out = d_.mapped_buffer;
        out.clear();
        std::size_t at = 0;
        if (continues) {
            // The buffer is emptied for each stroke, so a continuing one has to repeat the last
            // point to join on.
            out.insert(out.end(), {last_mapped_[0], last_mapped_[1]});
        } else if (data.size() >= 2) {
            last_glyph_ = {data[0], data[1]};
            last_mapped_ = map(data[0], data[1]);
            out.insert(out.end(), {last_mapped_[0], last_mapped_[1]});
            at = 2;
        }
        if (!conic) {
            for (; at + 1 < data.size(); at += 2) {
                last_glyph_ = {data[at], data[at + 1]};
                last_mapped_ = map(data[at], data[at + 1]);
                out.insert(out.end(), {last_mapped_[0], last_mapped_[1]});
            }
        } else {
            for (; at + kSpanInts <= data.size(); at += kSpanInts) {
                const std::array<int32_t, 2> end{data[at + 3], data[at + 4]};
                const double chord = std::hypot(double(end[0]) - last_glyph_[0], double(end[1]) - last_glyph_[1]);
                const KernelPoint end_mapped = map(end[0], end[1]);
                // A span without a chord draws nothing; its end is still the current point.
                if (chord > 0.0) {
                    const KernelPoint middle = map(data[at], data[at + 1]);
                    // The bulge becomes a ratio to half the chord, both in glyph units, so the
                    // mapping's scale doesn't enter: a bulge of 25 on a chord of 100 gives 0.5.
                    out.insert(out.end(), {middle[0], middle[1], static_cast<float>(data[at + 2] / (0.5 * chord)),
                                           end_mapped[0], end_mapped[1]});
                }
                last_glyph_ = end;
                last_mapped_ = end_mapped;
            }
        }
        // The length is set before the words are fetched, so that the element has room for the
        // whole buffer. The floats are stored by their bits, and GKFBAD reads them back the same
        // way.
        HLENIR(element, static_cast<int32_t>(out.size()));
        const std::span<int32_t> words = HQIXIR(element);
        for (std::size_t i = 0; i < out.size(); ++i) words[i] = std::bit_cast<int32_t>(out[i]);
        // The callback runs before the stroke is drawn, so that with GKGARE the area number stands
        // in the fill buffer ahead of the outline's pieces.
        if (area_flag > 0) callback(area_flag, element);
        d_.fill_open = fill_;
        // A drawable stroke needs two points, 4 floats, or a start point and one conic span, 7
        // floats. The fill state above is updated even when the stroke is too short.
        if (out.size() < (conic ? 7u : 4u)) return;
        clip_draw(element, false);
        if (fill_) clip_draw(element, true);
    }

    const GlyphDrawing& g_;
    CanvasDriverState& d_;
    bool fill_ = false;
    std::array<int32_t, 2> last_glyph_{0, 0};
    KernelPoint last_mapped_{};
};

}  // namespace

void GKGSTR(std::span<const int32_t> strokes, const GlyphDrawing& drawing) {
    StrokeRenderer renderer(drawing);
    renderer.run(strokes);
}

// The walk stops at the first fill code, or with 0 at a count that is below 1 or runs past the
// end, so codes behind a broken count are not seen.
int32_t GKGFCK(std::span<const int32_t> strokes) {
    std::size_t at = 0;
    while (at + 1 < strokes.size()) {
        const int32_t count = strokes[at];
        if (count < 1 || static_cast<std::size_t>(count) > strokes.size() - at) return 0;
        if (strokes[at + 1] > 99) return 5;
        at += static_cast<std::size_t>(count);
    }
    return 0;
}

void GKGARE(int32_t flag, int32_t area, int32_t /*element*/, int32_t buffer) {
    // Flags 1 and 3 begin an area. Flag 2 only ends an outline, which needs no entry in the
    // buffer.
    if (flag % 2 == 1) GKFBAR(buffer, area);
}

void GKTXWS() {
    for (std::size_t s = 0; s < 4; ++s) font_state().slots[s] = FontSlot{};
    canvas_driver().fill_open = false;
    text_layout_forget();
}

}  // namespace krv
