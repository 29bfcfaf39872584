#pragma once
// What an ARRAY's element table holds once it has entries (see
// int_to_ptr_hash.h). Shared with the engine record, whose pools hand out
// the small blocks and the chain entries.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace krv {

class ZEKVariable;

struct IndexEntry {
    IndexEntry* next = nullptr;  // the bucket's chain, in table order
    IndexEntry* prev = nullptr;
    int32_t key = 0;
    ZEKVariable* value = nullptr;
    IndexEntry* index_next = nullptr;  // the chain of the key index
};

struct IndexSlot {
    int32_t key = 0;
    ZEKVariable* value = nullptr;
};

// The chain of a key in an index of mask + 1 chains. Indices mostly come in
// runs: near-identity keeps a run in neighbouring chains (one cache line
// serves several), and folding the high half in spreads keys that differ only
// there.
inline uint32_t probe_home(int32_t key, uint32_t mask) {
    const auto bits = static_cast<uint32_t>(key);
    return (bits ^ (bits >> 16)) & mask;
}

struct IndexStorage {
    bool large = false;
    bool highest_known = false;
    int32_t highest = 0;
    uint64_t changes = 0;  // a new engine-wide stamp at every entry or removal
};

// Up to 16 entries, kept in table order.
struct SmallIndex : IndexStorage {
    static constexpr int32_t kCapacity = 16;
    std::array<IndexSlot, kCapacity> slots{};
};

// The chains of the 1,024 buckets; an index of the keys with at least as many
// chains as entries (see probe_home); and the keys in ascending order, which
// may still hold keys removed since it was built ("stale" ones) but holds
// every present key while it is valid.
struct LargeIndex : IndexStorage {
    std::array<IndexEntry*, 1024> heads{};
    std::vector<IndexEntry*> index;
    std::vector<int32_t> sorted;
    bool sorted_valid = false;
    int32_t stale = 0;
    std::size_t hint = 0;  // where the last ordered step ended
};

}  // namespace krv
