#pragma once
// Many boxes in a plane, indexed by a ternary cell tree; the planar
// counterpart of D3_LimitsArray. Its walks are D2_LimitsArrayIterator's
// (geometry/planar), made by the polygon set that uses it.
#include <iosfwd>

#include "geometry/values/d2_limits.h"
#include "geometry/values/limits_cell_tree.h"

class D2_LimitsArray : public LimitsCellTree<D2_Limits> {
public:
    // Builds the position list and the cell tree over the non-empty boxes;
    // nothing when the tree exists already.
    void formCells();

    // "D2_LimitsArray[", then one line "i: box" per box, then "]".
    void print(std::ostream& os) const;
};

std::ostream& operator<<(std::ostream& os, const D2_LimitsArray& array);
