// Writing frames to their files, the direct update mode, and dropping pages
// without writing them.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/pages/extract_files.h"
#include "database/kernel/pages/frame_table.h"
#include "database/kernel/pages/page_journal.h"
#include "database/kernel/pages/page_trace.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

constexpr int32_t kWriteFailed = 37;
constexpr int32_t kDirectModeOn = 502;
constexpr int32_t kDirectModeNeeded = 503;
constexpr int32_t kPageMissing = 505;

bool disk_full() {
    const int32_t status = FHSTNO();
    return status == kDb1StatusDiskFull || status == kDb1StatusQuotaFull;
}

// Pages' words to consecutive blocks from the block of page, in one transfer.
// A full disk or quota is handed to the disk-full callback and the write
// tried once more; still full, the run ends through the pending-error report.
// prefix names the writer in the text of any other failure, which names the
// first page of the transfer.
bool write_blocks(const Db1Pages& pages, const char* prefix, int32_t token, int32_t database, int32_t page,
                  int32_t extract, std::span<const int32_t* const> words) {
    const auto write = [&] {
        if (words.size() == 1) {
            const std::span<const int32_t> source(words[0], static_cast<std::size_t>(pages.page_size));
            return FHWREC(token, db1_block_of(page), source, pages.page_size);
        }
        return fh_write_blocks(token, db1_block_of(page), words, pages.page_size);
    };
    if (write()) return true;
    if (disk_full()) {
        if (DbDiscFullCallback disc_full = db_callbacks().db_disc_full_callback) disc_full(token);
        if (write()) return true;
        if (disk_full()) {
            db_set_error(kWriteFailed, "User has not cleared enough space after DIF error");
            db5_report_pending_error();
        }
    }
    const Db1FileFailure failure = db1_file_failure(token);
    db_set_error(kWriteFailed, "%s:Name is %.256s,Dbno is %d,pgid is %d %d,Token is %d,Mondra error is %.64s", prefix,
                 failure.name.c_str(), database, page, extract, token, failure.status.c_str());
    return false;
}

bool write_block(const Db1Pages& pages, const char* prefix, int32_t token, int32_t database, int32_t page,
                 int32_t extract, const int32_t* words) {
    return write_blocks(pages, prefix, token, database, page, extract, std::span<const int32_t* const>(&words, 1));
}

// Writes a page that lies below the one being written, clearing its update
// flag unless it is pinned.
bool write_intermediate(Db1Pages& pages, int32_t g, int32_t token) {
    Db1Frame& frame = db1_frame_at(pages, g);
    if (!write_block(pages, "1WP", token, frame.database, frame.page, frame.extract, frame.buffer)) return false;
    if (db1_lock_count(g) == 0) db1_flags(g) &= ~kDb1Updated;
    return true;
}

// Where runs are allowed, pages go to their file in runs of consecutive
// pages, one transfer each, rather than one call for each page.
constexpr int32_t kRunPages = 64;
static_assert(kRunPages <= static_cast<int32_t>(kFhMostBlocks));

bool runs_written() { return db1_runs_allowed(db1_pages()); }

// Runs that end where a run's worth of the file ends (every 128 KB of 2 KB
// pages): the system's page cache then takes each run as whole large pages
// of its own memory, where a run that straddles them costs it smaller ones
// and their bookkeeping, and the file's bytes are the same. A kernel short
// way, which tests switch off.
bool runs_aligned() { return db_kernel_shortcuts_on(); }

// The pages of a run that starts at start: up to the next run boundary when
// runs are aligned.
int32_t run_room(int32_t start) { return runs_aligned() ? kRunPages - start % kRunPages : kRunPages; }

// The pages first to last of a file (key is their lookup database), written
// in runs: each from its frame, or as zeros when it is a temporary page not in
// memory. After each run its unpinned frames are no longer updated and the
// file's high-water mark is past it.
bool write_range(Db1Pages& pages, int32_t token, int32_t key, int32_t extract, int32_t first, int32_t last,
                 int32_t& high_water) {
    std::array<const int32_t*, kRunPages> words{};
    std::array<int32_t, kRunPages> frames{};
    for (int32_t start = first, count = 0; start <= last; start += count) {
        count = std::min(run_room(start), last - start + 1);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t g = db1_plu_locate_entry(pages, start + i, extract, key);
            frames[static_cast<std::size_t>(i)] = g;
            words[static_cast<std::size_t>(i)] = g != 0 ? db1_frame_at(pages, g).buffer : pages.zero_page.data();
        }
        if (!write_blocks(pages, "1WP", token, key, start, extract,
                          std::span<const int32_t* const>(words.data(), static_cast<std::size_t>(count)))) {
            return false;
        }
        for (int32_t i = 0; i < count; ++i) {
            const int32_t g = frames[static_cast<std::size_t>(i)];
            if (g != 0 && db1_lock_count(g) == 0) db1_flags(g) &= ~kDb1Updated;
        }
        high_water = std::max(high_water, start + count);
    }
    return true;
}

