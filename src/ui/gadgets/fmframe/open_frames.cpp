// The frames open for their contents, and how a frame records and encloses
// the gadgets placed in it.
#include <algorithm>
#include <array>

#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/gadgets/fmframe/frame_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The stack's element, made on first use; 0 when there is no forms area.
int32_t frame_stack() {
    // A reference into the forms record, so that HCRTEL puts the new element's number straight
    // where the other routines look for it. A number whose element no longer exists is replaced in
    // the same way.
    int32_t& stack = forms_record().open_frames;
    if (HQEXST(stack)) return stack;
    HCRTEL(forms_record().main_area, 0, 0, stack);
    if (stack != 0) HTYPEL(stack, forms_kind::CONTAINER);
    return stack;
}

// The stack has no counter of its own: its length in words is the number of open frames. Asking
// does not create the stack, so before the first frame the answer is 0.
int32_t open_count() {
    const int32_t stack = forms_record().open_frames;
    return HQEXST(stack) ? HQLNIR(stack) : 0;
}

int32_t innermost() {
    const int32_t count = open_count();
    // Words are numbered from 1, so the last one pushed is at the count itself.
    return count > 0 ? HGETI1(forms_record().open_frames, count) : 0;
}

// A textual button's height in lines.
float button_lines() {
    const WorkstationRecord& m = workstation_record();
    // A line height of 0 would make the division meaningless, so the answer is then 0 lines. A
    // button 30 high with lines of 20 gives 1.5.
    return m.line_height > 0.0F ? adjustment(m, MeasuredWidget::text_button).vertical / m.line_height : 0.0F;
}

}  // namespace

void FADFRM(int32_t frame) {
    const int32_t stack = frame_stack();
    // Writing the word just past the end is the push: with two frames open the new one goes to
    // word 3, and the count becomes 3.
    if (stack != 0) HPUTI1(stack, HQLNIR(stack) + 1, frame);
}

void FZQFRD(bool& open, int32_t& frame) {
    frame = innermost();
    open = frame != 0;
}

// Looks at every level, not just the innermost, so a tabset further out is found too; FSGFRT
// relies on this to refuse nested tabsets.
bool FZQFIT() {
    const int32_t stack = forms_record().open_frames;
    for (int32_t i = 1; i <= open_count(); ++i) {
        if (FQGFRT(HGETI1(stack, i)) == frame_type::kTabset) return true;
    }
    return false;
}

bool FZQFRP(std::array<float, 2>& position) {
    position = {0.0F, 0.0F};
    const int32_t frame = innermost();
    if (frame == 0) return false;
    position = {HGETRF(frame, gadget_word::X), HGETRF(frame, gadget_word::Y)};
    return true;
}

bool FZQNWF() {
    const int32_t frame = innermost();
    if (!HQEXST(frame) || HGETI1(frame, frame_word::NEW) != 1) return false;
    // Clearing the word makes this answer true once per frame, for its first gadget, and keeps
    // later gadgets from changing the gaps again.
    HPUTI1(frame, frame_word::NEW, 0);
    // The gaps in force when the first gadget is placed are the frame's.
    const DefinitionLayout& layout = definition_layout();
    HPUTR1(frame, frame_word::GAP_X, layout.horizontal_distance);
    HPUTR1(frame, frame_word::GAP_Y, layout.vertical_distance);
    return true;
}

void FADFRG(int32_t frame, int32_t gadget) {
    if (!HQEXST(frame)) return;
    const int32_t count = HGETI1(frame, frame_word::COUNT);
    // With COUNT at 0 the gadget goes to word 23, with COUNT at 2 to word 25. The slot is worked
    // out from the old count, which is raised only afterwards.
    HPUTI1(frame, frame_word::FIRST_GADGET + count, gadget);
    HPUTI1(frame, frame_word::COUNT, count + 1);
    if (HQEXST(gadget)) HPUTI1(gadget, gadget_word::CONTAINER, frame);
}

// Grows the frame, if needed, until the point (x, y), the far corner of something placed in it,
// lies inside with the padding kept free. The position stays put and the size is not reduced.
void FZUPFR(int32_t frame, float x, float y) {
    if (!HQEXST(frame)) return;
    DefinitionLayout& layout = definition_layout();
    const float pad_x = layout.horizontal_margin + HGETRF(frame, frame_word::GAP_X) / 2.0F;
    const float pad_y = layout.vertical_margin + HGETRF(frame, frame_word::GAP_Y) / 2.0F;
    const float frame_x = HGETRF(frame, gadget_word::X);
    const float frame_y = HGETRF(frame, gadget_word::Y);
    float width = HGETRF(frame, gadget_word::WIDTH);
    float height = HGETRF(frame, gadget_word::HEIGHT);
    // The inner right limit at first; it becomes the new outer edge only when x passes it. A frame
    // at 2, 10 wide with padding 1, has its limit at 11: x = 9 changes nothing, while x = 15 moves
    // the edge to 16 and the width to 14.
    float f = frame_x + width - pad_x;
    if (x > f) {
        f = x + pad_x;
        width = f - frame_x;
    }
    float g = frame_y + height - pad_y;
    if (y > g) {
        g = y + pad_y;
        height = g - frame_y;
    }
    HPUTR1(frame, gadget_word::WIDTH, width);
    HPUTR1(frame, gadget_word::HEIGHT, height);
    // The extents cover everything placed so far, so they are raised but not lowered here.
    layout.extent_width = std::max(layout.extent_width, f);
    layout.extent_height = std::max(layout.extent_height, g);
}

void FFIFRA() {
    const int32_t count = open_count();
    if (count == 0) return;
    const int32_t stack = forms_record().open_frames;
    const int32_t frame = HGETI1(stack, count);
    // The outermost frame has nothing around it to enlarge and is only taken off the stack.
    if (count > 1 && HQEXST(frame)) {
        // A page's tab takes a button's height above its contents.
        if (FQGFRT(frame) == frame_type::kPage) {
            // The extra height has to be stored before the corner is worked out, so that the
            // tabset makes room for the tab as well. A page at 3 with height 10 and a button of
            // 1.5 lines ends at 14.5.
            HPUTR1(frame, gadget_word::HEIGHT, HGETRF(frame, gadget_word::HEIGHT) + button_lines());
        }
        FZUPFR(HGETI1(stack, count - 1), HGETRF(frame, gadget_word::X) + HGETRF(frame, gadget_word::WIDTH),
               HGETRF(frame, gadget_word::Y) + HGETRF(frame, gadget_word::HEIGHT));
    }
    // Shortening the element by one word is the pop. The frame's number was read beforehand and is
    // still needed below.
    HLENIR(stack, count - 1);
    definition_layout().last_gadget = frame;
}

int32_t frame_next_gadget(int32_t frame, int32_t& index) {
    // Start with index 0 and call until the answer is 0. Two recorded gadgets come from words 23
    // and 24; the third call gives 0 and sets the index back, ready for another walk.
    if (!HQEXST(frame) || index < 0 || index >= HGETI1(frame, frame_word::COUNT)) {
        index = 0;
        return 0;
    }
    return HGETI1(frame, frame_word::FIRST_GADGET + index++);
}

}  // namespace krv
