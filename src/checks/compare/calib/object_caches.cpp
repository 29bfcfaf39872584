// Bounded least-recently-used caches of a graph's objects. Recency is the
// cache's own clock stamped into a slot, so a hit costs one word write.
#include "checks/compare/calib/object_caches.h"

#include <algorithm>
#include <array>
#include <limits>

#include "checks/compare/cmlib/routine_cells.h"
#include "checks/compare/comparison_markers.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace cache_status;

namespace word {
// Keeps each cache in one memory element: 13 header words, then equal slots of a state word, a
// clock stamp, the key and the value. CAINIT must name the area before CACREA can make a cache.
// CAGET looks a key up through CAFIND and, on a miss, calls the cache's fill routine for a free
// slot or for the one used longest ago, whose entry goes to the discard routine first. CAPURG
// discards all entries, and CAFREE does so before deleting the element.
inline constexpr int32_t kCapacity = 2;
inline constexpr int32_t kKey = 3;
inline constexpr int32_t kValue = 4;
inline constexpr int32_t kClock = 5;
inline constexpr int32_t kUser = 6;
inline constexpr int32_t kLookups = 7;
inline constexpr int32_t kHits = 8;
// A routine cell takes two words, so discard fills words 9 and 10 and fill takes 11 and 12.
inline constexpr int32_t kDiscard = 9;
inline constexpr int32_t kFill = 11;
// With 2 key words and 3 value words a slot is 7 words long, so the slots start at words 14, 21
// and 28.
inline constexpr int32_t kFirstSlot = 14;
}  // namespace word

constexpr int32_t kSlotFree = 1;
constexpr int32_t kSlotInUse = 0;

struct CacheArea {
    int32_t area = 0;
};

// One record for the whole process: every cache is made in the area that CAINIT set last.
CacheArea& cache_area() {
    static CacheArea record;
    return record;
}

// The cache's words in place; word w is at index w - 1.
class CacheWords {
public:
    // A view of the element's own storage, not a copy, so it must be taken again after a call that
    // may make elements.
    explicit CacheWords(int32_t cache) : words_(HQIXIR(cache)) {}
    int32_t& operator[](int32_t w) const { return words_[static_cast<std::size_t>(w - 1)]; }
    std::span<int32_t> all() const { return words_; }
    int32_t key_words() const { return (*this)[word::kKey]; }
    int32_t value_words() const { return (*this)[word::kValue]; }
    // The 2 are the state word and the stamp.
    int32_t slot_words() const { return key_words() + value_words() + 2; }
    std::span<int32_t> key(int32_t slot) const {
        // Slot numbers count from 1 and span indexes from 0, so index slot + 1 is the third word
        // of the slot: for slot 14 the key begins at word 16.
        return words_.subspan(static_cast<std::size_t>(slot + 1), static_cast<std::size_t>(key_words()));
    }
    std::span<int32_t> value(int32_t slot) const {
        return words_.subspan(static_cast<std::size_t>(slot + 1 + key_words()), static_cast<std::size_t>(value_words()));
    }
    std::span<const int32_t, 2> cell(int32_t w) const {
        return std::span<const int32_t, 2>(words_.subspan(static_cast<std::size_t>(w - 1), 2));
    }
    // The routine gets a copy of the user word, so the header keeps its own. The slot's state is
    // not changed here; the callers mark it free.
    void discard(int32_t slot) const {
        int32_t user = (*this)[word::kUser];
        const std::span<const int32_t> k = key(slot);
        const std::span<const int32_t> v = value(slot);
        routine_in_cell<CacheDiscardRoutine>(cell(word::kDiscard))(k, v, user);
    }

private:
    std::span<int32_t> words_;
};

}  // namespace

void CAINIT(int32_t area) {
    const RoutineTrace<kQueryLibrariesFlag> trace("calib/CAINIT");
    cache_area().area = area;
}

bool CACHK(int32_t cache) {
    const RoutineTrace<kQueryLibrariesFlag> trace("calib/CACHK");
    // The order matters: existence, type and length are settled before the marker word is read.
    return cache != 0 && HQEXST(cache) && HQTYPE(cache) == kObjectCacheType && HQLNIR(cache) >= word::kFirstSlot - 1 &&
           HGETI1(cache, 1) == kObjectCacheMarker;
}

void CACREA(int32_t capacity, int32_t key_words, int32_t value_words, CacheFillRoutine* fill, int32_t user,
            CacheDiscardRoutine* discard, int32_t& cache, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("calib/CACREA");
    // A value of no words is allowed, which makes the cache a plain set of keys. On a bad size the
    // cache argument is left as it was.
    if (capacity <= 0 || key_words <= 0 || value_words < 0) {
        status = kBadSize;
        return;
    }
    cache = 0;
    // Set in advance, so that both early returns below report it.
    status = kMemory;
    const int64_t slot_words = static_cast<int64_t>(key_words) + value_words + 2;
    // Worked out in 64 bits, so a large capacity is refused instead of wrapping round. Ten slots
    // of 7 words need 13 + 70 = 83 words.
    const int64_t words = word::kFirstSlot - 1 + capacity * slot_words;
    if (words > std::numeric_limits<int32_t>::max() || cache_area().area <= 0) return;
    int32_t made = 0;
    HCRTEL(cache_area().area, static_cast<int32_t>(words), 0, made);
    if (made == 0) return;
    HTYPEL(made, kObjectCacheType);
    const CacheWords w(made);
    w[1] = kObjectCacheMarker;
    w[word::kCapacity] = capacity;
    w[word::kKey] = key_words;
    w[word::kValue] = value_words;
    w[word::kClock] = 1;
    w[word::kUser] = user;
    w[word::kLookups] = 0;
    w[word::kHits] = 0;
    put_routine_cell(w.all().subspan<word::kDiscard - 1, 2>(), discard);
    put_routine_cell(w.all().subspan<word::kFill - 1, 2>(), fill);
    // Only the state words need setting, as the rest of a free slot is not read.
    for (int32_t i = 0; i < capacity; ++i) w[word::kFirstSlot + i * static_cast<int32_t>(slot_words)] = kSlotFree;
    cache = made;
    status = 0;
}