// The last page of a run that starts with the page being written: the pages
// after it that are in memory, updated and unpinned join it, as long as the
// run has room; of a database file only pages new to it (at or beyond its
// high-water mark), which its save writes before its commit anyway. Updated
// pages kept in memory on purpose never join.
int32_t run_end(const Db1Pages& pages, int32_t first, int32_t page, int32_t extract, int32_t key, int32_t high_water) {
    int32_t last = page;
    if (pages.keep_incore) return last;
    // The temporary file is this process's own: any of its pages may be
    // written early.
    const bool new_only = extract != kDbTemporaryExtract;
    // Aligned, the run goes on to the end of the page's own run of the file;
    // write_range cuts what lies below it at the boundaries.
    const bool aligned = runs_aligned();
    const auto has_room = [&](int32_t next) {
        return aligned ? next % kRunPages != 0 : next - first < kRunPages;
    };
    while (has_room(last + 1) && (!new_only || last + 1 >= high_water)) {
        const int32_t g = db1_plu_locate_entry(pages, last + 1, extract, key);
        if (g == 0 || !db1_updated(g) || db1_lock_count(g) != 0) break;
        ++last;
    }
    return last;
}

bool write_temporary_page(Db1Pages& pages, int32_t f, bool extend) {
    Db1Frame& frame = db1_frame_at(pages, f);
    const int32_t token = pages.temporary_token;
    if (runs_written()) {
        const int32_t first = std::min(pages.temporary_file_size, frame.page);
        const int32_t last =
            extend ? run_end(pages, first, frame.page, kDbTemporaryExtract, 0, pages.temporary_file_size) : frame.page;
        return write_range(pages, token, 0, kDbTemporaryExtract, first, last, pages.temporary_file_size);
    }
    db1_trace_writes("   WRITE_PAGE:temp_file_size %d, pgno %d, extno %d,pfno %d\n",
              pages.temporary_file_size, frame.page, frame.extract, f);
    for (int32_t p = pages.temporary_file_size; p < frame.page; ++p) {
        if (const int32_t g = db1_plu_locate_entry(pages, p, kDbTemporaryExtract, 0)) {
            db1_trace_writes("   Writing intermediate temp page-tok %d,blkno %d\n", token, db1_block_of(p));
            if (!write_intermediate(pages, g, token)) return false;
        } else {
            db1_trace_writes("   Writing dummy temp page-tok %d,blkno %d\n", token, db1_block_of(p));
            if (!write_block(pages, "1WP", token, 0, p, kDbTemporaryExtract, pages.zero_page.data())) return false;
        }
    }
    db1_trace_writes("   Writing temp page itself-tok %d,blkno %d\n", token, db1_block_of(frame.page));
    if (!write_block(pages, "1WP", token, frame.database, frame.page, frame.extract, frame.buffer)) return false;
    pages.temporary_file_size = std::max(pages.temporary_file_size, frame.page + 1);
    return true;
}

