// Whether a database or an extract of it has work that is not saved.
#include <algorithm>
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/saving/failed_saves.h"
#include "database/kernel/sessions/session_values.h"

namespace krv {
namespace {

// The saved session that the database's block rests on: a block open for
// writing (overwrite databases aside) works on the session after it.
bool resting_session(int32_t dbno, int32_t& sesno) {
    int32_t session = 0;
    int32_t open_mode = 0;
    int32_t access = 0;
    if (!db2_get_db_int_att(dbno, kDbSelSession, session) ||
        !db2_get_db_int_att(dbno, kDbSelOpenMode, open_mode) ||
        !db2_get_db_int_att(dbno, kDbSelAccess, access)) {
        return false;
    }
    // The sign of the session number is dropped first. A session of -8 open for writing rests on
    // 7; opened otherwise, or with overwrite access, it rests on 8.
    sesno = session < 0 ? -session : session;
    if (open_mode == 1 && access != kDbAccessOverwrite) sesno -= 1;
    return true;
}

}  // namespace

bool db5_is_db_changed(int32_t dbno, bool& changed) {
    const Db5Section section("5.1.5", "db5_is_db_changed");
    changed = false;
    int32_t access = 0;
    if (!db2_get_db_int_att(dbno, kDbSelAccess, access)) return false;
    // An unsettled failed save counts as unsaved work whatever the table roots say. The look-up is
    // given a real database number, so 0 is first turned into the current one.
    if (db5_failed_save_unsettled(dbno == 0 ? db4_get_current_dbno() : dbno)) {
        changed = true;
        return true;
    }
    int32_t table = -1;
    int32_t position = -1;
    std::array<int32_t, 2> root{};
    while (db2_get_next_table(dbno, table, root, position)) {
        // In a multiwrite database, list operations write claims to the file themselves, so a
        // claim table root alone does not count as unsaved work.
        if (table == kDbClaimTable && access == kDbAccessMultiwrite) continue;
        if (root[kDbPgidExtract] == kDbTemporaryExtract) {
            changed = true;
            return true;
        }
    }
    // The walk stops both at the last table and on a failure; the last error tells the two apart.
    return db_last_error() == 0;
}

bool db5_is_ext_changed(int32_t dbno, int32_t extno, bool& changed) {
    const Db5Section section("5.1.5a", "db5_is_ext_changed");
    changed = false;
    std::array<int32_t, 2> index_root{};
    int32_t size = 2;
    int32_t sesno = 0;
    if (!db2_get_db_arr_att(dbno, kDbSelIndexRoot, index_root, size)) return false;
    if (!resting_session(dbno, sesno)) return false;
    int32_t base = 0;
    if (!db2_get_session_int_att(dbno, extno, sesno, kDbBaseSessionItem, base)) return false;
    // Without a base session there is no earlier index to compare with, so the extract counts as
    // changed exactly when the current index root lies in it.
    if (base == 0) {
        changed = index_root[kDbPgidExtract] == extno;
        return true;
    }
    // Set ahead of the checks, so the early return for a root in another extract, or with an
    // extract number of 0 or less, already answers changed.
    changed = true;
    Db2PageId base_page{};
    if (!db2_get_session_pgid(dbno, extno, base, base_page)) return false;
    Db2HeldPage session;
    if (!session.read(dbno, base_page) || !db2_is_session_page(dbno, session, 0)) return false;
    const Db2PageId recorded = session.pgid_at(db_session_page::kIndexRoot);
    if (index_root[kDbPgidExtract] <= 0 || index_root[kDbPgidExtract] != recorded[kDbPgidExtract]) return true;
    session.release();
    Db2HeldPage before;
    Db2HeldPage now;
    if (!before.read(dbno, recorded) || !now.read(dbno, {index_root[0], index_root[1]})) return false;
    // Contents decide, not page numbers: if the index root moved from page 40 to page 95 of the
    // same extract with identical words, the answer is unchanged.
    changed = !std::equal(before.words().begin(), before.words().end(), now.words().begin());
    return true;
}

}  // namespace krv
