#include "database/kernel/interface/current_element_calls.h"

#include "database/kernel/current_element/current_element.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"
#include "database/kernel/interface/schema_calls.h"

namespace krv {

void DGOTO(std::span<const int32_t, 2> reference) {
    db_call_frame(db_operation_index("DGOTO"), [&] { db4_set_ce_from_extref(reference, kDb4GoTo); });
}

void DRETUR() {
    db_call_frame(db_operation_index("DRETUR"), [] { db4_pop_ce_stack(); });
}

void DSAVE(int32_t& number) {
    db_call_frame(db_operation_index("DSAVE"), [&] { db4_save_ce_stack(number); });
}

void DRESTO(int32_t number) {
    db_call_frame(db_operation_index("DRESTO"), [&] { db4_restore_saved_stack(number); });
}

void DDEST(int32_t number) {
    db_call_frame(db_operation_index("DDEST"), [&] { db4_destroy_given_stack(number); });
}

void DQNSTK(int32_t& number) {
    db_call_frame(db_operation_index("DQNSTK"), [&] { db4_get_nstacks_in_use(number); });
}

void DSWIT(int32_t dbno) {
    db_call_frame(db_operation_index("DSWIT"), [&] { db4_switch_db(dbno); });
}

void DSWOLD(int32_t dbno, int32_t extno, int32_t sesno) {
    db_call_frame(db_operation_index("DSWOLD"), [&] { db4_switch_to_old_db_block(dbno, extno, sesno); });
}

void DSWBCK(int32_t dbno) {
    db_call_frame(db_operation_index("DSWBCK"), [&] { db4_switch_to_original_db_block(dbno); });
}

void DGETNO(int32_t& number) {
    db_call_frame(db_operation_index("DGETNO"), [&] { number = db4_get_current_dbno(); });
}

int32_t db_go_to_element(std::span<const int32_t, 2> reference) {
    return db_value_call(db_operation_index("db_go_to_element"),
                         [&] { db4_set_ce_from_extref(reference, kDb4GoTo); });
}

int32_t db_return() {
    return db_value_call(db_operation_index("db_return"), [] { db4_pop_ce_stack(); });
}

int32_t db_save_stack(int32_t& number) {
    return db_value_call(db_operation_index("db_save_stack"), [&] { db4_save_ce_stack(number); });
}

int32_t db_restore_stack(int32_t number) {
    return db_value_call(db_operation_index("db_restore_stack"), [&] { db4_restore_saved_stack(number); });
}

int32_t db_destroy_stack(int32_t number) {
    return db_value_call(db_operation_index("db_destroy_stack"), [&] { db4_destroy_given_stack(number); });
}

bool db_switch_db(int32_t number) {
    return db_value_call(db_operation_index("db_switch_db"), [&] { db4_switch_db(number); }) == 1;
}

int32_t db_switch_to_old_session(int32_t dbno, int32_t extno, int32_t sesno) {
    return db_value_call(db_operation_index("db_switch_to_old_session"),
                         [&] { db4_switch_to_old_db_block(dbno, extno, sesno); });
}

int32_t db_switch_to_current_session(int32_t dbno) {
    return db_value_call(db_operation_index("db_switch_to_current_session"),
                         [&] { db4_switch_to_original_db_block(dbno); });
}

int32_t db_get_current_dbno(int32_t& number) {
    return db_value_call(db_operation_index("db_get_current_dbno"), [&] { number = db4_get_current_dbno(); });
}

}  // namespace krv
