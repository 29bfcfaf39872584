#pragma once
// A rigid placement: a point p maps to R p + shift, a vector v to R v. A
// transform without rotation is common and holds no matrix; the identity may
// be held either way and every test treats the two alike. Only the
// constructors turn an exact identity matrix into no rotation: operations
// that make a matrix keep it even when it comes out as the identity.
// Angles are in degrees.
#include <iosfwd>
#include <optional>
#include <vector>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"

class D3_Transform {
public:
    // No rotation, zero shift.
    D3_Transform() = default;
    D3_Transform(const D3_Matrix& rotation, const D3_Vector& shift);
    // From twelve numbers: the rotation in column order, then the shift; a
    // shorter vector is refused with std::invalid_argument.
    explicit D3_Transform(const std::vector<double>& twelve);

    // The twelve-number form (identity numbers without a rotation).
    void asVector(std::vector<double>& out) const;

    // The rotation, or D3_IdentityMatrix when there is none.
    const D3_Matrix& rotation() const { return rotation_ ? *rotation_ : D3_IdentityMatrix; }
    const D3_Vector& shift() const { return shift_; }
    // Whether a matrix is held (it may still be the identity).
    bool hasRotation() const { return rotation_.has_value(); }

    void setIdentity();
    void translate(const D3_Vector& v) { shift_ += v; }
    bool isRotationIdentity() const { return !rotation_ || rotation_->isIdentity(); }
    bool isIdentity() const { return isRotationIdentity() && shift_.isZero(); }
    // Exact; a missing rotation compares as the identity.
    bool operator==(const D3_Transform& b) const;

    // True without a rotation, else whether the rotation is orthonormal
    // within tolerance (D3_Matrix::isOrthonormal).
    bool isOrthogonal(double tolerance) const;
    // 1 without a rotation.
    double determinant() const;
    // Every element of the rotation and the shift a finite number.
    bool isFinite() const;

    D3_Point apply(const D3_Point& p) const;
    D3_Vector applyToVector(const D3_Vector& v) const;
    // Moves the plane; false, with the plane unchanged, when the rotation is
    // singular or the moved normal comes out zero.
    bool applyToPlane(D3_Plane& plane) const;
    // The box around the eight mapped corners; the empty box stays empty.
    D3_Limits applyToLimits(const D3_Limits& box) const;

    // b first, then this.
    D3_Transform operator*(const D3_Transform& b) const;
    // A singular rotation (determinant exactly 0): inverseInto answers false
    // and leaves out with its shift and a matrix (an identity if it had none);
    // inverse gives the identity transform; invert leaves this unchanged.
    bool inverseInto(D3_Transform& out) const;
    D3_Transform inverse() const;
    bool invert() { return inverseInto(*this); }

    // A further rotation about a world axis through the origin, after this
    // transform: the shift turns with the rotation.
    void rotateX(double degrees) { turn(0, degrees); }
    void rotateY(double degrees) { turn(1, degrees); }
    void rotateZ(double degrees) { turn(2, degrees); }
    // X, then Y, then Z; an angle of exactly 0 is skipped.
    void rotate(double ax, double ay, double az);

    // The rotation that turns direction into +Z; the shift stays.
    void setZDirection(const D3_Vector& direction);
    // The frame at origin with X along direction; false, unchanged, for a
    // zero direction.
    bool setFromOriginAndDirection(const D3_Point& origin, const D3_Vector& direction);
    // The frame at origin with X along first and Z across both; false,
    // unchanged, when the directions are parallel or zero.
    bool setFromOriginAndAxes(const D3_Point& origin, const D3_Vector& first, const D3_Vector& second);
    // The transform that carries frame A onto frame B; false, unchanged, when
    // either frame cannot be made.
    bool setMapping(const D3_Point& origin_a, const D3_Point& origin_b, const D3_Vector& direction_a,
                    const D3_Vector& direction_b);
    bool setMappingByAxes(const D3_Point& origin_a, const D3_Point& origin_b, const D3_Vector& first_a,
                          const D3_Vector& first_b, const D3_Vector& second_a, const D3_Vector& second_b);

    // "D3_Transform[" and a new line; the rotation's rows (numbers separated
    // by blanks) each on a line, or "No rotation" and a new line; then the
    // shift's numbers separated by blanks and "]".
    void print(std::ostream& os) const;

private:
    D3_Matrix& ensureRotation();
    void setFrame(const D3_Point& origin, const D3_Vector& x, const D3_Vector& y, const D3_Vector& z);
    void turn(int axis, double degrees);

    std::optional<D3_Matrix> rotation_;
    D3_Vector shift_;
};

std::ostream& operator<<(std::ostream& os, const D3_Transform& t);
