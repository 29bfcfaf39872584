// The lookup table's frames: the page lookup, the clock that chooses a frame
// to reuse, and the swap file that evicted pages go to.
#include <algorithm>
#include <new>

#include "database/kernel/lookup_tables/lookup_table_state.h"
#include "system/files/file_records.h"

namespace krv {
namespace {

// Turns of the clock after which no frame is free.
constexpr int32_t kClockTurns = 4;
// Rounds of evictions tried when a page buffer cannot be allocated.
constexpr int32_t kAllocationRounds = 3;

DtBucket& bucket_of(int32_t page) {
    DtTable& table = dt_table();
    return table.lookup[static_cast<std::size_t>(page % table.frame_count)];
}

void lookup_add(int32_t page, int32_t frame) {
    DtTable& table = dt_table();
    DtBucket& bucket = bucket_of(page);
    if (bucket.first.page == -1) {
        bucket.first = {page, frame};
        ++table.lookup_entries;
    } else {
        bucket.overflow.push_back({page, frame});
        ++table.lookup_links;
    }
}

void lookup_remove(int32_t page) {
    DtTable& table = dt_table();
    DtBucket& bucket = bucket_of(page);
    if (bucket.first.page == page) {
        if (bucket.overflow.empty()) {
            bucket.first = {};
            --table.lookup_entries;
            return;
        }
        bucket.first = bucket.overflow.back();
    } else {
        auto pair = std::find_if(bucket.overflow.begin(), bucket.overflow.end(),
                                 [&](const DtLookupPair& p) { return p.page == page; });
        if (pair == bucket.overflow.end()) return;
        *pair = bucket.overflow.back();
    }
    bucket.overflow.pop_back();
    --table.lookup_links;
}

void write_to_swap(int32_t frame) {
    DtTable& table = dt_table();
    DtFrame& f = dt_frame(frame);
    if (!FHWREC(table.swap_token, f.page, f.words, table.page_size)) dt_fail(kDtSwapFailure);
    if ((f.flags & kDtWritten) == 0) {
        const auto level = static_cast<std::size_t>(dt_page(frame).level());
        if (table.swapped_out.size() <= level) table.swapped_out.resize(level + 1, 0);
        ++table.swapped_out[level];
    }
    f.flags = static_cast<uint8_t>((f.flags & ~kDtModified) | kDtWritten);
    table.highest_written = std::max(table.highest_written, f.page);
}

void evict(int32_t frame) {
    DtFrame& f = dt_frame(frame);
    if (f.flags & kDtModified) dt_write_frame(frame);
    lookup_remove(f.page);
    f.page = 0;
    f.flags = 0;
}

// Frees the buffers of the next 30 % of the frames after the clock (those not
// locked), so that an allocation may succeed.
void release_buffers() {
    DtTable& table = dt_table();
    const int32_t n = std::max(1, table.frame_count * 3 / 10);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t frame = (std::max(table.clock, 0) + i) % table.frame_count;
        DtFrame& f = dt_frame(frame);
        if (f.flags & kDtLocked) continue;
        if (f.page != 0) evict(frame);
        std::vector<int32_t>().swap(f.words);
    }
}

void allocate(DtFrame& f) {
    for (int32_t round = 0;; ++round) {
        try {
            f.words.assign(static_cast<std::size_t>(dt_table().page_size), 0);
            return;
        } catch (const std::bad_alloc&) {
            if (round == kAllocationRounds) dt_fail(kDtNoMemory);
            release_buffers();
        }
    }
}

// A frame to hold another page, by the clock: locked frames are passed, a
// frame used since the clock last came by gets another turn, an evicted page
// goes to the swap file first when it was changed.
int32_t take_frame() {
    DtTable& table = dt_table();
    int32_t turns = 0;
    for (;;) {
        if (++table.clock >= table.frame_count) {
            table.clock = 0;
            if (++turns > kClockTurns) dt_fail(kDtNoFreeFrame);
        }
        DtFrame& f = dt_frame(table.clock);
        if (f.flags & kDtLocked) continue;
        if (f.flags & kDtUsed) {
            f.flags = static_cast<uint8_t>(f.flags & ~kDtUsed);
            continue;
        }
        const int32_t frame = table.clock;
        if (f.page != 0) evict(frame);
        if (f.words.empty()) allocate(f);
        return frame;
    }
}

}  // namespace

DtTable& dt_table() {
    static DtTable table;
    return table;
}

