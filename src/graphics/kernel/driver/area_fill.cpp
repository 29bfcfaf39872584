// Filled areas and blanking areas of the primitive output: outlines
// gathered per output context into its fill buffer and hatched.
#include <array>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/hatching.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "graphics/kernel/output/window_clipping.h"
#include "system/memory/memory_areas.h"

namespace krv {

int32_t map_primitive(int32_t element, int32_t first, int32_t count, bool conic, const KernelTransform& t);
void map_into_buffer(int32_t element, int32_t first, int32_t count, bool conic, const KernelTransform& t);
int32_t mapped_element(bool conic);

namespace {


// The number is taken by reference, so a newly made buffer is kept by the context and reused for
// its next fill.
void ensure_buffer(int32_t& buffer) {
    if (fill_buffer(buffer) == nullptr) GKFBNW(buffer);
}

// Points are x, y pairs, and the box holds the low x, low y, high x and high y. Its edges count as
// inside: in a box from 0,0 to 10,10 the point 10,5 passes and 10.5,5 does not. The comparison is
// negated as a whole so that a NaN also fails. Fewer than three points, or six floats, give false,
// which lets gather_outline index the first and last points freely.
bool wholly_inside(std::span<const float> points, const KernelBox& box) {
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        if (!(points[i] >= box[0] && points[i] <= box[2] && points[i + 1] >= box[1] && points[i + 1] <= box[3])) return false;
    }
    return points.size() >= 6;
}

// The outline of a primitive clipped to the context's box into a buffer.
void gather_outline(int32_t buffer, std::span<const int32_t> ints, bool conic) {
    CanvasDriverState& d = canvas_driver();
    OutputContext& c = current_output_context();
    // Entry 0 is left out here; draw_fill reads its prn from it.
    map_into_buffer(int_at(ints, 1), int_at(ints, 2), int_at(ints, 3), conic, c.combined);
    GKFBAR(buffer, 1);
    // A polygon wholly inside the box is its own outline, closed here.
    if (!conic && wholly_inside(d.mapped_buffer, c.device_box)) {
        std::vector<float>& points = d.mapped_buffer;
        // An open triangle of six floats grows to eight; an outline whose last point already
        // equals its first is left alone.
        if (points[0] != points[points.size() - 2] || points[1] != points.back()) {
            points.push_back(points[0]);
            points.push_back(points[1]);
        }
        if (FillBuffer* b = fill_buffer(buffer)) fill_buffer_add(*b, points, false);
        return;
    }
    const int32_t path = mapped_element(conic);
    // collect_outline reads this number to know where pieces go. It must be set before the
    // clipping calls and back at 0 after them, or later output would be gathered into this buffer
    // too.
    d.collecting = buffer;
    const ClipOutput collect = [](int32_t element, int32_t type, bool) { GKPLN1(element, type, true); };
    GKCLIP(path, c.device_box, true, true, d.work[driver_work::kClip], c.join_a, c.join_b, collect);
    GKCLIP(0, c.device_box, true, true, d.work[driver_work::kClip], c.join_a, c.join_b, collect);
    d.collecting = 0;
}

void hatch(int32_t buffer) { GKFILL(buffer, GKFHAT, GKFSPN); }

}  // namespace

void collect_outline(int32_t element, int32_t type) {
    const int32_t buffer = canvas_driver().collecting;
    if (buffer != 0) GKFBAD(buffer, element, type);
}

