// A user's pick on a list widget or an option item: the selection follows
// and the list's callback runs with the reason.
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmlist/list_storage.h"
#include "ui/gadgets/gadget_events.h"

namespace krv {
namespace {

using namespace list_storage;

// Turns a user's pick on a widget into the list's stored selection and then runs the list's
// callback. FUSLIS serves list widgets, where the widget's value tells the row, and FUSOPT serves
// option gadgets, where the item element carries the field number. Both record the picked field
// and change the selection before the callback, so the callback sees the new state. Their result
// is what the callback returns, or 0 when none runs.
constexpr int32_t kSelected = 4;
constexpr int32_t kUnselected = 5;
constexpr int32_t kItemField = 3;

// A callback text that is empty or all blanks means there is nothing to run. Otherwise the
// callback element from the forms record is filled for this list and executed with the reason.
int32_t run_callback(int32_t list, std::string_view reason) {
    const std::string callback(trim_right(forms_string(list, gadget_string::CALLBACK)));
    if (callback.empty()) return 0;
    const int32_t element = forms_record().callback_element;
    FSTCBK(element, list, callback);
    return FEXCBK(element, reason);
}

}  // namespace

int32_t FUSLIS(int32_t list, int32_t code) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FUSLIS");
    if ((code != kSelected && code != kUnselected) || !is_list(list)) return 0;
    const int32_t widget = forms_word(list, gadget_word::WIDGET);
    // The widget counts rows from 0 and the list counts fields from 1, so value 2 is field 3.
    const int32_t picked = (widget != 0 ? kandor::UIGTIN(widget, widget_property::VALUE) : 0) + 1;
    HPUTI1(list, list_word::PICKED, picked);
    // In a multiple-choice list both codes change the selection, and both go on to the callback.
    if (is_multiple(list)) {
        if (code == kSelected) {
            FSLLFD(list, picked);
        } else {
            FUNLFD(list, picked);
        }
    } else if (code == kSelected) {
        // Picking a multi-column list's selected row again is no new choice.
        if (FQGLMC(list) && HGETI1(list, list_word::SELECTION) == picked) return 0;
        FSLLFD(list, picked);
    } else {
        // In a single-choice list an unselect empties the selection only if the list may have
        // none. No callback runs either way, so the reason UNSELECT comes from multiple-choice
        // lists alone.
        if (FQGLZS(list)) FUNLFD(list, picked);
        return 0;
    }
    return run_callback(list, code == kSelected ? "SELECT" : "UNSELECT");
}

int32_t FUSOPT(int32_t list, int32_t code, int32_t item) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FUSOPT");
    if (code != kSelected || !is_list(list) || fields(list) == 0 || !HQEXST(item)) return 0;
    // The field comes from the item element, since each option field has an item of its own.
    const int32_t field = forms_word(item, kItemField);
    HPUTI1(list, list_word::PICKED, field);
    FSLLFD(list, field);
    return run_callback(list, "SELECT");
}

}  // namespace krv
