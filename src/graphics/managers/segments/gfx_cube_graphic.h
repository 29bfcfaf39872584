#pragma once
// The box of the selection cube as three temporary segments: an
// axis-aligned box in its own frame, drawn as a wire box or translucent with
// red edges, and an arrow on each face's centre that the user drags to move
// that face. It knows nothing of the selection.
// Implemented in gfx_cube_graphic.cpp.
#include <array>
#include <cstdint>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/managers/segments/gfx_segment_routines.h"

namespace krv {

class V3_View;

// The tag of the cube's segments.
inline constexpr int32_t kCubeTag = -4;

// The ids of the face arrows' heads, and of every shaft.
namespace cube_arrow {
enum : int32_t { PLUS_X = 20, PLUS_Y = 21, PLUS_Z = 22, MINUS_X = 23, MINUS_Y = 24, MINUS_Z = 25, SHAFT = 100 };
}

class GFX_CubeGraphic {
public:
    // Below the handles' segment (28, 0).
    GFX_CubeGraphic(const D3_Transform& frame, bool wire_look);
    // Below (1, 0), around the box; the arrows 500 long.
    explicit GFX_CubeGraphic(const D3_Limits& limits);
    // Below (1, 0), around the box; the arrows sized by setFromLimits.
    GFX_CubeGraphic(const D3_Limits& limits, bool wire_look);
    ~GFX_CubeGraphic();
    GFX_CubeGraphic(const GFX_CubeGraphic&) = delete;
    GFX_CubeGraphic& operator=(const GFX_CubeGraphic&) = delete;

    void setFrame(const D3_Transform& frame) { frame_ = frame; }
    void setCorners(const D3_Point& p, const D3_Point& q);
    void saveCorners();
    void setSparePoint(const D3_Point& point) { spare_point_ = point; }
    void setFromLimits(const D3_Limits& limits, V3_View* view);
    // The rectangle's corners drawn in by a twentieth of its depth.
    void setFromPoints(const D3_Point& p, const D3_Point& q, double depth, V3_View* view);
    void setArrowLength(double size);
    void setLook(bool wire_look);
    void restore();
    void show(bool shown);
    // The arrow's id under the pointer (a shaft 100), 0 for none.
    int32_t pickArrow(int32_t x, int32_t y, V3_View* view);
    // The face of the arrow moved by the step from the last pick point.
    void moveFace(int32_t id, const D3_Point& point);
    // The centres of the +z, -z, +x, -x, +y and -y faces, in the frame.
    std::array<D3_Point, 6> faceCentres() const;

    const D3_Point& minCorner() const { return min_; }
    const D3_Point& maxCorner() const { return max_; }
    bool wireLook() const { return wire_look_ != 0; }
    double arrowLength() const { return arrow_length_; }
    const GFX_SegmentName& name() const { return name_; }

private:
    void makeSegment(const GFX_SegmentName& parent);
    void redraw();
    void drawBox();
    void drawArrows();

    GFX_SegmentName name_{};
    D3_Point min_;
    D3_Point max_;
    D3_Point saved_min_;
    D3_Point saved_max_;
    D3_Point spare_point_;
    D3_Transform frame_;
    int32_t wire_look_ = 1;
    D3_Point last_pick_;
    int32_t colour_ = 3;
    double arrow_length_ = 0.0;
};

}  // namespace krv
