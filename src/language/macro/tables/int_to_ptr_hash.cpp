/*
 * Keeps integer keys and their variable pointers in one of two forms behind a single storage
 * pointer: a small block scanned linearly, or a LargeIndex that takes over when a further key
 * meets a full block. The change runs one way; removals leave the form as it is, and only clear
 * gives the storage up. Insertions and removals take a new stamp from an engine-wide counter, and
 * an iterator compares that stamp to decide whether a remembered position still holds. The storage
 * also caches the highest key, which is worked out again only when asked for after its removal.
 */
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

// The cast is unchecked: callers test storage->large first.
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
    // Slots stay sorted by bucket. Key 1029 falls in bucket 5 like key 5 (1029 - 1024), so
    // entering 5 and then 1029 leaves 1029 in front; key -1 falls in bucket 1023.
    const uint32_t bucket = IntToPtrHash::bucketOf(key);
    int32_t at = 0;
    while (at < count && IntToPtrHash::bucketOf(small.slots[static_cast<std::size_t>(at)].key) < bucket) ++at;
    auto* slots = small.slots.data();
    // Needs a free slot at index count, so the caller checks the capacity first. Moving from the
    // back keeps the overlapping entries from being overwritten before they are moved.
    std::move_backward(slots + at, slots + count, slots + count + 1);
    slots[at] = {key, value};
}

void small_erase(SmallIndex& small, int32_t count, int32_t at) {
    auto* slots = small.slots.data();
    // The old last slot keeps its contents; readers stop at count, so it is no longer seen once
    // the caller lowers the count.
    std::move(slots + at + 1, slots + count, slots + at);
}

void note_entered(IndexStorage& storage, bool was_empty, int32_t key) {
    // The counter is shared by all tables, so a block given back and taken into use again at the
    // same address still gets a different stamp.
    storage.changes = ++zek_engine_data().index_changes;
    // A first entry is the highest whatever was cached before. If the highest is unknown in a
    // table with entries, it stays unknown, since a present key may be larger than the new one.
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
    return large_index(storage_).find(key);
}

bool IntToPtrHash::insert(int32_t key, ZEKVariable* value) {
    if (storage_ == nullptr) {
        SmallIndex* small = zek_engine_data().small_indices.take();
        // Both flags are set before anything reads them, as a block from the pool may have served
        // another table.
        small->large = false;
        small->highest_known = false;
        storage_ = small;
    } else if (!storage_->large && slot_of(small_index(storage_), count_, key) >= 0) {
        return false;
    }
    if (!storage_->large && count_ < kSmallCapacity) {
        // The emptiness test and the insertion both need the count from before this entry.
        note_entered(*storage_, count_ == 0, key);
        small_insert(small_index(storage_), count_, key, value);
        ++count_;
        return true;
    }
    if (!storage_->large) {
        // A full block: the key is new (it was looked for above).
        SmallIndex& small = small_index(storage_);
        // The constructor reads the block's entries, cached highest key and stamp, so the block
        // goes back to the pool only afterwards.
        auto large = std::make_unique<LargeIndex>(small, count_);
        zek_engine_data().small_indices.give(&small);
        storage_ = large.release();
    }
    LargeIndex& large = large_index(storage_);
    // Must be read before note_entered changes the stamp: after_insert renews the sorted view's
    // own stamp only if the view was exact until now.
    const bool was_exact = large.exact();
    // A duplicate leaves here before the stamp and the count are touched.
    if (!large.insert(key, value)) return false;
    note_entered(large, count_ == 0, key);
    large.after_insert(key, value, was_exact);
    ++count_;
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
    } else if (!large_index(storage_).remove(key, value)) {
        return nullptr;
    }
    // Lowered only now because small_erase needs the old count. At zero the storage is kept for
    // the next insertion.
    --count_;
    note_taken_out(*storage_, key);
    return value;
}

ZEKVariable* IntToPtrHash::replace(int32_t key, ZEKVariable* value) {
    if (storage_ != nullptr) {
        if (!storage_->large) {
            SmallIndex& small = small_index(storage_);
            const int32_t at = slot_of(small, count_, key);
            // No new stamp is taken: positions are unchanged, so a running iterator may go on
            // using its remembered place.
            if (at >= 0) return std::exchange(small.slots[static_cast<std::size_t>(at)].value, value);
        } else if (LargeIndex::Slot* slot = large_index(storage_).slot_to_change(key)) {
            return large_index(storage_).replace(*slot, value);
        }
    }
    insert(key, value);
    return nullptr;
}

int32_t IntToPtrHash::highestKey() const {
    // -1 is also the answer when the largest key present is -1; count() tells the two apart.
    if (count_ == 0) return -1;
    IndexStorage& storage = *storage_;
    if (storage.highest_known) return storage.highest;
    int32_t highest = 0;
    if (!storage.large) {
        const SmallIndex& small = small_index(storage_);
        highest = small.slots[0].key;
        for (int32_t i = 1; i < count_; ++i) highest = std::max(highest, small.slots[static_cast<std::size_t>(i)].key);
    } else {
        highest = large_index(storage_).highest_key();
    }
    storage.highest = highest;
    storage.highest_known = true;
    return highest;
}

