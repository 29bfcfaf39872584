/*
 * Keeps the properties common to gadgets in the words and strings of the gadget's element and,
 * where a widget exists, passes several of them on to the toolkit. A value set before the widget
 * exists waits in the element; set_widget_placement and set_widget_flags later carry anchor,
 * docking, greyed and hidden states and tooltip to the new widget. The setters of position, size,
 * anchor and docking write the element alone, so they do not touch a widget already made. FQGVIS
 * and FQUGDS go the other way and ask the live widget first.
 */
#include "ui/forms/fmgadget/gadget_properties.h"

#include <array>
#include <cmath>
#include <string>

#include "graphics/managers/graphics_objects.h"
#include "platform/kandor/toolkit_calls.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"

namespace krv {
namespace {

// A 3D view with borders (word 33 = 1) has sliders round it.
constexpr int32_t kViewBorders = 33;

// A form is an element too but has its own word layout (form_word), so writing gadget words to it
// would overwrite unrelated data. Existence is tested first, before the kind is asked.
bool is_gadget(int32_t element) { return HQEXST(element) && HQTYPE(element) != forms_kind::FORM; }

// 0 stands for a gadget without a widget; the setters then leave the toolkit alone.
int32_t widget_of(int32_t gadget) { return forms_word(gadget, gadget_word::WIDGET); }

void put_text(int32_t gadget, int32_t string, std::string_view text) {
    if (is_gadget(gadget)) HPUTS1(gadget, string, text, narrow<int32_t>(text.size()));
}

// Kinds whose widget shows the tag.
bool shows_tag(int32_t kind) {
    switch (kind) {
        case forms_kind::G2D:
        case forms_kind::G3D:
        case forms_kind::PARAGRAPH:
        case forms_kind::BAR:
        case forms_kind::RADIO:
        case forms_kind::GM3D: return false;
        default: return true;
    }
}

// The word is written whether or not there is a widget. FSGAST(gadget, 0) before the widget is
// made only sets ACTIVE to 0, and set_widget_flags greys the widget from that word later.
void set_word_and_widget(int32_t gadget, int32_t word, int32_t property, int32_t flag) {
    if (!is_gadget(gadget)) return;
    const int32_t widget = widget_of(gadget);
    if (widget != 0) kandor::UISTIN(widget, property, flag);
    HPUTI1(gadget, word, flag);
}

}  // namespace

void FSGTTL(int32_t gadget, std::string_view text) {
    put_text(gadget, gadget_string::TAG, text);
    const int32_t widget = widget_of(gadget);
    // For the kinds shows_tag rejects, the new tag is kept in the element only. The toolkit's
    // status is dropped, so the stored tag stands whatever the widget answers.
    if (widget != 0 && shows_tag(HQTYPE(gadget))) static_cast<void>(kandor::UISTCH(widget, widget_text::LABEL, text));
}

void FSGTIP(int32_t gadget, std::string_view text) { put_text(gadget, gadget_string::TOOLTIP, text); }
void FSGCBK(int32_t gadget, std::string_view text) { put_text(gadget, gadget_string::CALLBACK, text); }

void FSGCOL(int32_t gadget, int32_t colour) {
    // A colour of 0 or below leaves the present colour in place, both in the word and on the
    // widget.
    if (colour <= 0 || !is_gadget(gadget)) return;
    set_word_and_widget(gadget, gadget_word::COLOUR, widget_property::COLOUR, colour);
}

void FSGPSN(int32_t gadget, float x, float y) {
    if (!is_gadget(gadget)) return;
    HPUTR1(gadget, gadget_word::X, x);
    HPUTR1(gadget, gadget_word::Y, y);
}

void FSGVSZ(int32_t view, float width, float height) {
    if (!is_gadget(view)) return;
    if (HQTYPE(view) == forms_kind::ALPHA) {
        // Columns and lines are whole numbers, rounded to the nearest with halves away from zero:
        // 79.6 gives 80, 80.5 gives 81.
        if (width > 0.0F) HPUTI1(view, gadget_word::ALPHA_COLUMNS, static_cast<int32_t>(std::lround(width)));
        if (height > 0.0F) HPUTI1(view, gadget_word::ALPHA_LINES, static_cast<int32_t>(std::lround(height)));
        return;
    }
    if (width > 0.0F) HPUTR1(view, gadget_word::WIDTH, width);
    if (height > 0.0F) HPUTR1(view, gadget_word::HEIGHT, height);
}

// Focus is not recorded in the element, so a call before the widget exists has no later effect.
void FSGFCS(int32_t gadget) {
    const int32_t widget = widget_of(gadget);
    if (widget != 0) kandor::UISTIN(widget, widget_property::FOCUS, 1);
}

void FSGAST(int32_t gadget, int32_t flag) {
    set_word_and_widget(gadget, gadget_word::ACTIVE, widget_property::SENSITIVE, flag);
}

int32_t FQGAST(int32_t gadget) { return forms_word(gadget, gadget_word::ACTIVE); }

void FSGVIS(int32_t gadget, int32_t flag) {
    set_word_and_widget(gadget, gadget_word::VISIBLE, widget_property::MAPPED, flag);
}

int32_t FQGVIS(int32_t gadget) {
    const int32_t widget = widget_of(gadget);
    if (widget == 0) return forms_word(gadget, gadget_word::VISIBLE);
    // The window manager may have unmapped the widget behind our back.
    const int32_t mapped = kandor::UIGTIN(widget, widget_property::MAPPED);
    // This query can therefore write to the element: the word follows the widget, and is written
    // only when the two differ.
    if (mapped != forms_word(gadget, gadget_word::VISIBLE)) HPUTI1(gadget, gadget_word::VISIBLE, mapped);
    return mapped;
}

void FSGANC(int32_t gadget, int32_t anchor) {
    if (!is_gadget(gadget)) return;
    HPUTI1(gadget, gadget_word::ANCHOR, anchor);
    // -1 means "not set" and is what set_widget_placement tests for; 0 is passed on to the widget
    // like any other value.
    HPUTI1(gadget, gadget_word::DOCKING, -1);
}

int32_t FQGANC(int32_t gadget) { return forms_word(gadget, gadget_word::ANCHOR); }

void FSGDOC(int32_t gadget, int32_t dock) {
    if (!is_gadget(gadget)) return;
    HPUTI1(gadget, gadget_word::DOCKING, dock);
    HPUTI1(gadget, gadget_word::ANCHOR, -1);
}

int32_t FQGDOC(int32_t gadget) { return forms_word(gadget, gadget_word::DOCKING); }

int32_t FQGFRA(int32_t gadget) {
    const int32_t container = forms_word(gadget, gadget_word::CONTAINER);
    // Existence is tested before the kind, so a container word that names no element gives 0.
    return HQEXST(container) && HQTYPE(container) == forms_kind::FRAME ? container : 0;
}

int32_t FZGCON(int32_t gadget) {
    const int32_t container = forms_word(gadget, gadget_word::CONTAINER);
    // A form and a gadget keep their toolkit handle in different words, so the container's sort
    // decides which one is read.
    if (is_form_element(container)) return forms_word(container, form_word::WINDOW);
    return forms_word(container, gadget_word::WIDGET);
}

void FQUGDS(int32_t gadget, float& width, float& height) {
    // Cleared first, so an element that is not a gadget reports 0 by 0.
    width = 0.0F;
    height = 0.0F;
    if (!is_gadget(gadget)) return;
    const int32_t widget = widget_of(gadget);
    // Without a widget the element's own size is returned; it is already in characters and lines
    // and needs no conversion.
    if (widget == 0) {
        width = HGETRF(gadget, gadget_word::WIDTH);
        height = HGETRF(gadget, gadget_word::HEIGHT);
        return;
    }
    const LayoutMetrics m = layout_metrics();
    int32_t pixel_width = 0;
    int32_t pixel_height = 0;
    kandor::UIGT2I(widget, widget_property::SIZE, pixel_width, pixel_height);
    // The widget answers in pixels: 200 pixels at a character width of 8 are 25 characters.
    width = static_cast<float>(pixel_width) / m.character_width;
    height = static_cast<float>(pixel_height) / m.line_height;
    const int32_t kind = HQTYPE(gadget);
    // The sliders of a bordered 3D view are not part of the widget's own size, so their pixels are
    // added here with a fixed 2 characters and 1 line. A slider adjustment of 16 pixels at a
    // character width of 8 widens the result by 2 + 2 = 4.
    if ((kind == forms_kind::G3D || kind == forms_kind::GM3D) && forms_word(gadget, kViewBorders) == 1) {
        width += m.slider.horizontal / m.character_width + 2.0F;
        height += m.slider.vertical / m.line_height + 1.0F;
    }
}

// Goes through the form that holds the gadget, and does nothing when no form is found; FRFGDT
// addresses the widget directly.
void FUPGDT(int32_t gadget) {
    int32_t form = 0;
    int32_t owner = 0;
    FZELPK(gadget, form, owner);
    if (form != 0) VFGUPD(form, gadget);
}

void FRFGDT(int32_t gadget) {
    const int32_t widget = widget_of(gadget);
    if (widget != 0) kandor::UIRFWD(widget);
}

// After FSGANC or FSGDOC at most one of the two words differs from -1, so the widget gets an
// anchor or a docking, not both.
void set_widget_placement(int32_t gadget, int32_t widget) {
    if (const int32_t anchor = HGETI1(gadget, gadget_word::ANCHOR); anchor != -1) {
        kandor::UISTIN(widget, widget_property::ANCHOR, anchor);
    }
    if (const int32_t dock = HGETI1(gadget, gadget_word::DOCKING); dock != -1) {
        kandor::UISTIN(widget, widget_property::DOCKING, dock);
    }
}

// Only a 0 is sent for the two states, which relies on a new widget starting out sensitive and
// mapped. An empty tooltip is not sent either.
void set_widget_flags(int32_t gadget, int32_t widget) {
    if (HGETI1(gadget, gadget_word::ACTIVE) == 0) kandor::UISTIN(widget, widget_property::SENSITIVE, 0);
    if (HGETI1(gadget, gadget_word::VISIBLE) == 0) kandor::UISTIN(widget, widget_property::MAPPED, 0);
    const std::string tooltip = forms_string(gadget, gadget_string::TOOLTIP);
    if (!tooltip.empty()) static_cast<void>(kandor::UISTCH(widget, widget_text::TOOLTIP, tooltip));
}

// The widget is read from the element at this moment, so its word must be filled before the call
// for the registration to carry it.
void FZGCOR(int32_t gadget) {
    if (!is_gadget(gadget)) return;
    gfx_register_gadget(gadget, widget_of(gadget), HQTYPE(gadget), toolkit_name(gadget));
}

void FMFLRQ() {}

}  // namespace krv
