#include "geometry/values/poly_line_segment_pair.h"

#include <algorithm>
#include <cmath>

namespace {

// True when segments AB and CD, which are not neighbours, cross, touch or
// overlap.
bool segments_meet(const D2_Point& A, const D2_Point& B, const D2_Point& C, const D2_Point& D) {
    const D2_Vector a = C - A;
    const D2_Vector b = D - A;
    const D2_Vector c = C - B;
    const D2_Vector d = D - B;
    const double g = cross(c, a);
    const double l = cross(d, b);
    if (g * l > 0.0) return false;  // C and D strictly on one side of AB
    const double m = cross(b, a);
    const double t = cross(d, c);
    if (m * t > 0.0) return false;  // A and B strictly on one side of CD
    const double tolerance = 1e-6 * std::max({dot(a, a), dot(b, b), dot(c, c), dot(d, d)});
    if (std::abs(m) > tolerance || std::abs(t) > tolerance || std::abs(g) > tolerance || std::abs(l) > tolerance)
        return true;
    // Collinear: apart only when both ends of CD lie beyond B.
    return dot(a, d) <= 0.0 || dot(b, c) <= 0.0;
}

}  // namespace

bool segmentPairMeets(const D2_Point& A, const D2_Point& B, const D2_Point& C, const D2_Point& D, bool neighbours) {
    if (!neighbours) return segments_meet(A, B, C, D);
    const D2_Vector u = B - A;
    const D2_Vector v = D - C;
    return cross(u, v) == 0.0 && dot(u, v) < 0.0;
}
