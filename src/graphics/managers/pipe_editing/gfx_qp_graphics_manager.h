#pragma once
// The manager of quick pipe routing (mode 4): up to two handles on the free
// ends of the leg being routed, the start one working from the leave side
// and the end one from the arrive side. Each release of a drag becomes a
// leg edit of the pipe-routing operations in one undo step; a free end can
// be connected to a picked pipe connection, and the route between the two
// handles completed with up to two corners.
// The current frame is the base's; the other handle's frame is kept beside
// it, and which of the two is the start one is remembered.
// Implemented in qp_manager.cpp (construction, handles, settings),
// qp_manager_moves.cpp (the move cycle and typed values) and
// qp_manager_route.cpp (connecting, completing, the saved state); the undo
// step in qp_undoable.cpp.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "geometry/values/d3_point_vector.h"
#include "graphics/managers/modes/gfx_auto_manager.h"

class MUVO_Element;
class MUVO_PipeElement;

namespace krv {

class GFX_PipeConnectionFeature;
class GFX_QP_FrameOfRef;
class GFX_QP_RouteLeg;
class GFX_QPR_EndHandleFeature;
class V3_BoxEventState;
class V3_FeatureEventState;
class V3_SelectionEventState;

class GFX_QP_GraphicsManager : public GFX_AutoManager {
public:
    GFX_QP_GraphicsManager();
    ~GFX_QP_GraphicsManager() override;

    // ---- Mode switching and the frame ----------------------------------------------
    void initialise() override;
    void reset() override;
    void clearEventHandlers() override;
    void redrawHandle(V3_View* view) override;
    GFX_FrameOfRef* createFrameOfRef() override;
    void setHandleColour(int32_t colour) override;
    void bindValueFormGadget(int32_t form, int32_t gadget, std::string_view name) override;
    void featurePopup(int32_t x, int32_t y, V3_View* view) override;

    // ---- Handles -------------------------------------------------------------------
    using GFX_AutoManager::remakeHandle;
    void makeHandleOnItem(V3_View* view) override;
    void remakeHandle(V3_View* view);
    // False, with the handles cleared, for an element that is no tube or no
    // longer exists.
    bool remakeHandle(V3_View* view, const MUVO_Element* element);
    bool remakeHandle(V3_View* view, const GFX_QP_RouteLeg& leg);
    void clearHandles() override;
    // clearHandles without the meeting blobs' removal: the name is the
    // program's, it removes no blobs; restoring a saved state relies on that.
    void clearHandlesAndRemoveBlobs();
    void correctStartEndBlobs();
    // The blobs of two free ends that face each other on one line deleted, in
    // one undo step; whether they met.
    bool removeMeetingBlobs();
    bool isHandle(const std::array<int32_t, 2>& segment) override;

    // ---- Queries of the menus and drawings ------------------------------------------
    bool hasFreeEnd() const;
    bool isStartHandleHead() const;
    bool isEndHandleTail() const;
    bool inactiveHandlePicked() const { return inactive_handle_picked_; }
    int32_t getDisplayInfoType() const { return display_info_type_; }
    int32_t getRequiredElementType() const;
    bool canSetDistanceFromOrigin() const;
    GFX_QP_FrameOfRef* startFrame() const;
    GFX_QP_FrameOfRef* endFrame() const;
    GFX_QP_FrameOfRef* currentFrame() const;
    const MUVO_Element* startElement() const { return start_element_.get(); }
    const MUVO_Element* endElement() const { return end_element_.get(); }
    const D3_Point& startPosition() const { return start_position_; }
    const D3_Vector& startDirection() const { return start_direction_; }
    const D3_Point& endPosition() const { return end_position_; }
    const D3_Vector& endDirection() const { return end_direction_; }
    bool startHandleActive() const { return start_handle_active_; }
    int32_t startHandleNumber() const { return start_handle_number_; }
    int32_t endHandleNumber() const { return end_handle_number_; }

