// A flush: the saved work of the working extract carried up into its owning
// extract as a new session there, and with refresh the working extract
// brought onto the result, keeping what was not flushed.
#include <array>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/claims/shared_claim_work.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/merge_checks.h"
#include "database/kernel/merge/merge_steps.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/saving/extract_flush.h"
#include "database/kernel/saving/flush_table_roots.h"
#include "database/kernel/saving/flush_work.h"
#include "database/kernel/saving/saving.h"

namespace krv {
namespace {

namespace sp = db_session_page;
namespace sk = db_session_kind;

// Each listed element must be a primary element of one of the versions.
bool listed_are_primary(Db5MergeList list, int32_t count) {
    const Db5MergeContext& context = db5_merge_context();
    for (int32_t i = 0; i < count; ++i) {
        const std::span<const int32_t, 2> reference(list.data() + 2 * i, 2);
        bool checked = false;
        for (const Db5Version& version : {context.working, context.target, context.base}) {
            if (!db5_make_version_current(version)) return false;
            if (db5_is_primary(reference)) {
                checked = true;
                break;
            }
            if (db_last_error() != kDb4BadReference) return false;
            db_set_error(0);
        }
        if (!checked) return db2_fail(kDb5NotPrimary);
    }
    return true;
}

class Flush {
public:
    explicit Flush(const Db5FlushRequest& request) : r_(request), work_(request.dbno) {}
    bool run();

private:
    bool to_owner();
    bool write_session(int32_t kind);
    bool refresh_working();

    const Db5FlushRequest& r_;
    Db5FlushWork work_;
    Db5MergeContext& context_ = db5_merge_context();
    int32_t owning_ = 0;
    int32_t source_ = 0;
    int32_t expected_base_ = 0;
    int32_t owner_linked_ = 0;
    int32_t mode_ = kDb5MergeEverything;
};

bool Flush::run() {
    if (!work_.begin()) return false;
    const std::array<int32_t, 2>& index_root = work_.kept_index_root();
    // Nothing was saved in this extract since it rests on its owner.
    if (index_root[kDbPgidExtract] > 0 && index_root[kDbPgidExtract] != work_.extno()) {
        work_.keep();
        return true;
    }
    mode_ = r_.count > 0 ? r_.mode : kDb5MergeEverything;
    if (!work_.prepare(r_.list, r_.count, r_.sesno) || !to_owner()) return work_.end(false);
    if (r_.refresh && !refresh_working()) return work_.end(false);
    return work_.end(true);
}

bool Flush::write_session(int32_t kind) {
    if (!db5_make_version_current(context_.target)) return false;
    Db5SessionPageValues values;
    values.linked_session = owner_linked_;
    values.primary_flag = r_.primary_flag;
    values.session_kind = kind;
    values.flushed_extract = source_;
    values.flushed_session = context_.working.sesno;
    values.base_mode = 1;
    return db5_write_flush_session(r_.dbno, r_.comment, values);
}

bool Flush::to_owner() {
    const int32_t dbno = r_.dbno;
    const int32_t extno = work_.extno();
    if (!db5_owning_extract(dbno, extno, owning_)) return false;
    source_ = r_.source_extract != 0 ? r_.source_extract : extno;
    expected_base_ = r_.expected_base;
    if (r_.refresh && r_.expected_base == 0) {
        Db2HeldPage newest;
        if (!db2_read_newest_session(dbno, extno, newest)) return false;
        source_ = extno;
        expected_base_ = newest[sp::kBaseSession];
    }
    if (!work_.hold_owner(owning_)) return false;
    int32_t target = 0;
    {
        Db2HeldPage newest;
        if (!db5_reread_newest(dbno, owning_, newest)) return false;
        target = newest[sp::kSession];
        owner_linked_ = newest[sp::kLinkedSession];
    }
    if (expected_base_ >= 1 && !db5_check_flush_chain(dbno, owning_, source_, expected_base_)) return false;
    if (!work_.make_block({owning_, target}, 1, 1, 1)) return false;
    context_.target = {owning_, target + 1};
    if (!listed_are_primary(r_.list, r_.count)) return false;
    context_.mode = mode_;
    if (!db5_make_version_current(context_.working)) return false;
    if (!db5_is_merge_allowed(r_.list, r_.count, kDb5CheckFlush)) {
        if (db_last_error() != kDb5MergeRefused) return false;
        // The refused attempt is on record in the owner, so that the next
        // flush from the same base is refused at once.
        if (!r_.refresh) {
            const Db2FirstError cause;
            db_set_error(0);
            if (write_session(sk::kFlushRefused)) work_.end_direct(true);
        }
        return false;
    }
    if (!db5_merge_user_tables_of_working(kDb5MergeFlush, r_.list, r_.count) ||
        !db5_merge_element_changes(kDb5MergeFlush, r_.list, r_.count) ||
        !db5_delete_primary_els(r_.list, r_.count) ||
        // Lists the merge left on the stacks go to the owner's file while
        // it is written directly.
        !db4_destroy_stacks_for_db(r_.dbno) ||
        !write_session(r_.count > 0 ? sk::kFlushedListed : sk::kFlushed) || !work_.end_direct(true)) {
        return false;
    }
    return true;
}

// The working extract's next session takes the owner's new tables; with a
// list, what was not flushed is merged back onto them.
bool Flush::refresh_working() {
    const int32_t dbno = r_.dbno;
    const Db5Version owner = context_.target;
    const Db5Version next{work_.extno(), context_.working.sesno + 1};
    if (!work_.make_block(context_.working, 1, 1, 1) || !db5_make_version_current(next) ||
        !db5_take_version_roots(owner, next)) {
        return false;
    }
    context_.target = next;
    if (r_.count > 0) {
        context_.mode = mode_ == kDb5MergeListed ? kDb5MergeUnlisted : kDb5MergeListed;
        if (!db5_merge_user_tables_of_working(kDb5MergeBack, r_.list, r_.count) ||
            !db5_merge_element_changes(kDb5MergeBack, r_.list, r_.count)) {
            return false;
        }
    }
    if (!db4_destroy_stacks_for_db(dbno) || !db5_make_version_current(next)) return false;
    Db5SessionPageValues values;
    values.linked_session = owner.sesno;
    values.primary_flag = r_.primary_flag;
    values.session_kind = r_.count > 0 ? sk::kFlushedRefreshedListed : sk::kFlushedRefreshed;
    return db5_write_flush_session(dbno, r_.comment, values) && work_.end_direct(true);
}

}  // namespace

bool db5_flush(const Db5FlushRequest& request) {
    const Db5Section section("5.7.2", "db5_flush");
    Flush flush(request);
    return flush.run();
}

}  // namespace krv
