#pragma once
// The real roots of polynomials of degree two to four in single precision,
// coefficients highest power first. Each solver works on the polynomial in
// 1 / x when the constant coefficient outweighs the leading one, so that a
// vanishing leading or constant coefficient loses no root it can still
// tell; a double root may come twice. Non-finite coefficients give no root.
// Implemented in polynomial_roots.cpp.
#include <array>
#include <cstdint>

namespace krv {

// c0 x^2 + c1 x + c2.
void GKPQUA(const std::array<float, 3>& c, std::array<float, 2>& roots, int32_t& count);
// c0 x^3 + c1 x^2 + c2 x + c3.
void GKPCUB(const std::array<float, 4>& c, std::array<float, 3>& roots, int32_t& count);
// c0 x^4 + c1 x^3 + c2 x^2 + c3 x + c4.
void GKPQRT(const std::array<float, 5>& c, std::array<float, 4>& roots, int32_t& count);

}  // namespace krv