// Gives word numbers of slots, 0 for none. A match ends the scan at once, so free and oldest are
// complete only when found is 0. The key and value spans must hold at least the cache's key and
// value words.
void CAFIND(std::span<const int32_t> words, std::span<const int32_t> key, std::span<int32_t> value,
            int32_t& found, int32_t& free, int32_t& oldest) {
    const RoutineTrace<kQueryLibrariesFlag> trace("calib/CAFIND");
    found = free = oldest = 0;
    const auto at = [&](int32_t w) { return words[static_cast<std::size_t>(w - 1)]; };
    const int32_t n = at(word::kCapacity);
    const int32_t k = at(word::kKey);
    const int32_t v = at(word::kValue);
    const int32_t slot_words = k + v + 2;
    int32_t least = std::numeric_limits<int32_t>::max();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t slot = word::kFirstSlot + i * slot_words;
        if (at(slot) == kSlotFree) {
            free = slot;
            continue;
        }
        const std::span<const int32_t> stored = words.subspan(static_cast<std::size_t>(slot + 1), static_cast<std::size_t>(k));
        if (std::ranges::equal(stored, key.first(static_cast<std::size_t>(k)))) {
            std::copy_n(words.begin() + slot + 1 + k, v, value.begin());
            found = slot;
            return;
        }
        // Only slots in use get this far; of equal stamps the first one stays the oldest.
        if (at(slot + 1) < least) {
            least = at(slot + 1);
            oldest = slot;
        }
    }
}

void CAGET(int32_t cache, std::span<const int32_t> key, std::span<int32_t> value, int32_t& fill_status,
           int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("calibx/CAGET");
    status = 0;
    if (!CACHK(cache)) {
        status = kNotACache;
        return;
    }
    const CacheWords w(cache);
    ++w[word::kLookups];
    // The clock moves on at each lookup, so a larger stamp means a later use. A new cache starts
    // at 1 and its first lookup stamps 2.
    const int32_t stamp = ++w[word::kClock];
    int32_t found = 0;
    int32_t free = 0;
    int32_t oldest = 0;
    CAFIND(w.all(), key, value, found, free, oldest);
    if (found != 0) {
        ++w[word::kHits];
        // This one write renews the entry; the fill status is not touched on a hit.
        w[found + 1] = stamp;
        return;
    }
    int32_t slot = free;
    // The capacity is at least 1, so with no free slot there is an entry in use to give up.
    if (slot == 0) {
        slot = oldest;
        w.discard(slot);
    }
    // The slot is free while the fill runs: a failed fill leaves it so.
    w[slot] = kSlotFree;
    int32_t user = w[word::kUser];
    // The fill writes straight into the caller's value, which is copied to the slot only after
    // success.
    routine_in_cell<CacheFillRoutine>(w.cell(word::kFill))(key, value, user, fill_status);
    if (fill_status != 0) {
        status = kFillFailed;
        return;
    }
    // The fill may have made elements: the words are taken afresh.
    const CacheWords after(cache);
    // Marked in use only now that the fill has succeeded; stamp, key and value follow before
    // anyone can look the slot up.
    after[slot] = kSlotInUse;
    after[slot + 1] = stamp;
    std::copy_n(key.begin(), after.key_words(), after.key(slot).begin());
    std::copy_n(value.begin(), after.value_words(), after.value(slot).begin());
}

void CAPURG(int32_t cache, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("calibx/CAPURG");
    if (!CACHK(cache)) {
        status = kNotACache;
        return;
    }
    status = 0;
    const CacheWords w(cache);
    w[word::kLookups] = 0;
    w[word::kHits] = 0;
    // The clock can start again because every slot ends up free, leaving no old stamp to compare
    // with.
    w[word::kClock] = 0;
    const int32_t n = w[word::kCapacity];
    const int32_t slot_words = w.slot_words();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t slot = word::kFirstSlot + i * slot_words;
        // Taken again for each slot, since the discard routine called for the one before may have
        // moved the storage.
        const CacheWords now(cache);
        if (now[slot] != kSlotInUse) continue;
        now.discard(slot);
        now[slot] = kSlotFree;
    }
}

void CAFREE(int32_t cache, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("calib/CAFREE");
    // Also checks the handle, so an element that is not a cache is never deleted, and it gives the
    // discard routine each remaining entry while the storage still exists.
    CAPURG(cache, status);
    if (status != 0) return;
    HDLTEL(cache);
}

}  // namespace krv
