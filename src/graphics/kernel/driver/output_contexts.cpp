// Output contexts, segment contexts and their blanking codes.
#include <algorithm>
#include <bit>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/driver/view_table.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/picture_traversal.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Per blanking level 1 to 4 and segment row (normal, erasable, blanking) the
// codes for blanking primitives, lines and fills, text and markers.
constexpr std::array<std::array<std::array<int32_t, 3>, 3>, 4> kBlankingTables{{
    {{{51, 51, 51}, {51, 52, 51}, {53, 51, 51}}},
    {{{51, 52, 52}, {51, 51, 52}, {51, 52, 52}}},
    {{{51, 52, 52}, {51, 52, 52}, {52, 52, 52}}},
    {{{51, 52, 52}, {51, 52, 52}, {51, 52, 52}}},
}};

// Keeps a handle that still names an existing element and makes a new one only for 0 or a handle
// whose element is gone. Refilling a context therefore reuses its work elements, and the new
// handle is stored through the reference.
void ensure_element(int32_t& element) {
    if (element == 0 || !HQEXST(element)) HCRTEL(kernel_state().area, 0, 0, element);
}

}  // namespace

// Out of range arguments are pulled to the nearest table entry instead of failing: level 0 reads
// as 1 and row 5 as 2. Level 2 with row 1 gives {51, 51, 52}.
std::array<int32_t, 3> blanking_codes(int32_t level, int32_t row) {
    return kBlankingTables[static_cast<std::size_t>(std::clamp(level, 1, 4) - 1)][static_cast<std::size_t>(std::clamp(row, 0, 2))];
}

// Contexts are counted from 1 in current_context but from 0 in the array. A value of 0 gives the
// first slot, so the reference names a slot even before a context has been chosen.
OutputContext& current_output_context() {
    CanvasDriverState& d = canvas_driver();
    return d.contexts[static_cast<std::size_t>(std::clamp(d.current_context, 1, kOutputContexts) - 1)];
}

// Has to run after each change of the segment transform, or primitives are mapped with the
// previous segment's placement. Only contexts in use are touched.
void combine_transforms() {
    CanvasDriverState& d = canvas_driver();
    for (int32_t i = 0; i < d.context_count; ++i) {
        OutputContext& c = d.contexts[static_cast<std::size_t>(i)];
        GKTRCM(c.view_transform, d.segment.transform, c.combined);
    }
}

// The context number is not clamped here, so callers pass 1 to kOutputContexts. The segment
// transform must be set already, because the combined transform is built from it; set_picture and
// refresh_view therefore call GKCPIC first.
void GKCTXF(int32_t position, int32_t context) {
    CanvasDriverState& d = canvas_driver();
    OutputContext& c = d.contexts[static_cast<std::size_t>(context - 1)];
    ensure_element(c.fill_buffer);
    ensure_element(c.join_a);
    ensure_element(c.join_b);
    ensure_element(c.blanks);
    c.device_box = view_box(position, view_word::kDeviceBox);
    c.view_transform = view_transform(position);
    GKTRCM(c.view_transform, d.segment.transform, c.combined);
    c.background = view_int(position, view_word::kBackground);
    c.highlight = view_int(position, view_word::kHighlight);
    c.view = view_int(position, view_word::kView);
    c.canvas = view_int(position, view_word::kCanvas);
    // The position is kept rather than the value, since GKSLCV reads the mark in the view table
    // and may write it back. Clearing mark_unshown makes it look there again.
    c.mark_position = position + view_word::kMark;
    c.mark_unshown = false;
}

void GKCTXB(int32_t picture) {
    CanvasDriverState& d = canvas_driver();
    d.context_count = 0;
    for (int32_t position : views_of_picture(picture)) {
        // Views beyond the last context are left out.
        if (d.context_count >= kOutputContexts) break;
        ++d.context_count;
        GKCTXF(position, d.context_count);
    }
}

// Replaces the segment context but not the combined transforms, so the output contexts have to be
// filled again afterwards.
void GKCPIC(int32_t picture) {
    CanvasDriverState& d = canvas_driver();
    d.picture = picture;
    d.segment = SegmentContext{};
    d.segment.transform = kernel_state().default_transform;
    d.segment.codes = blanking_codes(d.blanking_level, 0);
}

