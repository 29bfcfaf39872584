#pragma once
// The element table of an ARRAY: integer indices to element variables, in
// 1,024 buckets (an index taken as unsigned, modulo 1,024), the newest entry
// of a bucket first. That table order is visible: deep copies make their
// elements in it, and clearing destroys them in it.
//
// The record is plain so that it can live inside a variable: init() makes it
// empty, clear() empties it, and nothing is held until the first entry. A
// table of a few entries keeps them in one small block in table order; a
// larger one keeps an index of its keys, a log of its entries in the order
// they came, and, made when they are asked for, the entries in table order
// and the keys in ascending order (index_storage.h).
// Implemented in int_to_ptr_hash.cpp.
#include <cstdint>
#include <utility>
#include <vector>

namespace krv {

class ZEKVariable;
struct IndexStorage;

class IntToPtrHash {
public:
    static constexpr int32_t kBuckets = 1024;
    // Tables of up to this many entries keep them in one small block.
    static constexpr int32_t kSmallTable = 16;

    void init() {
        storage_ = nullptr;
        count_ = 0;
    }

    ZEKVariable* find(int32_t key) const;
    // False, and no change, when the key is present.
    bool insert(int32_t key, ZEKVariable* value);
    // The value taken out; null when the key is absent.
    ZEKVariable* remove(int32_t key);
    // A present key takes the new value and the old one is answered; an
    // absent one is entered and null is answered.
    ZEKVariable* replace(int32_t key, ZEKVariable* value);
    // The largest key, -1 when the table is empty.
    int32_t highestKey() const;
    // The smallest key above after (a signed comparison) when the candidates
    // are ranked as unsigned numbers: negative keys come after every other.
    // False when there is none.
    bool nextKeyAbove(int32_t after, int32_t& key, ZEKVariable*& value) const;
    // index + 1 when it is present, otherwise nextKeyAbove: the walk of an
    // array in index order.
    bool nextDefined(int32_t index, int32_t& key, ZEKVariable*& value) const;
    // Every entry in table order, as a walk with IntToPtrHashIterator over
    // the table as it is now gives them.
    void tableOrder(std::vector<std::pair<int32_t, ZEKVariable*>>& entries) const;
    void clear();

    int32_t count() const { return count_; }

    static uint32_t bucketOf(int32_t key) { return static_cast<uint32_t>(key) % kBuckets; }

private:
    friend class IntToPtrHashIterator;

    IndexStorage* storage_;
    int32_t count_;
};

// Table order, remembering the key of the next entry of the chain between
// steps (and where it stood, used while the table has not changed): the entry
// just given may be removed; when the remembered one is gone, the rest of its
// chain is passed over.
class IntToPtrHashIterator {
public:
    IntToPtrHashIterator() = default;
    explicit IntToPtrHashIterator(const IntToPtrHash& table) : table_(&table) {}
    bool next(int32_t& key, ZEKVariable*& value);

private:
    const IntToPtrHash* table_ = nullptr;
    uint32_t bucket_ = 0;
    bool pending_ = false;
    int32_t pending_key_ = 0;
    const IndexStorage* seen_storage_ = nullptr;
    uint64_t seen_changes_ = 0;
    uint64_t seen_order_ = 0;  // a large table's order view
    int32_t pending_place_ = 0;
};

}  // namespace krv
