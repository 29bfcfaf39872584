#pragma once
// Object caches: a bounded least-recently-used cache of a fixed number of
// slots in one element of the comparison area, keyed by k words with values
// of v words, filled and emptied through two routines of its owner.
//
// Element (type 17): word 1 the marker, 2 the capacity n, 3 k, 4 v, 5 the
// clock, 6 the owner's user word, 7 and 8 the lookup and hit counts, 9-10 the
// discard routine, 11-12 the fill routine, 13 unused; slot i from word
// 14 + (i - 1)(k + v + 2): its state (1 free, 0 in use), its stamp, its key
// and its value. Slots are named by the index of their first word, 0 none.
// Implemented in object_caches.cpp.
#include <cstdint>
#include <span>

namespace krv {

namespace cache_status {
inline constexpr int32_t kMemory = 2;
inline constexpr int32_t kBadSize = 7;
inline constexpr int32_t kNotACache = 2600;
inline constexpr int32_t kFillFailed = 2601;
}  // namespace cache_status

// Builds the value of a key on a miss; a status other than 0 means no value.
using CacheFillRoutine = void(std::span<const int32_t> key, std::span<int32_t> value, int32_t& user,
                              int32_t& status);
// Releases what the value of an entry leaving the cache names.
using CacheDiscardRoutine = void(std::span<const int32_t> key, std::span<const int32_t> value, int32_t& user);

// Keeps the area caches are made in.
void CAINIT(int32_t area);
// An empty cache: status 7 (nothing made) for n or k not positive or v
// negative, 2 (cache 0) when its element cannot be made.
void CACREA(int32_t capacity, int32_t key_words, int32_t value_words, CacheFillRoutine* fill, int32_t user,
            CacheDiscardRoutine* discard, int32_t& cache, int32_t& status);
// The value of the key, from the cache or through the fill routine; 2601
// when that failed (its status in fill_status, the slot it was given free).
void CAGET(int32_t cache, std::span<const int32_t> key, std::span<int32_t> value, int32_t& fill_status,
           int32_t& status);
// Hands every entry to the discard routine, in slot order, and empties it.
void CAPURG(int32_t cache, int32_t& status);
// Purges the cache and deletes its element.
void CAFREE(int32_t cache, int32_t& status);
bool CACHK(int32_t cache);
// The slot search over the cache's words (from word 1): the slot holding the
// key (its value copied out), the last free slot in slot order, and the
// least recently used slot in use (the first of equal stamps).
void CAFIND(std::span<const int32_t> words, std::span<const int32_t> key, std::span<int32_t> value,
            int32_t& found, int32_t& free, int32_t& oldest);

}  // namespace krv
