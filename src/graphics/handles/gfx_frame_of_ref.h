#pragma once
// The base of the frames of reference the interaction modes show on the
// selection: the placement a handle is drawn at and moved in, with its
// inverse, origin and axes, the move mode being dragged, the state of a
// move relative to a feature, and the feedback texts of a drag. Drawing and
// picking go to the handle, which the mode frame makes and owns; feature
// work goes to the feature manager. The move arithmetic is the mode frame's.
// Implemented in gfx_frame_of_ref.cpp and gfx_frame_texts.cpp.
#include <cstdint>
#include <memory>
#include <string>

#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/segments/gfx_segment_routines.h"

namespace krv {

class GFX_Feature;
class GFX_Handle;
class GFX_SetIncrement;
class V3_Popup;
class V3_View;

// The resource key of the through-feature text for an offset mode (0 through
// or offset from, 1 in front, 2 behind), whether a clearance is kept, and
// the plane kind (3 normal, 4 sloped, other plain).
std::string_view gfx_through_feature_key(int32_t offset_mode, bool clearance, int32_t plane_kind);

class GFX_FrameOfRef {
public:
    // The argument is not used.
    explicit GFX_FrameOfRef(int32_t unused = 0);
    virtual ~GFX_FrameOfRef();
    GFX_FrameOfRef(const GFX_FrameOfRef&) = delete;
    GFX_FrameOfRef& operator=(const GFX_FrameOfRef&) = delete;

    virtual void nudgeLinear(double /*value*/, V3_View* /*view*/) {}
    virtual void nudgeAngle(double /*value*/, V3_View* /*view*/) {}
    virtual std::string getRotationText() const;
    virtual void setTransform(const D3_Transform& transform);
    // The handle's size and the features' size.
    virtual void setSize(double size);
    virtual std::string getLocalCoordinatesText() const;
    virtual std::string getWorldCoordinatesXYZText() const;
    virtual std::string getWorldCoordinatesText() const;
    virtual void createHandle(const D3_Transform& transform);
    virtual bool drawHandle();
    // Keeps the handle a constant size on screen.
    virtual void fitToView(V3_View& view);
    // The handle's part under the pixel becomes the move mode; true when
    // the pointer is on a part that moves something.
    virtual bool pickMoveMode(int32_t x, int32_t y, V3_View* view);
    virtual bool startMove(const GFX_Movemode& mode, bool snapped, const D3_Point& start,
                           const GFX_Movemode& axis_mode, const D3_Vector& view_direction) = 0;
    virtual void makeMove() = 0;
    virtual void endMove() = 0;
    virtual void quitMove() = 0;
    virtual bool calcXForm(const GFX_SetIncrement& increments, const D3_Vector& view_direction) = 0;
    virtual void makeHandleMenu(V3_Popup& popup);
    virtual void makeFeatureMenu(V3_Popup& popup, int32_t tag);
    virtual bool setMoveMode(const GFX_Movemode& mode);
    // Null before the first setMoveMode.
    virtual const GFX_Movemode* getMoveMode() const { return move_mode_.get(); }
    virtual const GFX_Movemode* getHandleMoveMode() const;
    virtual void getDragDirection(D3_Vector& direction, const GFX_Movemode* mode) const = 0;
    virtual std::string getThroughFeatureText() const;

