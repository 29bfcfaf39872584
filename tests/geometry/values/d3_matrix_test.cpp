/*
 * Checks D3_Matrix, a 3 by 3 matrix of doubles: construction, element access, arithmetic, inverse,
 * rotations and printing. Matrices are written row by row through from_rows, while the vector form
 * of the class runs down the columns. Vectors multiply as columns on the right, and the rotations
 * take degrees and multiply the matrix from the left. Small whole numbers keep much of the
 * arithmetic exact, so those results are compared with ==; rotations and general inverses use
 * expect_near.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "geometry/values/d3_matrix.h"
#include "tests/geometry/values/value_checks.h"

namespace {

// Evaluated while compiling, so the identity constant has to stay usable in constant expressions.
static_assert(D3_IdentityMatrix(1, 1) == 1.0 && D3_IdentityMatrix(0, 1) == 0.0);

D3_Matrix diag(double a, double b, double c) { return from_rows({a, 0, 0, 0, b, 0, 0, 0, c}); }

// Not symmetric, so a mix-up of rows and columns shows. Expanding along the first row gives 2 *
// (12 - 2) + 1 * (4 - 0) = 24.
const D3_Matrix kGeneral = from_rows({2, -1, 0, 1, 3, 2, 0, 1, 4});  // determinant 24

TEST(D3MatrixTest, ScalarAndDefaultConstruction) {
    EXPECT_TRUE(D3_Matrix().isIdentity());
    EXPECT_TRUE(D3_Matrix(1.0).isIdentity());
    EXPECT_EQ(D3_Matrix(0.0), diag(0, 0, 0));
    // A single number fills the diagonal and leaves zeros elsewhere; it does not fill the whole
    // matrix.
    EXPECT_EQ(D3_Matrix(2.5), diag(2.5, 2.5, 2.5));
    EXPECT_EQ(D3_IdentityMatrix, D3_Matrix());
}

TEST(D3MatrixTest, ExchangeFormIsColumnOrder) {
    const D3_Matrix m = from_rows({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // asVector() and the constructor from a vector share this order. If only one of them changed,
    // a round trip would return the transpose.
    EXPECT_EQ(m.asVector(), (std::vector<double>{1, 4, 7, 2, 5, 8, 3, 6, 9}));
    EXPECT_EQ(D3_Matrix(m.asVector()), m);
    EXPECT_EQ(D3_Matrix(std::vector<double>{1, 4, 7, 2, 5, 8, 3, 6, 9, 99}), m);  // extra numbers unread
    EXPECT_EQ(m(0, 2), 3);
    EXPECT_EQ(m.value(2, 0), 7);
    EXPECT_EQ(m.row(1)[0], 4);
    EXPECT_EQ(m.row(1)[2], 6);
}

TEST(D3MatrixTest, ShortExchangeFormIsRefused) {
    EXPECT_THROW(D3_Matrix(std::vector<double>(8, 1.0)), std::invalid_argument);
    EXPECT_THROW(D3_Matrix(std::vector<double>{}), std::invalid_argument);
}

TEST(D3MatrixTest, IndexOutsideZeroToTwoNamesTheLast) {
    D3_Matrix m = from_rows({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // An index outside the range does not throw, and a negative one also goes to 2, not 0: (5, -1)
    // reads element (2, 2), which is 9.
    EXPECT_EQ(m(5, -1), 9);
    EXPECT_EQ(m.value(-4, 1), 8);
    EXPECT_EQ(m.row(17)[0], 7);
    // Writes follow the same rule, so a stray row 3 overwrites row 2.
    m.element(3, 0) = -7;
    EXPECT_EQ(m(2, 0), -7);
}

TEST(D3MatrixTest, IsIdentityIsExact) {
    EXPECT_TRUE(D3_IdentityMatrix.isIdentity());
    D3_Matrix off = D3_IdentityMatrix;
    off.element(0, 1) = 1e-16;
    EXPECT_FALSE(off.isIdentity());
    D3_Matrix diagonal = D3_IdentityMatrix;
    // The nearest double above 1 already fails, and != is just as strict.
    diagonal.element(2, 2) = std::nextafter(1.0, 2.0);
    EXPECT_FALSE(diagonal.isIdentity());
    EXPECT_NE(diagonal, D3_IdentityMatrix);
}

TEST(D3MatrixTest, ElementwiseArithmetic) {
    const D3_Matrix a = from_rows({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const D3_Matrix b = diag(1, 2, 3);
    EXPECT_EQ(a + b, from_rows({2, 2, 3, 4, 7, 6, 7, 8, 12}));
    EXPECT_EQ(a - b, from_rows({0, 2, 3, 4, 3, 6, 7, 8, 6}));
    EXPECT_EQ(a * 2, from_rows({2, 4, 6, 8, 10, 12, 14, 16, 18}));
    EXPECT_EQ(a / 2, from_rows({0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5}));
    D3_Matrix c = a;
    EXPECT_EQ(&(c += b), &c);
    EXPECT_EQ(c, a + b);
    c -= b;
    EXPECT_EQ(c, a);
    c *= -1;
    EXPECT_EQ(c, a * -1);
    c /= -1;
    EXPECT_EQ(c, a);
}

TEST(D3MatrixTest, DivisionByZeroLeavesTheMatrix) {
    const D3_Matrix a = from_rows({1, -2, 3, 0, 5, 6, 7, 8, 9});
    // Both signs of zero count. The matrix comes back unchanged, where a plain division would give
    // infinities and, for its zero element, a NaN.
    for (double zero : {0.0, -0.0}) {
        EXPECT_EQ(a / zero, a);
        D3_Matrix c = a;
        c /= zero;
        EXPECT_EQ(c, a);
    }
}

TEST(D3MatrixTest, ProductsAndTranspose) {
    const D3_Matrix a = from_rows({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const D3_Matrix b = from_rows({0, 1, 0, 0, 0, 1, 1, 0, 0});  // a cyclic permutation
    // On the right a permutation moves columns, (1, 2, 3) becoming (3, 1, 2); on the left, as
    // below, it moves whole rows.
    EXPECT_EQ(a * b, from_rows({3, 1, 2, 6, 4, 5, 9, 7, 8}));
    EXPECT_EQ(b * a, from_rows({4, 5, 6, 7, 8, 9, 1, 2, 3}));
    EXPECT_EQ(a * D3_IdentityMatrix, a);
    D3_Matrix c = a;
    // The right-hand operand goes on the right, c = c * b, unlike the rotations, which multiply
    // from the left.
    c *= b;
    EXPECT_EQ(c, a * b);
    EXPECT_EQ(a.transpose(), from_rows({1, 4, 7, 2, 5, 8, 3, 6, 9}));
    EXPECT_EQ(a.transpose().transpose(), a);

    const D3_Vector v(1, -1, 2);
    EXPECT_EQ(a * v, D3_Vector(1 - 2 + 6, 4 - 5 + 12, 7 - 8 + 18));
    // Here the vector acts as a row: the first entry uses column 0, 1 * 1 - 1 * 4 + 2 * 7 = 11.
    EXPECT_EQ(v * a, D3_Vector(1 - 4 + 14, 2 - 5 + 16, 3 - 6 + 18));
    EXPECT_EQ(v * a, a.transpose() * v);
}

TEST(D3MatrixTest, Determinant) {
    struct Case {
        D3_Matrix m;
        double determinant;
    };
    const Case cases[] = {
        {D3_IdentityMatrix, 1},
        {diag(2, 4, 8), 64},
        {kGeneral, 24},
        {from_rows({0, 1, 0, 1, 0, 0, 0, 0, 1}), -1},  // two rows swapped
        {from_rows({1, 2, 3, 4, 5, 6, 7, 8, 9}), 0},
        {D3_Matrix(0.0), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.m.determinant(), c.determinant) << c.m;
        EXPECT_EQ(c.m.transpose().determinant(), c.determinant) << c.m;
    }
    EXPECT_DOUBLE_EQ((kGeneral * diag(2, 4, 8)).determinant(), 24 * 64);
}

TEST(D3MatrixTest, InverseOfRegularMatrices) {
    // Powers of two have exact reciprocals, so no tolerance is needed.
    EXPECT_EQ(diag(2, 4, 8).inverse(), diag(0.5, 0.25, 0.125));
    D3_Matrix turned;
    turned.rotate(30, 45, 60);
    // The last matrix has zeros everywhere but on its other diagonal, so an inverse that divides
    // by the top left element would fail on it.
    for (const D3_Matrix& m : {kGeneral, turned, diag(-3, 0.5, 7), from_rows({0, 0, 2, 0, 3, 0, 5, 0, 0})}) {
        const D3_Matrix inv = m.inverse();
        expect_near(m * inv, D3_IdentityMatrix, 1e-14);
        expect_near(inv * m, D3_IdentityMatrix, 1e-14);
        // Filled with 7s, so that an element left unwritten would differ from inv.
        D3_Matrix into(7.0);
        EXPECT_TRUE(m.inverseInto(into));
        EXPECT_EQ(into, inv);
        D3_Matrix in_place = m;
        EXPECT_TRUE(in_place.invert());
        EXPECT_EQ(in_place, inv);
    }
    // A rotation's inverse is its transpose.
    expect_near(turned.inverse(), turned.transpose(), 1e-15);
    // Only an exactly zero determinant counts as singular.
    EXPECT_EQ(diag(0x1p-1000, 1, 1).inverse(), diag(0x1p1000, 1, 1));
}

TEST(D3MatrixTest, SingularMatrixHasNoInverse) {
    const D3_Matrix singular[] = {
        D3_Matrix(0.0),
        from_rows({1, 2, 3, 4, 5, 6, 7, 8, 9}),  // rows in arithmetic progression
        from_rows({1, 2, 3, 2, 4, 6, 0, 1, 5}),  // one row a multiple of another
        from_rows({1, 2, 3, 0, 0, 0, 4, 5, 6}),  // a zero row
        diag(1, 1, 0),
    };
    for (const D3_Matrix& m : singular) {
        EXPECT_EQ(m.determinant(), 0) << m;
        // inverse() reports a singular matrix only through an all-zero result. inverseInto() and
        // invert() return false instead and leave their target as it was.
        EXPECT_EQ(m.inverse(), D3_Matrix(0.0)) << m;
        D3_Matrix target = kGeneral;
        EXPECT_FALSE(m.inverseInto(target)) << m;
        EXPECT_EQ(target, kGeneral);
        D3_Matrix kept = m;
        EXPECT_FALSE(kept.invert()) << m;
        EXPECT_EQ(kept, m);
    }
}

TEST(D3MatrixTest, RotationsAreRightHanded) {
    struct Case {
        // A pointer to a member function, so that one loop can run the three rotations.
        void (D3_Matrix::*rotation)(double);
        double degrees;
        D3_Vector from;
        D3_Vector to;
    };
    // The axes follow the cycle x, y, z: turning by 90 degrees about x takes y to z, about y takes
    // z to x, about z takes x to y. 450 degrees is a full turn plus 90, and an axis stays put
    // under its own rotation.
    const Case cases[] = {
        {&D3_Matrix::rotateX, 90, D3_YAxis, D3_ZAxis},   {&D3_Matrix::rotateX, 90, D3_ZAxis, D3_MinusYAxis},
        {&D3_Matrix::rotateY, 90, D3_ZAxis, D3_XAxis},   {&D3_Matrix::rotateY, 90, D3_XAxis, D3_MinusZAxis},
        {&D3_Matrix::rotateZ, 90, D3_XAxis, D3_YAxis},   {&D3_Matrix::rotateZ, 90, D3_YAxis, D3_MinusXAxis},
        {&D3_Matrix::rotateZ, -90, D3_YAxis, D3_XAxis},  {&D3_Matrix::rotateX, 180, D3_YAxis, D3_MinusYAxis},
        {&D3_Matrix::rotateY, 450, D3_ZAxis, D3_XAxis},  {&D3_Matrix::rotateZ, 45, D3_XAxis, D3_Vector(1, 1, 0).unit()},
        {&D3_Matrix::rotateX, 30, D3_XAxis, D3_XAxis},
    };
    for (const Case& c : cases) {
        D3_Matrix m;
        (m.*c.rotation)(c.degrees);
        // pi / 2 has no exact double, so a cosine of 90 degrees can come out near 6e-17 instead of
        // 0.
        expect_near(m * c.from, c.to, 1e-15);
        EXPECT_TRUE(m.isOrthonormal(1e-15));
        EXPECT_NEAR(m.determinant(), 1, 1e-15);
    }
    D3_Matrix z;
    z.rotateZ(90);
    expect_near(z, from_rows({0, -1, 0, 1, 0, 0, 0, 0, 1}), 1e-16);
}

TEST(D3MatrixTest, RotationPremultiplies) {
    const D3_Matrix m = kGeneral;
    D3_Matrix rx;
    D3_Matrix ry;
    D3_Matrix rz;
    rx.rotateX(30);
    ry.rotateY(45);
    rz.rotateZ(60);
    D3_Matrix turned = m;
    turned.rotate(30, 45, 60);
    // The factor nearest m acts first: the turn about x, then y, then z. Another order would give
    // another matrix.
    expect_near(turned, rz * ry * rx * m, 1e-14);
    D3_Matrix only_z = m;
    only_z.rotate(0, 0, 90);
    D3_Matrix z = m;
    z.rotateZ(90);
    // Exact equality holds because the two zero angles add no multiplication and so no rounding.
    EXPECT_EQ(only_z, z);
}

TEST(D3MatrixTest, ZeroAnglesAreSkipped) {
    // A rotation by 0 would still multiply, turning the infinity into NaNs.
    const D3_Matrix m = from_rows({1, 2, 3, 4, kInf, 6, 7, 8, 9});
    D3_Matrix untouched = m;
    untouched.rotate(0, 0, 0);
    EXPECT_EQ(untouched, m);
    D3_Matrix multiplied = m;
    multiplied.rotateX(0);
    // Element (2, 1) takes in sin 0 times the infinity above it, and 0 * infinity is NaN.
    EXPECT_TRUE(std::isnan(multiplied(2, 1)));
}

TEST(D3MatrixTest, Orthonormality) {
    D3_Matrix turned;
    turned.rotate(10, 20, 30);
    struct Case {
        D3_Matrix m;
        double tolerance;
        bool orthonormal;
    };
    // The squared differences between the matrix times its transpose and the identity are summed
    // and held against 4 times the squared tolerance. In the third case 0.002001^2 is about
    // 4.0e-6, within 4 * 0.0011^2 = 4.84e-6. Equality passes, so the identity holds at tolerance
    // 0, and a NaN on either side gives false.
    const Case cases[] = {
        {D3_IdentityMatrix, 0, true},
        {diag(1, 1, 1.001), 0.0005, false},  // (1.002001 - 1)^2 exceeds 4 x 0.0005^2
        {diag(1, 1, 1.001), 0.0011, true},
        {diag(1, 1, -1), 0, true},  // a reflection is orthonormal too
        {turned, 1e-12, true},
        {turned * 1.001, 1e-12, false},
        {from_rows({1, 0.001, 0, 0, 1, 0, 0, 0, 1}), 0.001, true},   // 4e-6 against 1e-12 + 2e-6
        {from_rows({1, 0.001, 0, 0, 1, 0, 0, 0, 1}), 0.0007, false},  // 1.96e-6 against the same
        {D3_Matrix(0.0), 0.5, false},
        {from_rows({1, 0, 0, 0, std::nan(""), 0, 0, 0, 1}), 1, false},
        {D3_IdentityMatrix, std::nan(""), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.m.isOrthonormal(c.tolerance), c.orthonormal) << c.m << " " << c.tolerance;
}

TEST(D3MatrixTest, PrintsOneRowPerLine) {
    // A comma and a space follow the last element too, before the bracket.
    const std::string identity =
        "D3_Matrix[\n          1, 0, 0, \n          0, 1, 0, \n          0, 0, 1, ]";
    std::ostringstream printed;
    D3_IdentityMatrix.print(printed);
    EXPECT_EQ(printed.str(), identity);
    std::ostringstream streamed;
    streamed << from_rows({0.5, -2, 1e-7, 4, 5, 6, 7, 8, 1.0 / 3}) << "|";
    // Numbers take the stream's default six digits, so 1/3 is shortened. The bar directly after
    // the bracket shows that no newline is added.
    EXPECT_EQ(streamed.str(),
              "D3_Matrix[\n          0.5, -2, 1e-07, \n          4, 5, 6, \n          7, 8, 0.333333, ]|");
}

}  // namespace
