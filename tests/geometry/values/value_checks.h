#pragma once
// What the tests of the geometry values share: matrices written row by row,
// and points, vectors and matrices compared within a tolerance that name the
// part that differs.
#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <vector>

#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kInf = std::numeric_limits<double>::infinity();

inline D3_Matrix from_rows(const std::vector<double>& rows) {
    D3_Matrix m(0.0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m.element(i, j) = rows[static_cast<std::size_t>(3 * i + j)];
    }
    return m;
}

inline void expect_near(const D3_Matrix& got, const D3_Matrix& want, double tolerance) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(got(i, j), want(i, j), tolerance) << i << "," << j << " of " << got;
    }
}

inline void expect_near(const D3_Vector& got, const D3_Vector& want, double tolerance = 1e-12) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "component " << i << " of " << got;
}

inline void expect_near(const D3_Point& got, const D3_Point& want, double tolerance = 1e-12) {
    expect_near(got.asVector(), want.asVector(), tolerance);
}
