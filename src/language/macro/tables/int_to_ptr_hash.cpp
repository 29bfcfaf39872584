#include "language/macro/tables/int_to_ptr_hash.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "language/macro/engine_data.h"
#include "language/macro/tables/index_storage.h"

namespace krv {
namespace {

constexpr int32_t kSmallCapacity = SmallIndex::kCapacity;
constexpr uint32_t kFibonacci = 2654435769u;
// Stale keys beyond this many more than the present ones make the sorted view
// cheaper to build again than to walk past.
constexpr int32_t kStaleSlack = 64;

SmallIndex& small_index(IndexStorage* storage) { return *static_cast<SmallIndex*>(storage); }
LargeIndex& large_index(IndexStorage* storage) { return *static_cast<LargeIndex*>(storage); }

// ---- Small blocks --------------------------------------------------------------

int32_t slot_of(const SmallIndex& small, int32_t count, int32_t key) {
    for (int32_t i = 0; i < count; ++i) {
        if (small.slots[static_cast<std::size_t>(i)].key == key) return i;
    }
    return -1;
}

// A new key goes before the entries of its own bucket: the newest first.
void small_insert(SmallIndex& small, int32_t count, int32_t key, ZEKVariable* value) {
    const uint32_t bucket = IntToPtrHash::bucketOf(key);
    int32_t at = 0;
    while (at < count && IntToPtrHash::bucketOf(small.slots[static_cast<std::size_t>(at)].key) < bucket) ++at;
    auto* slots = small.slots.data();
    std::move_backward(slots + at, slots + count, slots + count + 1);
    slots[at] = {key, value};
}

void small_erase(SmallIndex& small, int32_t count, int32_t at) {
    auto* slots = small.slots.data();
    std::move(slots + at + 1, slots + count, slots + at);
}

// ---- The key index of a large table -----------------------------------------------

uint32_t home_of(const LargeIndex& large, int32_t key) {
    return (static_cast<uint32_t>(key) * kFibonacci) >> large.probe_shift;
}

IndexEntry* probe_find(const LargeIndex& large, int32_t key) {
    const uint32_t mask = static_cast<uint32_t>(large.probe.size()) - 1;
    for (uint32_t at = home_of(large, key);; at = (at + 1) & mask) {
        IndexEntry* entry = large.probe[at];
        if (entry == nullptr || entry->key == key) return entry;
    }
}

void probe_place(LargeIndex& large, IndexEntry* entry) {
    const uint32_t mask = static_cast<uint32_t>(large.probe.size()) - 1;
    uint32_t at = home_of(large, entry->key);
    while (large.probe[at] != nullptr) at = (at + 1) & mask;
    large.probe[at] = entry;
}

// Keeps at least twice as many slots as entries.
void probe_reserve(LargeIndex& large, int32_t entries) {
    if (static_cast<std::size_t>(entries) * 2 <= large.probe.size()) return;
    std::size_t size = std::max<std::size_t>(large.probe.size(), 64);
    uint32_t shift = 32 - 6;
    while (static_cast<std::size_t>(entries) * 2 > size) size *= 2;
    for (std::size_t s = 64; s < size; s *= 2) --shift;
    std::vector<IndexEntry*> old = std::move(large.probe);
    large.probe.assign(size, nullptr);
    large.probe_shift = shift;
    for (IndexEntry* entry : old) {
        if (entry != nullptr) probe_place(large, entry);
    }
}

// Linear probing without tombstones: the entries after the gap that would no
// longer be found move back into it.
void probe_erase(LargeIndex& large, int32_t key) {
    const uint32_t mask = static_cast<uint32_t>(large.probe.size()) - 1;
    uint32_t gap = home_of(large, key);
    while (large.probe[gap]->key != key) gap = (gap + 1) & mask;
    for (uint32_t at = (gap + 1) & mask; large.probe[at] != nullptr; at = (at + 1) & mask) {
        const uint32_t home = home_of(large, large.probe[at]->key);
        const bool reachable = gap <= at ? (gap < home && home <= at) : (gap < home || home <= at);
        if (reachable) continue;
        large.probe[gap] = large.probe[at];
        gap = at;
    }
    large.probe[gap] = nullptr;
}

// ---- The sorted view of a large table -------------------------------------------

void rebuild_sorted(LargeIndex& large, int32_t count) {
    large.sorted.clear();
    large.sorted.reserve(static_cast<std::size_t>(count));
    for (const IndexEntry* entry : large.probe) {
        if (entry != nullptr) large.sorted.push_back(entry->key);
    }
    std::sort(large.sorted.begin(), large.sorted.end());
    large.sorted_valid = true;
    large.stale = 0;
    large.hint = 0;
}

void sorted_after_insert(LargeIndex& large, int32_t key) {
    if (!large.sorted_valid) return;
    std::vector<int32_t>& sorted = large.sorted;
    while (!sorted.empty() && sorted.back() > key && probe_find(large, sorted.back()) == nullptr) {
        sorted.pop_back();
        --large.stale;
    }
    if (sorted.empty() || key > sorted.back()) {
        sorted.push_back(key);
    } else if (std::binary_search(sorted.begin(), sorted.end(), key)) {
        --large.stale;  // a removed key that is present again
    } else {
        large.sorted_valid = false;
    }
}

void sorted_after_remove(LargeIndex& large, int32_t remaining) {
    if (!large.sorted_valid) return;
    if (++large.stale > remaining + kStaleSlack) large.sorted_valid = false;
}

// The first present key from position on that passes the test, or false.
template <typename Test>
bool first_present(const LargeIndex& large, std::size_t position, Test test, int32_t& key, std::size_t& at) {
    for (; position < large.sorted.size() && test(large.sorted[position]); ++position) {
        if (probe_find(large, large.sorted[position]) != nullptr) {
            key = large.sorted[position];
            at = position;
            return true;
        }
    }
    return false;
}

bool large_next_above(LargeIndex& large, int32_t count, int32_t after, int32_t& key) {
    if (!large.sorted_valid) rebuild_sorted(large, count);
    const std::vector<int32_t>& sorted = large.sorted;
    const auto always = [](int32_t) { return true; };
    std::size_t at = 0;
    if (after < 0) {
        const auto zero = static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), 0) - sorted.begin());
        if (first_present(large, zero, always, key, at)) {
            large.hint = at;
            return true;
        }
    }
    std::size_t from = 0;
    if (large.hint < sorted.size() && sorted[large.hint] == after) {
        from = large.hint + 1;
    } else {
        from = static_cast<std::size_t>(std::upper_bound(sorted.begin(), sorted.end(), after) - sorted.begin());
    }
    const bool found = after < 0 ? first_present(large, from, [](int32_t k) { return k < 0; }, key, at)
                                 : first_present(large, from, always, key, at);
    if (found) large.hint = at;
    return found;
}

