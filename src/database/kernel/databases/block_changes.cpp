// Making and removing database blocks.
#include <algorithm>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/block_table.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/sessions/bucket_users.h"

namespace krv {
namespace {

// The user tables that a session page lists.
bool read_user_tables(int32_t dbno, const Db2HeldPage& session, std::vector<Db2UserTable>& tables) {
    int32_t count = 0;
    if (!db2_user_table_count(dbno, session, count)) return false;
    tables.resize(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t at = db_session_page::kUserTables + i * db_session_page::kUserTableWords;
        tables[static_cast<std::size_t>(i)] = {session[at], session.pgid_at(at + 1)};
    }
    return true;
}

// The roots that a session page keeps are saved pages: one that names a
// temporary page would pass for work not saved yet.
bool roots_are_in_files(int32_t dbno, const table_roots& roots) {
    if (!db2_saved_page_is_in_file(dbno, roots.index_root, "index table root") ||
        !db2_saved_page_is_in_file(dbno, roots.claim_root, "claim table root")) {
        return false;
    }
    return std::all_of(roots.user_tables.begin(), roots.user_tables.end(), [&](const Db2UserTable& table) {
        return db2_saved_page_is_in_file(dbno, table.root, "user table root");
    });
}

// Direct update mode for the working file of a new block: new pages after
// the session's last page; pages from the lowest updatable one on changed in
// place.
bool enter_direct_mode(int32_t dbno, int32_t extno, int32_t sesno, int32_t open_mode,
                       int32_t next_session, int32_t access, const Db2HeldPage& header) {
    Db2PageId session_pgid{};
    if (!db2_get_session_pgid(dbno, extno, sesno, session_pgid)) return false;
    if (header.pgid_at(db_header::kNewestSessionPage) != session_pgid) {
        return db2_fail(kDb2NewestSessionMoved);
    }
    Db2HeldPage session;
    if (!session.read(dbno, session_pgid) || !db2_is_session_page(dbno, session, 0)) return false;
    const Db2PageId first_new{session[db_session_page::kLastPage] + 1,
                              session[db_session_page::kLastPage + 1]};
    Db2PageId lowest = header.pgid_at(db_header::kNewestSessionPage);
    const bool overwriting = access == kDbAccessOverwrite && open_mode != 0;
    if (next_session == 1) {
        lowest = first_new;
    } else if (overwriting) {
        const Db2PageId previous = session.pgid_at(db_session_page::kPreviousPage);
        lowest = {2, extno};
        if (previous[0] != -1) {
            Db2HeldPage before;
            if (!before.read(dbno, previous) || !db2_is_session_page(dbno, before, 0)) return false;
            lowest = {before[db_session_page::kLastPage] + 1, extno};
        }
    }
    if (!db1_set_update_db_direct(dbno, extno, first_new, lowest)) return false;
    if (overwriting) db1_set_keep_incore_flag(dbno);
    return true;
}

// The memory trace of a block's first roots record and of every record that
// goes with the block.
constexpr std::size_t kRootsRecordBytes = 36;

void trace_roots_made(const table_roots& record) {
    db5_trace_malloc("db lookup table roots", kRootsRecordBytes, &record);
    if (!record.user_tables.empty()) {
        db5_trace_malloc("db lookup user tables list", record.user_tables.size() * sizeof(Db2UserTable),
                         record.user_tables.data());
    }
}

void trace_roots_released(const table_roots& record) {
    if (!record.user_tables.empty()) {
        db5_trace_free("db user tables list", record.user_tables.size() * sizeof(Db2UserTable),
                       record.user_tables.data());
    }
    db5_trace_free("db roots", kRootsRecordBytes, &record);
}

}  // namespace

bool db2_create_db_block(int32_t dbno, int32_t extno, int32_t sesno, int32_t open_mode,
                         int32_t main, int32_t next_session, int32_t direct) {
    const Db5Section section("2.1.2", "db2_create_db_block");
    if (main == 0 && db2_find_block(dbno, extno, sesno + next_session) != nullptr) {
        return db2_fail(kDb2AlreadyOpen);
    }
    Db2PageId session_pgid{};
    if (!db2_get_session_pgid(dbno, extno, sesno, session_pgid)) return false;
    Db2HeldPage header;
    Db2HeldPage session;
    if (!header.read(dbno, {kDbHeaderPage, extno})) return false;
    if (!session.read(dbno, session_pgid) || !db2_is_session_page(dbno, session, 0)) return false;

    table_roots first;
    first.index_root = session.pgid_at(db_session_page::kIndexRoot);
    first.claim_root = session.pgid_at(db_session_page::kClaimRoot);
    if (!read_user_tables(dbno, session, first.user_tables) || !roots_are_in_files(dbno, first)) return false;

    const int32_t index = db2_take_block_record();
    if (index < 0) return false;
    db_block& block = db2_state().dblu[static_cast<std::size_t>(index)];
    const int32_t access = header[db_header::kAccess] == kDbAccessControlled
                               ? kDbAccessUpdate
                               : header[db_header::kAccess];
    block.dbno = dbno;
    block.extno = extno;
    block.sesno = session[db_session_page::kSession] + next_session;
    // A multiwrite writer's block holds the session its work is based on,
    // negated.
    if (access == kDbAccessMultiwrite && open_mode == 1 && sesno == 0) block.sesno = -session[db_session_page::kSession];
    block.open_mode = open_mode;
    block.template_type = header[db_header::kTemplateType];
    block.access = access;
    block.main = main;
    block.header_word_7 = header[db_header::kWord7];
    block.header_word_95 = header[db_header::kClaimResetCount];
    block.next_reference = {-1, -1};
    if (main == 1 && open_mode == 1) {
        block.next_reference = access == kDbAccessMultiwrite
                                   ? std::array<int32_t, 2>{0, 0}
                                   : header.pgid_at(db_header::kNextReference);
    }
    block.current = 0;
    block.claim_checking = 1;
    block.chain.push_back(std::move(first));
    block.roots = block.chain.begin();
    trace_roots_made(*block.roots);
    db5_trace_blocks("Create db block for dbno %d, extno %d, sesno %d\n", dbno, extno, block.sesno);

    if (direct == 1 &&
        !enter_direct_mode(dbno, extno, sesno, open_mode, next_session, access, header)) {
        block = db_block{};
        return false;
    }
    if (main == 0) {
        for (db_block& other : db2_state().dblu) {
            if (other.in_use() && other.dbno == dbno) other.current = 0;
        }
        if (const db_block* opened = db2_find_main_block(dbno)) block.master_extno = opened->master_extno;
    }
    block.current = 1;
    return true;
}

bool db2_delete_db_block(int32_t dbno, int32_t extno, int32_t sesno) {
    const Db5Section section("2.1.6", "db2_delete_db_block");
    db5_trace_blocks("Delete db block for dbno %d, extno %d, sesno %d\n", dbno, extno, sesno);
    db_block* found = db2_find_block(dbno, extno, sesno);
    if (found == nullptr) {
        db_set_error(kDb2NoSuchBlock, "Dbno is %d", dbno);
        return false;
    }
    db_block& block = *found;
    const table_roots& roots = *block.roots;
    const auto temporary = [](const Db2PageId& pgid) { return pgid[1] == kDbTemporaryExtract; };
    const bool unsaved_tables =
        block.main == 1 &&
        (temporary(roots.index_root) ||
         std::any_of(roots.user_tables.begin(), roots.user_tables.end(),
                     [&](const Db2UserTable& table) { return temporary(table.root); }));
    if (unsaved_tables || (block.access == kDbAccessUpdate && temporary(roots.claim_root)) ||
        (block.access == kDbAccessOverwrite && db1_db_pages_are_updated(dbno))) {
        return db2_fail(kDb2UnsavedChanges);
    }
    if (block.access == kDbAccessMultiwrite && block.next_reference[0] > 0) {
        if (!db1_switch_mode(kDbModeExclusiveModify, dbno, extno)) return false;
        // The entry records how far the references went and is given back,
        // so that the next session of this slot, or anyone, can take it.
        const int32_t user = db5_control().user_number;
        const bool given_back =
            db2_update_page1_userid_or_ref(dbno, extno, block.next_reference, user, kDb2RecordBucketReference, true) &&
            db2_update_page1_userid_or_ref(dbno, extno, block.next_reference, user, kDb2FreeBucketEntry, false);
        if (!db1_switch_mode(kDbModeRead, dbno, extno) || !given_back) return false;
    }
    if (block.main == 0 && block.current == 1) {
        db_block* opened = db2_find_main_block(dbno);
        if (opened == nullptr) {
            db_set_error(kDb2NoSuchBlock, "Dbno is %d", dbno);
            return false;
        }
        opened->current = 1;
    }
    if (block.access == kDbAccessOverwrite && block.open_mode != 0) {
        db1_unset_keep_incore_flag();
        if (!db1_unset_update_db_direct(1)) return false;
    }
    for (const table_roots& record : block.chain) trace_roots_released(record);
    block = db_block{};
    return true;
}

bool db2_remove_db_incore_data(int32_t dbno) {
    const Db5Section section("2.1.7", "db2_remove_db_incore_data");
    bool any = false;
    std::vector<db_block>& table = db2_state().dblu;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i].in_use() || table[i].dbno != dbno) continue;
        any = true;
        const int32_t extno = table[i].extno;
        const bool writer = table[i].open_mode == 1 && table[i].access == kDbAccessUpdate;
        if (!db2_delete_db_block(dbno, extno, table[i].sesno)) return false;
        Db2HeldPage header;
        if (!header.read(dbno, {kDbHeaderPage, extno})) return false;
        if (writer) {
            header[db_header::kLastWriter] = 0;
            if (!header.write_in_place()) return false;
        }
    }
    if (!any) {
        db_set_error(kDb2NoSuchBlock, "Dbno is %d", dbno);
        return false;
    }
    return db1_unset_tokens_for_db(dbno);
}

}  // namespace krv
