/*
 * Turns directions into 3x3 axis frames and converts between such frames and angle triples. The
 * frame routines fix one axis, normally take a second from a cross product and complete the frame
 * with another, so the operand order decides the handedness. Results are built in a local matrix
 * and stored last, so a failing DIRMAT or ORNMAT leaves the caller's matrix alone. GTORI1 composes
 * rotations from SINCOS values and PTORI1 reads the same element layout back, so the two must
 * change together.
 */
#include "geometry/values/mathlib_orientations.h"

#include <cmath>

#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using mathlib::column;
using mathlib::cross;
using mathlib::kDegreesPerRadian;
using mathlib::load;
using mathlib::Mat3;
using mathlib::normalise;
using mathlib::set_column;
using mathlib::store;
using mathlib::Vec3;

namespace {

constexpr double kPi = 3.1415927;
constexpr float kAxisTolerance = 1e-5F;      // a direction along an axis (CSRTAX)
constexpr double kParallelCross = 5e-6;      // z x ref no longer than this (ORNMAT)
constexpr int32_t kParallelError = 204;
constexpr double kGimbalTolerance = 1e-6;    // PTORI1
constexpr float kExactAngleTolerance = 0.0001F;  // SINCOS

constexpr Vec3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Element (i, j) of a column-order matrix, i and j from 1.
float at(const Mat3& m, int i, int j) { return m[static_cast<std::size_t>(3 * (j - 1) + (i - 1))]; }

// atan2 (y, x), or 0 when both are too small to give a direction.
double angle_of(double y, double x) {
    if (std::abs(y) < kGimbalTolerance && std::abs(x) < kGimbalTolerance) return 0.0;
    return std::atan2(y, x);
}

// Folds once, and only from above. The atan2 results already lie within -180 to 180; the value
// that needs folding is the 270 that PTORI1 forms for Y at -90.
float to_degrees_in_range(double radians) {
    float degrees = static_cast<float>(radians * kDegreesPerRadian);
    if (degrees > 180.0F) degrees -= 360.0F;
    return degrees;
}

}  // namespace

void ORTHOG(std::span<float, 9> m, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/ORTHOG");
    ierr = 0;
    const Mat3 given = load(m);
    Vec3 x = column(given, 0);
    if (!normalise(x)) {
        x = kAxes[0];
        ierr = 1;
    }
    Vec3 y = column(given, 1);
    if (!normalise(y)) {
        y = kAxes[1];
        ierr = 1;
    }
    // Z is settled before Y, which is later rebuilt as Z x X and so loses any part along X. X
    // (2,0,0) with Y (1,1,0) gives Z (0,0,1) and Y (0,1,0).
    Vec3 z = cross(x, y);
    if (!normalise(z)) {
        ierr = 1;
        // X and Y were parallel, so a principal axis replaces Y. X cannot lie along both the Y and
        // the X axis, so the second attempt works where the first fails.
        z = cross(x, kAxes[1]);
        if (!normalise(z)) {
            z = cross(x, kAxes[0]);
            normalise(z);
        }
    }
    Mat3 out;
    set_column(out, 0, x);
    set_column(out, 1, cross(z, x));
    set_column(out, 2, z);
    store(m, out);
}

void DIRMAT(std::span<float, 9> m, std::span<const float, 3> d, int32_t& ierr) {
    ierr = 1;
    Vec3 z = load(d);
    if (!normalise(z)) return;
    // The first principal axis not parallel to Z supplies X. For d along (0,0,1) that is the X
    // axis, giving X (0,1,0) and Y (-1,0,0) rather than the identity.
    for (const Vec3& axis : kAxes) {
        Vec3 x = cross(z, axis);
        if (normalise(x)) {
            Mat3 out;
            set_column(out, 0, x);
            set_column(out, 1, cross(z, x));
            set_column(out, 2, z);
            store(m, out);
            ierr = 0;
            return;
        }
    }
}

