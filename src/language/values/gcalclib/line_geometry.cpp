// The two meetings every calculator question comes down to: two lines, and a
// line with a plane.
#include "language/values/gcalclib/calc_reading.h"

namespace krv {

using namespace calc;

void GCLINE(const CalcVector& p1, const CalcVector& d1, const CalcVector& p2, const CalcVector& d2, CalcVector& foot1,
            CalcVector& foot2, float& distance, bool& crossing) {
    const CalcVector n = cross(d1, d2);
    const float a = length(n);
    // For unit directions a is the sine of the angle between the lines; a tiny one would make the
    // divisions below blow up.
    if (a > kParallelTolerance) {
        // With p1 at the origin, d1 (1,0,0), p2 (2,5,3) and d2 (0,1,0), t1 is 2 and t2 is -5: the
        // feet are (2,0,0) and (2,0,3), 3 apart.
        const float t1 = dot(cross(minus(p2, p1), d2), n) / (a * a);
        foot1 = plus(p1, times(t1, d1));
        const float t2 = dot(cross(minus(p1, p2), d1), times(-1.0F, n)) / (a * a);
        foot2 = plus(p2, times(t2, d2));
        distance = length(minus(foot1, foot2));
        crossing = true;
        return;
    }
    foot1 = p1;
    foot2 = p2;
    distance = length(cross(minus(p1, p2), d1));
    crossing = false;
}

void GCLTOP(const CalcVector& line_point, const CalcVector& line_direction, const CalcVector& plane_point,
            const CalcVector& plane_normal, CalcVector& meet, bool& meets) {
    const float a = dot(line_direction, plane_normal);
    if (a > kParallelTolerance || a < -kParallelTolerance) {
        // Dividing by the signed a also serves a line running against the normal: from (0,0,10)
        // along (0,0,-1) to the plane z = 4 it goes -6 / -1 = 6.
        meet = plus(line_point, times(dot(minus(plane_point, line_point), plane_normal) / a, line_direction));
        meets = true;
        return;
    }
    meet = line_point;
    meets = false;
}

}  // namespace krv
