#pragma once
// Many boxes in three dimensions, indexed by a ternary cell tree so that the
// boxes meeting a query box are found without testing every pair. Fill the
// array, form the cells once, then search with D3_LimitsArrayIterator; clear
// the array before filling it anew.
#include <iosfwd>

#include "geometry/values/d3_limits.h"
#include "geometry/values/limits_cell_tree.h"

class D3_LimitsArray : public LimitsCellTree<D3_Limits> {
public:
    // Builds the position list and the cell tree over the non-empty boxes;
    // nothing when the tree exists already.
    void formCells();

    // "D3_LimitsArray[", then one line "i: box" per box, then "]".
    void print(std::ostream& os) const;
    // A diagnostic dump of the tree below cell, one line per cell.
    static void printCell(std::ostream& os, const Cell& cell, int depth);
};

std::ostream& operator<<(std::ostream& os, const D3_LimitsArray& array);

// Visits the boxes of a formed array that meet the query box (touching
// counts), in position order; empty boxes never. An array without cells
// gives nothing.
class D3_LimitsArrayIterator : public LimitsCellWalk<D3_Limits> {
public:
    D3_LimitsArrayIterator(const D3_LimitsArray& array, const D3_Limits& query)
        : LimitsCellWalk<D3_Limits>(array, query) {}

    // "D3_LimitsArrayIterator[", a line end, "]".
    void print(std::ostream& os) const;
};

std::ostream& operator<<(std::ostream& os, const D3_LimitsArrayIterator& iterator);