void GKCPSH() {
    CanvasDriverState& d = canvas_driver();
    // Of the segment stack only the depth is saved, not the frames.
    d.saved_outputs.push_back({d.segment, d.context_count, d.contexts, d.picture, d.current_context, d.segment_stack.size()});
}

void GKCPOP() {
    CanvasDriverState& d = canvas_driver();
    if (d.saved_outputs.empty()) return;
    // This refers into the stack's last entry, so pop_back has to come last.
    const SavedOutput& s = d.saved_outputs.back();
    d.segment = s.segment;
    d.context_count = s.context_count;
    d.contexts = s.contexts;
    d.picture = s.picture;
    d.current_context = s.current_context;
    // The stack can only shrink here: with a saved depth of 3, a stack of 5 goes back to 3, while
    // a stack of 2 stays at 2.
    d.segment_stack.resize(std::min(d.segment_stack.size(), s.stack_size));
    d.saved_outputs.pop_back();
}

// Stacked frames carry their own codes and become current again when a segment ends, so they are
// recoded along with the current one. Blanking wins over erasable when both flags are set.
void GKCLVL(int32_t level) {
    CanvasDriverState& d = canvas_driver();
    d.blanking_level = level;
    const int32_t row = d.segment.blanking != 0 ? 2 : (d.segment.erasable != 0 ? 1 : 0);
    d.segment.codes = blanking_codes(level, row);
    for (SegmentContext& s : d.segment_stack) {
        s.codes = blanking_codes(level, s.blanking != 0 ? 2 : (s.erasable != 0 ? 1 : 0));
    }
}

// The context stack for a segment: one frame per segment from the top of
// its picture down to it, the last one made current.
void GKCPTH(int32_t segment) {
    CanvasDriverState& d = canvas_driver();
    // The stack is emptied before the checks, so a segment of 0 or a failed GKATCH leaves it empty
    // while the current segment context stays as it was.
    d.segment_stack.clear();
    const int32_t list = d.work[driver_work::kText];
    HLENIR(list, 0);
    if (segment <= 0 || !GKATCH(segment, 0, kernel_state().default_transform, list)) return;
    const std::span<const int32_t> words = HQIXIR(list);
    constexpr std::size_t kFrame = 12;
    // The row is carried from frame to frame and never goes down: frames that are normal, erasable
    // and normal get rows 0, 1 and 1.
    int32_t row = 0;
    // Each frame is six state words followed by six transform reals kept as bit patterns. An
    // incomplete tail is ignored, so 30 words give two frames.
    for (std::size_t at = 0; at + kFrame <= words.size(); at += kFrame) {
        SegmentContext s;
        s.segment = words[at];
        s.visible = words[at + 1];
        s.detectable = words[at + 2];
        s.highlighted = words[at + 3];
        s.erasable = words[at + 4];
        s.blanking = words[at + 5];
        for (std::size_t i = 0; i < 6; ++i) s.transform[i] = std::bit_cast<float>(words[at + 6 + i]);
        if (s.blanking != 0) row = 2;
        if (row == 0 && s.erasable != 0) row = 1;
        s.codes = blanking_codes(d.blanking_level, row);
        d.segment_stack.push_back(s);
    }
    if (d.segment_stack.empty()) return;
    // The innermost frame leaves the stack and becomes current; what remains are its ancestors,
    // which end_segment takes back one by one.
    d.segment = d.segment_stack.back();
    d.segment_stack.pop_back();
    combine_transforms();
}

void GKCSYN(int32_t picture) {
    const auto current = static_cast<int32_t>(GKPCNO());
    // Nothing happens without a listed current picture, or when the caller names a different one;
    // 0 stands for whichever is current.
    if (current <= 0 || !picture_listed(current) || (picture != 0 && picture != current)) return;
    std::array<int32_t, 1> ints{current};
    std::array<float, 1> reals{};
    GKDSTC(2, 1, ints, reals);
    std::array<int32_t, 3> position{};
    GKEDPS(position);
    // The segment follows the picture because in GCPSMZ operation 1 clears the segment stack,
    // while operation 13 builds it for a segment.
    if (position[0] != 0) {
        std::array<int32_t, 1> segment{position[0]};
        GKDSTC(2, 13, segment, reals);
    }
}

}  // namespace krv
