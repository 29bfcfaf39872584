#pragma once
// The text of a compiled p-point or p-line operand, for the texts of the
// operands that embed one.
// Implemented in expmuvo/.
#include <cstdint>
#include <span>

namespace krv {

// The operand's text, blank-padded into the field, and its length; status 0
// on success.
void PPRTXT(std::span<const int32_t> operand, std::span<char> text, int32_t& length, int32_t& status);

}  // namespace krv
