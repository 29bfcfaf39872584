#pragma once
// GFX_QP_FrameOfRef: the frame of reference of one quick-routing handle.
// It owns the handle, keeps the drag geometry of the move in progress and
// the controls of routing through a feature (plane kind, side, clearance),
// turns each drag step into a handle transform or a new routing direction
// relative to the feature under the cursor, has the handle draw the
// feedback of the step, and builds the handle's and the feature's menus.
// Quick routing gives its frames no rotation: the frame's axes are the
// world's. Every computation that cannot be satisfied leaves a fail
// feature at the drag start, so the handle stays where it was.
// Implemented in qp_frame_of_ref.cpp (settings, drag set-up, nudges, plane
// controls), qp_frame_transforms.cpp (the relationships of a drag step)
// and qp_frame_menus.cpp (menus and texts).
#include <cstdint>
#include <memory>
#include <string>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"

namespace krv {

class GFX_Feature;
class GFX_PipeConnectionFeature;
class GFX_QPR_EndHandleFeature;
class GFX_SetIncrement;
class V3_Popup;
class V3_View;

class GFX_QP_FrameOfRef : public GFX_FrameOfRef {
public:
    static constexpr int32_t kHandleColour = static_cast<int32_t>(0x80de00deU);

    explicit GFX_QP_FrameOfRef(int32_t graphics_number);
    ~GFX_QP_FrameOfRef() override;

    // ---- The base frame's slots -----------------------------------------------------
    void nudgeLinear(double distance, V3_View* /*view*/) override { nudgeLinear(distance); }
    void nudgeAngle(double angle, V3_View* /*view*/) override { nudgeAngle(angle); }
    std::string getRotationText() const override;
    // The handle placed at the transform's translation, without rotation.
    void createHandle(const D3_Transform& transform) override;
    // The axis mode's id is the argument the handle passes to its ghost.
    bool startMove(const GFX_Movemode& mode, bool exact, const D3_Point& start, const GFX_Movemode& axis_mode,
                   const D3_Vector& eye) override;
    void makeMove() override;
    void endMove() override;
    void quitMove() override;
    // False when there is no current feature.
    bool calcXForm(const GFX_SetIncrement& increment, const D3_Vector& eye) override;
    void makeHandleMenu(V3_Popup& popup) override;
    void makeFeatureMenu(V3_Popup& popup, int32_t enabled) override;
    // The handle's current routing direction, whatever the mode.
    void getDragDirection(D3_Vector& direction, const GFX_Movemode* mode) const override;
    std::string getThroughFeatureText() const override;

    // ---- Settings -------------------------------------------------------------------
    GFX_QP_Handle& qpHandle() { return handle_; }
    const GFX_QP_Handle& qpHandle() const { return handle_; }
    void setFreeRotate(bool on);
    bool getFreeRotate() const;
    void setAutoSlope(bool on);
    bool getAutoSlope() const;
    void setSlope(double degrees);
    double getSlope() const;
    void setPipeBore(double bore);
    double getPipeBore() const;
    void setInactiveModeHighlighting(bool on);
    bool getInactiveModeHighlighting() const;
    void setDisplayInfoType(int32_t type);
    int32_t getDisplayInfoType() const { return handle_.getDisplayInfoType(); }
    void setHandleState(int32_t state);
    int32_t getHandleState() const;
    void setHandleEndName(const std::string& name) { handle_.setEndName(name); }
    std::string getHandleEndName() const { return handle_.getEndName(); }
    void setCanCreateBendElbow(bool on) { handle_.setCanCreateBendElbow(on); }
    void setDisplayOffsetHandles(bool on) { display_offset_handles_ = on; }
    bool getDisplayOffsetHandles() const { return display_offset_handles_; }
    void setReverseAlignment(bool on) { reverse_alignment_ = on; }
    bool getReverseAlignment() const { return reverse_alignment_; }
    double getFeatureOffset() const { return feature_offset_; }
    int32_t getIntersectionPlaneType() const { return intersection_plane_type_; }
    int32_t getHandleIntersectionPlaneKind() const { return handle_.getIntersectionPlaneKind(); }
    void setLegOriginPosition(const D3_Point& position);
    D3_Point getLegOriginPosition() const;
    void setLegPreviousElementPosition(const D3_Point& position);
    D3_Point getLegPreviousElementPosition() const;
    bool getFirstConeCrossing() const { return first_cone_crossing_; }
    bool getDisplayInfoSwitched() const { return display_info_switched_; }
    const D3_Vector& getDragDirectionVector() const { return drag_direction_; }
    const D3_Plane& getDragPlane() const { return drag_plane_; }
    const D3_Plane& getDerivedPlane() const { return derived_plane_; }
    // The drag start point P0 and the start position S0 of the drag.
    const D3_Point& getDragStartPoint() const { return move_start_point_; }
    const D3_Point& getStartPosition() const { return origin_at_move_start_; }
    bool isExactMove() const { return exact_; }

