#pragma once
// What an ARRAY's element table holds once it has entries (see
// int_to_ptr_hash.h): up to 16 entries in one small pooled block kept in
// table order, or, beyond that, the large form below.
// The large form is implemented in large_index.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "language/macro/tables/int_to_ptr_hash.h"

namespace krv {

class ZEKVariable;

struct IndexStorage {
    bool large = false;
    bool highest_known = false;
    int32_t highest = 0;
    uint64_t changes = 0;  // a new engine-wide stamp at every entry or removal
};

struct IndexSlot {
    int32_t key = 0;
    ZEKVariable* value = nullptr;
};

// Up to 16 entries, kept in table order.
struct SmallIndex : IndexStorage {
    static constexpr int32_t kCapacity = IntToPtrHash::kSmallTable;
    std::array<IndexSlot, kCapacity> slots{};
};

// A table of many entries keeps them in three views, each made for one use:
// - the key index, open addressing (linear probing in Robin Hood order) with
//   the key and the value in the slot, so that a lookup reads one place;
// - the log, the keys in the order they were entered (with those taken out
//   since, until the log is compacted: an entry is present while its key's
//   slot names its place). A bucket's chain, newest first, is its entries of
//   the log read backwards, so table order needs no links: when a walk in
//   table order asks for it, the log is sorted by bucket into the order
//   view, which later entries and compaction make stale;
// - the sorted view, the keys in ascending order with their values, for the
//   walk in index order. It holds every present key while it is valid, and
//   may hold keys removed since it was made ("stale" ones); while the table
//   has not changed since it was last exact, it holds nothing else and its
//   values are current, so a walk reads it alone.
//
// The token tables use the same form, without the sorted view, once their
// chains grow long (token_ptr_hash.h).
class LargeIndex : public IndexStorage {
public:

    struct Slot {
        int32_t key;
        int32_t at;  // the entry's place in the log; -1: a free slot
        ZEKVariable* value;
    };
    struct Sorted {
        int32_t key;
        ZEKVariable* value;
    };

    // Empty, for keys in buckets (a power of two) by their value modulo it,
    // with room for count entries.
    LargeIndex(uint32_t buckets, int32_t count);
    // The entries of a full small block, in its table order.
    LargeIndex(const SmallIndex& small, int32_t count);
    // An absent key entered as the newest of its bucket; none of the views
    // but the key index is kept (for filling a new index from another form).
    void append(int32_t key, ZEKVariable* value);

    // Robin Hood order: along a run of slots, no key is further from its home
    // than the one before it plus one, so a search stops at the first key
    // nearer its home than the sought one would be.
    const Slot* slot_of(int32_t key) const {
        const uint32_t start = home(key);
        for (uint32_t distance = 0;; ++distance) {
            const Slot& slot = slots_[(start + distance) & mask_];
            if (slot.at < 0 || distance_of(slot, start + distance) < distance) return nullptr;
            if (slot.key == key) return &slot;
        }
    }
    ZEKVariable* find(int32_t key) const {
        const Slot* slot = slot_of(key);
        return slot != nullptr ? slot->value : nullptr;
    }
    // Starts fetching the place where a lookup of key begins.
    void prefetch(int32_t key) const { __builtin_prefetch(&slots_[home(key)]); }
    // False, and no change, when the key is present.
    bool insert(int32_t key, ZEKVariable* value);
    // The sorted view's part of an insert, once the caller has stamped the
    // change; was_exact: whether the view was exact before.
    void after_insert(int32_t key, ZEKVariable* value, bool was_exact);
    // A present key taken out; its slot's value is answered.
    ZEKVariable* remove(Slot& slot);
    bool remove(int32_t key, ZEKVariable*& value) {
        Slot* slot = slot_to_change(key);
        if (slot == nullptr) return false;
        value = remove(*slot);
        return true;
    }
    // A present key's new value; the old one is answered.
    ZEKVariable* replace(Slot& slot, ZEKVariable* value);
    Slot* slot_to_change(int32_t key) { return const_cast<Slot*>(slot_of(key)); }
    // Takes out, in ascending key order, every entry whose key's slot holds
    // the value given with it, and answers how many; those that do not stay
    // in entries, in that order. A run of rising keys reads the key index
    // from one end towards the other instead of at random.
    int32_t remove_held(std::vector<Sorted>& entries);
    bool exact() const { return sorted_valid_ && exact_changes_ == changes; }