    // The feature the move refers to, or none; the rotation angle restarts.
    void setFeature(const GFX_Feature* feature);
    double handleSize() const;
    void lock(bool on);
    bool isHandleSegment(const GFX_SegmentName& name) const;
    void setCursor(V3_View& view);
    void setHandleColour(int32_t colour);
    // Tests of the move mode being dragged; false before one is set.
    bool isRotationMode() const { return move_mode_ != nullptr && move_mode_->isRotationLike(); }
    bool isLinearMove() const { return move_mode_ != nullptr && move_mode_->isLinear(); }
    bool isPlanarMove() const { return move_mode_ != nullptr && move_mode_->isPlanar(); }
    bool isLockMove() const { return move_mode_ != nullptr && *move_mode_ == GFX_Movemode::LockMove(); }
    void setSnapState(int32_t state) { snap_state_ = state; }
    int32_t snapState() const { return snap_state_; }
    void setShowFeedbackText(bool on) { show_feedback_text_ = on; }
    void setShowMoveRelationship(bool on) { show_move_relationship_ = on; }
    void setShowStartFeedback(bool on) { show_start_feedback_ = on; }
    bool showFeedbackText() const { return show_feedback_text_; }
    bool showMoveRelationship() const { return show_move_relationship_; }
    bool showStartFeedback() const { return show_start_feedback_; }
    // Kept by the graphics managers, which set it after a move ends.
    void setMoved(bool moved) { moved_ = moved; }
    bool moved() const { return moved_; }
    // The handle's current position in its own axes and in the world, with
    // every component under 0.001 in size shown as 0.
    D3_Point localDragOffset() const;
    D3_Point worldDragPosition() const;

    GFX_Handle* handle() const { return handle_; }
    const D3_Transform& transform() const { return transform_; }
    const D3_Transform& inverse() const { return inverse_; }
    const D3_Point& origin() const { return origin_; }
    const D3_Matrix& rotation() const { return rotation_; }
    const D3_Vector& xAxis() const { return x_axis_; }
    const D3_Vector& yAxis() const { return y_axis_; }
    const D3_Vector& zAxis() const { return z_axis_; }
    double rotationAngle() const { return rotation_angle_; }
    void setRotationAngle(double degrees) { rotation_angle_ = degrees; }
    void setOffsetMode(int32_t mode) { offset_mode_ = mode; }
    int32_t offsetMode() const { return offset_mode_; }
    void setPlaneKind(int32_t kind) { plane_kind_ = kind; }
    int32_t planeKind() const { return plane_kind_; }
    void setClearance(double clearance) { clearance_ = clearance; }
    double clearance() const { return clearance_; }
    const D3_Plane& featurePlane() const { return feature_plane_; }
    void setFeaturePlane(const D3_Plane& plane) { feature_plane_ = plane; }

protected:
    // The move from start to target of the current mode, measured from the
    // origin at the move's start: a slide rounded along the frame's axes, or
    // a turn about the normal through the origin whose start snaps to the
    // frame axis nearest to it; both points move to where the move takes
    // them, and the angle is kept. False when a turn has no arm.
    bool moveFromTo(const GFX_SetIncrement& increments, bool rounded, const D3_Vector& normal,
                    D3_Transform& transform, D3_Point& target, D3_Point& start);
    // The start point of a drag taken along the line of sight onto its
    // plane; a slide's plane is made to hold the axis and face the viewer,
    // and its start moved onto the axis. Seen along the plane the start
    // stays where it is.
    void placeDragStart(const D3_Vector& line, const D3_Vector& drag_direction, D3_Plane& drag_plane);
    // The frame's axis of a linear mode (X without a mode), else the drag.
    D3_Vector axisOrDrag(const GFX_Movemode* mode, const D3_Vector& drag) const;
    // The mode frame gives the handle it made and owns.
    void setHandle(GFX_Handle* handle) { handle_ = handle; }

    D3_Point move_start_point_;
    D3_Point origin_at_move_start_;

private:
    GFX_Handle* handle_ = nullptr;
    std::unique_ptr<GFX_Movemode> move_mode_;
    int32_t snap_state_ = 0;
    D3_Point origin_;
    D3_Matrix rotation_;
    D3_Transform transform_;
    D3_Transform inverse_;
    bool moved_ = false;
    D3_Vector x_axis_;
    D3_Vector y_axis_;
    D3_Vector z_axis_;
    double rotation_angle_ = 0.0;
    bool show_feedback_text_ = true;
    bool show_move_relationship_ = true;
    bool show_start_feedback_ = true;
    D3_Plane feature_plane_;
    int32_t offset_mode_ = 0;
    int32_t plane_kind_ = 0;
    double clearance_ = 0.0;
};

}  // namespace krv
