/*
 * Entries live in bucket chains, and larger tables also point at the same entries from one or two
 * probe arrays, so that a lookup need not walk a chain. The chains alone decide the order of
 * walks; the arrays only answer questions faster, and add, removeKey and clear must keep them in
 * step with the chains. Records come from the pool in the engine data through new_string_entry and
 * go back through drop_string_entry, so that data must exist whenever a table that holds entries
 * is changed or destroyed. An iterator keeps its place between calls by the change count and the
 * stamps these functions maintain.
 */
#include "language/macro/tables/string_to_ptr_hash.h"

#include <algorithm>
#include <cstring>

#include "language/macro/engine_data.h"
#include "language/macro/tables/linear_probing.h"
#include "language/macro/tables/string_hash.h"

namespace krv {
namespace {

// Tables of this many entries keep the key index.
constexpr int32_t kIndexedEntries = 32;

// Eight bytes a step, mixed by multiplication (the finaliser of MurmurHash3).
uint32_t quick_hash(std::string_view key) {
    // The result only picks index slots and screens comparisons, never the order of a walk, so
    // unlike string_hash this mix can change without moving any entry in its chain.
    constexpr uint64_t kMix = 0xff51afd7ed558ccdull;
    // The length goes into the seed because a short tail is padded with zero bits: "A" and "A"
    // followed by a NUL both pack to the word 0x41 and differ only here.
    uint64_t h = key.size() * 0x9e3779b97f4a7c15ull;
    std::size_t at = 0;
    for (; at + 8 <= key.size(); at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, key.data() + at, 8);
        h = (h ^ word) * kMix;
        h ^= h >> 32;
    }
    if (at < key.size()) {
        // The last eight bytes again when there are as many; else byte by byte.
        uint64_t word = 0;
        // A key of 11 bytes has had bytes 0 to 7 mixed by the loop; this reads bytes 3 to 10,
        // overlapping instead of reading past the end.
        if (key.size() >= 8) {
            std::memcpy(&word, key.data() + key.size() - 8, 8);
        } else {
            for (std::size_t i = key.size(); i > 0; --i) word = word << 8 | static_cast<unsigned char>(key[i - 1]);
        }
        h = (h ^ word) * kMix;
        h ^= h >> 32;
    }
    // A multiplication carries only upwards, while the index keeps only the low bits; the shifts
    // bring the high bits down to where they count.
    h ^= h >> 29;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 32;
    return static_cast<uint32_t>(h);
}

// The home of an entry in the index by value: the pointer's bits mixed, as
// the low ones of an allocation's address are mostly the same.
uint32_t value_hash(const void* value) {
    auto h = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(value));
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
}

uint32_t value_home(const StringEntry* entry) { return value_hash(entry->value); }

// The quick hash is left for the key index to work out when the table takes
// one: most tables never do.
StringEntry* new_string_entry(std::string_view key, uint32_t hash, uint32_t quick, void* value) {
    // The caller links the entry and must already know that the key is absent. heap_key is not set
    // for a short key: it has to arrive null, which is why drop_string_entry resets it.
    ZekEngineData& engine = zek_engine_data();
    StringEntry* entry = engine.string_entries.take();
    entry->next = nullptr;
    entry->prev = nullptr;
    entry->stamp = ++engine.entry_stamps;
    entry->hash = hash;
    entry->quick = quick;
    entry->length = static_cast<int32_t>(key.size());
    entry->value = value;
    char* text = entry->inline_key.data();
    // The closing NUL needs a byte too: 19 characters still fit inline, while 20 go to an
    // allocation of 21.
    if (key.size() >= StringEntry::kInlineKey) {
        entry->heap_key = std::allocator<char>().allocate(key.size() + 1);
        text = entry->heap_key;
        std::memcpy(text, key.data(), key.size());
    } else {
        // Short names: a loop beats a call of memcpy for them.
        for (std::size_t i = 0; i < key.size(); ++i) text[i] = key[i];
    }
    text[key.size()] = '\0';
    return entry;
}

