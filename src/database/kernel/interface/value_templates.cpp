#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"
#include "database/kernel/interface/value_files.h"

namespace krv {

int32_t db_open_template_db(int32_t template_type, int32_t token) {
    return db_value_call(db_operation_index("db_open_template_db"),
                         [&] { db2_open_template_db(template_type, token); });
}

int32_t db_close_template_db(int32_t template_type) {
    return db_value_call(db_operation_index("db_close_template_db"),
                         [&] { db2_close_template_db(template_type); });
}

int32_t db_get_template_header_info(int32_t token, int32_t item, int32_t& value) {
    return db_value_call(db_operation_index("db_get_template_header_info"),
                         [&] { db2_get_template_header_info(token, item, value); });
}

}  // namespace krv
