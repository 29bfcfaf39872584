#pragma once
// The command actions of the plant values: texts converted to values, and
// module notation met inside macro expressions.
// CXCNVS is implemented in cxlib/text_conversion.cpp.
#include <cstdint>

namespace krv {

// The hidden conversion command's action: steps 1 to 9, the FORMAT taken
// from the CONVERT stack first and the value pushed there last.
void CXCNVS(int32_t& step);

}  // namespace krv
