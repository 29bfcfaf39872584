#pragma once
// A plane through a feature that a move along a line is stopped at: level
// (kind 1), upright (2), across the feature's direction (3) or sloped (4),
// on the feature or kept clear of it in front (offset mode 1) or behind (2).
// So far no kind gives a usable plane: every move through a feature falls
// back to the plain projection.
// Implemented in graphics/managers/pipe_editing/pending.cpp.
#include <cstdint>
#include <memory>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"

namespace krv {

class GFX_Feature;

class IntersectionPlane {
public:
    IntersectionPlane(const GFX_Feature* feature, int32_t plane_kind, int32_t offset_mode);
    ~IntersectionPlane();
    IntersectionPlane(const IntersectionPlane&) = delete;
    IntersectionPlane& operator=(const IntersectionPlane&) = delete;

    void setFeature(const GFX_Feature* feature);
    // Kind 4 only while sloped planes are allowed.
    void setPlaneKind(int32_t kind);
    int32_t planeKind() const { return plane_kind_; }
    void setOffsetMode(int32_t mode) { offset_mode_ = mode; }
    // Moves to the first (or the next in the cycle 1, 2, 3, 4, 1) kind that
    // gives a usable plane for a line through the point along the
    // direction; unset when none does.
    void firstUsable(const D3_Point& point, const D3_Vector& direction, int32_t unused);
    void nextUsable(const D3_Point& point, const D3_Vector& direction, int32_t unused);
    // False without a usable plane or where the line misses it.
    bool intersect(const D3_Point& point, const D3_Vector& direction, double clearance, D3_Point& at,
                   D3_Plane& plane) const;
    // The plane moved by the clearance towards the side the direction
    // points to, and where the line meets it; false where it misses.
    bool offsetByClearance(const D3_Plane& plane, const D3_Point& point, const D3_Vector& direction,
                           double clearance, D3_Plane& moved, D3_Point& at) const;

private:
    std::unique_ptr<GFX_Feature> feature_;
    int32_t plane_kind_ = 0;
    int32_t offset_mode_ = 0;
    bool sloped_allowed_ = false;
};

}  // namespace krv
