// Quitting the work of databases open for writing: every table goes back to
// its root of the last saved session.
#include <array>
#include <limits>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/saving/failed_saves.h"
#include "database/kernel/saving/saved_databases.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/sessions/session_files.h"
#include "database/kernel/sessions/session_values.h"

namespace krv {
namespace {

// Each table changed since the last save takes its root of then; a table
// that did not exist then goes, and the walk starts again without it.
bool restore_saved_roots(const Db5SavedDatabase& database) {
    const int32_t dbno = database.dbno;
    const bool multiwrite = database.access == kDbAccessMultiwrite;
    int32_t saved = 0;
    // The multiwrite work's base session, or the update work's last one.
    if (!db2_get_current_session_num(dbno, saved)) return false;
    // After a failed save, roots on permanent pages may be unsaved work too.
    const bool every_table = db5_failed_save_unsettled(dbno);
    int32_t table = -1;
    int32_t position = -1;
    std::array<int32_t, 2> root{};
    while (db2_get_next_table(dbno, table, root, position)) {
        if (multiwrite && table == kDbClaimTable) continue;
        if (!every_table && root[kDbPgidExtract] != kDbTemporaryExtract) continue;
        std::array<int32_t, 2> old_root{};
        int32_t size = 2;
        if (db2_get_session_arr_att(dbno, database.extno, saved, table, old_root, size)) {
            if (!db2_set_db_table_root(dbno, table, old_root)) return false;
            continue;
        }
        if (db_last_error() != kDb2NoSuchTable) return false;
        db_set_error(0);
        if (!db2_remove_db_table_root(dbno, table)) return false;
        table = -1;
    }
    return db_last_error() == 0;
}

}  // namespace

bool db5_quit(int32_t dbno) {
    const Db5Section section("5.4.5", "db5_quit");
    if (dbno == 0) dbno = db4_get_current_dbno();
    Db5Collection collected;
    if (!db5_collect_databases(dbno, collected)) return false;
    if (collected.databases.empty()) return true;
    if (!db4_destroy_stacks_for_db(dbno)) return false;
    if (!(collected.databases.size() == 1 && collected.any_overwrite)) db5_discard_mark_roots();
    for (const Db5SavedDatabase& database : collected.databases) {
        if (database.access == kDbAccessOverwrite) {
            db1_lose_pages(database.dbno, database.extno, 0, std::numeric_limits<int32_t>::max());
            continue;
        }
        if (database.access == kDbAccessMultiwrite && !db5_multiwrite_quit(database.dbno)) return false;
        if (!restore_saved_roots(database)) return false;
        db5_settle_failed_saves(database.dbno);
    }
    db4_remove_refs_on_temp_pages();
    db4_init_element_page();
    return true;
}

bool db5_suspend_db(int32_t dbno) {
    const Db5Section section("5.4.8", "db5_suspend_db");
    if (dbno == 0) dbno = db4_get_current_dbno();
    if (db2_there_are_aux_db_blocks(dbno)) {
        db_set_error(kDb5OldSessionBlocks);
        return false;
    }
    if (!db4_destroy_stacks_for_db(dbno)) return false;
    db4_remove_refs_for_dbno(dbno);
    return db2_suspend_db(dbno);
}

}  // namespace krv
