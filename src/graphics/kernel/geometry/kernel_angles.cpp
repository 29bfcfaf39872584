// Line intersections, direction angles and half-angle rotations.
#include <algorithm>
#include <cmath>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

// Intersects infinite lines, turns directions into degrees and finds half-angle rotations, without
// state between calls. The intersection weighs P1 and P2 by their signed distances from line
// P3-P4, so the crossing may lie outside both segments.
int32_t GKLNLN(const KernelPoint& p1, const KernelPoint& p2, const KernelPoint& p3, const KernelPoint& p4,
               KernelPoint& out) {
    const float ux = p4[0] - p3[0];
    const float uy = p4[1] - p3[1];
    const float length = std::sqrt(ux * ux + uy * uy);
    if (length == 0.0f) {
        out = p4;
        return kKernelFalse;
    }
    const float da = (ux * (p1[1] - p3[1]) - uy * (p1[0] - p3[0])) / length;
    const float db = (ux * (p2[1] - p3[1]) - uy * (p2[0] - p3[0])) / length;
    const float m = std::max({std::fabs(da), std::fabs(db), length});
    const KernelPoint mean{(p1[0] + p2[0] + p3[0] + p4[0]) / 4.0f, (p1[1] + p2[1] + p3[1] + p4[1]) / 4.0f};
    // Coincident lines must be caught before the parallel test, which they would also meet; they
    // answer true with the mean of the four points.
    if (std::fabs(da) < m * 1e-10f && std::fabs(db) < m * 1e-10f) {
        out = mean;
        return kKernelTrue;
    }
    if (std::fabs(da - db) < m * 1e-10f) {
        out = mean;
        return kKernelFalse;
    }
    const KernelPoint r{(da * p2[0] - db * p1[0]) / (da - db), (da * p2[1] - db * p1[1]) / (da - db)};
    out = r;
    return kKernelTrue;
}

float GKVANG(float s, float c) {
    if (std::fabs(s) < 1e-35f && std::fabs(c) < 1e-35f) return 0.0f;
    const float angle = std::atan2(s, c) * 57.29578f;
    // On an axis the angle is exact, whatever rounding atan2 brought.
    if (std::fabs(static_cast<double>(s) * c) < 1e-35) return 90.0f * std::round(angle / 90.0f);
    return angle;
}

void GKHALF(const KernelPoint& a, const KernelPoint& b, float& c, float& s, float& x, float& y) {
    const float dot = a[0] * b[0] + a[1] * b[1];
    const float cross = a[0] * b[1] - a[1] * b[0];
    float cc = 0.0f;
    float ss = 0.0f;
    // Dividing by the larger of cosine and sine keeps the divisor at about 0.707 or more. Opposite
    // vectors give s = 1 and c = 0, a quarter turn.
    if (dot >= 0.0f) {
        cc = std::sqrt((dot + 1.0f) / 2.0f);
        ss = cross / 2.0f / cc;
    } else {
        ss = std::sqrt((1.0f - dot) / 2.0f);
        if (cross < 0.0f) ss = -ss;
        cc = cross / 2.0f / ss;
    }
    const float a1 = a[0];
    const float a2 = a[1];
    c = cc;
    s = ss;
    // This is a turned by the half angle, its second coordinate in x and its first in y.
    x = ss * a1 + cc * a2;
    y = cc * a1 - ss * a2;
}

}  // namespace krv
