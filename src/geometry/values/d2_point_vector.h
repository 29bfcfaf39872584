#pragma once
// Positions and displacements in a plane: plain values of two doubles in
// whatever planar unit the caller works in. The rotate operations take
// degrees, rotateRadians and every angle answered radians. Both classes live
// in one header because each one's arithmetic yields the other.
// Implemented in d2_point.cpp, d2_vector.cpp.
#include <cmath>
#include <iosfwd>

#include "geometry/values/geometry_numbers.h"

class D2_Point;

class D2_Vector {
public:
    constexpr D2_Vector() = default;
    constexpr D2_Vector(double x, double y) : x_(x), y_(y) {}
    // The vector from p to q.
    constexpr D2_Vector(const D2_Point& p, const D2_Point& q);

    constexpr double x() const { return x_; }
    constexpr double y() const { return y_; }
    constexpr void setX(double x) { x_ = x; }
    constexpr void setY(double y) { y_ = y; }
    constexpr void set(double x, double y) {
        x_ = x;
        y_ = y;
    }

    constexpr D2_Vector asVector() const { return *this; }

    constexpr D2_Vector operator-() const { return {-x_, -y_}; }
    constexpr D2_Vector operator+(const D2_Vector& b) const { return {x_ + b.x_, y_ + b.y_}; }
    constexpr D2_Vector operator-(const D2_Vector& b) const { return {x_ - b.x_, y_ - b.y_}; }
    constexpr D2_Vector operator*(double s) const { return {x_ * s, y_ * s}; }
    // Division by zero is left to the floating-point rules.
    constexpr D2_Vector operator/(double s) const { return {x_ / s, y_ / s}; }
    constexpr D2_Vector& operator*=(double s) {
        x_ *= s;
        y_ *= s;
        return *this;
    }
    constexpr bool operator==(const D2_Vector&) const = default;

    constexpr double dot(const D2_Vector& b) const { return x_ * b.x_ + y_ * b.y_; }
    // Positive when b turns anticlockwise from this vector.
    constexpr double cross(const D2_Vector& b) const { return x_ * b.y_ - y_ * b.x_; }

    // Exact for a vector along an axis. Inline, with unit and distance, since
    // the value classes sit in the innermost loops of the geometry.
    // Whenever the sum of squares is a normal number its plain square root
    // is that exact length too (the root of a correctly rounded square is
    // the number itself), so one test of that sum serves the common path.
    double length() const {
        const double squares = x_ * x_ + y_ * y_;
        if (is_positive_normal(squares)) {
            return std::sqrt(squares);
        }
        if (x_ == 0.0) return std::abs(y_);
        if (y_ == 0.0) return std::abs(x_);
        return std::sqrt(squares);
    }
    // The direction in radians, 0 up to 2 pi; 0 for the zero vector.
    double angle() const;
    // The zero vector stays zero.
    D2_Vector unit() const {
        const double size = length();
        if (size == 0.0) return {};
        return *this / size;
    }
    // The signed angle from this vector to b, in (-pi, pi]; 0 when either is zero.
    double angleTo(const D2_Vector& b) const;
    // Same sense only.
    bool isParallel(const D2_Vector& b, double tolerance) const;
    bool isAntiParallel(const D2_Vector& b, double tolerance) const;
    bool isPerpendicular(const D2_Vector& b, double tolerance) const;
    bool isEqual(const D2_Vector& b, double length_tolerance, double angle_tolerance) const;
    // The axis constant nearest in direction; a diagonal goes to the X axis.
    D2_Vector nearestAxis() const;

    // Anticlockwise for a positive angle.
    void rotate(double degrees);
    void rotateRadians(double radians);
    // Turns by +90 degrees: (x, y) becomes (-y, x).
    constexpr void makePerpendicular() { set(-y_, x_); }

private:
    double x_ = 0.0;
    double y_ = 0.0;
};

class D2_Point {
public:
    constexpr D2_Point() = default;
    constexpr D2_Point(double x, double y) : x_(x), y_(y) {}

    constexpr double x() const { return x_; }
    constexpr double y() const { return y_; }
    constexpr void setX(double x) { x_ = x; }
    constexpr void setY(double y) { y_ = y; }
    constexpr void set(double x, double y) {
        x_ = x;
        y_ = y;
    }

    constexpr D2_Point asPoint() const { return *this; }

    constexpr D2_Point operator+(const D2_Vector& v) const { return {x_ + v.x(), y_ + v.y()}; }
    constexpr D2_Point operator-(const D2_Vector& v) const { return {x_ - v.x(), y_ - v.y()}; }
    constexpr D2_Vector operator-(const D2_Point& q) const { return {x_ - q.x_, y_ - q.y_}; }
    constexpr D2_Point& operator+=(const D2_Vector& v) {
        x_ += v.x();
        y_ += v.y();
        return *this;
    }
    constexpr D2_Point& operator+=(const D2_Point& q) {
        x_ += q.x_;
        y_ += q.y_;
        return *this;
    }
    constexpr bool operator==(const D2_Point&) const = default;

    double distance(const D2_Point& q) const { return (q - *this).length(); }
    // Within |tolerance| of q.
    bool closeTo(const D2_Point& q, double tolerance) const;
    // q unless r is strictly nearer.
    D2_Point nearerOf(const D2_Point& q, const D2_Point& r) const;

    // Anticlockwise for a positive angle, about the origin or about centre.
    void rotate(double degrees);
    void rotate(double degrees, const D2_Point& centre);
    void rotateRadians(double radians);
    void rotateRadians(double radians, const D2_Point& centre);

    // Reflections in the axis, or in the line through p parallel to it.
    constexpr void mirrorX() { x_ = -x_; }
    constexpr void mirrorX(const D2_Point& p) { x_ = 2.0 * p.x_ - x_; }
    constexpr void mirrorY() { y_ = -y_; }
    constexpr void mirrorY(const D2_Point& p) { y_ = 2.0 * p.y_ - y_; }

    constexpr void scale(double f) {
        x_ *= f;
        y_ *= f;
    }
    constexpr void scale(double f, const D2_Point& centre) {
        x_ = centre.x_ + (x_ - centre.x_) * f;
        y_ = centre.y_ + (y_ - centre.y_) * f;
    }

private:
    double x_ = 0.0;
    double y_ = 0.0;
};

constexpr D2_Vector::D2_Vector(const D2_Point& p, const D2_Point& q) : D2_Vector(q - p) {}

constexpr double dot(const D2_Vector& a, const D2_Vector& b) { return a.dot(b); }
constexpr double cross(const D2_Vector& a, const D2_Vector& b) { return a.cross(b); }

constexpr D2_Point midpoint(const D2_Point& p, const D2_Point& q) {
    return {(p.x() + q.x()) * 0.5, (p.y() + q.y()) * 0.5};
}

// "D2_Point[x, y]" and "D2_Vector[x, y] " (the vector form ends with a blank).
std::ostream& operator<<(std::ostream& os, const D2_Point& p);
std::ostream& operator<<(std::ostream& os, const D2_Vector& v);

inline constexpr D2_Vector D2_XAxis{1.0, 0.0};
inline constexpr D2_Vector D2_MinusXAxis{-1.0, 0.0};
inline constexpr D2_Vector D2_YAxis{0.0, 1.0};
inline constexpr D2_Vector D2_MinusYAxis{0.0, -1.0};
