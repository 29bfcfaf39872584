// The save and the refresh of a multiwrite database's work: the user's
// working version merged into the newest session of the file (the target),
// which a save writes as a new session and onto which the working version
// then moves.
#include <array>
#include <algorithm>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/merge_checks.h"
#include "database/kernel/merge/merge_steps.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/merge/table_page_copies.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/saving/session_page_words.h"
#include "database/kernel/sessions/session_files.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

namespace sp = db_session_page;

class MultiwriteMerge {
public:
    explicit MultiwriteMerge(const Db5MergeRequest& request) : request_(request), saving_(request.refresh == 0) {}

    bool run();

private:
    bool prepare();
    bool merge_tables();
    bool carry_claims();
    bool write_session();
    bool move_working_on();
    bool failed();
    void end_blocks();
    bool set_working_session(int32_t sesno);
    void restore_stack();

    const Db5MergeRequest& request_;
    const bool saving_;
    Db5MergeContext& context_ = db5_merge_context();
    int32_t saved_stack_ = -1;
    int32_t base_sesno_ = 0;
    int32_t linked_session_ = 0;
    int32_t first_new_page_ = 0;
    bool concurrent_ = false;
    bool base_made_ = false;
    bool target_made_ = false;
    bool direct_ = false;
};

// The three versions of the context and the blocks of base and target.
bool MultiwriteMerge::prepare() {
    const int32_t dbno = request_.dbno;
    if (db4_get_current_dbno() != dbno && !db4_there_is_no_ce() && !db4_save_ce_stack(saved_stack_)) return false;
    int32_t extno = 0;
    int32_t sesno = 0;
    if (!db2_get_db_int_att(dbno, kDbSelExtract, extno) || !db2_get_db_int_att(dbno, kDbSelSession, sesno)) {
        return false;
    }
    context_.dbno = dbno;
    context_.working = {extno, sesno};
    context_.base = {extno, -sesno};
    context_.mode = kDb5MergeEverything;
    base_sesno_ = -sesno;
    if (!db2_create_db_block(dbno, extno, base_sesno_, 0, 0, 0, 0)) return false;
    base_made_ = true;

    // Another user's save shows only in the file.
    int32_t target = 0;
    {
        Db2HeldPage header;
        Db2HeldPage newest;
        Db2PageId pgid{};
        if (!header.read_fresh(dbno, {kDbHeaderPage, extno}) ||
            !db2_newest_session_pgid(dbno, extno, header.words(), pgid) || !newest.read(dbno, pgid) ||
            !db2_is_session_page(dbno, newest, 0)) {
            return false;
        }
        target = newest[sp::kSession];
        linked_session_ = newest[sp::kLinkedSession];
        first_new_page_ = newest[sp::kLastPage] + 1;
    }
    concurrent_ = target != base_sesno_;
    if (!db5_make_version_current(context_.working)) return false;
    if (saving_) {
        if (!db2_create_db_block(dbno, extno, target, 1, 0, 1, 1)) return false;
        target_made_ = direct_ = true;
        context_.target = {extno, target + 1};
        if (request_.sesno != 0) {
            context_.target.sesno = request_.sesno;
            if (!db2_set_db_int_att(dbno, kDbSelSession, request_.sesno)) return false;
        }
    } else {
        if (!set_working_session(-target) || !db2_create_db_block(dbno, extno, target, 1, 0, 0, 0)) return false;
        target_made_ = true;
        context_.target = {extno, target};
    }
    return true;
}

// Changed tables: their pages copied as they are when nobody saved since the
// base, else merged entry by entry.
bool MultiwriteMerge::merge_tables() {
    const int32_t dbno = request_.dbno;
    std::vector<Db5Table> tables;
    if (!db5_make_version_current(context_.working) || !db5_tables_of(dbno, true, tables)) return false;
    const bool fast = !concurrent_ && !db5_control().always_merge;
    for (const Db5Table& changed : tables) {
        if (changed.root[kDbPgidExtract] != kDbTemporaryExtract) continue;
        if (fast) {
            Db5Ref copy{};
            if (!db5_copy_changed_table_pages(dbno, changed.root, copy) ||
                !db5_make_version_current(context_.target) || !db5_set_root(dbno, changed.table, copy)) {
                return false;
            }
        } else if (!db5_merge_tables(changed.table, kDb5MergeMultiwrite, {}, 0)) {
            return false;
        }
        if (!db5_make_version_current(context_.working)) return false;
    }
    return true;
}

