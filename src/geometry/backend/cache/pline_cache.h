#pragma once
// The element data cache: derived values of elements that one command asks
// for again and again (section frames, p-line ends and directions, mass
// properties), kept by entry kind and element reference in 100 slots of one
// entry each. A store evicts whatever entry of any kind held its slot; the
// whole cache is invalidated when the database or the representation
// changes, and the entries keep their storage for the next stores.
// Implemented here (the lookup), in pline_cache.cpp and pline_cache_kinds.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "database/objects/db_ref.h"

namespace krv {

// The entry kinds and what each keeps.
enum PlineCacheKind : int32_t {
    kCacheWords = 1,             // three words
    kCacheTurnedMatrix = 2,      // by an input matrix: a 3x3 result and two words
    kCacheVectorPair = 3,        // two 3-vectors
    kCacheReferencePair = 4,     // by two further elements: three reals and a word
    kCacheMatrix = 5,            // nine reals
    kCachePoint = 6,             // three reals
    kCacheOrientation = 7,       // a section's 3x3 orientation
    kCacheOrigin = 8,            // a section's origin
    kCachePlineStart = 9,        // by key and a second element: a p-line start
    kCachePlineEnd = 10,         // by key and a second element: a p-line end
    kCacheKeyedPoint = 11,       // by key: three reals
    kCacheAxisEnd = 12,          // by key: a neutral-axis end
    kCacheAxisDirection = 13,    // by key: a neutral-axis direction
    kCacheReferenceFrame = 14,   // by a second element: nine reals and three reals
    kCacheMassProperties = 18,   // see mass_cache.h
};

struct PlineCacheEntry {
    int32_t kind = 0;
    DB_Ref key;
    // Reals the payload holds, fixed when the entry was allocated.
    std::size_t capacity = 0;
    bool valid = false;
    // Extra keys: an integer key, further element references and, for the
    // turned-matrix kind, the input matrix.
    int32_t integer_key = 0;
    DB_Ref second;
    DB_Ref third;
    // The payload: reals first (capacity of them, held in the entry itself
    // so that a lookup reads one block), then words and flags.
    static constexpr std::size_t kMostReals = 18;
    std::array<float, kMostReals> reals{};
    std::array<int32_t, 3> words{};
    std::array<bool, 5> flags{};
};

class PlineCache {
public:
    static constexpr std::size_t kSlots = 100;

    // ((kind x 31 + word 1) x 31 + word 2) mod 100, in unsigned 32-bit
    // arithmetic that wraps (the words taken as unsigned, so a large or
    // negative key wraps instead of overflowing).
    static std::size_t slot(int32_t kind, const DB_Ref& key) {
        constexpr uint32_t kMultiplier = 31;
        const uint32_t mixed =
            (static_cast<uint32_t>(kind) * kMultiplier + static_cast<uint32_t>(key[0])) * kMultiplier +
            static_cast<uint32_t>(key[1]);
        return mixed % kSlots;
    }

