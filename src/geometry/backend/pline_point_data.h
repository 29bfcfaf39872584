#pragma once
// The point data of an evaluated p-line: the two elements it names.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

#include "language/values/pline_operands.h"

namespace krv {

// The references of the p-line's first and second element (two words each,
// null when there is none); status 0 on success.
void PAPDAT(std::span<const int32_t, kPlineRequestWords> request, std::span<int32_t, 4> elements, int32_t& status);

}  // namespace krv
