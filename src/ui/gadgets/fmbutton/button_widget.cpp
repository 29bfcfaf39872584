// A button's widget: its tag or pixmaps, toggle mode and common settings.
#include <array>
#include <string>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_pixmaps.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The widget's toggle-button switch.
constexpr int32_t kToggleMode = 'h';
// The toolkit's pixmap slots: plain, selected and greyed out.
constexpr std::array<int32_t, 3> kPixmapSlots{'X', '\\', 'Y'};

}  // namespace

// Creates the widget first, then applies the gadget's stored settings to it one by one. A missing
// gadget or a widget that could not be made ends the work with status still 0; only a positive
// result from a pixmap load changes it.
void FZBBTN(int32_t gadget, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmbutton/FZBBTN");
    status = 0;
    if (!HQEXST(gadget)) return;
    const std::string tag = forms_string(gadget, gadget_string::TAG);
    const bool pixmap = HGETI1(gadget, button_word::PIXMAP) == 1;
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(gadget, parent, x, y);
    const int32_t widget =
        kandor::UIABTN(parent, gadget, toolkit_name(gadget), x, y, tag);
    // The handle goes into the gadget before the other settings because FSGBTV and FZGCOR below
    // are given the gadget's number, not the widget's. A 0 is stored as well, so an earlier handle
    // does not stay behind.
    HPUTI1(gadget, gadget_word::WIDGET, widget);
    if (widget == 0) return;
    set_widget_placement(gadget, widget);
    // A colour word of 0 or less means none was chosen, and the widget keeps the colour it was
    // made with.
    if (const int32_t colour = HGETI1(gadget, gadget_word::COLOUR); colour > 0) {
        kandor::UISTIN(widget, widget_property::COLOUR, colour);
    }
    if (HGETI1(gadget, button_word::MODE) == 1) kandor::UISTIN(widget, kToggleMode, 1);
    if (pixmap) {
        for (std::size_t i = 0; i < kPixmapSlots.size(); ++i) {
            const std::string file = forms_string(gadget, button_string::FIRST_PIXMAP + static_cast<int32_t>(i));
            // A name of at most one character, such as a lone blank, counts as no pixmap. The slot
            // is passed over and the remaining ones are still tried.
            if (file.size() <= 1) continue;
            // A failed slot does not stop the loop, so with several positive results the last one
            // is what the caller sees.
            if (const int32_t loaded = FDFPXS(widget, file, kPixmapSlots[i]); loaded > 0) status = loaded;
        }
    }
    FSGBTV(gadget, FQBTGS(gadget) == 1);
    // Only the off values are sent here and for visibility; any other value leaves the new widget
    // as it was made.
    if (HGETI1(gadget, gadget_word::ACTIVE) == 0) kandor::UISTIN(widget, widget_property::SENSITIVE, 0);
    if (HGETI1(gadget, gadget_word::VISIBLE) == 0) kandor::UISTIN(widget, widget_property::MAPPED, 0);
    const std::string tooltip = forms_string(gadget, gadget_string::TOOLTIP);
    if (!tooltip.empty()) static_cast<void>(kandor::UISTCH(widget, widget_text::TOOLTIP, tooltip));
    if (HGETI1(gadget, gadget_word::CONTROLLED) == 1) FZGCOR(gadget);
}

}  // namespace krv
