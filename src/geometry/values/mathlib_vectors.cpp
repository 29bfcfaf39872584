/*
 * Provides small vector operations and the tolerance tests built on them. Operands are loaded by
 * value and results stored at the end in the two-operand routines, while VNORM and VMULT work
 * directly on the caller's vector. REQTOL is the common comparison: LVEQ applies it to each
 * component, whereas PTSAME uses a fixed distance.
 */
#include "geometry/values/mathlib_vectors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/values/mathlib_arith.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using mathlib::load;
using mathlib::store;
using mathlib::Vec3;

namespace {

constexpr float kLeastComponent = 1e-10F;
constexpr double kLeastSquares = 1e-10;  // a length of 1e-5
constexpr double kLeastAngleLength = 1e-5;
constexpr float kRelativeTolerance = 1e-5F;
constexpr float kSamePointDistance = 1.0F;  // millimetres

}  // namespace

void VUNIT(std::span<float, 3> v, int32_t i) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VUNIT");
    store(v, {0.0F, 0.0F, 0.0F});
    if (i >= 1 && i <= 3) v[static_cast<std::size_t>(i - 1)] = 1.0F;
}

void VSUB3(std::span<float, 3> c, std::span<const float, 3> a, std::span<const float, 3> b) {
    store(c, mathlib::subtract(load(a), load(b)));
}

void VSUM(std::span<float, 3> c, std::span<const float, 3> a, std::span<const float, 3> b) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VSUM");
    store(c, mathlib::add(load(a), load(b)));
}

void VMULT(std::span<float, 3> v, float s) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VMULT");
    for (float& x : v) x *= s;
}

float VDOT(std::span<const float, 3> a, std::span<const float, 3> b) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VDOT");
    return mathlib::dot(load(a), load(b));
}

float VLEN(std::span<const float, 3> v) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VLEN");
    return static_cast<float>(mathlib::length(load(v)));
}

float PTDIST(std::span<const float, 3> a, std::span<const float, 3> b) {
    return static_cast<float>(mathlib::length(mathlib::subtract(load(a), load(b))));
}

void VCROSS(std::span<float, 3> c, std::span<const float, 3> a, std::span<const float, 3> b) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VCROSS");
    store(c, mathlib::cross(load(a), load(b)));
}

void VNORM(std::span<float, 3> v, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VNORM");
    ierr = 0;
    double squares = 0.0;
    for (float& x : v) {
        // Cleaning happens before the length test, so v can change even when ierr is 1. A
        // component this small adds less than 1e-20 to the sum, far below the limit of 1e-10.
        if (std::abs(x) < kLeastComponent) x = 0.0F;
        squares += static_cast<double>(x) * x;
    }
    // Also false for a NaN, which is then reported rather than spread.
    if (!(squares >= kLeastSquares)) {
        ierr = 1;
        return;
    }
    // The smallest accepted length is 1e-5, so the division cannot meet zero. A vector (3e-6,
    // 4e-6, 0) sums to 2.5e-11 and has already been refused.
    const double size = std::sqrt(squares);
    for (float& x : v) x = static_cast<float>(x / size);
}

void VANGLE(std::span<const float, 3> a, std::span<const float, 3> b, float& angle, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VANGLE");
    const double la = mathlib::length(load(a));
    const double lb = mathlib::length(load(b));
    if (!(la > kLeastAngleLength && lb > kLeastAngleLength)) {
        ierr = 1;
        return;
    }
    ierr = 0;
    // The half-angle form keeps its accuracy near 0 and pi.
    double diff = 0.0;
    double sum = 0.0;
    // For unit vectors the difference has length 2 sin(angle/2) and the sum 2 cos(angle/2). At a
    // right angle both squares come to 2, atan2 gives pi/4 and doubling gives pi/2.
    for (std::size_t i = 0; i < 3; ++i) {
        const double ua = a[i] / la;
        const double ub = b[i] / lb;
        diff += (ua - ub) * (ua - ub);
        sum += (ua + ub) * (ua + ub);
    }
    angle = static_cast<float>(2.0 * std::atan2(std::sqrt(diff), std::sqrt(sum)));
}

void VNAXIS(std::span<const float, 3> v, std::span<float, 3> axis) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VNAXIS");
    const float x = v[0];
    const float y = v[1];
    const float z = v[2];
    // Testing x against the larger of the others gives X every tie: (-2,2,1) yields -X. A null
    // vector meets the first test and yields +X.
    const float g = std::max(std::abs(y), std::abs(z));
    Vec3 out{0.0F, 0.0F, 0.0F};
    if (x >= g) {
        out[0] = 1.0F;
    } else if (x <= -g) {
        out[0] = -1.0F;
    } else if (y >= std::abs(z)) {
        out[1] = 1.0F;
    } else if (y <= -std::abs(z)) {
        out[1] = -1.0F;
    } else {
        // |z| exceeds |y| here, so for ordinary numbers z is not 0 and its sign is definite.
        out[2] = z >= 0.0F ? 1.0F : -1.0F;
    }
    store(axis, out);
}

float SACOS(float x) {
    // Rounding can push the cosine of two unit vectors just past 1, where std::acos would return a
    // NaN. A NaN argument passes both tests and stays a NaN.
    if (x < -1.0F) return std::numbers::pi_v<float>;
    if (x > 1.0F) return 0.0F;
    return std::acos(x);
}

float SASIN(float x) {
    if (x < -1.0F) return -std::numbers::pi_v<float> / 2.0F;
    if (x > 1.0F) return std::numbers::pi_v<float> / 2.0F;
    return std::asin(x);
}

bool REQTOL(float a, float b, float tol) {
    // The comparison is strict, so 0 and 0 with tol 0 do not match. With tol 0.001, 1000 and
    // 1000.015 do, because the relative part allows 0.02. A NaN matches nothing.
    return std::abs(a - b) < std::max(kRelativeTolerance * (std::abs(a) + std::abs(b)), std::abs(tol));
}

// Not transitive: points at 0, 0.6 and 1.2 on a line match their neighbours, but the outer two do
// not match.
bool PTSAME(std::span<const float, 3> a, std::span<const float, 3> b) { return PTDIST(a, b) < kSamePointDistance; }

bool LVEQ(std::span<const float, 3> a, std::span<const float, 3> b, float tol) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/LVEQ");
    // The relative part follows each coordinate's own size, so the test loosens away from the
    // origin: near 10000 it allows about 0.2 however small tol is.
    return REQTOL(a[0], b[0], tol) && REQTOL(a[1], b[1], tol) && REQTOL(a[2], b[2], tol);
}

}  // namespace krv