// ---- Moving between the forms ------------------------------------------------------

IndexEntry* new_index_entry(int32_t key, ZEKVariable* value) {
    IndexEntry* entry = zek_engine_data().index_entries.take();
    entry->key = key;
    entry->value = value;
    entry->next = nullptr;
    entry->prev = nullptr;
    return entry;
}

void link_at_head(LargeIndex& large, IndexEntry* entry) {
    IndexEntry*& head = large.heads[IntToPtrHash::bucketOf(entry->key)];
    entry->prev = nullptr;
    entry->next = head;
    if (head != nullptr) head->prev = entry;
    head = entry;
}

void unlink(LargeIndex& large, IndexEntry* entry) {
    if (entry->prev != nullptr) {
        entry->prev->next = entry->next;
    } else {
        large.heads[IntToPtrHash::bucketOf(entry->key)] = entry->next;
    }
    if (entry->next != nullptr) entry->next->prev = entry->prev;
}

LargeIndex* grow_to_large(SmallIndex& small, int32_t count) {
    auto large = std::make_unique<LargeIndex>();
    large->large = true;
    large->highest_known = small.highest_known;
    large->highest = small.highest;
    probe_reserve(*large, count + 1);
    std::array<IndexEntry*, IntToPtrHash::kBuckets> tails{};
    for (int32_t i = 0; i < count; ++i) {
        const IndexSlot& slot = small.slots[static_cast<std::size_t>(i)];
        IndexEntry* entry = new_index_entry(slot.key, slot.value);
        const uint32_t bucket = IntToPtrHash::bucketOf(slot.key);
        if (tails[bucket] == nullptr) {
            large->heads[bucket] = entry;
        } else {
            tails[bucket]->next = entry;
            entry->prev = tails[bucket];
        }
        tails[bucket] = entry;
        probe_place(*large, entry);
    }
    zek_engine_data().small_indices.give(&small);
    return large.release();
}

