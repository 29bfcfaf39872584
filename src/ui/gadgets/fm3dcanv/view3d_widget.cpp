// A 3D view's widgets: the canvas with its segment-library view, the footer
// labels under it, and their arrangement again whenever the size, the
// borders or the parent window change.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "graphics/managers/graphics_objects.h"
#include "graphics/managers/views/view_registry.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/fm3dcanv/view3d_measures.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

constexpr float kFormMarginPixels = 4.0F;
// The footer fields' widths in characters: direction, projection,
// eye/model, mouse mode, speed.
constexpr std::array<int32_t, 5> kFooterFields{7, 8, 5, 8, 4};

// Halves round away from zero, so 67.5 becomes 68, where the plain int32_t casts elsewhere in
// these layouts cut it to 67.
int32_t rounded(float value) { return static_cast<int32_t>(std::lround(value)); }

// Both sizes are in pixels. The same type carries the outer area, with footer and borders still in
// it, and the drawing area that drawing_area cuts from it.
struct Area {
    int32_t width = 0;
    int32_t height = 0;
};

// The drawing area from the gadget's size in characters and lines, less the
// footer and, with borders, the sliders and their ticks. Building rounds
// the character cell, arranging truncates it.
Area drawing_area(int32_t view, Area outer, bool round_cell) {
    const ViewMeasures m = view_measures();
    Area a{outer.width, outer.height - m.label_height};
    // With a label height of 20, a slider thickness of 18, a label margin of 6 and a cell of 7.6
    // by 14.6, an outer area of 400 by 300 becomes 368 by 247 when the cell is rounded to 8 by 15,
    // and 369 by 248 when it is truncated to 7 by 14.
    if (HGETI1(view, view3d_word::BORDERS) == 1) {
        const int32_t cw = round_cell ? rounded(m.character_width) : static_cast<int32_t>(m.character_width);
        const int32_t ch = round_cell ? rounded(m.character_height) : static_cast<int32_t>(m.character_height);
        a.width -= m.slider_width + cw + m.label_margin;
        a.height -= m.slider_height + ch;
    }
    // A form smaller than its furniture leaves no area rather than a negative one.
    return {std::max(a.width, 0), std::max(a.height, 0)};
}

// The gadget's words hold characters and lines, so the height is scaled by the line height and not
// by the character height that drawing_area uses for the ticks.
Area gadget_area(int32_t view) {
    const ViewMeasures m = view_measures();
    return {rounded(m.character_width * HGETRF(view, gadget_word::WIDTH)),
            rounded(m.line_height * HGETRF(view, gadget_word::HEIGHT))};
}

// Decides where a view's size comes from: in a resizable form V3ARNG takes it from the container,
// otherwise from the gadget's own words. A view without a form counts as fixed.
bool form_resizable(int32_t view) {
    const int32_t form = form_of_element(view);
    return form != 0 && VUXRSZ(form);
}

}  // namespace

ViewMeasures view_measures() {
    const WorkstationRecord& w = workstation_record();
    ViewMeasures m;
    m.character_width = w.character_width;
    m.character_height = w.character_height;
    m.line_height = w.line_height;
    m.label_height = rounded(adjustment(w, MeasuredWidget::label).vertical);
    m.label_margin = rounded(adjustment(w, MeasuredWidget::label).horizontal);
    m.slider_height = rounded(adjustment(w, MeasuredWidget::slider).vertical);
    // A vertical slider is taken to be as thick as a horizontal one is high, so one measured
    // adjustment serves both.
    m.slider_width = m.slider_height;
    // The margin is 4 pixels turned into cells: 0.5 columns at a character width of 8, 0.25 lines
    // at a line height of 16. Multiplying back by the same measures gives the 4 pixels again. An
    // unmeasured size of 0 gives a margin of 0 instead of a division by zero.
    m.margin_columns = w.character_width > 0.0F ? kFormMarginPixels / w.character_width : 0.0F;
    m.margin_lines = w.line_height > 0.0F ? kFormMarginPixels / w.line_height : 0.0F;
    return m;
}

