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
    IndexEntry* next = nullptr;
    IndexEntry* prev = nullptr;
    int32_t key = 0;
    ZEKVariable* value = nullptr;
};

struct IndexSlot {
    int32_t key = 0;
    ZEKVariable* value = nullptr;
};

struct IndexStorage {
    bool large = false;
    bool highest_known = false;
    int32_t highest = 0;
};

// Up to 16 entries, kept in table order.
struct SmallIndex : IndexStorage {
    static constexpr int32_t kCapacity = 16;
    std::array<IndexSlot, kCapacity> slots{};
};

// The chains of the 1,024 buckets; an open-addressing index of the keys
// (linear probing, Fibonacci hashing); and the keys in ascending order, which
// may still hold keys removed since it was built ("stale" ones) but holds
// every present key while it is valid.
struct LargeIndex : IndexStorage {
    std::array<IndexEntry*, 1024> heads{};
    std::vector<IndexEntry*> probe;
    uint32_t probe_shift = 32;
    std::vector<int32_t> sorted;
    bool sorted_valid = false;
    int32_t stale = 0;
    std::size_t hint = 0;  // where the last ordered step ended
};

}  // namespace krv
