#pragma once
// A walk over the cell tree of a formed D2_LimitsArray: every stored box, or
// those meeting a query box (touching counts), in position order; empty
// boxes never. Two walks over one array order their entries by position.
#include <iosfwd>

#include "geometry/values/d2_limits_array.h"

class D2_LimitsArrayIterator : public LimitsCellWalk<D2_Limits> {
public:
    // Every box: the query is the array's overall box. An array without
    // cells gives nothing.
    explicit D2_LimitsArrayIterator(const D2_LimitsArray& array)
        : LimitsCellWalk<D2_Limits>(array, array.totalLimits()) {}
    D2_LimitsArrayIterator(const D2_LimitsArray& array, const D2_Limits& query)
        : LimitsCellWalk<D2_Limits>(array, query) {}

    // The index (in the order added) of the current box; std::out_of_range
    // once the walk is over.
    int current() const { return index(); }
    // This walk's position lies before the other's.
    bool before(const D2_LimitsArrayIterator& other) const { return position() < other.position(); }

    // "D2_LimitsArrayIterator[", a line end, "]".
    void print(std::ostream& os) const;
};

std::ostream& operator<<(std::ostream& os, const D2_LimitsArrayIterator& iterator);
