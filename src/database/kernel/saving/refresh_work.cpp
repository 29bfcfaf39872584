// Bringing open databases up to the newest session saved in their files.
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/saving/saved_databases.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/saving/session_page_words.h"
#include "database/kernel/sessions/latest_valid_session.h"

namespace krv {
namespace {

namespace sp = db_session_page;

// Passed as the last field of the merge request, where a save passes 0.
constexpr int32_t kRefreshMode = 1;

bool refresh_one(const Db5SavedDatabase& database) {
    const int32_t dbno = database.dbno;
    const int32_t extno = database.extno;
    if (!db1_refresh(dbno, extno)) return false;
    // Pages of an overwrite database are changed in place, so copies read earlier may no longer
    // match the file.
    if (database.access == kDbAccessOverwrite) db1_lose_unlocked_pages(dbno, extno);
    const bool multiwrite = database.access == kDbAccessMultiwrite;
    const bool merges = multiwrite && database.open_mode == kDb2OpenWrite;
    // Databases opened for reading, and multiwrite ones opened for writing, go on to the newest
    // session. Others, such as an update database open for writing, stop here and keep their roots
    // with their unsaved work.
    if (database.open_mode != kDb2OpenRead && !merges) return true;
    int32_t latest = 0;
    int32_t current = 0;
    if (!db2_get_latest_valid_sesno(dbno, extno, 1, latest)) return false;
    if (!db2_get_db_int_att(dbno, kDbSelSession, current)) return false;
    // The session attribute can be negative, so its size is compared: -9 and 9 both match a latest
    // session of 9, and nothing more is needed.
    if (latest == (current < 0 ? -current : current)) return true;
    Db2PageId pgid{};
    if (!db2_get_session_pgid(dbno, extno, latest, pgid)) return false;
    Db2HeldPage session;
    if (!session.read(dbno, pgid, 1) || !db2_is_session_page(dbno, session, 0)) return false;
    if (multiwrite) {
        // The claim-list refresh may drop the frames of the file's pages:
        // no page is held through it.
        session.release();
        if (!db5_refresh_claim_list(dbno)) return false;
        // A reader takes its roots from the session page, so the page released above is read and
        // checked again. The merge is not handed the page and does without it.
        if (!merges && (!session.read(dbno, pgid, 1) || !db2_is_session_page(dbno, session, 0))) return false;
    }
    if (merges) {
        if (!db5_multiwrite_merge_work({dbno, 0, {}, 0, kRefreshMode})) return false;
        db4_remove_refs_on_temp_pages();
        return true;
    }
    // The cache keeps places read at the old session.
    db4_remove_refs_for_dbno(dbno);
    // The session number is set after the roots are taken. If taking them fails, the old number
    // stays, and a later refresh still sees a difference.
    return db5_take_session_roots(dbno, session, false) &&
           db2_set_db_int_att(dbno, kDbSelSession, session[sp::kSession]);
}

}  // namespace

bool db5_refresh_work(int32_t dbno) {
    const Db5Section section("5.4.7", "db5_refresh_work");
    db_raise_change_count(dbno);
    db5_empty_error_list();
    if (dbno == 0) dbno = db4_get_current_dbno();
    Db5Collection collected;
    // An empty collection is no error here, unlike in a save: the loop has nothing to do and the
    // call succeeds.
    if (!db5_collect_databases(dbno, collected, 1)) return false;
    if (!db4_destroy_stacks_for_db(dbno)) return false;
    if (!(collected.databases.size() == 1 && collected.any_overwrite)) db5_discard_mark_roots();
    // The first failure ends the loop; databases refreshed before it stay refreshed.
    for (const Db5SavedDatabase& database : collected.databases) {
        if (!refresh_one(database)) return false;
    }
    return true;
}

}  // namespace krv
