#include <ostream>

#include "geometry/modeller/gm_facets.h"

GM_FacetStructure& GM_FacetStructure::operator=(const GM_FacetStructure& other) {
    pictureStatus_ = other.pictureStatus_;
    return *this;
}

GM_FacetStructure::~GM_FacetStructure() = default;

const D3_Limits& GM_FacetStructure::limits() const {
    if (!limits_) calcLimits();
    return *limits_;
}

void GM_FacetStructure::printOn(std::ostream& os) const {
    os << "GM_FacetStructure[  ; pictureStatus : " << (pictureStatus_ ? 1 : 0) << " ]\n";
}

std::ostream& operator<<(std::ostream& os, const GM_FacetStructure& facets) {
    facets.printOn(os);
    return os;
}
