// A flush from a local extract: the working extract's saved work merged onto
// the state it was based on, inside the extract itself, as a session of its
// own, after which a new working state starts from that session; and the
// undo of a failed flush, which resets the base of the working state.
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/merge/merge_checks.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/pages/page_frames.h"
#include "database/kernel/saving/extract_flush.h"
#include "database/kernel/saving/flush_table_roots.h"
#include "database/kernel/saving/flush_work.h"
#include "database/kernel/saving/saving.h"

namespace krv {
namespace {

namespace sp = db_session_page;
namespace sk = db_session_kind;

// Word of the newest session page of the file.
bool newest_word(int32_t dbno, int32_t extno, int32_t word, int32_t& value) {
    Db2HeldPage newest;
    if (!db2_read_newest_session(dbno, extno, newest)) return false;
    value = newest[word];
    return true;
}

bool local_flush(Db5FlushWork& work, std::span<const int32_t> comment, int32_t primary_flag, int32_t mode,
                 Db5MergeList list, int32_t count, int32_t& first, int32_t& second) {
    const int32_t dbno = work.dbno();
    Db5MergeContext& context = db5_merge_context();
    if (!work.prepare(list, count, 0)) return false;
    // Working session 12 gives target 13. Its block starts with the roots of the base version, so
    // the merge puts the saved work onto the state it grew from, while the working version stays
    // intact as the source.
    const Db5Version next{work.extno(), context.working.sesno + 1};
    if (!work.make_block(context.working, 1, 1, 1) || !db5_take_version_roots(context.base, next)) return false;
    context.target = next;
    context.mode = count > 0 ? mode : kDb5MergeEverything;
    // The check for refusals comes before the first merge step, so a refused flush has merged
    // nothing into the target.
    if (!db5_make_version_current(context.working) || !db5_is_merge_allowed(list, count, kDb5CheckFlush) ||
        !db5_merge_user_tables_of_working(kDb5MergeLocalFlush, list, count) ||
        !db5_merge_element_changes(kDb5MergeLocalFlush, list, count) || !db5_delete_primary_els(list, count) ||
        !db4_destroy_stacks_for_db(dbno)) {
        return false;
    }
    int32_t linked = 0;
    // Both words are read before the merged session is written, because from then on the newest
    // session of the file would be the merged one. first must come from the old working session.
    if (!newest_word(dbno, work.extno(), sp::kLinkedSession, linked) ||
        !newest_word(dbno, work.extno(), sp::kBaseSession, first) || !db5_make_version_current(next)) {
        return false;
    }
    Db5SessionPageValues merged;
    merged.linked_session = linked;
    merged.primary_flag = primary_flag;
    merged.session_kind = sk::kLocalFlushMerged;
    if (!db5_write_flush_session(dbno, comment, merged)) return false;
    // The new working state rests on the merged session: the session after
    // it carries the work on.
    Db5SessionPageValues working;
    working.linked_session = linked;
    working.primary_flag = primary_flag;
    working.session_kind = count > 0 ? sk::kLocalFlushWorkingListed : sk::kLocalFlushWorking;
    working.base_mode = 2;
    // From working session 12, the merged session is 13 and the working block moves on to 14.
    // Setting its session also makes that block current, so the second page is written for the
    // working state with the roots it took in prepare, not for the merged one.
    if (!work.set_working_session(context.working.sesno + 2) || !db5_write_flush_session(dbno, comment, working) ||
        !newest_word(dbno, work.extno(), sp::kBaseSession, second)) {
        return false;
    }
    // What is pending is written only after both session pages have succeeded. On an earlier
    // failure, end(false) stops direct writing without writing it.
    return work.end_direct(true);
}

}  // namespace

bool db5_flush_from_local_ext(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, int32_t mode,
                              Db5MergeList list, int32_t count, int32_t& first, int32_t& second) {
    const Db5Section section("5.7.3", "db5_flush_from_local_ext");
    // Both stay 0 when there is nothing to flush. After a failure first may already be filled in,
    // so the pair has meaning only together with a true result.
    first = second = 0;
    Db5FlushWork work(dbno);
    if (!work.begin()) return false;
    const std::array<int32_t, 2>& index_root = work.kept_index_root();
    // An index root in another extract's file means that nothing has been saved here since. That
    // is a success without a new session, and keep() skips the clean-up because nothing has been
    // set up yet.
    if (index_root[kDbPgidExtract] > 0 && index_root[kDbPgidExtract] != work.extno()) {
        work.keep();
        return true;
    }
    if (!local_flush(work, comment, primary_flag, mode, list, count, first, second)) return work.end(false);
    return work.end(true);
}

bool db5_undo_flush_from_local_ext(int32_t dbno, int32_t sesno) {
    const Db5Section section("5.7.4", "db5_undo_flush_from_local_ext");
    db_raise_change_count(dbno);
    int32_t extno = 0;
    if (!db2_get_db_int_att(dbno, kDbSelExtract, extno)) return false;
    if (!db1_switch_mode(kDbModeExclusiveModify, dbno, extno)) return false;
    // The work sits in a lambda so that each early return still reaches the switch back to reading
    // below, with its page holders already out of scope.
    const auto undo = [&] {
        Db2HeldPage newest;
        if (!db5_reread_newest(dbno, extno, newest)) return false;
        int32_t base = 0;
        // The base is taken from the session before sesno: if session 9 follows session 8, whose
        // base word is 5, the base becomes 5. A first session has no predecessor and gives 0.
        if (sesno > 0) {
            Db2PageId pgid{};
            Db2HeldPage page;
            if (!db2_get_session_pgid(dbno, extno, sesno, pgid) || !page.read(dbno, pgid)) return false;
            const Db2PageId previous = page.pgid_at(sp::kPreviousPage);
            if (previous[0] != -1) {
                Db2HeldPage before;
                if (!before.read(dbno, previous) || !db2_is_session_page(dbno, before, 0)) return false;
                base = before[sp::kBaseSession];
            }
        } else {
            int32_t owning = 0;
            if (!db5_owning_extract(dbno, extno, owning)) return false;
            Db2HeldPage header;
            if (!header.read_fresh(dbno, {kDbHeaderPage, owning})) return false;
            bool found = false;
            // The walk starts at the owner's newest session, so the first match is the latest
            // flush from this extract that was accepted. Refused ones are passed over, since they
            // carried no work up.
            const bool walked =
                db2_walk_sessions(dbno, owning, header.pgid_at(db_header::kNewestSessionPage), 0,
                                  [&](const Db2HeldPage& page) {
                                      if (page[sp::kFlushedExtract] != extno ||
                                          page[sp::kSessionKind] == sk::kFlushRefused) {
                                          return false;
                                      }
                                      base = page[sp::kFlushedSession];
                                      return true;
                                  },
                                  found);
            if (!walked) return false;
            if (!found) base = 0;
            if (base > 0) {
                // The flushed session must rest on the owner's session the
                // working state rests on.
                Db2PageId pgid{};
                Db2HeldPage flushed;
                if (!db2_get_session_pgid(dbno, extno, base, pgid) || !flushed.read(dbno, pgid)) return false;
                // If the flushed session was linked to owner session 40 and the newest is linked
                // to 42, the flush belongs to an older footing. Base 0 then makes the linked owner
                // session the base, as prepare reads it.
                if (flushed[sp::kLinkedSession] != newest[sp::kLinkedSession]) base = 0;
            }
        }
        // The base is only ever moved back: with 7 on the page, a found 5 is written, while 7 or 9
        // leaves the page untouched and counts as success.
        if (base >= newest[sp::kBaseSession]) return true;
        newest[sp::kBaseSession] = base;
        // The existing newest session page is changed where it lies, without a new session, and
        // then flushed to the file.
        return newest.write_in_place() && db1_flush(dbno, extno);
    };
    if (!undo()) {
        // Holds on to the error of the undo while the file is let go, so that a failing mode
        // switch does not take its place.
        const Db2FirstError cause;
        db1_switch_mode(kDbModeRead, dbno, extno);
        return false;
    }
    return db1_switch_mode(kDbModeRead, dbno, extno);
}

}  // namespace krv
