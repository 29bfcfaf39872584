#include "database/kernel/interface/mark_calls.h"

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"

namespace krv {

int32_t db_clear_mark() {
    return db_value_call(db_operation_index("db_clear_mark"), [] { db2_clear_mark(); });
}

int32_t db_has_db_been_changed_since_mark(int32_t dbno, int32_t& changed) {
    return db_value_call(db_operation_index("db_has_db_been_changed_since_mark"),
                         [&] { db2_has_db_been_changed_since_mark(dbno, changed); });
}

}  // namespace krv
