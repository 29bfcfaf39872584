#include "language/macro/tables/string_to_ptr_hash.h"

#include <algorithm>
#include <cstring>

#include "language/macro/engine_data.h"
#include "language/macro/tables/string_hash.h"

namespace krv {
namespace {

StringEntry* new_string_entry(std::string_view key, uint32_t hash, void* value) {
    StringEntry* entry = zek_engine_data().string_entries.take();
    entry->next = nullptr;
    entry->hash = hash;
    entry->length = static_cast<int32_t>(key.size());
    entry->value = value;
    char* text = entry->inline_key.data();
    if (key.size() >= StringEntry::kInlineKey) {
        entry->heap_key = std::allocator<char>().allocate(key.size() + 1);
        text = entry->heap_key;
    }
    std::copy(key.begin(), key.end(), text);
    text[key.size()] = '\0';
    return entry;
}

void drop_string_entry(StringEntry* entry) {
    if (entry->heap_key != nullptr) {
        std::allocator<char>().deallocate(entry->heap_key, static_cast<std::size_t>(entry->length) + 1);
        entry->heap_key = nullptr;
    }
    entry->next = nullptr;
    entry->value = nullptr;
    zek_engine_data().string_entries.give(entry);
}

bool same_key(const StringEntry& entry, uint32_t hash, std::string_view key) {
    return entry.hash == hash && entry.key() == key;
}

}  // namespace

StringToPtrHash::StringToPtrHash(int32_t buckets) : mask_(static_cast<uint32_t>(buckets) - 1) {
    if (buckets <= kInlineBuckets) {
        heads_ = inline_heads_.data();
        mask_ = static_cast<uint32_t>(std::max(buckets, 1)) - 1;
    } else {
        heap_heads_ = std::make_unique<StringEntry*[]>(static_cast<std::size_t>(buckets));
        heads_ = heap_heads_.get();
    }
}

StringToPtrHash::~StringToPtrHash() { clear(); }

bool StringToPtrHash::add(std::string_view key, void* value) {
    const uint32_t hash = string_hash(key);
    StringEntry** head = chain(hash);
    for (const StringEntry* entry = *head; entry != nullptr; entry = entry->next) {
        if (same_key(*entry, hash, key)) return false;
    }
    StringEntry* entry = new_string_entry(key, hash, value);
    entry->next = *head;
    *head = entry;
    ++count_;
    return true;
}

void* StringToPtrHash::removeKey(std::string_view key) {
    const uint32_t hash = string_hash(key);
    for (StringEntry** link = chain(hash); *link != nullptr; link = &(*link)->next) {
        StringEntry* entry = *link;
        if (!same_key(*entry, hash, key)) continue;
        *link = entry->next;
        void* value = entry->value;
        drop_string_entry(entry);
        --count_;
        return value;
    }
    return nullptr;
}

void* StringToPtrHash::find(std::string_view key) const {
    const uint32_t hash = string_hash(key);
    for (const StringEntry* entry = *chain(hash); entry != nullptr; entry = entry->next) {
        if (same_key(*entry, hash, key)) return entry->value;
    }
    return nullptr;
}

bool StringToPtrHash::keyOfValue(const void* value, std::string& key) const {
    if (count_ == 0) return false;
    for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
        for (const StringEntry* entry = heads_[bucket]; entry != nullptr; entry = entry->next) {
            if (entry->value != value) continue;
            key = entry->key();
            return true;
        }
    }
    return false;
}

void StringToPtrHash::clear() {
    if (count_ == 0) return;
    for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
        StringEntry* entry = heads_[bucket];
        heads_[bucket] = nullptr;
        while (entry != nullptr) {
            StringEntry* next = entry->next;
            drop_string_entry(entry);
            entry = next;
        }
    }
    count_ = 0;
}

bool StringToPtrHashIterator::next(std::string_view& key, void*& value) {
    const StringToPtrHash& table = *table_;
    const StringEntry* entry = nullptr;
    if (pending_) {
        pending_ = false;
        for (const StringEntry* candidate = table.heads_[bucket_]; candidate != nullptr; candidate = candidate->next) {
            if (same_key(*candidate, pending_hash_, pending_key_)) {
                entry = candidate;
                break;
            }
        }
        if (entry == nullptr) ++bucket_;
    }
    if (entry == nullptr) {
        while (bucket_ <= table.mask_ && table.heads_[bucket_] == nullptr) ++bucket_;
        if (bucket_ > table.mask_) return false;
        entry = table.heads_[bucket_];
    }
    key = entry->key();
    value = entry->value;
    if (entry->next != nullptr) {
        pending_ = true;
        pending_hash_ = entry->next->hash;
        pending_key_ = entry->next->key();
    } else {
        ++bucket_;
    }
    return true;
}

}  // namespace krv
