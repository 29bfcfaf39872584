// A text field's entry widget, built when its form is built.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Builds one text field's widget in a single pass over the words and strings stored for the field.
// Position and size are worked out first, because the toolkit takes them in the create call. The
// text, colour and switches follow as separate settings, since they need the widget number that
// call returns. A missing field or a failed creation ends the routine early with the status still
// 0.
constexpr int32_t kScrollAttribute = 18;
constexpr int32_t kNoEchoAttribute = 24;

}  // namespace

void FZBTEX(int32_t field, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmtext/FZBTEX");
    status = 0;
    if (!HQEXST(field)) return;
    const std::string value = forms_string(field, gadget_string::VALUE);
    const int32_t defined_width = HGETI1(field, text_word::WIDTH);
    // A negative width becomes 0 and one above kWidestField is cut to it. Only the size request
    // uses the clamped number; defined_width stays as stored for the scroll attribute further
    // down.
    const int32_t width = std::clamp(defined_width, 0, kWidestField);
    const int32_t scroll = HGETI1(field, text_word::SCROLL);
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(field, parent, x, y);
    // Fields line up with the buttons of their row.
    const LayoutMetrics m = layout_metrics();
    // lround takes halves away from zero: heights of 30 and 25 differ by 5, half is 2.5, and y
    // grows by 3. A text metric larger than the button's gives a negative shift.
    y += static_cast<int32_t>(std::lround((m.button.vertical - m.text.vertical) / 2.0F));
    kandor::WidgetRect rect = kandor::kandor_sample_size(kandor::WidgetKind::text_field, width, 1);
    rect.x = x;
    rect.y = y;
    // The widget takes the field's laid-out width: its tag beside the entry
    // area.
    rect.width = std::max(rect.width, static_cast<int32_t>(std::lround(HGETRF(field, gadget_word::WIDTH) *
                                                                      m.character_width)));
    const int32_t widget = kandor::UI_create_widget(kandor::WidgetKind::text_field, parent, field,
                                                    toolkit_name(field),
                                                    forms_string(field, gadget_string::TAG), rect);
    // Stored before the test, so that a failed creation leaves 0 in the word, the number that
    // stands for no widget.
    HPUTI1(field, gadget_word::WIDGET, widget);
    if (widget == 0) return;
    static_cast<void>(kandor::UISTCH(widget, widget_text::VALUE, value));
    // -1 marks an anchor that was not given; 0 is a real setting and is sent. Docking follows the
    // same rule.
    if (const int32_t anchor = HGETI1(field, gadget_word::ANCHOR); anchor != -1) {
        kandor::UISTIN(widget, widget_property::ANCHOR, anchor);
    }
    if (const int32_t dock = HGETI1(field, gadget_word::DOCKING); dock != -1) {
        kandor::UISTIN(widget, widget_property::DOCKING, dock);
    }
    // The larger of the two is sent, so the attribute never falls below the defined width: scroll
    // 0 with width 40 sends 40, scroll 80 sends 80.
    kandor::UISTIN(widget, kScrollAttribute, std::max(scroll, defined_width));
    kandor::UISTIN(widget, widget_property::COLOUR, HGETI1(field, gadget_word::COLOUR));
    // From here on a switch is sent only when its word is 0; otherwise the widget keeps the state
    // it was created with.
    if (HGETI1(field, text_word::ECHO) == 0) kandor::UISTIN(widget, kNoEchoAttribute, 0);
    if (HGETI1(field, gadget_word::ACTIVE) == 0) kandor::UISTIN(widget, widget_property::SENSITIVE, 0);
    if (HGETI1(field, gadget_word::VISIBLE) == 0) kandor::UISTIN(widget, widget_property::MAPPED, 0);
    if (HGETI1(field, text_word::EDITABLE) == 0) kandor::UISTIN(widget, kFieldEditableAttribute, 0);
    const std::string tooltip = forms_string(field, gadget_string::TOOLTIP);
    if (!tooltip.empty()) static_cast<void>(kandor::UISTCH(widget, widget_text::TOOLTIP, tooltip));
    if (HGETI1(field, gadget_word::CONTROLLED) == 1) FZGCOR(field);
}

}  // namespace krv
