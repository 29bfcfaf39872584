/*
 * Prints a fixed text without the walk's position or query, whatever its state.
 */
#include "geometry/planar/d2_limits_array_iterator.h"

#include <ostream>

void D2_LimitsArrayIterator::print(std::ostream& os) const { os << "D2_LimitsArrayIterator[" << '\n' << "]"; }

std::ostream& operator<<(std::ostream& os, const D2_LimitsArrayIterator& iterator) {
    iterator.print(os);
    return os;
}
