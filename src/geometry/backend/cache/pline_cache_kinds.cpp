// The store and lookup pairs of each entry kind: a lookup answers only for
// a valid entry of its kind, key and extra keys; a store fills the slot's
// entry in place when it is large enough.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "geometry/backend/cache/pline_cache.h"

namespace krv {

namespace {

// An absolute limit for each matrix element, not a relative one. Near 1.0 it spans several steps
// of float rounding, while elements around 100 lie further apart than this, so there only equal
// values match.
constexpr float kMatrixKeyTolerance = 1e-6F;
// Returned by the lookups that answer int32_t; the others answer bool. A hit is -1, so a caller
// has to test against zero and not against 1.
constexpr int32_t kFound = -1;
constexpr int32_t kNotFound = 0;

// The part of an entry's key beyond kind and element. A key that a kind does not use stays at its
// default, and has to do so in both the store and the lookup.
struct ExtraKeys {
    int32_t integer = 0;
    DB_Ref second;
    DB_Ref third;
};

// Compares all three keys, used or not, and by position: a reference stored as second does not
// match the same one asked for as third.
bool same_keys(const PlineCacheEntry& entry, const ExtraKeys& keys) {
    return entry.integer_key == keys.integer && entry.second == keys.second && entry.third == keys.third;
}

// The cache is asked by kind and element alone, so the extra keys are checked here afterwards. An
// entry stored with integer key 1 and asked for with key 2 comes back from lookup, fails same_keys
// and counts as a miss. Null therefore stands for no cache, no entry or other keys alike.
PlineCacheEntry* find(int32_t kind, const DB_Ref& element, const ExtraKeys& keys) {
    PlineCache* cache = pline_cache();
    if (cache == nullptr) return nullptr;
    PlineCacheEntry* entry = cache->lookup(kind, element);
    return entry != nullptr && same_keys(*entry, keys) ? entry : nullptr;
}

// The same for the kinds without extra keys, whose entries never hold any.
PlineCacheEntry* find(int32_t kind, const DB_Ref& element) {
    PlineCache* cache = pline_cache();
    return cache == nullptr ? nullptr : cache->lookup(kind, element);
}

// Every store goes through here. As prepare is not told the extra keys, they are written after it,
// defaults included; otherwise find would compare against whatever the entry held before. The
// caller still has to fill the values. Null means there is no cache, and the store is then dropped
// silently.
PlineCacheEntry* make(int32_t kind, const DB_Ref& element, const ExtraKeys& keys, std::size_t reals) {
    PlineCache* cache = pline_cache();
    if (cache == nullptr) return nullptr;
    PlineCacheEntry& entry = cache->prepare(kind, element, reals);
    entry.integer_key = keys.integer;
    entry.second = keys.second;
    entry.third = keys.third;
    return &entry;
}

// The reals of one kind that keeps `reals` of them from its start.
template <std::size_t N>
bool copy_reals(const PlineCacheEntry* entry, std::span<float, N> out) {
    // On a miss the output is left untouched, so callers may keep a default in it.
    if (entry == nullptr) return false;
    // A copy of known size, made in place rather than by a call.
    std::memcpy(out.data(), entry->reals.data(), N * sizeof(float));
    return true;
}

// N comes from the extent of the caller's span, and nothing here checks it against the entry. A
// kind's lookup must therefore ask for no more reals than its store asked make for.
template <std::size_t N>
bool get_reals(int32_t kind, const DB_Ref& element, const ExtraKeys& keys, std::span<float, N> out) {
    return copy_reals(find(kind, element, keys), out);
}

template <std::size_t N>
bool get_reals(int32_t kind, const DB_Ref& element, std::span<float, N> out) {
    return copy_reals(find(kind, element), out);
}

// The span's extent both sizes the entry and bounds the copy, so the two cannot disagree.
template <std::size_t N>
void put_reals(int32_t kind, const DB_Ref& element, const ExtraKeys& keys, std::span<const float, N> in) {
    PlineCacheEntry* entry = make(kind, element, keys, N);
    if (entry != nullptr) std::copy(in.begin(), in.end(), entry->reals.begin());
}

int32_t found(bool yes) { return yes ? kFound : kNotFound; }

}  // namespace

int32_t pline_cache_get_orientation(const DB_Ref& element, std::span<float, 9> m) {
    return found(get_reals(kCacheOrientation, element, m));
}
// The empty braces write default extra keys. The matching lookup uses the find that does not
// compare them.
void pline_cache_put_orientation(const DB_Ref& element, std::span<const float, 9> m) {
    put_reals(kCacheOrientation, element, {}, m);
}

int32_t pline_cache_get_origin(const DB_Ref& element, std::span<float, 3> p) {
    return found(get_reals(kCacheOrigin, element, p));
}
void pline_cache_put_origin(const DB_Ref& element, std::span<const float, 3> p) {
    put_reals(kCacheOrigin, element, {}, p);
}

// The answer depends on the element, the integer key and the other reference; the third key is
// unused and stays default in both functions of the pair.
int32_t pline_cache_get_pline_start(const DB_Ref& element, int32_t key, const DB_Ref& other, std::span<float, 3> p) {
    return found(get_reals(kCachePlineStart, element, {key, other, {}}, p));
}
void pline_cache_put_pline_start(const DB_Ref& element, int32_t key, const DB_Ref& other,
                                 std::span<const float, 3> p) {
    put_reals(kCachePlineStart, element, {key, other, {}}, p);
}

// Start and end are separate kinds under the same keys, each looked up by itself, so a hit for one
// says nothing about the other.
int32_t pline_cache_get_pline_end(const DB_Ref& element, int32_t key, const DB_Ref& other, std::span<float, 3> p) {
    return found(get_reals(kCachePlineEnd, element, {key, other, {}}, p));
}
void pline_cache_put_pline_end(const DB_Ref& element, int32_t key, const DB_Ref& other, std::span<const float, 3> p) {
    put_reals(kCachePlineEnd, element, {key, other, {}}, p);
}

// Only the integer key tells entries apart here; both references are left default.
int32_t pline_cache_get_axis_end(const DB_Ref& element, int32_t key, std::span<float, 3> p) {
    return found(get_reals(kCacheAxisEnd, element, {key, {}, {}}, p));
}
void pline_cache_put_axis_end(const DB_Ref& element, int32_t key, std::span<const float, 3> p) {
    put_reals(kCacheAxisEnd, element, {key, {}, {}}, p);
}

int32_t pline_cache_get_axis_direction(const DB_Ref& element, int32_t key, std::span<float, 3> d) {
    return found(get_reals(kCacheAxisDirection, element, {key, {}, {}}, d));
}
void pline_cache_put_axis_direction(const DB_Ref& element, int32_t key, std::span<const float, 3> d) {
    put_reals(kCacheAxisDirection, element, {key, {}, {}}, d);
}

// The values are integers and live in the entry's words, not its reals. The whole array is copied,
// so it has to hold exactly the three words that the store writes.
bool pline_cache_get_words(const DB_Ref& element, std::span<int32_t, 3> words) {
    const PlineCacheEntry* entry = find(kCacheWords, element, {});
    if (entry == nullptr) return false;
    std::copy(entry->words.begin(), entry->words.end(), words.begin());
    return true;
}
void pline_cache_put_words(const DB_Ref& element, std::span<const int32_t, 3> words) {
    // No reals are needed, hence the size of 0.
    PlineCacheEntry* entry = make(kCacheWords, element, {}, 0);
    if (entry != nullptr) std::copy(words.begin(), words.end(), entry->words.begin());
}

// The input matrix acts as a further key, held in the entry's first nine reals with the result in
// the next nine. With 1.0 stored, an input of 1.0000005 still matches and 1.00001 does not.
bool pline_cache_get_turned_matrix(const DB_Ref& element, std::span<const float, 9> input,
                                   std::span<float, 9> result, std::span<int32_t, 2> words) {
    const PlineCacheEntry* entry = find(kCacheTurnedMatrix, element, {});
    if (entry == nullptr) return false;
    for (std::size_t i = 0; i < 9; ++i) {
        // Written as a negated "within tolerance" so that a NaN on either side is a miss; a plain
        // "greater than" test would let it pass as a match.
        if (!(std::abs(entry->reals[i] - input[i]) <= kMatrixKeyTolerance)) return false;
    }
    // Reached only when all nine elements match, so a miss never leaves the outputs half written.
    std::copy_n(entry->reals.begin() + 9, 9, result.begin());
    std::copy_n(entry->words.begin(), 2, words.begin());
    return true;
}
void pline_cache_put_turned_matrix(const DB_Ref& element, std::span<const float, 9> input,
                                   std::span<const float, 9> result, std::span<const int32_t, 2> words) {
    // 18 reals: nine of input followed by nine of result. The offset 9 here and in the lookup must
    // stay the same.
    PlineCacheEntry* entry = make(kCacheTurnedMatrix, element, {}, 18);
    if (entry == nullptr) return;
    std::copy(input.begin(), input.end(), entry->reals.begin());
    std::copy(result.begin(), result.end(), entry->reals.begin() + 9);
    std::copy(words.begin(), words.end(), entry->words.begin());
}

bool pline_cache_get_vector_pair(const DB_Ref& element, std::span<float, 3> a, std::span<float, 3> b) {
    const PlineCacheEntry* entry = find(kCacheVectorPair, element, {});
    if (entry == nullptr) return false;
    // Reals 0 to 2 are the first vector and 3 to 5 the second, as the store lays them out.
    std::copy_n(entry->reals.begin(), 3, a.begin());
    std::copy_n(entry->reals.begin() + 3, 3, b.begin());
    return true;
}
void pline_cache_put_vector_pair(const DB_Ref& element, std::span<const float, 3> a, std::span<const float, 3> b) {
    PlineCacheEntry* entry = make(kCacheVectorPair, element, {}, 6);
    if (entry == nullptr) return;
    std::copy(a.begin(), a.end(), entry->reals.begin());
    std::copy(b.begin(), b.end(), entry->reals.begin() + 3);
}

bool pline_cache_get_reference_pair(const DB_Ref& element, const DB_Ref& first, const DB_Ref& second,
                                    std::span<float, 3> reals, int32_t& word) {
    // The references are compared in order: a value stored for (A, B) is not found for (B, A). The
    // integer key is fixed at 0 on both sides.
    const PlineCacheEntry* entry = find(kCacheReferencePair, element, {0, first, second});
    if (entry == nullptr) return false;
    std::copy_n(entry->reals.begin(), 3, reals.begin());
    word = entry->words[0];
    return true;
}
void pline_cache_put_reference_pair(const DB_Ref& element, const DB_Ref& first, const DB_Ref& second,
                                    std::span<const float, 3> reals, int32_t word) {
    PlineCacheEntry* entry = make(kCacheReferencePair, element, {0, first, second}, 3);
    if (entry == nullptr) return;
    std::copy(reals.begin(), reals.end(), entry->reals.begin());
    entry->words[0] = word;
}

// Laid out like the orientation but under its own kind, so the two never answer for each other.
bool pline_cache_get_matrix(const DB_Ref& element, std::span<float, 9> m) {
    return get_reals(kCacheMatrix, element, m);
}
void pline_cache_put_matrix(const DB_Ref& element, std::span<const float, 9> m) {
    put_reals(kCacheMatrix, element, {}, m);
}

bool pline_cache_get_point(const DB_Ref& element, std::span<float, 3> p) {
    return get_reals(kCachePoint, element, p);
}
void pline_cache_put_point(const DB_Ref& element, std::span<const float, 3> p) {
    put_reals(kCachePoint, element, {}, p);
}

// Differs from the plain point by the integer key, which must match the one given at the store.
bool pline_cache_get_keyed_point(const DB_Ref& element, int32_t key, std::span<float, 3> p) {
    return get_reals(kCacheKeyedPoint, element, {key, {}, {}}, p);
}
void pline_cache_put_keyed_point(const DB_Ref& element, int32_t key, std::span<const float, 3> p) {
    put_reals(kCacheKeyedPoint, element, {key, {}, {}}, p);
}

bool pline_cache_get_reference_frame(const DB_Ref& element, const DB_Ref& other, std::span<float, 9> m,
                                     std::span<float, 3> p) {
    const PlineCacheEntry* entry = find(kCacheReferenceFrame, element, {0, other, {}});
    if (entry == nullptr) return false;
    // Reals 0 to 8 are the matrix and 9 to 11 the point, which makes the 12 that the store asks
    // for.
    std::copy_n(entry->reals.begin(), 9, m.begin());
    std::copy_n(entry->reals.begin() + 9, 3, p.begin());
    return true;
}
void pline_cache_put_reference_frame(const DB_Ref& element, const DB_Ref& other, std::span<const float, 9> m,
                                     std::span<const float, 3> p) {
    PlineCacheEntry* entry = make(kCacheReferenceFrame, element, {0, other, {}}, 12);
    if (entry == nullptr) return;
    std::copy(m.begin(), m.end(), entry->reals.begin());
    std::copy(p.begin(), p.end(), entry->reals.begin() + 9);
}

}  // namespace krv
