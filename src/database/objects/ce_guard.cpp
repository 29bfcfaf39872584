#include "database/objects/ce_guard.h"

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/current_element_reference.h"

DB_CEGuard::DB_CEGuard() {
    saved_ = krv::db_save_stack(number_) != 0;
    if (!saved_) krv::db_clear_error();
    reference_ = current_element_reference();
}

DB_CEGuard::~DB_CEGuard() {
    if (!saved_) return;
    if (krv::db_restore_stack(number_) == 0) {
        krv::db_clear_error();
        return;
    }
    if (reference_.isNull()) return;
    if (krv::db_go_to_element(std::span<const int32_t, 2>(reference_.asPointer(), 2)) == 0) krv::db_clear_error();
}
