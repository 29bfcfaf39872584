#pragma once
// Name tables of the macro engine: text keys to pointers the table does not
// own, in a fixed number of buckets that never grows. A new entry goes to the
// head of its bucket's chain, and walks go bucket by bucket from each chain's
// head, so the newest entry of a bucket comes first: that order is how
// members are made and destroyed and how ATTRIBUTES lists them.
//
// Keys are byte texts with their length: case matters, and a NUL inside a key
// is one more byte of it. Entries come from a pool that every table shares.
//
// The text hash takes one step per character and spreads names that differ
// only early on (NAME1, NAME2, ...) over few buckets; the order needs it, a
// lookup does not. A table of many entries therefore also keeps an index of
// its keys beside the chains, by a hash that takes the text eight bytes at a
// time; and once such a table is asked for the key of a value, an index of
// its entries by value too, so that taking a variable out by what it is
// costs no walk of every name.
// Implemented in string_to_ptr_hash.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

struct StringEntry {
    static constexpr std::size_t kInlineKey = 20;

    StringEntry* next = nullptr;
    StringEntry* prev = nullptr;  // null at the chain's head: an indexed entry leaves its chain in one step
    uint64_t stamp = 0;  // new for every key entered, so a reused entry is told apart
    uint32_t hash = 0;   // string_hash: the bucket
    uint32_t quick = 0;  // the hash of the key index, once the table has one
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
    // Off, keyOfValue walks the table in its order as it did before the index
    // by value: for the tests and benchmarks that run both ways.
    void useValueIndex(bool use);

    int32_t count() const { return count_; }
    int32_t bucketCount() const { return static_cast<int32_t>(mask_ + 1); }
    // Moves with every entry added or taken out, never back: what was found
    // in the table stands while it holds.
    uint64_t changes() const { return changes_; }

private:
    friend class StringToPtrHashIterator;

    StringEntry** chain(uint32_t hash) const { return &heads_[hash & mask_]; }
    StringEntry* index_find(std::string_view key, uint32_t quick) const;
    void index_place(StringEntry* entry);
    void index_erase(const StringEntry* entry);
    void index_rebuild(std::size_t slots);
    void value_index_place(StringEntry* entry) const;
    void value_index_erase(const StringEntry* entry);
    void value_index_rebuild(std::size_t slots) const;

    std::array<StringEntry*, kInlineBuckets> inline_heads_{};
    std::unique_ptr<StringEntry*[]> heap_heads_;
    StringEntry** heads_ = nullptr;
    uint32_t mask_ = 0;
    int32_t count_ = 0;
    uint64_t changes_ = 0;  // entries added or taken out, for the walks
    // Open addressing with linear probing by the quick hash; empty while the
    // table is small.
    std::vector<StringEntry*> index_;
    // The same by the value held; empty until a large table is asked for the
    // key of a value. Entries that hold one value share its probe run.
    mutable std::vector<StringEntry*> value_index_;
    bool use_value_index_ = true;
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
// steps it remembers the next entry of the chain and, when the table changed
// meanwhile, knows it again by its stamp; when that entry is gone (taken out,
// even if its key came back since), the rest of the chain is passed over. So
// the entry just given may be removed.
class StringToPtrHashIterator {
public:
    StringToPtrHashIterator() = default;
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
    const StringToPtrHash* table_ = nullptr;
    uint32_t bucket_ = 0;
    const StringEntry* pending_ = nullptr;
    uint64_t pending_stamp_ = 0;
    uint64_t changes_ = 0;
};

}  // namespace krv
