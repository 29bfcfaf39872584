/*
 * Times the building of the inherited cell tree and prints the boxes by index.
 */
#include "geometry/values/d2_limits_array.h"

#include <ostream>

#include "geometry/backend/timing_scope.h"

void D2_LimitsArray::formCells() {
    // Static, so calls on every array pass the same node; the scope stays alive until formCellTree
    // returns.
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "D2_LimitsArray::formCells", timing_switches().detailed_timing_on);
    formCellTree();
}

void D2_LimitsArray::print(std::ostream& os) const {
    os << "D2_LimitsArray[" << '\n';
    for (int i = 0; i < size(); ++i) os << i << ": " << limits(i) << '\n';
    os << "]";
}

std::ostream& operator<<(std::ostream& os, const D2_LimitsArray& array) {
    array.print(os);
    return os;
}
