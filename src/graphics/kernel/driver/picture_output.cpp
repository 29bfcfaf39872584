// The picture output: the current output picture with its output contexts,
// the picture list, redraws of views and the drawing of what the store adds.
#include <algorithm>
#include <array>
#include <vector>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/gdi_layer.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/driver/view_table.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/store/picture_traversal.h"
#include "system/memory/memory_areas.h"

namespace krv {

// Carries out the numbered picture operations and redraws pictures from the store. GCPSMZ picks
// the operation; selecting a picture sets up its segment context and output contexts, on which the
// drawing depends. The GKDRW routines walk the store and pass each event to GCBGMZ, which draws
// it. With auto-blanking on they walk twice at different blanking levels, and the collected blanks
// are cleared in between. A view is refreshed under a saved output state, so the current picture
// is back afterwards.
void class4_edit(int32_t operation, std::span<int32_t> ints, std::span<float> reals);
void highlight_item(std::span<int32_t> ints, std::span<const float> reals);

namespace {



void set_picture(int32_t picture) {
    CanvasDriverState& d = canvas_driver();
    // An unlisted picture sets found to 0 and leaves the output state as it was.
    d.found = picture_listed(picture) ? 1 : 0;
    if (d.found == 0) return;
    // GKCPIC has to come before GKCTXB, because the contexts combine their view transform with the
    // segment transform it sets.
    GKCPIC(picture);
    d.segment_stack.clear();
    GKCTXB(picture);
}

void release_picture() {
    CanvasDriverState& d = canvas_driver();
    // With no contexts in use, draw_lines returns at once, so later lines draw nothing.
    d.context_count = 0;
    d.segment_stack.clear();
    d.picture = 0;
}

// The list holds records of three words: the length 3, the picture and a flag. Picture 0 flags
// every record, a picture already listed has its flag set again, and a new one is appended, so it
// gets no second record.
void regenerate(int32_t picture) {
    const int32_t list = canvas_driver().picture_list;
    const std::span<int32_t> words = HQIXIR(list);
    if (picture == 0) {
        for (std::size_t at = 0; at + 3 <= words.size(); at += 3) words[at + 2] = 1;
        return;
    }
    int32_t position = 0;
    if (GKRFND(list, 0, 1, picture, position)) {
        // Positions count from 1 and name a record's first word: the second record starts at 4 and
        // its flag is word 6.
        HPUTI1(list, position + 2, 1);
        return;
    }
    const std::array<int32_t, 3> record{3, picture, 1};
    HADDIA(list, HQLNIR(list) + 1, record, 3);
}

void forget_picture(int32_t picture) {
    const int32_t list = canvas_driver().picture_list;
    if (picture == 0) {
        HLENIR(list, 0);
        return;
    }
    int32_t position = 0;
    // A picture that is not in the list is ignored.
    if (GKRFND(list, 0, 1, picture, position)) HEXTIR(list, position, -3);
}

void refresh_view(int32_t position) {
    CanvasDriverState& d = canvas_driver();
    // The first context slot is overwritten for this one view, so the whole set is saved here and
    // put back by GKCPOP.
    GKCPSH();
    GKCPIC(view_int(position, view_word::kPicture));
    GKCTXF(position, 1);
    // One context in use confines the redraw to this view, even when others show the same picture.
    d.context_count = 1;
    d.current_context = 1;
    GKSLCV();
    // The whole bitmap: the fill leaves out its right column and bottom row.
    const KernelBox& box = d.contexts[0].device_box;
    std::array<int32_t, 2> ints{0, d.contexts[0].background};
    // For a box ending at 639 and 479 the fill runs to 640 and 480, so that column 639 and row 479
    // are painted too.
    std::array<float, 4> reals{box[0], box[1], box[2] + 1.0F, box[3] + 1.0F};
    gdi_call(10, ints, reals);
    GKDRWP(d.picture);
    GKCPOP();
}

// With a view above 0 the segment's picture must be the one in that view; otherwise showing in at
// least one view is enough. A segment that is not positive, or that GKELPC cannot place, counts as
// not shown.
bool item_shown(int32_t view, int32_t segment) {
    int32_t picture = 0;
    if (segment <= 0 || !GKELPC(segment, picture)) return false;
    if (view > 0) {
        const int32_t position = view_find(view);
        return position != 0 && view_int(position, view_word::kPicture) == picture;
    }
    return !views_of_picture(picture).empty();
}

}  // namespace

// Every walker event is the primitive output's operation of the same number.
TraversalVisitor primitive_visitor() {
    // The reals are copied because the walker's are read-only and GCBGMZ takes writable ones. The
    // ints are passed on as they are, so an answer written into them, such as the 0 for an
    // invisible segment, reaches the walker.
    return [](int32_t event, std::span<int32_t> ints, std::span<const float> reals) {
        std::array<float, 6> copy{};
        std::copy_n(reals.begin(), std::min(reals.size(), copy.size()), copy.begin());
        GCBGMZ(event, ints, std::span<float>(copy.data(), reals.size()));
    };
}

void GKDRWP(int32_t picture) {
    CanvasDriverState& d = canvas_driver();
    const TraversalVisitor visitor = primitive_visitor();
    if (d.auto_blanking == 0) {
        GKTRPC(visitor, picture);
        return;
    }
    // Between levels 1 and 2 the line codes of normal and erasable segments change places, 51 and
    // 52 against 52 and 51, and draw_lines leaves out those with kBlankSkip. Operation 81 clears
    // the collected blanks before the second walk, and level 3 is left set for what is drawn
    // later.
    GKCLVL(1);
    GKTRPC(visitor, picture);
    GCBGMZ(81, {}, {});
    GKCLVL(2);
    GKTRPC(visitor, picture);
    GKCLVL(3);
}

void GKDRWR(int32_t first, int32_t last) {
    CanvasDriverState& d = canvas_driver();
    const TraversalVisitor visitor = primitive_visitor();
    if (d.auto_blanking == 0) {
        // The walker takes the element before the first one: redrawing element 5 alone passes 4
        // and 5.
        GKTRED(visitor, first - 1, last);
        return;
    }
    GKCLVL(1);
    GKTRED(visitor, first - 1, last);
    GCBGMZ(81, {}, {});
    GKCLVL(2);
    GKTRED(visitor, first - 1, last);
    GKCLVL(3);
}

void GKDRWS(const std::array<int32_t, 3>& position, int32_t link) {
    CanvasDriverState& d = canvas_driver();
    const TraversalVisitor visitor = primitive_visitor();
    if (d.auto_blanking == 0) {
        GKTRPS(visitor, position, link);
        return;
    }
    GKCLVL(1);
    GKTRPS(visitor, position, link);
    GCBGMZ(81, {}, {});
    // Without an element group in the position, operation 74 pops a segment frame before the
    // second walk, so that it starts from the enclosing context.
    if (position[1] <= 0) GCBGMZ(74, {}, {});
    GKCLVL(2);
    GKTRPS(visitor, position, link);
    GKCLVL(3);
}

void GCPSMZ(int32_t klass, int32_t operation, std::span<int32_t> ints, std::span<float> reals) {
    GKDTRC("GCPSMZ", klass, operation, ints, reals);
    // Class 4 has its own numbering, so it branches off before the switch.
    if (klass == 4) return class4_edit(operation, ints, reals);
    switch (operation) {
        case 1: return set_picture(int_at(ints, 0));
        case 2: return release_picture();
        case 5: return GCBGMZ(73, ints, reals);
        case 6: return GCBGMZ(79, ints, reals);
        case 8:
        case 9:
        case 16: return;
        // Draws only the element at the store's current position, as a range of one.
        case 10: {
            std::array<int32_t, 3> position{};
            GKEDPS(position);
            return GKDRWR(position[2], position[2]);
        }
        case 13: return GKCPTH(int_at(ints, 0));
        // Does the same as operation 13, but takes the segment from the store's current position.
        case 14: {
            std::array<int32_t, 3> position{};
            GKEDPS(position);
            return GKCPTH(position[0]);
        }
        case 15: return highlight_item(ints, reals);
        case 17:
            // The answer goes into the fifth word; a shorter list gets none.
            if (ints.size() >= 5) ints[4] = item_shown(int_at(ints, 0), int_at(ints, 1)) ? 1 : 0;
            return;
        case 23: return regenerate(int_at(ints, 0));
        case 24: return refresh_view(int_at(ints, 0));
        case 25: return forget_picture(int_at(ints, 0));
        default: return driver_error(kDriverNotProvided, kKernelFatal);
    }
}

}  // namespace krv
