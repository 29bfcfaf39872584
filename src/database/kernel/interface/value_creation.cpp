#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/database_files.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/operation_names.h"
#include "database/kernel/interface/value_files.h"
#include "database/kernel/pages/page_layout.h"

namespace krv {

int32_t db_create_master_db(int32_t dbno, int32_t token, int32_t extno, int32_t template_type,
                            int32_t access, std::span<const int32_t> array, int32_t n) {
    return db_value_call(db_operation_index("db_create_master_db"), [&] {
        db2_create_master(dbno, token, extno, -1, -1, template_type, access, array, n);
    });
}

int32_t db_create_new_master(int32_t dbno, int32_t token, int32_t extno, int32_t old_token,
                             int32_t old_extno, int32_t template_type,
                             std::span<const int32_t> array, int32_t n) {
    return db_value_call(db_operation_index("db_create_new_master"), [&] {
        db2_create_master(dbno, token, extno, old_token, old_extno, template_type,
                          kDbAccessMultiwrite, array, n);
    });
}

int32_t db_create_extract_db(int32_t dbno, int32_t parent_token, int32_t parent_extno,
                             int32_t parent_sesno, int32_t token, int32_t extno, int32_t variant,
                             std::span<const int32_t> array, int32_t n) {
    return db_value_call(db_operation_index("db_create_extract_db"), [&] {
        db2_create_extract(dbno, parent_token, parent_extno, parent_sesno, token, extno, variant,
                           array, n);
    });
}

int32_t db_insert_extract(int32_t dbno, int32_t token, int32_t extno, int32_t child) {
    return db_value_call(db_operation_index("db_insert_extract"),
                         [&] { db2_insert_extract(dbno, token, extno, child); });
}

int32_t db_set_nac_count(int32_t dbno, int32_t extno, int32_t token, int32_t value) {
    return db_value_call(db_operation_index("db_set_nac_count"), [&] {
        db2_modify_header_page(dbno, extno, token, kDbNacCountItem, value);
    });
}

int32_t db_restore_db() {
    return db_value_call(db_operation_index("db_restore_db"), [] { db2_restore_db(); });
}

}  // namespace krv