// The entry must already be out of its chain and of both indexes, as its links and value are wiped
// here. The size given back is worked out from length, so length must not change while the entry
// lives.
void drop_string_entry(StringEntry* entry) {
    if (entry->heap_key != nullptr) {
        std::allocator<char>().deallocate(entry->heap_key, static_cast<std::size_t>(entry->length) + 1);
        entry->heap_key = nullptr;
    }
    entry->next = nullptr;
    entry->prev = nullptr;
    entry->value = nullptr;
    // A walk that remembered this record compares stamps, and zero tells it that the entry is
    // gone.
    entry->stamp = 0;
    zek_engine_data().string_entries.give(entry);
}

bool same_text(const StringEntry& entry, std::string_view key) {
    if (static_cast<std::size_t>(entry.length) != key.size()) return false;
    const char* stored = entry.heap_key != nullptr ? entry.heap_key : entry.inline_key.data();
    // Short names: a loop beats a call of memcmp for them.
    if (key.size() > 8) return std::memcmp(stored, key.data(), key.size()) == 0;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (stored[i] != key[i]) return false;
    }
    return true;
}

// A chain holds every hash with the same masked bits, so the full hash is compared before the
// text: with 16 buckets, 0x13 and 0x23 share bucket 3 but are told apart without reading a
// character.
bool same_key(const StringEntry& entry, uint32_t hash, std::string_view key) {
    return entry.hash == hash && same_text(entry, key);
}

}  // namespace

// A large bucket array is made with the first entry: a scope's tables that
// stay empty cost nothing.
StringToPtrHash::StringToPtrHash(int32_t buckets) : mask_(static_cast<uint32_t>(std::max(buckets, 1)) - 1) {
    // Above 16 buckets heads_ stays null until the first add, so whatever reads a chain has to
    // check count_ first.
    if (buckets <= kInlineBuckets) heads_ = inline_heads_.data();
}

StringToPtrHash::~StringToPtrHash() { clear(); }

// Gives the entry, or null at the first empty slot of the probe run. The loop has no other end: it
// relies on add keeping at least half the slots empty, and the mask on a slot count that is a
// power of two.
StringEntry* StringToPtrHash::index_find(std::string_view key, uint32_t quick) const {
    const auto mask = static_cast<uint32_t>(index_.size() - 1);
    for (uint32_t at = quick & mask;; at = (at + 1) & mask) {
        StringEntry* entry = index_[at];
        if (entry == nullptr || (entry->quick == quick && same_text(*entry, key))) return entry;
    }
}

void StringToPtrHash::index_place(StringEntry* entry) {
    probe_place(index_, entry, [](const StringEntry* e) { return e->quick; });
}

// The entry must be in the index, as the search for its slot stops at nothing else. Lookups end at
// an empty slot, so merely nulling this one could hide entries placed beyond it; probe_erase_at
// therefore gets the home hash as well as the gap.
void StringToPtrHash::index_erase(const StringEntry* entry) {
    const auto mask = static_cast<uint32_t>(index_.size() - 1);
    uint32_t gap = entry->quick & mask;
    while (index_[gap] != entry) gap = (gap + 1) & mask;
    probe_erase_at(index_, gap, [](const StringEntry* e) { return e->quick; });
}

void StringToPtrHash::index_rebuild(std::size_t slots) {
    index_.assign(slots, nullptr);
    for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
        for (StringEntry* entry = heads_[bucket]; entry != nullptr; entry = entry->next) {
            // Entries made before the table had an index carry 0 here, so the hash is worked out
            // before the entry is placed by it.
            entry->quick = quick_hash(entry->key());
            index_place(entry);
        }
    }
}

void StringToPtrHash::value_index_place(StringEntry* entry) const { probe_place(value_index_, entry, value_home); }

void StringToPtrHash::value_index_erase(const StringEntry* entry) {
    const auto mask = static_cast<uint32_t>(value_index_.size() - 1);
    uint32_t gap = value_home(entry) & mask;
    while (value_index_[gap] != entry) gap = (gap + 1) & mask;
    probe_erase_at(value_index_, gap, value_home);
}

