/*
 * Compares vectors, points and numbers within fixed tolerances, and fits a vector to one axis or
 * to another vector's signs. Vector and point equality both test their difference for zero, so a
 * change to the vector tolerance also moves the point constraint's bend decision.
 */
#include "piping/autorouter/route_geometry.h"

#include <algorithm>
#include <cmath>

#include "piping/autorouter/report_output.h"

namespace krv {
namespace {

constexpr double kVectorTolerance = 0.001;
constexpr double kNumberTolerance = 0.00001;

}  // namespace

bool rr_isZeroVector(const D3_Vector& v) {
    // Each component is tested on its own, not the length: (0.0009, 0.0009, 0.0009) is zero.
    return std::abs(v.x()) < kVectorTolerance && std::abs(v.y()) < kVectorTolerance &&
           std::abs(v.z()) < kVectorTolerance;
}

bool rr_vectorsEqual(const D3_Vector& a, const D3_Vector& b) { return rr_isZeroVector(a - b); }

bool rr_pointsEqual(const D3_Point& p, const D3_Point& q) { return rr_isZeroVector(p - q); }

bool rr_isZero(double x) { return std::abs(x) < kNumberTolerance; }

double rr_min(double a, double b) { return std::min(a, b); }

double rr_max(double a, double b) { return std::max(a, b); }

double rr_min5(double a, double b, double c, double d, double e) { return std::min({a, b, c, d, e}); }

double rr_max5(double a, double b, double c, double d, double e) { return std::max({a, b, c, d, e}); }

D3_Vector rr_getOrthogonalVector(const D3_Vector& v) {
    const double x = std::abs(v.x());
    const double y = std::abs(v.y());
    const double z = std::abs(v.z());
    // Size and sign are kept: (3, -5, 1) gives (0, -5, 0). A tie for largest, as in (2, 2, 1),
    // passes all three tests.
    if (x > y && x > z) return {v.x(), 0.0, 0.0};
    if (y > x && y > z) return {0.0, v.y(), 0.0};
    if (z > x && z > y) return {0.0, 0.0, v.z()};
    rr_reportMessage(kFirstDebugMessage, "rr_getOrthogonalVector (): failed");
    return {};
}

D3_Vector rr_alignSigns(const D3_Vector& v, const D3_Vector& reference) {
    D3_Vector aligned = v;
    // A zero on either side leaves the component alone: (1, -2, 3) against (-4, 0, 5) gives (-1,
    // -2, 3).
    for (int i = 0; i < 3; ++i)
        if (v[i] * reference[i] < 0.0) aligned[i] = -v[i];
    return aligned;
}

}  // namespace krv
