#pragma once
// The start and finish of the kernel's element layer (layer 4), and the
// layer's shared record: the reference cache, the session cache, the new
// element page and the scratch list.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "database/kernel/elements/chunk_chain.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/elements/kept_lists.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/pages/page_frames.h"
#include "support/lasting_record.h"

namespace krv {

// Starts the layer: the reference cache of lookup_size entries, stacks of
// stack_depth entries, at most stack_count of them, and a session cache of
// session_cache_size entries. False with 106 when memory runs out.
bool db4_init(int32_t lookup_size, int32_t stack_depth, int32_t stack_count,
              int32_t session_cache_size);

// Releases the stacks, the reference cache and the session cache.
void db4_finish();

// One reference cache entry; all zero when empty.
struct Db4CachedReference {
    std::span<const int32_t> definition;  // the element type's definition
    std::array<int32_t, 2> reference{};
    std::array<int32_t, 2> address{};  // page_address of the record
    int32_t frame = 0;                 // a hint: the frame when cached
    int32_t extract = 0;               // of the database block in use
    int32_t session = 0;

    bool empty() const { return reference[0] == 0 && reference[1] == 0 && definition.empty(); }
};

// One session cache entry, filled by the element change history.
struct Db4SessionCacheEntry {
    int32_t dbno = -1;  // -1: free
    int32_t extno = -1;
    int32_t capacity = -1;  // items
    int32_t count = -1;
    std::vector<int32_t> items;  // three words an item, newest session first
};

// The page being filled with new chunks.
struct Db4NewElementPage {
    std::array<int32_t, 2> pgid{-1, -1};
    int32_t frame = -1;  // -1: no frame held
    DbPageBuffer page;
    int32_t next_free = 0;  // page size + 1: closed
};

// The memory trace's name for the scratch list, sized where lists are read
// and freed when the layer finishes.
inline constexpr std::string_view kDb4ScratchLabel = "copy_elements junk list";

struct Db4Elements {
    std::vector<Db4CachedReference> rqlu;
    std::vector<Db4SessionCacheEntry> session_cache;
    int32_t session_cache_replacement = 0;  // the entry taken next when none is free
    Db4NewElementPage nep;
    Db4List scratch;
    bool scratch_allocated = false;
    // Lists let go, with their words' room, for the next lists read: a walk
    // reads and lets go of a members list for every element it goes into.
    std::vector<std::unique_ptr<Db4List>> spare_lists;
    Db4KeptLists kept_lists;
    // The room of the chunks a long walk passes, for the next walk.
    Db4VisitedRoom visited_room;
};

// Never destroyed: the kernel may be finished while the process ends.
inline Db4Elements& db4_elements() {
    static LastingRecord<Db4Elements> record;
    return record.get();
}

}  // namespace krv
