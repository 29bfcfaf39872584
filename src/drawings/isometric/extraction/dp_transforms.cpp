/*
 * Composes, inverts, converts and copies rigid transforms in storage that the caller owns; nothing
 * is kept between calls. Every routine that multiplies goes through the same column-wise indexing,
 * so the layout is fixed in one place. Inversion is built from the transpose and the matrix-vector
 * product.
 */
#include "drawings/isometric/extraction/dp_transforms.h"

#include <algorithm>
#include <array>
#include <utility>

namespace krv {
namespace {

// Element (row, column) of a rotation stored by columns.
constexpr std::size_t at(std::size_t row, std::size_t column) { return column * 3 + row; }

}  // namespace

// The result maps p to first(second(p)). With first a quarter turn from x to y plus a shift of
// (1,0,0), and second a shift of (2,0,0), the translation becomes (1,2,0).
void DPCONC(DpTransform result, DpConstTransform first, DpConstTransform second) {
    std::array<double, 12> r{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            double sum = 0.0;
            for (std::size_t k = 0; k < 3; ++k) sum += first[at(row, k)] * second[at(k, column)];
            r[at(row, column)] = sum;
        }
        double moved = first[9 + row];
        for (std::size_t k = 0; k < 3; ++k) moved += first[at(row, k)] * second[9 + k];
        r[9 + row] = moved;
    }
    // Copied last, so no input is overwritten while it is still being read.
    std::copy(r.begin(), r.end(), result.begin());
}

// For x' = Rx + t the inverse has rotation R transposed and translation -(R transposed)t. The
// transpose must therefore come before the product.
void DPINTR(DpTransform transform) {
    DPMINV(transform.first<9>());
    std::array<double, 3> t{transform[9], transform[10], transform[11]};
    std::array<double, 3> back{};
    DPMVMU(back, transform.first<9>(), t);
    for (std::size_t k = 0; k < 3; ++k) transform[9 + k] = -back[k];
}

// Equals the inverse just for orthonormal rotations, without scale. The inner loop starts beyond
// the diagonal; a full loop would swap each pair back.
void DPMINV(DpRotation rotation) {
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = row + 1; column < 3; ++column) std::swap(rotation[at(row, column)], rotation[at(column, row)]);
    }
}

void DPMUNI(DpRotation rotation) {
    std::fill(rotation.begin(), rotation.end(), 0.0);
    for (std::size_t k = 0; k < 3; ++k) rotation[at(k, k)] = 1.0;
}

void DPMVMU(DpVector out, std::span<const double, 9> rotation, std::span<const double, 3> vector) {
    std::array<double, 3> r{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t k = 0; k < 3; ++k) r[row] += rotation[at(row, k)] * vector[k];
    }
    std::copy(r.begin(), r.end(), out.begin());
}

void DPVMUL(DpVector vector, double factor) {
    for (double& v : vector) v *= factor;
}

void DPVUNI(DpVector out, int axis) {
    std::fill(out.begin(), out.end(), 0.0);
    if (axis >= 1 && axis <= 3) out[static_cast<std::size_t>(axis - 1)] = 1.0;
}

void DPMCPY(DpRotation out, std::span<const double, 9> rotation) { std::copy(rotation.begin(), rotation.end(), out.begin()); }

void DPVCPY(DpVector out, std::span<const double, 3> vector) { std::copy(vector.begin(), vector.end(), out.begin()); }

void RTDCPY(DpTransform out, std::span<const float, 12> values) {
    std::transform(values.begin(), values.end(), out.begin(), [](float v) { return static_cast<double>(v); });
}

// Narrowing to float drops digits, so this belongs after the last composition.
void DTRCPY(std::span<float, 12> out, DpConstTransform values) {
    std::transform(values.begin(), values.end(), out.begin(), [](double v) { return static_cast<float>(v); });
}

}  // namespace krv
