/*
 * Builds, combines, inverts and applies placements made of an optional rotation matrix and a
 * shift. A missing matrix stands for the identity, so methods branch on rotation_ or go through
 * rotation(), and those that write matrix elements call ensureRotation first. The setFrom methods
 * check their directions and hand three axes to setFrame; the mapping methods join two such frames
 * through inverse and operator*. Moving a plane also rests on inverseInto, which reports a
 * singular matrix.
 */
#include "geometry/values/d3_transform.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "geometry/values/axis_turn.h"

D3_Transform::D3_Transform(const D3_Matrix& rotation, const D3_Vector& shift) : shift_(shift) {
    if (!rotation.isIdentity()) rotation_ = rotation;
}

D3_Transform::D3_Transform(const std::vector<double>& twelve) {
    if (twelve.size() < 12) {
        throw std::invalid_argument("D3_Transform: twelve numbers (rotation in column order, shift) are needed");
    }
    const D3_Matrix rotation(twelve);  // reads the first nine
    if (!rotation.isIdentity()) rotation_ = rotation;
    shift_.set(twelve[9], twelve[10], twelve[11]);
}

void D3_Transform::asVector(std::vector<double>& out) const {
    out = rotation().asVector();
    out.insert(out.end(), {shift_.x(), shift_.y(), shift_.z()});
}

void D3_Transform::setIdentity() {
    rotation_.reset();
    shift_ = {};
}

bool D3_Transform::operator==(const D3_Transform& b) const {
    return shift_ == b.shift_ && rotation() == b.rotation();
}

bool D3_Transform::isOrthogonal(double tolerance) const {
    return !rotation_ || rotation_->isOrthonormal(tolerance);
}

double D3_Transform::determinant() const { return rotation_ ? rotation_->determinant() : 1.0; }

bool D3_Transform::isFinite() const {
    const auto finite = [](double d) { return std::isfinite(d); };
    if (!finite(shift_.x()) || !finite(shift_.y()) || !finite(shift_.z())) return false;
    if (!rotation_) return true;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!finite((*rotation_)(row, column))) return false;
        }
    }
    return true;
}

D3_Point D3_Transform::apply(const D3_Point& p) const {
    if (!rotation_) return p + shift_;
    return (*rotation_ * p.asVector()).asPoint() + shift_;
}

D3_Vector D3_Transform::applyToVector(const D3_Vector& v) const { return rotation_ ? *rotation_ * v : v; }

bool D3_Transform::applyToPlane(D3_Plane& plane) const {
    D3_Transform back;
    if (!inverseInto(back)) return false;
    // With p = Q p' + t' the plane n.p + d = 0 becomes (n Q).p' + d + n.t' = 0.
    const D3_Vector normal = plane.normal() * back.rotation();
    // The shift of the inverse enters through the old normal. For a shift of (0, 0, 5) and the
    // plane z = 0, back.shift_ is (0, 0, -5) and d becomes -5, which is the plane z = 5.
    const double d = plane.d() + plane.normal().dot(back.shift_);
    const double size = normal.length();
    if (size == 0.0) return false;
    // set makes the normal a unit vector but stores d as given, so d has to be divided by the same
    // length here.
    plane.set(normal / size, d / size);
    return true;
}

D3_Limits D3_Transform::applyToLimits(const D3_Limits& box) const {
    // The corners of the empty box would map to a box around everything.
    if (box.isEmpty()) return box;
    D3_Limits out;
    for (int i = 0; i < 8; ++i) out.add(apply(box.corner(i / 4, (i / 2) % 2, i % 2)));
    return out;
}

D3_Transform D3_Transform::operator*(const D3_Transform& b) const {
    D3_Transform r;
    // this(b(p)) is R (Rb p + sb) + s, so b's shift is turned by this rotation before the own
    // shift is added.
    r.shift_ = applyToVector(b.shift_) + shift_;
    if (rotation_ && b.rotation_) {
        r.rotation_ = *rotation_ * *b.rotation_;
    } else if (rotation_) {
        r.rotation_ = rotation_;
    } else {
        r.rotation_ = b.rotation_;
    }
    return r;
}

bool D3_Transform::inverseInto(D3_Transform& out) const {
    if (!rotation_) {
        out.rotation_.reset();
        out.shift_ = -shift_;
        return true;
    }
    // out may be this transform: the shift is read before it is replaced.
    if (!rotation_->inverseInto(out.ensureRotation())) return false;
    // Solving p' = R p + s for p gives R^-1 p' - R^-1 s, so this step needs the inverse matrix
    // already stored in out.
    out.shift_ = -(*out.rotation_ * shift_);
    return true;
}

D3_Transform D3_Transform::inverse() const {
    D3_Transform r;
    if (!inverseInto(r)) return {};
    return r;
}