    // ---- Settings --------------------------------------------------------------------
    void setFreeRotate(bool on, bool refresh);
    bool getFreeRotate() const { return free_rotate_; }
    void setAutoSlope(bool on, bool refresh);
    bool getAutoSlope() const { return auto_slope_; }
    void setSlope(double value, bool refresh);
    double getSlope() const { return slope_; }
    void displaySlopeForm();
    void setAngleFromHorizontal();
    bool setAngleFromHorizontal(double value, bool refresh);
    double getAngleFromHorizontal() const;
    void setRotationAboutVertical();
    bool setRotationAboutVertical(double value, bool refresh);
    double getRotationAboutVertical() const;
    void setShowCompleteRouteFeedback(bool on) { show_complete_route_feedback_ = on; }
    bool getShowCompleteRouteFeedback() const { return show_complete_route_feedback_; }
    void setRoutingVectorToPickedDirection();
    void setBendRadiusFactor(double value) { bend_radius_factor_ = value; }
    double getBendRadiusFactor() const { return bend_radius_factor_; }
    // Kept for the user's choice; nothing of the mode reads it.
    void setElbowRadiusFactor(double value) { elbow_radius_factor_ = value; }
    double getElbowRadiusFactor() const { return elbow_radius_factor_; }
    // The menu's numbers 0 to 2 kept, anything else taken as 3.
    void setRequiredElementType(int32_t type, bool refresh);
    void setIgnoreMinimumTubeLength(bool on, bool refresh);
    bool getIgnoreMinimumTubeLength() const;
    void setDisplayInfoType(int32_t type, bool refresh);
    void switchDisplayInfoType(int32_t x, int32_t y, V3_View* view);
    void setLegLengthMode(bool on) { leg_length_mode_ = on; }
    bool getLegLengthMode() const { return leg_length_mode_; }

    // ---- The move cycle --------------------------------------------------------------
    bool StartDragHandle(int32_t x, int32_t y, V3_View* view) override;
    void dragPickAndMove(int32_t x, int32_t y, V3_View* view) override;
    void startMove(const GFX_Movemode* mode, bool flag, const D3_Point& start, const GFX_Movemode* second,
                   const D3_Vector& vector) override;
    void startMove(const GFX_Movemode* mode, bool flag) override;
    void startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis) override;
    void makeMove(double* value, V3_View* view) override;
    void makeMove(const D3_Vector& direction, V3_View* view) override;
    void makeMove(const D3_Point& position, V3_View* view) override;
    void makeMove(V3_View* view) override;
    void nudgeMove(double direction, V3_View* view) override;
    void fineNudgeMove(double direction, V3_View* view) override;
    void StopDragHandle() override;
    void endMove() override;
    void quitHandleEvent() override;
    bool pickHandle(int32_t x, int32_t y, V3_View* view) override;
    // The event state's pick test: a pick on the inactive handle makes it
    // the active one.
    bool pickHandle2(int32_t x, int32_t y, V3_View* view);
    void checkGraphicalFeature(int32_t x, int32_t y, V3_View* view) override;
    bool checkInactiveHandlePicked(int32_t x, int32_t y, V3_View* view) const;
    // The other handle's end as a feature, the caller's; null without one.
    std::unique_ptr<GFX_QPR_EndHandleFeature> checkInactiveHandleFeature(int32_t x, int32_t y, V3_View* view) const;
    void ReverseAlignment(int32_t x, int32_t y, V3_View* view) override;
    void SwitchDerivedPlane(int32_t x, int32_t y, V3_View* view) override;
    void SwitchPlaneOffsetFromFeature(int32_t x, int32_t y, V3_View* view);
    int32_t setPlaneOffsetFromFeature(int32_t choice);
    void DisplayOffsetHandles(int32_t x, int32_t y, V3_View* view);

    // ---- Typed values: the target position of the handle ------------------------------
    bool checkConstrainedMove(double distance, V3_View* view, const GFX_Movemode& mode, D3_Point& position) override;
    bool checkLegLength(double length, V3_View* view, const GFX_Movemode& mode, D3_Point& position) override;
    bool getLegPositions(D3_Point& previous, D3_Point& origin) const;
    bool canCreateBendElbow();

