/*
 * Does the matrix and box arithmetic that carries points between the frames of primitives,
 * segments and the world. Matrices are chained from the inner frame outwards, and the product then
 * takes a point across in one step. The product uses all 16 words, but moving points, moving boxes
 * and inverting leave the last column unread, so their results hold for affine matrices, which can
 * be tested for beforehand. Nothing here keeps state between calls.
 */
#include "platform/pelvane/matrices.h"

#include <algorithm>
#include <cmath>

namespace pelvane {

Matrix identity_matrix() { return Matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0F;
            for (int k = 0; k < 4; ++k) sum += a[static_cast<std::size_t>(r * 4 + k)] * b[static_cast<std::size_t>(k * 4 + c)];
            product[static_cast<std::size_t>(r * 4 + c)] = sum;
        }
    }
    return product;
}

Point3 transform_point(const Matrix& m, const Point3& p) {
    return Point3{p[0] * m[0] + p[1] * m[4] + p[2] * m[8] + m[12], p[0] * m[1] + p[1] * m[5] + p[2] * m[9] + m[13],
                  p[0] * m[2] + p[1] * m[6] + p[2] * m[10] + m[14]};
}

// The sign of the upper 3 by 3 determinant decides: a scale of (1, 1, -1) gives -1 and so true,
// while a flattened frame gives 0 and counts as not mirrored.
bool mirrors(const Matrix& m) {
    const double det = static_cast<double>(m[0]) * (m[5] * m[10] - m[6] * m[9]) -
                       static_cast<double>(m[1]) * (m[4] * m[10] - m[6] * m[8]) +
                       static_cast<double>(m[2]) * (m[4] * m[9] - m[5] * m[8]);
    return det < 0.0;
}

bool finite_matrix(std::span<const float, 16> m) {
    for (const float value : m) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

Matrix inverse_affine(const Matrix& m) {
    const double a = m[0], b = m[1], c = m[2], d = m[4], e = m[5], f = m[6], g = m[8], h = m[9], i = m[10];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // Dividing by such a determinant would spread infinities or NaN. A caller can't tell this
    // identity from a true inverse.
    if (det == 0.0 || !std::isfinite(det)) return identity_matrix();
    const double r[9] = {(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det,
                         (f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det,
                         (d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det};
    Matrix inverse = identity_matrix();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) inverse[static_cast<std::size_t>(row * 4 + col)] = static_cast<float>(r[row * 3 + col]);
    }
    // The new translation is the old one negated and taken through the inverted 3 by 3 part. For a
    // scale of 2 and a shift of 4 in x it is -4 * 0.5 = -2: 1 goes to 6, and back to 3 - 2 = 1.
    for (int col = 0; col < 3; ++col) {
        double t = 0.0;
        for (int k = 0; k < 3; ++k) t -= static_cast<double>(m[static_cast<std::size_t>(12 + k)]) * r[k * 3 + col];
        inverse[static_cast<std::size_t>(12 + col)] = static_cast<float>(t);
    }
    return inverse;
}

bool affine_matrix(const Matrix& m) { return m[3] == 0.0F && m[7] == 0.0F && m[11] == 0.0F && m[15] == 1.0F; }

void Box3::add(const Point3& p) {
    for (std::size_t i = 0; i < 3; ++i) {
        low[i] = std::min(low[i], p[i]);
        high[i] = std::max(high[i], p[i]);
    }
}

void Box3::add(const Box3& box) {
    // The corners of an empty box are infinite, and adding them would stretch this box over
    // everything.
    if (box.empty()) return;
    add(box.low);
    add(box.high);
}

Box3 transform_box(const Matrix& m, const Box3& box) {
    Box3 moved;
    if (box.empty()) return moved;
    Point3 centre{};
    Point3 half{};
    for (std::size_t i = 0; i < 3; ++i) {
        centre[i] = (box.low[i] + box.high[i]) / 2.0F;
        half[i] = (box.high[i] - box.low[i]) / 2.0F;
    }
    const Point3 at = transform_point(m, centre);
    for (std::size_t j = 0; j < 3; ++j) {
        // The absolute values give the furthest any corner gets from the centre along axis j,
        // without moving all eight. A quarter turn about z takes half sizes (2, 1, 0) to (1, 2,
        // 0).
        const float reach = std::abs(m[j]) * half[0] + std::abs(m[4 + j]) * half[1] + std::abs(m[8 + j]) * half[2];
        moved.low[j] = at[j] - reach;
        moved.high[j] = at[j] + reach;
    }
    return moved;
}

}  // namespace pelvane
