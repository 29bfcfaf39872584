// The large form of an element table: the key index, the log and the two
// ordered views made from it (see index_storage.h).
#include <algorithm>
#include <bit>

#include "language/macro/tables/index_storage.h"

namespace krv {
namespace {

constexpr std::size_t kFewestSlots = 64;
// The key index grows past four slots in five used.
constexpr std::size_t kLoadNumerator = 4;
constexpr std::size_t kLoadDenominator = 5;
// A placement that walks this many slots, a key this far from its home or
// keys giving way to each other along a run, crowds the index.
constexpr uint32_t kCrowdedProbe = 48;
// Removed entries beyond this many more than the present ones are dropped
// from the log, and make the sorted view cheaper to build again than to walk
// past.
constexpr int32_t kRemovedSlack = 64;
// Sorted views of this many entries or more are made by a radix sort.
constexpr std::size_t kRadixSorted = 512;

// Ascending keys, by their distance from the smallest: when the keys fill a
// range they go straight to their places; otherwise radix passes of 11 bits,
// as few as the range needs.
void sort_by_key(std::vector<LargeIndex::Sorted>& items) {
    if (items.size() < kRadixSorted) {
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
        return;
    }
    const auto [low, high] = std::minmax_element(items.begin(), items.end(),
                                                 [](const auto& a, const auto& b) { return a.key < b.key; });
    const int32_t least = low->key;
    const uint32_t range = static_cast<uint32_t>(high->key) - static_cast<uint32_t>(least);
    std::vector<LargeIndex::Sorted> other(items.size());
    if (range == items.size() - 1) {
        for (const auto& item : items) other[static_cast<uint32_t>(item.key) - static_cast<uint32_t>(least)] = item;
        items.swap(other);
        return;
    }
    constexpr uint32_t kDigitBits = 11;
    constexpr uint32_t kDigits = 1u << kDigitBits;
    const auto width = static_cast<uint32_t>(std::bit_width(range));
    for (uint32_t shift = 0; shift < width; shift += kDigitBits) {
        std::array<std::size_t, kDigits + 1> starts{};
        const auto digit = [least, shift](const LargeIndex::Sorted& item) {
            return ((static_cast<uint32_t>(item.key) - static_cast<uint32_t>(least)) >> shift) & (kDigits - 1);
        };
        for (const auto& item : items) ++starts[digit(item) + 1];
        for (uint32_t d = 0; d < kDigits; ++d) starts[d + 1] += starts[d];
        for (const auto& item : items) other[starts[digit(item)]++] = item;
        items.swap(other);
    }
}

}  // namespace

LargeIndex::LargeIndex(uint32_t buckets, int32_t count) : buckets_(buckets) {
    large = true;
    rehash(std::max<std::size_t>(kFewestSlots, std::bit_ceil(static_cast<std::size_t>(count + 1) * 2)));
    log_.reserve(static_cast<std::size_t>(count) * 2);
}

LargeIndex::LargeIndex(const SmallIndex& small, int32_t count) : LargeIndex(IntToPtrHash::kBuckets, count) {
    highest_known = small.highest_known;
    highest = small.highest;
    changes = small.changes;
    // A block keeps each bucket newest first; the log keeps it oldest first.
    for (int32_t i = count - 1; i >= 0; --i) {
        const IndexSlot& slot = small.slots[static_cast<std::size_t>(i)];
        append(slot.key, slot.value);
    }
}

void LargeIndex::append(int32_t key, ZEKVariable* value) {
    if (static_cast<std::size_t>(present_ + 1) * kLoadDenominator > slots_.size() * kLoadNumerator) {
        rehash(slots_.size() * 2);
    }
    place({key, static_cast<int32_t>(log_.size()), value});
    log_.push_back(key);
    ++present_;
}

void LargeIndex::place_from(Slot slot, uint32_t where, uint32_t distance) {
    // A placement that walks far has met a crowd, whether the keys it passes
    // lie far from their homes or, each at its own, give way one to the next
    // along a long run (keys that fill a range wider than the index).
    for (uint32_t walked = distance; slots_[where].at >= 0; ++distance, ++walked) {
        if (walked >= kCrowdedProbe && !scrambled_) {
            scrambled_ = true;
            rehash(slots_.size());
            place(slot);
            return;
        }
        // The key nearer its home gives way and goes on looking.
        if (const uint32_t held = distance_of(slots_[where], where); held < distance) {
            std::swap(slot, slots_[where]);
            distance = held;
        }
        where = (where + 1) & mask_;
    }
    slots_[where] = slot;
}

void LargeIndex::rehash(std::size_t slots) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(slots, Slot{0, -1, nullptr});
    mask_ = static_cast<uint32_t>(slots - 1);
    shift_ = 32 - static_cast<uint32_t>(std::countr_zero(slots));
    for (const Slot& slot : old) {
        if (slot.at >= 0) place(slot);
    }
}

