#pragma once
// An axis-aligned box in three dimensions, in millimetres: a minimum and a
// maximum corner. The empty box (the default) has every minimum +DBL_MAX and
// every maximum -DBL_MAX, so that adding a point to it gives the box at that
// point; it is recognised on the x axis alone. Every operation that could
// invert an axis normalises, so a box is either valid on all axes or empty.
#include <iosfwd>

#include "geometry/values/d3_point_vector.h"

class D2_Limits;

class D3_Limits {
public:
    D3_Limits() { setEmpty(); }
    // The box spanned by p and q, or by p and p + v.
    D3_Limits(const D3_Point& p, const D3_Point& q) { set(p, q); }
    D3_Limits(const D3_Point& p, const D3_Vector& v) { set(p, v); }
    // The bounds as given, unchecked.
    D3_Limits(double xmin, double xmax, double ymin, double ymax, double zmin, double zmax);
    D3_Limits(const D3_Point& p, const D3_Point& q, const D3_Point& r);

    void setEmpty();
    void set(const D3_Point& p, const D3_Point& q);
    void set(const D3_Point& p, const D3_Vector& v) { set(p, p + v); }

    bool isEmpty() const { return max_.x() < min_.x(); }
    // Empties the box unless max >= min on every axis.
    void normalise();

    const D3_Point& minCorner() const { return min_; }
    const D3_Point& maxCorner() const { return max_; }
    double minX() const { return min_.x(); }
    double minY() const { return min_.y(); }
    double minZ() const { return min_.z(); }
    double maxX() const { return max_.x(); }
    double maxY() const { return max_.y(); }
    double maxZ() const { return max_.z(); }
    // The maximum on each axis whose flag is non-zero, the minimum elsewhere.
    D3_Point corner(int fx, int fy, int fz) const;
    D3_Point centre() const { return midpoint(min_, max_); }

    // Extents; zero when the box is empty.
    D3_Vector size() const;
    double maxSize() const;
    double minSize() const;
    double volume() const;
    // The length of the diagonal from the minimum to the maximum corner.
    double diagonal() const;

    // The boundary counts as inside, and touching boxes overlap.
    bool contains(const D3_Point& p) const;
    bool overlaps(const D3_Limits& b) const;

    // Widen the box to take in p or b; neither tests for emptiness, so an
    // empty b changes nothing and a point added to the empty box is the box.
    void add(const D3_Point& p);
    void add(const D3_Limits& b);
    D3_Limits& operator+=(const D3_Limits& b) {
        add(b);
        return *this;
    }
    D3_Limits operator+(const D3_Limits& b) const;
    // Smaller minima and larger maxima, not normalised.
    D3_Limits unionWith(const D3_Limits& b) const;
    // Larger minima and smaller maxima, normalised: disjoint boxes give the
    // empty box, touching ones a flat box.
    D3_Limits intersection(const D3_Limits& b) const;

    // Move min by -v and max by +v and normalise; an empty box stays empty.
    void expand(double d) { expand(D3_Vector(d, d, d)); }
    void expand(const D3_Vector& v);
    void shrink(const D3_Vector& v) { expand(-v); }
    // Moves both corners; an empty box stays as it is.
    void shift(const D3_Vector& v);
    // About the origin or about centre; a negative factor exchanges the
    // corners first; an empty box stays as it is.
    void scale(double f);
    void scale(double f, const D3_Point& centre);
    D3_Limits operator*(double f) const;

    // Reflections in an axis plane, or in the parallel plane through p.
    void mirrorX();
    void mirrorY();
    void mirrorZ();
    void mirrorX(const D3_Point& p);
    void mirrorY(const D3_Point& p);
    void mirrorZ(const D3_Point& p);

    // The x and y ranges (needs d2_limits.h); the empty box when empty.
    D2_Limits xyLimits() const;

    // For a box of direction components: widens it to the bounds that unit
    // vectors inside its other ranges can reach.
    void extendToUnitSphere();

    // "D3_Limits[" min " " max "]" with the corners in their point form.
    void print(std::ostream& os) const;

private:
    void mirror(int axis, double twice_plane);

    D3_Point min_;
    D3_Point max_;
};

std::ostream& operator<<(std::ostream& os, const D3_Limits& box);
