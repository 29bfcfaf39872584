// The primitive output: the segment context kept in step with the walk, and
// each primitive drawn once per output context, mapped, clipped to the
// view's device box and handed to the GDI layer.
#include <algorithm>
#include <array>
#include <bit>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/output/pen_attributes.h"
#include "graphics/kernel/output/window_clipping.h"
#include "system/memory/memory_areas.h"

namespace krv {

// Receives primitives and structure events by number in GCBGMZ and draws lines on each output
// context. Segment, instance and transform events change the current segment context and its
// stack, and the combined transforms are recomputed whenever the placement changes. Line
// primitives then go through the pen check, are mapped with each context's combined transform and
// are either sent directly or clipped first. The mapping buffers and work elements are shared in
// the driver state, so a mapped result has to be used before the next one is made.
void draw_fill(int32_t operation, std::span<const int32_t> ints);
void draw_blanking(int32_t operation, std::span<const int32_t> ints);
void clear_collected_blanks();
void draw_text(std::span<const int32_t> ints, std::span<const float> reals);
void draw_markers(std::span<const int32_t> ints);
int32_t map_primitive(int32_t element, int32_t first, int32_t count, bool conic, const KernelTransform& t);
void map_into_buffer(int32_t element, int32_t first, int32_t count, bool conic, const KernelTransform& t);
int32_t mapped_element(bool conic);
void draw_patterned_line(int32_t operation, std::span<const int32_t> ints, int32_t position);

namespace {



// Relations 5 and 6 go down a level, so the current context is pushed as the parent. Other
// relations except 9 start again from the frame on top of the stack without popping it, which
// drops what the previous segment at that level had changed.
void begin_segment(std::span<int32_t> ints) {
    CanvasDriverState& d = canvas_driver();
    const int32_t relation = int_at(ints, 1);
    if (relation == 9) return;
    if (relation == 5 || relation == 6) {
        // No recombining is needed here, since the new segment starts with the transform already
        // in force.
        d.segment_stack.push_back(d.segment);
    } else if (!d.segment_stack.empty()) {
        d.segment = d.segment_stack.back();
        combine_transforms();
    }
    // Only the number is new; flags, codes and transform are inherited from the context just
    // chosen.
    d.segment.segment = int_at(ints, 0);
}

void end_segment() {
    CanvasDriverState& d = canvas_driver();
    // An end without a matching frame is ignored and leaves the context unchanged.
    if (d.segment_stack.empty()) return;
    d.segment = d.segment_stack.back();
    d.segment_stack.pop_back();
    combine_transforms();
}

// Flags are only set here, never cleared; they go away when a stacked context is copied back.
// Erasable and blanking also renew the codes, because the drawing routines look at those.
void segment_attribute(std::span<int32_t> ints) {
    CanvasDriverState& d = canvas_driver();
    switch (int_at(ints, 1)) {
        case 1:
            // The 0 is an answer to the walker, while the cleared visible flag makes draw_lines
            // skip the segment's lines.
            if (!ints.empty()) ints[0] = 0;
            d.segment.visible = 0;
            return;
        case 3: d.segment.highlighted = 1; return;
        case 4:
            d.segment.erasable = 1;
            d.segment.codes = blanking_codes(d.blanking_level, 1);
            return;
        case 5:
            d.segment.blanking = 1;
            d.segment.codes = blanking_codes(d.blanking_level, 2);
            return;
        default: return;
    }
}

void compose(std::span<const float> reals) {
    CanvasDriverState& d = canvas_driver();
    // Starting from the identity means that a list shorter than six reals leaves the remaining
    // terms neutral.
    KernelTransform t = kIdentityTransform;
    std::copy_n(reals.begin(), std::min<std::size_t>(reals.size(), 6), t.begin());
    GKTRCM(d.segment.transform, t, d.segment.transform);
    combine_transforms();
}

void enter_instance(std::span<int32_t> ints, std::span<const float> reals) {
    // The context is saved before the instance's transform is added, so that end_segment can bring
    // the outer placement back.
    canvas_driver().segment_stack.push_back(canvas_driver().segment);
    compose(reals);
    if (!ints.empty()) ints[0] = 0;
}

// Points on the edge count as inside. The negated test treats a coordinate that is not a number as
// outside, and fewer than two points give false.
bool inside(std::span<const float> points, const KernelBox& box) {
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        if (!(points[i] >= box[0] && points[i] <= box[2] && points[i + 1] >= box[1] && points[i + 1] <= box[3])) return false;
    }
    return points.size() >= 4;
}

void draw_lines(int32_t operation, std::span<const int32_t> ints) {
    CanvasDriverState& d = canvas_driver();
    // A skipping blanking code counts only while auto-blanking is on; without it such lines are
    // drawn.
    if ((d.segment.codes[1] == kBlankSkip && d.auto_blanking != 0) || d.context_count == 0 || d.segment.visible != 1) {
        return;
    }
    int32_t position = 0;
    // GKPENS must run before the branch to patterned lines, which relies on the position found and
    // on the pen being selected.
    GKPENS(kLinearPrn, int_at(ints, 0), position);
    if (!d.pen_visible) return;
    if (d.settings.line_picture != kNoEntry) return draw_patterned_line(operation, ints, position);
    const bool conic = operation == 64;
    for (int32_t i = 1; i <= d.context_count; ++i) {
        d.current_context = i;
        OutputContext& c = current_output_context();
        GKATPR(kLinearPrn, position);
        GKSLCV();
        // Mapping is repeated for each context because each has its own combined transform.
        map_into_buffer(int_at(ints, 1), int_at(ints, 2), int_at(ints, 3), conic, c.combined);
        // A polyline wholly inside the box is its own only piece.
        if (!conic && inside(d.mapped_buffer, c.device_box)) {
            // Curves do not take this way, because the plain reals are sent as straight points and
            // a conic has to be flattened first.
            GKPLN2(d.mapped_buffer);
            continue;
        }
        // The clipper works on an element, so only lines that need clipping pay for the copy out
        // of the buffer.
        const int32_t path = mapped_element(conic);
        GKCLIP(path, c.device_box, true, false, d.work[driver_work::kClip], c.join_a, c.join_b,
               [](int32_t element, int32_t type, bool) { GKPLN1(element, type, false); });
    }
}

}  // namespace

