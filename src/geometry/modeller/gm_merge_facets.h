#pragma once
// One step of a combination's fold: two simple structures merged by a set
// operation into a new one, reserved for both so that it does not regrow.
#include <cstdint>
#include <memory>

#include "geometry/modeller/gm_facets.h"

// The structure as a simple one, taken from facets; none (and facets kept)
// when it is a composite.
std::unique_ptr<GM_Facets> gm_take_simple(std::unique_ptr<GM_FacetStructure>& facets);
// a operation b (1 union, 2 intersection, 3 difference); both operands are
// consumed.
std::unique_ptr<GM_Facets> gm_merge_facets(int32_t operation, std::unique_ptr<GM_Facets> a,
                                           std::unique_ptr<GM_Facets> b);
