/*
 * Sets up a plane's origin and right-handed frame, from two directions or three rotations, and
 * turns that frame into a transform. The axes are unit length and mutually perpendicular, which
 * the distance test in contains() relies on.
 */
#include "language/objects/geometry/maths/mth_oriented_plane.h"

#include <cmath>
#include <ostream>

#include "geometry/values/d3_matrix.h"

mthOrientedPlane::mthOrientedPlane(const D3_Point& origin, const D3_Vector& x, const D3_Vector& y)
    : origin_(origin), xAxis_(), yAxis_(), normal_(), valid_(false) {
    // A plane that is not valid has no axes, so nothing reads a frame from it.
    if (x.isZero() || y.isZero()) return;
    const D3_Vector ux = x.unit();
    const D3_Vector uy = y.unit();
    // Refuses parallel and opposite directions, which fix no normal; the negated form also refuses
    // NaN.
    if (!(std::fabs(std::fabs(ux.dot(uy)) - 1.0) >= 1e-6)) return;
    xAxis_ = ux;
    normal_ = ux.cross(uy).unit();
    // y only chooses the side, and its part along x is dropped: x = (1,0,0) with y = (1,1,0) gives
    // the y axis (0,1,0).
    yAxis_ = normal_.cross(ux).unit();
    valid_ = true;
}

mthOrientedPlane::mthOrientedPlane(const D3_Point& origin, double alpha, double beta, double gamma) {
    setOrigin(origin);
    setOrientation(alpha, beta, gamma);
}

void mthOrientedPlane::setOrientation(double alpha, double beta, double gamma) {
    D3_Transform t;
    t.rotateX(alpha);
    t.rotateY(beta);
    t.rotateZ(gamma);
    const D3_Matrix& r = t.rotation();
    // The columns of the rotation are the turned world axes. transform() writes them back in the
    // same layout, so row and column must stay matched in both.
    xAxis_.set(r(0, 0), r(1, 0), r(2, 0));
    yAxis_.set(r(0, 1), r(1, 1), r(2, 1));
    normal_.set(r(0, 2), r(1, 2), r(2, 2));
    valid_ = true;
}

D3_Transform mthOrientedPlane::transform() const {
    D3_Matrix r;
    const std::array<D3_Vector, 3> columns = axes();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) r.element(row, column) = columns[column][row];
    }
    return D3_Transform(r, origin_.asVector());
}

bool mthOrientedPlane::contains(const D3_Point& p) const { return std::fabs(normal_.dot(p - origin_)) < 1e-6; }

void mthOrientedPlane::print(std::ostream& os) const {
    const char* blanks = "                 ";
    os << "mthOrientedPlane[ " << origin_ << "\n"
       << blanks << xAxis_ << "\n"
       << blanks << yAxis_ << "\n"
       << blanks << normal_ << "\n]";
}

std::ostream& operator<<(std::ostream& os, const mthOrientedPlane& plane) {
    plane.print(os);
    return os;
}
