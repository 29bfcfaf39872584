#pragma once
// An arc or full circle in a plane, in the plane's co-ordinates: its ends and
// its bulge, tan(sweep / 4), positive anticlockwise, the largest double for a
// full circle, within 1e-6 of 0 a straight span. Centre, radius and end
// angles are worked out on first use; the end angle is unwound so that end
// minus start is the signed sweep.
// Implemented in mth_2arc.cpp.
#include <iosfwd>
#include <vector>

#include "geometry/values/d2_point_vector.h"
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
    // The full circle starting at angle 0.
    mth2Arc(const D2_Point& centre, double radius);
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
    bool isCircle() const;
    bool isStraight() const;
    bool isAnticlockwise() const { return bulge_ >= 0.0; }

    D2_Point centre() const;
    // -1 for a straight span.
    double radius() const;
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
    bool intersections(const mth2Arc& other, std::vector<D2_Point>& out) const;
    // Where the tangents from an outside point touch the circle.
    bool tangentPoints(const D2_Point& p, std::vector<D2_Point>& out) const;
    // The touching points of the common tangents, this circle's point then the
    // other's of each pair: outer tangents first and last. Concentric circles
    // have none.
    bool commonTangents(const mth2Arc& other, std::vector<D2_Point>& out) const;

    void translate(const D2_Vector& v);

    void print(std::ostream& os) const;

private:
    void computeCentre() const;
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
