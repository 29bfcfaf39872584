/*
 * Each overload turns the gap between two geometry values into one length, and EXPECT_NEAR records
 * a mismatch without ending the test; a NaN gap fails too, since it compares within no tolerance.
 */
#pragma once
// Closeness checks of geometry values shared by the geometry tests.
#include <gtest/gtest.h>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_point_vector.h"

inline void expectNear(const D2_Point& a, const D2_Point& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.distance(b), 0.0, tolerance) << a << " against " << b;
}

inline void expectNear(const D3_Point& a, const D3_Point& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.distance(b), 0.0, tolerance) << a << " against " << b;
}

inline void expectNear(const D3_Vector& a, const D3_Vector& b, double tolerance = 1e-12) {
    EXPECT_NEAR((a - b).length(), 0.0, tolerance) << a << " against " << b;
}
