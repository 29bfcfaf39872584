/*
 * Collects call counts and CPU sums under a routine's name in chained hash buckets. A record is
 * always on one chain, either its bucket's or the free list, and both use the same next pointer.
 * Clearing moves records to the free list without releasing memory, so a later profile reuses
 * them.
 */
#include "runtime/trace/routine_table.h"

#include <algorithm>

namespace krv {

// For "A", h starts at 1 and becomes 32 | (1 ^ 65) = 96, which is bucket 96. A negative character
// sign-extends and sets the upper bits of h.
uint32_t routine_name_hash(std::string_view name) {
    auto h = static_cast<uint32_t>(name.size());
    for (const char c : name) {
        const auto byte = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
        h = (h << 5) | ((h & 31U) ^ byte);
    }
    return h;
}

// The returned reference stays good while other names are added, but after clear() the record may
// be handed to another name.
RoutineRecord& RoutineTable::find_or_add(std::string_view name) {
    const uint32_t hash = routine_name_hash(name);
    RoutineRecord*& head = buckets_[hash % kBuckets];
    for (RoutineRecord* record = head; record != nullptr; record = record->next) {
        if (record->hash == hash && record->name == name) return *record;
    }
    RoutineRecord* record = take_from_pool();
    record->name.assign(name);  // keeps the capacity of the record's earlier name
    record->inclusive_cpu = 0.0;
    record->child_cpu = 0.0;
    record->direct_calls = 0;
    record->descendant_calls = 0;
    record->calls = 0;
    record->hash = hash;
    record->next = head;
    head = record;
    return *record;
}

const RoutineRecord* RoutineTable::find(std::string_view name) const {
    const uint32_t hash = routine_name_hash(name);
    for (const RoutineRecord* record = buckets_[hash % kBuckets]; record != nullptr; record = record->next) {
        if (record->hash == hash && record->name == name) return record;
    }
    return nullptr;
}

void RoutineTable::clear() {
    for (RoutineRecord*& head : buckets_) {
        while (head != nullptr) {
            RoutineRecord* record = head;
            // The bucket's next pointer must be read before the free list overwrites it.
            head = record->next;
            record->next = free_;
            free_ = record;
        }
    }
}

std::vector<const RoutineRecord*> RoutineTable::sorted() const {
    std::vector<const RoutineRecord*> records;
    for (const RoutineRecord* head : buckets_) {
        for (const RoutineRecord* record = head; record != nullptr; record = record->next) records.push_back(record);
    }
    std::sort(records.begin(), records.end(),
              [](const RoutineRecord* a, const RoutineRecord* b) { return a->name < b->name; });
    return records;
}

RoutineRecord* RoutineTable::take_from_pool() {
    if (free_ == nullptr) {
        // Each block is allocated separately, so growth of blocks_ never moves a record that
        // buckets point to.
        auto& block = blocks_.emplace_back(std::make_unique<std::array<RoutineRecord, kBlockSize>>());
        for (RoutineRecord& record : *block) {
            record.next = free_;
            free_ = &record;
        }
    }
    RoutineRecord* record = free_;
    free_ = record->next;
    return record;
}

}  // namespace krv