void draw_fill(int32_t operation, std::span<const int32_t> ints) {
    CanvasDriverState& d = canvas_driver();
    if ((d.segment.codes[1] == kBlankSkip && d.auto_blanking != 0) || d.context_count == 0 || d.segment.visible != 1) {
        return;
    }
    int32_t prn = int_at(ints, 0);
    // Position 0 means not found. The fallback replaces prn itself, not just the position, because
    // the map below is built from prn.
    int32_t position = prn_find(kFillPrn, prn);
    if (position == 0) {
        prn = kFillFallbackPrn;
        position = prn_find(kFillPrn, prn);
    }
    if (position == 0 || HGETI1(prn_list(kFillPrn), position) <= 2) return;
    const std::array<int32_t, 2> map{1, -prn};
    for (int32_t i = 1; i <= d.context_count; ++i) {
        // current_output_context takes no argument, so the index has to be set before it is
        // called. Contexts are counted from 1.
        d.current_context = i;
        OutputContext& c = current_output_context();
        GKSLCV();
        ensure_buffer(c.fill_buffer);
        // The buffer is shared by successive fills of the context, so it is emptied before
        // gathering and again after hatching.
        GKFBCL(c.fill_buffer);
        GKFBMP(c.fill_buffer, map);
        gather_outline(c.fill_buffer, ints, operation == 66);
        hatch(c.fill_buffer);
        GKFBCL(c.fill_buffer);
    }
}

void draw_blanking(int32_t operation, std::span<const int32_t> ints) {
    CanvasDriverState& d = canvas_driver();
    const int32_t code = d.segment.codes[0];
    if (d.auto_blanking == 0 || code == kBlankSkip || d.transient == kTransientDrawing || d.context_count == 0 ||
        d.segment.visible != 1) {
        return;
    }
    const std::array<int32_t, 2> map{1, -8195};
    for (int32_t i = 1; i <= d.context_count; ++i) {
        d.current_context = i;
        OutputContext& c = current_output_context();
        GKSLCV();
        // A local number is used so that a collected blank gets a buffer of its own and leaves the
        // context's fill buffer as it is.
        int32_t buffer = c.fill_buffer;
        if (code == kBlankCollect) {
            GKFBNW(buffer);
            // The new buffer goes in after the last entry: with two collected already, it becomes
            // the third.
            HADDI1(c.blanks, HQLNIR(c.blanks) + 1, buffer);
        } else {
            ensure_buffer(c.fill_buffer);
            buffer = c.fill_buffer;
            GKFBCL(buffer);
        }
        GKFBMP(buffer, map);
        gather_outline(buffer, ints, operation == 68);
        // Collected outlines stay in their buffers, unhatched, until clear_collected_blanks draws
        // and deletes them.
        if (code == kBlankCollect) continue;
        GKFBLK();
        // Highlighting is switched off only around the hatching and then put back, since the
        // segment state is shared with later output.
        const int32_t highlighted = d.segment.highlighted;
        d.segment.highlighted = 0;
        hatch(buffer);
        d.segment.highlighted = highlighted;
        GKFBCL(buffer);
    }
}

void clear_collected_blanks() {
    CanvasDriverState& d = canvas_driver();
    // Leaving here keeps the collected blanks in their lists for a later call.
    if (d.drawing_mode == 2 || d.transient == kTransientDrawing) return;
    for (int32_t i = 1; i <= d.context_count; ++i) {
        d.current_context = i;
        OutputContext& c = current_output_context();
        // The list number is tested before its length is asked, as 0 means the context has no
        // list.
        if (c.blanks == 0 || HQLNIR(c.blanks) == 0) continue;
        GKSLCV();
        GKFBLK();
        const int32_t highlighted = d.segment.highlighted;
        d.segment.highlighted = 0;
        const std::span<const int32_t> buffers = HQIXIR(c.blanks);
        // The numbers are copied because the span only views the list's storage, and the loop
        // hatches and deletes buffers while going through them.
        const std::vector<int32_t> list(buffers.begin(), buffers.end());
        for (int32_t buffer : list) {
            hatch(buffer);
            delete_fill_buffer(buffer);
        }
        // The list is kept but emptied, so the numbers of deleted buffers are not hatched again by
        // the next call.
        HLENIR(c.blanks, 0);
        d.segment.highlighted = highlighted;
    }
}

}  // namespace krv
