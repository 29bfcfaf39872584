// Saving the work of databases open for writing as new sessions of their
// files.
#include <array>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/pages/page_journal.h"
#include "database/kernel/saving/failed_saves.h"
#include "database/kernel/saving/saved_databases.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/saving/session_page_words.h"
#include "database/kernel/sessions/bucket_users.h"

namespace krv {
namespace {

namespace sp = db_session_page;

// The file's page 0 and the newest session page it names, which must be a
// session page.
bool read_newest(int32_t dbno, int32_t extno, Db2HeldPage& header, Db2HeldPage& newest) {
    if (!header.read(dbno, {kDbHeaderPage, extno})) return false;
    Db2PageId pgid{};
    if (!db2_newest_session_pgid(dbno, extno, header.words(), pgid)) return false;
    if (!newest.read(dbno, pgid)) return false;
    if (newest[sp::kKind] != kDbSessionPageKind) {
        db_consistency_error("5SW:Page is not a session page (is page type %d)", newest[sp::kKind]);
        return false;
    }
    return true;
}

// wanted: the database has work to save, or a session number asks for a
// save all the same; its file is then held for writing alone.
bool take_for_saving(const Db5SavedDatabase& database, int32_t sesno, bool& wanted) {
    bool changed = false;
    if (!db5_is_db_changed(database.dbno, changed)) return false;
    wanted = changed || sesno != 0;
    return !wanted || db1_switch_mode(kDbModeExclusiveModify, database.dbno, database.extno);
}

// A table's changed pages; the table takes its new root even when a write
// failed, since the root page has its new place then too.
bool write_table(int32_t dbno, int32_t table, const std::array<int32_t, 2>& root) {
    std::array<int32_t, 2> new_root{};
    const bool written = db5_write_changed_table_pages(root, dbno, new_root);
    if (new_root == root) return written;
    const Db2FirstError cause;
    return db2_set_db_table_root(dbno, table, new_root) && written;
}

// The tables' changed pages, the index table first, each given its new root.
bool write_tables(int32_t dbno) {
    std::array<int32_t, 2> root{};
    if (!db2_get_db_table_root(dbno, kDbIndexTable, root)) return false;
    if (!write_table(dbno, kDbIndexTable, root)) return false;
    int32_t table = -1;
    int32_t position = -1;
    while (db2_get_next_table(dbno, table, root, position)) {
        if (table == kDbIndexTable || root[kDbPgidExtract] != kDbTemporaryExtract) continue;
        if (!write_table(dbno, table, root)) return false;
    }
    return db_last_error() == 0;
}

// A save of an update database: appends the work after the newest session's
// last page and commits it through page 0.
bool save_update(const Db5SavedDatabase& database, int32_t sesno, std::span<const int32_t> comment,
                 int32_t primary_flag) {
    const int32_t dbno = database.dbno;
    const int32_t extno = database.extno;
    bool wanted = false;
    if (!take_for_saving(database, sesno, wanted)) return false;
    if (!wanted) return true;
    Db5FileSwitch file(dbno, extno, kDbModeModify);

    Db5SessionPageValues values;
    int32_t committed_next = 0;
    {
        Db2HeldPage header;
        Db2HeldPage newest;
        if (!read_newest(dbno, extno, header, newest)) return false;
        int32_t current = 0;
        if (!db2_get_db_int_att(dbno, kDbSelSession, current)) return false;
        if (current != newest[sp::kSession] + 1) {
            db_consistency_error("5SW:Sesno pointed to by page0 is %d,but sesno being created is %d\n",
                                 newest[sp::kSession], current);
            return false;
        }
        committed_next = newest[sp::kLastPage] + 1;
        values.linked_session = newest[sp::kLinkedSession];
        values.previous_session = newest[sp::kSession];
    }
    values.primary_flag = primary_flag;
    values.base_mode = 1;

    const int32_t first = db5_first_new_page(dbno, extno, committed_next);
    if (!db1_set_update_db_direct(dbno, extno, std::array<int32_t, 2>{first, extno},
                                  std::array<int32_t, 2>{committed_next, extno})) {
        return false;
    }
    std::array<int32_t, 2> index_root{};
    const Db5Control& control = db5_control();
    const std::span<const int32_t> user(control.user_name.data(), static_cast<std::size_t>(control.user_name_words));
    int32_t current = 0;
    const bool saved = db2_get_db_table_root(dbno, kDbIndexTable, index_root) &&
                       db5_write_changed_element_pages(dbno, index_root) && write_tables(dbno) &&
                       db2_get_db_int_att(dbno, kDbSelSession, current) &&
                       db5_create_session_page(dbno, sesno, user, comment, {}, values);
    if (!saved) {
        const Db2FirstError cause;
        // Pages up to the last one given out belong to the unsaved work now.
        db5_note_failed_save(dbno, extno, db1_return_last_page() + 1);
        db1_unset_update_db_direct(0);
        db4_init_element_page();
        db4_remove_refs_on_temp_pages();
        return false;
    }
    db1_unset_update_db_direct(0);
    db5_settle_failed_saves(dbno);
    if (!db2_set_db_int_att(dbno, kDbSelSession, (sesno != 0 ? sesno : current) + 1)) return false;
    return file.give_back();
}

// A save of an overwrite database: its pages were changed in place; the
// session page and page 0 record the roots and the element page being
// filled.
bool save_overwrite(const Db5SavedDatabase& database) {
    const int32_t dbno = database.dbno;
    const int32_t extno = database.extno;
    int32_t open_mode = 0;
    if (!db2_get_db_int_att(dbno, kDbSelOpenMode, open_mode)) return false;
    if (open_mode != kDb2OpenShared) {
        Db2HeldPage header;
        Db2HeldPage newest;
        if (!read_newest(dbno, extno, header, newest)) return false;
        db1_set_update_flag_on_page(header.frame());
        db1_set_update_flag_on_page(newest.frame());
        std::array<int32_t, 2> root{};
        int32_t size = 2;
        newest[sp::kLastPage] = db1_return_last_page();
        if (!db2_get_db_arr_att(dbno, kDbSelIndexRoot, root, size)) return false;
        newest[sp::kIndexRoot] = root[0];
        if (!db2_get_db_arr_att(dbno, kDbSelClaimRoot, root, size)) return false;
        newest[sp::kClaimRoot] = root[0];
        if (!db5_put_user_tables(dbno, newest)) return false;
        std::array<int32_t, 2> filling{};
        int32_t free_words = 0;
        db4_get_nep_info(filling, free_words);
        header[db_header::kFillingPage] = filling[0];
        header[db_header::kFillingPage + 1] = filling[1];
        header[db_header::kFillingNextWord] = free_words;
        if (!db2_get_db_arr_att(dbno, kDbSelNextReference, root, size)) return false;
        header[db_header::kNextReference] = root[0];
        header[db_header::kNextReference + 1] = root[1];
        // Pages that went through the journal are synced in place already.
        bool synced = false;
        if (!db1_write_update_db_pages(synced)) return false;
        return (synced && !db1_journalled_writes_synced_as_before()) || db1_flush(dbno, extno);
    }
    return db1_write_update_db_pages() && db1_flush(dbno, extno);
}

// A save of a multiwrite database merges with what others saved meanwhile.
bool save_multiwrite(const Db5SavedDatabase& database, int32_t sesno, std::span<const int32_t> comment,
                     int32_t primary_flag) {
    const int32_t dbno = database.dbno;
    const int32_t extno = database.extno;
    bool wanted = false;
    if (!take_for_saving(database, sesno, wanted)) return false;
    if (!wanted) return true;
    Db5FileSwitch file(dbno, extno, kDbModeRead);
    std::array<int32_t, 2> next{};
    int32_t size = 2;
    if (!db2_get_db_arr_att(dbno, kDbSelNextReference, next, size)) return false;
    // Page 0 is read afresh: another user's save may have committed since.
    if (next[0] >= 1 &&
        !db2_update_page1_userid_or_ref(dbno, extno, next, db5_control().user_number, 1, true)) {
        return false;
    }
    if (!db5_refresh_claim_list(dbno)) return false;
    int32_t newest_session = 0;
    {
        Db2HeldPage header;
        Db2HeldPage newest;
        if (!read_newest(dbno, extno, header, newest)) return false;
        newest_session = newest[sp::kSession];
    }
    int32_t checking = 0;
    if (!db2_get_db_int_att(dbno, kDbSelClaimChecking, checking)) return false;
    if (checking != 0 && !db5_validate_claim_lists(dbno, extno, newest_session)) return false;
    if (!db5_multiwrite_merge_work({dbno, sesno, comment, primary_flag, 0})) return false;
    return file.give_back();
}

}  // namespace

bool db5_save_work(int32_t dbno, int32_t sesno, std::span<const int32_t> comment, int32_t primary_flag) {
    const Db5Section section("5.4.4", "db5_save_work");
    db_raise_change_count(dbno);
    db5_empty_error_list();
    if (dbno == -1 && sesno != 0) {
        db_set_error(kDb5SessionForAll);
        return false;
    }
    if (dbno == 0) dbno = db4_get_current_dbno();
    if (db2_there_are_aux_db_blocks(dbno)) {
        db_set_error(kDb5OldSessionBlocks);
        return false;
    }
    if (!db4_destroy_stacks_for_db(dbno)) return false;

    Db5Collection collected;
    // A database not open has nothing to save either.
    if (!db5_collect_databases(dbno, collected) && db_last_error() != kDb5NothingToSave) return false;
    if (collected.databases.empty()) {
        db_set_error(kDb5NothingToSave, "5SW:No dbs open in write mode to save");
        return false;
    }
    const bool one_overwrite = collected.databases.size() == 1 && collected.any_overwrite;
    if (!one_overwrite) db5_discard_mark_roots();

    for (const Db5SavedDatabase& database : collected.databases) {
        if (!collected.any_overwrite) db4_init_element_page();
        bool saved = false;
        switch (database.access) {
            case kDbAccessOverwrite: saved = save_overwrite(database); break;
            case kDbAccessMultiwrite: saved = save_multiwrite(database, sesno, comment, primary_flag); break;
            default: saved = save_update(database, sesno, comment, primary_flag); break;
        }
        if (!saved) return false;
    }

    const std::size_t count = collected.databases.size();
    if ((count > 1 && !collected.any_multiwrite) ||
        (count == 1 && !collected.left_out && !collected.any_multiwrite)) {
        db1_init_temp_pages();
    }
    db4_remove_refs_on_temp_pages();
    if (!collected.any_overwrite) db4_init_element_page();
    return true;
}

}  // namespace krv
