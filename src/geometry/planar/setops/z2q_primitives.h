#pragma once
// The small routines that classify and measure spans: the quadrant of a
// direction, the angles and quadrant of an arc of one quadrant, the
// axis-extreme points inside an arc, the bulge of an arc, a line's equation
// and three distances. With the assertion level above 0 each first checks its
// inputs under its own name.
// Implemented in z2q_primitives.cpp.
#include <cstdint>

namespace krv {

// The quadrant 1 to 4 of the direction; one on an axis belongs to the
// quadrant that ends there (dir below 1) or begins there.
int32_t JQUAD(const double& dx, const double& dy, const int32_t& dir);
// The angle clamped into the quadrant's range.
double ADJANG(const double& angle, const int32_t& quad);
// Start and end angles and the quadrant of an arc within one quadrant,
// continuous across the line at pi.
void ARCPAR(const double& x1, const double& y1, const double& x2, const double& y2, const double& cx,
            const double& cy, double& a1, double& a2, int32_t& quad);
// The axis-extreme points strictly inside the arc from P1 to P2 of bulge b,
// in order along it; the end may be moved onto the last of them by at most
// linearTolerance / 10.
void ASPLIT(const double& b, const double& x1, const double& y1, double& x2, double& y2, const double& cx,
            const double& cy, int32_t& n, double (&xs)[4], double (&ys)[4]);
// The bulge of the (minor) arc from P1 to P2 about C.
double CALCT(const double& x1, const double& y1, const double& x2, const double& y2, const double& cx,
             const double& cy);
// Distance from P to the circle of centre C and squared radius r2.
double CIRDIS(const double& px, const double& py, const double& cx, const double& cy, const double& r2);
// a x + b y + c = 0 through P1 and P2, (a, b) the unit normal to the left.
void EQULIN(const double& x1, const double& y1, const double& x2, const double& y2, double& a, double& b,
            double& c);
// Distance from P to the line through P1 and P2 (to P1 when they coincide).
double LINDIS(const double& px, const double& py, const double& x1, const double& y1, const double& x2,
              const double& y2);
void RADSQ(const double& x1, const double& y1, const double& x2, const double& y2, double& r2);
void XYMIMA(const double& a, const double& b, double& min, double& max);

}  // namespace krv
