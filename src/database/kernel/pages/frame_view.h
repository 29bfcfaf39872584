#pragma once
// The frames as the hot paths see them: the frame records and the page lookup
// reached through one constant-initialised view, so that a page found in its
// frame costs a hash, a compare and a few stores, all inline at the caller.
// The page layer keeps the view in step with its tables.
#include <cstdint>
#include <memory>

#include "database/kernel/pages/page_layout.h"

namespace krv {

inline constexpr int32_t kDb1Sentinel = 0;
inline constexpr int32_t kDb1FreeHead = 1;
inline constexpr int32_t kDb1FirstFrame = 2;
inline constexpr int32_t kDb1FreeDatabase = -1;

// Flags word of a frame: the lock count in bits 0 to 13, then the update,
// referenced, checked and sorted flags. Every page a frame takes starts with a
// flags word of its own, so the checked flag (the table layer found the page's
// entries sound) and the sorted flag (and in key order) never outlive the
// words they vouch for.
inline constexpr uint32_t kDb1LockMask = 0x3FFFu;
inline constexpr uint32_t kDb1Updated = 1u << 14;
inline constexpr uint32_t kDb1Referenced = 1u << 15;
inline constexpr uint32_t kDb1Checked = 1u << 16;
inline constexpr uint32_t kDb1Sorted = 1u << 17;

// A frame record: 32 bytes, aligned to them, so that a hit, its lock and its
// unlock touch one cache line of the table besides the page's words.
struct alignas(32) Db1Frame {
    std::unique_ptr<int32_t[]> buffer;  // none until the frame is first used
    int32_t next = 0;
    int32_t previous = 0;
    int32_t page = 0;
    int32_t extract = 0;
    int32_t database = kDb1FreeDatabase;
    uint32_t flags = 0;

    bool in_use() const { return database != kDb1FreeDatabase; }
};
static_assert(sizeof(Db1Frame) == 32);

struct Db1PageCounts {
    int32_t hits = 0;
    int32_t reads = 0;
};

// A lookup of one empty bucket: what the view shows before the start.
inline constexpr int32_t kDb1NoLookup[1] = {kDb1Sentinel};

struct Db1FrameView {
    Db1Frame* frames = nullptr;
    int32_t records = 0;  // n + 2 once started
    const int32_t* lookup = kDb1NoLookup;
    uint32_t lookup_size = 1;
    uint64_t lookup_divider = 0;  // db1_divider(lookup_size)
    int32_t page_size = 0;
    bool trampling = false;
    Db1PageCounts counts;  // the cache statistics' counts of pages
};

inline Db1FrameView& db1_frame_view() {
    static constinit Db1FrameView record{};
    return record;
}

inline uint32_t& db1_flags(int32_t frame) { return db1_frame_view().frames[frame].flags; }
inline int32_t db1_lock_count(int32_t frame) { return static_cast<int32_t>(db1_flags(frame) & kDb1LockMask); }
inline bool db1_updated(int32_t frame) { return (db1_flags(frame) & kDb1Updated) != 0; }

// The lookup key's database: temporary pages belong to no database.
constexpr int32_t db1_key_database(int32_t database, int32_t extract) {
    return extract == kDbTemporaryExtract ? 0 : database;
}

// The remainder of a 32-bit number by the lookup size through two
// multiplications with this precomputed word instead of a division, which
// would be the slowest step of every page request.
constexpr uint64_t db1_divider(uint32_t size) { return UINT64_C(0xFFFFFFFFFFFFFFFF) / size + 1; }

// Only the page number is hashed.
inline uint32_t db1_bucket(const Db1FrameView& view, int32_t page) {
    const uint32_t magnitude = page < 0 ? 0u - static_cast<uint32_t>(page) : static_cast<uint32_t>(page);
    const uint64_t fraction = view.lookup_divider * magnitude;
    return static_cast<uint32_t>((static_cast<unsigned __int128>(fraction) * view.lookup_size) >> 64);
}

// The frame holding (page, extract, database) as stored, or 0.
inline int32_t db1_locate(const Db1FrameView& view, int32_t page, int32_t extract, int32_t database) {
    const int32_t head = view.lookup[db1_bucket(view, page)];
    if (head == kDb1Sentinel) return 0;
    int32_t f = head;
    do {
        const Db1Frame& frame = view.frames[f];
        if (frame.page == page && frame.extract == extract && frame.database == database) return f;
        f = frame.next;
    } while (f != head);
    return 0;
}

}  // namespace krv
