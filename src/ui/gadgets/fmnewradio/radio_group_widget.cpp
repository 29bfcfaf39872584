// A radio group's widget and its buttons.
#include <cmath>
#include <string>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/forms_containers.h"
#include "ui/gadgets/fmnewradio/radio_group.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The toolkit's spacing between a group's buttons, in pixels.
constexpr int32_t kButtonSpacing = 22;

}  // namespace

// Creates the group's widget first, then its settings and placement, then the buttons, and then
// the selection. The status stays 0 on each path, so a widget that could not be made shows in the
// group's widget word, not in the status.
void FZBNRG(int32_t group, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmnewradio/FZBNRG");
    status = 0;
    if (!HQEXST(group) || HQTYPE(group) != forms_kind::RGROUP) return;
    const std::string title = forms_string(group, gadget_string::TAG);
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(group, parent, x, y);
    const bool horizontal = HGETI1(group, rgroup_word::DIRECTION) == rgroup_word::HORIZONTAL;
    // A direction other than horizontal is passed on as vertical, whatever number FSGRGD stored.
    const int32_t widget = kandor::UIARDG(parent, group, toolkit_name(group), x, y, title,
                                          horizontal ? rgroup_word::HORIZONTAL : rgroup_word::VERTICAL);
    // Stored before the test, so a failed creation leaves 0 in the word, which FZBLRB takes as
    // having nothing to build into.
    HPUTI1(group, gadget_word::WIDGET, widget);
    if (widget == 0) return;
    const WorkstationRecord& w = workstation_record();
    const float unit = horizontal ? w.character_width : w.line_height;
    // Adding 0.5 before cutting off the fraction rounds to the nearest pixel: a spacing of 1.5
    // lines of 15 pixels is 22.5 and becomes 23. This holds for values from 0 up, which FSGRGS
    // ensures.
    kandor::UISTIN(widget, kButtonSpacing,
                   static_cast<int32_t>(std::trunc(HGETRF(group, rgroup_word::SPACING) * unit + 0.5F)));
    set_widget_placement(group, widget);
    FZBLRB(group);
    // Needs the widget word set above; it shows the selection as a number counted from 0, one less
    // than the stored one.
    FZUPRG(group);
    set_widget_flags(group, widget);
    if (HGETI1(group, gadget_word::CONTROLLED) == 1) FZGCOR(group);
}

void FZBLRB(int32_t group) {
    const RoutineTrace<kFormsFlag> trace("fmnewradio/FZBLRB");
    const int32_t widget = forms_word(group, gadget_word::WIDGET);
    if (widget == 0) return;
    const int32_t buttons = forms_word(group, rgroup_word::BUTTONS);
    const int32_t count = forms_word(buttons, container_word::COUNT);
    const std::string name = toolkit_name(group);
    std::string tag;
    // Buttons are created in container order, since selections are matched to the toolkit by
    // position: container button 3 is toolkit value 2.
    for (int32_t k = 1; k <= count; ++k) {
        static_cast<void>(FZCGTS(buttons, k, rgroup_button::TAG, tag));
        static_cast<void>(FZCPTI(buttons, k, rgroup_button::WIDGET, kandor::UIARDB(widget, group, name, tag)));
    }
}

}  // namespace krv
