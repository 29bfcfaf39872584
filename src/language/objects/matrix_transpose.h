#pragma once
// Matrix services of the macro language's geometry objects.
// Implemented in pending.cpp.
#include <span>

namespace krv {

// out = the transpose of m; 3x3 matrices of 4-byte reals in column order.
// out may be m.
void MTPOSE(std::span<const float, 9> m, std::span<float, 9> out);

}  // namespace krv
