/*
 * Checks the 3 x 3, general and 4 x 4 matrix routines with small whole numbers, which floats hold
 * exactly, so results are compared without a tolerance. Matrices are flat arrays stored column
 * after column, with row i of column j at i + rows * j counted from 0. Sizes that do not fit the
 * arrays must leave the output alone, which the tests detect by filling it with -1 first.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "geometry/values/mathlib_matrices.h"

namespace krv {
namespace {

using V3 = std::array<float, 3>;
using M3 = std::array<float, 9>;
using M4 = std::array<float, 16>;

// Columns (1, 2, 3), (4, 5, 6), (7, 8, 10).
constexpr M3 kGeneralColumns{1, 2, 3, 4, 5, 6, 7, 8, 10};

TEST(MathlibMatricesTest, ThreeByThree) {
    M3 m{};
    MUNIT(m);
    EXPECT_EQ(m, (M3{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    m = kGeneralColumns;
    // MINV transposes in place, which equals the inverse only for a rotation. This matrix is not
    // one, and its columns simply become rows.
    MINV(m);
    EXPECT_EQ(m, (M3{1, 4, 7, 2, 5, 8, 3, 6, 10}));

    V3 c{};
    MVMULT(c, kGeneralColumns, V3{1, 0, 0});
    EXPECT_EQ(c, (V3{1, 2, 3}));  // column 1
    MVMULT(c, kGeneralColumns, V3{1, 1, 1});
    // The sum of the three columns: 1 + 4 + 7, 2 + 5 + 8 and 3 + 6 + 10.
    EXPECT_EQ(c, (V3{12, 15, 19}));
    MVMLTI(c, kGeneralColumns, V3{1, 0, 0});
    EXPECT_EQ(c, (V3{1, 4, 7}));  // row 1
    V3 v{0, 1, 0};
    MVMULT(v, kGeneralColumns, v);  // the result may be the vector
    EXPECT_EQ(v, (V3{4, 5, 6}));

    M3 product{};
    const M3 swap_xy{0, 1, 0, 1, 0, 0, 0, 0, 1};
    MMUL33(product, kGeneralColumns, swap_xy);  // columns 1 and 2 exchanged
    EXPECT_EQ(product, (M3{4, 5, 6, 1, 2, 3, 7, 8, 10}));
    MMUL33(product, swap_xy, kGeneralColumns);  // rows 1 and 2 exchanged
    EXPECT_EQ(product, (M3{2, 1, 3, 5, 4, 6, 8, 7, 10}));
}

TEST(MathlibMatricesTest, GeneralProduct) {
    // a (2 x 3), columns (1, 4), (2, 5), (3, 6); b (3 x 2), columns (1, 0, 1), (0, 1, 0).
    const std::vector<float> a{1, 4, 2, 5, 3, 6};
    const std::vector<float> b{1, 0, 1, 0, 1, 0};
    std::vector<float> c(4, -1);
    // Column 1 of the product is columns 1 and 3 of a added, (4, 10), and column 2 is column 2 of
    // a, (2, 5).
    MTMULT(c, a, b, 2, 3, 2);
    EXPECT_EQ(c, (std::vector<float>{4, 10, 2, 5}));
}

TEST(MathlibMatricesTest, GeneralProductBeyondItsArraysWritesNothing) {
    const std::vector<float> a(6, 1);
    const std::vector<float> b(6, 1);
    struct Case {
        int32_t m;
        int32_t k;
        int32_t n;
    };
    // The arrays hold 6, 6 and 4 values, and each case needs more than that or has a negative
    // size. In the last one m * n is 1 modulo 2^32, so a wrapped product would seem to fit.
    const Case cases[] = {{3, 3, 2}, {2, 3, 3}, {2, 4, 2}, {-1, 3, 2}, {2, 3, -2},
                          {std::numeric_limits<int32_t>::max(), 1, std::numeric_limits<int32_t>::max()}};
    for (const Case& c : cases) {
        std::vector<float> out(4, -1);
        MTMULT(out, a, b, c.m, c.k, c.n);
        EXPECT_EQ(out, std::vector<float>(4, -1)) << c.m << " " << c.k << " " << c.n;
    }
}

TEST(MathlibMatricesTest, Homogeneous) {
    M4 h{};
    MAT16(h, kGeneralColumns, V3{7, 8, 9});
    EXPECT_EQ(h, (M4{1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 10, 0, 7, 8, 9, 1}));
    std::array<float, 4> c{};
    // Adds columns 1 and 4 of h: (1 + 7, 2 + 8, 3 + 9, 0 + 1). The result is the last argument
    // here, not the first as in MVMULT.
    MVMUL(h, std::array<float, 4>{1, 0, 0, 1}, c);
    EXPECT_EQ(c, (std::array<float, 4>{8, 10, 12, 1}));

    // Two points as the rows of a (2 x 4), column order: rows (1, 0, 0, 1) and (0, 1, 0, 1).
    std::vector<float> points{1, 0, 0, 1, 0, 0, 1, 1};
    const M4 identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::vector<float> out(8, -1);
    MATMUL(points, identity, out, 2, 4);
    EXPECT_EQ(out, points);
    // In place, with a product that keeps only the first three columns.
    MATMUL(points, h, points, 2, 3);
    // Row (1, 0, 0, 1) becomes (1, 4, 7) and row (0, 1, 0, 1) becomes (2, 5, 8). Only these six
    // values are written, so the two 1s at the end are the old fourth column.
    EXPECT_EQ(points, (std::vector<float>{1, 2, 4, 5, 7, 8, 1, 1}));
}

TEST(MathlibMatricesTest, HomogeneousProductBeyondFourWritesNothing) {
    // A product with this zero matrix would write zeros, which stand out against the -1 in out.
    const M4 h{};
    struct Case {
        int32_t n;
        int32_t k;
        std::size_t a_size;
    };
    // out has room for 25 values, so it is never the limit. Five rows are refused although a holds
    // all 20 values, and the last case is one value short of 4 x 4.
    const Case cases[] = {{5, 4, 20}, {4, 5, 16}, {-1, 4, 16}, {4, -1, 16}, {4, 4, 15}};
    for (const Case& c : cases) {
        const std::vector<float> a(c.a_size, 1);
        std::vector<float> out(25, -1);
        MATMUL(a, h, out, c.n, c.k);
        EXPECT_EQ(out, std::vector<float>(25, -1)) << c.n << " " << c.k;
    }
    std::vector<float> short_out(3, -1);
    // A 2 x 2 result needs four places and short_out has three.
    MATMUL(std::vector<float>(16, 1), h, short_out, 2, 2);
    EXPECT_EQ(short_out, std::vector<float>(3, -1));
}

}  // namespace
}  // namespace krv