void FZBG3D(int32_t view, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/FZBG3D");
    status = 0;
    if (!is_view3d(view)) return;
    const std::string name = toolkit_name(view);
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(view, parent, x, y);
    const Area area = drawing_area(view, gadget_area(view), true);
    const int32_t canvas = kandor::UIALCN(parent, view, name, x, y, area.width, area.height);
    // The widget word must be set before FZ3VRG, V3STCL and V3ARNG run, because they fetch the
    // canvas from it and not from an argument.
    HPUTI1(view, gadget_word::WIDGET, canvas);
    if (canvas == 0) return;
    // In the anchor and docking words -1 stands for not set, and the canvas then keeps what UIALCN
    // gave it.
    if (const int32_t anchor = HGETI1(view, gadget_word::ANCHOR); anchor != -1) {
        kandor::UISTIN(canvas, widget_property::ANCHOR, anchor);
    }
    if (const int32_t docking = HGETI1(view, gadget_word::DOCKING); docking != -1) {
        kandor::UISTIN(canvas, widget_property::DOCKING, docking);
    }
    // The labels are created blank at 0, 0; FZV3AR puts them under the drawing area once its size
    // is settled.
    for (int32_t label = 0; label < static_cast<int32_t>(kFooterFields.size()); ++label) {
        HPUTI1(view, view3d_word::FOOTER + label, kandor::UIALBL(parent, "S", 0, 0, " "));
    }
    HPUTI1(view, view3d_word::AREA_WIDTH, area.width);
    HPUTI1(view, view3d_word::AREA_HEIGHT, area.height);
    FZ3VRG(view, area.width, area.height);
    // In a resizable form the size computed above is provisional: FRS3VW arranges the view again
    // from the container, which also places the footer and fills its texts. The other branch keeps
    // the size and does those steps itself.
    if (form_resizable(view)) {
        FRS3VW(view);
    } else {
        gfx_view_update(view);
        FZV3AR(view, x, y, area.width, area.height, parent);
        V3STAT(view, footer_part::ALL);
    }
    if (HGETI1(view, gadget_word::ACTIVE) == 0) kandor::UISTIN(canvas, widget_property::SENSITIVE, 0);
    if (HGETI1(view, gadget_word::VISIBLE) == 0) kandor::UISTIN(canvas, widget_property::MAPPED, 0);
}

void FZ3VRG(int32_t view, int32_t width, int32_t height) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/FZ3VRG");
    const int32_t canvas = HGETI1(view, gadget_word::WIDGET);
    int32_t number = kandor::UIGTPO(canvas, '?');
    pelvane::GLVCRE(number, kandor::UIGTPO(canvas, '@'));
    // The number goes into its word before V3STCL and V3STHL, since both read it there to reach
    // the library's view. A number of 0 is stored too, and V3STCL then colours just the canvas.
    HPUTI1(view, view3d_word::VIEW_NUMBER, number);
    if (number != 0 && width != 0 && height != 0) pelvane::GLVSIZ(number, width, height);
    V3STCL(view);
    V3STHL(view);
    if (number != 0) {
        pelvane::GLVSEG(number, {HGETI1(view, view_word::CONTENTS), HGETI1(view, view_word::CONTENTS_SECOND)});
    }
}

void FZV3AR(int32_t view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t parent) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/FZV3AR");
    const float cw = view_measures().character_width;
    int32_t left = x;
    for (std::size_t i = 0; i < kFooterFields.size(); ++i) {
        const int32_t label = HGETI1(view, view3d_word::FOOTER + static_cast<int32_t>(i));
        if (label != 0) {
            static_cast<void>(kandor::UISTCH(label, widget_text::LABEL, " "));
            kandor::UIST2I(label, widget_property::POSITION, left, y + height);
        }
        // The step is taken even when a label is missing, so the later fields keep their places.
        // Each field gets one spare character: at a width of 7.5 the first step is 8 * 7.5 = 60
        // and the second 9 * 7.5 = 67.5, cut to 67, which puts the third label at x + 127.
        left += static_cast<int32_t>(static_cast<float>(kFooterFields[i] + 1) * cw);
    }
    if (HGETI1(view, view3d_word::BORDERS) != 1) return;
    F3BDAD(view, parent, x, y, width, height);
    // The sliders have just been added, so they are given the view's current bearing and
    // elevation.
    F3BDUP(view);
}

