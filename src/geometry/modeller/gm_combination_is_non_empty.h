#pragma once
// Whether a set operation of two facet structures would keep anything,
// answered without building it: a vertex of either operand that the
// operation keeps, or any crossing of an edge of one with a facet of the
// other. Used as the clash test of two solids (operation 2).
#include <cstdint>

#include "geometry/values/d3_point_vector.h"

class GM_Facets;

// operation: 1 union, 2 intersection, 3 difference (a minus b). When the
// answer is true, witness is a point that shows it; or, where the test is
// refused for the work it would take (an internal fault), the centre of
// the box the operands' boxes share: a test that cannot finish is never
// taken for one that found nothing.
bool gm_combinationIsNonEmpty(int32_t operation, const GM_Facets& a, const GM_Facets& b, D3_Point& witness);
