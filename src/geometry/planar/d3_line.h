#pragma once
// A straight line in space of one of four extents, the counterpart of the
// planar line: infinite, from start onwards through end, from infinity up to
// end through start, or finite between the two. The parameter t along the
// carrier line runs from 0 at start to 1 at end; lines of 1e-6 or less are
// degenerate and answer DBL_MAX for every parameter.
// Implemented in d3_line.cpp.
#include <iosfwd>

#include "geometry/values/d3_point_vector.h"

class D3_Line {
public:
    // Extent codes, shared with the planar line.
    static constexpr int infinite = 0;
    static constexpr int semiWithStart = 1;
    static constexpr int semiWithEnd = 2;
    static constexpr int finite = 3;

    // Below this length a line is degenerate.
    static constexpr double kDegenerate = 1e-6;

    D3_Line() = default;
    // For semiWithEnd the point is the end and start = point - vector;
    // otherwise start = point and end = point + vector.
    D3_Line(const D3_Point& point, const D3_Vector& vector, int type);
    D3_Line(double x1, double y1, double z1, double x2, double y2, double z2, int type)
        : start_(x1, y1, z1), end_(x2, y2, z2), type_(type) {}
    D3_Line(const D3_Point& start, const D3_Point& end, int type) : start_(start), end_(end), type_(type) {}

    D3_Point start() const { return start_; }
    D3_Point end() const { return end_; }
    int type() const { return type_; }

    bool isInfinite() const { return type_ == infinite; }
    bool isSemiWithStart() const { return type_ == semiWithStart; }
    bool isSemiWithEnd() const { return type_ == semiWithEnd; }
    bool isFinite() const { return type_ == finite; }
    bool isSemi() const { return isSemiWithStart() || isSemiWithEnd(); }

    double length() const { return start_.distance(end_); }
    bool hasLength(double tolerance) const { return length() > tolerance; }
    D3_Vector vector() const { return end_ - start_; }
    // The zero vector for a zero-length line.
    D3_Vector direction() const { return vector().unit(); }
    // The plan direction, 0 up to 2 pi; 0 for a vertical or null line.
    double planAngle() const;
    // 0 (straight up) to pi; 0 for a degenerate line.
    double angleFromVertical() const;

    double parameter(const D3_Point& p) const;
    // Measured from the nearer end, so the ends come out exact.
    D3_Point pointAt(double t) const;
    // The foot on the carrier line whatever the extent; start when degenerate.
    D3_Point project(const D3_Point& p) const;
    double perpendicularDistance(const D3_Point& p) const { return p.distance(project(p)); }
    // The nearest point within the extent; start when degenerate.
    D3_Point closestPoint(const D3_Point& p) const;
    D3_Point closestPoint() const { return closestPoint(D3_Point()); }
    double distance(const D3_Point& p) const { return p.distance(closestPoint(p)); }
    double distance() const { return distance(D3_Point()); }
    bool isCloseTo(const D3_Point& p, double tolerance) const { return distance(p) <= tolerance; }
    // Whether parameter t lies within the extent; false for an unknown type.
    bool containsParameter(double t) const;

    // Angle tolerances in radians.
    bool isParallel(const D3_Line& other, double tolerance) const;
    bool isAntiParallel(const D3_Line& other, double tolerance) const;
    // Whether the two carrier lines lie in one plane; never for a degenerate line.
    bool isCoplanar(const D3_Line& other, double tolerance) const;

    void setStart(const D3_Point& p) { start_ = p; }
    void setStart(double x, double y, double z) { start_.set(x, y, z); }
    void setEnd(const D3_Point& p) { end_ = p; }
    void setEnd(double x, double y, double z) { end_.set(x, y, z); }
    void set(double x1, double y1, double z1, double x2, double y2, double z2);
    void set(const D3_Point& start, const D3_Point& end);
    void setType(int type) { type_ = type; }

    // Exchanges the ends; a half-infinite line keeps its ray.
    void reverse();
    void translate(const D3_Vector& v);
    // One co-ordinate negated, or reflected in the plane across that axis through c.
    void negateX();
    void negateY();
    void negateZ();
    void mirrorX(const D3_Point& c);
    void mirrorY(const D3_Point& c);
    void mirrorZ(const D3_Point& c);
    // About the origin or about centre.
    void scale(double factor);
    void scale(double factor, const D3_Point& centre);

    bool operator==(const D3_Line&) const = default;

    // "D3_Line [   line type: " name, then the start and end points.
    void print(std::ostream& os) const;

private:
    D3_Point start_;
    D3_Point end_;
    int type_ = infinite;
};

std::ostream& operator<<(std::ostream& os, const D3_Line& line);
