// Claiming or releasing one element: in the user's own claim table, and in a
// multiwrite database in the shared claim table of the newest session too.
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/claims/shared_claim_work.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

namespace sp = db_session_page;

// The user's own claim table: a claim inserts (0, claim session), an entry
// there being accepted; a release removes the entry.
bool change_own_entry(std::span<const int32_t, 2> reference, int32_t dbno, int32_t mode,
                      int32_t claim_session) {
    if (mode == kDb5Claim) {
        const std::array<int32_t, 2> data{0, claim_session};
        if (db3_change_table_entry(kDbClaimTable, dbno, reference, data, kDb3Insert, 0)) return true;
        if (db_last_error() != kDb3EntryPresent) return false;
        db_set_error(0);
        return true;
    }
    return db3_change_table_entry(kDbClaimTable, dbno, reference, {}, kDb3Remove, 0);
}

// The shared entry changed in the claim table of the current block: holder
// the user's number (a new entry counting from the block's session), or 0.
bool change_shared_entry(std::span<const int32_t, 2> reference, int32_t dbno, int32_t mode) {
    std::array<int32_t, 2> entry{};
    int32_t size = 2;
    bool present = db3_get_table_entry(dbno, kDbClaimTable, reference, entry, size);
    if (!present) {
        if (db_last_error() != kDb3NotFound) return false;
        if (mode == kDb5Release) return false;
        db_set_error(0);
        if (mode == kDb5TolerantRelease) return true;
    }
    if (mode == kDb5Claim) {
        entry[0] = db5_control().user_number;
        if (!present && !db2_get_db_int_att(dbno, kDbSelSession, entry[1])) return false;
    } else {
        entry[0] = 0;
    }
    return db3_change_table_entry(kDbClaimTable, dbno, reference, entry, present ? kDb3Replace : kDb3Insert, 0);
}

}  // namespace

bool db5_test_and_do_claim_or_release(std::span<const int32_t, 2> reference, int32_t dbno, int32_t extno,
                                      int32_t mode, int32_t known_session, int32_t& holder) {
    const Db5Section section("5.2.3", "db5_test_and_do_claim_or_release");
    holder = 0;
    if (mode == kDb5Release && !db5_is_prim_el_release_ok(reference, dbno, kDb5AgainstBaseSession)) return false;
    int32_t working = 0;
    if (!db2_get_db_int_att(dbno, kDbSelSession, working)) return false;
    const Db5CurrentBlockKept kept(dbno, extno, working);
    Db2HeldPage header;
    Db2HeldPage newest;
    Db2PageId newest_pgid{};
    if (!header.read(dbno, {kDbHeaderPage, extno}) ||
        !db2_newest_session_pgid(dbno, extno, header.words(), newest_pgid) || !newest.read(dbno, newest_pgid) ||
        !db2_is_session_page(dbno, newest, 0) ||
        !db2_change_cur_db_block(dbno, extno, newest[sp::kSession] + 1)) {
        return false;
    }
    if (mode == kDb5Claim) {
        int32_t reason = 0;
        if (!db5_is_prim_el_claim_ok(reference, dbno, known_session, db5_control().user_number, reason, holder)) {
            switch (reason) {
                case kDb5NoClaimEntry: db_set_error(kDb5NoEntryToClaim, "%s", ""); break;
                case kDb5ClaimTooNew: db_set_error(kDb5ClaimFromLaterSession, "%s", ""); break;
                case kDb5HeldByOther: db_set_error(kDb5ClaimHeld, "%s", ""); break;
                default: break;
            }
            return false;
        }
    }
    if (!change_shared_entry(reference, dbno, mode)) return false;
    header[db_header::kClaimChangeCount] += 1;
    return db1_write_page(header.frame());
}

bool db5_do_claim_release(std::span<const int32_t, 2> reference, int32_t dbno, int32_t mode, int32_t& holder) {
    const Db5Section section("5.2.4", "db5_do_claim_release");
    holder = 0;
    if (!db5_same_database(reference, dbno) || !db5_is_primary(reference)) return false;
    int32_t working = 0;
    int32_t extno = 0;
    if (!db2_get_db_int_att(dbno, kDbSelSession, working) || !db2_get_db_int_att(dbno, kDbSelExtract, extno)) {
        return false;
    }
    if (!db5_test_and_do_claim_or_release(reference, dbno, extno, mode, -working, holder)) return false;
    // The user's own claim table lives on temporary pages, outside the
    // direct update of the file.
    const int32_t last = db1_return_last_page();
    db1_unset_update_db_direct(0);
    if (!change_own_entry(reference, dbno, mode, 0)) {
        const Db2FirstError cause;
        db5_resume_direct_claim_update(dbno, extno, last);
        return false;
    }
    return db5_resume_direct_claim_update(dbno, extno, last);
}

bool db5_do_singlewrite_claim_release(std::span<const int32_t, 2> reference, int32_t dbno, int32_t mode) {
    const Db5Section section("5.2.4a", "db5_do_singlewrite_claim_release");
    if (!db5_same_database(reference, dbno)) return false;
    int32_t sesno = 0;
    if (mode == kDb5Claim && !db2_get_db_int_att(dbno, kDbSelSession, sesno)) return false;
    return change_own_entry(reference, dbno, mode, sesno);
}

}  // namespace krv
