/*
 * Turns a frame given by its axes into three angles in degrees. The two direction functions build
 * a right-handed set of unit axes, which ofRows lays out as matrix rows for orientationAngles,
 * where the orthonormality test and the trigonometry are. Nothing is appended when the answer is
 * false.
 */
#include "language/objects/geometry/maths/orientation_angles.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

bool ofRows(const D3_Vector& x, const D3_Vector& y, const D3_Vector& z, std::vector<double>& out) {
    D3_Matrix axes;
    const D3_Vector rows[3] = {x, y, z};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) axes.element(row, column) = rows[row][column];
    }
    return orientationAngles(axes, out);
}

}  // namespace

bool orientationAngles(const D3_Matrix& m, std::vector<double>& out) {
    if (!m.isOrthonormal(0.01)) return false;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    if (std::fabs(1.0 - std::fabs(m(0, 2))) <= 1e-6) {
        // Z along world X: alpha and gamma turn about the same axis, so alpha
        // is taken as 0.
        beta = (m(0, 2) + 2.0) * kPi / 2.0;
        gamma = std::atan2(-m(1, 0), m(1, 1));
    } else {
        alpha = std::atan2(m(1, 2), m(2, 2));
        if (std::fabs(m(0, 2)) > 1e-6) beta = std::atan2(-m(0, 2), std::hypot(m(0, 0), m(0, 1)));
        gamma = std::atan2(m(0, 1), m(0, 0));
    }
    for (double angle : {alpha, beta, gamma}) {
        // Only beta from the branch for Z along world X can exceed half a turn: m(0, 2) = 1 gives
        // 270 degrees, stored as -90, while m(0, 2) = -1 gives 90.
        if (angle > kPi) angle -= 2.0 * kPi;
        out.push_back(angle * 57.29577951308232);
    }
    return true;
}

// For world Z the X axis comes out as (0, 1, 0) and the Y axis as (-1, 0, 0), so the angles are 0,
// 0 and 90.
bool orientationOfDirection(const D3_Vector& z, std::vector<double>& out) {
    D3_Vector x = z.cross(D3_XAxis);
    if (x.length() <= 1e-6) x = z.cross(D3_YAxis);
    if (x.length() <= 1e-6) return false;
    x = x.unit();
    const D3_Vector unitZ = z.unit();
    return ofRows(x, unitZ.cross(x).unit(), unitZ, out);
}

bool orientationOfAxes(const D3_Vector& z, const D3_Vector& x, std::vector<double>& out) {
    const D3_Vector unitZ = z.unit();
    const D3_Vector unitX = x.unit();
    if (std::fabs(unitX.dot(unitZ)) > 1e-6) return false;
    return ofRows(unitX, unitZ.cross(unitX).unit(), unitZ, out);
}
