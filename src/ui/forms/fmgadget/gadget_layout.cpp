/*
 * Places gadgets one after another in characters and lines, and converts the result to pixels for
 * the toolkit. VFPATH, VFALGN, VFAUTO and FMGFSN change the shared definition_layout(), which
 * position_after reads together with the box of the gadget placed last. FFIGDT ends a gadget's
 * definition: it gets the size, settles the position, stores the box, grows the open frame or the
 * form's extent and makes the gadget the new last one. Gadgets must therefore be finished in the
 * order in which they are to follow each other. FZGPIX later reads the stored position back and
 * makes it relative to the container's widget.
 */
#include "ui/forms/fmgadget/gadget_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>

#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_sizing.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The two values are added up, so 3 means that both coordinates were pulled.
constexpr int32_t kPulledX = 1;
constexpr int32_t kPulledY = 2;

// The marker is compared exactly, so it has to reach this test unchanged; a coordinate merely
// close to it counts as given.
bool is_automatic(float coordinate) { return coordinate == kAutomaticPosition; }

// A reference for automatic placement: a gadget placed before, not a menu bar.
bool places_after(const KestroElementView& gadget) { return gadget.live() && gadget.type() != forms_kind::BAR; }

// The coordinate aligned on the last box: 1 (top) or 3 (left) keeps its
// start, 2 (bottom) or 4 (right) lines the ends up, 5 the middles.
float aligned(int32_t alignment, float start, float end, float size) {
    // For a last box from 10 to 20 and a size of 4, the ends line up at 16, the middles at 13, and
    // the starts at 10.
    switch (alignment) {
        case layout_align::BOTTOM:
        case layout_align::RIGHT: return end - size;
        case layout_align::CENTRE: return (start + end) / 2.0F - size / 2.0F;
        default: return start;
    }
}

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int32_t pixels(float value) { return static_cast<int32_t>(std::lround(value)); }

// The last two values are the far corner, not the size: x 2 with width 5 gives x1 7.
LayoutBox box_of(const KestroElementView& gadget) {
    const GadgetWords g(gadget.words());
    const float x = g.real(gadget_word::X);
    const float y = g.real(gadget_word::Y);
    return {x, y, x + g.real(gadget_word::WIDTH), y + g.real(gadget_word::HEIGHT)};
}

// The box (x, y, width, height) into words 2 to 5 of the live gadget: in
// place when it has them, as HPUTRA would store them; a shorter gadget is
// extended by HPUTRA itself.
void put_box(int32_t gadget, const std::array<float, 4>& box) {
    const std::span<int32_t> words = HQIXIR(gadget);
    if (words.size() < static_cast<std::size_t>(gadget_word::HEIGHT)) {
        HPUTRA(gadget, gadget_word::X, box, 4);
        return;
    }
    for (std::size_t i = 0; i < box.size(); ++i) {
        // Word numbers count from 1, hence the - 1. The bit pattern of the float is stored, not
        // its value converted to an integer, which would turn 1.5 into 1.
        words[static_cast<std::size_t>(gadget_word::X) - 1 + i] = std::bit_cast<int32_t>(box[i]);
    }
}

// FZGPOS with its gap known: 1 after a gadget that places others, else 0.
int32_t position_after(float width, float height, const LayoutBox& last, float gap, float& x, float& y);

}  // namespace

void VFPATH(int32_t path) { definition_layout().path = path; }

void VFALGN(int32_t which, int32_t value) {
    (which == 1 ? definition_layout().horizontal_align : definition_layout().vertical_align) = value;
}

void VFAUTO(int32_t which, float distance) {
    (which == 1 ? definition_layout().horizontal_distance : definition_layout().vertical_distance) = distance;
}

// The factors shift a given position by a part of the gadget's size. With -0.5 the given point
// becomes the middle: x 10 and width 4 lead to 8. A which other than 0, 1 or 2 changes nothing.
void FMGFSN(float factor, int32_t which) {
    DefinitionLayout& layout = definition_layout();
    if (which == 0 || which == 1) layout.factor_x = factor;
    if (which == 0 || which == 2) layout.factor_y = factor;
}

LayoutBox VFXGLM() {
    const KestroElementView last = kestro_view(definition_layout().last_gadget);
    return places_after(last) ? box_of(last) : LayoutBox{0.0F, 0.0F, 0.0F, 0.0F};
}

