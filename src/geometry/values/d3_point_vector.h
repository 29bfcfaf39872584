#pragma once
// Positions and directions in three dimensions, in millimetres: plain values of
// three doubles, copied by value. Angles and the tolerances of the direction
// tests are in radians. Both classes live in one header because each one's
// arithmetic yields the other.
// Implemented in d3_point.cpp, d3_vector.cpp.
#include <cmath>
#include <iosfwd>
#include <limits>

#include "geometry/values/geometry_numbers.h"

class D2_Point;
class D3_Point;

class D3_Vector {
public:
    constexpr D3_Vector() = default;
    constexpr D3_Vector(double x, double y, double z) : c_{x, y, z} {}
    // The vector from p to q.
    constexpr D3_Vector(const D3_Point& p, const D3_Point& q);

    constexpr double x() const { return c_[0]; }
    constexpr double y() const { return c_[1]; }
    constexpr double z() const { return c_[2]; }
    constexpr void setX(double x) { c_[0] = x; }
    constexpr void setY(double y) { c_[1] = y; }
    constexpr void setZ(double z) { c_[2] = z; }
    constexpr void set(double x, double y, double z) {
        c_[0] = x;
        c_[1] = y;
        c_[2] = z;
    }
    // 0 gives x, 1 gives y, every other index z.
    constexpr double& operator[](int i) { return vec3_component(c_, i); }
    constexpr const double& operator[](int i) const { return vec3_component(c_, i); }

    constexpr D3_Point asPoint() const;

    constexpr D3_Vector operator+(const D3_Vector& b) const {
        return {c_[0] + b.c_[0], c_[1] + b.c_[1], c_[2] + b.c_[2]};
    }
    constexpr D3_Vector operator-(const D3_Vector& b) const {
        return {c_[0] - b.c_[0], c_[1] - b.c_[1], c_[2] - b.c_[2]};
    }
    constexpr D3_Vector operator-() const { return {-c_[0], -c_[1], -c_[2]}; }
    constexpr D3_Vector operator*(double s) const { return {c_[0] * s, c_[1] * s, c_[2] * s}; }
    // Division by zero is left to the floating-point rules (infinities, NaN).
    constexpr D3_Vector operator/(double s) const { return {c_[0] / s, c_[1] / s, c_[2] / s}; }
    constexpr D3_Vector& operator+=(const D3_Vector& b) {
        for (int i = 0; i < 3; ++i) c_[i] += b.c_[i];
        return *this;
    }
    constexpr D3_Vector& operator*=(double s) {
        for (double& c : c_) c *= s;
        return *this;
    }
    constexpr D3_Vector& operator/=(double s) {
        for (double& c : c_) c /= s;
        return *this;
    }

    constexpr double dot(const D3_Vector& b) const {
        return c_[0] * b.c_[0] + c_[1] * b.c_[1] + c_[2] * b.c_[2];
    }
    // The right-handed product this x b.
    constexpr D3_Vector cross(const D3_Vector& b) const {
        return {c_[1] * b.c_[2] - c_[2] * b.c_[1],
                c_[2] * b.c_[0] - c_[0] * b.c_[2],
                c_[0] * b.c_[1] - c_[1] * b.c_[0]};
    }

    // Inline, since the value classes sit in the innermost loops of the
    // geometry; only lengths beyond the plain sum of squares go out of line.
    double length() const {
        const double squares = dot(*this);
        // The plain sum of squares underflows for vectors shorter than about
        // 1e-154 and overflows beyond about 1e154; only those take the scaled
        // path, so every ordinary length is the plain square root.
        if (is_positive_normal(squares)) {
            return std::sqrt(squares);
        }
        return scaledLength(c_[0], c_[1], c_[2]);
    }
    // The zero vector stays zero rather than becoming NaN.
    // x and y are divided as one pair: the same quotients as three
    // divisions, in one instruction fewer on the paths that make unit
    // vectors by the million.
    D3_Vector unit() const {
        const double size = length();
        if (size == 0.0) return {};
        using Pair = double __attribute__((vector_size(16)));
        const Pair xy = Pair{c_[0], c_[1]} / size;
        return {xy[0], xy[1], c_[2] / size};
    }
    constexpr bool isZero() const { return c_[0] == 0.0 && c_[1] == 0.0 && c_[2] == 0.0; }
    constexpr bool operator==(const D3_Vector&) const = default;

    // Angle to b in radians, 0 to pi; 0 when either vector is zero.
    double angle(const D3_Vector& b) const;
    // Same direction only; an opposite direction is not parallel.
    bool isParallel(const D3_Vector& b, double tolerance) const;
    bool isAntiParallel(const D3_Vector& b, double tolerance) const;
    bool isPerpendicular(const D3_Vector& b, double tolerance) const;
    bool isEqual(const D3_Vector& b, double length_tolerance, double angle_tolerance) const;

