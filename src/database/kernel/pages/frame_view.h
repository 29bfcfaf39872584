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

// Flags word: the lock count in bits 0 to 13, then the update and referenced
// flags.
inline constexpr uint32_t kDb1LockMask = 0x3FFFu;
inline constexpr uint32_t kDb1Updated = 1u << 14;
inline constexpr uint32_t kDb1Referenced = 1u << 15;

struct Db1Frame {
    std::unique_ptr<int32_t[]> buffer;  // none until the frame is first used
    int32_t next = 0;
    int32_t previous = 0;
    int32_t page = 0;
    int32_t extract = 0;
    int32_t database = kDb1FreeDatabase;
    uint32_t flags = 0;

    int32_t lock_count() const { return static_cast<int32_t>(flags & kDb1LockMask); }
    bool updated() const { return (flags & kDb1Updated) != 0; }
    bool in_use() const { return database != kDb1FreeDatabase; }
};

// A lookup of one empty bucket: what the view shows before the start.
inline constexpr int32_t kDb1NoLookup[1] = {kDb1Sentinel};

struct Db1FrameView {
    Db1Frame* frames = nullptr;
    int32_t records = 0;  // n + 2 once started
    const int32_t* lookup = kDb1NoLookup;
    uint32_t lookup_size = 1;
    int32_t page_size = 0;
    bool trampling = false;
    int32_t* hits = nullptr;  // the statistics' count of pages found in a frame
};

inline Db1FrameView& db1_frame_view() {
    static constinit Db1FrameView record{};
    return record;
}

// The lookup key's database: temporary pages belong to no database.
constexpr int32_t db1_key_database(int32_t database, int32_t extract) {
    return extract == kDbTemporaryExtract ? 0 : database;
}

// Only the page number is hashed.
inline uint32_t db1_bucket(const Db1FrameView& view, int32_t page) {
    const uint32_t magnitude = page < 0 ? 0u - static_cast<uint32_t>(page) : static_cast<uint32_t>(page);
    return magnitude % view.lookup_size;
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
