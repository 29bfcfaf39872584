#include "database/kernel/interface/mark_calls.h"

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/operation_names.h"

namespace krv {
namespace {

constexpr int32_t kTableNotServed = 568;

}  // namespace

int32_t db_set_mark() {
    return db_value_call(db_operation_index("db_set_mark"), [] { db5_set_mark(); });
}

int32_t db_undo() {
    return db_value_call(db_operation_index("db_undo"), [] { db5_move_to_adjacent_mark(kDb5MarkBack); });
}

int32_t db_redo() {
    return db_value_call(db_operation_index("db_redo"), [] { db5_move_to_adjacent_mark(kDb5MarkForward); });
}

int32_t db_clear_mark() {
    return db_value_call(db_operation_index("db_clear_mark"), [] { db2_clear_mark(); });
}

int32_t db_has_db_been_changed_since_mark(int32_t dbno, int32_t& changed) {
    return db_value_call(db_operation_index("db_has_db_been_changed_since_mark"),
                         [&] { db2_has_db_been_changed_since_mark(dbno, changed); });
}

int32_t db_start_sys_table_mark_comp(int32_t dbno, int32_t table) {
    return db_value_call(db_operation_index("db_start_sys_table_mark_comp"), [&] {
        if (table != kDbIndexTable && table != kDbClaimTable) {
            db_set_error(kTableNotServed);
            return;
        }
        db5_start_tab_comp_between_marks(dbno, table);
    });
}

}  // namespace krv
