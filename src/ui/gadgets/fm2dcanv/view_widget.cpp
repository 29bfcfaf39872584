// A 2D view's element, its canvas and scroll bars, the kernel view opened on
// the canvas, and the canvas fitted to its form and the form to the view.
#include <array>
#include <cmath>

#include "graphics/kernel/interface/kernel_views.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/fm2dcanv/view_2d_element.h"
#include "ui/gadgets/fmcanv/view_element.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Bar values are fractions, as the visible part of 1.0 set in make_bar shows, so one step is a
// hundredth of the whole range.
constexpr float kBarStepSize = 0.01F;
constexpr int32_t kCanvasToken = '?';
// The form's margins beside and below the view, in pixels.
constexpr float kMarginPixels = 4.0F;

enum BarDirection : int32_t { kHorizontal = 1, kVertical = 2 };

// Halves go away from zero, so 2.5 gives 3.
int32_t rounded(float value) { return static_cast<int32_t>(std::lround(value)); }

// Refits the kernel view to its canvas, and does nothing while no workstation is open. Callers
// change the canvas or its bars first and call this last.
void resize_kernel_view(int32_t view) {
    if (const int32_t workstation = HGETI1(view, view2d_word::WORKSTATION); workstation != 0 && kernel_is_open()) {
        GRSVEW(workstation);
    }
}

// Returns 0 when the bar could not be made. The caller stores that 0 in the view's bar word, and
// FZ2SCV and set_bar skip such a bar. The visible part starts at 1.0, the value for a window that
// covers all its limits.
int32_t make_bar(int32_t canvas, std::string_view name, int32_t direction) {
    const int32_t bar = kandor::UIASCB(canvas, name, direction);
    if (bar == 0) return 0;
    kandor::UISTRL(bar, kBarVisiblePart, 1.0F);
    kandor::UISTRL(bar, kBarStep, kBarStepSize);
    return bar;
}

}  // namespace

// Makes only the element with its words and properties. The canvas comes later from FZBG2D, and
// the kernel view from FDF2VW. On a missing form or a failed creation, view is returned as 0.
void FDF2DV(int32_t form, std::string_view name, int32_t& view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FDF2DV");
    view = 0;
    if (!HQEXST(form)) return;
    HCRTEL(forms_record().main_area, view2d_word::kWords, view2d_word::kStrings, view);
    if (view == 0) return;
    // The type has to be set before FV2CLS below, which does nothing for an element that is not a
    // 2D view.
    HTYPEL(view, forms_kind::G2D);
    HINSEL(view, form, forms_tree::kLastChild);
    HPUTS1(view, gadget_string::NAME, name, narrow<int32_t>(name.size()));
    FZGDIN(view, HGETI1(form, form_word::BACKGROUND));
    FZGXIN(view);
    HPUTI1(view, view_word::CURSOR, kView2dCursor);
    HPUTI1(view, view2d_word::PICTURE, 0);
    FV2CLS(view);
    // Zero means that no kernel view is open. FDF2VW opens one on the shared picture only while
    // this word is 0.
    HPUTI1(view, view2d_word::WORKSTATION, 0);
    HPUTI1(view, view2d_word::BORDERS, 0);
    HPUTS1(view, view2d_string::PLOT_FILE, " ", 1);
    const int32_t dictionary = FZAGDY(view);
    FZGXDY(dictionary);
    // The number before each name is its length, 7 for BORDERS and 6 for LIMITS, and has to change
    // with the name.
    FZADPB(dictionary, 7, "BORDERS", 0, 0, 2, view2d_word::BORDERS, 0);
    FZADPB(dictionary, 6, "LIMITS", 0, 1, 1, view2d_word::LIMITS, 4);
}