    // The valid entry of this kind and key, or null. The reference's pseudo
    // type takes part, so that an implied tube never answers for the
    // component it leaves. Inline: the p-line routines look up on every call.
    PlineCacheEntry* lookup(int32_t kind, const DB_Ref& key) {
        PlineCacheEntry* entry = slots_[slot(kind, key)].get();
        if (entry == nullptr || !entry->valid || entry->kind != kind || !(entry->key == key)) return nullptr;
        return entry;
    }
    // The entry of the slot of (kind, key) made ready for a payload of
    // `reals` reals: reused in place when large enough, else replaced. It
    // comes back valid with kind and key set, extra keys and payload cleared.
    PlineCacheEntry& prepare(int32_t kind, const DB_Ref& key, std::size_t reals);
    // Every entry invalid; their storage stays.
    void invalidate();
    // The entry held in a slot, valid or not (null when empty).
    const PlineCacheEntry* held(std::size_t slot) const { return slots_[slot].get(); }

private:
    std::array<std::unique_ptr<PlineCacheEntry>, kSlots> slots_;
};

// The one cache, or null before the first pline_cache_create.
PlineCache* pline_cache();
// A new empty cache in place of the old one and all its entries.
void pline_cache_create();
// Invalidates every entry; nothing without a cache.
void pline_cache_clear();

// The wrappers of the p-line routines: -1 found (the payload copied out),
// 0 not found (the outputs untouched). A store without a cache does nothing.
int32_t pline_cache_get_orientation(const DB_Ref& element, std::span<float, 9> m);
void pline_cache_put_orientation(const DB_Ref& element, std::span<const float, 9> m);
int32_t pline_cache_get_origin(const DB_Ref& element, std::span<float, 3> p);
void pline_cache_put_origin(const DB_Ref& element, std::span<const float, 3> p);
int32_t pline_cache_get_pline_start(const DB_Ref& element, int32_t key, const DB_Ref& other, std::span<float, 3> p);
void pline_cache_put_pline_start(const DB_Ref& element, int32_t key, const DB_Ref& other,
                                 std::span<const float, 3> p);
int32_t pline_cache_get_pline_end(const DB_Ref& element, int32_t key, const DB_Ref& other, std::span<float, 3> p);
void pline_cache_put_pline_end(const DB_Ref& element, int32_t key, const DB_Ref& other, std::span<const float, 3> p);
int32_t pline_cache_get_axis_end(const DB_Ref& element, int32_t key, std::span<float, 3> p);
void pline_cache_put_axis_end(const DB_Ref& element, int32_t key, std::span<const float, 3> p);
int32_t pline_cache_get_axis_direction(const DB_Ref& element, int32_t key, std::span<float, 3> d);
void pline_cache_put_axis_direction(const DB_Ref& element, int32_t key, std::span<const float, 3> d);

// The further kinds, for the routines that need them; true when found.
bool pline_cache_get_words(const DB_Ref& element, std::span<int32_t, 3> words);
void pline_cache_put_words(const DB_Ref& element, std::span<const int32_t, 3> words);
// The input matrix matches element by element within 1e-6.
bool pline_cache_get_turned_matrix(const DB_Ref& element, std::span<const float, 9> input,
                                   std::span<float, 9> result, std::span<int32_t, 2> words);
void pline_cache_put_turned_matrix(const DB_Ref& element, std::span<const float, 9> input,
                                   std::span<const float, 9> result, std::span<const int32_t, 2> words);
bool pline_cache_get_vector_pair(const DB_Ref& element, std::span<float, 3> a, std::span<float, 3> b);
void pline_cache_put_vector_pair(const DB_Ref& element, std::span<const float, 3> a, std::span<const float, 3> b);
bool pline_cache_get_reference_pair(const DB_Ref& element, const DB_Ref& first, const DB_Ref& second,
                                    std::span<float, 3> reals, int32_t& word);
void pline_cache_put_reference_pair(const DB_Ref& element, const DB_Ref& first, const DB_Ref& second,
                                    std::span<const float, 3> reals, int32_t word);
bool pline_cache_get_matrix(const DB_Ref& element, std::span<float, 9> m);
void pline_cache_put_matrix(const DB_Ref& element, std::span<const float, 9> m);
bool pline_cache_get_point(const DB_Ref& element, std::span<float, 3> p);
void pline_cache_put_point(const DB_Ref& element, std::span<const float, 3> p);
bool pline_cache_get_keyed_point(const DB_Ref& element, int32_t key, std::span<float, 3> p);
void pline_cache_put_keyed_point(const DB_Ref& element, int32_t key, std::span<const float, 3> p);
bool pline_cache_get_reference_frame(const DB_Ref& element, const DB_Ref& other, std::span<float, 9> m,
                                     std::span<float, 3> p);
void pline_cache_put_reference_frame(const DB_Ref& element, const DB_Ref& other, std::span<const float, 9> m,
                                     std::span<const float, 3> p);

}  // namespace krv