    // The part of this vector along q; zero when q is zero.
    D3_Vector projectOnto(const D3_Vector& q) const;
    D3_Vector perpendicularPart(const D3_Vector& q) const;

    // The axis constant nearest in direction; ties go to X before Y before Z
    // and to the positive axis.
    D3_Vector nearestAxis() const;
    // The axes (i, j) of the plane across the dominant signed axis, with
    // axis i x axis j giving that axis.
    void projectionAxes(int& i, int& j) const;

private:
    // The length of a vector whose sum of squares underflows or overflows; by
    // value, so that a caller's vectors can stay in registers.
    static double scaledLength(double x, double y, double z);
    double c_[3]{};
};

class D3_Point {
public:
    constexpr D3_Point() = default;
    constexpr D3_Point(double x, double y, double z) : c_{x, y, z} {}

    constexpr double x() const { return c_[0]; }
    constexpr double y() const { return c_[1]; }
    constexpr double z() const { return c_[2]; }
    constexpr void setX(double x) { c_[0] = x; }
    constexpr void setY(double y) { c_[1] = y; }
    constexpr void setZ(double z) { c_[2] = z; }
    constexpr void set(double x, double y, double z) {
        c_[0] = x;
        c_[1] = y;
        c_[2] = z;
    }
    // 0 gives x, 1 gives y, every other index z.
    constexpr double& component(int i) { return vec3_component(c_, i); }
    constexpr const double& component(int i) const { return vec3_component(c_, i); }

    constexpr D3_Vector asVector() const { return {c_[0], c_[1], c_[2]}; }
    // The point (x, y) of the plane; z is dropped (needs d2_point_vector.h).
    D2_Point xy() const;

    constexpr D3_Point operator+(const D3_Vector& v) const { return {c_[0] + v.x(), c_[1] + v.y(), c_[2] + v.z()}; }
    constexpr D3_Point operator-(const D3_Vector& v) const { return {c_[0] - v.x(), c_[1] - v.y(), c_[2] - v.z()}; }
    constexpr D3_Vector operator-(const D3_Point& q) const {
        return {c_[0] - q.c_[0], c_[1] - q.c_[1], c_[2] - q.c_[2]};
    }
    constexpr D3_Point& operator+=(const D3_Vector& v) {
        c_[0] += v.x();
        c_[1] += v.y();
        c_[2] += v.z();
        return *this;
    }

    constexpr bool operator==(const D3_Point&) const = default;

    double distance(const D3_Point& q) const;
    // Within |tolerance| of q.
    bool isNear(const D3_Point& q, double tolerance) const;
    // Strictly inside tolerance on every axis and in distance; never true for a
    // tolerance of 0.
    bool closeTo(const D3_Point& q, double tolerance) const;

private:
    double c_[3]{};
};

constexpr D3_Vector::D3_Vector(const D3_Point& p, const D3_Point& q) : D3_Vector(q - p) {}
constexpr D3_Point D3_Vector::asPoint() const { return {c_[0], c_[1], c_[2]}; }
inline double D3_Point::distance(const D3_Point& q) const { return (q - *this).length(); }

constexpr D3_Vector operator*(double s, const D3_Vector& v) { return v * s; }
// p moved by v, in place; p is answered (the pipe editor and the router
// move their corners so).
constexpr D3_Point& d3_add_in_place(D3_Point& p, const D3_Vector& v) { return p += v; }
constexpr D3_Vector cross(const D3_Vector& a, const D3_Vector& b) { return a.cross(b); }

// (1 - t) p + t q: t = 0 gives p, t = 1 gives q.
constexpr D3_Point interpolate(const D3_Point& p, const D3_Point& q, double t) {
    return {(1.0 - t) * p.x() + t * q.x(), (1.0 - t) * p.y() + t * q.y(), (1.0 - t) * p.z() + t * q.z()};
}
constexpr D3_Point midpoint(const D3_Point& p, const D3_Point& q) {
    return {(p.x() + q.x()) / 2.0, (p.y() + q.y()) / 2.0, (p.z() + q.z()) / 2.0};
}

// "D3_Point[x, y, z]" and "D3_Vector[x, y, z] " (the vector form ends with a
// blank), numbers in the stream's own formatting.
std::ostream& operator<<(std::ostream& os, const D3_Point& p);
std::ostream& operator<<(std::ostream& os, const D3_Vector& v);

// Constant-initialised, so they hold their values before any start-up code runs.
inline constexpr D3_Vector D3_XAxis{1.0, 0.0, 0.0};
inline constexpr D3_Vector D3_MinusXAxis{-1.0, 0.0, 0.0};
inline constexpr D3_Vector D3_YAxis{0.0, 1.0, 0.0};
inline constexpr D3_Vector D3_MinusYAxis{0.0, -1.0, 0.0};
inline constexpr D3_Vector D3_ZAxis{0.0, 0.0, 1.0};
inline constexpr D3_Vector D3_MinusZAxis{0.0, 0.0, -1.0};
