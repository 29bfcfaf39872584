#pragma once
// An insertion-ordered set of items with a small hash index built lazily on
// the first look-up after a change, so that filling a set costs no hashing.
// Items hash by their component's identity word and compare with sameAs.
#include <cstddef>
#include <cstdint>

#include "drawings/spool/engine/spool_item.h"
#include "drawings/spool/engine/spool_lazy_set.h"

struct SpoolItemSetTraits {
    static int64_t hash(const SpoolItem& item) { return item.identity(); }
    static bool equal(const SpoolItem& a, const SpoolItem& b) { return a.sameAs(b); }
};

class SpoolItemSet {
public:
    using const_iterator = SpoolLazySet<SpoolItem, SpoolItemSetTraits>::const_iterator;

    void insert(const SpoolItem& item) { items_.insert(item); }
    bool contains(const SpoolItem& item) const { return items_.contains(item); }
    void erase(std::size_t position) { items_.erase(position); }
    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const SpoolItem& operator[](std::size_t position) const { return items_[position]; }
    // SPOOL_InternalError on an empty set.
    const SpoolItem& front() const;
    void popFront();

private:
    SpoolLazySet<SpoolItem, SpoolItemSetTraits> items_;
};
