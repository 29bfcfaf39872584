// Building and extending the session cache from a file's chain of session
// pages.
#include "database/kernel/elements/session_cache.h"

#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/databases/held_page.h"

namespace krv {
namespace {

namespace sp = db_session_page;

constexpr int32_t kItemWords = 3;
// The step in which the room of a newly built entry is rounded up.
constexpr int32_t kItemsAtOnce = 128;
constexpr std::string_view kItemsLabel = "seslist";

Db4SessionItem item_of(const Db2HeldPage& page) {
    return {page[sp::kSession], page.pgid()[kDbPgidPage], page[sp::kSessionKind]};
}

// Room for count items in the entry's array, kept when it is larger.
bool reserve_items(Db4SessionCacheEntry& entry, int32_t count) {
    // Capacity counts items, not words, and is raised only after the resize succeeded, so a
    // failure leaves the entry's old figure standing.
    if (entry.capacity >= count) return true;
    if (!db5_resize(entry.items, static_cast<std::size_t>(count) * kItemWords, kItemsLabel)) return false;
    entry.capacity = count;
    return true;
}

// Items lie flat in the array, three words each: item 2 takes words 6 to 8. The caller must have
// reserved room for it.
void put_item(Db4SessionCacheEntry& entry, int32_t at, const Db4SessionItem& item) {
    const auto word = static_cast<std::size_t>(at) * kItemWords;
    entry.items[word] = item.session;
    entry.items[word + 1] = item.page;
    entry.items[word + 2] = item.kind;
}

// The sessions from the newest back to the one whose session page is
// stop_page (left out), or to the oldest when stop_page is -1.
bool sessions_since(int32_t dbno, int32_t extno, const Db2PageId& newest, int32_t shared, int32_t stop_page,
                    std::vector<Db4SessionItem>& items) {
    bool found = false;
    return db2_walk_sessions(
        dbno, extno, newest, shared,
        [&](const Db2HeldPage& page) {
            // Returning true ends the walk before the stop page is added. Items are appended in
            // walking order, newest first, which is the order the entry keeps.
            if (page.pgid()[kDbPgidPage] == stop_page) return true;
            items.push_back(item_of(page));
            return false;
        },
        found);
}

}  // namespace

// A negative count is read as no items.
int32_t db4_session_item_count(const Db4SessionCacheEntry& entry) { return entry.count < 0 ? 0 : entry.count; }

// item must be from 0 to the count less one; it is not checked here.
Db4SessionItem db4_session_item(const Db4SessionCacheEntry& entry, int32_t item) {
    const auto word = static_cast<std::size_t>(item) * kItemWords;
    return {entry.items[word], entry.items[word + 1], entry.items[word + 2]};
}

// Finds the file's newest session page through its header, then looks for an entry of (dbno,
// extno). An entry found is extended at its front with the sessions newer than its item 0;
// otherwise an entry is claimed and filled from the whole chain. The index stays valid only until
// a later call hands the entry to another file.
bool db4_build_session_cache(int32_t dbno, int32_t extno, int32_t& index) {
    const Db5Section section("4.9.2b", "db4_build_session_cache");
    Db4Elements& elements = db4_elements();
    std::vector<Db4SessionCacheEntry>& cache = elements.session_cache;
    // Also guards the remainder by the cache's size further down.
    if (cache.empty()) {
        db_set_error(kDbOutOfMemory);
        return false;
    }
    int32_t access = 0;
    int32_t open_mode = 0;
    if (!db2_get_db_int_att(dbno, kDbSelAccess, access) || !db2_get_db_int_att(dbno, kDbSelOpenMode, open_mode)) {
        return false;
    }
    // Another process may save sessions of a multiwrite file meanwhile.
    const int32_t header_shared = access == kDbAccessMultiwrite ? 1 : 0;
    // The condition as a whole decides: 1 for a multiwrite file, or for an update file that is
    // open here only for reading.
    const int32_t session_shared =
        access == kDbAccessMultiwrite || (access == kDbAccessUpdate && open_mode == kDb2OpenRead) ? 1 : 0;
    Db2HeldPage header;
    const Db2PageId header_pgid{kDbHeaderPage, extno};
    if (!(header_shared == 1 ? header.read_fresh(dbno, header_pgid, 1) : header.read(dbno, header_pgid))) return false;
    Db2PageId newest{};
    if (!db2_newest_session_pgid(dbno, extno, header.words(), newest)) return false;
    header.release();

    int32_t at = -1;
    for (std::size_t i = 0; i < cache.size(); ++i) {
        if (cache[i].dbno == dbno && cache[i].extno == extno) {
            at = static_cast<int32_t>(i);
            break;
        }
    }
    std::vector<Db4SessionItem> fresh;
    if (at >= 0) {
        Db4SessionCacheEntry& entry = cache[static_cast<std::size_t>(at)];
        const int32_t count = db4_session_item_count(entry);
        // Item 0 is the newest session known, so the walk back can stop at its page. An entry
        // without items takes the whole chain.
        const int32_t stop = count > 0 ? db4_session_item(entry, 0).page : -1;
        if (count == 0 || newest[kDbPgidPage] != stop) {
            // If the walk or the reservation fails, the items and count are still those of before,
            // and the next call can try again.
            if (!sessions_since(dbno, extno, newest, session_shared, stop, fresh)) return false;
            const auto k = static_cast<int32_t>(fresh.size());
            if (!reserve_items(entry, count + k)) return false;
            // Moved from the last item down, because the ranges overlap. With 3 items and 2 new
            // ones, item 2 goes to 4, 1 to 3 and 0 to 2; starting at item 0 would overwrite item 2
            // before it had moved. The new ones then take 0 and 1.
            for (int32_t i = count - 1; i >= 0; --i) put_item(entry, i + k, db4_session_item(entry, i));
            for (int32_t i = 0; i < k; ++i) put_item(entry, i, fresh[static_cast<std::size_t>(i)]);
            entry.count = count + k;
        }
        index = at;
        return true;
    }

    for (std::size_t i = 0; i < cache.size() && at < 0; ++i) {
        if (cache[i].dbno == -1) at = static_cast<int32_t>(i);
    }
    if (at < 0) {
        // No entry is free, so the next in turn is taken over. Its array stays with it and is
        // reused if large enough.
        at = elements.session_cache_replacement;
        elements.session_cache_replacement = (at + 1) % static_cast<int32_t>(cache.size());
    }
    Db4SessionCacheEntry& entry = cache[static_cast<std::size_t>(at)];
    entry.dbno = dbno;
    entry.extno = extno;
    entry.count = 0;
    if (!sessions_since(dbno, extno, newest, session_shared, -1, fresh) ||
        !reserve_items(entry, ((static_cast<int32_t>(fresh.size()) + 1) / kItemsAtOnce + 1) * kItemsAtOnce)) {
        // Gives the entry back as free, so that a half-built one is not found under this file.
        entry.dbno = -1;
        return false;
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) put_item(entry, static_cast<int32_t>(i), fresh[i]);
    entry.count = static_cast<int32_t>(fresh.size());
    index = at;
    return true;
}

}  // namespace krv
