#include "geometry/modeller/gm_int_point.h"

#include <ostream>

void GM_IntPoint::printOn(std::ostream& os) const {
    os << "GM_IntPoint[" << edgeA << " " << firstFacetA << " " << secondFacetA << ", " << edgeB << " " << firstFacetB
       << " " << secondFacetB << ", " << (leaving ? "O, " : "I, ") << next << ", " << previous << ", " << position
       << "]";
}

std::ostream& operator<<(std::ostream& os, const GM_IntPoint& point) {
    point.printOn(os);
    return os;
}
