#pragma once
// The command actions of conversions in the macro language: the target of a
// conversion kept on the CONVERT stack, and the units grammar that reads a
// number written with units against it.
// Implemented in pxlib/conversion_target.cpp, pxlib/units_grammar.cpp,
// pxlib/conversion_operand.cpp and pxlib/distance_function.cpp.
#include <cstdint>

namespace krv {

// Steps 1 to 3: the target popped and kept (1), pushed again (2), dropped (3).
void PXCNVS(int32_t& step);
// Steps 1 to 24: a number with feet and inches, fractions, decimals, an
// exponent, metric, area, volume or named units; each end step pushes the
// converted REAL and then a BOOLEAN, true while no feet or inches were used,
// on the CONVERT stack.
void PXRLGR(int32_t& step);
// CONVERT in a macro expression: the target's value moved from EXPRSN onto
// the CONVERT stack (1), the converted REAL moved from there to EXPRSN (2).
void PXCONV(int32_t& step);
// Step 1: the DISTANCE function, the method of its first operand; the value
// pushed on EXPRSN.
void PXFUNC(int32_t& step);

}  // namespace krv
