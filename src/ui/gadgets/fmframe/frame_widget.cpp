// A frame's widget: a titled box of the frame's laid-out size.
#include <array>
#include <cmath>
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmframe/frame_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {

// Builds the box on screen for a frame whose layout is finished, turning its size in characters
// and lines into the toolkit's units. The widget's handle is kept in the gadget, and placement,
// sensitivity and visibility are applied to it afterwards. Status is 0 on every path, so a frame
// that got no widget shows only by the 0 in its WIDGET word.
void FZBFRA(int32_t gadget, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmframe/FZBFRA");
    status = 0;
    if (!HQEXST(gadget)) return;
    const std::string tag = forms_string(gadget, gadget_string::TAG);
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(gadget, parent, x, y);
    const LayoutMetrics m = layout_metrics();
    // This is the laid-out width, not the requested one in frame_word::WIDTH. It is rounded to the
    // nearest whole unit: 10.5 characters of 7 units each make 73.5, which becomes 74.
    const auto width = static_cast<int32_t>(std::lround(m.character_width * HGETRF(gadget, gadget_word::WIDTH)));
    const auto height = static_cast<int32_t>(std::lround(m.line_height * HGETRF(gadget, gadget_word::HEIGHT)));
    // The toolkit draws a tabset's pages as tabs.
    const int32_t flag = FQGFRT(gadget) == frame_type::kTabset ? 1 : 0;
    const int32_t widget = kandor::UIAFRM(parent, gadget, toolkit_name(gadget), x,
                                          y, width, height, tag, flag);
    HPUTI1(gadget, gadget_word::WIDGET, widget);
    // The handle has been stored by now, so the gadget holds 0 and none of the settings below go
    // to a widget that does not exist.
    if (widget == 0) return;
    set_widget_placement(gadget, widget);
    if (HGETI1(gadget, gadget_word::ACTIVE) == 0) kandor::UISTIN(widget, widget_property::SENSITIVE, 0);
    if (HGETI1(gadget, gadget_word::VISIBLE) == 0) kandor::UISTIN(widget, widget_property::MAPPED, 0);
    if (HGETI1(gadget, gadget_word::CONTROLLED) == 1) FZGCOR(gadget);
}

}  // namespace krv
