// A list's widget: a list of lines or, for an option gadget, a cycle widget
// with one item per field; its lines and the selection shown in it.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_pixmaps.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/gadgets/fmlist/list_storage.h"
#include "ui/gadgets/fmselector/selector_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

using namespace list_storage;

// The toolkit's choice policy for lists made next: one line, or several.
constexpr int32_t kChoicePolicy = 15;
constexpr int32_t kSinglePolicy = 1;
constexpr int32_t kMultiplePolicy = 3;
constexpr int32_t kScrollBars = 22;
constexpr int32_t kItemInView = 'G';
constexpr int32_t kBroughtIntoView = 2;
// The pixmap slots of an option item: plain and greyed out.
constexpr int32_t kItemPixmap = 'X';
constexpr int32_t kItemGreyPixmap = 'Y';
constexpr std::size_t kShortestItemText = 2;

// A pixmap list is an option whatever its height or type. Without pixmaps it takes both a height
// of 1 and a single choice, so a multiple choice of one row is still a list of lines. Building,
// filling and clearing all ask here, so they agree on the kind of widget they handle.
bool shown_as_option(int32_t list) {
    return forms_word(list, list_word::PIXMAP) == 1 ||
           (forms_word(list, list_word::HEIGHT) == 1 && forms_word(list, list_word::TYPE) == kSingleChoice);
}

// Only departures from the state of a new widget are sent: a gadget that is active and visible
// needs no call for either.
void apply_common_settings(int32_t list, int32_t widget) {
    if (HGETI1(list, gadget_word::ACTIVE) == 0) kandor::UISTIN(widget, widget_property::SENSITIVE, 0);
    if (HGETI1(list, gadget_word::VISIBLE) == 0) kandor::UISTIN(widget, widget_property::MAPPED, 0);
    const std::string tooltip = forms_string(list, gadget_string::TOOLTIP);
    if (!tooltip.empty()) static_cast<void>(kandor::UISTCH(widget, widget_text::TOOLTIP, tooltip));
    if (HGETI1(list, gadget_word::CONTROLLED) == 1) FZGCOR(list);
}

}  // namespace

// Creates the widget, then fills it and shows the selection. When creation fails, the WIDGET word
// is 0, and the filling and selecting routines below take that as nothing to do.
void FZBLIS(int32_t gadget, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FZBLIS");
    status = 0;
    if (!is_list(gadget)) return;
    const bool option = shown_as_option(gadget);
    const std::string tag = forms_string(gadget, gadget_string::TAG);
    const std::string name = widget_name(gadget);
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(gadget, parent, x, y);
    int32_t widget = 0;
    if (option) {
        const WorkstationRecord& w = workstation_record();
        // The option is moved down by half the difference of the two vertical adjustments. The
        // difference is cut to a whole number before halving, so 5.8 moves it by 2 pixels.
        const float lower = adjustment(w, MeasuredWidget::text_button).vertical - adjustment(w, MeasuredWidget::option).vertical;
        y += static_cast<int32_t>(lower) / 2;
        widget = kandor::UIACYC(parent, gadget, name, x, y, tag);
        // Stored before FZSOWI, which reads the widget from this word and would otherwise return
        // without setting the width.
        HPUTI1(gadget, gadget_word::WIDGET, widget);
        if (widget == 0) return;
        FZSOWI(gadget);
    } else {
        // The policy applies to lists made next, so it has to be set before UIALST creates this
        // one.
        kandor::UISTGI(kChoicePolicy, is_multiple(gadget) ? kMultiplePolicy : kSinglePolicy);
        const LayoutMetrics m = layout_metrics();
        // Character and line units become pixels by rounding to the nearest: 10.5 characters of 7
        // pixels are 73.5, which gives 74.
        const auto width = static_cast<int32_t>(std::lround(HGETRF(gadget, gadget_word::WIDTH) * m.character_width));
        const auto height = static_cast<int32_t>(std::lround(HGETRF(gadget, gadget_word::HEIGHT) * m.line_height));
        widget = kandor::UIALST(parent, gadget, name, x, y, width, height, tag, forms_word(gadget, list_word::COLUMNS));
        HPUTI1(gadget, gadget_word::WIDGET, widget);
        if (widget == 0) return;
        kandor::UISTIN(widget, kScrollBars, 0);
    }
    set_widget_placement(gadget, widget);
    // A widget built again has no headings line yet.
    HPUTI1(gadget, list_word::HEADINGS_SHOWN, 0);
    // The lines have to be there before FZUPLS can mark one of them as selected.
    FZAFLI(gadget);
    FZUPLS(gadget);
    if (HQTYPE(gadget) == forms_kind::SELECTOR) register_automatic_selector(gadget);
    apply_common_settings(gadget, widget);
}

// The widget is made wide enough for the tag and the field together. A tag of 5 characters and a
// width of 10 at 7.5 pixels each give 112.5, rounded to 113, and the option's horizontal
// adjustment is added after being cut to whole pixels.
void FZSOWI(int32_t list) {
    const int32_t widget = forms_word(list, gadget_word::WIDGET);
    if (widget == 0) return;
    const WorkstationRecord& w = workstation_record();
    const auto characters = static_cast<float>(forms_string(list, gadget_string::TAG).size()) +
                            static_cast<float>(forms_word(list, list_word::WIDTH));
    const auto pixels = static_cast<int32_t>(std::trunc(characters * w.character_width + 0.5F)) +
                        static_cast<int32_t>(adjustment(w, MeasuredWidget::option).horizontal);
    kandor::UISTIN(widget, kandor::property::kWidth, pixels);
}