// The present entries keep their order.
void LargeIndex::compact_log() {
    std::vector<int32_t> moved_to(log_.size(), -1);
    for (const Slot& slot : slots_) {
        if (slot.at >= 0) moved_to[static_cast<std::size_t>(slot.at)] = 0;
    }
    int32_t kept = 0;
    for (std::size_t at = 0; at < log_.size(); ++at) {
        if (moved_to[at] < 0) continue;
        moved_to[at] = kept;
        log_[static_cast<std::size_t>(kept++)] = log_[at];
    }
    for (Slot& slot : slots_) {
        if (slot.at >= 0) slot.at = moved_to[static_cast<std::size_t>(slot.at)];
    }
    log_.resize(static_cast<std::size_t>(kept));
    removed_ = 0;
    ++generation_;
}

bool LargeIndex::insert(int32_t key, ZEKVariable* value) {
    if (static_cast<std::size_t>(present_ + 1) * kLoadDenominator > slots_.size() * kLoadNumerator) {
        rehash(slots_.size() * 2);
    }
    // A compaction walks every slot, and the slots never shrink: waiting for
    // a quarter of them in removed entries keeps its cost at a few steps an
    // insert after the table once held many more keys than it does now.
    if (removed_ > kRemovedSlack && removed_ > present_ &&
        static_cast<std::size_t>(removed_) > slots_.size() / 4) {
        compact_log();
    }
    // The search for the key ends where it would be placed.
    uint32_t where = home(key);
    uint32_t distance = 0;
    for (; slots_[where].at >= 0 && distance_of(slots_[where], where) >= distance; ++distance) {
        if (slots_[where].key == key) return false;
        where = (where + 1) & mask_;
    }
    place_from({key, static_cast<int32_t>(log_.size()), value}, where, distance);
    log_.push_back(key);
    ++present_;
    return true;
}

ZEKVariable* LargeIndex::remove(Slot& slot) {
    ZEKVariable* value = slot.value;
    auto gap = static_cast<uint32_t>(&slot - slots_.data());
    ++removed_;
    // The run after the gap moves back one place, up to a key at its home.
    for (uint32_t next = (gap + 1) & mask_; slots_[next].at >= 0 && distance_of(slots_[next], next) > 0;
         next = (next + 1) & mask_) {
        slots_[gap] = slots_[next];
        gap = next;
    }
    slots_[gap] = Slot{0, -1, nullptr};
    if (--present_ == 0) {
        log_.clear();
        removed_ = 0;
        ++generation_;
    }
    if (sorted_valid_ && ++stale_ > present_ + kRemovedSlack) sorted_valid_ = false;
    return value;
}

int32_t LargeIndex::remove_held(std::vector<Sorted>& entries) {
    sort_by_key(entries);
    int32_t removed = 0;
    std::size_t kept = 0;
    for (const Sorted& entry : entries) {
        if (Slot* slot = slot_to_change(entry.key); slot != nullptr && slot->value == entry.value) {
            remove(*slot);
            ++removed;
        } else {
            entries[kept++] = entry;
        }
    }
    entries.resize(kept);
    return removed;
}

ZEKVariable* LargeIndex::replace(Slot& slot, ZEKVariable* value) {
    ZEKVariable* old = slot.value;
    slot.value = value;
    if (exact()) {
        const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), slot.key,
                                         [](const Sorted& item, int32_t key) { return item.key < key; });
        at->value = value;
    }
    return old;
}

// ---- The sorted view -------------------------------------------------------------------

void LargeIndex::build_sorted() {
    sorted_.clear();
    sorted_.reserve(static_cast<std::size_t>(present_));
    for (const Slot& slot : slots_) {
        if (slot.at >= 0) sorted_.push_back({slot.key, slot.value});
    }
    sort_by_key(sorted_);
    sorted_valid_ = true;
    exact_changes_ = changes;
    stale_ = 0;
    hint_ = 0;
}

bool LargeIndex::present_in_sorted(std::size_t place, ZEKVariable*& value) const {
    if (exact()) {
        value = sorted_[place].value;
        return true;
    }
    const Slot* slot = slot_of(sorted_[place].key);
    if (slot == nullptr) return false;
    value = slot->value;
    return true;
}

void LargeIndex::after_insert(int32_t key, ZEKVariable* value, bool was_exact) {
    if (!sorted_valid_) return;
    while (!sorted_.empty() && sorted_.back().key > key && slot_of(sorted_.back().key) == nullptr) {
        sorted_.pop_back();
        --stale_;
    }
    if (sorted_.empty() || key > sorted_.back().key) {
        sorted_.push_back({key, value});
        if (was_exact) exact_changes_ = changes;
        return;
    }
    const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), key,
                                     [](const Sorted& item, int32_t k) { return item.key < k; });
    if (at != sorted_.end() && at->key == key) {
        --stale_;  // a removed key that is present again
    } else {
        sorted_valid_ = false;
    }
}

int32_t LargeIndex::highest_key() {
    if (!sorted_valid_) build_sorted();
    ZEKVariable* value = nullptr;
    while (!present_in_sorted(sorted_.size() - 1, value)) {
        sorted_.pop_back();
        --stale_;
    }
    return sorted_.back().key;
}

