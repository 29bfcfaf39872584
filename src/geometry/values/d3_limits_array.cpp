/*
 * Adds timing and text output to the box array, whose storage and tree building come from its base
 * class template. formCells hands the base a callable that makes timing scopes, and the printing
 * functions write the boxes in index order or the cells from a given one downwards.
 */
#include "geometry/values/d3_limits_array.h"

#include <ostream>

#include "geometry/backend/timing_scope.h"

void D3_LimitsArray::formCells() {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "D3_LimitsArray::formCells", timing_switches().detailed_timing_on);
    // The callable returns the scope by value, so the code that receives it decides how long the
    // timing runs.
    formCellTree([] {
        static TimingNode* cell_node = nullptr;
        return TimingScope(cell_node, "D3_LimitsArray::Cell::Cell", timing_switches().detailed_timing_on);
    });
}

void D3_LimitsArray::print(std::ostream& os) const {
    os << "D3_LimitsArray[" << '\n';
    for (int i = 0; i < size(); ++i) os << i << ": " << limits(i) << '\n';
    os << "]";
}

void D3_LimitsArray::printCell(std::ostream& os, const Cell& cell, int depth) {
    // The indent puts a dot in every third column, so that depth can be counted: depth 4 gives a
    // dot, two blanks and a dot.
    for (int k = 0; k < depth; ++k) os << (k % 3 == 0 ? '.' : ' ');
    const D3_Limits& b = cell.box;
    if (b.isEmpty()) {
        os << "[***UNSET***]";
    } else {
        os << "[" << b.minX() << "," << b.maxX() << "] "
           << "[" << b.minY() << "," << b.maxY() << "] "
           << "[" << b.minZ() << "," << b.maxZ() << "] ";
    }
    os << cell.first << ' ' << cell.end << '\n';
    // A cell may lack any of its three children, and those are skipped; the present ones follow
    // their parent, each with its whole subtree.
    for (const auto* child : {cell.low.get(), cell.middle.get(), cell.high.get()}) {
        if (child) printCell(os, *child, depth + 1);
    }
}

std::ostream& operator<<(std::ostream& os, const D3_LimitsArray& array) {
    array.print(os);
    return os;
}

void D3_LimitsArrayIterator::print(std::ostream& os) const { os << "D3_LimitsArrayIterator[" << '\n' << "]"; }

std::ostream& operator<<(std::ostream& os, const D3_LimitsArrayIterator& iterator) {
    iterator.print(os);
    return os;
}
