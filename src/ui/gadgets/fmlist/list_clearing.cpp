// Clearing a list's selection or the whole list, and the forms core's clear
// of any gadget.
#include <vector>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmlist/list_storage.h"
#include "ui/gadgets/fmtextpane/text_pane.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

using namespace list_storage;


// Clears a list at two levels, the stored selection and the widget that shows it. FZCLLV chooses
// between emptying the whole list and clearing the selection, and VFLGCL adds text panes and marks
// the gadget as modified. For a single choice the old field is read first, because FCLLSD sets it
// to 0. An option gadget, or a list that may not have an empty selection, then falls back to field
// 1 instead of staying empty.
void clear_single(int32_t list) {
    const int32_t selected = HGETI1(list, list_word::SELECTION);
    FCLLSD(list, kClearSelection);
    const int32_t widget = live_widget(list);
    if (FISOPT(list)) {
        FSLLFD(list, 1);
        if (widget != 0) {
            kandor::UISTIN(widget, widget_property::VALUE, 0);
            HPUTI1(list, list_word::PICKED, 1);
        }
    } else if (!FQGLZS(list)) {
        FSLLFD(list, 1);
        if (widget != 0) {
            kandor::UISTLI(widget, 0, kItemSelected, 1);
            HPUTI1(list, list_word::PICKED, 1);
        }
    } else if (widget != 0 && selected > 0) {
        // Fields count from 1 and widget items from 0, so field 3 is item 2.
        kandor::UISTLI(widget, selected - 1, kItemSelected, 0);
    }
}

}  // namespace

void FZCLLV(int32_t list, int32_t mode) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FZCLLV");
    if (!is_list(list) || fields(list) == 0) return;
    if (mode != kClearSelection) {
        // FZLCLI runs while the element still has its fields; FCLLID then removes them.
        FZLCLI(list);
        FCLLID(list);
        return;
    }
    if (!is_multiple(list)) {
        clear_single(list);
        return;
    }
    if (const int32_t widget = live_widget(list); widget != 0) {
        // The selected fields are read from the element, so the widget items must be unmarked
        // before FCLLSD empties the selection.
        for (const int32_t field : list_selection(list)) kandor::UISTLI(widget, field - 1, kItemSelected, 0);
    }
    FCLLSD(list, kClearSelection);
}

// The result is 0 after a clear and 5 for any other gadget, which is then not marked as modified.
void VFLGCL(int32_t gadget, int32_t mode, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmlist/VFLGCL");
    result = 0;
    if (is_list(gadget)) {
        FZCLLV(gadget, mode);
    } else if (HQEXST(gadget) && HQTYPE(gadget) == forms_kind::TEXTPANE) {
        FCLTPV(gadget);
    } else {
        result = list_result::NOT_A_LIST;
        return;
    }
    VFGMOD(gadget);
}

}  // namespace krv