bool LargeIndex::next_above(int32_t after, int32_t& key, ZEKVariable*& value) {
    // A walk from the start takes a view made exact for it.
    if (!sorted_valid_ || (after < 0 && !exact())) build_sorted();
    const auto by_key = [](const Sorted& item, int32_t k) { return item.key < k; };
    const auto found = [&](std::size_t place) {
        hint_ = place;
        key = sorted_[place].key;
        return true;
    };
    const std::size_t size = sorted_.size();
    if (after < 0) {
        // Keys from 0 up rank before every negative one.
        const auto zero = static_cast<std::size_t>(std::lower_bound(sorted_.begin(), sorted_.end(), 0, by_key) - sorted_.begin());
        for (std::size_t place = zero; place < size; ++place) {
            if (present_in_sorted(place, value)) return found(place);
        }
        auto place = static_cast<std::size_t>(
            std::upper_bound(sorted_.begin(), sorted_.end(), after,
                             [](int32_t k, const Sorted& item) { return k < item.key; }) - sorted_.begin());
        for (; place < size && sorted_[place].key < 0; ++place) {
            if (present_in_sorted(place, value)) return found(place);
        }
        return false;
    }
    std::size_t place = 0;
    if (hint_ < size && sorted_[hint_].key == after) {
        place = hint_ + 1;
    } else {
        place = static_cast<std::size_t>(std::upper_bound(sorted_.begin(), sorted_.end(), after,
                                                          [](int32_t k, const Sorted& item) { return k < item.key; }) -
                                         sorted_.begin());
    }
    for (; place < size; ++place) {
        if (present_in_sorted(place, value)) return found(place);
    }
    return false;
}

// ---- Table order -------------------------------------------------------------------------

void LargeIndex::build_order() {
    if (removed_ > present_) compact_log();
    std::vector<bool> present(log_.size());
    for (const Slot& slot : slots_) {
        if (slot.at >= 0) present[static_cast<std::size_t>(slot.at)] = true;
    }
    starts_.assign(buckets_ + 1, 0);
    for (std::size_t at = 0; at < log_.size(); ++at) {
        if (present[at]) ++starts_[bucket_of(log_[at]) + 1];
    }
    for (uint32_t bucket = 0; bucket < buckets_; ++bucket) starts_[bucket + 1] += starts_[bucket];
    std::vector<int32_t> next(starts_.begin(), starts_.end() - 1);
    order_.resize(static_cast<std::size_t>(present_));
    for (auto at = static_cast<int32_t>(log_.size()) - 1; at >= 0; --at) {
        const auto index = static_cast<std::size_t>(at);
        if (present[index]) order_[static_cast<std::size_t>(next[bucket_of(log_[index])]++)] = at;
    }
    order_log_size_ = log_.size();
    order_generation_ = generation_;
    ++order_stamp_;
}

int32_t LargeIndex::order_place(int32_t key, uint32_t bucket) {
    const Slot* slot = slot_of(key);
    if (slot == nullptr) return -1;
    if (order_generation_ != generation_ || static_cast<std::size_t>(slot->at) >= order_log_size_) {
        build_order();
        slot = slot_of(key);
    }
    // A bucket's places run from the newest entry down.
    const auto first = order_.begin() + starts_[bucket];
    const auto last = order_.begin() + starts_[bucket + 1];
    return static_cast<int32_t>(std::lower_bound(first, last, slot->at, std::greater<>()) - order_.begin());
}

int32_t LargeIndex::next_in_bucket(int32_t place, uint32_t bucket) const {
    for (int32_t at = place + 1; at < starts_[bucket + 1]; ++at) {
        if (slot_in_order(at) != nullptr) return at;
    }
    return -1;
}

void LargeIndex::table_order(std::vector<std::pair<int32_t, ZEKVariable*>>& entries) {
    if (order_is_stale()) build_order();
    entries.clear();
    entries.reserve(static_cast<std::size_t>(present_));
    constexpr std::size_t kAhead = 8;
    for (std::size_t place = 0; place < order_.size(); ++place) {
        if (place + kAhead < order_.size()) prefetch(log_[static_cast<std::size_t>(order_[place + kAhead])]);
        if (const Slot* slot = slot_in_order(static_cast<int32_t>(place))) entries.push_back({slot->key, slot->value});
    }
}

int32_t LargeIndex::first_in(uint32_t bucket, int32_t from) {
    if (order_is_stale()) {
        build_order();
        from = -1;
    }
    return next_in_bucket(from >= 0 ? from - 1 : starts_[bucket] - 1, bucket);
}

int32_t LargeIndex::first_from(uint32_t& bucket) {
    if (order_is_stale()) build_order();
    for (; bucket < buckets_; ++bucket) {
        if (const int32_t place = next_in_bucket(starts_[bucket] - 1, bucket); place >= 0) return place;
    }
    return -1;
}

}  // namespace krv
