#pragma once
// Name tables of the macro engine: text keys to pointers the table does not
// own, in a fixed number of buckets that never grows. A new entry goes to the
// head of its bucket's chain, and walks go bucket by bucket from each chain's
// head, so the newest entry of a bucket comes first: that order is how
// members are made and destroyed and how ATTRIBUTES lists them.
//
// Keys are byte texts with their length: case matters, and a NUL inside a key
// is one more byte of it. Entries come from a pool that every table shares.
// Implemented in string_to_ptr_hash.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace krv {

struct StringEntry {
    static constexpr std::size_t kInlineKey = 24;

    StringEntry* next = nullptr;
    uint32_t hash = 0;
    int32_t length = 0;
    void* value = nullptr;
    char* heap_key = nullptr;  // owned; the key when it does not fit inline
    std::array<char, kInlineKey> inline_key{};

    std::string_view key() const {
        return {heap_key != nullptr ? heap_key : inline_key.data(), static_cast<std::size_t>(length)};
    }
};

class StringToPtrHash {
public:
    static constexpr int32_t kInlineBuckets = 16;

    StringToPtrHash() : StringToPtrHash(kInlineBuckets) {}
    // The count must be a power of two (16, 64 and 1024 are used).
    explicit StringToPtrHash(int32_t buckets);
    virtual ~StringToPtrHash();
    StringToPtrHash(const StringToPtrHash&) = delete;
    StringToPtrHash& operator=(const StringToPtrHash&) = delete;

    // False, and no change, when the key is present.
    bool add(std::string_view key, void* value);
    // The value of the entry taken out, or null when the key is absent.
    void* removeKey(std::string_view key);
    void* find(std::string_view key) const;
    // The key of the first entry, in table order, that holds value; false when
    // none does.
    bool keyOfValue(const void* value, std::string& key) const;
    // Every entry back to the pool.
    void clear();

    int32_t count() const { return count_; }
    int32_t bucketCount() const { return static_cast<int32_t>(mask_ + 1); }

private:
    friend class StringToPtrHashIterator;

    StringEntry** chain(uint32_t hash) const { return &heads_[hash & mask_]; }

    std::array<StringEntry*, kInlineBuckets> inline_heads_{};
    std::unique_ptr<StringEntry*[]> heap_heads_;
    StringEntry** heads_ = nullptr;
    uint32_t mask_ = 0;
    int32_t count_ = 0;
};

// A table whose values are all of one kind.
template <typename V>
class StringTable : public StringToPtrHash {
public:
    using StringToPtrHash::StringToPtrHash;
    bool add(std::string_view key, V* value) { return StringToPtrHash::add(key, value); }
    V* find(std::string_view key) const { return static_cast<V*>(StringToPtrHash::find(key)); }
    V* removeKey(std::string_view key) { return static_cast<V*>(StringToPtrHash::removeKey(key)); }
};

// Visits the buckets in ascending order and each chain from its head. Between
// steps it remembers the next entry of the chain by its hash and key and finds
// it again at the next step; when that entry is gone, the rest of the chain
// is passed over. So the entry just given may be removed.
class StringToPtrHashIterator {
public:
    explicit StringToPtrHashIterator(const StringToPtrHash& table) : table_(&table) {}

    // The key stays valid until its entry is removed.
    bool next(std::string_view& key, void*& value);
    template <typename V>
    bool next(std::string_view& key, V*& value) {
        void* raw = nullptr;
        if (!next(key, raw)) return false;
        value = static_cast<V*>(raw);
        return true;
    }

private:
    const StringToPtrHash* table_;
    uint32_t bucket_ = 0;
    bool pending_ = false;
    uint32_t pending_hash_ = 0;
    std::string pending_key_;
};

}  // namespace krv
