// A click on a toggle: its value follows, and its callback runs with the
// reason. A button of an old-style radio group also tells the group which
// of its toggles is selected, and is unselected silently when another one
// takes over.
#include <string>

#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fmtoggle/toggle_gadget.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr int32_t kSelect = 4;
constexpr int32_t kUnselect = 5;

// The value := the toggle's on or off value.
void switch_to(int32_t toggle, int32_t string) {
    const std::string value = forms_string(toggle, string);
    HPUTS1(toggle, gadget_string::VALUE, value, narrow<int32_t>(value.size()));
}

int32_t run_callback(int32_t toggle, std::string_view reason) {
    const std::string callback = forms_string(toggle, gadget_string::CALLBACK);
    if (trim_right(callback).empty()) return 0;
    const int32_t element = forms_record().callback_element;
    FSTCBK(element, toggle, callback);
    return FEXCBK(element, reason);
}

}  // namespace

int32_t FUSTOG(int32_t toggle, int32_t code) {
    const RoutineTrace<kFormsFlag> trace("fmtoggle/FUSTOG");
    if (!HQEXST(toggle) || HQTYPE(toggle) != forms_kind::TOGGLE) return 0;
    int32_t owner = 0;
    const bool in_radio = HQTREE(toggle, forms_tree::kParent, owner) && HQTYPE(owner) == forms_kind::RADIO;
    switch (code) {
        case kSelect: {
            switch_to(toggle, toggle_string::ON);
            if (in_radio) {
                int32_t index = -1;
                int32_t button = toggle;
                FRTTGP(owner, index, button);
                HPUTI1(owner, kind_word::GROUP_SELECTION, index);
            }
            return run_callback(toggle, "SELECT");
        }
        case kUnselect:
            switch_to(toggle, toggle_string::OFF);
            return in_radio ? 0 : run_callback(toggle, "UNSELECT");
        default: return 0;
    }
}

}  // namespace krv
