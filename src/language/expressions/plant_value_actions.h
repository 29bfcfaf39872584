#pragma once
// The command actions of the plant values: texts converted to values, and
// module notation met inside macro expressions.
// CXCNVS is implemented in cxlib/text_conversion.cpp, CXFUNC in
// cxlib/function_forms.cpp.
#include <cstdint>

namespace krv {

// The hidden conversion command's action: steps 1 to 9, the FORMAT taken
// from the CONVERT stack first and the value pushed there last.
void CXCNVS(int32_t& step);
// COMPONENT (1), BADREF (2) and NOMBORE (3) in function form: the operands
// and their count taken from EXPRSN, the method's value pushed there.
void CXFUNC(int32_t& step);

}  // namespace krv