bool write_direct_page(Db1Pages& pages, int32_t f, bool extend) {
    Db1Frame& frame = db1_frame_at(pages, f);
    Db1DirectMode& direct = pages.direct;
    if (!direct.on) {
        db_set_error(kDirectModeNeeded, "Dbno is %d", frame.database);
        return false;
    }
    if (frame.database != direct.database || frame.extract != direct.extract) {
        db_set_error(kDb1OtherDatabase);
        return false;
    }
    int32_t token = 0;
    if (!db1_find_token(pages, frame.database, frame.extract, token)) {
        db_set_error(kDb1NoToken, "Dbno is %d, extno is %d", frame.database, frame.extract);
        return false;
    }
    db1_trace_writes("   WRITE-PAGE:pgno %d, extno %d, file_size %d,pfno %d\n", frame.page, frame.extract,
              direct.file_size, f);
    // A file grows without holes: every page below this one must be in memory.
    for (int32_t p = direct.file_size; p < frame.page; ++p) {
        if (db1_plu_locate_entry(pages, p, frame.extract, frame.database) == 0) {
            db_set_error(kPageMissing);
            return false;
        }
    }
    if (runs_written()) {
        const int32_t first = std::min(direct.file_size, frame.page);
        const int32_t last =
            extend ? run_end(pages, first, frame.page, frame.extract, frame.database, direct.file_size) : frame.page;
        return write_range(pages, token, frame.database, frame.extract, first, last, direct.file_size);
    }
    for (int32_t p = direct.file_size; p < frame.page; ++p) {
        const int32_t g = db1_plu_locate_entry(pages, p, frame.extract, frame.database);
        db1_trace_writes("   Writing intermediate db page-tok %d,blkno %d,dbno %d,pgno %d, extno %d,address %d\n",
                  token, db1_block_of(p), frame.database, p, frame.extract, db1_address_word(db1_frame_at(pages, g).buffer));
        if (!write_intermediate(pages, g, token)) return false;
    }
    db1_trace_writes("   Writing out db page itself-tok %d,blkno %d,address %d\n", token, db1_block_of(frame.page),
              db1_address_word(frame.buffer));
    if (!write_block(pages, "1WP", token, frame.database, frame.page, frame.extract, frame.buffer)) return false;
    direct.file_size = std::max(direct.file_size, frame.page + 1);
    return true;
}

// The journal of the pages that a write of the direct file's updated pages
// puts in place: those updated, and those from the file's high-water mark on,
// which go with them. None (token 0) for a single page, whose one write
// either happens or does not.
bool begin_journal(const Db1Pages& pages, Db1Journal& journal, int32_t& token) {
    const Db1DirectMode& direct = pages.direct;
    std::vector<const int32_t*> words;
    std::vector<int32_t> numbers;
    for (int32_t f = kDb1FirstFrame; f <= pages.incore_pages + 1; ++f) {
        const Db1Frame& frame = pages.frames[static_cast<std::size_t>(f)];
        if (!frame.in_use() || frame.database != direct.database || frame.extract != direct.extract) continue;
        if (!db1_updated(f) && frame.page < direct.file_size) continue;
        words.push_back(frame.buffer);
        numbers.push_back(frame.page);
    }
    if (words.size() < 2) return true;
    if (!db1_find_token(pages, direct.database, direct.extract, token)) {
        db_set_error(kDb1NoToken, "Dbno is %d,extno is %d", direct.database, direct.extract);
        return false;
    }
    if (journal.begin(token, pages.page_size, words, numbers)) return true;
    token = 0;
    return false;
}

bool valid_frame(const Db1Pages& pages, int32_t f) {
    if (f >= kDb1FirstFrame && f <= pages.incore_pages + 1 && pages.frames[static_cast<std::size_t>(f)].in_use()) {
        return true;
    }
    db_consistency_error("No page in pfno %d", f);
    return false;
}

}  // namespace

bool db1_write_page(int32_t f) {
    const Db5Section section("1.1.4", "db1_write_page");
    Db1Pages& pages = db1_pages();
    if (!valid_frame(pages, f)) return false;
    return db1_frame_at(pages, f).extract == kDbTemporaryExtract ? write_temporary_page(pages, f, false)
                                                             : write_direct_page(pages, f, false);
}

bool db1_write_page_and_run(int32_t f) {
    const Db5Section section("1.1.4", "db1_write_page");
    Db1Pages& pages = db1_pages();
    if (!valid_frame(pages, f)) return false;
    return db1_frame_at(pages, f).extract == kDbTemporaryExtract ? write_temporary_page(pages, f, true)
                                                             : write_direct_page(pages, f, true);
}

bool db1_write_db_page(int32_t f) {
    const Db5Section section("1.3.2", "db1_write_db_page");
    Db1Pages& pages = db1_pages();
    if (!valid_frame(pages, f)) return false;
    Db1Frame& frame = db1_frame_at(pages, f);
    int32_t token = 0;
    if (!db1_find_token(pages, frame.database, frame.extract, token)) {
        db_set_error(kDb1NoToken, "Dbno is %d,extno is %d", frame.database, frame.extract);
        return false;
    }
    db1_trace_writes("   Writing out db page-tok %d,blkno %d,pfno %d\n", token, db1_block_of(frame.page), f);
    if (!write_block(pages, "1WDBP", token, frame.database, frame.page, frame.extract, frame.buffer)) {
        return false;
    }
    db1_flags(f) &= ~kDb1Updated;
    return true;
}

