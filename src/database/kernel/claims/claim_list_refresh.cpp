// Re-reading the claim table that other processes change in place, and
// checking the user's claims against a saved session's before a save.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/claims/claim_table.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

namespace sp = db_session_page;

// The saved session the block's data reflect: a multiwrite writer's block
// holds it negated; a block of another database counts the session after it.
bool known_saved_session(int32_t dbno, int32_t access, int32_t& sesno) {
    if (!db2_get_db_int_att(dbno, kDbSelSession, sesno)) return false;
    sesno = access == kDbAccessMultiwrite ? std::abs(sesno) : sesno - 1;
    // Session 0 would name the newest.
    sesno = std::max(sesno, 1);
    return true;
}

// Drops the in-core copy of a page so that it is read from the file again;
// a copy that a caller holds locked stays, as freeing it would pull the page
// from under its holder.
void drop_unless_held(int32_t dbno, const Db2PageId& pgid) {
    int32_t locks = 0;
    DbPageBuffer words;
    if (db1_is_page_incore(dbno, pgid, locks, words) != 0 && locks == 0) db1_lose_given_page(dbno, pgid);
}

}  // namespace

bool db5_refresh_claim_list(int32_t dbno, int32_t extno, int32_t switch_mode) {
    const Db5Section section("5.2.8", "db5_refresh_claim_list");
    if (dbno == 0) dbno = db4_get_current_dbno();
    int32_t working = 0;
    int32_t access = 0;
    if (!db2_get_db_int_att(dbno, kDbSelExtract, working) || !db2_get_db_int_att(dbno, kDbSelAccess, access)) {
        return false;
    }
    const int32_t target = extno != 0 ? extno : working;
    const int32_t shared = access == kDbAccessMultiwrite && switch_mode == 1 ? 1 : 0;
    int32_t file = working;
    int32_t sesno = 0;
    if (!known_saved_session(dbno, access, sesno)) return false;
    Db2HeldPage header;
    Db2HeldPage session;
    // A chain of files is at most as long as there are extract numbers; a
    // longer one loops through damaged parent words.
    for (int32_t step = 0;; ++step) {
        if (step > kDbMaxExtract) return db2_fail(kDb2DamagedFile);
        Db2PageId pgid{};
        header.release();
        drop_unless_held(dbno, {kDbHeaderPage, file});
        if (!header.read(dbno, {kDbHeaderPage, file}, shared) ||
            !db2_header_is_sound(dbno, file, header.words()) ||
            !db2_get_session_pgid(dbno, file, sesno, pgid)) {
            return false;
        }
        drop_unless_held(dbno, header.pgid_at(db_header::kNewestSessionPage));
        if (!session.read(dbno, pgid, shared) || !db2_is_session_page(dbno, session, 0)) return false;
        if (header[db_header::kExtract] == target) break;
        if (header[db_header::kParent] == kDbNoParent) {
            db_set_error(kDb2BadExtract, "Extract is %d", target);
            return false;
        }
        file = header[db_header::kParent];
        sesno = session[sp::kLinkedSession];
    }
    const int32_t first = session.pgid()[0];
    session.release();
    Db2PageId newest_pgid{};
    Db2HeldPage newest;
    if (!db2_newest_session_pgid(dbno, target, header.words(), newest_pgid)) return false;
    if (target != working) drop_unless_held(dbno, newest_pgid);
    if (!newest.read(dbno, newest_pgid, shared) || !db2_is_session_page(dbno, newest, 0)) return false;
    const int32_t last = newest[sp::kLastPage];
    newest.release();
    header.release();
    return db5_drop_claim_pages(dbno, target, first, last);
}

bool db5_validate_claim_lists(int32_t dbno, int32_t extno, int32_t sesno) {
    const Db5Section section("5.4.4a", "db5_validate_claim_lists");
    int32_t working = 0;
    if (!db2_get_db_int_att(dbno, kDbSelSession, working)) return false;
    if (!db2_create_db_block(dbno, extno, sesno, 0, 0, 0, 0)) return false;
    const auto close = [&] {
        return db2_delete_db_block(dbno, extno, sesno) && db2_change_cur_db_block(dbno, extno, working);
    };
    const auto fail = [&] {
        const Db2FirstError cause;
        close();
        return false;
    };
    // The user's claims are collected first: looking each up makes the
    // other block current.
    std::vector<std::array<int32_t, 2>> claimed;
    const std::array<int32_t, 2> lowest{kDbLowKeyMarker, kDbLowKeyMarker};
    const auto collect = [&](Db5ClaimEntry& entry) {
        claimed.push_back(entry.key);
        return true;
    };
    if (!db2_change_cur_db_block(dbno, extno, working) || !db5_walk_claim_table(dbno, lowest, 0, collect) ||
        !db2_change_cur_db_block(dbno, extno, sesno)) {
        return fail();
    }
    const int32_t user = db5_control().user_number;
    for (const auto& reference : claimed) {
        std::array<int32_t, 2> saved{};
        int32_t size = 2;
        if (!db3_get_table_entry(dbno, kDbClaimTable, reference, saved, size)) {
            if (db_last_error() != kDb3NotFound) return fail();
            db_set_error(0);
            continue;
        }
        if (saved[0] != user) {
            db_set_error(kDb5UnexpectedHolder,
                         "5VCL:Claim list entry does not contain expected userid. Reference is %d/%d", reference[0],
                         reference[1]);
            return fail();
        }
    }
    return close();
}

}  // namespace krv
