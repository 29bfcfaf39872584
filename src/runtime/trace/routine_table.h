#pragma once
// The CPU profile's routine records: one per routine name, found through a
// hash table of 1024 buckets and kept in blocks of 200 with a free list, so
// that profiling allocates rarely.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

struct RoutineRecord {
    std::string name;
    double inclusive_cpu = 0.0;  // seconds from entry to exit, summed over calls
    double child_cpu = 0.0;      // seconds of the routines it called, summed
    int64_t direct_calls = 0;
    int64_t descendant_calls = 0;
    int64_t calls = 0;
    uint32_t hash = 0;
    RoutineRecord* next = nullptr;  // in its bucket, or in the free list
};

// The bucket hash of a name: h = length, then for each character c (a signed
// byte) h = (h << 5) | ((h & 31) ^ c), in 32 bits.
uint32_t routine_name_hash(std::string_view name);

class RoutineTable {
public:
    static constexpr std::size_t kBuckets = 1024;
    static constexpr std::size_t kBlockSize = 200;

    RoutineTable() = default;
    RoutineTable(const RoutineTable&) = delete;
    RoutineTable& operator=(const RoutineTable&) = delete;

    // The record of the name, made (cleared, named) when there is none.
    RoutineRecord& find_or_add(std::string_view name);
    const RoutineRecord* find(std::string_view name) const;
    // Every record back to the pool.
    void clear();
    // The records in ascending order of name.
    std::vector<const RoutineRecord*> sorted() const;

private:
    RoutineRecord* take_from_pool();

    std::array<RoutineRecord*, kBuckets> buckets_{};
    std::vector<std::unique_ptr<std::array<RoutineRecord, kBlockSize>>> blocks_;
    RoutineRecord* free_ = nullptr;
};

}  // namespace krv