void note_entered(IndexStorage& storage, bool was_empty, int32_t key) {
    if (was_empty) {
        storage.highest_known = true;
        storage.highest = key;
    } else if (storage.highest_known && key > storage.highest) {
        storage.highest = key;
    }
}

void note_taken_out(IndexStorage& storage, int32_t key) {
    if (storage.highest_known && key == storage.highest) storage.highest_known = false;
}

}  // namespace

ZEKVariable* IntToPtrHash::find(int32_t key) const {
    if (storage_ == nullptr) return nullptr;
    if (!storage_->large) {
        const SmallIndex& small = small_index(storage_);
        const int32_t at = slot_of(small, count_, key);
        return at < 0 ? nullptr : small.slots[static_cast<std::size_t>(at)].value;
    }
    const IndexEntry* entry = probe_find(large_index(storage_), key);
    return entry == nullptr ? nullptr : entry->value;
}

bool IntToPtrHash::insert(int32_t key, ZEKVariable* value) {
    if (storage_ == nullptr) {
        SmallIndex* small = zek_engine_data().small_indices.take();
        small->large = false;
        small->highest_known = false;
        storage_ = small;
    } else if (find(key) != nullptr) {
        return false;
    }
    note_entered(*storage_, count_ == 0, key);
    if (!storage_->large && count_ < kSmallCapacity) {
        small_insert(small_index(storage_), count_, key, value);
        ++count_;
        return true;
    }
    if (!storage_->large) storage_ = grow_to_large(small_index(storage_), count_);
    LargeIndex& large = large_index(storage_);
    probe_reserve(large, count_ + 1);
    IndexEntry* entry = new_index_entry(key, value);
    link_at_head(large, entry);
    probe_place(large, entry);
    ++count_;
    sorted_after_insert(large, key);
    return true;
}

ZEKVariable* IntToPtrHash::remove(int32_t key) {
    if (storage_ == nullptr) return nullptr;
    ZEKVariable* value = nullptr;
    if (!storage_->large) {
        SmallIndex& small = small_index(storage_);
        const int32_t at = slot_of(small, count_, key);
        if (at < 0) return nullptr;
        value = small.slots[static_cast<std::size_t>(at)].value;
        small_erase(small, count_, at);
    } else {
        LargeIndex& large = large_index(storage_);
        IndexEntry* entry = probe_find(large, key);
        if (entry == nullptr) return nullptr;
        value = entry->value;
        unlink(large, entry);
        probe_erase(large, key);
        entry->value = nullptr;
        zek_engine_data().index_entries.give(entry);
        sorted_after_remove(large, count_ - 1);
    }
    --count_;
    note_taken_out(*storage_, key);
    return value;
}

ZEKVariable* IntToPtrHash::replace(int32_t key, ZEKVariable* value) {
    if (storage_ != nullptr) {
        if (!storage_->large) {
            SmallIndex& small = small_index(storage_);
            const int32_t at = slot_of(small, count_, key);
            if (at >= 0) return std::exchange(small.slots[static_cast<std::size_t>(at)].value, value);
        } else if (IndexEntry* entry = probe_find(large_index(storage_), key)) {
            return std::exchange(entry->value, value);
        }
    }
    insert(key, value);
    return nullptr;
}

