#pragma once
// What the two plane-line classes share: two end points, the parameter t
// along the carrier line (0 at start, 1 at end), and the questions and moves
// that do not depend on the line's extent. Each class brings its own length
// test (hasLength), its own nearest point (closestPoint) and its own rule for
// where a crossing counts (containsCrossing). Lines shorter than 1e-6 are
// degenerate: their parameters are DBL_MAX and they meet nothing.
#include <cfloat>
#include <cmath>
#include <numbers>

#include "geometry/values/d2_point_vector.h"

template <class Line>
class PlaneLineOps {
public:
    // Below this length a line is degenerate, and within this angle (in
    // radians) two lines are parallel for intersect.
    static constexpr double kDegenerate = 1e-6;

    const D2_Point& start() const { return start_; }
    // Exactly equal ends; the classes add their own terms.
    bool operator==(const PlaneLineOps&) const = default;

    const D2_Point& end() const { return end_; }

    double length() const { return start_.distance(end_); }
    D2_Vector vector() const { return end_ - start_; }
    // The zero vector for a zero-length line.
    D2_Vector direction() const { return vector().unit(); }
    // 0 up to 2 pi.
    double angle() const { return vector().angle(); }

    // DBL_MAX for a degenerate line, else the foot of p along the line.
    double parameter(const D2_Point& p) const {
        if (!self().hasLength(kDegenerate)) return DBL_MAX;
        const D2_Vector v = vector();
        return v.dot(p - start_) / v.dot(v);
    }
    // DBL_MAX for a degenerate line, else p's offset to the left in lengths.
    double offsetParameter(const D2_Point& p) const {
        if (!self().hasLength(kDegenerate)) return DBL_MAX;
        const D2_Vector v = vector();
        return v.cross(p - start_) / v.dot(v);
    }
    // Measured from the nearer end, so the ends come out exact.
    D2_Point pointAt(double t) const {
        if (t > 0.5) return end_ - vector() * (1.0 - t);
        return start_ + vector() * t;
    }
    // The foot on the carrier line whatever the extent; start when degenerate.
    D2_Point project(const D2_Point& p) const {
        const double t = parameter(p);
        return t == DBL_MAX ? start_ : pointAt(t);
    }
    double perpendicularDistance(const D2_Point& p) const { return p.distance(project(p)); }

    double distance(const D2_Point& p) const { return p.distance(self().closestPoint(p)); }
    double distance() const { return distance(D2_Point()); }
    bool isCloseTo(const D2_Point& p, double tolerance) const { return distance(p) <= tolerance; }

    // Where the carrier lines cross, whatever the extents; false for a
    // degenerate line or lines parallel either way within 1e-6 radians.
    bool intersect(const Line& other, D2_Point& out) const {
        if (!self().hasLength(kDegenerate) || !other.hasLength(kDegenerate)) return false;
        if (isParallel(other, kDegenerate) || isAntiParallel(other, kDegenerate)) return false;
        const D2_Vector d1 = vector();
        const D2_Vector d2 = other.vector();
        const D2_Vector w = other.start_ - start_;
        out = start_ + d1 * (w.cross(d2) / d1.cross(d2));
        return true;
    }
    // 0 when the lines cross within both extents, else the least distance
    // from either line to an end of the other.
    double distance(const Line& other) const {
        D2_Point crossing;
        if (intersect(other, crossing) && self().containsCrossing(parameter(crossing)) &&
            other.containsCrossing(other.parameter(crossing))) {
            return 0.0;
        }
        double least = distance(other.start_);
        least = std::fmin(least, distance(other.end_));
        least = std::fmin(least, other.distance(start_));
        return std::fmin(least, other.distance(end_));
    }

    bool isParallel(const Line& other, double tolerance) const {
        return std::fabs(angleBetween(vector(), other.vector())) <= tolerance;
    }
    bool isAntiParallel(const Line& other, double tolerance) const {
        return std::fabs(std::fabs(angleBetween(vector(), other.vector())) - std::numbers::pi) <= tolerance;
    }

    void setStart(const D2_Point& p) { start_ = p; }
    void setStart(double x, double y) { start_.set(x, y); }
    void setEnd(const D2_Point& p) { end_ = p; }
    void setEnd(double x, double y) { end_.set(x, y); }
    void set(double x1, double y1, double x2, double y2) {
        start_.set(x1, y1);
        end_.set(x2, y2);
    }
    void set(const D2_Point& start, const D2_Point& end) {
        start_ = start;
        end_ = end;
    }

    void translate(const D2_Vector& v) {
        start_ += v;
        end_ += v;
    }
    // Anticlockwise about the origin or about centre.
    void rotateRadians(double radians) {
        start_.rotateRadians(radians);
        end_.rotateRadians(radians);
    }
    void rotateRadians(double radians, const D2_Point& centre) {
        start_.rotateRadians(radians, centre);
        end_.rotateRadians(radians, centre);
    }
    // x negated, or reflected in the vertical through p; y likewise.
    void mirrorX() {
        start_.mirrorX();
        end_.mirrorX();
    }
    void mirrorX(const D2_Point& p) {
        start_.mirrorX(p);
        end_.mirrorX(p);
    }
    void mirrorY() {
        start_.mirrorY();
        end_.mirrorY();
    }
    void mirrorY(const D2_Point& p) {
        start_.mirrorY(p);
        end_.mirrorY(p);
    }
    void scale(double f) {
        start_.scale(f);
        end_.scale(f);
    }
    void scale(double f, const D2_Point& centre) {
        start_.scale(f, centre);
        end_.scale(f, centre);
    }

protected:
    PlaneLineOps() = default;
    PlaneLineOps(const D2_Point& start, const D2_Point& end) : start_(start), end_(end) {}

    void exchangeEnds() {
        const D2_Point s = start_;
        start_ = end_;
        end_ = s;
    }

private:
    // atan2 of the cross and dot products; 0 for two zero vectors.
    static double angleBetween(const D2_Vector& u, const D2_Vector& v) { return std::atan2(u.cross(v), u.dot(v)); }

    const Line& self() const { return static_cast<const Line&>(*this); }

    D2_Point start_;
    D2_Point end_;
};