float VFXGCO(int32_t gadget, int32_t axis, int32_t edge) {
    if (!HQEXST(gadget)) return 0.0F;
    const float position = HGETRF(gadget, axis == 2 ? gadget_word::Y : gadget_word::X);
    const float size = HGETRF(gadget, axis == 2 ? gadget_word::HEIGHT : gadget_word::WIDTH);
    if (edge <= 1) return position;
    return edge == 2 ? position + size : position + size / 2.0F;
}

// The box is the caller's, but the gap depends on last_gadget, so the two agree when last comes
// from VFXGLM().
int32_t FZGPOS(float width, float height, const LayoutBox& last, float& x, float& y) {
    const bool after = places_after(kestro_view(definition_layout().last_gadget));
    return position_after(width, height, last, after ? 1.0F : 0.0F, x, y);
}

namespace {

int32_t position_after(float width, float height, const LayoutBox& last, float gap, float& x, float& y) {
    const DefinitionLayout& layout = definition_layout();
    // Noted before anything is changed, because x and y are overwritten below and would no longer
    // show the marker.
    const bool auto_x = is_automatic(x);
    const bool auto_y = is_automatic(y);
    if (!auto_x) x += layout.factor_x * width;
    if (!auto_y) y += layout.factor_y * height;
    const auto [x0, y0, x1, y1] = last;
    switch (layout.path) {
        case layout_path::RIGHT:
        case layout_path::LEFT:
            // With a last box from x 2 to 12, a distance of 1 and a width of 5, the path to the
            // right gives 13 and the path to the left 2 - 1 - 5 = -4. Gap 0 drops the distance, so
            // the first gadget on a path to the right starts at 0. The other coordinate follows
            // the alignment.
            if (auto_x) {
                x = layout.path == layout_path::RIGHT ? x1 + gap * layout.horizontal_distance
                                                      : x0 - gap * layout.horizontal_distance - width;
            }
            if (auto_y) y = aligned(layout.vertical_align, y0, y1, height);
            break;
        case layout_path::UP:
        case layout_path::DOWN:
            if (auto_y) {
                y = layout.path == layout_path::DOWN ? y1 + gap * layout.vertical_distance
                                                     : y0 - gap * layout.vertical_distance - height;
            }
            if (auto_x) x = aligned(layout.horizontal_align, x0, x1, width);
            break;
        // Without one of the four paths an automatic coordinate falls on the start of the last
        // box.
        default:
            if (auto_x) x = x0;
            if (auto_y) y = y0;
            break;
    }
    int32_t status = 0;
    // A slightly negative coordinate within the margin is kept: with a margin of 0.5, -0.3 stays
    // and -4 becomes 0. The status reports a pull when a gadget came before; a first gadget is
    // moved without a word.
    if (x <= -layout.horizontal_margin) {
        x = 0.0F;
        if (gap == 1.0F) status += kPulledX;
    }
    if (y <= -layout.vertical_margin) {
        y = 0.0F;
        if (gap == 1.0F) status += kPulledY;
    }
    return status;
}

}  // namespace

