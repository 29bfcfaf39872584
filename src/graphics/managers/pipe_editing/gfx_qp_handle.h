#pragma once
// GFX_QP_Handle: the handle on a free end of the branch being routed. It
// keeps the routing direction of its end as two committed angles
// (elevation above the level, azimuth from +X towards +Y) and the pending
// increments a turn changes, committed by endMove and dropped by quitMove.
// It offers one pickable part per quick-routing move mode (six axis arrows,
// two rings, the routing-vector arrow, the markers of the un-instigated and
// inactive states, the three plane-offset positions) and draws the ghost
// and the relationship feedback of a drag into its aid segments, all in
// handle-local co-ordinates.
// The quick-routing move modes take the ids 24 to 46 of the shared counter,
// in the order of GFX_QP_Movemodes.
// Implemented in qp_handle.cpp (modes, direction, move cycle),
// qp_handle_drawing.cpp (parts, ghost, labels) and qp_handle_feedback.cpp
// (relationship feedback).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/handles/gfx_handle.h"
#include "graphics/handles/gfx_movemode.h"

namespace krv {

class GFX_Feature;
class GFX_QP_GraphicsManager;
class V3_View;

// The interaction manager's current graphics manager when it is the
// quick-routing one, else null.
GFX_QP_GraphicsManager* gfx_qp_current_manager();

// The quick-routing move modes, made together on first use right after the
// framework's own, and kept until the end of the process.
struct GFX_QP_Movemodes {
    static const GFX_Movemode& QP_NoInstigated();
    static const GFX_Movemode& QP_NoInstigatedBox();
    static const GFX_Movemode& QP_Active();
    static const GFX_Movemode& QP_Inactive();
    static const GFX_Movemode& QP_InactiveBase();
    static const GFX_Movemode& QP_DirectToFeature();
    static const GFX_Movemode& QP_DirectNormalToFeature();
    static const GFX_Movemode& QP_HandleInFront();
    static const GFX_Movemode& QP_HandleBehind();
    static const GFX_Movemode& QP_HandleOriginal();
    static const GFX_Movemode& QP_ThroughFeature();
    static const GFX_Movemode& QP_ThroughFeatureHorizontal();
    static const GFX_Movemode& QP_ThroughFeatureVertical();
    static const GFX_Movemode& QP_ThroughFeatureNormal();
    static const GFX_Movemode& QP_ThroughCardinalPlane();
    static const GFX_Movemode& QP_Extend();
    static const GFX_Movemode& QP_Connect();
    static const GFX_Movemode& QP_ConnectTo();
    static const GFX_Movemode& QP_ConnectComplete();
    static const GFX_Movemode& QP_Complete();
    static const GFX_Movemode& QP_Direction();
    static const GFX_Movemode& QP_RoutingVector();
    static const GFX_Movemode& QP_ExplicitDir();
    // Makes all of them, so that start-up fixes their ids.
    static void registerAll();
};

class GFX_QP_Handle : public GFX_Handle {
public:
    // Primitive numbers of the handle's drawings.
    static constexpr int32_t kRotationRingPrimitive = 2;
    static constexpr int32_t kRoutingArrowPrimitive = 3;
    static constexpr int32_t kInactiveArrowPrimitive = 27;
    static constexpr int32_t kAxisArrowPrimitive = 100;
    static constexpr int32_t kElevationRingPrimitive = 106;
    static constexpr int32_t kAzimuthRingPrimitive = 107;
    static constexpr int32_t kActiveArrowPrimitive = 108;
    static constexpr int32_t kGhostArrowPrimitive = 180;
    static constexpr int32_t kMarkerPrimitive = 181;
    static constexpr int32_t kConstructionPrimitive = 200;
    static constexpr int32_t kAngleTextPrimitive = 201;
    static constexpr int32_t kDistanceTextPrimitive = 202;
    static constexpr int32_t kShapePrimitive = 203;
    static constexpr int32_t kDirectionTextPrimitive = 204;
    static constexpr int32_t kPlaneFacePrimitive = 303;
    static constexpr int32_t kLightColour = static_cast<int32_t>(0x80ddddddU);
    static constexpr int32_t kAidStyle = 30;

    GFX_QP_Handle(int32_t segment_number, int32_t colour);
    ~GFX_QP_Handle() override;

