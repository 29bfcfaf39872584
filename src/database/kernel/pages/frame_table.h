#pragma once
// The page layer's one record: the frame table, the page lookup, the token
// table and the layer's counters and modes. Used by the files of this folder
// only; other layers go through page_frames.h.
//
// Frame table: records 2 to n + 1 hold pages; record 0 is the sentinel of an
// empty lookup bucket, record 1 the head of the free list. A frame in use is
// in one circular doubly linked chain of its lookup bucket (the head is the
// frame added last); a free frame is in the circular free list.
#include <array>
#include <cstdint>
#include <vector>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_frames.h"
#include "platform/os/slot_memory.h"

namespace krv {

struct Db1TokenEntry {
    int32_t database = -1;
    int32_t token = -1;
    int32_t extract = -1;
    int64_t pages_seen = 0;  // the pages its file held when last asked
    bool free() const { return database == -1 && token == -1 && extract == -1; }
};

struct Db1DirectMode {
    bool on = false;
    int32_t database = -1;
    int32_t extract = -1;
    int32_t next_new_page = -1;
    int32_t file_size = -1;        // pages written to the file: a high-water mark
    int32_t lowest_updatable = -1; // the lowest page that may change in place
};

// Errors that more than one file of the layer sets: no token for the
// (database, extract) pair, a bad extract number, and a page outside the
// file that the direct update mode is on for.
inline constexpr int32_t kDb1NoToken = 41;
inline constexpr int32_t kDb1BadExtract = 501;
inline constexpr int32_t kDb1OtherDatabase = 506;

// The kernel's error code and text, put back after a step whose failure is
// not the caller's.
struct Db1ErrorSnapshot {
    int32_t code;
    std::array<char, kDbErrorTextSize> text;
    Db1ErrorSnapshot() : code(db_error_state().db_error_code), text(db_error_text_copy()) {}
    void restore() const { db_restore_error(code, text); }
};

inline constexpr int32_t kDb1InitialTokens = 20;
inline constexpr int32_t kDb1MaxTokens = 10000;

struct Db1Pages {
    std::vector<Db1Frame> frames;  // n + 2 records
    // The frames' buffers: the frames from first on take the slots of one
    // memory each, the frames made at the start and those each increase added.
    struct FrameMemory {
        int32_t first = 0;
        os::SlotMemory slots;
    };
    std::vector<FrameMemory> memory;
    std::vector<int32_t> lookup;   // bucket heads, 0 for an empty bucket
    uint32_t lookup_size = 1;
    std::vector<Db1TokenEntry> tokens;
    std::vector<int32_t> zero_page;   // what fills a gap of the temporary file
    std::vector<int32_t> scrap_page;  // where a run read drops the words of pages already in memory

    int32_t incore_pages = 0;  // n
    int32_t page_size = kDbDefaultPageSize;
    int32_t temporary_token = 0;
    int32_t hand = kDb1FreeHead;

    int32_t temporary_counter = 0;    // the next temporary page number
    int32_t temporary_file_size = 0;  // temporary pages written: a high-water mark
    // The temporary pages that would continue the last few runs of pages read
    // in order, for reading ahead; -1 none.
    std::array<int32_t, 4> temporary_reads_next{-1, -1, -1, -1};
    int32_t temporary_reads_oldest = 0;

    Db1DirectMode direct;
    bool keep_incore = false;
    int32_t overwrite_dbno = -1;
    bool trampling = false;  // the configured frame trampling, taken at the start
    int32_t version_digit = kDbKernelVersionDigit;
};

Db1Pages& db1_pages();

// The frame holding (page, extract, database) as stored, or 0.
inline int32_t db1_plu_locate_entry(const Db1Pages&, int32_t page, int32_t extract, int32_t database) {
    return db1_locate(db1_frame_view(), page, extract, database);
}

// Brings the frame view in step with the tables after they moved or changed
// size.
void db1_sync_view(Db1Pages& pages);

inline Db1Frame& db1_frame_at(Db1Pages& pages, int32_t frame) {
    return pages.frames[static_cast<std::size_t>(frame)];
}

// Block page + 1; a page that has no block gives block 0, which the file
// layer refuses.
constexpr int32_t db1_block_of(int32_t page) { return page >= 0 && page < INT32_MAX ? page + 1 : 0; }

// A buffer's address as the trace lines print it, an integer.
inline unsigned int db1_address_word(const int32_t* words) {
    return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(words));
}

// db1_write_page for a frame about to be reused, or for every updated page of
// the direct file: the updated, unpinned pages that follow the page join its
// write in one run where they may (see page_writes.cpp).
bool db1_write_page_and_run(int32_t frame);

// Whether pages may move in runs of several (written together, read ahead):
// not while the kernel traces anything, whose lines tell of single pages and
// frames, nor while frames are trampled, so that both show the page layer as
// it moves one page at a time.
inline bool db1_runs_allowed(const Db1Pages& pages) { return !db5_tracing().tracing_on && !pages.trampling; }

// Adds the frame, whose identity is set, at the head of its bucket's chain.
void db1_plu_add_entry(Db1Pages& pages, int32_t frame);
// Takes the frame out of its bucket's chain.
void db1_plu_remove_entry(Db1Pages& pages, int32_t frame);

// Gives a frame back: out of the lookup (when in it), database -1, pushed at
// the front of the free list. Its buffer stays for the next page.
void db1_free_frame(Db1Pages& pages, int32_t frame, bool in_lookup = true);

// The frame's buffer as the caller sees it.
inline DbPageBuffer db1_buffer(const Db1Pages& pages, int32_t frame) {
    return {pages.frames[static_cast<std::size_t>(frame)].buffer, static_cast<std::size_t>(pages.page_size)};
}

// Every in-use frame with lock count 0 written when updated, poisoned, and
// freed: pages that callers use after unlocking them show up at once.
void db1_trample_frames(Db1Pages& pages);

// A new page's frame, with direct update mode on taken from the direct file
// unless temporary is asked for; zero-filled, updated, locked as asked.
int32_t db1_new_page(Db1Pages& pages, int32_t lock, bool temporary, DbPgidOut pgid, DbPageBuffer& buffer);


}  // namespace krv
