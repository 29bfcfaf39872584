#pragma once
// The attribute operand that the command syntax last collected.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// The attribute's name code, its value kind, the index range given with it
// and its qualifier; status 0, or the reason there is none.
void ATCATT(int32_t& key, int32_t& type, int32_t& first, int32_t& last, int32_t& qualifier, int32_t& status);

}  // namespace krv
