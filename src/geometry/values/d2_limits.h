#pragma once
// An axis-aligned box in a plane, on the same scheme as D3_Limits: the empty
// box (the default) has minima +DBL_MAX and maxima -DBL_MAX, is recognised on
// the x axis alone, and normalising operations keep a box valid or empty.
#include <iosfwd>

#include "geometry/values/d2_point_vector.h"

class D2_Limits {
public:
    D2_Limits() { setEmpty(); }
    // The box spanned by p and q, or by p and p + v.
    D2_Limits(const D2_Point& p, const D2_Point& q) { set(p, q); }
    D2_Limits(const D2_Point& p, const D2_Vector& v) { set(p, v); }
    // The bounds as given, unchecked.
    D2_Limits(double xmin, double xmax, double ymin, double ymax) { set(xmin, xmax, ymin, ymax); }

    void setEmpty();
    void set(const D2_Point& p, const D2_Point& q);
    void set(const D2_Point& p, const D2_Vector& v) { set(p, p + v); }
    void set(double xmin, double xmax, double ymin, double ymax);

    bool isEmpty() const { return max_.x() < min_.x(); }
    // Empties the box unless max >= min on both axes.
    void normalise();

    const D2_Point& min() const { return min_; }
    const D2_Point& max() const { return max_; }
    D2_Point lowerRight() const { return {max_.x(), min_.y()}; }
    D2_Point upperLeft() const { return {min_.x(), max_.y()}; }
    D2_Point centre() const { return midpoint(min_, max_); }

    // Extents; zero when the box is empty.
    D2_Vector size() const;
    double maxSize() const;
    double minSize() const;

    // The boundary counts as inside, and touching boxes overlap.
    bool contains(const D2_Point& p) const;
    bool overlaps(const D2_Limits& b) const;

    // Widen the box to take in p or b, without emptiness tests.
    void add(const D2_Point& p);
    void add(const D2_Limits& b);
    // Smaller minima and larger maxima, not normalised.
    D2_Limits unionWith(const D2_Limits& b) const;
    // Larger minima and smaller maxima, normalised.
    D2_Limits intersection(const D2_Limits& b) const;

    // Move min by -v and max by +v and normalise; an empty box stays empty.
    void expand(double d) { expand(D2_Vector(d, d)); }
    void expand(const D2_Vector& v);
    void shrink(const D2_Vector& v) { expand(-v); }

    // Reflections in an axis, or in the parallel line through p.
    void mirrorX() { mirrorX(D2_Point()); }
    void mirrorY() { mirrorY(D2_Point()); }
    void mirrorX(const D2_Point& p);
    void mirrorY(const D2_Point& p);

    bool operator==(const D2_Limits&) const = default;
    // Both pairs of corners within tolerance of each other.
    bool closeTo(const D2_Limits& b, double tolerance) const;

    // Side codes of exitPoint.
    enum Side { kNoSide = 0, kMinXSide = 1, kMaxYSide = 2, kMaxXSide = 3, kMinYSide = 4 };
    // Where the ray from p along direction leaves the box, and the side it
    // leaves by. Side 0 (and the point (0, 0)) when p lies outside the box or
    // the direction is shorter than 1e-6 in both components.
    D2_Point exitPoint(const D2_Point& p, const D2_Vector& direction, int& side) const;

    // "D2_Limits[" min " " max "]" with the corners in their point form.
    void print(std::ostream& os) const;

private:
    D2_Point min_;
    D2_Point max_;
};

std::ostream& operator<<(std::ostream& os, const D2_Limits& box);