void StringToPtrHash::value_index_rebuild(std::size_t slots) const {
    value_index_.assign(slots, nullptr);
    for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
        for (StringEntry* entry = heads_[bucket]; entry != nullptr; entry = entry->next) value_index_place(entry);
    }
}

bool StringToPtrHash::add(std::string_view key, void* value) {
    if (heads_ == nullptr) {
        heap_heads_ = std::make_unique<StringEntry*[]>(static_cast<std::size_t>(mask_) + 1);
        heads_ = heap_heads_.get();
    }
    // Needed even when the key index answers the duplicate check, because this hash chooses the
    // bucket and with it the place in the walk order.
    const uint32_t hash = string_hash(key);
    StringEntry** head = chain(hash);
    uint32_t quick = 0;
    if (!index_.empty()) {
        quick = quick_hash(key);
        if (index_find(key, quick) != nullptr) return false;
    } else {
        for (const StringEntry* entry = *head; entry != nullptr; entry = entry->next) {
            if (same_key(*entry, hash, key)) return false;
        }
    }
    // Made only after the duplicate check, so a refused key uses up neither a record nor a stamp.
    StringEntry* entry = new_string_entry(key, hash, quick, value);
    entry->next = *head;
    if (*head != nullptr) (*head)->prev = entry;
    *head = entry;
    ++count_;
    ++changes_;
    // count_ already includes the new entry. The 32nd entry builds an index of 128 slots, the 64th
    // is still placed in it, and the 65th rebuilds it with 256. Removals never shrink or drop the
    // index.
    if (!index_.empty() && static_cast<std::size_t>(count_) * 2 <= index_.size()) {
        index_place(entry);
    } else if (count_ >= kIndexedEntries) {
        index_rebuild(std::max<std::size_t>(index_.size() * 2, 128));
    }
    if (!value_index_.empty()) {
        if (static_cast<std::size_t>(count_) * 2 <= value_index_.size()) {
            value_index_place(entry);
        } else {
            // The new entry is already in its chain, so the rebuild picks it up and it must not be
            // placed a second time.
            value_index_rebuild(value_index_.size() * 2);
        }
    }
    return true;
}

void* StringToPtrHash::removeKey(std::string_view key) {
    if (count_ == 0) return nullptr;
    StringEntry* entry = nullptr;
    if (!index_.empty()) {
        entry = index_find(key, quick_hash(key));
    } else {
        const uint32_t hash = string_hash(key);
        entry = *chain(hash);
        while (entry != nullptr && !same_key(*entry, hash, key)) entry = entry->next;
    }
    if (entry == nullptr) return nullptr;
    if (entry->prev != nullptr) {
        entry->prev->next = entry->next;
    } else {
        *chain(entry->hash) = entry->next;
    }
    if (entry->next != nullptr) entry->next->prev = entry->prev;
    if (!index_.empty()) index_erase(entry);
    // Has to come before drop_string_entry, which nulls the value that the entry's slot is found
    // by.
    if (!value_index_.empty()) value_index_erase(entry);
    void* value = entry->value;
    drop_string_entry(entry);
    --count_;
    ++changes_;
    return value;
}

void* StringToPtrHash::find(std::string_view key) const {
    if (count_ == 0) return nullptr;
    if (!index_.empty()) {
        const StringEntry* entry = index_find(key, quick_hash(key));
        return entry != nullptr ? entry->value : nullptr;
    }
    const uint32_t hash = string_hash(key);
    for (const StringEntry* entry = *chain(hash); entry != nullptr; entry = entry->next) {
        if (same_key(*entry, hash, key)) return entry->value;
    }
    return nullptr;
}

