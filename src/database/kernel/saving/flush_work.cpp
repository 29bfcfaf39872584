/*
 * Carries the setting of a merge between versions from start to clean-up: begin reads the state of
 * the working block, prepare holds the file and fills in the working and base versions of the
 * merge context, and end takes everything apart. The object notes each block, held file and direct
 * mode as it is set up, so that end undoes what was reached, however far the operation got. Beside
 * it stand helpers that find the owning extract, check its session chain and write session pages.
 */
#include "database/kernel/saving/flush_work.h"

#include <cstdlib>
#include <optional>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/claims/claim_table.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_frames.h"
#include "database/kernel/saving/extract_flush.h"
#include "database/kernel/saving/saved_databases.h"
#include "database/kernel/saving/session_page_words.h"

namespace krv {
namespace {

namespace sp = db_session_page;
namespace sk = db_session_kind;

}  // namespace

bool db5_write_flush_session(int32_t dbno, std::span<const int32_t> comment, const Db5SessionPageValues& values) {
    db4_init_element_page();
    const Db5Control& control = db5_control();
    const std::span<const int32_t> user(control.user_name.data(), static_cast<std::size_t>(control.user_name_words));
    return db5_create_session_page(dbno, 0, user, comment, {}, values);
}

bool db5_owning_extract(int32_t dbno, int32_t extno, int32_t& owning) {
    Db2HeldPage header;
    if (!header.read(dbno, {kDbHeaderPage, extno})) return false;
    owning = header[db_header::kParent];
    // An extract without a parent has nothing to flush into: the call fails, and owning is left
    // holding kDbNoParent.
    if (owning != kDbNoParent) return true;
    db_set_error(kDb2BadExtract, "Extract is %d", extno);
    return false;
}

bool db5_reread_newest(int32_t dbno, int32_t extno, Db2HeldPage& newest) {
    if (!db2_read_newest_session(dbno, extno, newest, true)) return false;
    return db5_drop_claim_pages(dbno, extno, newest.pgid()[0], newest[sp::kLastPage]);
}

bool db5_check_flush_chain(int32_t dbno, int32_t owning, int32_t source, int32_t expected_base) {
    Db2HeldPage header;
    if (!header.read(dbno, {kDbHeaderPage, owning})) return false;
    Db2PageId start = header.pgid_at(db_header::kNewestSessionPage);
    header.release();
    {
        Db2HeldPage newest;
        if (!newest.read(dbno, start)) return false;
        // A chain of a single session fails here, before any walk.
        if (newest[sp::kPreviousPage] == -1) return db2_fail(kDb5FlushChainBroken);
    }
    int32_t verdict = kDb5FlushChainBroken;
    bool found = false;
    // The walk starts at the newest session and stops at the first one that names the source
    // extract, so the latest flush or refusal from there alone decides; older ones are not looked
    // at.
    const bool walked = db2_walk_sessions(dbno, owning, start, 0, [&](const Db2HeldPage& page) {
        if (page[sp::kFlushedExtract] != source) return false;
        if (page[sp::kSessionKind] == sk::kFlushRefused) {
            // A refusal counts only against the same base: with expected base 7, a refusal of
            // session 7 gives 631, while a refusal of session 5 passes. For an accepted flush it
            // is the other way round: 7 passes and 5 gives 613.
            verdict = page[sp::kFlushedSession] == expected_base ? kDb5FlushRefusedBefore : 0;
        } else {
            verdict = page[sp::kFlushedSession] == expected_base ? 0 : kDb5FlushChainBroken;
        }
        return true;
    }, found);
    if (!walked) return false;
    if (!found) return db2_fail(kDb5FlushChainBroken);
    return verdict == 0 || db2_fail(verdict);
}

// Covers a caller that returns between begin and end. Both keep() and end() set ended_, so neither
// is followed by a second clean-up.
Db5FlushWork::~Db5FlushWork() {
    if (begun_ && !ended_) end(false);
}

bool Db5FlushWork::begin() {
    int32_t sesno = 0;
    std::array<int32_t, 2> root{};
    int32_t size = 2;
    if (!db2_get_db_int_att(dbno_, kDbSelExtract, extno_) || !db2_get_db_int_att(dbno_, kDbSelSession, sesno) ||
        !db2_get_db_arr_att(dbno_, kDbSelClaimRoot, root, size)) {
        return false;
    }
    claim_root_ = root;
    if (!db2_get_db_arr_att(dbno_, kDbSelIndexRoot, root, size)) return false;
    index_root_ = root;
    // The session word can be negative: from -12, sesno_ becomes 12 for use in versions, while
    // main_sesno_ keeps -12, because the block is looked up by the word as it stands.
    sesno_ = std::abs(sesno);
    main_sesno_ = sesno;
    main_extno_ = extno_;
    // Set last, so that a begin that failed half way is not followed by an end that would restore
    // roots never read.
    begun_ = true;
    return true;
}

// Belongs between begin and prepare: begin would overwrite extno_, and prepare reads both extno_
// and other_. main_extno_ is left alone, so the end still restores the block of the working
// extract.
bool Db5FlushWork::work_on(int32_t extno) {
    if (extno == 0 || extno == main_extno_) return true;
    int32_t token = 0;
    if (!db1_get_token(dbno_, extno, token)) {
        db_set_error(kDb2BadExtract, "Extract is %d", extno);
        return false;
    }
    extno_ = extno;
    other_ = true;
    return true;
}

// The checks for a read-only database, foreign elements and unsaved changes come before the file
// is held, so a refusal there has no lock to give back.
bool Db5FlushWork::prepare(Db5MergeList list, int32_t count, int32_t sesno) {
    db5_empty_error_list();
    int32_t open_mode = 0;
    if (!db2_get_db_int_att(dbno_, kDbSelOpenMode, open_mode)) return false;
    if (open_mode == kDb2OpenRead) return db2_fail(kDb5ReadOnlyDatabase);
    Db5MergeContext& context = db5_merge_context();
    context.dbno = dbno_;
    for (int32_t i = 0; i < count; ++i) {
        // The list holds two words per element, and the first of them tells the database.
        if (db_ref_database(list[static_cast<std::size_t>(2 * i)]) != dbno_) return db2_fail(kDb5OtherDatabase);
    }
    bool changed = false;
    if (!db5_is_db_changed(dbno_, changed)) return false;
    // Unsaved work cannot stay: the working block is about to take the roots of the newest saved
    // session in place of its own.
    if (changed) return db2_fail(kDb2UnsavedChanges);
    if (!db1_switch_mode(kDbModeExclusiveModify, dbno_, extno_)) return false;
    working_held_ = true;
    db5_discard_mark_roots();
    Db2HeldPage newest;
    if (!db5_reread_newest(dbno_, extno_, newest)) return false;
    // Another extract's newest session gets a block of its own below; the
    // working block is left on its session.
    if (!other_ && !db5_take_session_roots(dbno_, newest, false)) return false;
    sesno_ = newest[sp::kSession];
    if (!other_ && !set_working_session(sesno_)) return false;
    context.working = {extno_, sesno_};
    int32_t base_word = newest[sp::kBaseSession];
    int32_t linked = newest[sp::kLinkedSession];
    // With sesno 9 the base word comes from session 8 instead of the newest. For 0 and 1 the
    // newest session's word stands, as session 1 has none before it.
    if (sesno > 1) {
        Db2PageId pgid{};
        Db2HeldPage before;
        if (!db2_get_session_pgid(dbno_, extno_, sesno - 1, pgid) || !before.read(dbno_, pgid) ||
            !db2_is_session_page(dbno_, before, 0)) {
            return false;
        }
        base_word = before[sp::kBaseSession];
    }
    newest.release();
    // A base word names an earlier session of this same extract. Zero means that the work rests
    // directly on the owner, so the linked session there is the base: word 0 and linked 40 give
    // session 40 of the owning extract.
    if (base_word != 0) {
        context.base = {extno_, base_word};
    } else {
        int32_t owning = 0;
        if (!db5_owning_extract(dbno_, extno_, owning)) return false;
        Db2HeldPage owner_header;
        if (!owner_header.read_fresh(dbno_, {kDbHeaderPage, owning})) return false;
        context.base = {owning, linked};
    }
    if (other_ && !make_block(context.working, 0, 0, 0)) return false;
    if (!make_block(context.base, 0, 0, 0)) return false;
    db4_init_element_page();
    return db5_make_version_current(context.working);
}

bool Db5FlushWork::make_block(const Db5Version& version, int32_t open_mode, int32_t next_session, int32_t direct) {
    if (!db2_create_db_block(dbno_, version.extno, version.sesno, open_mode, 0, next_session, direct)) return false;
    // The block is noted under the session it will be known by: made from session 12 with
    // next_session 1, it is deleted at the end as session 13.
    blocks_.push_back({version.extno, version.sesno + next_session});
    if (direct != 0) direct_ = true;
    return true;
}

bool Db5FlushWork::hold_owner(int32_t owning) {
    if (!db1_switch_mode(kDbModeExclusiveModify, dbno_, owning)) return false;
    owner_held_ = owning;
    return true;
}

bool Db5FlushWork::end_direct(bool write) {
    if (!direct_) return true;
    // Cleared before the call, so that end() does not try to stop direct writing again when this
    // attempt fails.
    direct_ = false;
    if (!write) db4_init_element_page();
    return db1_unset_update_db_direct(write ? 1 : 0);
}

bool Db5FlushWork::set_working_session(int32_t sesno) {
    if (!db2_change_cur_db_block(dbno_, main_extno_, main_sesno_) || !db2_set_db_int_att(dbno_, kDbSelSession, sesno)) {
        return false;
    }
    // The stored word follows only once the block carries the new one. If the two differed, later
    // look-ups, the restore at the end among them, would ask for a block by the wrong session.
    main_sesno_ = sesno;
    return true;
}

bool Db5FlushWork::restore_working_block() {
    if (!db2_change_cur_db_block(dbno_, main_extno_, main_sesno_)) return false;
    Db2HeldPage newest;
    int32_t access = 0;
    if (!db2_read_newest_session(dbno_, main_extno_, newest, true) || !db5_take_session_roots(dbno_, newest, true) ||
        !db2_set_db_table_root(dbno_, kDbClaimTable, claim_root_) ||
        !db2_get_db_int_att(dbno_, kDbSelAccess, access)) {
        return false;
    }
    // A multiwrite writer's block keeps the saved session it rests on
    // negated; any other writer's works on the session after it.
    const int32_t session = newest[sp::kSession];
    // With newest session 12, the word becomes -12 for multiwrite and 13 otherwise.
    main_sesno_ = access == kDbAccessMultiwrite ? -session : session + 1;
    return db2_set_db_int_att(dbno_, kDbSelSession, main_sesno_);
}

bool Db5FlushWork::end(bool ok) {
    ended_ = true;
    // A failure's error outlives the clean-up; after success a failing
    // step of the end is the error.
    std::optional<Db2FirstError> cause;
    if (!ok) cause.emplace();
    bool ended = end_direct(false);
    for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
        // In this and the following steps the call stands before "&& ended", so that each one
        // still runs after an earlier one has failed.
        ended = db2_delete_db_block(dbno_, block->extno, block->sesno) && ended;
    }
    blocks_.clear();
    if (owner_held_ != 0) {
        ended = db1_switch_mode(kDbModeRead, dbno_, owner_held_) && ended;
        owner_held_ = 0;
    }
    // The newest session is read again while the working file is still held for writing; the hold
    // is given up last.
    ended = restore_working_block() && ended;
    db4_destroy_stacks_for_db(dbno_);
    db4_init_element_page();
    db4_remove_refs_for_dbno(dbno_);
    if (working_held_) {
        // The file let go is the one prepare held, extno_, which after work_on is not that of the
        // working block.
        ended = db1_switch_mode(kDbModeRead, dbno_, extno_) && ended;
        working_held_ = false;
    }
    return ok && ended;
}

bool db5_prepare_for_flush_refresh(int32_t dbno, Db5MergeList list, int32_t count, int32_t sesno) {
    const Db5Section section("5.7.1", "db5_prepare_for_flush_refresh");
    // Alone, the preparation is the start of an operation its caller goes
    // on with: what it set up stays.
    Db5FlushWork work(dbno);
    if (!work.begin()) return false;
    if (!work.prepare(list, count, sesno)) return work.end(false);
    work.keep();
    return true;
}

}  // namespace krv
