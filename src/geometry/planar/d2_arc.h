#pragma once
// A circular arc in a plane with a sense of travel, from its start angle to
// its end angle about its centre. An arc whose two angles are exactly equal
// is a full circle. Angles are radians in [0, 2 pi) unless a form says
// degrees; the bulge is that of profile spans, positive anticlockwise.
#include <iosfwd>

#include "geometry/planar/d2_circle.h"
#include "geometry/values/d2_point_vector.h"

class D2_FLine;
class D2_Line;

class D2_Arc {
public:
    // The unit circle about the origin, full, anticlockwise.
    D2_Arc() = default;
    // The radius's absolute value is kept; the angles are those of the
    // points seen from the centre.
    D2_Arc(const D2_Point& centre, double radius, const D2_Point& start, const D2_Point& end, bool anticlockwise);
    // From start to end with the bulge; a bulge of exactly 0 is taken as 1.
    D2_Arc(const D2_Point& start, const D2_Point& end, double bulge);

    // The arc from start through middle to end; false, out untouched, for
    // three points in a line.
    static bool throughThreePoints(D2_Arc& out, const D2_Point& start, const D2_Point& middle, const D2_Point& end);
    // x folded into [0, 2 pi]; a negative multiple of 2 pi gives 2 pi.
    static double normaliseAngle(double x);

    const D2_Point& centre() const { return centre_; }
    double radius() const { return radius_; }
    double startAngle() const { return start_; }
    double endAngle() const { return end_; }
    bool isAnticlockwise() const { return anticlockwise_; }

    // 0 for a point within 1e-6 of the centre.
    double angleTo(const D2_Point& p) const;
    double angleToDegrees(const D2_Point& p) const;
    D2_Point pointAtAngle(double radians) const;
    D2_Point pointAtAngleDegrees(double degrees) const;
    D2_Point startPoint() const { return pointAtAngle(start_); }
    D2_Point endPoint() const { return pointAtAngle(end_); }

    bool isFullCircle() const { return start_ == end_; }
    // Positive anticlockwise, negative clockwise; 2 pi for a full circle.
    double sweep() const;
    double sweepDegrees() const;
    // DBL_MAX for a full circle.
    double bulge() const;
    double length() const;
    // From the chord's midpoint to the arc's.
    double height() const;

    bool containsAngle(double radians) const;
    bool containsAngleDegrees(double degrees) const;
    // False for a point within 1e-6 of the centre.
    bool containsPoint(const D2_Point& p) const;
    D2_Point closestPoint(const D2_Point& p) const;
    D2_Point closestPoint() const { return closestPoint(D2_Point()); }
    // On the arc within the tolerance, or within it of an end.
    bool isCloseTo(const D2_Point& p, double tolerance) const;
    // Same sense, and starts, ends and centres each within the tolerance.
    bool isCloseTo(const D2_Arc& other, double tolerance) const;

    // The unit tangent at the angle in the direction of travel.
    D2_Vector tangent(double radians) const;
    D2_Vector tangentDegrees(double degrees) const;

    // These answer for the arc's whole circle: callers test the points
    // they get with containsPoint.
    bool tangentPoint(const D2_Point& p, D2_Point& first) const;
    bool tangentPoint(const D2_Point& p, D2_Point& first, D2_Point& second) const;
    bool intersect(const D2_Arc& other, D2_Point& first, D2_Point& second) const;
    bool intersect(const D2_Line& line, D2_Point& first, D2_Point& second) const;
    bool intersect(const D2_FLine& line, D2_Point& first, D2_Point& second) const;

    bool operator==(const D2_Arc& other) const;
    bool operator!=(const D2_Arc& other) const { return !(*this == other); }

    void translate(const D2_Vector& v) { centre_ += v; }
    void translate(double dx, double dy) { centre_ += D2_Vector(dx, dy); }
    // A turn moves centre, start and end and rebuilds the arc from them; a
    // full circle stays full.
    void rotateRadians(double radians);
    void rotateRadians(double radians, const D2_Point& about);
    void rotate(double degrees);
    void rotate(double degrees, const D2_Point& about);

    void print(std::ostream& os) const;

private:
    D2_Circle circle() const { return D2_Circle(centre_, radius_); }
    void rebuild(const D2_Point& centre, const D2_Point& start, const D2_Point& end);

    D2_Point centre_;
    double radius_ = 1.0;
    double start_ = 0.0;
    double end_ = 0.0;
    bool anticlockwise_ = true;
};

std::ostream& operator<<(std::ostream& os, const D2_Arc& arc);
