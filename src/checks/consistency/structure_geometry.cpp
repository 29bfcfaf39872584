/*
 * Turns the angle tolerance of the representation settings into limits on dot products, and
 * supplies the vector arithmetic that goes with them. structure_limits reads the settings on each
 * call, and the pair tests then work from the returned values alone, so a changed tolerance needs
 * a new call.
 */
#include "checks/consistency/structure_geometry.h"

#include <cmath>
#include <cstdlib>

#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "graphics/drawlist/build/representation_settings.h"

namespace krv::datacon {

namespace {

constexpr float kLimitSlack = 0.00001F;
constexpr int32_t kWholeTurn = 36000;

}  // namespace

bool StructureLimits::perpendicular_pair(const Vector& a, const Vector& b) const {
    return std::abs(dot(a, b)) < perpendicular;
}

bool StructureLimits::parallel_pair(const Vector& a, const Vector& b) const { return dot(a, b) >= parallel; }

StructureLimits structure_limits() {
    const float tolerance = representation_settings().angle_tolerance[0];
    StructureLimits limits;
    // The cosine of a right angle less the arcsine of the tolerance is the tolerance itself, so
    // 0.001 gives a limit of 0.001. The floor matters near zero, where the strict comparison would
    // otherwise reject even exact right angles.
    limits.perpendicular = std::cos(kHalfTurn / 2.0F - SASIN(tolerance));
    if (limits.perpendicular < kLimitSlack) limits.perpendicular = kLimitSlack;
    limits.parallel = std::cos(SASIN(tolerance));
    // A tolerance of 0.001 gives a cosine of about 0.9999995, which is lowered to 0.99999 so that
    // rounding in a dot product does not fail parallel directions.
    if (1.0F - limits.parallel < kLimitSlack) limits.parallel = 1.0F - kLimitSlack;
    return limits;
}

// 9000 with -9000 agrees (sum 0), as does 9000 with 27000 (sum 36000), but 9000 with 9000 does
// not.
bool angles_agree(int32_t sum) { return sum == 0 || std::abs(sum) >= kWholeTurn; }

float dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vector difference(const Vector& a, const Vector& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

float length(const Vector& v) { return std::sqrt(dot(v, v)); }

Vector carried_point(std::span<const float, 12> transform, const Vector& point) {
    Vector carried{};
    TRAVEC(carried, transform, point);
    return carried;
}

Vector carried_direction(std::span<const float, 12> transform, const Vector& direction) {
    Vector carried{};
    // Only the first nine values are passed on, so the last three cannot shift a direction.
    MVMULT(carried, transform.first<9>(), direction);
    return carried;
}

}  // namespace krv::datacon