bool IntToPtrHash::nextKeyAbove(int32_t after, int32_t& key, ZEKVariable*& value) const {
    if (count_ == 0) return false;
    if (storage_->large) return large_index(storage_).next_above(after, key, value);
    const SmallIndex& small = small_index(storage_);
    bool found = false;
    for (int32_t i = 0; i < count_; ++i) {
        const IndexSlot& slot = small.slots[static_cast<std::size_t>(i)];
        if (slot.key <= after) continue;
        // With keys -3, 4 and 9, after = -5 gives 4, then 4 gives 9, and 9 gives nothing because
        // -3 is not above it. The found test comes first since key may hold nothing meaningful
        // until a candidate is taken.
        if (found && static_cast<uint32_t>(slot.key) >= static_cast<uint32_t>(key)) continue;
        found = true;
        key = slot.key;
        value = slot.value;
    }
    return found;
}

bool IntToPtrHash::nextDefined(int32_t index, int32_t& key, ZEKVariable*& value) const {
    if (count_ == 0) return false;
    if (storage_->large && large_index(storage_).step_after(index, key, value)) return true;
    // From -1 up, index + 1 when present is also what the ranking gives, and a
    // large table's sorted view finds either in one step.
    if (!storage_->large || index < -1) {
        // Keeps index + 1 from overflowing. Below -1 this lookup changes the result: with keys -4
        // and 7, index -5 gives -4, where nextKeyAbove would give 7.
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

void IntToPtrHash::tableOrder(std::vector<std::pair<int32_t, ZEKVariable*>>& entries) const {
    entries.clear();
    if (storage_ == nullptr) return;
    if (storage_->large) {
        large_index(storage_).table_order(entries);
        return;
    }
    const SmallIndex& small = small_index(storage_);
    // The block is already in table order, so a plain copy is enough.
    for (int32_t i = 0; i < count_; ++i) {
        const IndexSlot& slot = small.slots[static_cast<std::size_t>(i)];
        entries.emplace_back(slot.key, slot.value);
    }
}

void IntToPtrHash::clear() {
    if (storage_ == nullptr) return;
    if (!storage_->large) {
        zek_engine_data().small_indices.give(&small_index(storage_));
    } else {
        // Deletes the index at the end of this scope, through its own type. The variables the
        // entries point to are not destroyed in either form.
        std::unique_ptr<LargeIndex> large(&large_index(storage_));
    }
    storage_ = nullptr;
    count_ = 0;
}

bool IntToPtrHashIterator::next(int32_t& key, ZEKVariable*& value) {
    IndexStorage* storage = table_->storage_;
    const int32_t count = table_->count_;
    if (storage == nullptr || count == 0) return false;
    // Covers removals and insertions between steps, and also a small block that has since become a
    // large index.
    const bool unchanged = storage == seen_storage_ && storage->changes == seen_changes_;
    if (!storage->large) {
        const SmallIndex& small = small_index(storage);
        int32_t at = -1;
        if (pending_) {
            pending_ = false;
            // If the caller removed the entry just given, the pending one has moved down a slot
            // and is found again by key.
            at = unchanged ? pending_place_ : slot_of(small, count, pending_key_);
            // With 1029, 5 and 7 in the table, 5 is pending after 1029; if 5 is then removed, the
            // bucket goes from 5 to 6 and the walk continues with 7.
            if (at < 0) ++bucket_;
        }
        if (at < 0) {
            for (int32_t i = 0; i < count && at < 0; ++i) {
                // Slots are sorted by bucket, so the first match belongs to the nearest bucket
                // that has entries.
                if (IntToPtrHash::bucketOf(small.slots[static_cast<std::size_t>(i)].key) >= bucket_) at = i;
            }
            if (at < 0) return false;
            bucket_ = IntToPtrHash::bucketOf(small.slots[static_cast<std::size_t>(at)].key);
        }
        key = small.slots[static_cast<std::size_t>(at)].key;
        value = small.slots[static_cast<std::size_t>(at)].value;
        if (at + 1 < count && IntToPtrHash::bucketOf(small.slots[static_cast<std::size_t>(at) + 1].key) == bucket_) {
            pending_ = true;
            pending_place_ = at + 1;
            pending_key_ = small.slots[static_cast<std::size_t>(at) + 1].key;
        } else {
            ++bucket_;
        }
    } else {
        LargeIndex& large = large_index(storage);
        int32_t place = -1;
        if (pending_) {
            pending_ = false;
            // Within one order view a present entry keeps its place, whatever
            // else was entered or taken out.
            const bool same_view = storage == seen_storage_ && large.order_stamp() == seen_order_;
            place = same_view && large.holds(pending_place_, pending_key_) ? pending_place_
                                                                           : large.order_place(pending_key_, bucket_);
            if (place < 0) ++bucket_;
        }
        if (place < 0) {
            // Moves bucket_ forward to the bucket of the place it returns, and rebuilds the order
            // view first if that is stale.
            place = large.first_from(bucket_);
            if (place < 0) return false;
        }
        const LargeIndex::Slot& slot = *large.slot_in_order(place);
        key = slot.key;
        value = slot.value;
        if (const int32_t next = large.next_in_bucket(place, bucket_); next >= 0) {
            const LargeIndex::Slot& following = *large.slot_in_order(next);
            // A walk in table order mostly goes on to the next element at once.
            __builtin_prefetch(following.value, 1);
            pending_ = true;
            pending_place_ = next;
            pending_key_ = following.key;
        } else {
            ++bucket_;
        }
        // Read after the calls above, since order_place and first_from may have built a new view
        // and pending_place_ refers to that one.
        seen_order_ = large.order_stamp();
    }
    seen_storage_ = storage;
    seen_changes_ = storage->changes;
    return true;
}

}  // namespace krv