    // ---- Route actions ---------------------------------------------------------------
    void extend();
    void connectTo();
    void connect();
    void connectComplete();
    void complete();
    bool canConnectRoute() const;
    bool canCompleteRoute() const;
    bool canConnectAndCompleteRoute() const;
    int32_t getIntersectionsForCompleteRoute(std::vector<D3_Point>& points) const;
    int32_t getConnectAndCompleteRoutePoints(std::vector<D3_Point>& points) const;
    int32_t getIntersectionsForCompleteRoute(const D3_Point& a, const D3_Vector& da, const D3_Point& b,
                                             const D3_Vector& db, int32_t kind, D3_Point& p1, D3_Point& p2) const;
    int32_t getIntersectionsForCompleteRoute(const D3_Point& a, const D3_Vector& da, const D3_Point& b,
                                             const D3_Vector& db, D3_Point& p1, D3_Point& p2) const;
    bool completeRoute();
    bool connectStartHandleToPickedFeature();
    bool connectEndHandleToPickedFeature();
    bool connectPending() const { return connect_pending_; }
    // The picked connection becomes the one connecting will use (tests and
    // the feature pick); null clears it.
    void setPickedConnectionFeature(std::unique_ptr<GFX_PipeConnectionFeature> feature);

    // ---- Undo ------------------------------------------------------------------------
    // One step "Quick Pipe Routing" opened; null (after the alert) when it
    // cannot be marked.
    GFX_Undoable* startSaveUndoable();
    void endSaveUndoable(GFX_Undoable* record) { completeUndoable(record); }
    // Copies of the route ends into start and end (their old wrappers
    // deleted), and whether the start handle is the current one.
    bool saveState(std::unique_ptr<MUVO_Element>& start, std::unique_ptr<MUVO_Element>& end, bool& start_active) const;
    bool restoreState(const MUVO_Element* start, const MUVO_Element* end, bool start_active);

private:
    enum class FrameRole { NONE, START, END };

    // The frame made on the number for one route end, with the manager's
    // settings, at the position; it becomes current or the other frame.
    GFX_QP_FrameOfRef* makeEndFrame(bool start, V3_View* view, const D3_Point& position, const D3_Vector& direction,
                                    double bore, int32_t state, bool current);
    // Which frame is current: the start one or the end one.
    void makeCurrent(FrameRole role);
    void deleteFrames();
    void pushHandleState();
    void refresh();
    void featurePick(int32_t x, int32_t y, V3_View* view);
    bool throughOrLinearSwitchAllowed() const;
    GFX_Undoable* endMoveAtSelectedHandle(bool start_undo);
    void endMoveAtStartHandle(const D3_Point& p, const D3_Vector& d);
    void endMoveAtEndHandle(const D3_Point& p, const D3_Vector& d);
    // The element the picked connection names, the caller's; null without.
    MUVO_Element* pickedConnectionElement() const;
    bool connectEndsFor(const GFX_PipeConnectionFeature& feature, D3_Point& a, D3_Vector& da, D3_Point& b,
                        D3_Vector& db) const;
    void finishAction(GFX_Undoable* record, bool refresh_modes);

    int32_t start_handle_number_ = 0;
    int32_t end_handle_number_ = 0;
    std::unique_ptr<V3_SelectionEventState> selection_state_;
    std::unique_ptr<V3_BoxEventState> box_state_;
    std::unique_ptr<V3_FeatureEventState> feature_state_;
    // The frame that is not current, and the roles of the two.
    std::unique_ptr<GFX_FrameOfRef> other_frame_;
    FrameRole current_role_ = FrameRole::NONE;
    std::unique_ptr<MUVO_Element> start_element_;
    D3_Point start_position_;
    D3_Vector start_direction_;
    std::unique_ptr<MUVO_Element> end_element_;
    D3_Point end_position_;
    D3_Vector end_direction_;
    double bend_radius_factor_ = 3.0;
    double elbow_radius_factor_ = 3.0;
    bool connect_pending_ = false;
    bool inactive_handle_picked_ = false;
    bool show_complete_route_feedback_ = false;
    bool free_rotate_ = false;
    bool auto_slope_ = false;
    double slope_ = 0.0;
    std::unique_ptr<GFX_PipeConnectionFeature> picked_connection_;
    int32_t display_info_type_ = 0;
    bool leg_length_mode_ = false;
    bool start_handle_active_ = true;
};

}  // namespace krv