bool db1_reassign_page(int32_t f, DbPgidOut pgid) {
    const Db5Section section("1.3.3", "db1_reassign_page");
    Db1Pages& pages = db1_pages();
    if (!valid_frame(pages, f)) return false;
    Db1DirectMode& direct = pages.direct;
    if (!direct.on) {
        db_set_error(kDirectModeNeeded, "Dbno is %d", db1_frame_at(pages, f).database);
        return false;
    }
    db1_plu_remove_entry(pages, f);
    Db1Frame& frame = db1_frame_at(pages, f);
    frame.database = direct.database;
    frame.page = direct.next_new_page++;
    frame.extract = direct.extract;
    db1_plu_add_entry(pages, f);
    pgid[kDbPgidPage] = frame.page;
    pgid[kDbPgidExtract] = frame.extract;
    if (runs_written() && !pages.keep_incore) {
        // The page is marked updated and goes with the pages after it, in one
        // run once a run's worth waits, or when its frame is wanted, or before
        // the file is flushed: every page of the file from its high-water mark
        // on is in memory and updated.
        db1_flags(f) |= kDb1Updated;
        const bool at_boundary = runs_aligned() && direct.next_new_page % kRunPages == 0;
        if (direct.next_new_page - direct.file_size < kRunPages && !at_boundary) return true;
        int32_t token = 0;
        if (!db1_find_token(pages, frame.database, frame.extract, token)) {
            db_set_error(kDb1NoToken, "Dbno is %d, extno is %d", frame.database, frame.extract);
            return false;
        }
        for (int32_t p = direct.file_size; p < direct.next_new_page; ++p) {
            if (db1_plu_locate_entry(pages, p, direct.extract, direct.database) == 0) {
                db_set_error(kPageMissing);
                return false;
            }
        }
        if (!write_range(pages, token, direct.database, direct.extract, direct.file_size, direct.next_new_page - 1,
                         direct.file_size)) {
            return false;
        }
    } else if (!db1_write_page(f)) {
        return false;
    }
    db1_flags(f) &= ~kDb1Updated;
    return true;
}

bool db1_set_update_db_direct(int32_t database, int32_t extract, DbPgid first_new, DbPgid lowest_updatable) {
    const Db5Section section("1.4.6", "db1_set_update_db_direct");
    Db1Pages& pages = db1_pages();
    int32_t token = 0;
    if (!db1_find_token(pages, database, extract, token)) {
        db_set_error(kDb1NoToken, "Dbno is %d,extno is %d", database, extract);
        return false;
    }
    if (pages.direct.on) {
        db_set_error(kDirectModeOn, "Dbno is %d", database);
        return false;
    }
    pages.direct = Db1DirectMode{true, database, extract, first_new[kDbPgidPage], first_new[kDbPgidPage],
                                 lowest_updatable[kDbPgidPage]};
    return true;
}

bool db1_write_update_db_pages() {
    bool synced = false;
    return db1_write_update_db_pages(synced);
}

bool db1_write_update_db_pages(bool& synced) {
    const Db5Section section("1.4.9", "db1_write_update_db_pages");
    synced = false;
    Db1Pages& pages = db1_pages();
    const Db1DirectMode& direct = pages.direct;
    if (!direct.on) {
        db_set_error(kDirectModeNeeded, "Dbno is %d", direct.database);
        return false;
    }
    // Pages of a database being overwritten change where they lie: they go
    // through the journal unless one write of one page is all there is.
    Db1Journal journal;
    int32_t token = 0;
    const bool in_place = pages.keep_incore && pages.overwrite_dbno == direct.database;
    if (in_place && !begin_journal(pages, journal, token)) return false;
    for (int32_t f = kDb1FirstFrame; f <= pages.incore_pages + 1; ++f) {
        Db1Frame& frame = db1_frame_at(pages, f);
        if (!frame.in_use() || !db1_updated(f) || frame.database != direct.database ||
            frame.extract != direct.extract) {
            continue;
        }
        if (!db1_write_page_and_run(f)) return false;
        db1_flags(f) &= ~kDb1Updated;
    }
    if (token == 0) return true;
    if (!FHFLSH(token)) {
        const Db1FileFailure failure = db1_file_failure(token);
        db_set_error(kWriteFailed, "1WP:Name is %.256s,Dbno is %d,Token is %d,Mondra error is %.64s",
                     failure.name.c_str(), direct.database, token, failure.status.c_str());
        return false;
    }
    synced = true;
    return journal.end();
}

