#pragma once
// The routine layer's matrix routines. 3x3 matrices are nine 4-byte reals in
// column order (element (i, j), from 1, at 3(j - 1) + i); 4x4 homogeneous
// matrices sixteen in column order, the shift in column 4 and row 4 being
// 0, 0, 0, 1. General matrices come with their dimensions; a dimension that
// is negative or reaches beyond its array makes the routine write nothing.
#include <cstdint>
#include <span>

namespace krv {

// m = identity.
void MUNIT(std::span<float, 9> m);
// Transposes m in place: the inverse of a rotation.
void MINV(std::span<float, 9> m);
// c = m v and c = transpose(m) v.
void MVMULT(std::span<float, 3> c, std::span<const float, 9> m, std::span<const float, 3> v);
void MVMLTI(std::span<float, 3> c, std::span<const float, 9> m, std::span<const float, 3> v);
// c = a b.
void MMUL33(std::span<float, 9> c, std::span<const float, 9> a, std::span<const float, 9> b);
// c (m x n) = a (m x k) b (k x n), in column order with leading dimensions
// m, k and m. c must not share storage with a or b.
void MTMULT(std::span<float> c, std::span<const float> a, std::span<const float> b, int32_t m, int32_t k, int32_t n);
// h = the homogeneous matrix of rotation m and shift t.
void MAT16(std::span<float, 16> h, std::span<const float, 9> m, std::span<const float, 3> t);
// c = h v for a homogeneous 4-vector.
void MVMUL(std::span<const float, 16> h, std::span<const float, 4> v, std::span<float, 4> c);
// c (n x k) = a (n x 4) h (4 x k), a and c in column order with leading
// dimension n: a holds n homogeneous points as rows. n and k are at most 4;
// c may be the same array as a.
void MATMUL(std::span<const float> a, std::span<const float, 16> h, std::span<float> c, int32_t n, int32_t k);

}  // namespace krv
