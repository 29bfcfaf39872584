/*
 * Guards the value of a shared transform, and prints and sizes the object.
 */
#include "geometry/modeller/gm_transform.h"

#include <cmath>
#include <ostream>

#include "geometry/modeller/gm_value_helpers.h"

namespace {

constexpr double kOrthonormalTolerance = 0.001;

}  // namespace

bool GM_Transform::set(const D3_Transform& t) {
    if (!gm_finite(t.shift())) return false;
    // Written as a negated comparison so that a NaN determinant is refused too. All tests precede
    // the assignment, so a refusal keeps the old value.
    if (!t.isOrthogonal(kOrthonormalTolerance) || !(t.determinant() > 0.0)) return false;
    transform_ = t;
    return true;
}

void GM_Transform::printOn(std::ostream& os) const {
    os << "object " << id() << " is GM_Transform[\n" << transform_ << " references=" << references_ << "\n]";
}

int32_t GM_Transform::memoryUse() const {
    // The matrix's bytes count only when there is a rotation.
    const bool rotated = !transform_.isRotationIdentity();
    return static_cast<int32_t>(sizeof(GM_Transform) + (rotated ? sizeof(D3_Matrix) : 0));
}
