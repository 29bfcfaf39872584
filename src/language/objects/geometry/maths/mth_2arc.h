#pragma once
// An arc or full circle in a plane, in the plane's co-ordinates: its ends and
// its bulge, tan(sweep / 4), positive anticlockwise, the largest double for a
// full circle, within 1e-6 of 0 a straight span. Centre, radius and end
// angles are worked out on first use; the end angle is unwound so that end
// minus start is the signed sweep.
// Implemented in mth_2arc.cpp.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "geometry/values/d2_point_vector.h"
#include "language/objects/geometry/maths/constants.h"
#include "language/objects/geometry/maths/mth_angle.h"

class mth3Arc;
class mthOrientedPlane;

class mth2Arc {
public:
    enum Form { ThroughPoint = 0, AboutCentre = 1 };

    mth2Arc() = default;
    // From p1 to p3, p2 on the arc (form 0) or its centre (form 1).
    mth2Arc(const D2_Point& p1, const D2_Point& p2, const D2_Point& p3, int form);
    // The full circle through the point.
    mth2Arc(const D2_Point& point, const D2_Point& centre);
    // The full circle starting at angle 0. Inline, with the centre and radius
    // reads: the intersections make and read their circles by the million.
    mth2Arc(const D2_Point& centre, double radius)
        : start_(centre + D2_Vector(radius, 0.0)), end_(start_), bulge_(DBL_MAX), centre_(centre), radius_(radius),
          endAngle_(mthAngle360) {
        valid_ = std::fabs(radius) > 1e-6;
    }
    mth2Arc(const D2_Point& start, const D2_Point& end, double bulge);
    // A full circle when the angles are a whole number of turns apart.
    mth2Arc(const D2_Point& centre, double radius, const mthAngle& startAngle, const mthAngle& endAngle,
            bool anticlockwise);
    // The space arc in the plane's co-ordinates; not valid when any of its
    // points lies off the plane.
    mth2Arc(const mth3Arc& arc, const mthOrientedPlane& plane);

    bool isValid() const { return valid_; }
    const D2_Point& start() const { return start_; }
    const D2_Point& end() const { return end_; }
    double bulge() const { return bulge_; }
    bool isCircle() const { return bulge_ == DBL_MAX; }
    bool isStraight() const { return std::fabs(bulge_) <= 1e-6; }
    bool isAnticlockwise() const { return bulge_ >= 0.0; }

    D2_Point centre() const {
        if (isStraight()) return midpoint(start_, end_);
        computeCentre();
        return centre_;
    }
    // -1 for a straight span.
    double radius() const {
        if (isStraight()) return -1.0;
        computeCentre();
        return radius_;
    }
    double height() const;
    double length() const;
    const mthAngle& startAngle() const;
    const mthAngle& endAngle() const;
    mthAngle sweep() const;

    // Same radius, bulge and centre within 1e-6; the ends are not compared.
    bool operator==(const mth2Arc& other) const;
    bool operator!=(const mth2Arc& other) const { return !(*this == other); }

    // Unit tangent at a point of the arc in the sense of travel.
    D2_Vector tangentAt(const D2_Point& p) const;
    D2_Vector startTangent() const { return tangentAt(start_); }
    D2_Vector endTangent() const { return tangentAt(end_); }
    D2_Point pointAt(const mthAngle& a) const;
    D2_Vector tangentAtAngle(const mthAngle& a) const;
    // The angle of the point about the centre, 0 to 360.
    mthAngle angleOf(const D2_Point& p) const;
    // Whether the direction of p from the centre lies within the arc.
    bool spans(const D2_Point& p) const;

    // Where the carriers meet (full circles, infinite lines); false for none.
    // Two circles are met inline: the constructions meet them by the million.
    bool intersections(const mth2Arc& other, std::vector<D2_Point>& out) const {
        out.clear();
        if (isStraight() || other.isStraight()) return straightIntersections(*this, other, out);
        // Both centres in one test: a circle is almost always built with its
        // centre, and each arc works its own out once.
        if (centreUnworked() | other.centreUnworked()) {
            computeCentre();
            other.computeCentre();
        }
        const D2_Point c1 = centre_;
        const D2_Point c2 = other.centre_;
        const double r1 = radius_;
        const double r2 = other.radius_;
        const double d = c1.distance(c2);
        if (r1 + r2 < d || std::fabs(r1 - r2) > d || d <= 1e-6) return false;
        const double along = (d * d - r2 * r2 + r1 * r1) / (2.0 * d);
        const D2_Vector u = (c2 - c1) / d;
        const D2_Point h = c1 + u * along;
        const double l = std::sqrt(std::max(0.0, r1 * r1 - along * along));
        if (l > 1e-6) {
            // Both points handed over at once: one test of the list's room,
            // so the sums above need not outlive a call to grow it.
            const D2_Vector n(-u.y(), u.x());
            const D2_Point both[2] = {h + n * l, h - n * l};
            out.assign(both, both + 2);
        } else {
            out.push_back(h);
        }
        return true;
    }
    // Where the tangents from an outside point touch the circle.
    bool tangentPoints(const D2_Point& p, std::vector<D2_Point>& out) const;
    // The touching points of the common tangents, this circle's point then the
    // other's of each pair: outer tangents first and last. Concentric circles
    // have none.
    bool commonTangents(const mth2Arc& other, std::vector<D2_Point>& out) const;

    void translate(const D2_Vector& v);

    void print(std::ostream& os) const;

private:
    // Where a carrier meets another when either is a straight line. By value,
    // so that the circles' own path keeps its arcs in registers.
    static bool straightIntersections(mth2Arc a, mth2Arc b, std::vector<D2_Point>& out);
    // Inline as well: an out-of-line call here would keep every arc of a
    // caller in memory.
    // The radius still -1, the mark of a centre not yet worked out: compared
    // as bits (only -1 itself has those), which tests two arcs in one branch.
    bool centreUnworked() const { return std::bit_cast<uint64_t>(radius_) == std::bit_cast<uint64_t>(-1.0); }
    void computeCentre() const {
        if (radius_ != -1.0) return;
        if (isCircle()) {
            // A full circle is built with its centre; one given only by a
            // bulge has no size.
            centre_ = start_;
            radius_ = 0.0;
            return;
        }
        const D2_Vector h = (end_ - start_) * 0.5;
        const double a = 0.5 / bulge_ - 0.5 * bulge_;
        radius_ = h.length() * std::fabs(a + bulge_);
        centre_ = start_ + D2_Vector(h.x() - a * h.y(), h.y() + a * h.x());
    }
    void computeAngles() const;

    bool valid_ = false;
    D2_Point start_;
    D2_Point end_;
    double bulge_ = 0.0;
    mutable D2_Point centre_;
    mutable double radius_ = -1.0;
    mutable mthAngle startAngle_{0.0, mthAngle::Degrees};
    mutable mthAngle endAngle_{0.0, mthAngle::Degrees};
};

std::ostream& operator<<(std::ostream& os, const mth2Arc& arc);
