#pragma once
// Layer 1 of the kernel: pages of database files and of the temporary file
// held in a fixed set of in-core page frames, found through a hash of their
// identity, read and written through the file layer, pinned by lock counts
// and reused by a second-chance sweep. It also keeps the file tokens of the
// (database, extract) pairs, the access modes of their files, the numbering
// of temporary pages, copy-on-write of pages of an earlier state and the
// direct update mode in which new pages go to the end of one extract file.
//
// Every operation that can fail sets the kernel error (db_set_error) and
// answers false, or frame number 0. A page id travels as two words: the page
// number, then the extract number (0 for a temporary page). A buffer handed
// out stays valid while its frame is locked.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/pages/frame_view.h"
#include "database/kernel/pages/page_layout.h"

namespace krv {

using DbPgid = std::span<const int32_t, 2>;  // page id in
using DbPgidOut = std::span<int32_t, 2>;     // page id out
using DbPageBuffer = std::span<int32_t>;     // the P words of a frame

// Start and end: the temporary file's token and the number of frames; the
// page size is the configured one in the control record. db1_finish writes nothing: pages not saved are lost,
// and frames still locked are reported on standard output.
bool db1_init(int32_t temporary_token, int32_t incore_pages);
void db1_finish();

// Reading pages. lock 1 pins the frame (one db1_unlock_page per lock); with
// switch 1 the file is held in shared read mode while the page is read.
// Inline below: every element access pays it.
inline int32_t db1_get_page(int32_t database, DbPgid pgid, int32_t lock, int32_t switch_mode,
                            DbPageBuffer& buffer);
// A fresh page of zeros, marked updated: a temporary page, or with direct
// update mode on the next new page of the direct file.
int32_t db1_get_new_page(int32_t lock, DbPgidOut pgid, DbPageBuffer& buffer);
// db1_get_page (switch 0) that first tries the frame the caller remembered.
int32_t db1_check_page(int32_t database, DbPgid pgid, int32_t remembered_frame, int32_t lock,
                       DbPageBuffer& buffer);
// The frame holding the page, without reading or changing anything; its lock
// count (0 when absent) and buffer.
int32_t db1_is_page_incore(int32_t database, DbPgid pgid, int32_t& lock_count, DbPageBuffer& buffer);

// Changing pages. db1_update_page makes the frame's page one that may be
// written (copy-on-write): moved 1 and the new page id when it had to move.
bool db1_update_page(int32_t frame, int32_t& moved, DbPgidOut pgid);
bool db1_page_may_be_updated_in_full(int32_t frame);

// Lock counts and the update flag. A second unlock after one lock is an
// internal consistency error (406).
inline bool db1_unlock_page(int32_t frame);
void db1_lock_page(int32_t frame);
void db1_set_update_flag_on_page(int32_t frame);

// A page that a caller found writable (db1_page_may_be_updated) and then left
// as it was loses its update flag again, so that no save writes it for it.
inline void db1_unflag_page_updated(int32_t frame) { db1_flags(frame) &= ~kDb1Updated; }

// A page whose entries its reader has found sound (and, with sorted, in the
// order of their keys) since the frame took it from its file or made it:
// later readers of the frame may pass over the walk of its entries, since the
// kernel's own changes keep them so. The marks go with the frame's next page.
inline void db1_mark_page_checked(int32_t frame, bool sorted) {
    db1_flags(frame) |= kDb1Checked | (sorted ? kDb1Sorted : 0u);
}
inline bool db1_page_checked(int32_t frame) { return (db1_flags(frame) & kDb1Checked) != 0; }
inline bool db1_page_sorted(int32_t frame) { return (db1_flags(frame) & kDb1Sorted) != 0; }
// Takes the marks away: words changed otherwise than by the kernel's own
// changes (a damage a test makes) are walked again by the next reader.
inline void db1_unmark_page_checked(int32_t frame) { db1_flags(frame) &= ~(kDb1Checked | kDb1Sorted); }

// Writing. db1_write_page fills any gap below the page first (files grow
// without holes); db1_write_db_page rewrites an existing page in place;
// db1_reassign_page saves a temporary page as the next new page of the direct
// file.
bool db1_write_page(int32_t frame);
bool db1_write_db_page(int32_t frame);
bool db1_reassign_page(int32_t frame, DbPgidOut pgid);

// Dropping pages without writing them.
void db1_lose_pages(int32_t database, int32_t extract, int32_t first_page, int32_t last_page);
void db1_lose_given_page(int32_t database, DbPgid pgid);
void db1_lose_unlocked_pages(int32_t database, int32_t extract);

// Temporary pages: numbering from 0 again (their frames freed unwritten), and
// the mark below which temporary pages are copied rather than changed.
void db1_init_temp_pages();
void db1_set_temp_page_for_mark();

// File tokens of (database, extract) pairs.
bool db1_set_token(int32_t database, int32_t extract, int32_t token);
// Registers the token and checks the file's header page: database (512),
// extract (501), parent (513, not checked when expected_parent is -1), kernel
// version digit and page size (511). A refused file leaves no registration.
bool db1_open_extract_file(int32_t database, int32_t extract, int32_t token, int32_t expected_parent);
bool db1_get_token(int32_t database, int32_t extract, int32_t& token);
bool db1_unset_token(int32_t database, int32_t extract);
bool db1_unset_tokens_for_db(int32_t database);
// The most pages the file of the pair was told to hold while its token
// stands (0 none, or no token): a database file only grows while it is open,
// so a page below them lies inside it without the file being asked again.
int64_t db1_file_pages_seen(int32_t database, int32_t extract);
void db1_note_file_pages(int32_t database, int32_t extract, int64_t pages);

// File modes through the file layer's mode switch. Exclusive modification
// and shared reading wait for the writers and readers of other processes;
// exclusive modification is refused (401) at once while another process
// holds the file in plain modification, which lasts a session, and the file
// then stays in the mode it had.
inline constexpr int32_t kDbModeRead = 0;
inline constexpr int32_t kDbModeExclusiveModify = 1;
inline constexpr int32_t kDbModeSharedRead = 2;
inline constexpr int32_t kDbModeModify = 3;
bool db1_switch_mode(int32_t mode, int32_t database, int32_t extract);
// The file layer's word for the token's mode ("READ", "QXMODIFY", ...);
// empty when the file layer does not know the token.
std::string db1_token_mode(int32_t token);
bool db1_flush(int32_t database, int32_t extract);
bool db1_refresh(int32_t database, int32_t extract);

// Direct update mode: new pages are appended to one extract file, and its
// pages from the lowest updatable one on may be changed in place.
bool db1_set_update_db_direct(int32_t database, int32_t extract, DbPgid first_new,
                              DbPgid lowest_updatable);
bool db1_unset_update_db_direct(int32_t write);
int32_t db1_return_last_page();
bool db1_write_update_db_pages();
// The same; synced tells whether the pages went through the journal, which
// leaves them synced in place.
bool db1_write_update_db_pages(bool& synced);

// Keeping the updated pages of a database being overwritten in memory.
void db1_set_keep_incore_flag(int32_t database);
void db1_unset_keep_incore_flag();
int32_t db1_get_overwrite_dbno();
bool db1_db_pages_are_updated(int32_t database);

// Frames. More frames may be added while pages are in use; never fewer (594).
bool db1_increase_incore_pages(int32_t incore_pages);
// Frames that have never held a page.
int32_t db1_get_no_of_free_page_frames();
// A frame to fill: a free one, else one chosen by the sweep (400 when none).
int32_t db1_get_page_frame(DbPageBuffer& buffer);

// The letters of a name code for messages, zero-terminated (digit 0 prints
// as '@'). Answers text's start.
using DbNameText = std::array<char, 8>;
const char* db1_dehash(int32_t name_code, DbNameText& text);

// The page counts of the cache statistics (requests answered from a frame,
// and pages read from a file) are kept in the frame view, beside the words
// every hit reads. The statistics take and clear them.
inline Db1PageCounts& db1_page_counts() { return db1_frame_view().counts; }

// The last session page found for a session number, kept for the database
// layer; forgetting a file's token forgets it.
struct DbRememberedSessionPage {
    int32_t database = -1;  // -1: none
    int32_t extract = -1;
    int32_t session = 0;
    std::array<int32_t, 2> pgid{};
};
DbRememberedSessionPage& db_remembered_session_page();

// The whole requests behind the inline paths below. The page comes in as
// words and the frame's words go out as the answer, so that a caller's page
// id and buffer stay in registers on the path of a hit.
struct Db1PageGot {
    int32_t frame = 0;  // 0: none, the error set
    int32_t* words = nullptr;
};
Db1PageGot db1_get_page_in_full(int32_t database, int32_t page, int32_t extract, int32_t lock, int32_t switch_mode);
bool db1_unlock_page_in_full(int32_t frame);

// A page found at once in its frame is answered here; anything else (a miss,
// tracing, trampling, a lock count at its limit) takes the whole path, which
// also traces the call. The hit path reads every word of the view it needs
// before it stores anything, since the lock count's store could otherwise
// make it read them again, and keeps its stores to the few it must make:
// every element access pays it.
inline int32_t db1_get_page(int32_t database, DbPgid pgid, int32_t lock, int32_t switch_mode,
                            DbPageBuffer& buffer) {
    Db1FrameView& view = db1_frame_view();
    const int32_t page = pgid[kDbPgidPage];
    const int32_t extract = pgid[kDbPgidExtract];
    if (!view.whole_path) [[likely]] {
        int32_t f = 0;
        Db1Frame* const frame = db1_find_frame(view, page, db1_owner_key(extract, db1_key_database(database, extract)), f);
        if (frame != nullptr) [[likely]] {
            const uint32_t word = frame->flags;
            const uint32_t locked = word + (lock == 1 ? 1u : 0u);
            // A lock count at its limit would wrap into the flags.
            if (lock != 1 || (locked & kDb1LockMask) != 0) [[likely]] {
                int32_t* const data = frame->buffer;
                frame->flags = locked | kDb1Referenced;
                ++view.counts.hits;
                buffer = {data, static_cast<std::size_t>(view.page_size)};
                return f;
            }
        }
    }
    const Db1PageGot got = db1_get_page_in_full(database, page, extract, lock, switch_mode);
    if (got.frame != 0) buffer = {got.words, static_cast<std::size_t>(view.page_size)};
    return got.frame;
}

// The words of a page found at once in its frame, marked and counted as
// db1_get_page's hit marks them but not locked: for a reader done with them
// before its next page request, which would have given its lock straight
// back. Null for anything db1_get_page would not answer on its hit path (a
// miss, tracing, trampling, a lock count at its limit): the caller then asks
// db1_get_page.
inline const int32_t* db1_page_words_at_once(int32_t database, DbPgid pgid) {
    Db1FrameView& view = db1_frame_view();
    if (view.whole_path) [[unlikely]] return nullptr;
    const int32_t extract = pgid[kDbPgidExtract];
    int32_t f = 0;
    Db1Frame* const frame =
        db1_find_frame(view, pgid[kDbPgidPage], db1_owner_key(extract, db1_key_database(database, extract)), f);
    if (frame == nullptr || (frame->flags & kDb1LockMask) == kDb1LockMask) [[unlikely]] return nullptr;
    frame->flags |= kDb1Referenced;
    ++view.counts.hits;
    return frame->buffer;
}

inline bool db1_unlock_page(int32_t frame) {
    const Db1FrameView& view = db1_frame_view();
    if (static_cast<uint32_t>(frame) - kDb1FirstFrame < view.frame_count &&
        (view.frames[frame].flags & kDb1LockMask) != 0 && !view.whole_path) [[likely]] {
        view.frames[frame].flags -= 1;
        return true;
    }
    return db1_unlock_page_in_full(frame);
}

// Whether the frame's page may be written where it stands, setting its update
// flag if so. A temporary page is answered here, as the whole path answers it
// whatever the direct mode; any other page, a frame number out of range,
// tracing, trampling or the short ways switched off take the whole path.
// Every change of an element asks it several times.
inline bool db1_page_may_be_updated(int32_t frame) {
    Db1FrameView& view = db1_frame_view();
    if (static_cast<uint32_t>(frame) - kDb1FirstFrame < view.frame_count && !view.whole_path &&
        view.updates_at_once) [[likely]] {
        Db1Frame& record = view.frames[frame];
        if (record.extract == kDbTemporaryExtract && record.in_use()) [[likely]] {
            if (record.page < db5_control().first_temp_page_of_mark) return false;
            record.flags |= kDb1Updated;
            return true;
        }
    }
    return db1_page_may_be_updated_in_full(frame);
}

}  // namespace krv