// The primitive's data mapped into the driver's mapped buffer.
void map_into_buffer(int32_t element, int32_t first, int32_t count, bool conic, const KernelTransform& t) {
    CanvasDriverState& d = canvas_driver();
    // A missing element reads as no words, and the primitive then maps to nothing.
    const std::span<const int32_t> words = element != 0 && HQEXST(element) ? HQIXIR(element) : std::span<const int32_t>{};
    // The first word is counted from 1, and values below 1 are taken as 1.
    const auto from = static_cast<std::size_t>(std::max(first, 1) - 1);
    // The count is cut to what the element holds. With 10 words, first 7 and count 8, reading
    // starts at index 6 and takes 4 words; a start past the end takes none.
    const std::size_t n = from < words.size() ? std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), words.size() - from) : 0;
    std::vector<float>& in = d.reals_buffer;
    in.resize(n);
    for (std::size_t i = 0; i < n; ++i) in[i] = std::bit_cast<float>(words[from + i]);
    std::vector<float>& out = d.mapped_buffer;
    // A polyline keeps whole points only, so 7 reals become 6. Conic data keeps its full length,
    // since it is not made up of plain pairs.
    out.resize(conic ? n : n - n % 2);
    if (conic) {
        GKTRCN(in, static_cast<int32_t>(n), t, out);
    } else {
        GKTRPT(in, static_cast<int32_t>(out.size()), t, out);
    }
}

// The mapped buffer as the words of the polyline or polyconic work element.
int32_t mapped_element(bool conic) {
    CanvasDriverState& d = canvas_driver();
    const int32_t target = d.work[conic ? driver_work::kPolyconic : driver_work::kPolyline];
    // Resizing comes before fetching the words, so the loop below stays within both the element
    // and the buffer.
    HLENIR(target, static_cast<int32_t>(d.mapped_buffer.size()));
    std::span<int32_t> target_words = HQIXIR(target);
    for (std::size_t i = 0; i < target_words.size(); ++i) target_words[i] = std::bit_cast<int32_t>(d.mapped_buffer[i]);
    return target;
}

// The element returned is shared: the next mapping of the same kind overwrites it, and so does
// GKPLN1 for the polyline one when it flattens a curve.
int32_t map_primitive(int32_t element, int32_t first, int32_t count, bool conic, const KernelTransform& t) {
    map_into_buffer(element, first, count, conic, t);
    return mapped_element(conic);
}

// Both the store walker and GCPSMZ enter here, so a walker event without a case ends in the fatal
// error; that is why 79 and 80 are accepted although they do nothing.
void GCBGMZ(int32_t operation, std::span<int32_t> ints, std::span<float> reals) {
    GKDTRC("GCBGMZ", 5, operation, ints, reals);
    switch (operation) {
        case 61: return draw_text(ints, reals);
        case 62: return draw_markers(ints);
        case 63:
        case 64: return draw_lines(operation, ints);
        case 65:
        case 66: return draw_fill(operation, ints);
        case 67:
        case 68: return draw_blanking(operation, ints);
        case 70: return enter_instance(ints, reals);
        case 73: return begin_segment(ints);
        case 74: return end_segment();
        case 75: return segment_attribute(ints);
        case 76: return compose(reals);
        case 79:
        case 80: return;
        case 81: return clear_collected_blanks();
        default: return driver_error(kDriverNotProvided, kKernelFatal);
    }
}

}  // namespace krv