void CSRTAX(std::span<float, 9> m, std::span<float, 3> d, int32_t iax) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/CSRTAX");
    Mat3 out = mathlib::kIdentity;
    store(m, out);
    if (iax == 0 || iax < -3 || iax > 3) return;
    const int k = (iax < 0 ? -iax : iax) - 1;
    // The cyclic successors of k, for which k x next = last in a right-handed frame; k = 2 gives 0
    // and 1.
    const int next = (k + 1) % 3;
    const int last = (k + 2) % 3;
    int32_t ignored = 0;
    VNORM(d, ignored);
    const Vec3 direction = load(d);
    set_column(out, k, direction);
    Vec3 axis = kAxes[k];
    if (iax < 0) axis = mathlib::negate(axis);
    const float along = mathlib::dot(axis, direction);
    // 1 - cos stays below 1e-5 up to about 0.26 degrees. Within that the direction counts as lying
    // on the axis and the other two columns stay principal axes.
    if (std::abs(std::abs(along) - 1.0F) >= kAxisTolerance) {
        Vec3 second = cross(direction, axis);
        normalise(second);
        Vec3 third = cross(direction, second);
        normalise(third);
        set_column(out, next, second);
        set_column(out, last, third);
    } else if (along < 0.0F) {
        // With iax 3 and d (0,0,-1), column Z is reversed. Reversing X as well, to (-1,0,0), keeps
        // the frame right-handed.
        set_column(out, next, mathlib::negate(column(out, next)));
    }
    store(m, out);
}

void ORNMAT(std::span<const float, 3> z, std::span<const float, 3> ref, std::span<float, 9> m, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/ORNMAT");
    ierr = 0;
    const Vec3 zaxis = load(z);
    Vec3 q = cross(zaxis, load(ref));
    const double size = mathlib::length(q);
    // Also refuses a NaN, which has no direction to offer.
    if (!(size > kParallelCross)) {
        ierr = kParallelError;
        return;
    }
    for (float& e : q) e = static_cast<float>(e / size);
    Mat3 out;
    // Z is stored as given and Y inherits its length, so z must arrive as a unit vector. Y is the
    // part of ref square to z: z (0,0,1) and ref (0,1,0) give q (-1,0,0), X (1,0,0), Y (0,1,0).
    set_column(out, 0, mathlib::negate(q));
    set_column(out, 1, cross(q, zaxis));
    set_column(out, 2, zaxis);
    store(m, out);
}

void PTORI1(std::span<const float, 9> m, std::span<float, 3> angles) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/PTORI1");
    const Mat3 r = load(m);
    double ax = 0.0;
    double ay = 0.0;
    double az = 0.0;
    const double m31 = at(r, 3, 1);
    // Element (3,1) is minus the sine of the Y angle. Within 1e-6 of +-1, about 0.08 degrees from
    // +-90, the elements used for X and Z fade towards 0.
    if (std::abs(1.0 - std::abs(m31)) >= kGimbalTolerance) {
        ax = angle_of(at(r, 3, 2), at(r, 3, 3));
        az = angle_of(at(r, 2, 1), at(r, 1, 1));
        if (std::abs(m31) >= kGimbalTolerance) {
            const double m11 = at(r, 1, 1);
            const double m21 = at(r, 2, 1);
            ay = std::atan2(-m31, std::sqrt(m11 * m11 + m21 * m21));
        }
    } else {
        // Y at +-90: X and Z turn about the same axis, and Z takes it all.
        ay = (m31 + 2.0) * kPi / 2.0;
        // With X taken as 0, the second column of Rz Ry Rx is (-sin, cos, 0) of the Z angle.
        az = angle_of(-at(r, 1, 2), at(r, 2, 2));
    }
    store(angles, {to_degrees_in_range(ax), to_degrees_in_range(ay), to_degrees_in_range(az)});
}

void GTORI1(std::span<float, 9> m, std::span<const float, 3> angles) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/GTORI1");
    float s[3];
    float c[3];
    for (std::size_t i = 0; i < 3; ++i) SINCOS(angles[i], s[i], c[i]);
    // Each group of three is a column, not a row. The nesting of the products below turns about X
    // first and Z last.
    const Mat3 rx{1, 0, 0, 0, c[0], s[0], 0, -s[0], c[0]};
    const Mat3 ry{c[1], 0, -s[1], 0, 1, 0, s[1], 0, c[1]};
    const Mat3 rz{c[2], s[2], 0, -s[2], c[2], 0, 0, 0, 1};
    store(m, mathlib::multiply(rz, mathlib::multiply(ry, rx)));
}

void SINCOS(float a, float& s, float& c) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/SINCOS");
    s = 0.0F;
    c = 1.0F;
    // REQTOL widens the window with size: 0.0001 degrees at 0, but about 0.0018 at 90 and 0.0036
    // at 180.
    if (REQTOL(a, 0.0F, kExactAngleTolerance)) return;
    if (REQTOL(std::abs(a), 90.0F, kExactAngleTolerance)) {
        c = 0.0F;
        s = a >= 0.0F ? 1.0F : -1.0F;
    } else if (REQTOL(std::abs(a), 180.0F, kExactAngleTolerance)) {
        c = -1.0F;
        s = 0.0F;
    } else {
        s = std::sin(a / kDegreesPerRadian);
        c = std::cos(a / kDegreesPerRadian);
    }
}

}  // namespace krv