int32_t FFIGDT(int32_t gadget) {
    DefinitionLayout& layout = definition_layout();
    // One look-up of the gadget, one of the gadget before and one of the
    // gadget to store its box: a form's definition finishes every gadget
    // through here.
    const KestroElementView element = kestro_view(gadget);
    if (!element.live()) return 0;
    const GadgetWords words(element.words());
    float width = 0.0F;
    float height = 0.0F;
    gadget_size(gadget, element, width, height);
    float x = words.real(gadget_word::X);
    float y = words.real(gadget_word::Y);
    // The first toggle hands its position to the radio group. This happens before placement, so a
    // coordinate still to be placed arrives at the group with the automatic marker.
    if (layout.defining_radio && layout.radio_group != 0) {
        int32_t first = 0;
        if (HQTREE(layout.radio_group, forms_tree::kFirstChild, first) && first == gadget) {
            const std::array<float, 2> declared{x, y};
            HPUTRA(layout.radio_group, gadget_word::X, declared, 2);
        }
    }
    const KestroElementView before = kestro_view(layout.last_gadget);
    const bool after = places_after(before);
    const LayoutBox last = after ? box_of(before) : LayoutBox{0.0F, 0.0F, 0.0F, 0.0F};
    int32_t status = 0;
    // Here an automatic coordinate starts from the near corner of the last box and not from the
    // path. With x0 10, a margin of 0.5 and a distance of 1, x becomes 11. Given coordinates stay
    // as they are, without reference factors or a pull to the edge, and the status remains 0.
    if (FZQNWF()) {
        const LayoutMetrics m = layout_metrics();
        if (is_automatic(x)) x = layout.horizontal_margin + last[0] + layout.horizontal_distance / 2.0F;
        if (is_automatic(y)) y = m.label.vertical / m.line_height + last[1] + layout.vertical_distance / 2.0F;
    } else {
        status = position_after(width, height, last, after ? 1.0F : 0.0F, x, y);
    }
    put_box(gadget, {x, y, width, height});
    const float corner_x = x + width;
    const float corner_y = y + height;
    bool frame_open = false;
    int32_t frame = 0;
    FZQFRD(frame_open, frame);
    // A gadget inside an open frame enlarges the frame and not the form's extent. The frame is
    // excluded from its own contents; when it is finished itself, its corner counts for the form.
    if (frame_open && frame != gadget) {
        FZUPFR(frame, corner_x, corner_y);
        FADFRG(frame, gadget);
    } else {
        layout.extent_width = std::max(layout.extent_width, corner_x);
        layout.extent_height = std::max(layout.extent_height, corner_y);
    }
    // Must come last, since the placement and the box above need the gadget before this one.
    layout.last_gadget = gadget;
    layout.gadget = 0;
    return status;
}

// The results are zeroed first, so a missing gadget or container yields parent 0 at (0, 0).
void FZGPIX(int32_t gadget, int32_t& parent, int32_t& x, int32_t& y) {
    parent = 0;
    x = 0;
    y = 0;
    if (!HQEXST(gadget)) return;
    const LayoutMetrics m = layout_metrics();
    const float gx = HGETRF(gadget, gadget_word::X);
    const float gy = HGETRF(gadget, gadget_word::Y);
    const int32_t container = forms_word(gadget, gadget_word::CONTAINER);
    if (is_form_element(container)) {
        // The margins are 4 pixels whatever the character cell.
        constexpr float kMarginPixels = 4.0F;
        parent = HGETI1(container, form_word::WINDOW);
        // With characters 8 pixels wide, x 3 gives 4 + 24 = 28. Vertically the menu's height comes
        // on top: a menu of 2 lines, y 1 and lines of 20 pixels give 3 * 20 + 4 = 64.
        x = pixels(kMarginPixels + gx * m.character_width);
        y = pixels((HGETRF(container, form_word::MENU_HEIGHT) + gy) * m.line_height + kMarginPixels);
        return;
    }
    if (!HQEXST(container)) return;
    parent = forms_word(container, gadget_word::WIDGET);
    // The container's position is taken off because the toolkit counts from the container's
    // widget: x 12 in a container at 10 is 2 characters, or 16 pixels at 8 each. No margin is
    // added here.
    x = pixels((gx - HGETRF(container, gadget_word::X)) * m.character_width);
    y = pixels((gy - HGETRF(container, gadget_word::Y)) * m.line_height);
}

// Gives 0 while the character cell has no width, which also keeps the division from running on
// zero.
float FTRWCH(float pixels) {
    const float width = layout_metrics().character_width;
    return width > 0.0F ? pixels / width : 0.0F;
}

float FTRHCH(float pixels) {
    const float height = layout_metrics().line_height;
    return height > 0.0F ? pixels / height : 0.0F;
}

// The ratio applies to pixels, so the cell's shape comes in. At ratio 1.5 with cells of 10 by 20
// pixels, 10 lines correspond to 10 * 1.5 * 20 / 10 = 30 characters, and 30 characters lead back
// to 10 lines. A cell without size, or a zero ratio on the way back, gives 0.
float FXVSHP(bool direction, float value, float ratio) {
    const LayoutMetrics m = layout_metrics();
    if (m.character_width <= 0.0F || m.line_height <= 0.0F) return 0.0F;
    if (direction) return value * ratio * m.line_height / m.character_width;
    return ratio != 0.0F ? m.character_width * value / ratio / m.line_height : 0.0F;
}

}  // namespace krv
