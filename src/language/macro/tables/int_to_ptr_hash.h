#pragma once
// The element table of an ARRAY: integer indices to element variables, in
// 1,024 buckets (an index taken as unsigned, modulo 1,024), the newest entry
// of a bucket first. That table order is visible: deep copies make their
// elements in it, and clearing destroys them in it.
//
// The record is plain so that it can live inside a variable: init() makes it
// empty, clear() empties it, and nothing is held until the first entry. A
// table of a few entries keeps them in one small block in table order; a
// larger one keeps the chains, an index of the keys beside them, and a sorted
// view of the keys for the walk in index order.
// Implemented in int_to_ptr_hash.cpp.
#include <cstdint>

namespace krv {

class ZEKVariable;
struct IndexStorage;

class IntToPtrHash {
public:
    static constexpr int32_t kBuckets = 1024;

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
    void clear();

    int32_t count() const { return count_; }

    // For the iterator: the first entry of the lowest bucket at or after
    // bucket that has one (its bucket is set), and the entry after key in
    // key's chain.
    bool firstFromBucket(uint32_t& bucket, int32_t& key, ZEKVariable*& value) const;
    bool chainSuccessor(int32_t key, int32_t& next) const;

    static uint32_t bucketOf(int32_t key) { return static_cast<uint32_t>(key) % kBuckets; }

private:
    IndexStorage* storage_;
    int32_t count_;
};

// Table order, remembering the key of the next entry of the chain between
// steps: the entry just given may be removed; when the remembered one is
// gone, the rest of its chain is passed over.
class IntToPtrHashIterator {
public:
    explicit IntToPtrHashIterator(const IntToPtrHash& table) : table_(&table) {}
    bool next(int32_t& key, ZEKVariable*& value);

private:
    const IntToPtrHash* table_;
    uint32_t bucket_ = 0;
    bool pending_ = false;
    int32_t pending_key_ = 0;
};

}  // namespace krv