// Builds the canvas from the element's stored words, then both bars, then the state of the widget,
// and at the end opens the kernel view.
void FZBG2D(int32_t view, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FZBG2D");
    status = 0;
    if (!is_2d_view(view)) return;
    const bool borders = HGETI1(view, view2d_word::BORDERS) == 1;
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(view, parent, x, y);
    const LayoutMetrics m = layout_metrics();
    // Adding 0.5 before the cut rounds to the nearest pixel: 8 pixels a character and a width of
    // 20.2 give 161.6, then 162.1, then 162.
    const int32_t width = static_cast<int32_t>(m.character_width * HGETRF(view, gadget_word::WIDTH) + 0.5F);
    const int32_t height = static_cast<int32_t>(m.line_height * HGETRF(view, gadget_word::HEIGHT) + 0.5F);
    const int32_t canvas = kandor::UIACNV(parent, view, toolkit_name(view), x, y, width, height);
    // Stored before the test, so a failed canvas leaves 0 here, which the other routines read as a
    // view not built yet.
    HPUTI1(view, gadget_word::WIDGET, canvas);
    if (canvas == 0) return;
    set_widget_placement(view, canvas);
    // Both bars are made whatever BORDERS says and merely hidden when it is off, so V2FRAM can
    // show them later without building anything.
    HPUTI1(view, view2d_word::HORIZONTAL_BAR, make_bar(canvas, "h-scroll", kHorizontal));
    HPUTI1(view, view2d_word::VERTICAL_BAR, make_bar(canvas, "v-scroll", kVertical));
    if (!borders) FZ2SCV(view, 0);
    kandor::UISTIN(canvas, kCanvasCursorAttribute, HGETI1(view, view_word::CURSOR));
    if (HGETI1(view, gadget_word::ACTIVE) == 0) kandor::UISTIN(canvas, widget_property::SENSITIVE, 0);
    if (HGETI1(view, gadget_word::VISIBLE) == 0) kandor::UISTIN(canvas, widget_property::MAPPED, 0);
    // Has to follow the storing of the canvas, because FDF2VW finds its device through the WIDGET
    // word.
    FDF2VW(view);
}

// Opens the kernel view on the canvas, either on the view's own picture with its own limits or,
// without one, on the picture of the forms record with a unit window. It needs an open kernel and
// a built canvas, and otherwise leaves the view as it was.
void FDF2VW(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FDF2VW");
    if (!is_2d_view(view) || !kernel_is_open()) return;
    const int32_t canvas = HGETI1(view, gadget_word::WIDGET);
    const int32_t device = canvas != 0 ? kandor::UIGTPO(canvas, kCanvasToken) : 0;
    // A view not built yet has nothing to show its picture on.
    if (device == 0) return;
    const int32_t picture = HGETI1(view, view2d_word::PICTURE);
    if (picture < 1) {
        // A workstation already open is kept, so repeated calls do not open a second one.
        if (HGETI1(view, view2d_word::WORKSTATION) == 0 && forms_record().picture > 0) {
            int32_t workstation = 0;
            GSTVEW(device, forms_record().picture, {0.0F, 0.0F, 1.0F, 1.0F}, workstation);
            HPUTI1(view, view2d_word::WORKSTATION, workstation);
        }
    } else {
        // This branch opens a workstation on every call and overwrites the stored one, so an
        // earlier one has to be closed first, as FRP2VW does.
        KernelWindow limits{};
        FQG2LM(view, limits);
        int32_t workstation = 0;
        GSTVEW(device, picture, limits, workstation);
        HPUTI1(view, view2d_word::WORKSTATION, workstation);
    }
    set_scroll_bars_visible(view, 1.0F);
    // A new workstation has to be given the view's background and highlight. Both calls read the
    // WORKSTATION word, so they come after it is stored.
    V2STCL(view);
    V2STHL(view);
}

// Closes the kernel view and opens it again for the picture now in the view's words, then fits the
// canvas when VUXRSZ holds for the form.
void FRP2VW(int32_t form, int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FRP2VW");
    if (!is_2d_view(view)) return;
    if (const int32_t workstation = HGETI1(view, view2d_word::WORKSTATION); workstation != 0 && kernel_is_open()) {
        GFIVEW(workstation);
    }
    // Cleared even when the kernel is closed. Without this, FDF2VW would take the old number for
    // an open view and open nothing for a view without a picture.
    HPUTI1(view, view2d_word::WORKSTATION, 0);
    FDF2VW(view);
    if (VUXRSZ(form)) FRS2VW(view);
}

// Stretches the canvas from its present position to the container's far edges, less the margin. In
// a container 400 wide, a canvas at x 10 becomes 400 - 10 - 4 = 386 wide.
void FRS2VW(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FRS2VW");
    const int32_t canvas = view_2d_word(view, gadget_word::WIDGET);
    if (canvas == 0) return;
    const LayoutMetrics m = layout_metrics();
    // Both metrics are divisors below.
    if (m.character_width <= 0.0F || m.line_height <= 0.0F) return;
    int32_t x = 0;
    int32_t y = 0;
    kandor::UIGT2I(canvas, widget_property::POSITION, x, y);
    int32_t container_width = 0;
    int32_t container_height = 0;
    kandor::UIGT2I(FZGCON(view), widget_property::SIZE, container_width, container_height);
    const int32_t width = container_width - x - rounded(kMarginPixels);
    const int32_t height = container_height - y - rounded(kMarginPixels);
    // A container too small for the canvas leaves the size and the stored words alone.
    if (width <= 0 || height <= 0) return;
    // Kept as a fraction of characters, not rounded, so that a rebuild finds the same pixels: 386
    // / 8 is 48.25, and FZBG2D turns that back into 386.
    HPUTR1(view, gadget_word::WIDTH, static_cast<float>(width) / m.character_width);
    HPUTR1(view, gadget_word::HEIGHT, static_cast<float>(height) / m.line_height);
    kandor::UIST2I(canvas, widget_property::SIZE, width, height);
    resize_kernel_view(view);
}

