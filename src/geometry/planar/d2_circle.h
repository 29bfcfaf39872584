#pragma once
// A full circle in a plane. Angles at the centre run anticlockwise from the
// positive x axis, in radians unless a form says degrees. A bulge is the
// tangent of a quarter of the signed sweep, as on profile spans.
#include <iosfwd>

#include "geometry/values/d2_limits.h"
#include "geometry/values/d2_point_vector.h"

class D2_FLine;
class D2_Line;

class D2_Circle {
public:
    // Centre (0, 0), radius 1.
    D2_Circle() = default;
    // The radius's absolute value is kept.
    D2_Circle(const D2_Point& centre, double radius);
    D2_Circle(const D2_Point& centre, const D2_Point& on_circle);
    // The circle of the arc from start to end with the bulge; a bulge of
    // exactly 0 is a half circle, as bulge 1.
    D2_Circle(const D2_Point& start, const D2_Point& end, double bulge);

    // False, out untouched, for three points in a line.
    static bool throughThreePoints(D2_Circle& out, const D2_Point& a, const D2_Point& b, const D2_Point& c);

    const D2_Point& centre() const { return centre_; }
    double radius() const { return radius_; }

    // 0 up to 2 pi; 0 for the centre itself.
    double angleTo(const D2_Point& p) const;
    double angleToDegrees(const D2_Point& p) const;
    D2_Point pointAtAngle(double radians) const;
    D2_Point pointAtAngleDegrees(double degrees) const;

    // Positive outside the circle.
    double signedDistance(const D2_Point& p) const;
    bool isOn(const D2_Point& p, double tolerance) const;
    // The circle itself counts as inside.
    bool contains(const D2_Point& p) const;
    // Whether the other circle's point farthest from this centre is inside.
    bool containsCircle(const D2_Circle& other) const;

    // The foot of the perpendicular from the centre on the line's carrier,
    // whatever the line's extent.
    D2_Point footOnLine(const D2_Line& line) const;
    D2_Point footOnLine(const D2_FLine& line) const;

    // Where the carrier line or the other circle meets this one; a tangent
    // gives its point twice. False, outs untouched, when they do not meet;
    // circles meet only when neither contains the other.
    bool intersect(const D2_Line& line, D2_Point& first, D2_Point& second) const;
    bool intersect(const D2_FLine& line, D2_Point& first, D2_Point& second) const;
    bool intersect(const D2_Circle& other, D2_Point& first, D2_Point& second) const;

    // The contact points of the two tangents from p: the first turned
    // clockwise from the direction of p, the second anticlockwise. False,
    // outs untouched, for a point inside, on or within 1e-6 of the circle.
    bool tangentPoint(const D2_Point& p, D2_Point& first) const;
    bool tangentPoint(const D2_Point& p, D2_Point& first, D2_Point& second) const;

    D2_Limits limits() const;

    bool operator==(const D2_Circle&) const = default;

    void setCentre(const D2_Point& centre) { centre_ = centre; }
    void setCentre(double x, double y) { centre_.set(x, y); }
    void translate(const D2_Vector& v) { centre_ += v; }
    // Rotations and reflections move the centre alone.
    void rotate(double degrees) { centre_.rotate(degrees); }
    void rotate(double degrees, const D2_Point& about) { centre_.rotate(degrees, about); }
    void rotateRadians(double radians) { centre_.rotateRadians(radians); }
    void rotateRadians(double radians, const D2_Point& about) { centre_.rotateRadians(radians, about); }
    void mirrorX() { centre_.mirrorX(); }
    void mirrorY() { centre_.mirrorY(); }
    void mirrorX(const D2_Point& p) { centre_.mirrorX(p); }
    void mirrorY(const D2_Point& p) { centre_.mirrorY(p); }
    // Scales the centre and multiplies the radius by f.
    void scale(double f);
    void scale(double f, const D2_Point& about);

    // "D2_Circle [ centre: (x,y)" and "radius:" on the next line.
    void print(std::ostream& os) const;

private:
    D2_Point centre_;
    double radius_ = 1.0;
};

std::ostream& operator<<(std::ostream& os, const D2_Circle& circle);

namespace d2_bulge {

// The centre and radius of the arc from start to end with the bulge (0 taken
// as 1): the chord's midpoint moved along the chord's left normal.
struct ArcCircle {
    D2_Point centre;
    double radius = 0.0;
    double bulge = 1.0;
};
ArcCircle arc_circle(const D2_Point& start, const D2_Point& end, double bulge);

}  // namespace d2_bulge
