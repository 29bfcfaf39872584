#pragma once
// An insertion-ordered set of items with a small hash index built lazily on
// the first look-up after a change, so that filling a set costs no hashing.
// Implemented in spool_item_set.cpp.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "drawings/spool/engine/spool_item.h"

class SpoolItemSet {
public:
    using const_iterator = std::vector<SpoolItem>::const_iterator;

    SpoolItemSet();
    SpoolItemSet(const SpoolItemSet& other);
    SpoolItemSet& operator=(const SpoolItemSet& other);
    SpoolItemSet(SpoolItemSet&&) noexcept = default;
    SpoolItemSet& operator=(SpoolItemSet&&) noexcept = default;

    void insert(const SpoolItem& item);
    bool contains(const SpoolItem& item) const;
    void erase(std::size_t position);
    void clear();
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const SpoolItem& operator[](std::size_t position) const { return items_[position]; }
    const SpoolItem& front() const;
    void popFront();

private:
    void rebuildIndex() const;

    mutable std::vector<std::vector<std::size_t>> buckets_;
    std::vector<SpoolItem> items_;
    int32_t bucket_count_ = 10;
    mutable bool index_stale_ = true;
};