// Makes a small element as the last child of the parent, with the given value in word 3; FZAOPT
// passes the field number there. The answer is 0 when the element cannot be created.
int32_t VFBLMI(int32_t kind, int32_t parent, int32_t value) {
    int32_t element = 0;
    HCRTEL(forms_record().main_area, 3, 1, element);
    if (element == 0) return 0;
    HTYPEL(element, kind);
    HPUTI1(element, 1, 0);
    HPUTI1(element, 2, 0);
    HPUTI1(element, 3, value);
    HINSEL(element, parent, forms_tree::kLastChild);
    return element;
}

// The item's element is made first, since the toolkit call takes it and a name built from it.
// Returns the item's widget, or 0 when there is no element.
int32_t FZAOPT(int32_t list, int32_t option, int32_t /*width*/, int32_t field, bool pixmap, std::string_view text) {
    const int32_t item = VFBLMI(forms_kind::CYCLEITEM, list, field);
    if (item == 0) return 0;
    // A pixmap item shows its picture over a single blank.
    std::string shown(pixmap ? std::string_view(" ") : text);
    // Short texts are filled with blanks to two characters: "A" becomes "A" and one blank, and an
    // empty text becomes two blanks.
    if (!pixmap && shown.size() < kShortestItemText) shown.resize(kShortestItemText, ' ');
    const int32_t widget = kandor::UIACYI(option, item, widget_name(item), shown);
    if (widget != 0 && pixmap) {
        // For a pixmap item the display text is not shown but handed on for the picture, the same
        // text for the plain and the greyed slot.
        static_cast<void>(FDFPXS(widget, text, kItemPixmap));
        static_cast<void>(FDFPXS(widget, text, kItemGreyPixmap));
    }
    return widget;
}

// Only appends. A widget that already has its lines must go through FZLCLI first, as FZPLIS does,
// or every field would appear twice.
void FZAFLI(int32_t list) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FZAFLI");
    const int32_t widget = forms_word(list, gadget_word::WIDGET);
    if (widget == 0) return;
    if (shown_as_option(list)) {
        const bool pixmap = forms_word(list, list_word::PIXMAP) == 1;
        const int32_t width = forms_word(list, list_word::WIDTH);
        for (int32_t field = 1; field <= fields(list); ++field) {
            FZAOPT(list, widget, width, field, pixmap, forms_string(list, display_string(field)));
        }
        return;
    }
    if (forms_word(list, list_word::HEADINGS_SHOWN) == 0) FZBLHD(list, widget);
    // Lines are added in field order, so field n becomes line n - 1, which the selecting routines
    // below rely on.
    for (int32_t field = 1; field <= fields(list); ++field) {
        kandor::UIAPLI(widget, forms_string(list, display_string(field)));
    }
}

void FZLCLI(int32_t list) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FZLCLI");
    const int32_t widget = forms_word(list, gadget_word::WIDGET);
    if (widget == 0) return;
    if (shown_as_option(list)) {
        kandor::UICLR(widget);
        // FZAOPT made an element for each item, so these are deleted along with the toolkit items;
        // otherwise each refill would add another set under the list.
        FDLELT(list, forms_kind::CYCLEITEM);
        return;
    }
    kandor::UICLLS(widget);
    FZBLHD(list, widget);
}

// Brings the widget up to date after the fields have changed. The order is fixed: clear, fill,
// then select. A list without a widget passes through all three steps unchanged.
void FZPLIS(int32_t list) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FZPLIS");
    if (!is_list(list)) return;
    FZLCLI(list);
    FZAFLI(list);
    FZUPLS(list);
}

void FZSLIV(int32_t list, int32_t field) {
    const int32_t widget = forms_word(list, gadget_word::WIDGET);
    if (widget == 0 || field < 1) return;
    kandor::UISTLI(widget, field - 1, kItemSelected, 1);
    kandor::UISTLI(widget, field - 1, kItemInView, kBroughtIntoView);
}

// Changes only what the widget shows; the stored selection stays as it is. In a multiple choice
// the line is marked in addition to those already marked.
void FZSLLF(int32_t list, int32_t field) {
    const int32_t widget = forms_word(list, gadget_word::WIDGET);
    if (widget == 0) return;
    if (is_multiple(list)) {
        if (field >= 1) kandor::UISTLI(widget, field - 1, kItemSelected, 1);
    } else if (FISOPT(list)) {
        // An option shows an item by its index, and field 0 is shown as the first item too.
        kandor::UISTIN(widget, widget_property::VALUE, std::max(field - 1, 0));
    } else {
        FZSLIV(list, field);
    }
}

// Carries the stored selection to the widget. For a multiple choice it only turns lines on and
// never off, so old marks have to be cleared beforehand.
void FZUPLS(int32_t list) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FZUPLS");
    const int32_t widget = forms_word(list, gadget_word::WIDGET);
    if (!is_list(list) || widget == 0 || fields(list) == 0) return;
    if (is_multiple(list)) {
        for (const int32_t field : list_selection(list)) kandor::UISTLI(widget, field - 1, kItemSelected, 1);
        return;
    }
    const int32_t selected = HGETI1(list, list_word::SELECTION);
    if (FISOPT(list)) {
        kandor::UISTIN(widget, widget_property::VALUE, std::max(selected - 1, 0));
    } else if (selected > 0) {
        FZSLIV(list, selected);
    } else if (!FQGLZS(list)) {
        // Here showing also changes the list: a single choice of lines with nothing selected gets
        // field 1 as its selection, unless FQGLZS answers true. This happens only with a widget
        // and at least one field.
        FSLLFD(list, 1);
        HPUTI1(list, list_word::PICKED, 1);
        FZSLIV(list, 1);
    }
}

}  // namespace krv
