/*
 * Holds the angle operations kept out of line: ratios, compound assignment, interpolation and
 * printing.
 */
#include "language/objects/geometry/maths/mth_angle.h"

#include <cfloat>
#include <cmath>
#include <ostream>

#include "geometry/values/d2_point_vector.h"

namespace {

bool quotient(double numerator, double denominator, double& out) {
    // An exact test is enough, because sin() and cos() return exact zeros at quarter turns. The
    // sign of the numerator is not kept.
    if (denominator == 0.0) {
        out = DBL_MAX;
        return false;
    }
    out = numerator / denominator;
    return true;
}

}  // namespace

bool mthAngle::tan(double& out) const { return quotient(sin(), cos(), out); }
bool mthAngle::cot(double& out) const { return quotient(cos(), sin(), out); }
bool mthAngle::sec(double& out) const { return quotient(1.0, cos(), out); }
bool mthAngle::cosec(double& out) const { return quotient(1.0, sin(), out); }

bool mthAngle::isMultipleOf(const mthAngle& other) const {
    if (other.degrees_ == 0.0) return false;
    // fmod keeps the sign of the angle, hence the fabs: -720 counts as a multiple of 360.
    return std::fabs(std::fmod(degrees_, other.degrees_)) < 1e-6;
}

mthAngle mthAngle::operator+=(const mthAngle& b) {
    degrees_ += b.degrees_;
    // The cached cosine and sine belong to the old degrees and must be dropped with each change.
    reset();
    return *this;
}

mthAngle mthAngle::operator-=(const mthAngle& b) {
    degrees_ -= b.degrees_;
    reset();
    return *this;
}

mthAngle mthAngle::operator*=(double factor) {
    degrees_ *= factor;
    reset();
    return *this;
}

mthAngle mthAngle::interpolate(const mthAngle& a, const mthAngle& b, double t) {
    // Blends the degrees as held, without taking the shorter way round: halfway from 350 to 10 is
    // 180.
    return {t * b.degrees_ + a.degrees_ * (1.0 - t), Degrees};
}

mthAngle mthAngle::ofVector(const D2_Vector& v) {
    if (v.length() > 1e-6) return {std::atan2(v.y(), v.x()), Radians};
    return {0.0, Degrees};
}

void mthAngle::print(std::ostream& os) const {
    os << "mthAngle[" << degrees_ << ", " << cos_ << ", " << sin_ << "]\n";
}

std::ostream& operator<<(std::ostream& os, const mthAngle& a) {
    a.print(os);
    return os;
}