int32_t IntToPtrHash::highestKey() const {
    if (count_ == 0) return -1;
    IndexStorage& storage = *storage_;
    if (storage.highest_known) return storage.highest;
    int32_t highest = 0;
    if (!storage.large) {
        const SmallIndex& small = small_index(storage_);
        highest = small.slots[0].key;
        for (int32_t i = 1; i < count_; ++i) highest = std::max(highest, small.slots[static_cast<std::size_t>(i)].key);
    } else {
        LargeIndex& large = large_index(storage_);
        if (!large.sorted_valid) rebuild_sorted(large, count_);
        while (probe_find(large, large.sorted.back()) == nullptr) {
            large.sorted.pop_back();
            --large.stale;
        }
        highest = large.sorted.back();
    }
    storage.highest = highest;
    storage.highest_known = true;
    return highest;
}

bool IntToPtrHash::nextKeyAbove(int32_t after, int32_t& key, ZEKVariable*& value) const {
    if (count_ == 0) return false;
    if (storage_->large) {
        LargeIndex& large = large_index(storage_);
        if (!large_next_above(large, count_, after, key)) return false;
        value = probe_find(large, key)->value;
        return true;
    }
    const SmallIndex& small = small_index(storage_);
    bool found = false;
    for (int32_t i = 0; i < count_; ++i) {
        const IndexSlot& slot = small.slots[static_cast<std::size_t>(i)];
        if (slot.key <= after) continue;
        if (found && static_cast<uint32_t>(slot.key) >= static_cast<uint32_t>(key)) continue;
        found = true;
        key = slot.key;
        value = slot.value;
    }
    return found;
}

void IntToPtrHash::clear() {
    if (storage_ == nullptr) return;
    ZekEngineData& engine = zek_engine_data();
    if (!storage_->large) {
        engine.small_indices.give(&small_index(storage_));
    } else {
        std::unique_ptr<LargeIndex> large(&large_index(storage_));
        for (IndexEntry* entry : large->probe) {
            if (entry == nullptr) continue;
            entry->value = nullptr;
            engine.index_entries.give(entry);
        }
    }
    storage_ = nullptr;
    count_ = 0;
}

bool IntToPtrHash::firstFromBucket(uint32_t& bucket, int32_t& key, ZEKVariable*& value) const {
    if (count_ == 0) return false;
    if (!storage_->large) {
        const SmallIndex& small = small_index(storage_);
        for (int32_t i = 0; i < count_; ++i) {
            const IndexSlot& slot = small.slots[static_cast<std::size_t>(i)];
            if (bucketOf(slot.key) < bucket) continue;
            bucket = bucketOf(slot.key);
            key = slot.key;
            value = slot.value;
            return true;
        }
        return false;
    }
    const LargeIndex& large = large_index(storage_);
    for (; bucket < kBuckets; ++bucket) {
        if (const IndexEntry* head = large.heads[bucket]) {
            key = head->key;
            value = head->value;
            return true;
        }
    }
    return false;
}

bool IntToPtrHash::chainSuccessor(int32_t key, int32_t& next) const {
    if (count_ == 0) return false;
    if (!storage_->large) {
        const SmallIndex& small = small_index(storage_);
        const int32_t at = slot_of(small, count_, key);
        if (at < 0 || at + 1 >= count_) return false;
        next = small.slots[static_cast<std::size_t>(at) + 1].key;
        return bucketOf(next) == bucketOf(key);
    }
    const IndexEntry* entry = probe_find(large_index(storage_), key);
    if (entry == nullptr || entry->next == nullptr) return false;
    next = entry->next->key;
    return true;
}

bool IntToPtrHashIterator::next(int32_t& key, ZEKVariable*& value) {
    bool found = false;
    if (pending_) {
        pending_ = false;
        if (ZEKVariable* element = table_->find(pending_key_)) {
            key = pending_key_;
            value = element;
            found = true;
        } else {
            ++bucket_;
        }
    }
    if (!found) {
        if (bucket_ >= static_cast<uint32_t>(IntToPtrHash::kBuckets)) return false;
        if (!table_->firstFromBucket(bucket_, key, value)) {
            bucket_ = IntToPtrHash::kBuckets;
            return false;
        }
    }
    int32_t successor = 0;
    if (table_->chainSuccessor(key, successor)) {
        pending_ = true;
        pending_key_ = successor;
    } else {
        ++bucket_;
    }
    return true;
}

}  // namespace krv
