#pragma once
// The command actions of the plant values: texts converted to values, and
// module notation met inside macro expressions.
// CXCNVS is implemented in cxlib/text_conversion.cpp, CXFUNC in
// cxlib/function_forms.cpp, CXCONS in cxlib/expression_constants.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The hidden conversion command's action: steps 1 to 9, the FORMAT taken
// from the CONVERT stack first and the value pushed there last.
void CXCNVS(int32_t& step);
// COMPONENT (1), BADREF (2) and NOMBORE (3) in function form: the operands
// and their count taken from EXPRSN, the method's value pushed there.
void CXFUNC(int32_t& step);
// Module notation inside a macro expression, each of steps 2 to 8 pushing
// one value (or ERROR object) on EXPRSN: the attribute read by the syntax
// with the current element (1), an index (2) and the element (3) of the
// handle, the handle read (4), the value WRT an element (5), a position,
// direction or orientation in the world (6), an element (7), the attribute
// handle (8), a p-point (9) or p-line (10) phrase's attribute.
void CXCONS(int32_t& step);
// A method written as a function: the operands of the call unpacked from
// EXPRSN, the method invoked on the first with the others as arguments. The
// method's value, or the error of unpacking or of a method not found.
int32_t cx_method_as_function(std::string_view name);

}  // namespace krv
