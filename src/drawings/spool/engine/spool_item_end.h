#pragma once
// One end of an item (the item and a p-point number), and a set of ends kept
// like the item sets: in insertion order with a lazily built hash index.
// Implemented in spool_item_end.cpp and spool_item_end_set.cpp.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "drawings/spool/engine/optional_number.h"
#include "drawings/spool/engine/spool_item.h"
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

class SpoolItemEndSet {
public:
    using const_iterator = std::vector<SpoolItemEnd>::const_iterator;

    SpoolItemEndSet();
    SpoolItemEndSet(const SpoolItemEndSet& other);
    SpoolItemEndSet& operator=(const SpoolItemEndSet& other);
    SpoolItemEndSet(SpoolItemEndSet&&) noexcept = default;
    SpoolItemEndSet& operator=(SpoolItemEndSet&&) noexcept = default;

    void insert(const SpoolItemEnd& end);
    bool contains(const SpoolItemEnd& end) const;
    void erase(std::size_t position);
    void clear();
    void swap(SpoolItemEndSet& other) noexcept;
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    const_iterator begin() const { return ends_.begin(); }
    const_iterator end() const { return ends_.end(); }
    const SpoolItemEnd& operator[](std::size_t position) const { return ends_[position]; }

private:
    void rebuildIndex() const;

    mutable std::vector<std::vector<std::size_t>> buckets_;
    std::vector<SpoolItemEnd> ends_;
    int32_t bucket_count_ = 10;
    mutable bool index_stale_ = true;
};
