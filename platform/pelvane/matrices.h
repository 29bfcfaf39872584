#pragma once
// Row matrices as the library keeps them: p_world = p · M, axes in rows 1
// to 3, translation in row 4. Internal to platform/pelvane/.
#include <array>
#include <limits>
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
// The last column is (0, 0, 0, 1): the matrix takes points as
// transform_point does, and a product of such matrices too.
bool affine_matrix(const Matrix& m);

// An axis-aligned box, empty until a point goes in.
struct Box3 {
    Point3 low{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
               std::numeric_limits<float>::infinity()};
    Point3 high{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                -std::numeric_limits<float>::infinity()};
    bool empty() const { return !(low[0] <= high[0] && low[1] <= high[1] && low[2] <= high[2]); }
    void add(const Point3& p);
    void add(const Box3& box);
};
// The box round the box's corners through the matrix.
Box3 transform_box(const Matrix& m, const Box3& box);

}  // namespace pelvane
