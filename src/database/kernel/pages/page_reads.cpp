// Finding pages in frames and reading them from their files.
#include <algorithm>

#include "database/kernel/control/consistency_error.h"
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
                  extract, token, db1_block_of(page), db1_address_word(frame.buffer.get()));
    }
    const bool read = read_block(pages, token, page, extract != kDbTemporaryExtract, frame.buffer.get());
    if (!read) {
        const Db1FileFailure failure = db1_file_failure(token);
        if (shared) db1_switch_mode(kDbModeRead, database, extract);
        db1_free_frame(pages, f);
        db_set_error(kReadFailed, "1GP:Name is %.256s,Dbno is %d,pgid is %d %d,Token is %d,Mondra error is %.64s",
                     failure.name.c_str(), key, page, extract, token, failure.status.c_str());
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

int32_t db1_get_page_in_full(int32_t database, DbPgid pgid, int32_t lock, int32_t switch_mode,
                             DbPageBuffer& buffer) {
    const Db5Section section("1.2.1", "db1_get_page");
    Db1Pages& pages = db1_pages();
    if (pages.trampling) [[unlikely]]
        db1_trample_frames(pages);
    const int32_t page = pgid[kDbPgidPage];
    const int32_t extract = pgid[kDbPgidExtract];
    const int32_t f = db1_plu_locate_entry(pages, page, extract, db1_key_database(database, extract));
    if (f == 0) return read_page(pages, database, page, extract, lock, switch_mode, buffer);
    if (lock == 1 && !raise_lock(f, "get_page")) return 0;
    db1_flags(f) |= kDb1Referenced;
    ++db1_page_counts().hits;
    buffer = db1_buffer(pages, f);
    return f;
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
