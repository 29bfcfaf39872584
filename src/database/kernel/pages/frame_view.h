#pragma once
// The frames as the hot paths see them: the frame records and the page lookup
// reached through one constant-initialised view, so that a page found in its
// frame costs a hash, a compare and a few stores, all inline at the caller.
// The page layer keeps the view in step with its tables.
#include <cstdint>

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
    int32_t* buffer = nullptr;  // in the frames' memory; none until the frame is first used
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
    // n, so that one unsigned comparison tests both ends of a frame number
    uint32_t frame_count = 0;
    const int32_t* lookup = kDb1NoLookup;
    uint32_t lookup_size = 1;
    uint64_t lookup_divider = 0;  // db1_divider(lookup_size)
    int32_t page_size = 0;
    bool trampling = false;
    // Trampling or any kernel tracing: every request takes the whole path.
    // One flag, so that a hit and its unlock test one byte.
    bool whole_path = false;
    // The kernel's short ways: off, the update check takes the whole path.
    bool updates_at_once = true;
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

// Only the page number is hashed, as its 32 bits: any function of the page
// serves, since every lookup, insert and removal takes the same one.
inline uint32_t db1_bucket(const Db1FrameView& view, int32_t page) {
    const uint64_t fraction = view.lookup_divider * static_cast<uint32_t>(page);
    return static_cast<uint32_t>((static_cast<unsigned __int128>(fraction) * view.lookup_size) >> 64);
}

// A frame's extract and database as one word, compared at once.
constexpr uint64_t db1_owner_key(int32_t extract, int32_t database) {
    return static_cast<uint32_t>(extract) | (static_cast<uint64_t>(static_cast<uint32_t>(database)) << 32);
}
inline uint64_t db1_owner_key(const Db1Frame& frame) {
    return db1_owner_key(frame.extract, frame.database);
}

// The record of the frame holding the page of the owner, with its number;
// none when no frame holds it.
inline Db1Frame* db1_find_frame(const Db1FrameView& view, int32_t page, uint64_t owner, int32_t& f) {
    const int32_t head = view.lookup[db1_bucket(view, page)];
    if (head == kDb1Sentinel) [[unlikely]] return nullptr;
    f = head;
    Db1Frame* frame = &view.frames[f];
    while (frame->page != page || db1_owner_key(*frame) != owner) {
        f = frame->next;
        if (f == head) return nullptr;
        frame = &view.frames[f];
    }
    return frame;
}

// The frame holding (page, extract, database) as stored, or 0.
inline int32_t db1_locate(const Db1FrameView& view, int32_t page, int32_t extract, int32_t database) {
    int32_t f = 0;
    return db1_find_frame(view, page, db1_owner_key(extract, database), f) != nullptr ? f : 0;
}

}  // namespace krv
