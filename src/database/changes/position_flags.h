#pragma once
// Whether the current element is positioned and oriented by its connection
// (its POSI and ORIL logicals), each true for a type without the attribute.
// Logicals are -1 (true) and 0; no kernel error is left pending.
// Implemented in dbgenlib/position_flags.cpp.
#include <cstdint>

namespace krv {

void POFLG(int32_t& positioned, int32_t& oriented);

}  // namespace krv
