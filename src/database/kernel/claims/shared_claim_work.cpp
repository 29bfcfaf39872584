/*
 * Brackets a run of claim changes with steps that are set up and taken down in a strict order.
 * prepare() switches the file's mode, makes the auxiliary block and starts direct update, setting
 * a flag after each step so that undo() takes back only what was reached, in reverse. The caller
 * then works through its elements and calls finish(), which writes the result and puts the working
 * block back. With neither multiwrite access nor a target, prepare() does nothing and finish()
 * only looks at the refused elements. The free functions below are separate helpers for claim
 * operations.
 */
#include "database/kernel/claims/shared_claim_work.h"

#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_frames.h"

namespace krv {
namespace {

namespace sp = db_session_page;

}  // namespace

// Covers a caller that returns between prepare() and finish(), as db5_release_all does when an
// element ends its loop. After a finished or failed run switched_ is already false, so nothing is
// undone twice.
Db5SharedClaimWork::~Db5SharedClaimWork() {
    if (switched_) {
        const Db2FirstError cause;
        undo();
    }
}

bool Db5SharedClaimWork::prepare() {
    if (!shared()) return true;
    if (!db2_get_db_int_att(dbno_, kDbSelExtract, working_extno_) ||
        !db2_get_db_int_att(dbno_, kDbSelSession, working_sesno_)) {
        return false;
    }
    // With target 3 and working extract 5, file 3 is changed, and the reset check below is passed
    // over because 3 is not 5. With target 0 both numbers are 5 and the check applies.
    extno_ = target_ != 0 ? target_ : working_extno_;
    if (!db1_switch_mode(kDbModeExclusiveModify, dbno_, extno_)) return false;
    switched_ = true;
    const auto failed = [this] {
        const Db2FirstError cause;
        undo();
        return false;
    };
    if (!db5_refresh_claim_list(dbno_, extno_, 0)) return failed();
    Db2HeldPage header;
    int32_t resets = 0;
    if (!header.read(dbno_, {kDbHeaderPage, extno_}) ||
        !db2_get_db_int_att(dbno_, kDbSelClaimResets, resets)) {
        return failed();
    }
    // The resets counted when the database was opened are the working file's.
    if (extno_ == working_extno_ && header[db_header::kClaimResetCount] != resets) {
        db_set_error(kDb5ClaimsReset, "%s", "");
        return failed();
    }
    db2_remove_roots_above_given_mark();
    Db2PageId newest{};
    if (!db2_newest_session_pgid(dbno_, extno_, header.words(), newest) || !newest_.read(dbno_, newest) ||
        !db2_is_session_page(dbno_, newest_, 0)) {
        return failed();
    }
    const int32_t session = newest_[sp::kSession];
    if (!db2_create_db_block(dbno_, extno_, session, 1, 0, 1, 0)) return failed();
    block_made_ = true;
    // If the newest session is 7, the auxiliary block stands for session 8; finish_shared() and
    // undo() need this number to find the block again.
    aux_sesno_ = session + 1;
    if (!db2_change_cur_db_block(dbno_, working_extno_, working_sesno_)) return failed();
    // New pages start right after the last one the newest session records: with 120 recorded, the
    // first is 121 in the same extract.
    if (!db1_set_update_db_direct(dbno_, extno_,
                                  std::array<int32_t, 2>{newest_[sp::kLastPage] + 1, newest_[sp::kLastPage + 1]},
                                  newest)) {
        return failed();
    }
    direct_ = true;
    return true;
}

bool Db5SharedClaimWork::finish() {
    if (shared() && !finish_shared()) return false;
    // The count comes from the error list, so the operation must empty that list before its first
    // element. Refusals do not take back the rest: with 2 of 5 elements refused, a shared run has
    // already written the other changes when this returns false.
    int32_t refused = 0;
    if (!db5_get_no_of_errors(refused)) return false;
    if (refused == 0) return true;
    db_set_error(kDb5ElementsRefused, "%s", "");
    return false;
}

bool Db5SharedClaimWork::finish_shared() {
    const auto failed = [this] {
        const Db2FirstError cause;
        undo();
        return false;
    };
    std::array<int32_t, 2> root{};
    int32_t size = 2;
    // The root must be asked for while the auxiliary block is current, since the working block
    // would answer with its own claim table's root.
    if (!db2_change_cur_db_block(dbno_, extno_, aux_sesno_) ||
        !db2_get_db_arr_att(dbno_, kDbSelClaimRoot, root, size)) {
        return failed();
    }
    const int32_t last = db1_return_last_page();
    // The claim table's pages reach the disc before the session page names
    // them, so that a crash in between leaves the claims as they were.
    if (!db1_write_update_db_pages() || !db1_flush(dbno_, extno_)) return failed();
    newest_[sp::kLastPage] = last;
    newest_[sp::kClaimRoot] = root[0];
    newest_[sp::kClaimRoot + 1] = root[1];
    db1_set_update_flag_on_page(newest_.frame());
    if (!db1_write_update_db_pages()) return failed();
    // The session page now names the new claim pages, so direct_ is cleared first: a failure
    // further down must not make undo() drop pages that are already written.
    direct_ = false;
    db1_unset_update_db_direct(0);
    // Cleared before the deletion, so that undo() does not delete the block a second time if one
    // of these calls fails.
    block_made_ = false;
    if (!db2_delete_db_block(dbno_, extno_, aux_sesno_) ||
        !db2_change_cur_db_block(dbno_, working_extno_, working_sesno_)) {
        return failed();
    }
    newest_.release();
    switched_ = false;
    return db1_switch_mode(kDbModeRead, dbno_, extno_);
}

// Reached only once the mode has been switched, so the working extract and session numbers it goes
// back to are already filled in.
void Db5SharedClaimWork::undo() {
    if (direct_) {
        // Claim pages changed in core and not written must not reach the
        // file with a later write, nor be read as the file's.
        const int32_t last = db1_return_last_page();
        db1_unset_update_db_direct(0);
        direct_ = false;
        if (newest_.held()) {
            // The page number is taken before the release gives up the page. The range dropped
            // starts at the newest session page itself, whose words finish_shared() may have
            // changed.
            const int32_t first = newest_.pgid()[0];
            newest_.release();
            db1_lose_pages(dbno_, extno_, first, last);
        }
    }
    if (block_made_) {
        db2_delete_db_block(dbno_, extno_, aux_sesno_);
        block_made_ = false;
    }
    db2_change_cur_db_block(dbno_, working_extno_, working_sesno_);
    newest_.release();
    if (switched_) {
        switched_ = false;
        // A switch back that fails is tried once more; undo() has no result through which to
        // report a second failure.
        if (!db1_switch_mode(kDbModeRead, dbno_, extno_)) db1_switch_mode(kDbModeRead, dbno_, extno_);
    }
}

bool db5_same_database(std::span<const int32_t, 2> reference, int32_t dbno) {
    if (db_ref_database(reference[0]) == dbno) return true;
    db_set_error(kDb5OtherDatabase, "%s", "");
    return false;
}

bool db5_is_primary(std::span<const int32_t, 2> reference) {
    int32_t saved = 0;
    if (!db4_save_ce_stack(saved)) return false;
    if (!db4_set_ce_from_extref(reference, kDb4GoTo)) {
        const Db2FirstError cause;
        db4_restore_saved_stack(saved);
        return false;
    }
    // Copied before the stack is restored, because the current entry is a different element
    // afterwards.
    const bool primary = db4_current_entry()->definition[kDefPrimary] != 0;
    if (!db4_restore_saved_stack(saved)) return false;
    if (primary) return true;
    db_set_error(kDb5NotPrimary, "%s", "");
    return false;
}

// The constructor stores the three numbers without asking which block is current, so the caller
// has to pass the block it wants back.
Db5CurrentBlockKept::~Db5CurrentBlockKept() {
    const Db2FirstError cause;
    db2_change_cur_db_block(dbno_, extno_, sesno_);
}

// With last_page 200, new pages start at 201 of extno. Direct update mode is still on when this
// returns true.
bool db5_resume_direct_claim_update(int32_t dbno, int32_t extno, int32_t last_page) {
    Db2HeldPage header;
    if (!header.read(dbno, {kDbHeaderPage, extno})) return false;
    return db1_set_update_db_direct(dbno, extno, std::array<int32_t, 2>{last_page + 1, extno},
                                    header.pgid_at(db_header::kNewestSessionPage));
}

}  // namespace krv
