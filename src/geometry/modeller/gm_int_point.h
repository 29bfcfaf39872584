#pragma once
// One point of the curve along which the boundaries of two solids A and B
// meet: where an edge of one passes through a facet of the other. The curve
// runs from this point in the pair (second facet of A, second facet of B)
// and arrives in the pair (first facet of A, first facet of B).
#include <cstdint>
#include <iosfwd>

#include "geometry/values/d3_point_vector.h"

struct GM_IntPoint {
    int32_t edgeA = -1;
    int32_t firstFacetA = -1;
    int32_t secondFacetA = -1;
    int32_t edgeB = -1;
    int32_t firstFacetB = -1;
    int32_t secondFacetB = -1;
    // The edge passes from inside the other operand to outside here.
    bool leaving = false;
    int32_t next = -1;
    int32_t previous = -1;
    D3_Point position;

    void printOn(std::ostream& os) const;
};

std::ostream& operator<<(std::ostream& os, const GM_IntPoint& point);