int32_t DtPage::floor(const DtKey& key) const {
    const int32_t n = count();
    if (n == 0 || key >= this->key(n - 1)) return std::max(n - 1, 0);
    int32_t low = 0;  // the greatest entry not above key lies in low .. high - 1
    int32_t high = n - 1;
    while (high - low > 1) {
        const int32_t middle = low + (high - low) / 2;
        if (this->key(middle) <= key) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

void dt_reset() {
    DtTable& table = dt_table();
    const auto frames = static_cast<std::size_t>(table.frame_count);
    table.frames.clear();
    table.frames.resize(frames);
    table.lookup.clear();
    table.lookup.resize(frames);
    table.path.assign(2 * frames, {});
    table.path_depth = 0;
    table.held.clear();
    table.swapped_out.clear();
    table.page_counter = 0;
    table.root_page = 0;
    table.root_frame = -1;
    table.clock = -1;
    table.highest_written = 0;
    table.lookup_entries = 0;
    table.lookup_links = 0;
    table.last_given.reset();
    table.walk_ended = false;
}

int32_t dt_find_frame(int32_t page) {
    const DtBucket& bucket = bucket_of(page);
    if (bucket.first.page == page) return bucket.first.frame;
    for (const DtLookupPair& pair : bucket.overflow) {
        if (pair.page == page) return pair.frame;
    }
    return -1;
}

int32_t dt_fetch(int32_t page) {
    DtTable& table = dt_table();
    if (page < 1 || page > table.page_counter) dt_fail(kDtInternalFailure);
    if (const int32_t frame = dt_find_frame(page); frame >= 0) {
        dt_frame(frame).flags |= kDtUsed;
        return frame;
    }
    // Pages beyond the swap file's end live only in frames.
    if (page > table.highest_written) dt_fail(kDtInternalFailure);
    const int32_t frame = take_frame();
    DtFrame& f = dt_frame(frame);
    dt_read_swapped(page, f.words);
    f.page = page;
    f.flags = kDtUsed | kDtWritten;
    lookup_add(page, frame);
    return frame;
}

int32_t dt_new_page(int32_t level) {
    DtTable& table = dt_table();
    if (table.page_counter == INT32_MAX) dt_fail(kDtInternalFailure);
    const int32_t frame = take_frame();
    DtFrame& f = dt_frame(frame);
    f.page = ++table.page_counter;
    std::fill(f.words.begin(), f.words.end(), 0);
    f.words[0] = f.page;
    f.words[1] = level;
    f.flags = kDtModified | kDtUsed;
    lookup_add(f.page, frame);
    return frame;
}

void dt_write_frame(int32_t frame) {
    DtTable& table = dt_table();
    const int32_t page = dt_frame(frame).page;
    // The file is written in page order without holes: every page between its
    // end and this one is still in a frame, and goes first.
    while (table.highest_written + 1 < page) {
        const int32_t below = dt_find_frame(table.highest_written + 1);
        if (below < 0) dt_fail(kDtInternalFailure);
        write_to_swap(below);
    }
    write_to_swap(frame);
}

void dt_write_all_frames() {
    DtTable& table = dt_table();
    std::vector<int32_t> frames;
    for (int32_t frame = 0; frame < table.frame_count; ++frame) {
        const DtFrame& f = dt_frame(frame);
        if (f.page != 0 && ((f.flags & kDtModified) || !(f.flags & kDtWritten))) frames.push_back(frame);
    }
    std::sort(frames.begin(), frames.end(),
              [](int32_t a, int32_t b) { return dt_frame(a).page < dt_frame(b).page; });
    for (int32_t frame : frames) {
        // An earlier write may have written it already, filling a hole.
        const DtFrame& f = dt_frame(frame);
        if ((f.flags & kDtModified) || !(f.flags & kDtWritten)) dt_write_frame(frame);
    }
}

void dt_read_swapped(int32_t page, std::span<int32_t> words) {
    const DtTable& table = dt_table();
    if (!FHRREC(table.swap_token, page, words, table.page_size)) dt_fail(kDtSwapFailure);
    const DtPage read(words);
    if (read.number() != page || read.level() < 0 || read.level() > table.deepest_level() ||
        read.count() < 0 || read.count() > table.capacity()) {
        dt_fail(kDtSwapFailure);
    }
}

void dt_unlock_path() {
    DtTable& table = dt_table();
    for (int32_t frame : table.held) {
        if (frame != table.root_frame) dt_frame(frame).flags = static_cast<uint8_t>(dt_frame(frame).flags & ~kDtLocked);
    }
    table.path_depth = 0;
    table.held.clear();
}

}  // namespace krv
