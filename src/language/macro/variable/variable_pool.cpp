// Records from the pool, their tokens and types.
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

// Takes records from the pool, gives them tokens and empty values, and hands them back. The sign
// of token_ tells a live record from a freed one: release_to_pool turns 57 into -57, and a record
// whose token is already negative is reported and not given again.
void zek_variable_precondition(int32_t check) { zek_fatal_error("PRECONDITION Failed", check, "variable"); }

ZEKVariable* ZEKVariable::getNewVariable() { return zek_engine_data().variables.take(); }

void ZEKVariable::issue(int32_t token) { issue(token, ++zek_engine_data().serial_counter); }

void ZEKVariable::set_other_type(int32_t code) {
    if (code < 0) zek_variable_precondition(1);
    // An object gets a member table at once but no definition, which has to be set afterwards.
    if (code >= zek_type::first_object) {
        value_.object = {nullptr, zek_engine_data().member_tables.take(), nullptr};
    } else if (code == zek_type::real || code == zek_type::string) {
        value_.text = TextValue{};
        wide_text_ = false;
    } else if (code == zek_type::boolean) {
        value_.boolean = false;
    } else if (code == zek_type::array) {
        value_.array.table.init();
        value_.array.iteration = -1;
    } else if (code == zek_type::reference) {
        value_.reference = {nullptr, 0, 0};
    }
    type_ = code;
}

void ZEKVariable::release_to_pool() {
    if (token_ < 0) {
        zek_set_reported_token(token_);
        zek_internal_error("ZEK FREEING A VARIABLE ALREADY ON FREE_LIST");
        return;
    }
    token_ = -token_;
    set_ = false;
    lvalue_ = true;
    undeletable_ = 0;
    owner_ = nullptr;
    next_ = nullptr;
    type_ = zek_type::untyped;
    value_.text = TextValue{};
    wide_text_ = false;
    // The fields are cleared before this, since the pool may hand the record out again once it has
    // it.
    zek_engine_data().variables.give(this);
}

}  // namespace krv
