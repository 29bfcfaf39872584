#pragma once
// The model editor's handle: arrows, plane corners and rotation rings at
// the frame's placement, and the legs, arcs and texts that show a drag
// against the feature it snaps to. So far it draws no part and no
// feedback: it only follows the moves it is given.
// Implemented in graphics/handles/pending.cpp.
#include <cstdint>
#include <string>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "graphics/handles/gfx_handle.h"

namespace krv {

class GFX_Feature;

class GFX_ME_Handle : public GFX_Handle {
public:
    GFX_ME_Handle(int32_t segment_number, int32_t colour);

    void prelight(const GFX_Movemode& mode) override;
    void makeGhost(int32_t x, int32_t y) override;
    using GFX_Handle::startMove;
    void startMove(const GFX_Movemode& mode, const GFX_Movemode& axis_mode);
    void endMove(const D3_Transform& transform) override;
    void quitMove() override;
    void setCursor(V3_View& view) override;
    void drawGeometry() override;

    void drawMoveRelationship(const GFX_Movemode& mode, const D3_Point& target);
    void drawRotationRelationship(const GFX_Movemode& mode, const D3_Vector& axis, const D3_Vector& from,
                                  const D3_Vector& to);
    void drawThroughFeatureRelationship(const GFX_Movemode& mode, const GFX_Feature& feature, const D3_Plane& plane,
                                        const D3_Vector& direction, double clearance, const std::string& text);
    void drawFeatureRelationship(const GFX_Movemode& mode, const GFX_Feature& feature, const D3_Vector& axis);
    void showSnapState(bool snapped);
    void setPlaneKind(int32_t kind) { plane_kind_ = kind; }
    int32_t planeKind() const { return plane_kind_; }

private:
    int32_t plane_kind_ = 0;
};

}  // namespace krv