    // ---- Direction ------------------------------------------------------------------
    void setHandleRoutingVector(const D3_Vector& v);
    void setHandleAngles(double elevation, double azimuth);
    void getHandleAngles(double& elevation, double& azimuth) const;
    D3_Vector getRoutingVector() const;
    void getLastMovement(D3_Point& position, D3_Vector& direction) const;

    // ---- Plane controls -------------------------------------------------------------
    void setPlaneOffsetFromFeature(int32_t side);
    int32_t getPlaneOffsetFromFeature() const;
    void switchPlaneOffsetFromFeature();
    void switchIntersectionPlane(int32_t x, int32_t y, V3_View& view);
    void switchToFeatureIntersection();
    // The new display info type.
    int32_t switchDisplayInfoType();

    // ---- Picking --------------------------------------------------------------------
    bool inactiveHandlePicked(int32_t x, int32_t y, V3_View& view);
    // The caller owns the result; null unless the inactive arrow is hit.
    std::unique_ptr<GFX_QPR_EndHandleFeature> pickInactiveHandleFeature(int32_t x, int32_t y, V3_View& view);
    bool pickPlaneOffsetFromFeature(int32_t x, int32_t y, V3_View& view, int32_t& choice);
    void placeOffsetHandles(int32_t x, int32_t y, V3_View& view);

    // ---- Move cycle -----------------------------------------------------------------
    bool startMove(const GFX_Movemode& mode, bool exact, const D3_Point& start, int32_t handle_argument,
                   const D3_Vector& eye);
    void setDragGeometry(const D3_Vector& eye);
    void nudgeLinear(double distance);
    void nudgeAngle(double angle);
    void resetFeature(double angle);

    // ---- Routing transforms ---------------------------------------------------------
    bool calcXFormLinear(const GFX_SetIncrement& increment, const D3_Vector& eye);
    bool calcXFormRotation(const GFX_SetIncrement& increment, const D3_Vector& eye);
    bool calcXFormThroughFeature(const GFX_SetIncrement& increment, const D3_Vector& eye);
    bool calcXFormDirectWithFeature(const GFX_SetIncrement& increment, const D3_Vector& eye);
    bool calcXFormDirectToFeature(const GFX_SetIncrement& increment, const D3_Vector& eye);
    bool calcXFormDirectNormalToFeature(const GFX_SetIncrement& increment, const D3_Vector& eye);
    // A routing direction from S0 that keeps the leg's slope and meets the
    // line through p along d.
    bool directRoutingVectorToLine(const D3_Point& p, const D3_Vector& d, D3_Vector& v) const;
    static bool coneLineIntersection(const D3_Point& apex, const D3_Vector& axis, double angle, const D3_Point& q,
                                     const D3_Vector& w, D3_Point& x1, D3_Point& x2);
    // The caller owns the result; null when the current feature is not a
    // free pipe connection.
    std::unique_ptr<GFX_PipeConnectionFeature> getPipeConnectionFeature() const;

private:
    // The route's stop through the current feature's intersection plane,
    // after the clearance move; false without a crossing.
    bool throughFeatureCrossing(const GFX_Feature& feature, const D3_Vector& direction, D3_Point& crossing);
    // The result of a step: target, start and transform recorded on the
    // feature the step ends with (the current one, or its replacement).
    void recordResult(const D3_Point& target, const D3_Point& start, const D3_Transform& move);
    void replaceWithFail();
    void replaceWithNull(const D3_Point& point);
    // The current feature of the feature manager, or null.
    GFX_Feature* currentFeature() const;

    GFX_QP_Handle handle_;
    D3_Vector drag_direction_;
    D3_Plane drag_plane_;
    D3_Plane derived_plane_;
    bool first_cone_crossing_ = true;
    D3_Point leg_origin_position_;
    D3_Point leg_previous_element_position_;
    D3_Point last_position_;
    D3_Vector last_direction_;
    double feature_offset_ = 0.0;
    bool display_offset_handles_ = false;
    bool auto_slope_ = false;
    double slope_ = 0.0;
    bool display_info_switched_ = false;
    bool reverse_alignment_ = false;
    int32_t plane_offset_from_feature_ = 0;
    int32_t intersection_plane_type_ = 0;
    bool exact_ = false;
    // The replacement a step made for the current feature, until the step
    // publishes it.
    std::unique_ptr<GFX_Feature> replacement_;
    // The plane of the last through-feature crossing and the feature it
    // was made from (compared, never followed).
    IntersectionPlane crossing_plane_;
    const GFX_Feature* crossing_source_ = nullptr;
};

}  // namespace krv
