#include "geometry/backend/cache/pline_cache.h"

#include <algorithm>

namespace krv {

namespace {

std::unique_ptr<PlineCache>& the_cache() {
    static std::unique_ptr<PlineCache> cache;
    return cache;
}

}  // namespace

std::size_t PlineCache::slot(int32_t kind, const DB_Ref& key) {
    // The words as unsigned, so that a large or negative key wraps instead of
    // overflowing.
    constexpr uint32_t kMultiplier = 31;
    const uint32_t mixed = (static_cast<uint32_t>(kind) * kMultiplier + static_cast<uint32_t>(key[0])) * kMultiplier +
                           static_cast<uint32_t>(key[1]);
    return mixed % kSlots;
}

PlineCacheEntry* PlineCache::lookup(int32_t kind, const DB_Ref& key) {
    PlineCacheEntry* entry = slots_[slot(kind, key)].get();
    // The reference's pseudo type takes part, so that an implied tube never
    // answers for the component it leaves.
    if (entry == nullptr || !entry->valid || entry->kind != kind || !(entry->key == key)) return nullptr;
    return entry;
}

PlineCacheEntry& PlineCache::prepare(int32_t kind, const DB_Ref& key, std::size_t reals) {
    std::unique_ptr<PlineCacheEntry>& held = slots_[slot(kind, key)];
    if (held == nullptr || held->capacity < reals) {
        held = std::make_unique<PlineCacheEntry>();
        held->capacity = reals;
        held->reals.resize(reals);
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

PlineCache* pline_cache() { return the_cache().get(); }

void pline_cache_create() { the_cache() = std::make_unique<PlineCache>(); }

void pline_cache_clear() {
    if (PlineCache* cache = pline_cache()) cache->invalidate();
}

}  // namespace krv
