#include "language/macro/tables/int_to_ptr_hash.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "language/macro/engine_data.h"
#include "language/macro/tables/index_storage.h"

namespace krv {
namespace {

constexpr int32_t kSmallCapacity = SmallIndex::kCapacity;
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

IndexEntry** index_chain(const LargeIndex& large, int32_t key) {
    const auto mask = static_cast<uint32_t>(large.index.size()) - 1;
    return const_cast<IndexEntry**>(&large.index[probe_home(key, mask)]);
}

IndexEntry* index_lookup(const LargeIndex& large, int32_t key) {
    IndexEntry* entry = *index_chain(large, key);
    while (entry != nullptr && entry->key != key) entry = entry->index_next;
    return entry;
}

void index_link(LargeIndex& large, IndexEntry* entry) {
    IndexEntry** chain = index_chain(large, entry->key);
    entry->index_next = *chain;
    *chain = entry;
}

// Keeps at least as many chains as entries.
void index_reserve(LargeIndex& large, int32_t entries) {
    if (static_cast<std::size_t>(entries) <= large.index.size()) return;
    std::size_t size = std::max<std::size_t>(large.index.size(), 64);
    while (static_cast<std::size_t>(entries) > size) size *= 2;
    std::vector<IndexEntry*> old = std::move(large.index);
    large.index.assign(size, nullptr);
    for (IndexEntry* entry : old) {
        while (entry != nullptr) {
            IndexEntry* next = entry->index_next;
            index_link(large, entry);
            entry = next;
        }
    }
}

void index_unlink(LargeIndex& large, int32_t key) {
    for (IndexEntry** link = index_chain(large, key); *link != nullptr; link = &(*link)->index_next) {
        if ((*link)->key != key) continue;
        *link = (*link)->index_next;
        return;
    }
}

// Every entry of the index, in no particular order.
template <typename Visit>
void each_entry(const LargeIndex& large, Visit visit) {
    for (IndexEntry* chain : large.index) {
        while (chain != nullptr) {
            IndexEntry* next = chain->index_next;
            visit(chain);
            chain = next;
        }
    }
}

// ---- The sorted view of a large table -------------------------------------------

void rebuild_sorted(LargeIndex& large, int32_t count) {
    large.sorted.clear();
    large.sorted.reserve(static_cast<std::size_t>(count));
    each_entry(large, [&large](const IndexEntry* entry) { large.sorted.push_back(entry->key); });
    std::sort(large.sorted.begin(), large.sorted.end());
    large.sorted_valid = true;
    large.stale = 0;
    large.hint = 0;
}

void sorted_after_insert(LargeIndex& large, int32_t key) {
    if (!large.sorted_valid) return;
    std::vector<int32_t>& sorted = large.sorted;
    while (!sorted.empty() && sorted.back() > key && index_lookup(large, sorted.back()) == nullptr) {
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

// The first present entry from position on whose key passes the test, or null.
template <typename Test>
const IndexEntry* first_present(const LargeIndex& large, std::size_t position, Test test, std::size_t& at) {
    for (; position < large.sorted.size() && test(large.sorted[position]); ++position) {
        if (const IndexEntry* entry = index_lookup(large, large.sorted[position])) {
            at = position;
            return entry;
        }
    }
    return nullptr;
}

const IndexEntry* large_next_above(LargeIndex& large, int32_t count, int32_t after) {
    if (!large.sorted_valid) rebuild_sorted(large, count);
    const std::vector<int32_t>& sorted = large.sorted;
    const auto always = [](int32_t) { return true; };
    std::size_t at = 0;
    if (after < 0) {
        const auto zero = static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), 0) - sorted.begin());
        if (const IndexEntry* entry = first_present(large, zero, always, at)) {
            large.hint = at;
            return entry;
        }
    }
    std::size_t from = 0;
    if (large.hint < sorted.size() && sorted[large.hint] == after) {
        from = large.hint + 1;
    } else {
        from = static_cast<std::size_t>(std::upper_bound(sorted.begin(), sorted.end(), after) - sorted.begin());
    }
    const IndexEntry* entry = after < 0 ? first_present(large, from, [](int32_t k) { return k < 0; }, at)
                                        : first_present(large, from, always, at);
    if (entry != nullptr) large.hint = at;
    return entry;
}

// ---- Moving between the forms ------------------------------------------------------

IndexEntry* new_index_entry(int32_t key, ZEKVariable* value) {
    IndexEntry* entry = zek_engine_data().index_entries.take();
    entry->key = key;
    entry->value = value;
    entry->next = nullptr;
    entry->prev = nullptr;
    entry->index_next = nullptr;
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
    index_reserve(*large, count + 1);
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
        index_link(*large, entry);
    }
    zek_engine_data().small_indices.give(&small);
    return large.release();
}

