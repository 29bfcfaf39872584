/*
 * Builds, transposes and multiplies 3x3, 4x4 and general matrices held in column order. The 3x3
 * routines leave the arithmetic to the mathlib helpers between a load and a store; the others loop
 * here and find elements through cell. Where dimensions are arguments, they are checked through
 * holds before anything is written. MAT16, MVMUL and MATMUL gather the result in a local array
 * first, so their output may overlay an input.
 */
#include "geometry/values/mathlib_matrices.h"

#include <array>
#include <cstddef>

#include "geometry/values/mathlib_arith.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using mathlib::load;
using mathlib::store;

namespace {

constexpr int32_t kHomogeneous = 4;

// Whether an array holds a rows x columns matrix with leading dimension rows.
bool holds(std::span<const float> array, int32_t rows, int32_t columns) {
    // Multiplied in 64 bits, because 65536 x 65536 would overflow 32 bits.
    return static_cast<int64_t>(rows) * columns <= static_cast<int64_t>(array.size());
}

// Where element (row, column), from 0, lies in a column-order array.
std::size_t cell(int32_t row, int32_t column, int32_t leading) {
    // Row 1, column 2 with leading dimension 4 lies at 1 + 2 x 4 = 9.
    return static_cast<std::size_t>(row) + static_cast<std::size_t>(column) * static_cast<std::size_t>(leading);
}

}  // namespace

void MUNIT(std::span<float, 9> m) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/MUNIT");
    store(m, mathlib::kIdentity);
}

void MINV(std::span<float, 9> m) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/MINV");
    store(m, mathlib::transpose(load(m)));
}

void MVMULT(std::span<float, 3> c, std::span<const float, 9> m, std::span<const float, 3> v) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/MVMULT");
    store(c, mathlib::multiply(load(m), load(v)));
}

// For a rotation m this undoes MVMULT without a call of MINV.
void MVMLTI(std::span<float, 3> c, std::span<const float, 9> m, std::span<const float, 3> v) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/MVMLTI");
    store(c, mathlib::multiply_transposed(load(m), load(v)));
}

void MMUL33(std::span<float, 9> c, std::span<const float, 9> a, std::span<const float, 9> b) {
    store(c, mathlib::multiply(load(a), load(b)));
}

void MTMULT(std::span<float> c, std::span<const float> a, std::span<const float> b, int32_t m, int32_t k, int32_t n) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/MTMULT");
    // Tested before holds, since -2 x -3 gives 6 and could pass there.
    if (m < 0 || k < 0 || n < 0) return;
    if (!holds(a, m, k) || !holds(b, k, n) || !holds(c, m, n)) return;
    for (int32_t j = 0; j < n; ++j) {
        for (int32_t i = 0; i < m; ++i) {
            float sum = 0.0F;
            // With k = 0 the sum stays empty and c is filled with zeros.
            for (int32_t l = 0; l < k; ++l) sum += a[cell(i, l, m)] * b[cell(l, j, k)];
            c[cell(i, j, m)] = sum;
        }
    }
}

// Widens each column from three to four elements: m[5], row 2 of column 1 from 0, moves to h[6].
// Elements 3, 7 and 11 keep the zeros out starts with.
void MAT16(std::span<float, 16> h, std::span<const float, 9> m, std::span<const float, 3> t) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/MAT16");
    std::array<float, 16> out{};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) out[cell(i, j, kHomogeneous)] = m[static_cast<std::size_t>(3 * j + i)];
        out[cell(j, 3, kHomogeneous)] = t[static_cast<std::size_t>(j)];
    }
    out[15] = 1.0F;
    for (std::size_t e = 0; e < 16; ++e) h[e] = out[e];
}

// With a matrix from MAT16, a fourth component of 1 in v brings in the shift and 0 leaves it out.
void MVMUL(std::span<const float, 16> h, std::span<const float, 4> v, std::span<float, 4> c) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/MVMUL");
    std::array<float, 4> out{};
    for (int32_t i = 0; i < kHomogeneous; ++i) {
        for (int32_t j = 0; j < kHomogeneous; ++j) out[static_cast<std::size_t>(i)] += h[cell(i, j, kHomogeneous)] * v[static_cast<std::size_t>(j)];
    }
    for (std::size_t i = 0; i < 4; ++i) c[i] = out[i];
}

// The points are rows to the left of h, so component l of a point meets row l of h; MVMUL takes
// its vector as a column on the right.
void MATMUL(std::span<const float> a, std::span<const float, 16> h, std::span<float> c, int32_t n, int32_t k) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/MATMUL");
    // The upper limits also keep n x k within the 16 elements of work.
    if (n < 0 || n > kHomogeneous || k < 0 || k > kHomogeneous) return;
    if (!holds(a, n, kHomogeneous) || !holds(c, n, k)) return;
    // Through a work array, so that c may overwrite a.
    std::array<float, 16> work{};
    for (int32_t j = 0; j < k; ++j) {
        for (int32_t i = 0; i < n; ++i) {
            float sum = 0.0F;
            for (int32_t l = 0; l < kHomogeneous; ++l) sum += a[cell(i, l, n)] * h[cell(l, j, kHomogeneous)];
            work[cell(i, j, n)] = sum;
        }
    }
    for (int32_t j = 0; j < k; ++j) {
        for (int32_t i = 0; i < n; ++i) c[cell(i, j, n)] = work[cell(i, j, n)];
    }
}

}  // namespace krv
