// A toggle's widget: its tag or pixmaps, its state and the common settings.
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
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmtoggle/toggle_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The toolkit's pixmap slots: plain, selected and greyed out.
constexpr std::array<int32_t, 3> kPixmapSlots{'X', 'Z', 'Y'};

// A toggle stands lower than a button of the same row by half the
// difference of their heights, so that their texts line up.
int32_t centring_offset() {
    const WorkstationRecord& w = workstation_record();
    const float button = adjustment(w, MeasuredWidget::text_button).vertical;
    const float toggle = adjustment(w, MeasuredWidget::toggle).vertical;
    return static_cast<int32_t>(button - toggle) / 2;
}

}  // namespace

void FZBTOG(int32_t gadget, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmtoggle/FZBTOG");
    status = 0;
    if (!HQEXST(gadget)) return;
    const std::string tag = forms_string(gadget, gadget_string::TAG);
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(gadget, parent, x, y);
    y += centring_offset();
    const int32_t widget = kandor::UIATOG(parent, gadget, toolkit_name(gadget), x, y, tag);
    HPUTI1(gadget, gadget_word::WIDGET, widget);
    if (widget == 0) return;
    set_widget_placement(gadget, widget);
    kandor::UISTIN(widget, widget_property::VALUE, toggle_is_on(gadget) ? 1 : 0);
    if (HGETI1(gadget, toggle_word::PIXMAP) == 1) {
        for (std::size_t i = 0; i < kPixmapSlots.size(); ++i) {
            const std::string file = forms_string(gadget, toggle_string::FIRST_PIXMAP + static_cast<int32_t>(i));
            // A name of one character is the definition's placeholder.
            if (file.size() <= 1) continue;
            if (const int32_t loaded = FDFPXS(widget, file, kPixmapSlots[i]); loaded > 0) status = loaded;
        }
    }
    set_widget_flags(gadget, widget);
    if (HGETI1(gadget, gadget_word::CONTROLLED) == 1) FZGCOR(gadget);
}

}  // namespace krv
