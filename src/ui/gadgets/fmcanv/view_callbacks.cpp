// The view's callbacks: run for its current input mode, for a finished
// cursor action, or a callback text given for a native event.
#include <string>

#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmcanv/view_element.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {


// Runs the text as the view's current callback with the reason.
int32_t run_for_view(int32_t view, std::string_view callback, std::string_view reason) {
    const int32_t element = forms_record().callback_element;
    FSTCBK(element, view, callback);
    return FEXCBK(element, reason);
}

// A current input mode with a callback of its own answers for itself; the
// view's callback answers for the others.
int32_t run_own_callback(int32_t view, std::string_view reason) {
    if (!has_view_words(view)) return 0;
    std::string callback = input_mode_callback(FQVPMD(view));
    if (callback.empty()) callback = forms_string(view, gadget_string::CALLBACK);
    if (trim_right(callback).empty()) return 0;
    return run_for_view(view, callback, reason);
}

}  // namespace

int32_t FEXVCB(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FEXVCB");
    const int32_t mode = FQVPMD(view);
    const std::string name = mode != 0 ? forms_string(mode, input_mode_string::NAME) : std::string();
    return run_own_callback(view, trim_right(std::string_view(name).substr(0, kViewNameLength)));
}

int32_t FEXVCA(int32_t view, std::string_view reason) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FEXVCA");
    return run_own_callback(view, reason);
}

int32_t FEXVNC(int32_t view, std::string_view callback) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FEXVNC");
    if (callback.empty() || !has_view_words(view)) return 0;
    return run_for_view(view, callback, "NATIVE");
}

}  // namespace krv