void D3_Transform::turn(int axis, double degrees) {
    const AxisTurn t = axis_turn(axis, degrees);
    D3_Matrix& m = ensureRotation();
    // A turn after this transform multiplies from the left, which mixes two rows of the matrix,
    // column by column; the shift has to go through the same turn.
    for (int k = 0; k < 3; ++k) turn_pair(m.element(t.first, k), m.element(t.second, k), t);
    turn_pair(shift_[t.first], shift_[t.second], t);
}

void D3_Transform::rotate(double ax, double ay, double az) {
    // Skipping zero keeps a transform without a matrix free of one, since turn always creates it.
    if (ax != 0.0) rotateX(ax);
    if (ay != 0.0) rotateY(ay);
    if (az != 0.0) rotateZ(az);
}

void D3_Transform::setZDirection(const D3_Vector& direction) {
    const D3_Vector u = direction.unit();
    const double s = std::sqrt(u.x() * u.x() + u.y() * u.y());
    // The rows are the directions that end up on X, Y and Z. For (0, 3, 4), u is (0, 0.6, 0.8), s
    // is 0.6, row1 is (-1, 0, 0) and row0 is (0, 0.8, -0.6). A vertical direction gives s = 0, and
    // Y stands in to avoid the division.
    const D3_Vector row1 = s > 0.0 ? D3_Vector(-u.y() / s, u.x() / s, 0.0) : D3_YAxis;
    const D3_Vector row0(u.z() * row1.y(), -u.z() * row1.x(), -s);  // row1 x u
    D3_Matrix& m = ensureRotation();
    for (int j = 0; j < 3; ++j) {
        m.element(0, j) = row0[j];
        m.element(1, j) = row1[j];
        m.element(2, j) = u[j];
    }
}

bool D3_Transform::setFromOriginAndDirection(const D3_Point& origin, const D3_Vector& direction) {
    const D3_Vector x = direction.unit();
    if (x.isZero()) return false;
    D3_Vector z(-x.y(), x.x(), 0.0);
    // Z is kept horizontal; a vertical direction leaves nothing horizontal to build it from, so X
    // serves. For +Z the frame is x = (0, 0, 1), y = (0, -1, 0), z = (1, 0, 0).
    z = z.isZero() ? D3_XAxis : z.unit();
    setFrame(origin, x, z.cross(x), z);
    return true;
}

bool D3_Transform::setFromOriginAndAxes(const D3_Point& origin, const D3_Vector& first, const D3_Vector& second) {
    const D3_Vector z = first.cross(second).unit();
    if (z.isZero()) return false;
    const D3_Vector x = first.unit();
    // second only fixes the plane and the side of Z. Y is made anew, so skew directions still give
    // a right-angled frame: (2, 0, 0) and (1, 1, 0) give the axes X, Y and Z.
    setFrame(origin, x, z.cross(x), z);
    return true;
}

bool D3_Transform::setMapping(const D3_Point& origin_a, const D3_Point& origin_b, const D3_Vector& direction_a,
                              const D3_Vector& direction_b) {
    // Both frames are built in locals, so a failure of either leaves this transform alone. The
    // inverse of a takes frame A to the world axes, and b carries those onto frame B.
    D3_Transform a;
    D3_Transform b;
    if (!a.setFromOriginAndDirection(origin_a, direction_a) || !b.setFromOriginAndDirection(origin_b, direction_b)) {
        return false;
    }
    *this = b * a.inverse();
    return true;
}

bool D3_Transform::setMappingByAxes(const D3_Point& origin_a, const D3_Point& origin_b, const D3_Vector& first_a,
                                    const D3_Vector& first_b, const D3_Vector& second_a, const D3_Vector& second_b) {
    D3_Transform a;
    D3_Transform b;
    if (!a.setFromOriginAndAxes(origin_a, first_a, second_a) || !b.setFromOriginAndAxes(origin_b, first_b, second_b)) {
        return false;
    }
    *this = b * a.inverse();
    return true;
}

D3_Matrix& D3_Transform::ensureRotation() {
    if (!rotation_) rotation_.emplace();
    return *rotation_;
}

void D3_Transform::setFrame(const D3_Point& origin, const D3_Vector& x, const D3_Vector& y, const D3_Vector& z) {
    D3_Matrix& m = ensureRotation();
    for (int i = 0; i < 3; ++i) {
        m.element(i, 0) = x[i];
        m.element(i, 1) = y[i];
        m.element(i, 2) = z[i];
    }
    shift_ = origin.asVector();
}

void D3_Transform::print(std::ostream& os) const {
    os << "D3_Transform[\n";
    if (rotation_) {
        for (int i = 0; i < 3; ++i) os << (*rotation_)(i, 0) << " " << (*rotation_)(i, 1) << " " << (*rotation_)(i, 2) << "\n";
    } else {
        os << "No rotation\n";
    }
    os << shift_.x() << " " << shift_.y() << " " << shift_.z() << "]";
}

std::ostream& operator<<(std::ostream& os, const D3_Transform& t) {
    t.print(os);
    return os;
}