void note_entered(IndexStorage& storage, bool was_empty, int32_t key) {
    storage.changes = ++zek_engine_data().index_changes;
    if (was_empty) {
        storage.highest_known = true;
        storage.highest = key;
    } else if (storage.highest_known && key > storage.highest) {
        storage.highest = key;
    }
}

void note_taken_out(IndexStorage& storage, int32_t key) {
    storage.changes = ++zek_engine_data().index_changes;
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
    const IndexEntry* entry = index_lookup(large_index(storage_), key);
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
    index_reserve(large, count_ + 1);
    IndexEntry* entry = new_index_entry(key, value);
    link_at_head(large, entry);
    index_link(large, entry);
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
        IndexEntry* entry = index_lookup(large, key);
        if (entry == nullptr) return nullptr;
        value = entry->value;
        unlink(large, entry);
        index_unlink(large, key);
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
        } else if (IndexEntry* entry = index_lookup(large_index(storage_), key)) {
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
        while (index_lookup(large, large.sorted.back()) == nullptr) {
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
        const IndexEntry* entry = large_next_above(large, count_, after);
        if (entry == nullptr) return false;
        key = entry->key;
        value = entry->value;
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

bool IntToPtrHash::nextDefined(int32_t index, int32_t& key, ZEKVariable*& value) const {
    if (count_ == 0) return false;
    // From -1 up, index + 1 when present is also what the ranking gives, and a
    // large table's sorted view finds either in one step.
    if (!storage_->large || index < -1) {
        if (index < std::numeric_limits<int32_t>::max()) {
            if (ZEKVariable* next = find(index + 1)) {
                key = index + 1;
                value = next;
                return true;
            }
        }
    }
    return nextKeyAbove(index, key, value);
}

void IntToPtrHash::clear() {
    if (storage_ == nullptr) return;
    ZekEngineData& engine = zek_engine_data();
    if (!storage_->large) {
        engine.small_indices.give(&small_index(storage_));
    } else {
        std::unique_ptr<LargeIndex> large(&large_index(storage_));
        each_entry(*large, [&engine](IndexEntry* entry) {
            entry->value = nullptr;
            entry->index_next = nullptr;
            engine.index_entries.give(entry);
        });
    }
    storage_ = nullptr;
    count_ = 0;
}

bool IntToPtrHashIterator::next(int32_t& key, ZEKVariable*& value) {
    IndexStorage* storage = table_->storage_;
    const int32_t count = table_->count_;
    if (storage == nullptr || count == 0) return false;
    const bool unchanged = storage == seen_storage_ && storage->changes == seen_changes_;
    if (!storage->large) {
        const SmallIndex& small = small_index(storage);
        int32_t at = -1;
        if (pending_) {
            pending_ = false;
            at = unchanged ? pending_slot_ : slot_of(small, count, pending_key_);
            if (at < 0) ++bucket_;
        }
        if (at < 0) {
            for (int32_t i = 0; i < count && at < 0; ++i) {
                if (IntToPtrHash::bucketOf(small.slots[static_cast<std::size_t>(i)].key) >= bucket_) at = i;
            }
            if (at < 0) return false;
            bucket_ = IntToPtrHash::bucketOf(small.slots[static_cast<std::size_t>(at)].key);
        }
        key = small.slots[static_cast<std::size_t>(at)].key;
        value = small.slots[static_cast<std::size_t>(at)].value;
        if (at + 1 < count && IntToPtrHash::bucketOf(small.slots[static_cast<std::size_t>(at) + 1].key) == bucket_) {
            pending_ = true;
            pending_slot_ = at + 1;
            pending_key_ = small.slots[static_cast<std::size_t>(at) + 1].key;
        } else {
            ++bucket_;
        }
    } else {
        const LargeIndex& large = large_index(storage);
        const IndexEntry* entry = nullptr;
        if (pending_) {
            pending_ = false;
            entry = unchanged ? pending_entry_ : index_lookup(large, pending_key_);
            if (entry == nullptr) ++bucket_;
        }
        if (entry == nullptr) {
            while (bucket_ < static_cast<uint32_t>(IntToPtrHash::kBuckets) && large.heads[bucket_] == nullptr) ++bucket_;
            if (bucket_ >= static_cast<uint32_t>(IntToPtrHash::kBuckets)) return false;
            entry = large.heads[bucket_];
        }
        key = entry->key;
        value = entry->value;
        if (entry->next != nullptr) {
            pending_ = true;
            pending_entry_ = entry->next;
            pending_key_ = entry->next->key;
        } else {
            ++bucket_;
        }
    }
    seen_storage_ = storage;
    seen_changes_ = storage->changes;
    return true;
}

}  // namespace krv
