/*
 * A failed save or restore leaves no kernel error behind, and a failed save also turns the restore
 * off.
 */
#include "database/kernel/interface/stack_guard.h"

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"

DB_StackGuard::DB_StackGuard() {
    saved_ = krv::db_save_stack(number_) != 0;
    if (!saved_) krv::db_clear_error();
}

DB_StackGuard::~DB_StackGuard() {
    if (saved_ && krv::db_restore_stack(number_) == 0) krv::db_clear_error();
}
