#pragma once
// The routine layer's orientation routines: frames built from directions and
// the angle triples (rotations about X, Y and Z in degrees) of orientation
// matrices. Matrices are nine 4-byte reals in column order; the columns of an
// orientation are its X, Y and Z axes.
#include <cstdint>
#include <span>

namespace krv {

// Makes m orthonormal and right-handed in place, keeping the direction of X;
// Y only chooses the side of Z. ierr 1 when a default axis had to stand in
// for a null one.
void ORTHOG(std::span<float, 9> m, int32_t& ierr);
// The frame with Z along d; ierr 1, m unwritten, for a null d.
void DIRMAT(std::span<float, 9> m, std::span<const float, 3> d, int32_t& ierr);
// The frame with axis |iax| (1 to 3) along d, turned towards the negative
// axis for a negative iax; d is normalised in place. m is the identity first;
// an iax outside -3..-1 and 1..3 leaves it so, and d as it was.
void CSRTAX(std::span<float, 9> m, std::span<float, 3> d, int32_t iax);
// The frame with Z (as given) and X across z x ref; ierr 204, m unwritten,
// when z and ref are parallel.
void ORNMAT(std::span<const float, 3> z, std::span<const float, 3> ref, std::span<float, 9> m, int32_t& ierr);
// The angle triple of an orientation, each in (-180, 180]; and the
// orientation Rz Ry Rx of an angle triple.
void PTORI1(std::span<const float, 9> m, std::span<float, 3> angles);
void GTORI1(std::span<float, 9> m, std::span<const float, 3> angles);
// The sine and cosine of a degrees, exact at 0, +-90 and +-180.
void SINCOS(float a, float& s, float& c);

}  // namespace krv