bool db1_unset_update_db_direct(int32_t write) {
    const Db5Section section("1.4.7", "db1_unset_update_db_direct");
    const bool written = write == 1 ? db1_write_update_db_pages() : true;
    db1_pages().direct = Db1DirectMode{};
    return written;
}

int32_t db1_return_last_page() {
    const Db5Section section("1.4.8", "db1_return_last_page");
    return db1_pages().direct.next_new_page - 1;
}

void db1_set_keep_incore_flag(int32_t database) {
    const Db5Section section("1.4.11", "db1_set_keep_incore_flag");
    Db1Pages& pages = db1_pages();
    pages.keep_incore = true;
    pages.overwrite_dbno = database;
}

void db1_unset_keep_incore_flag() {
    const Db5Section section("1.4.12", "db1_unset_keep_incore_flag");
    Db1Pages& pages = db1_pages();
    pages.keep_incore = false;
    pages.overwrite_dbno = -1;
}

int32_t db1_get_overwrite_dbno() {
    const Db5Section section("1.4.12a", "db1_get_overwrite_dbno");
    return db1_pages().overwrite_dbno;
}

bool db1_db_pages_are_updated(int32_t database) {
    const Db5Section section("1.4.13", "db1_db_pages_are_updated");
    const Db1Pages& pages = db1_pages();
    for (int32_t f = kDb1FirstFrame; f <= pages.incore_pages + 1; ++f) {
        const Db1Frame& frame = pages.frames[static_cast<std::size_t>(f)];
        if (frame.in_use() && frame.database == database && db1_updated(f)) return true;
    }
    return false;
}

void db1_lose_pages(int32_t database, int32_t extract, int32_t first_page, int32_t last_page) {
    const Db5Section section("1.3.4", "db1_lose_pages");
    db_raise_every_change_count();
    Db1Pages& pages = db1_pages();
    for (int32_t f = kDb1FirstFrame; f <= pages.incore_pages + 1; ++f) {
        const Db1Frame& frame = db1_frame_at(pages, f);
        if (frame.in_use() && frame.database == database && frame.extract == extract && frame.page >= first_page &&
            frame.page <= last_page) {
            db1_free_frame(pages, f);
        }
    }
}

void db1_lose_given_page(int32_t database, DbPgid pgid) {
    const Db5Section section("1.3.4a", "db1_lose_given_page");
    db_raise_every_change_count();
    Db1Pages& pages = db1_pages();
    if (const int32_t f = db1_plu_locate_entry(pages, pgid[kDbPgidPage], pgid[kDbPgidExtract], database)) {
        db1_free_frame(pages, f);
    }
}

void db1_lose_unlocked_pages(int32_t database, int32_t extract) {
    const Db5Section section("1.3.4b", "db1_lose_unlocked_pages");
    db_raise_every_change_count();
    Db1Pages& pages = db1_pages();
    for (int32_t f = kDb1FirstFrame; f <= pages.incore_pages + 1; ++f) {
        const Db1Frame& frame = db1_frame_at(pages, f);
        if (frame.in_use() && frame.database == database && frame.extract == extract && db1_lock_count(f) == 0 &&
            !db1_updated(f)) {
            db1_free_frame(pages, f);
        }
    }
}

void db1_init_temp_pages() {
    const Db5Section section("1.4.1", "db1_init_temp_pages");
    Db1Pages& pages = db1_pages();
    pages.temporary_counter = 0;
    pages.temporary_reads_next.fill(-1);
    for (int32_t f = kDb1FirstFrame; f <= pages.incore_pages + 1; ++f) {
        const Db1Frame& frame = db1_frame_at(pages, f);
        if (frame.database >= 0 && frame.extract == kDbTemporaryExtract) db1_free_frame(pages, f);
    }
}

void db1_set_temp_page_for_mark() {
    const Db5Section section("1.5.1", "db1_set_temp_page_for_mark");
    Db1Pages& pages = db1_pages();
    db5_control().first_temp_page_of_mark = pages.temporary_counter;
}

}  // namespace krv
