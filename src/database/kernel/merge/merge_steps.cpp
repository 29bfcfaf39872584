// The steps that every merge operation of this folder shares.
#include "database/kernel/merge/merge_steps.h"

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {

bool db5_took_error(int32_t code) {
    if (db_last_error() != code) return false;
    db_set_error(0);
    return true;
}

bool db5_version_root(const Db5Version& version, int32_t table, Db5Ref& root) {
    return db5_make_version_current(version) && db2_get_db_table_root(db5_merge_context().dbno, table, root);
}

bool db5_ce_setting(int32_t code, Db5Ref& value) {
    int32_t count = 0;
    value = {};
    return db4_get_ce_settings(code, value, count);
}

bool db5_go_to_in(const Db5Version& version, std::span<const int32_t, 2> reference) {
    return db5_make_version_current(version) && db4_set_ce_from_extref(reference, kDb4GoTo);
}

bool db5_change_quietly(int32_t table, std::span<const int32_t> key, std::span<const int32_t> data,
                        int32_t operation) {
    return db3_change_table_entry(table, db5_merge_context().dbno, key, data, operation, 1);
}

}  // namespace krv
