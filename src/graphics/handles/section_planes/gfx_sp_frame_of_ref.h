#pragma once
// The section-plane mode's frame of reference: it owns the plane's handle
// and turns a drag of one of its parts into a move of the plane, along an
// axis, in a plane or about an axis, rounded to the increments unless the
// move is measured from the origin, and snapped to the feature under the
// cursor. The result is left on the current feature, which the mode's
// manager reads and applies; the frame never changes the model.
// Implemented in gfx_sp_frame_of_ref.cpp and gfx_sp_frame_moves.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "graphics/handles/gfx_ee_frame_of_ref.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/handles/section_planes/gfx_sp_handle.h"

namespace krv {

class GFX_Feature;
class GFX_SetIncrement;

// The items of the section-plane handle's menu for the move mode, before
// the separator and cancel item that close every menu.
std::vector<GFX_HandleMenuEntry> gfx_sp_handle_menu_rows(const GFX_Movemode& mode);

class GFX_SP_FrameOfRef final : public GFX_FrameOfRef {
public:
    static constexpr int32_t kHandleColour = static_cast<int32_t>(0x80de00deU);

    explicit GFX_SP_FrameOfRef(int32_t segment_number);
    ~GFX_SP_FrameOfRef() override;

    void nudgeLinear(double distance, V3_View* view) override;
    void nudgeAngle(double degrees, V3_View* view) override;
    // The turn by the angle from the start of the move, about the axis of
    // the move mode: the rotation angle, and a null feature where the turn
    // takes the move's start point, for calcXForm to make the move of.
    void turnBy(double degrees);
    std::string getRotationText() const override;
    // The manager gives the model length of a number of pixels; the arms
    // are half of it.
    void setSize(double size) override;
    bool startMove(const GFX_Movemode& mode, bool from_origin, const D3_Point& start, const GFX_Movemode& axis_mode,
                   const D3_Vector& view_direction) override;
    void makeMove() override;
    void endMove() override;
    void quitMove() override;
    bool calcXForm(const GFX_SetIncrement& increments, const D3_Vector& view_direction) override;
    void makeHandleMenu(V3_Popup& popup) override;
    void makeFeatureMenu(V3_Popup& popup, int32_t tag) override;
    void getDragDirection(D3_Vector& direction, const GFX_Movemode* mode) const override;

    // Each leaves its result, or a fail feature, on the current feature.
    bool rotateToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction);
    bool moveAlongToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction);
    bool moveInPlaneToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction);
    // The move from start to target, rounded unless measured from the
    // origin; both points are moved to where the move takes them; false when a turn has no arm.
    bool calcMove(const GFX_SetIncrement& increments, D3_Transform& transform, D3_Point& target, D3_Point& start);

    // The handle's parts, kept on the handle, which reads them as it draws.
    void setEditMode(int32_t mode) { handle_.setEditMode(mode); }
    int32_t editMode() const { return handle_.editMode(); }
    void setXArmActive(bool on) { handle_.setXArm(on); }
    bool xArmActive() const { return handle_.xArm(); }
    void setYArmActive(bool on) { handle_.setYArm(on); }
    bool yArmActive() const { return handle_.yArm(); }
    void setZArmActive(bool on) { handle_.setZArm(on); }
    bool zArmActive() const { return handle_.zArm(); }
    void setAboutXActive(bool on) { handle_.setAboutX(on); }
    bool aboutXActive() const { return handle_.aboutX(); }
    void setAboutZActive(bool on) { handle_.setAboutZ(on); }
    bool aboutZActive() const { return handle_.aboutZ(); }
    void setAboutYActive(bool on) { handle_.setAboutY(on); }
    bool aboutYActive() const { return handle_.aboutY(); }
    void setPlanarXYActive(bool on) { handle_.setPlanarXY(on); }
    bool planarXYActive() const { return handle_.planarXY(); }
    void setPlanarZXActive(bool on) { handle_.setPlanarZX(on); }
    bool planarZXActive() const { return handle_.planarZX(); }
    void setPlanarYZActive(bool on) { handle_.setPlanarYZ(on); }
    bool planarYZActive() const { return handle_.planarYZ(); }

    GFX_SP_Handle& spHandle() { return handle_; }
    const D3_Vector& dragDirection() const { return drag_direction_; }
    const D3_Plane& dragPlane() const { return drag_plane_; }
    const D3_Point& startPoint() const { return move_start_point_; }
    bool fromOrigin() const { return snapState() != 0; }

private:
    // The drag direction, plane normal and default line of sight of the
    // mode; false, all unchanged, for a mode without them.
    bool dragGeometry(const GFX_Movemode& mode, D3_Vector& direction, D3_Vector& normal, D3_Vector& third) const;
    // The step's result on the current feature, or a fail feature that
    // stays at the start.
    void keepResult(GFX_Feature& feature, bool found, const D3_Point& target, const D3_Point& start,
                    const GFX_SetIncrement& increments);

    GFX_SP_Handle handle_;
    D3_Vector drag_direction_;
    D3_Plane drag_plane_;
};

}  // namespace krv