    // The step of a walk in index order that follows the last one, when the
    // table has not changed since: the next entry of the sorted view.
    bool step_after(int32_t after, int32_t& key, ZEKVariable*& value) {
        const std::size_t next = hint_ + 1;
        if (after < 0 || next >= sorted_.size() || sorted_[hint_].key != after || !exact()) return false;
        hint_ = next;
        key = sorted_[next].key;
        value = sorted_[next].value;
        // The walk reads its elements, which lie anywhere.
        constexpr std::size_t kAhead = 8;
        if (next + kAhead < sorted_.size()) __builtin_prefetch(sorted_[next + kAhead].value);
        return true;
    }
    int32_t highest_key();
    // The smallest present key above after, negative keys ranked last.
    bool next_above(int32_t after, int32_t& key, ZEKVariable*& value);

    // ---- Table order (IntToPtrHashIterator) ------------------------------------------
    // Places in the order view; -1 for none.
    uint64_t order_stamp() const { return order_stamp_; }
    // The place of the present key, which lives in bucket; the view is made
    // again first when it does not hold it.
    int32_t order_place(int32_t key, uint32_t bucket);
    // The slot of the entry at a place of the order view; null when the entry
    // was taken out since (its key may be present again, as a newer entry).
    const Slot* slot_in_order(int32_t place) const {
        const int32_t at = order_[static_cast<std::size_t>(place)];
        const Slot* slot = slot_of(log_[static_cast<std::size_t>(at)]);
        return slot != nullptr && slot->at == at ? slot : nullptr;
    }
    // Whether place still holds the present entry of key, as the view had it.
    bool holds(int32_t place, int32_t key) const {
        if (order_generation_ != generation_ || static_cast<std::size_t>(place) >= order_.size()) return false;
        const Slot* slot = slot_in_order(place);
        return slot != nullptr && slot->key == key;
    }
    // The next present entry of the bucket after place.
    int32_t next_in_bucket(int32_t place, uint32_t bucket) const;
    // The first present entry of the first bucket from bucket on that has one
    // (bucket moves there); the view is made again first when it is stale.
    int32_t first_from(uint32_t& bucket);
    // Every present entry in table order.
    void table_order(std::vector<std::pair<int32_t, ZEKVariable*>>& entries);
    // The first present entry of bucket, looked for from place from when it is
    // not -1 (a place of the current view, with none present before it in the
    // bucket); -1 when the bucket has none.
    int32_t first_in(uint32_t bucket, int32_t from);

private:
    uint32_t home(int32_t key) const {
        const auto bits = static_cast<uint32_t>(key);
        // The identity keeps runs of indices and of tokens in neighbouring
        // slots; keys that crowd it (multiples of a power of two, say) switch
        // the index to a multiplicative spread.
        return (scrambled_ ? (bits * 2654435769u) >> shift_ : bits) & mask_;
    }
    uint32_t distance_of(const Slot& slot, uint32_t where) const { return (where - home(slot.key)) & mask_; }
    uint32_t bucket_of(int32_t key) const { return static_cast<uint32_t>(key) & (buckets_ - 1); }
    void place(Slot slot) { place_from(slot, home(slot.key), 0); }
    // Goes on placing slot from where, at distance from its home.
    void place_from(Slot slot, uint32_t where, uint32_t distance);
    void rehash(std::size_t slots);
    void compact_log();
    bool order_is_stale() const { return order_generation_ != generation_ || order_log_size_ != log_.size(); }
    void build_order();
    void build_sorted();
    bool present_in_sorted(std::size_t place, ZEKVariable*& value) const;

    uint32_t buckets_;
    std::vector<Slot> slots_;
    uint32_t mask_ = 0;
    uint32_t shift_ = 32;
    bool scrambled_ = false;
    int32_t present_ = 0;

    // The keys; an entry is present while its key's slot names its place.
    std::vector<int32_t> log_;
    int32_t removed_ = 0;      // entries of the log taken out
    uint64_t generation_ = 0;  // a new one at every compaction

    std::vector<int32_t> order_;   // log places by bucket, each bucket's newest first
    std::vector<int32_t> starts_;  // where each bucket's places begin, and the end
    std::size_t order_log_size_ = 0;
    uint64_t order_generation_ = ~uint64_t{0};
    uint64_t order_stamp_ = 0;

    std::vector<Sorted> sorted_;
    bool sorted_valid_ = false;
    uint64_t exact_changes_ = 0;
    int32_t stale_ = 0;
    std::size_t hint_ = 0;  // where the last ordered step ended
};

}  // namespace krv
