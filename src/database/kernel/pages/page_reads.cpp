// Finding pages in frames and reading them from their files.
#include <algorithm>
#include <array>
#include <span>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/damage_report.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/extract_files.h"
#include "database/kernel/pages/frame_table.h"
#include "database/kernel/pages/page_trace.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

constexpr int32_t kReadFailed = 38;

// Adds one lock; a count at its 14-bit limit is refused, since wrapping would
// free a pinned page.
bool raise_lock(int32_t f, const char* who) {
    const int32_t count = db1_lock_count(f);
    if (count == static_cast<int32_t>(kDb1LockMask)) {
        db_consistency_error("Too many locks on pfno %d", f);
        return false;
    }
    db1_trace_locks("%s:increasing lock for pfno %d from %d to %d\n", who, f, count, count + 1);
    db1_flags(f) += 1;
    return true;
}

bool read_block(const Db1Pages& pages, int32_t token, int32_t page, bool refresh_at_end, int32_t* words) {
    const std::span<int32_t> target(words, static_cast<std::size_t>(pages.page_size));
    if (FHRREC(token, db1_block_of(page), target, pages.page_size)) return true;
    // Another process may have extended the file since this one last looked.
    if (!refresh_at_end || FHSTNO() != kDb1StatusEndOfFile) return false;
    FHRFSH(token);
    return FHRREC(token, db1_block_of(page), target, pages.page_size);
}

// Temporary pages asked for nearly in order (the save's walk of the elements
// a session made, with their lists a few pages apart) are read sixteen at a
// time where runs are allowed: the page and those after it, up
// to the last one made and written, in one transfer. Each that is in no frame
// gets a frame of its own, unpinned and unreferenced, so that it is the first
// to go again when nobody asks for it; the words of those already in a frame
// are read into a scrap page and dropped, since the frame's may be newer.
constexpr int32_t kAheadPages = 16;
static_assert(kAheadPages <= static_cast<int32_t>(kFhMostBlocks));

// Whether page lies near where one of the last few runs read in order goes
// on; otherwise it starts a run of its own, in place of the oldest.
bool continues_a_run(Db1Pages& pages, int32_t page) {
    for (const int32_t next : pages.temporary_reads_next) {
        if (next >= 0 && page >= next - kAheadPages && page <= next + kAheadPages) return true;
    }
    pages.temporary_reads_next[static_cast<std::size_t>(pages.temporary_reads_oldest)] = page + 1;
    pages.temporary_reads_oldest = (pages.temporary_reads_oldest + 1) % static_cast<int32_t>(pages.temporary_reads_next.size());
    return false;
}

void run_read_to(Db1Pages& pages, int32_t page, int32_t next) {
    for (int32_t& expected : pages.temporary_reads_next) {
        if (expected >= 0 && page >= expected - kAheadPages && page <= expected + kAheadPages) {
            expected = next;
            return;
        }
    }
}

