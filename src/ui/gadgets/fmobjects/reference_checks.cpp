// Whether an object may be used: an object that a copy bound to a form is
// refused once that form's own object is gone.
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"

namespace krv {

FormsObjectsRecord& forms_objects_record() {
    static FormsObjectsRecord record;
    return record;
}

void FZCHKS(bool check) { forms_objects_record().check_references = check; }

bool FZCHKQ() { return forms_objects_record().check_references; }

int32_t FZOBOK(int32_t token) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZOBOK");
    if (!FZCHKQ()) return 0;
    bool refer = false;
    if (!ZEKGOB(token, "REFER", refer)) return forms_object_error(forms_object_message::NOTHING_REFERRED);
    if (!refer) return 0;
    int32_t form_token = 0;
    if (!object_form_token(token, form_token) || !ZEKLIV(form_token)) {
        return forms_object_error(forms_object_message::FORM_GONE);
    }
    return 0;
}

int32_t checked_element(int32_t token, int32_t& element) {
    element = 0;
    if (const int32_t refused = FZOBOK(token); refused != 0) return refused;
    object_element(token, element);
    return 0;
}

}  // namespace krv
