// The steps that every merge operation of this folder shares.
#include "database/kernel/merge/merge_steps.h"

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/sessions/session_files.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {

bool db5_tables_of(int32_t dbno, bool skip_system, std::vector<Db5Table>& tables) {
    int32_t table = -1;
    int32_t position = -1;
    Db5Ref root{};
    while (db2_get_next_table(dbno, table, root, position)) {
        if (table == kDbClaimTable || (skip_system && table == kDbIndexTable)) continue;
        tables.push_back({table, root});
    }
    return db_last_error() == 0;
}

bool db5_set_root(int32_t dbno, int32_t table, const Db5Ref& root) {
    if (db2_set_db_table_root(dbno, table, root)) return true;
    return db5_took_error(kDb2NoSuchTable) && db2_set_new_db_table_root(dbno, table, root);
}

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

bool db5_walk_index_changes(const std::function<bool(const Db5IndexChange&)>& visit) {
    const Db5MergeContext& context = db5_merge_context();
    Db5Ref working_root{};
    Db5Ref base_root{};
    if (!db5_version_root(context.working, kDbIndexTable, working_root) ||
        !db5_version_root(context.base, kDbIndexTable, base_root) ||
        !db3_start_table_compare(context.dbno, base_root, working_root, 1)) {
        return false;
    }
    for (;;) {
        Db5IndexChange change;
        int32_t key_size = 2;
        int32_t base_size = 2;
        int32_t working_size = 2;
        bool going = db3_get_next_difference(change.reference, key_size, change.base_address, base_size,
                                             change.working_address, working_size, change.kind);
        if (going && change.kind == kDb3NoMoreDifferences) break;
        if (going) going = visit(change);
        if (!going) {
            const Db2FirstError cause;
            db3_end_table_compare();
            return false;
        }
    }
    db3_end_table_compare();
    return true;
}

}  // namespace krv
