/*
 * Holds the single element data cache and the parts of it that fill and invalidate slots; a slot
 * gets its storage at its first store and keeps it through invalidation.
 */
#include "geometry/backend/cache/pline_cache.h"

#include <algorithm>

namespace krv {

namespace {

// The one cache; constant-initialised, so that reaching it costs no guard.
std::unique_ptr<PlineCache> the_cache;

}  // namespace

PlineCacheEntry& PlineCache::prepare(int32_t kind, const DB_Ref& key, std::size_t reals) {
    std::unique_ptr<PlineCacheEntry>& held = slots_[slot(kind, key)];
    // An entry made for 3 reals is replaced when 15 are asked for, but one made for 15 serves 3.
    // Replacing destroys the old entry, so pointers from earlier lookups must not be kept across a
    // store.
    if (held == nullptr || held->capacity < reals) {
        held = std::make_unique<PlineCacheEntry>();
        held->capacity = std::min(reals, PlineCacheEntry::kMostReals);
    }
    PlineCacheEntry& entry = *held;
    entry.kind = kind;
    entry.key = key;
    entry.valid = true;
    entry.integer_key = 0;
    entry.second = DB_Ref();
    entry.third = DB_Ref();
    std::fill(entry.reals.begin(), entry.reals.end(), 0.0F);
    entry.words = {};
    entry.flags = {};
    return entry;
}

void PlineCache::invalidate() {
    for (const auto& entry : slots_) {
        if (entry != nullptr) entry->valid = false;
    }
}

PlineCache* pline_cache() { return the_cache.get(); }

void pline_cache_create() { the_cache = std::make_unique<PlineCache>(); }

void pline_cache_clear() {
    if (PlineCache* cache = pline_cache()) cache->invalidate();
}

}  // namespace krv
