#pragma once
// The session cache of the element change history: for each (database,
// extract) asked about, the file's saved sessions newest first, each with
// the page number of its session page and its session kind. A record of the
// extract whose page lies strictly between the session pages of a session
// and of the one before it was written in that session.
#include <cstdint>

#include "database/kernel/elements/element_layer.h"

namespace krv {

// One item of an entry.
struct Db4SessionItem {
    int32_t session = 0;
    int32_t page = 0;  // of the session page; its extract is the entry's
    int32_t kind = 0;  // session page word 509
};

// Brings the entry of (dbno, extno) up to date with the sessions saved
// since it was built, or builds one, taking a free entry or else the next
// in turn; index is the entry's place in the cache. False with the error of
// a page read, or 106 when memory runs out or the cache has no entries.
bool db4_build_session_cache(int32_t dbno, int32_t extno, int32_t& index);

// The items of an entry, newest first.
int32_t db4_session_item_count(const Db4SessionCacheEntry& entry);
Db4SessionItem db4_session_item(const Db4SessionCacheEntry& entry, int32_t item);

}  // namespace krv
