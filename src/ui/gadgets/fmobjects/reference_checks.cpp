// Whether an object may be used: an object that a copy bound to a form is
// refused once that form's own object is gone.
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"

namespace krv {
namespace {

// Off only in the tests that compare the direct read with the entries'.
bool members_read_directly = true;

// Every forms object method asks this first: where nothing would be traced
// or reported, the check and the element are read straight from the
// object's members, the object looked up once. False, with nothing done,
// sends the caller the way of the entries, which report what is wrong.
bool read_checked_element(int32_t token, int32_t& element) {
    if (!members_read_directly || zek_tracing() || trace_flag<kFormsFlag>() != 0) return false;
    const ZEKVariable* object = zek_object_quiet(token);
    if (object == nullptr) return false;
    if (FZCHKQ()) {
        const ZEKVariable* refer = zek_set_member_quiet(*object, "REFER", zek_type::boolean);
        if (refer == nullptr) return false;
        if (refer->boolValue()) {
            const ZEKVariable* form = zek_set_member_quiet(*object, "FTKN", zek_type::real);
            if (form == nullptr || !ZEKLIV(handle_of(form->realValue()))) return false;
        }
    }
    const ZEKVariable* handle = zek_set_member_quiet(*object, "ELT", zek_type::real);
    if (handle == nullptr) return false;
    element = handle_of(handle->realValue());
    return true;
}

}  // namespace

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

void forms_set_members_read_directly(bool on) { members_read_directly = on; }

int32_t checked_element(int32_t token, int32_t& element) {
    element = 0;
    if (read_checked_element(token, element)) return 0;
    if (const int32_t refused = FZOBOK(token); refused != 0) return refused;
    object_element(token, element);
    return 0;
}

}  // namespace krv
