#pragma once
// Union (1), intersection (2) and difference (3, A minus B; any other code
// acts as 3 but keeps B's plane directions) of two facet structures into a
// third, by classifying the operands' vertices against each other, cutting
// their edges where the boundaries cross and laying new edges along the
// crossing. The result is left unnormalised (stage 0) and takes A's kind.
#include <cstdint>

class GM_Facets;

// False when the operation is refused for the work it would take (an
// internal fault): the result is then empty, though the operands may well
// have volume in common.
bool gm_combine(int32_t code, GM_Facets& a, GM_Facets& b, GM_Facets& r);
