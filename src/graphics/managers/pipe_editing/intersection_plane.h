#pragma once
// IntersectionPlane: where a route passing through a picked feature stops.
// A point or a line has no extent, so the route line is stopped where it
// meets a plane derived from the feature by one of four rules (level,
// upright, square to the route, sloped), on the feature or with the pipe's
// surface touching the plane in front of it or behind it. The object owns a
// clone of the feature; copies are deep. Every failure is a false answer,
// PLANE_UNSET or the zero normal: nothing is reported.
// The free functions move such a plane along the route by a clearance and
// hold the two halves of the sloped rule.
// Implemented in intersection_plane.cpp.
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"

namespace krv {

class GFX_Feature;

class IntersectionPlane {
public:
    // Plane kinds.
    static constexpr int PLANE_UNSET = 0;
    static constexpr int PLANE_HORIZONTAL = 1;
    static constexpr int PLANE_VERTICAL = 2;
    static constexpr int PLANE_NORMAL = 3;
    static constexpr int PLANE_SLOPPED = 4;
    // Offset sides.
    static constexpr int ORIGINAL = 0;
    static constexpr int IN_FRONT = 1;
    static constexpr int BEHIND = 2;

    IntersectionPlane();
    explicit IntersectionPlane(const GFX_Feature* feature);
    IntersectionPlane(const IntersectionPlane& other);
    IntersectionPlane& operator=(const IntersectionPlane& other);
    ~IntersectionPlane();

    // False, unchanged, for null; otherwise the old clone gives way to one
    // of the feature.
    bool setFeature(const GFX_Feature* feature);
    const GFX_Feature* feature() const { return feature_.get(); }
    // PLANE_SLOPPED is ignored unless the slope is allowed.
    void setPlaneType(int kind);
    int getPlaneType() const { return planeType_; }
    void setOffsetSide(int side) { offsetSide_ = side; }
    int getOffsetSide() const { return offsetSide_; }
    void setSlopeAngle(double degrees) { slopeAngle_ = degrees; }
    double getSlopeAngle() const { return slopeAngle_; }
    void setSlopeAllowed(bool allowed) { slopeAllowed_ = allowed; }
    bool getSlopeAllowed() const { return slopeAllowed_; }

    // Horizontal, vertical, normal, sloped (when allowed), horizontal.
    int nextPlaneType() const;
    // Original, in front, behind, original.
    int nextOffsetSide() const;

    // Where the centre line of the route from start along direction stops
    // for a pipe of the bore, and the plane used; false without one.
    bool intersect(const D3_Point& start, const D3_Vector& direction, double bore, D3_Point& stop,
                   D3_Plane& plane) const;
    bool isValid(const D3_Point& start, const D3_Vector& direction, double bore) const;
    // The unit normal of the plane intersect gives, else zero.
    D3_Vector planeNormal(const D3_Point& start, const D3_Vector& direction, double bore) const;

    // The kind kept when it works, else switched.
    IntersectionPlane validated(const D3_Point& start, const D3_Vector& direction, double bore) const;
    void validate(const D3_Point& start, const D3_Vector& direction, double bore);
    // The next kind that works and gives a plane other than the current
    // one; back at the starting kind (or unset when even that fails).
    IntersectionPlane switched(const D3_Point& start, const D3_Vector& direction, double bore) const;
    void switchPlaneType(const D3_Point& start, const D3_Vector& direction, double bore);
    // Level first for a route steeper than 45 degrees, upright first
    // otherwise, then square to the route.
    IntersectionPlane chosen(const D3_Point& start, const D3_Vector& direction, double bore) const;
    void choosePlaneType(const D3_Point& start, const D3_Vector& direction, double bore);

    // "IntersectionPlane[" kind ", " side ", " the clone's address "]".
    void print(std::ostream& os) const;

private:
    bool intersectPoint(const D3_Point& start, const D3_Vector& u, double half_bore, D3_Point& stop,
                        D3_Plane& plane) const;
    bool intersectLine(const D3_Point& start, const D3_Vector& u, double half_bore, D3_Point& stop,
                       D3_Plane& plane) const;
    bool completeBasePlane(const D3_Vector& normal, const D3_Point& start, const D3_Vector& u, double half_bore,
                           D3_Point& stop, D3_Plane& plane) const;

    std::unique_ptr<GFX_Feature> feature_;
    int planeType_ = PLANE_UNSET;
    int offsetSide_ = ORIGINAL;
    double slopeAngle_ = 0.0;
    bool slopeAllowed_ = false;
};

std::ostream& operator<<(std::ostream& os, const IntersectionPlane& plane);

// The plane moved along its normal by distance towards where the route
// from start along direction heads, and the route's crossing with it (stop
// is in-out); false, untouched, where the route misses the plane.
bool offsetPlaneAlongRoute(const D3_Plane& plane, const D3_Point& start, const D3_Vector& direction, double distance,
                           D3_Plane& moved, D3_Point& stop);
// Where the route crosses the upright cone at apex whose surface has the
// plane's slope angle: the nearer crossing on the wanted half.
bool slopedConeCrossing(const IntersectionPlane& plane, const D3_Point& apex, const D3_Point& start,
                        const D3_Vector& direction, D3_Point& crossing);
// The unit direction with v's azimuth and the given elevation in degrees.
D3_Vector slopedDirection(const D3_Vector& v, double elevation);
// v turned by angle degrees about the axis, the axis first turned upward.
D3_Vector rotateAboutAxis(const D3_Vector& v, const D3_Vector& axis, double angle);

}  // namespace krv