void V3ARNG(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3ARNG");
    const int32_t canvas = HGETI1(view, gadget_word::WIDGET);
    if (canvas == 0) return;
    const int32_t number = HGETI1(view, view3d_word::VIEW_NUMBER);
    const int32_t container = FZGCON(view);
    int32_t x = 0;
    int32_t y = 0;
    kandor::UIGT2I(canvas, widget_property::POSITION, x, y);
    Area outer = gadget_area(view);
    if (form_resizable(view)) {
        const ViewMeasures m = view_measures();
        kandor::UIGT2I(container, widget_property::SIZE, outer.width, outer.height);
        // The canvas position is subtracted because the container's size counts from its own
        // corner, and the margin keeps the right and bottom edges free. FRSG3D adds the same two
        // amounts when it sizes the form.
        outer.width -= x + rounded(m.margin_columns * m.character_width);
        outer.height -= y + rounded(m.margin_lines * m.line_height);
    }
    const Area area = drawing_area(view, outer, false);
    kandor::UIST2I(canvas, widget_property::SIZE, area.width, area.height);
    if (number != 0) pelvane::GLVSIZ(number, area.width, area.height);
    HPUTI1(view, view3d_word::AREA_WIDTH, area.width);
    HPUTI1(view, view3d_word::AREA_HEIGHT, area.height);
    // The old sliders go first: FZV3AR adds a new pair whenever borders are on, and when they have
    // just been switched off this is the step that removes them.
    F3BDDL(view);
    FZV3AR(view, x, y, area.width, area.height, container);
    // Must follow FZV3AR, which blanks the footer labels while placing them.
    V3STAT(view, footer_part::ALL);
}

void V3FRAM(int32_t view, int32_t flag) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3FRAM");
    if (flag == HGETI1(view, view3d_word::BORDERS)) return;
    // The flag is stored before arranging because drawing_area and FZV3AR read it from the word. A
    // view that is not built yet just keeps it for FZBG3D.
    HPUTI1(view, view3d_word::BORDERS, flag);
    if (view_form_built(view)) V3ARNG(view);
}

void FRP3VW(int32_t view, int32_t code) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/FRP3VW");
    if (!is_view3d(view)) return;
    const int32_t number = HGETI1(view, view3d_word::VIEW_NUMBER);
    if (number == 0) return;
    pelvane::GLVDEL(number);
    // The word is cleared before the event goes out, so FQG3VW answers 0 in the meantime and not
    // the deleted number.
    HPUTI1(view, view3d_word::VIEW_NUMBER, 0);
    gfx_view_event(view, code);
    // Sizes of 0 leave the new library view unsized; FRS3VW below gives it its size through
    // V3ARNG, then updates and redraws it.
    FZ3VRG(view, 0, 0);
    FRS3VW(view);
}

void FRS3VW(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/FRS3VW");
    if (!is_view3d(view)) return;
    V3ARNG(view);
    gfx_view_update(view);
    redraw_view(view);
}

void FRSG3D(int32_t form, int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/FRSG3D");
    const int32_t panel = HGETI1(form, form_word::WINDOW);
    if (panel == 0 || !is_view3d(view)) return;
    const ViewMeasures m = view_measures();
    int32_t x = 0;
    int32_t y = 0;
    kandor::UIGT2I(HGETI1(view, gadget_word::WIDGET), widget_property::POSITION, x, y);
    // With the canvas at x = 4, a character width of 8 and a gadget 50 wide, the margin is 0.5
    // columns and the panel becomes 4 + 50.5 * 8 = 408 wide. For a resizable form V3ARNG takes 4
    // and 4 off a container of that width and is back at 400, the gadget's 50 characters.
    const int32_t width = x + rounded((m.margin_columns + HGETRF(view, gadget_word::WIDTH)) * m.character_width);
    const int32_t height = y + rounded((m.margin_lines + HGETRF(view, gadget_word::HEIGHT)) * m.line_height);
    kandor::UIST2I(panel, widget_property::SIZE, width, height);
    V3ARNG(view);
    const WorkstationRecord& w = workstation_record();
    if (w.screen_width <= 0.0F || w.screen_height <= 0.0F) return;
    // The form's words hold fractions of the screen with the window borders included: 408 pixels
    // plus borders of 4 and 4 on a screen 1664 wide give 0.25. An unknown screen size returns
    // above and leaves the words as they were.
    HPUTR1(form, form_word::WIDTH, (static_cast<float>(width) + w.border_left + w.border_right) / w.screen_width);
    HPUTR1(form, form_word::HEIGHT, (static_cast<float>(height) + w.border_top + w.border_bottom) / w.screen_height);
}

int32_t FQG3VW(int32_t element) { return is_view3d(element) ? HGETI1(element, view3d_word::VIEW_NUMBER) : 0; }

}  // namespace krv