// The claims the user made in the working session go into the target under
// the user's number and the new session.
bool MultiwriteMerge::carry_claims() {
    const int32_t dbno = request_.dbno;
    const std::array<int32_t, 2> lowest{kDbLowKeyMarker, kDbLowKeyMarker};
    int32_t token = 0;
    if (!db5_make_version_current(context_.working) ||
        !db3_start_table_search(dbno, kDbClaimTable, lowest, 1, token)) {
        return false;
    }
    const int32_t holder = db5_control().user_number;
    for (;;) {
        Db5Ref reference{};
        std::array<int32_t, 2> data{};
        int32_t key_size = 2;
        int32_t data_size = 2;
        int32_t end = 0;
        if (!db5_make_version_current(context_.working) ||
            !db3_get_next_table_entry(token, reference, key_size, data, data_size, end)) {
            const Db2FirstError cause;
            db3_delete_search_token(token);
            return false;
        }
        if (end == 1) return true;
        if (data[1] == 0) continue;
        const std::array<int32_t, 2> claim{holder, context_.target.sesno};
        const std::array<int32_t, 2> cleared{0, 0};
        const bool carried =
            db5_make_version_current(context_.target) &&
            (db5_change_quietly(kDbClaimTable, reference, claim, kDb3Replace) ||
             (db5_took_error(kDb3NotFound) && db5_change_quietly(kDbClaimTable, reference, claim, kDb3Insert))) &&
            db5_make_version_current(context_.working) &&
            db5_change_quietly(kDbClaimTable, reference, cleared, kDb3Replace);
        if (!carried) {
            const Db2FirstError cause;
            db3_delete_search_token(token);
            return false;
        }
    }
}

bool MultiwriteMerge::write_session() {
    if (!db5_make_version_current(context_.target)) return false;
    // The element page being filled belongs to the session.
    db4_init_element_page();
    const Db5Control& control = db5_control();
    Db5SessionPageValues values;
    values.linked_session = linked_session_;
    values.primary_flag = request_.primary_flag;
    values.previous_session = base_sesno_;
    values.base_mode = 1;
    const std::span<const int32_t> user(control.user_name.data(), static_cast<std::size_t>(control.user_name_words));
    return db5_create_session_page(request_.dbno, request_.sesno, user, request_.comment, {}, values);
}

// The working version now builds on the target: its tables take the
// target's roots, the claim table excepted, which stays the user's own.
bool MultiwriteMerge::move_working_on() {
    const int32_t dbno = request_.dbno;
    std::vector<Db5Table> tables;
    if (!db5_make_version_current(context_.target) || !db5_tables_of(dbno, false, tables)) return false;
    if (!db5_make_version_current(context_.working) || !set_working_session(-context_.target.sesno)) return false;
    for (const Db5Table& table : tables) {
        if (!db5_set_root(dbno, table.table, table.root)) return false;
    }
    return true;
}

bool MultiwriteMerge::set_working_session(int32_t sesno) {
    if (!db5_make_version_current(context_.working) || !db2_set_db_int_att(request_.dbno, kDbSelSession, sesno)) {
        return false;
    }
    context_.working.sesno = sesno;
    return true;
}

void MultiwriteMerge::end_blocks() {
    const int32_t dbno = request_.dbno;
    const int32_t extno = context_.working.extno;
    if (target_made_) db2_delete_db_block(dbno, extno, context_.target.sesno);
    if (base_made_) db2_delete_db_block(dbno, extno, base_sesno_);
    target_made_ = base_made_ = false;
    db5_make_version_current(context_.working);
}

void MultiwriteMerge::restore_stack() {
    db4_destroy_stacks_for_db(request_.dbno);
    if (saved_stack_ >= 0) db4_restore_saved_stack(saved_stack_);
    saved_stack_ = -1;
}

// A refusal or a failure part way: the target is given up unwritten and the
// working version is as it was. The pages the attempt placed in the file are
// dropped from memory, since the next save gives their numbers out again;
// the places cached in them go too.
bool MultiwriteMerge::failed() {
    const Db2FirstError cause;
    const int32_t dbno = request_.dbno;
    const int32_t extno = context_.working.extno;
    if (direct_) {
        const int32_t last = db1_return_last_page();
        db1_unset_update_db_direct(0);
        db4_init_element_page();
        db1_lose_pages(dbno, extno, first_new_page_, std::max(last, first_new_page_));
        direct_ = false;
    }
    db4_remove_refs_for_dbno(dbno);
    if (base_sesno_ != 0) set_working_session(-base_sesno_);
    end_blocks();
    restore_stack();
    return false;
}

bool MultiwriteMerge::run() {
    if (!prepare()) return failed();
    context_.mode = kDb5MergeEverything;
    if (!db5_make_version_current(context_.working)) return failed();
    // A refusal (576, with the error list) undoes the blocks as a failure
    // does.
    if (!db5_is_merge_allowed({}, 0, kDb5CheckSave)) return failed();
    int32_t checking = 0;
    if (!db5_make_version_current(context_.working) ||
        !db2_get_db_int_att(request_.dbno, kDbSelClaimChecking, checking)) {
        return failed();
    }
    if (!merge_tables() || !db5_merge_element_changes(kDb5MergeMultiwrite, {}, 0)) return failed();
    if (saving_ && ((checking != 0 && !carry_claims()) || !write_session())) return failed();
    if (!move_working_on()) return failed();
    const int32_t working_sesno = context_.working.sesno;
    end_blocks();
    if (!set_working_session(working_sesno)) return failed();
    if (direct_ && !db1_unset_update_db_direct(1)) {
        direct_ = false;
        return false;
    }
    direct_ = false;
    // The records of the temporary pages are reached through the new roots
    // no more; their places in the cache would outlive them.
    db4_remove_refs_for_dbno(request_.dbno);
    restore_stack();
    return true;
}

}  // namespace

bool db5_multiwrite_merge_work(const Db5MergeRequest& request) {
    const Db5Section section("5.6.1", "db5_multiwrite_merge_work");
    MultiwriteMerge merge(request);
    return merge.run();
}

}  // namespace krv