bool StringToPtrHash::keyOfValue(const void* value, std::string& key) const {
    if (count_ == 0) return false;
    if (value_index_.empty() && use_value_index_ && count_ >= kIndexedEntries) {
        // 100 entries need 200 slots, so 128 doubles to 256; the probe loops need both the power
        // of two and the spare slots.
        std::size_t slots = 128;
        while (slots < static_cast<std::size_t>(count_) * 2) slots *= 2;
        // Kept from here on: it changes nothing the table answers.
        value_index_rebuild(slots);
    }
    if (value_index_.empty()) {
        for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
            for (const StringEntry* entry = heads_[bucket]; entry != nullptr; entry = entry->next) {
                if (entry->value != value) continue;
                key = entry->key();
                return true;
            }
        }
        return false;
    }
    // Of the entries that hold the value, the first in table order: the
    // lowest bucket, and in it the newest, as chains run newest first.
    const auto mask = static_cast<uint32_t>(value_index_.size() - 1);
    const StringEntry* first = nullptr;
    // Entries with equal values start from the same slot, but others may lie between them and the
    // run is in no table order, so it is read to its empty slot.
    for (uint32_t at = value_hash(value) & mask; value_index_[at] != nullptr; at = (at + 1) & mask) {
        const StringEntry* entry = value_index_[at];
        if (entry->value != value) continue;
        // Masked buckets are compared, not whole hashes: with 16 buckets, hash 0x23 in bucket 3
        // comes before 0x15 in bucket 5.
        if (first == nullptr || (entry->hash & mask_) < (first->hash & mask_) ||
            ((entry->hash & mask_) == (first->hash & mask_) && entry->stamp > first->stamp)) {
            first = entry;
        }
    }
    if (first == nullptr) return false;
    // The text is copied, so it outlives the entry; when nothing is found the caller's string is
    // left as it was.
    key = first->key();
    return true;
}

void StringToPtrHash::clear() {
    // Testing count_ first keeps a null heads_ from being read when nothing was ever added, and
    // ends the loop once the last entry is gone.
    for (uint32_t bucket = 0; count_ > 0 && bucket <= mask_; ++bucket) {
        StringEntry* entry = heads_[bucket];
        heads_[bucket] = nullptr;
        while (entry != nullptr) {
            // Read before the drop, which nulls the link.
            StringEntry* next = entry->next;
            drop_string_entry(entry);
            --count_;
            entry = next;
        }
    }
    // The arrays keep their size, so a table filled again uses its indexes from the first key.
    if (!index_.empty()) std::fill(index_.begin(), index_.end(), nullptr);
    if (!value_index_.empty()) std::fill(value_index_.begin(), value_index_.end(), nullptr);
    ++changes_;
}

void StringToPtrHash::useValueIndex(bool use) {
    use_value_index_ = use;
    if (!use) value_index_.clear();
}

// Entries added during a walk are met only if their bucket is still ahead: in the current bucket
// they go in at the head, behind the walk.
bool StringToPtrHashIterator::next(std::string_view& key, void*& value) {
    const StringToPtrHash& table = *table_;
    if (table.count_ == 0) return false;
    const StringEntry* entry = nullptr;
    if (pending_ != nullptr) {
        // Records go back to the pool, never to the system, and each key
        // entered has a new stamp: a record that still has its stamp is the
        // entry, still in its chain.
        if (changes_ == table.changes_ || pending_->stamp == pending_stamp_) {
            entry = pending_;
        } else {
            ++bucket_;
        }
        pending_ = nullptr;
    }
    if (entry == nullptr) {
        while (bucket_ <= table.mask_ && table.heads_[bucket_] == nullptr) ++bucket_;
        if (bucket_ > table.mask_) return false;
        entry = table.heads_[bucket_];
    }
    key = entry->key();
    value = entry->value;
    if (entry->next != nullptr) {
        // bucket_ stays put while the chain goes on, so if this entry is lost the next call can
        // step past the bucket.
        pending_ = entry->next;
        pending_stamp_ = entry->next->stamp;
        changes_ = table.changes_;
    } else {
        ++bucket_;
    }
    return true;
}

}  // namespace krv
