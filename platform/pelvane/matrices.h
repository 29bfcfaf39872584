#pragma once
// Row matrices as the library keeps them: p_world = p · M, axes in rows 1
// to 3, translation in row 4. Internal to platform/pelvane/.
#include <array>
#include <span>

#include "platform/pelvane/pelvane.h"

namespace pelvane {

using Point3 = std::array<float, 3>;

Matrix identity_matrix();
// a · b: a applied first.
Matrix multiply(const Matrix& a, const Matrix& b);
Point3 transform_point(const Matrix& m, const Point3& p);
// True when the matrix turns a right-handed frame into a left-handed one.
bool mirrors(const Matrix& m);
// Any NaN or infinity among the words.
bool finite_matrix(std::span<const float, 16> m);
// The inverse of an affine row matrix; the identity for a singular one.
Matrix inverse_affine(const Matrix& m);

}  // namespace pelvane