    // ---- The base handle's slots ----------------------------------------------------
    void create(const D3_Transform& transform) override;
    bool draw(const D3_Transform& transform) override;
    void redraw() override;
    void erase() override;
    // The part under the pointer; called before the new mode is current.
    void prelight(const GFX_Movemode& mode) override { highlightMoveMode(mode); }
    // The first argument is a mode id of the handle's list.
    void makeGhost(int32_t mode_id, int32_t argument) override;
    void makeGhostSeg() override;
    const GFX_Movemode& pick(int32_t x, int32_t y, V3_View& view) override;
    // The first argument is a mode id of the handle's list.
    void startMove(int32_t mode_id, int32_t argument) override;
    void makeMove(const D3_Transform& transform) override;
    void endMove(const D3_Transform& transform) override;
    void quitMove() override;
    void setCursor(V3_View& view) override { updateCursor(view); }
    void setColour(int32_t colour) override;
    D3_Point currentPosition() const override { return dragPosition(); }
    D3_Point origin() const override;
    void drawGeometry() override;

    // ---- Move cycle -----------------------------------------------------------------
    void startMove(const GFX_Movemode& mode, int32_t argument);
    bool canStartMove(const GFX_Movemode& mode) const;
    // False, the cursor unchanged, for a mode without a cursor of its own.
    bool updateCursor(V3_View& view);
    // The ghost's position while there is one, else the handle origin.
    D3_Point dragPosition() const;

    // ---- Direction (degrees) --------------------------------------------------------
    static D3_Vector anglesToDir(double elevation, double azimuth);
    // The zero vector leaves both angles 0.
    static void dirToAngles(const D3_Vector& v, double& elevation, double& azimuth);
    static bool isThroughFeatureMode(const GFX_Movemode& mode);
    // The increments that make v the current direction; the zero vector
    // changes nothing.
    void setDirection(const D3_Vector& v);
    void setIncrements(double elevation_increment, double azimuth_increment);
    void normalisedIncrements(double& elevation_increment, double& azimuth_increment) const;
    void applyIncrements();
    void clearIncrements();
    D3_Vector direction(bool committed) const;
    D3_Vector horizontalDirection(bool committed) const;
    void setAnglesFromAxis(const GFX_Movemode& mode);
    D3_Vector axisVector(const GFX_Movemode& mode) const;
    double getElevation() const { return elevation_; }
    double getAzimuth() const { return azimuth_; }
    double getElevationIncrement() const { return elevation_increment_; }
    double getAzimuthIncrement() const { return azimuth_increment_; }
    // Elevation and azimuth with the normalised increments.
    double currentElevation() const;
    double currentAzimuth() const;

    // ---- Plain accessors ------------------------------------------------------------
    void setDisplayInfoType(int32_t type) { display_info_type_ = type; }
    int32_t getDisplayInfoType() const { return display_info_type_; }
    // 0 to 1, 1 to 2, anything else to 0.
    void cycleDisplayInfoType();
    void setHandleState(int32_t state) { handle_state_ = state; }
    int32_t getHandleState() const { return handle_state_; }
    void setInactiveModeHighlighting(bool on) { inactive_mode_highlighting_ = on; }
    bool getInactiveModeHighlighting() const { return inactive_mode_highlighting_; }
    void setEndName(const std::string& name) { end_name_ = name; }
    std::string getEndName() const { return end_name_; }
    void setPlaneOffsetPoint(const D3_Point& point) { plane_offset_point_ = point; }
    const D3_Point& getPlaneOffsetPoint() const { return plane_offset_point_; }
    void setPipeBore(double bore) { pipe_bore_ = bore; }
    double getPipeBore() const { return pipe_bore_; }
    void setFreeRotate(bool on) { free_rotate_ = on; }
    bool getFreeRotate() const { return free_rotate_; }
    void setPlaneOffsetChoice(int32_t choice) { plane_offset_choice_ = choice; }
    int32_t getPlaneOffsetChoice() const { return plane_offset_choice_; }
    void setIntersectionPlaneKind(int32_t kind) { intersection_plane_kind_ = kind; }
    int32_t getIntersectionPlaneKind() const { return intersection_plane_kind_; }
    void setCanCreateBendElbow(bool on) { can_create_bend_elbow_ = on; }
    bool getCanCreateBendElbow() const { return can_create_bend_elbow_; }
    void setHandlePositionsShown(bool on) { handle_positions_shown_ = on; }
    bool getHandlePositionsShown() const { return handle_positions_shown_; }
    const GFX_Movemode& getAxisMode() const { return *axis_mode_; }
    void setBendPossibleColour(int32_t colour) { bend_possible_colour_ = colour; }
    void setBendImpossibleColour(int32_t colour) { bend_impossible_colour_ = colour; }
    int32_t getBendPossibleColour() const { return bend_possible_colour_; }
    int32_t getBendImpossibleColour() const { return bend_impossible_colour_; }
    int32_t getXColour() const { return x_colour_; }
    int32_t getYColour() const { return y_colour_; }
    int32_t getZColour() const { return z_colour_; }
    int32_t getRotationColour() const { return rotation_colour_; }
    int32_t getNoInstigatedColour() const { return no_instigated_colour_; }

