#pragma once
// The geometric routines that the intersection, cutting and merging steps
// share: distances between points, segments, circles and arcs, feet of
// perpendiculars, box tests, the circle of a bulged span and the geometry
// tolerance. g below is the work area's geometryTolerance.
// Implemented in z2q_geometry.cpp.
#include <cstdint>

namespace krv {

struct Z2QPoint {
    double x = 0.0;
    double y = 0.0;
};
struct Z2QCircle {
    double r = 0.0;
    Z2QPoint o;
};
// Start point, bulge (tan of a quarter of the included angle, positive
// counter-clockwise) and end point.
struct Z2QBulgedSpan {
    double x1 = 0.0, y1 = 0.0, bulge = 0.0, x2 = 0.0, y2 = 0.0;
};

// Distance; exactly 0 for points within g on both axes.
double DISTPP(const Z2QPoint& p, const Z2QPoint& q);
// Signed distance of P from the line A->B, positive on the left.
double DNRMPS(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b);
// Distance from P to the segment A->B.
double DISTPS(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b);
// Distance from P to an arc of one quadrant from A to B on the circle.
double DISTPQ(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b, const Z2QCircle& c);
double DISTPC(const Z2QPoint& p, const Z2QCircle& c);
double DISTPA(const Z2QPoint& p, const Z2QBulgedSpan& span);
// The foot of the perpendicular from P on the line A->B.
void CLOSP(const Z2QPoint& a, const Z2QPoint& b, const Z2QPoint& p, Z2QPoint& q);
// The point of the circle nearest P; errorWord 835 (Q not set) when P is at the centre.
void CLOCP(const Z2QCircle& c, const Z2QPoint& p, Z2QPoint& q);
// The circle of a bulged span; error 836 for a span too nearly straight.
void CONVAC(const Z2QBulgedSpan& span, Z2QCircle& c, int32_t& error);
// The bulge of the arc from P1 to P2 about C; a degenerate triangle sets errorWord2 to 836.
double BPPC(const Z2QPoint& p1, const Z2QPoint& p2, const Z2QPoint& c);
// g = 1e-8 x scale.
void INIG2D(const double& scale);
// The line of A->B against the whole circle: flag -1 when they miss.
void INTSC(const Z2QPoint& a, const Z2QPoint& b, const Z2QCircle& c, Z2QPoint& p1, Z2QPoint& p2, int32_t& flag);
// The two lines; flag -1 when parallel.
void INTSS(const Z2QPoint& a1, const Z2QPoint& b1, const Z2QPoint& a2, const Z2QPoint& b2, Z2QPoint& p,
           int32_t& flag);
// The boxes of the two point pairs, widened by t, overlap (strictly).
bool LAPBOX(const Z2QPoint& a1, const Z2QPoint& b1, const Z2QPoint& a2, const Z2QPoint& b2, const double& t);
// P in the closed box of A and B.
bool PINBOX(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b);
// P in the box of A and B widened by t with rounded corners.
bool PINBXT(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b, const double& t);
bool PONSTR(const Z2QPoint& p, const Z2QPoint& a, const Z2QPoint& b);
bool PONARC(const Z2QPoint& p, const Z2QBulgedSpan& span);
bool PTARC(const Z2QPoint& p, const Z2QBulgedSpan& span);

}  // namespace krv