// The temporary page into frame f (its identity set, in the lookup), with the
// pages after it when a run goes on there: whether page itself was read.
bool read_temporary(Db1Pages& pages, int32_t f, int32_t page) {
    const int32_t token = pages.temporary_token;
    int32_t* const words = db1_frame_at(pages, f).buffer;
    if (!db1_runs_allowed(pages) || page >= pages.temporary_file_size || !continues_a_run(pages, page)) {
        return read_block(pages, token, page, false, words);
    }
    const int32_t last = std::min({page + kAheadPages - 1, pages.temporary_counter - 1, pages.temporary_file_size - 1});
    std::array<int32_t, kAheadPages> frames{f};  // 0: read into the scrap page
    std::array<int32_t*, kAheadPages> buffers{words};
    int32_t taken = 1;
    {
        // A frame that cannot be had only ends the run early; a failure of the
        // sweep's write is met again by the next request that needs it.
        const Db1ErrorSnapshot before;
        db1_flags(f) += 1;  // the sweep must not take the page being read
        for (int32_t q = page + 1; q <= last; ++q) {
            int32_t g = 0;
            if (db1_plu_locate_entry(pages, q, kDbTemporaryExtract, 0) == 0) {
                DbPageBuffer unused;
                g = db1_get_page_frame(unused);
                if (g == 0) break;
                // Out of every walk of the frames until it is filled: no page,
                // pinned.
                db1_frame_at(pages, g).database = kDb1FreeDatabase;
                db1_flags(g) = 1;
            }
            frames[static_cast<std::size_t>(taken)] = g;
            buffers[static_cast<std::size_t>(taken)] = g != 0 ? db1_frame_at(pages, g).buffer : pages.scrap_page.data();
            ++taken;
        }
        db1_flags(f) -= 1;
        before.restore();
    }
    // The scrap pages at the end of the run are left out of it.
    while (taken > 1 && frames[static_cast<std::size_t>(taken - 1)] == 0) --taken;
    const int32_t whole =
        taken == 1 ? 0
                   : fh_read_blocks(token, db1_block_of(page),
                                    std::span<int32_t* const>(buffers.data(), static_cast<std::size_t>(taken)),
                                    pages.page_size);
    for (int32_t i = 1; i < taken; ++i) {
        const int32_t g = frames[static_cast<std::size_t>(i)];
        if (g == 0) continue;
        if (i >= whole) {
            db1_free_frame(pages, g, false);
            continue;
        }
        Db1Frame& frame = db1_frame_at(pages, g);
        frame.page = page + i;
        frame.extract = kDbTemporaryExtract;
        frame.database = 0;
        db1_flags(g) = 0;
        db1_plu_add_entry(pages, g);
        ++db1_page_counts().reads;
    }
    run_read_to(pages, page, page + std::max(whole, 1));
    // A run that could not be read is read as the single page it asks for,
    // whose failure is the request's.
    return whole >= 1 || read_block(pages, token, page, false, words);
}

// The miss path: a frame for the page, filled from its file.
int32_t read_page(Db1Pages& pages, int32_t database, int32_t page, int32_t extract, int32_t lock,
                  int32_t switch_mode, DbPageBuffer& buffer) {
    // Checked before a frame is taken, so that a request that cannot be read
    // costs no page its frame.
    if (extract < 0) {
        db_set_error(kDb1BadExtract, "Extract is %d", extract);
        return 0;
    }
    int32_t token = pages.temporary_token;
    if (extract != kDbTemporaryExtract && !db1_find_token(pages, database, extract, token)) {
        db_set_error(kDb1NoToken, "Dbno is %d,extno is %d", database, extract);
        return 0;
    }
    const int32_t key = db1_key_database(database, extract);
    DbPageBuffer words;
    const int32_t f = db1_get_page_frame(words);
    if (f == 0) return 0;
    Db1Frame& frame = db1_frame_at(pages, f);
    frame.page = page;
    frame.extract = extract;
    frame.database = key;
    db1_flags(f) = static_cast<uint32_t>(lock) & kDb1LockMask;
    db1_plu_add_entry(pages, f);
    db1_trace_writes("   GET_PAGE: set dbno %d, pageno %d,extno %d in pfno %d\n", key, page, extract, f);
    db1_trace_locks("get_page:setting lock for pfno %d to %d\n", f, lock);

    const bool shared = switch_mode == 1;
    if (shared && !db1_switch_mode(kDbModeSharedRead, database, extract)) {
        db1_free_frame(pages, f);
        return 0;
    }
    if (extract == kDbTemporaryExtract) {
        db1_trace_writes("   Read pgno %d extno %d from token %d\n", page, extract, token);
    } else {
        db1_trace_writes("   Read dbno %d,pgno %d,extno %d,tok %d,blk %d,address %d\n", database, page,
                  extract, token, db1_block_of(page), db1_address_word(frame.buffer));
    }
    const bool read = extract == kDbTemporaryExtract ? read_temporary(pages, f, page)
                                                     : read_block(pages, token, page, true, frame.buffer);
    if (!read) {
        const Db1FileFailure failure = db1_file_failure(token);
        if (shared) db1_switch_mode(kDbModeRead, database, extract);
        db1_free_frame(pages, f);
        db_set_error(kReadFailed, "1GP:Name is %.256s,Dbno is %d,pgid is %d %d,Token is %d,Mondra error is %.64s",
                     failure.name.c_str(), key, page, extract, token, failure.status.c_str());
        // A page beyond the end of its file is one that a damaged page or
        // record leads to.
        if (failure.status.starts_with("EOF")) db_note_damage(key);
        return 0;
    }
    if (shared && !db1_switch_mode(kDbModeRead, database, extract)) {
        // The page is good and stays; but the caller gets no frame to unlock,
        // so it must not stay pinned.
        db1_flags(f) &= ~kDb1LockMask;
        return 0;
    }
    ++db1_page_counts().reads;
    buffer = db1_buffer(pages, f);
    return f;
}

}  // namespace

