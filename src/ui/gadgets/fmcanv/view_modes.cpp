// Input modes of a view: found by name in its dictionary, the default one
// started by its callback, and the current one changed with the
// application told of the change.
#include <span>

#include "language/macro/macro_errors.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmcanv/view_element.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// A default callback this short names no input mode.
constexpr std::size_t kShortestDefault = 2;

}  // namespace

bool FCHVIN(int32_t view, std::string_view name, int32_t& mode, int32_t& entry) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FCHVIN");
    mode = 0;
    entry = 0;
    if (view == 0 || !HQEXST(view) || name.empty()) return false;
    const int32_t dictionary = HGETI1(view, gadget_word::DICTIONARY);
    if (dictionary == 0 || !HQEXST(dictionary)) return false;
    bool found = false;
    int32_t p = 0;
    int32_t value = 0;
    FZFNDY(dictionary, narrow<int32_t>(name.size()), name, found, p, value);
    std::array<int32_t, 5> fields{};
    if (!found || FZGDYB(dictionary, p, fields) != dictionary_entry::INMODE) return false;
    mode = fields[0];
    entry = p;
    return true;
}

void FSLVDF(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSLVDF");
    if (!has_view_words(view)) return;
    const std::string callback = forms_string(view, view_string::DEFAULT_CALL);
    if (callback.size() < kShortestDefault) {
        FSLVIN(view, 0);
        return;
    }
    const int32_t element = forms_record().callback_element;
    FSTCBK(element, view, callback);
    if (const int32_t error = FEXACT(element, "INIT"); error != 0) ZEKOPE(error);
}

void FSLVIN(int32_t view, int32_t mode) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FSLVIN");
    if (!has_view_words(view)) return;
    FVHNDL(view_action::MODE_FINISHED, view, 0);
    HPUTI1(view, view_word::INMODE, mode);
    FVHNDL(view_action::MODE_STARTED, view, 0);
}

}  // namespace krv