    // ---- Parts, highlighting, ghost and labels --------------------------------------
    void drawNoInstigatedHandle();
    void drawInactiveHandle();
    void drawActiveHandle();
    void drawRoutingArrow(int32_t type, double length, int32_t number);
    void drawElevationRing(int32_t number);
    void drawAzimuthRing(int32_t number);
    void highlightMoveMode(const GFX_Movemode& mode);
    void makeGhost(const GFX_Movemode& mode, int32_t argument);
    void setGhostToFeature(bool on_feature);
    void drawDirectionLabel(const D3_Vector& direction, bool with_end_name);
    void removeDirectionLabel();
    void drawHandlePositions(const D3_Point& point, const D3_Vector& normal);
    void removeHandlePositions();
    // A sphere of radius size / 15 at the origin.
    void drawOriginSphere();

    // ---- Relationship feedback ------------------------------------------------------
    void drawMoveRelationship(const GFX_Movemode& mode, const D3_Point& position, const D3_Point& leg_previous,
                              const D3_Point& leg_origin);
    void drawLinearFeedback(const D3_Point& position, const D3_Point& leg_previous, const D3_Point& leg_origin);
    void drawLinearFeedback(const D3_Point& position, const D3_Point& leg_previous, const D3_Point& leg_origin,
                            const std::string& label);
    // The three vectors the frame passes are not used.
    void drawRotationRelationship(const GFX_Movemode& mode, const GFX_Feature* feature, const D3_Vector& normal,
                                  const D3_Vector& from, const D3_Vector& to);
    void drawExplicitDirectionRelationship(const GFX_Movemode& mode);
    void drawDirectWithToFeatureRelationship(const GFX_Movemode& mode, const GFX_Feature* feature);
    void drawDirectNormalToFeatureRelationship(const GFX_Movemode& mode, const GFX_Feature* feature);
    void drawThroughFeatureRelationship(const GFX_Movemode& mode, const GFX_Feature* feature, const D3_Plane& plane,
                                        const D3_Point& leg_previous, const D3_Point& leg_origin,
                                        bool show_handle_positions, double plane_offset, const std::string& label,
                                        const std::vector<D3_Point>& route_points);
    void drawCompleteRoute(const std::vector<D3_Point>& route_points);

private:
    // The colour a mode's part has when it is not highlighted; the handle
    // colour for a mode without one.
    int32_t partColour(const GFX_Movemode& mode) const;
    // The part segment of the mode made current; false when it is missing.
    bool openModePart(const GFX_Movemode& mode) const { return openGeometryPart(mode.id()); }
    // The mode of the handle's list with the id, else NoMove.
    const GFX_Movemode& listedMode(int32_t id) const;
    void drawAxisArrow(const GFX_Movemode& axis, int32_t number, double length) const;
    D3_Point toLocalPoint(const D3_Point& world) const { return toLocal(world); }

    int32_t x_colour_;
    int32_t y_colour_;
    int32_t z_colour_;
    int32_t bend_possible_colour_;
    int32_t bend_impossible_colour_;
    int32_t rotation_colour_;
    int32_t no_instigated_colour_;
    double azimuth_ = 0.0;
    double elevation_ = 0.0;
    double azimuth_increment_ = 0.0;
    double elevation_increment_ = 0.0;
    bool free_rotate_ = true;
    int32_t plane_offset_choice_ = 0;
    int32_t intersection_plane_kind_ = 0;
    int32_t display_info_type_ = 0;
    D3_Point plane_offset_point_;
    bool handle_positions_shown_ = false;
    std::unique_ptr<GFX_Movemode> axis_mode_;
    bool can_create_bend_elbow_ = false;
    bool inactive_mode_highlighting_ = true;
    double pipe_bore_ = 150.0;
    int32_t handle_state_ = 0;
    std::string end_name_;
    // The current direction, kept until the angles or increments change.
    mutable D3_Vector current_direction_;
    mutable bool current_direction_known_ = false;
};

}  // namespace krv
