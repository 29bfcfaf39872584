// Lock counts, the update flag and copy-on-write.
#include <algorithm>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/frame_table.h"
#include "database/kernel/pages/page_trace.h"

namespace krv {
namespace {

// A frame number that names no frame in use is a caller's fault that must not
// reach the table.
Db1Frame* frame_in_use(Db1Pages& pages, int32_t f) {
    // Frame numbers run from kDb1FirstFrame to incore_pages + 1 inclusive; the range is tested
    // first, so the table is indexed only with a number inside it.
    if (f < kDb1FirstFrame || f > pages.incore_pages + 1 || !pages.frames[static_cast<std::size_t>(f)].in_use()) {
        db_consistency_error("No page in pfno %d", f);
        return nullptr;
    }
    return &pages.frames[static_cast<std::size_t>(f)];
}

// The lookup entry is taken out under the old identity and put back under the new one, so that the
// lookup and the frame agree afterwards. Words, lock count and flags stay as they are.
void take_identity(Db1Pages& pages, int32_t f, int32_t page, int32_t extract, int32_t database) {
    db1_plu_remove_entry(pages, f);
    Db1Frame& frame = pages.frames[static_cast<std::size_t>(f)];
    frame.page = page;
    frame.extract = extract;
    frame.database = database;
    db1_plu_add_entry(pages, f);
}

}  // namespace

bool db1_unlock_page_in_full(int32_t f) {
    const Db5Section section("1.2.5", "db1_unlock_page");
    Db1Pages& pages = db1_pages();
    if (f < kDb1FirstFrame || f > pages.incore_pages + 1) {
        db_consistency_error("Unlocking a page that isn't locked (pfno %d)", f);
        return false;
    }
    const int32_t count = db1_lock_count(f);
    // The count sits in the low bits of the flags word, so taking one from zero would borrow from
    // the flags above it.
    if (count == 0) {
        db_consistency_error("Unlocking a page that isn't locked (pfno %d)", f);
        return false;
    }
    db1_trace_locks("unlock_page:reducing lock for pfno %d from %d to %d\n", f, count, count - 1);
    db1_flags(f) -= 1;
    return true;
}

void db1_lock_page(int32_t f) {
    const Db5Section section("1.2.6", "db1_lock_page");
    Db1Pages& pages = db1_pages();
    Db1Frame* frame = frame_in_use(pages, f);
    if (frame == nullptr) return;
    const int32_t count = db1_lock_count(f);
    // One more than the 14-bit limit, 16383, would carry into the flags above and leave a count of
    // zero on a pinned page.
    if (count == static_cast<int32_t>(kDb1LockMask)) {
        db_consistency_error("Too many locks on pfno %d", f);
        return;
    }
    db1_trace_locks("lock_page:increasing lock for pfno %d from %d to %d\n", f, count, count + 1);
    db1_flags(f) += 1;
}

void db1_set_update_flag_on_page(int32_t f) {
    const Db5Section section("1.2.7", "db1_set_update_flag_on_page");
    // Raised before f is checked, so a refused frame number raises it too.
    db_raise_change_count_only(0);
    if (frame_in_use(db1_pages(), f) != nullptr) db1_flags(f) |= kDb1Updated;
}

// True means the page may be changed under its present number and is already marked updated. False
// with no error set tells db1_update_page that the page has to move to a new number first.
bool db1_page_may_be_updated_in_full(int32_t f) {
    const Db5Section section("1.2.4a", "db1_page_may_be_updated");
    Db1Pages& pages = db1_pages();
    Db1Frame* frame = frame_in_use(pages, f);
    if (frame == nullptr) return false;
    const Db1DirectMode& direct = pages.direct;
    if (direct.on && frame->extract != kDbTemporaryExtract) {
        if (frame->database != direct.database) {
            db_set_error(kDb1OtherDatabase);
            return false;
        }
        // With lowest_updatable at 40, page 40 of the direct extract is changed in place, while
        // page 39 has to move.
        if (frame->extract == direct.extract && frame->page >= direct.lowest_updatable) {
            db1_flags(f) |= kDb1Updated;
            return true;
        }
        return false;
    }
    // Temporary pages made before the mark keep their contents: if the counter stood at 120 when
    // the mark was set, page 119 moves and page 120 is changed in place.
    if (frame->extract == kDbTemporaryExtract && frame->page >= db5_control().first_temp_page_of_mark) {
        db1_flags(f) |= kDb1Updated;
        return true;
    }
    return false;
}

// The caller goes on using frame f whether or not the page moves; only the page's identity
// changes, and pgid returns it. On false, moved and pgid are not set.
bool db1_update_page(int32_t f, int32_t& moved, DbPgidOut pgid) {
    const Db5Section section("1.2.4", "db1_update_page");
    db_raise_change_count_only(0);
    Db1Pages& pages = db1_pages();
    if (db1_page_may_be_updated(f)) {
        const Db1Frame& frame = pages.frames[static_cast<std::size_t>(f)];
        moved = 0;
        pgid[kDbPgidPage] = frame.page;
        pgid[kDbPgidExtract] = frame.extract;
        return true;
    }
    // Tells a refusal from a page that merely has to move. An error still set from before the call
    // stops the move as well.
    if (db_last_error() != 0) return false;
    Db1Frame* frame = &pages.frames[static_cast<std::size_t>(f)];
    if (!pages.direct.on || frame->extract == kDbTemporaryExtract) {
        // A frame that is not updated needs no copy, since the old page can be read from its file
        // again; renumbering the frame is enough.
        if (!db1_updated(f)) {
            take_identity(pages, f, pages.temporary_counter++, kDbTemporaryExtract, 0);
        } else {
            // Its words exist nowhere else: a copy keeps the old page, under
            // the old page's whole identity, and this frame becomes the new
            // temporary page. Pinned meanwhile, so that finding a frame for
            // the copy cannot take this one.
            db1_flags(f) += 1;
            std::array<int32_t, 2> copy_pgid{};
            DbPageBuffer copy;
            const int32_t c = db1_new_page(pages, 0, true, copy_pgid, copy);
            frame = &pages.frames[static_cast<std::size_t>(f)];
            // Unpinned before the result is tested, so that a failure leaves no extra lock behind.
            db1_flags(f) -= 1;
            if (c == 0) return false;
            std::copy_n(frame->buffer, pages.page_size, copy.data());
            const int32_t old_page = frame->page;
            const int32_t old_extract = frame->extract;
            const int32_t old_database = frame->database;
            // The two frames exchange identities: if f held page 12 and the copy was made as page
            // 57, f becomes 57 and c becomes 12. db1_new_page marked c updated, so the old page's
            // words still count as unwritten.
            take_identity(pages, f, copy_pgid[kDbPgidPage], kDbTemporaryExtract, 0);
            take_identity(pages, c, old_page, old_extract, old_database);
        }
    } else {
        // With next_new_page at 300, the frame becomes page 300 of the direct extract and the next
        // page made gets 301.
        take_identity(pages, f, pages.direct.next_new_page++, pages.direct.extract, pages.direct.database);
    }
    db1_flags(f) |= kDb1Updated;
    moved = 1;
    pgid[kDbPgidPage] = frame->page;
    pgid[kDbPgidExtract] = frame->extract;
    return true;
}

}  // namespace krv