// Works the other way round from FRS2VW: the view's stored size decides the size of the form's
// window.
void FRSG2D(int32_t form, int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FRSG2D");
    if (!is_2d_view(view) || !HQEXST(form)) return;
    const int32_t window = HGETI1(form, form_word::WINDOW);
    const int32_t canvas = HGETI1(view, gadget_word::WIDGET);
    if (window == 0 || canvas == 0) return;
    const LayoutMetrics m = layout_metrics();
    if (m.character_width <= 0.0F || m.line_height <= 0.0F) return;
    int32_t x = 0;
    int32_t y = 0;
    kandor::UIGT2I(canvas, widget_property::POSITION, x, y);
    // At x 10, with 40 characters of 8 pixels, the window becomes 10 + 320 + 4 = 334 wide.
    const int32_t width = x + rounded(m.character_width * HGETRF(view, gadget_word::WIDTH)) + rounded(kMarginPixels);
    const int32_t height = y + rounded(m.line_height * HGETRF(view, gadget_word::HEIGHT)) + rounded(kMarginPixels);
    kandor::UIST2I(window, widget_property::SIZE, width, height);
    // Runs after the window has its new size, since it measures the container again. A container
    // 334 wide gives back 334 - 10 - 4 = 320.
    FRS2VW(view);
    // The form's words count its borders, the window's size does not: 334 with borders of 4 on
    // each side gives 342 / 8 = 42.75 characters.
    HPUTR1(form, form_word::WIDTH, (static_cast<float>(width) + m.border_left + m.border_right) / m.character_width);
    HPUTR1(form, form_word::HEIGHT, (static_cast<float>(height) + m.border_top + m.border_bottom) / m.line_height);
}

void V2FRAM(int32_t view, int32_t borders) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/V2FRAM");
    if (!is_2d_view(view) || HGETI1(view, view2d_word::BORDERS) == borders) return;
    // Stored even when there is no canvas yet, because FZBG2D reads it when it builds the view.
    HPUTI1(view, view2d_word::BORDERS, borders);
    if (HGETI1(view, gadget_word::WIDGET) == 0) return;
    FZ2SCV(view, borders);
    resize_kernel_view(view);
}

// Shows or hides the bars without touching the BORDERS word. Only 1 shows them; every other value
// hides them.
void FZ2SCV(int32_t view, int32_t on) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FZ2SCV");
    if (!is_2d_view(view)) return;
    for (const int32_t word : {view2d_word::HORIZONTAL_BAR, view2d_word::VERTICAL_BAR}) {
        if (const int32_t bar = HGETI1(view, word); bar != 0) {
            kandor::UISTIN(bar, widget_property::MAPPED, on == 1 ? 1 : 0);
        }
    }
}

// Without an open workstation nothing is sent, but the colour stays in the view's word and FDF2VW
// applies it on opening. V2STHL works the same way.
void V2STCL(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/V2STCL");
    if (const int32_t workstation = view_2d_word(view, view2d_word::WORKSTATION); workstation != 0 && kernel_is_open()) {
        GSTBIX(workstation, HGETI1(view, view_word::BACKGROUND));
    }
}

void V2STHL(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/V2STHL");
    if (const int32_t workstation = view_2d_word(view, view2d_word::WORKSTATION); workstation != 0 && kernel_is_open()) {
        GSTTHX(workstation, HGETI1(view, view_word::HIGHLIGHT));
    }
}

void FV2CLS(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FV2CLS");
    if (!is_2d_view(view)) return;
    // Zeros the flag of each slot along with its limits and window; FV2RES ignores a slot whose
    // flag is not 1.
    const std::array<int32_t, view2d_word::kSlots * view2d_word::kSlotWords> cleared{};
    HPUTIA(view, view2d_word::FIRST_SLOT, cleared, narrow<int32_t>(cleared.size()));
}

}  // namespace krv
