// The frame table, its lookup and free list, the replacement sweep, and the
// layer's start, growth and end.
#include "database/kernel/pages/frame_table.h"

#include <algorithm>
#include <new>
#include <string>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_trace.h"

namespace krv {
namespace {

// Error code set when the free list is empty and the sweep finds no frame to reuse.
constexpr int32_t kNoFrame = 400;
// Error code set when an increase asks for fewer frames than there are now.
constexpr int32_t kFewerFrames = 594;
// The pattern is above INT32_MAX as an unsigned number, hence the cast; as a page word it reads
// -252645136.
constexpr int32_t kTrampleWord = static_cast<int32_t>(0xF0F0F0F0u);

// Page sizes are counted in 32-bit words, so a page of 1024 words takes 4096 bytes.
constexpr std::size_t buffer_bytes(const Db1Pages& pages) {
    return static_cast<std::size_t>(pages.page_size) * sizeof(int32_t);
}

// A record with no frames: every lookup misses and every request for a frame
// fails, so that a call before the start finds no page rather than a crash.
Db1Pages empty_pages() {
    // Records 0 and 1 still exist here, since the lookup's sentinel and the free list's head are
    // indexed without a check. The head linked to itself is the empty list that pop_free_front
    // recognises.
    Db1Pages pages;
    pages.frames.resize(kDb1FirstFrame);
    pages.frames[kDb1FreeHead].next = kDb1FreeHead;
    pages.frames[kDb1FreeHead].previous = kDb1FreeHead;
    pages.lookup.assign(1, kDb1Sentinel);
    pages.lookup_size = 1;
    return pages;
}

// Strictly above n: 10 gives 11, but 13 gives 17, after 14, 15 and 16 fail. n must not be
// negative.
uint32_t smallest_prime_above(int32_t n) {
    for (uint32_t candidate = static_cast<uint32_t>(n) + 1;; ++candidate) {
        // For n = 0 the first candidate is 1, which no divisor would rule out.
        if (candidate < 2) continue;
        bool prime = true;
        // A composite number has a divisor no greater than its square root, so the search may stop
        // there.
        for (uint32_t d = 2; d * d <= candidate; ++d) {
            if (candidate % d == 0) {
                prime = false;
                break;
            }
        }
        if (prime) return candidate;
    }
}

// A frame given back is the next one handed out. In an empty list head.next is the head itself, so
// the same four stores serve without a special case.
void push_free_front(Db1Pages& pages, int32_t f) {
    Db1Frame& head = db1_frame_at(pages, kDb1FreeHead);
    Db1Frame& frame = db1_frame_at(pages, f);
    frame.next = head.next;
    frame.previous = kDb1FreeHead;
    db1_frame_at(pages, head.next).previous = f;
    head.next = f;
}

// Frames added in ascending order are also handed out in that order, behind those already free.
void append_free(Db1Pages& pages, int32_t f) {
    Db1Frame& head = db1_frame_at(pages, kDb1FreeHead);
    Db1Frame& frame = db1_frame_at(pages, f);
    frame.previous = head.previous;
    frame.next = kDb1FreeHead;
    db1_frame_at(pages, head.previous).next = f;
    head.previous = f;
}

// Returns 0 for an empty list, which cannot be mistaken for a frame because record 0 is the
// lookup's sentinel. The frame leaves with both links cleared and belongs to no list until the
// caller links it.
int32_t pop_free_front(Db1Pages& pages) {
    Db1Frame& head = db1_frame_at(pages, kDb1FreeHead);
    const int32_t f = head.next;
    if (f == kDb1FreeHead) return 0;
    Db1Frame& frame = db1_frame_at(pages, f);
    head.next = frame.next;
    db1_frame_at(pages, frame.next).previous = kDb1FreeHead;
    frame.next = frame.previous = 0;
    return f;
}

// The buffers of count frames from first on, in memory of their own; out of
// memory when the system gives none.
bool add_frame_memory(Db1Pages& pages, int32_t first, int32_t count) {
    os::SlotMemory slots = os::SlotMemory::make(static_cast<std::size_t>(count), buffer_bytes(pages));
    if (slots.empty()) {
        db_set_error(kDbOutOfMemory);
        return false;
    }
    pages.memory.push_back({first, std::move(slots)});
    return true;
}

// Finds the block whose range covers the frame. After a start with 3 frames and growth to 5, the
// first block serves frames 2 to 4 and the second frames 5 and 6, so frame 6 is slot 1 of the
// second.
int32_t* frame_memory(const Db1Pages& pages, int32_t f) {
    for (const Db1Pages::FrameMemory& memory : pages.memory) {
        // Below the block's first frame this difference wraps to a huge number, so the slot counts
        // only together with the comparison f >= memory.first.
        const auto slot = static_cast<std::size_t>(f - memory.first);
        if (f >= memory.first && slot < memory.slots.count()) {
            return reinterpret_cast<int32_t*>(memory.slots.slot(slot));
        }
    }
    return nullptr;
}

// The lookup sized to the smallest prime above the frame count and emptied.
bool make_lookup(Db1Pages& pages, int32_t incore_pages) {
    const uint32_t size = smallest_prime_above(incore_pages);
    // A failed resize returns before the size and the view change. After success all buckets are
    // empty, so a caller with pages in memory must enter their frames again.
    if (!db5_resize(pages.lookup, size, "plu")) return false;
    std::fill(pages.lookup.begin(), pages.lookup.end(), kDb1Sentinel);
    pages.lookup_size = size;
    db1_sync_view(pages);
    return true;
}

// The sweep's choice, or 0 after two full sweeps found nothing to reuse.
int32_t sweep(Db1Pages& pages) {
    // Frames run from 2 to n + 1. With 3 frames last is 4, and the hand goes from 4 back to 2.
    const int32_t last = pages.incore_pages + 1;
    if (pages.incore_pages < 1) return 0;
    int32_t returns_to_first = 0;
    for (;;) {
        if (pages.hand >= last) {
            pages.hand = kDb1FirstFrame;
            ++returns_to_first;
        } else {
            ++pages.hand;
        }
        const int32_t f = pages.hand;
        Db1Frame& frame = db1_frame_at(pages, f);
        // The lock count and flags are read through the frame view, the record through pages, so
        // both must show the same table. Frames passed over here keep their referenced flag.
        const bool passed_over = db1_lock_count(f) > 0 || (db1_updated(f) && pages.keep_incore);
        if (!passed_over) {
            // An updated page of a file that is not the direct one cannot be
            // written now: it keeps its frame until its file's direct mode
            // writes it.
            const bool unwritable = db1_updated(f) && frame.extract != kDbTemporaryExtract &&
                                    (!pages.direct.on || frame.database != pages.direct.database ||
                                     frame.extract != pages.direct.extract);
            // A referenced page gets a second chance: the flag is cleared now, and the page can go
            // when the hand comes round again, unless it was used meanwhile.
            if ((db1_flags(f) & kDb1Referenced) != 0 || unwritable) {
                db1_flags(f) &= ~kDb1Referenced;
            } else {
                // The write comes before the removal, so a page whose write fails stays in the
                // lookup with its words intact.
                if (db1_updated(f) && !db1_write_page_and_run(f)) return 0;
                db1_plu_remove_entry(pages, f);
                return f;
            }
        }
        // Tested after the frame was tried, so frame 2 gets one more chance before the sweep gives
        // up. Without this end, a table full of locked pages would loop forever.
        if (returns_to_first >= 2 && f == kDb1FirstFrame) return 0;
    }
}

}  // namespace

Db1Pages& db1_pages() {
    static Db1Pages record = empty_pages();
    return record;
}

void db1_sync_view(Db1Pages& pages) {
    Db1FrameView& view = db1_frame_view();
    view.frames = pages.frames.data();
    view.records = static_cast<int32_t>(pages.frames.size());
    // With no records the difference is -2, which as an unsigned count would let nearly any frame
    // number pass.
    view.frame_count = static_cast<uint32_t>(std::max(view.records - kDb1FirstFrame, 0));
    view.lookup = pages.lookup.data();
    view.lookup_size = pages.lookup_size;
    // For the one-bucket lookup the divider wraps to 0, which sends each page to bucket 0. The
    // size must not be 0, as it is divided by.
    view.lookup_divider = db1_divider(pages.lookup_size);
    view.page_size = pages.page_size;
    view.trampling = pages.trampling;
    // Takes the tracing flag as it stands at this call.
    view.whole_path = pages.trampling || db5_tracing().tracing_on;
}

DbRememberedSessionPage& db_remembered_session_page() {
    static constinit DbRememberedSessionPage record{};
    return record;
}

// The frame's page number must be set first, since it picks the bucket. The links are overwritten
// unread, so the frame must not be in the free list.
void db1_plu_add_entry(Db1Pages& pages, int32_t f) {
    const Db5Section section("1.1.1", "db1_plu_add_entry");
    Db1Frame& frame = db1_frame_at(pages, f);
    int32_t& head = pages.lookup[db1_bucket(db1_frame_view(), frame.page)];
    if (head == kDb1Sentinel) {
        frame.next = frame.previous = f;
    } else {
        Db1Frame& first = db1_frame_at(pages, head);
        frame.next = head;
        frame.previous = first.previous;
        // With 5 as head and 7 as its previous, adding 9 gives the circle 9, 5, 7: 7 now leads to
        // 9, and 9 becomes the head.
        db1_frame_at(pages, first.previous).next = f;
        first.previous = f;
    }
    head = f;
}

// The frame must be in a chain, and its page number must still be the one it was added under, or
// the wrong bucket's head is examined.
void db1_plu_remove_entry(Db1Pages& pages, int32_t f) {
    const Db5Section section("1.1.2", "db1_plu_remove_entry");
    Db1Frame& frame = db1_frame_at(pages, f);
    int32_t& head = pages.lookup[db1_bucket(db1_frame_view(), frame.page)];
    if (frame.next == f) {
        if (head == f) head = kDb1Sentinel;
    } else {
        db1_frame_at(pages, frame.previous).next = frame.next;
        db1_frame_at(pages, frame.next).previous = frame.previous;
        if (head == f) head = frame.next;
    }
    frame.next = frame.previous = 0;
}

// Pass in_lookup as false for a frame that is in no chain, such as one just obtained from
// db1_get_page_frame. Clearing the flags also drops any lock count and the updated flag, so
// changed words must be written before.
void db1_free_frame(Db1Pages& pages, int32_t f, bool in_lookup) {
    if (in_lookup) db1_plu_remove_entry(pages, f);
    Db1Frame& frame = db1_frame_at(pages, f);
    frame.database = kDb1FreeDatabase;
    db1_flags(f) = 0;
    push_free_front(pages, f);
}

// Builds a complete new record aside and moves it into place last, so a failed start leaves the
// current tables as they were.
bool db1_init(int32_t temporary_token, int32_t incore_pages) {
    const Db5Section section("1.4.2", "db1_init");
    Db1Pages& pages = db1_pages();
    const int32_t page_size = db5_control().settings.page_size;
    if (incore_pages < 1 || page_size < 1) {
        db_consistency_error("Page frames %d of %d words asked for", incore_pages, page_size);
        return false;
    }
    Db1Pages fresh = empty_pages();
    fresh.frames.clear();
    fresh.lookup.clear();
    // Making the lookup shows the fresh tables in the frame view; a start that
    // fails shows the tables that stay again, before the fresh ones go.
    const auto fail = [&pages] {
        db1_sync_view(pages);
        return false;
    };
    if (!db5_resize(fresh.frames, static_cast<std::size_t>(incore_pages) + kDb1FirstFrame, "pfht") ||
        !make_lookup(fresh, incore_pages) || !db5_resize(fresh.tokens, kDb1InitialTokens, "odbt") ||
        !db5_resize(fresh.zero_page, static_cast<std::size_t>(page_size), "zero page")) {
        return fail();
    }
    fresh.page_size = page_size;
    if (!add_frame_memory(fresh, kDb1FirstFrame, incore_pages)) return fail();
    // The scrap page is no area of the kernel's memory trace.
    try {
        fresh.scrap_page.resize(static_cast<std::size_t>(page_size));
    } catch (const std::bad_alloc&) {
        db_set_error(kDbOutOfMemory);
        return fail();
    }
    fresh.frames[kDb1FreeHead].next = fresh.frames[kDb1FreeHead].previous = kDb1FreeHead;
    for (int32_t f = kDb1FirstFrame; f <= incore_pages + 1; ++f) append_free(fresh, f);
    fresh.incore_pages = incore_pages;
    fresh.temporary_token = temporary_token;
    // One before the first frame, so the sweep's first step lands on frame 2.
    fresh.hand = kDb1FreeHead;
    fresh.trampling = db5_control().frame_trampling;
    pages = std::move(fresh);
    // The view was last filled inside make_lookup, before the page size and the trampling mode
    // were set.
    db1_sync_view(pages);
    db1_init_temp_pages();
    db_remembered_session_page() = DbRememberedSessionPage{};
    return true;
}

// Locked frames are reported but do not stop the end. Updated pages are not written here; their
// words go with the frame memory.
void db1_finish() {
    const Db5Section section("1.4.10", "db1_finish");
    Db1Pages& pages = db1_pages();
    std::string locked;
    int32_t locked_count = 0;
    for (int32_t f = kDb1FirstFrame; f <= pages.incore_pages + 1; ++f) {
        const Db1Frame& frame = db1_frame_at(pages, f);
        if (frame.in_use() && db1_lock_count(f) > 0) {
            locked += std::to_string(f) + ' ';
            ++locked_count;
        }
        // Pairs with the allocation traced when the frame first got its buffer, so frames never
        // used are left out.
        if (frame.buffer) db5_trace_free("page for pfno", buffer_bytes(pages), frame.buffer);
    }
    if (locked_count > 0) {
        db_report_consistency("The following pfnos are locked at dfinis " + locked + "(expected 0 but found " +
                              std::to_string(locked_count) + ")");
    }
    db5_release(pages.frames, "pfht");
    db5_release(pages.lookup, "plu");
    db5_release(pages.tokens, "odbt");
    db5_release(pages.zero_page, "zero page");
    // Leaves the layer as before its start, so later lookups miss instead of reading released
    // tables.
    pages = empty_pages();
    db1_sync_view(pages);
    db_remembered_session_page() = DbRememberedSessionPage{};
}

// Free frames go first, then the sweep evicts a page. The frame returned is in neither the free
// list nor a chain, and its buffer may still hold old words; on failure buffer is left untouched.
int32_t db1_get_page_frame(DbPageBuffer& buffer) {
    const Db5Section section("1.1.5", "db1_get_page_frame");
    Db1Pages& pages = db1_pages();
    int32_t f = pop_free_front(pages);
    if (f != 0) {
        Db1Frame& frame = db1_frame_at(pages, f);
        if (frame.buffer == nullptr) {
            frame.buffer = frame_memory(pages, f);
            db5_trace_malloc("page for pfno", buffer_bytes(pages), frame.buffer);
        }
    } else {
        // Noted so that an error set by the sweep can be told from a sweep that just found
        // nothing.
        const int32_t before = db_last_error();
        f = sweep(pages);
        if (f == 0) {
            // A failed write of the chosen page keeps its own error.
            if (db_last_error() == before) db_set_error(kNoFrame);
            return 0;
        }
    }
    buffer = db1_buffer(pages, f);
    return f;
}

void db1_trample_frames(Db1Pages& pages) {
    for (int32_t f = kDb1FirstFrame; f <= pages.incore_pages + 1; ++f) {
        Db1Frame& frame = db1_frame_at(pages, f);
        if (!frame.in_use() || db1_lock_count(f) > 0 || !frame.buffer) continue;
        if (db1_updated(f)) {
            // A page that cannot be written stays: trampling it would lose
            // the only copy of its words.
            const Db1ErrorSnapshot before;
            const bool written = db1_write_page(f);
            // The caller's error state is put back whether or not the write succeeded.
            before.restore();
            if (!written) continue;
        }
        std::fill_n(frame.buffer, pages.page_size, kTrampleWord);
        db1_free_frame(pages, f);
    }
}

bool db1_increase_incore_pages(int32_t incore_pages) {
    const Db5Section section("1.1.8", "db1_increase_incore_pages");
    Db1Pages& pages = db1_pages();
    const int32_t old_count = pages.incore_pages;
    if (incore_pages < old_count) {
        db_set_error(kFewerFrames, "old value is %d, new value is %d", old_count, incore_pages);
        return false;
    }
    if (incore_pages == old_count) return true;
    const std::size_t records = static_cast<std::size_t>(incore_pages) + kDb1FirstFrame;
    const std::size_t old_records = static_cast<std::size_t>(old_count) + kDb1FirstFrame;
    const bool grown = db5_resize(pages.frames, records, "pfht");
    // Growing may have moved the records, so the view is refreshed before anything reads a frame
    // through it.
    db1_sync_view(pages);
    if (!grown || !add_frame_memory(pages, old_count + kDb1FirstFrame, incore_pages - old_count)) {
        pages.frames.resize(old_records);
        db1_sync_view(pages);
        return false;
    }
    if (!make_lookup(pages, incore_pages)) {
        // The old lookup stands; the records and memory added go again.
        pages.memory.pop_back();
        pages.frames.resize(old_records);
        db1_sync_view(pages);
        return false;
    }
    // Growth from 3 to 5 frames adds numbers 5 and 6, behind the frames already free.
    for (int32_t f = old_count + kDb1FirstFrame; f <= incore_pages + 1; ++f) append_free(pages, f);
    // The new lookup size changes the buckets, so pages in memory are entered again. Adding
    // overwrites both links, so the old chains need no undoing; free frames are skipped because
    // their links hold the free list.
    for (int32_t f = kDb1FirstFrame; f <= old_count + 1; ++f) {
        if (db1_frame_at(pages, f).in_use()) db1_plu_add_entry(pages, f);
    }
    pages.incore_pages = incore_pages;
    return true;
}

// Counts frames that have never had a buffer. A frame used once and given back keeps its buffer
// and is not counted, though it is in the free list.
int32_t db1_get_no_of_free_page_frames() {
    const Db5Section section("1.1.6", "db1_get_no_of_free_page_frames");
    const Db1Pages& pages = db1_pages();
    int32_t count = 0;
    for (int32_t f = kDb1FirstFrame; f <= pages.incore_pages + 1; ++f) {
        if (!pages.frames[static_cast<std::size_t>(f)].buffer) ++count;
    }
    return count;
}

}  // namespace krv
