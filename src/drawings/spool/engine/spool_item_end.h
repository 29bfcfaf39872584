#pragma once
// One end of an item (the item and a p-point number), and a set of ends kept
// like the item sets: in insertion order with a lazily built hash index.
// Implemented in spool_item_end.cpp.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "drawings/spool/engine/optional_number.h"
#include "drawings/spool/engine/spool_item.h"
#include "drawings/spool/engine/spool_lazy_set.h"
#include "geometry/values/d3_point_vector.h"

class SpoolElementHandle;

class SpoolItemEnd {
public:
    SpoolItemEnd() = default;
    // SPOOL_InternalError for an invalid item or an unset point.
    SpoolItemEnd(const SpoolItem& item, const OptionalNumber& point);

    const SpoolItem& item() const { return item_; }
    const OptionalNumber& point() const { return point_; }
    bool isValid() const { return item_.isValid() && point_.isSet(); }

    bool isConnected() const;
    // Empty when nothing is connected at the point.
    SpoolItemEnd connectedEnd() const;
    bool isArriveEnd() const;
    bool isLeaveEnd() const;
    bool isLeading() const;
    D3_Point position() const;
    // The weld or joint attached at the end; the handle is left empty
    // otherwise.
    void attachment(SpoolElementHandle& handle) const;

    friend bool operator<(const SpoolItemEnd& a, const SpoolItemEnd& b);
    friend bool operator==(const SpoolItemEnd& a, const SpoolItemEnd& b);

private:
    SpoolItem item_;
    OptionalNumber point_;
};

// Ends hash by their component's identity word, like the items they are of.
struct SpoolItemEndSetTraits {
    static int64_t hash(const SpoolItemEnd& end) { return end.item().identity(); }
    static bool equal(const SpoolItemEnd& a, const SpoolItemEnd& b) { return a == b; }
};

class SpoolItemEndSet {
public:
    using const_iterator = SpoolLazySet<SpoolItemEnd, SpoolItemEndSetTraits>::const_iterator;

    void insert(const SpoolItemEnd& end) { ends_.insert(end); }
    bool contains(const SpoolItemEnd& end) const { return ends_.contains(end); }
    void erase(std::size_t position) { ends_.erase(position); }
    void clear() { ends_.clear(); }
    void swap(SpoolItemEndSet& other) noexcept { std::swap(ends_, other.ends_); }
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    const_iterator begin() const { return ends_.begin(); }
    const_iterator end() const { return ends_.end(); }
    const SpoolItemEnd& operator[](std::size_t position) const { return ends_[position]; }

private:
    SpoolLazySet<SpoolItemEnd, SpoolItemEndSetTraits> ends_;
};