Db1PageGot db1_get_page_in_full(int32_t database, int32_t page, int32_t extract, int32_t lock, int32_t switch_mode) {
    const Db5Section section("1.2.1", "db1_get_page");
    Db1Pages& pages = db1_pages();
    if (pages.trampling) [[unlikely]]
        db1_trample_frames(pages);
    const int32_t f = db1_plu_locate_entry(pages, page, extract, db1_key_database(database, extract));
    if (f == 0) {
        DbPageBuffer buffer;
        const int32_t read = read_page(pages, database, page, extract, lock, switch_mode, buffer);
        return {read, buffer.data()};
    }
    if (lock == 1 && !raise_lock(f, "get_page")) return {};
    db1_flags(f) |= kDb1Referenced;
    ++db1_page_counts().hits;
    return {f, db1_frame_at(pages, f).buffer};
}

int32_t db1_new_page(Db1Pages& pages, int32_t lock, bool temporary, DbPgidOut pgid, DbPageBuffer& buffer) {
    const int32_t f = db1_get_page_frame(buffer);
    if (f == 0) return 0;
    std::fill(buffer.begin(), buffer.end(), 0);
    Db1Frame& frame = db1_frame_at(pages, f);
    if (temporary || !pages.direct.on) {
        frame.page = pages.temporary_counter++;
        frame.extract = kDbTemporaryExtract;
        frame.database = 0;
    } else {
        frame.page = pages.direct.next_new_page++;
        frame.extract = pages.direct.extract;
        frame.database = pages.direct.database;
    }
    db1_plu_add_entry(pages, f);
    db1_flags(f) = kDb1Updated | (static_cast<uint32_t>(lock) & kDb1LockMask);
    db1_trace_locks("get_new_page:setting lock for pfno %d to %d\n", f, lock);
    pgid[kDbPgidPage] = frame.page;
    pgid[kDbPgidExtract] = frame.extract;
    return f;
}

int32_t db1_get_new_page(int32_t lock, DbPgidOut pgid, DbPageBuffer& buffer) {
    const Db5Section section("1.2.2", "db1_get_new_page");
    Db1Pages& pages = db1_pages();
    if (pages.trampling) [[unlikely]]
        db1_trample_frames(pages);
    return db1_new_page(pages, lock, false, pgid, buffer);
}

int32_t db1_check_page(int32_t database, DbPgid pgid, int32_t remembered_frame, int32_t lock,
                       DbPageBuffer& buffer) {
    const Db5Section section("1.2.3", "db1_check_page");
    Db1Pages& pages = db1_pages();
    const int32_t page = pgid[kDbPgidPage];
    const int32_t extract = pgid[kDbPgidExtract];
    if (remembered_frame >= kDb1FirstFrame && remembered_frame <= pages.incore_pages + 1) {
        Db1Frame& frame = db1_frame_at(pages, remembered_frame);
        if (frame.page == page && frame.extract == extract &&
            frame.database == db1_key_database(database, extract)) {
            if (lock == 1 && !raise_lock(remembered_frame, "check_page")) return 0;
            db1_flags(remembered_frame) |= kDb1Referenced;
            buffer = db1_buffer(pages, remembered_frame);
            return remembered_frame;
        }
    }
    return db1_get_page(database, pgid, lock, 0, buffer);
}

int32_t db1_is_page_incore(int32_t database, DbPgid pgid, int32_t& lock_count, DbPageBuffer& buffer) {
    const Db5Section section("1.2.8", "db1_is_page_incore");
    Db1Pages& pages = db1_pages();
    const int32_t f = db1_plu_locate_entry(pages, pgid[kDbPgidPage], pgid[kDbPgidExtract], database);
    if (f == 0) {
        lock_count = 0;
        buffer = {};
        return 0;
    }
    lock_count = db1_lock_count(f);
    buffer = db1_buffer(pages, f);
    return f;
}

}  // namespace krv
