#pragma once
// The check a catalogue component's compiled expression must pass before the
// component's geometry may be shared between the design elements that use
// it: an expression that gives a text, reads another element's attributes or
// reads an attribute that catalogue expressions may not use depends on more
// than the component's own parameters.
// Implemented in krvcat/expression_check.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Evaluates the code (its first word its length; nothing is done when that
// is not positive) for the element, which is made current for the while.
// textual: it evaluates as a text without error; foreign: one of its
// attribute operands belongs to another element; badattr and attribute: the
// first operand attribute that is no catalogue parameter, and its name code.
// Every output is false or 0 unless found.
void CATCHK(std::span<const int32_t, 2> element, std::span<const int32_t> code, bool& textual, bool& foreign,
            bool& badattr, int32_t& attribute);

}  // namespace krv
