#pragma once
// GFX_PCM_FrameOfRef: the frame of reference of the component modification
// handle. It binds itself to the selected run and to the legs of its branch
// (the route), places the handle with its X axis along the pipe, and turns
// each drag step into a rigid transform of the run: a slide along its leg
// that keeps clear of the components that stay and keeps its distance from
// the chosen reference in whole increments, a jump onto another leg, or a
// turn about the pipe in whole angular increments. The frame keeps the
// state the menus and the feedback read.
// Distance references: 0 the arrive (upstream) or leave (downstream) point
// of the neighbour, 1 its origin, 2 the nearest change of direction or the
// branch end.
// Implemented in pcm_frame_of_ref.cpp (binding, handle, move cycle,
// nudges, picking), pcm_frame_transforms.cpp (the drag steps and the
// distance measurement) and pcm_frame_menus.cpp (menus).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_pcm_handle.h"
#include "graphics/managers/pipe_editing/muvo_pipe_route.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"

class MUVO_Element;

namespace krv {

class GFX_Feature;
class MUVO_PipeBranchSegment;
class V3_Popup;
class V3_View;

// The handle's Z axis for a component's leave direction and PDIR: the
// PDIR, world Z when that runs along the leave direction, world Y when
// world Z does too.
D3_Vector gfx_pcm_handle_z_axis(const D3_Vector& leave, const D3_Vector& pdir);

class GFX_PCM_FrameOfRef : public GFX_FrameOfRef {
public:
    static constexpr int32_t kHandleColour = static_cast<int32_t>(0x80de00deU);
    // Distance reference kinds.
    static constexpr int32_t kFromArriveLeave = 0;
    static constexpr int32_t kFromOrigin = 1;
    static constexpr int32_t kFromDirectionChange = 2;

    explicit GFX_PCM_FrameOfRef(int32_t segment_number);
    ~GFX_PCM_FrameOfRef() override;

    // ---- The base frame's slots, in their order -------------------------------------
    void nudgeLinear(double distance, V3_View* /*view*/) override { nudgeLinear(distance); }
    void nudgeAngle(double angle, V3_View* /*view*/) override { nudgeAngle(angle); }
    std::string getRotationText() const override;
    // The identity takes the axes from the selection's current component.
    void createHandle(const D3_Transform& transform) override;
    bool pickMoveMode(int32_t x, int32_t y, V3_View* view) override;
    bool startMove(const GFX_Movemode& mode, bool exact, const D3_Point& pick_point, const GFX_Movemode& handle_mode,
                   const D3_Vector& view_direction) override;
    void makeMove() override;
    void endMove() override;
    void quitMove() override;
    // False when there is no current feature.
    bool calcXForm(const GFX_SetIncrement& increment, const D3_Vector& view_direction) override;
    void makeHandleMenu(V3_Popup& popup) override;
    void makeFeatureMenu(V3_Popup& popup, int32_t enabled) override;
    void getDragDirection(D3_Vector& direction, const GFX_Movemode* mode) const override;

    // ---- This frame's own slots, in their order -------------------------------------
    virtual bool setDistanceReference(int32_t kind);
    virtual void restoreBoundSegment();
    virtual void drawRotationRelationship(const D3_Vector& axis, const D3_Vector& from, const D3_Vector& to);
    // The arguments are not used.
    virtual void drawMoveRelationship(const D3_Vector& normal, const D3_Vector& from, const D3_Vector& to);
    virtual void makeHandleMenuEndDrag(V3_Popup& popup);
    virtual void calcXFormRotationSigMove(const GFX_SetIncrement& increment, D3_Transform& transform,
                                          D3_Point& new_point, D3_Point& start_point);
    virtual bool calcXFormRotation(const GFX_SetIncrement& increment, const D3_Vector& view_direction);
    virtual void calcXFormLinearSigMove(const GFX_SetIncrement& increment, D3_Transform& transform,
                                        D3_Point& new_point, const D3_Point& start_point);
    virtual bool calcXFormLinear(const GFX_SetIncrement& increment, const D3_Vector& view_direction);

    // ---- Menus with the caller's enabled flag ----------------------------------------
    // The slots above take the selection's movable flag.
    void makeHandleMenu(V3_Popup& popup, bool enabled);
    void makeHandleMenuEndDrag(V3_Popup& popup, bool enabled);

    // ---- Binding and the route ------------------------------------------------------
    // False when no leg of the branch holds the selection.
    bool bindSelection();
    // The leg under the cursor that can take the run, with the point on it;
    // null when none can.
    MUVO_PipeBranchSegment* pickAllowedRoute(int32_t x, int32_t y, V3_View& view, D3_Point& point);
    void switchDerivedPlane();
    // The stations before and after the run on the current leg, as new
    // wrappers of the caller (null: none); false when neither is found.
    bool findSelectionNeighbours(std::unique_ptr<MUVO_Element>& upstream,
                                 std::unique_ptr<MUVO_Element>& downstream) const;
    MUVO_SelectionEnds selectedEnds() const { return selected_ends_; }
    MUVO_PipeBranchSegment* currentHandleSegment() const;
    MUVO_PipeBranchSegment* currentBranchSegment() const { return current_branch_segment_; }
    MUVO_PipeBranchSegment* boundBranchSegment() const { return bound_branch_segment_; }
    const MUVO_PipeRoute& route() const { return route_; }
    bool directWithFeatureMode() const;
    // The reference points of the two kinds lie within 0.1 of each other.
    bool referencesCoincide(int32_t kind_a, int32_t kind_b) const;
    void hideDistanceFeedback(bool hidden) { handle_.hideDistanceFeedback(hidden); }
    void refreshRoute();
    void highlightRoute(bool feature_picking) { handle_.highlightRoute(feature_picking); }

    // ---- Move cycle -----------------------------------------------------------------
    void setDragGeometry(const D3_Vector& view_direction);
    void nudgeLinear(double distance);
    void nudgeAngle(double angle);
    void rotateTo(double angle);

    // ---- Distance measurement -------------------------------------------------------
    // The handle's position (moved onto the neighbour's axis) and the
    // reference of the kind for the current mode's direction; false, both
    // untouched but the point, without a neighbour on the current leg.
    bool measureDistance(D3_Point& point, D3_Point& reference, int32_t kind) const;
    // The element where the walk from the current leg stops: a change of
    // direction, or the branch itself; the caller's. Null without a leg.
    std::unique_ptr<MUVO_Element> findDirectionChange(const GFX_Movemode& mode) const;
    // The walk for the mode runs to the branch end.
    bool isBranchEndReference(const GFX_Movemode& mode) const;
    // The point moved so that the run's end lies on the axis of the leg it
    // joins (unchanged when no neighbour is found); false, "no placement",
    // when the neighbour gives that axis no direction.
    bool alignWithLeg(const D3_Point& arrive, const D3_Point& leave, const MUVO_PipeBranchSegment& segment,
                      D3_Point& point) const;
    // The distance the feedback shows for a measured one: the last shown
    // while it stays in the last shown's increment band, else the rounded
    // measurement (which ends the band).
    static double stickyDistance(double measured, const GFX_SetIncrement& increment, float last_distance,
                                 bool& last_valid);

    // ---- Plain accessors ------------------------------------------------------------
    GFX_PCM_Handle& pcmHandle() { return handle_; }
    const GFX_PCM_Handle& pcmHandle() const { return handle_; }
    int32_t distanceReference() const { return distance_reference_; }
    float lastDistance() const { return last_distance_; }
    bool lastDistanceValid() const { return last_distance_valid_; }
    const GFX_SetIncrement& increment() const { return increment_; }
    const D3_Vector& dragDirectionVector() const { return drag_direction_; }
    const D3_Plane& movePlane() const { return move_plane_; }
    const D3_Transform& componentTransform() const { return component_transform_; }
    const D3_Point& moveStartPoint() const { return move_start_point_; }
    const D3_Point& moveStartOrigin() const { return origin_at_move_start_; }
    bool isExactMove() const { return exact_; }
    // The derived plane's kind, side, offset value and offset plane are the
    // base frame's plane kind, offset mode, clearance and feature plane.

private:
    GFX_Feature* currentFeature() const;
    // The step's result written into the current feature.
    void recordResult(const D3_Point& moved, const D3_Point& start, const D3_Transform& transform) const;
    void replaceWithFail() const;
    // The cached positions of the direction changes up and down the
    // current leg: they stay while the leg does.
    void directionChanges(D3_Point& upstream, D3_Point& downstream) const;

    // What a drag step reads of the model around the run, kept for the
    // drag (the model does not change during one): the current leg's live
    // ends, and the piece of it between two stations that the last point
    // measured lay in, with those stations' ends and directions.
    struct NeighbourPiece {
        const MUVO_PipeBranchSegment* leg = nullptr;
        D3_Point from;
        D3_Point to;
        std::unique_ptr<MUVO_Element> upstream;
        std::unique_ptr<MUVO_Element> downstream;
        D3_Point upstream_leave;
        D3_Vector upstream_leave_direction;
        D3_Point upstream_position;
        D3_Point downstream_arrive;
        D3_Vector downstream_arrive_direction;
        D3_Point downstream_position;
    };
    // What a drag reads of one leg, kept until the drag ends: its stations,
    // its free tube pieces and the pieces between stations found so far, by
    // the indices of their stations.
    struct LegReads {
        const MUVO_PipeBranchSegment* leg = nullptr;
        bool stations_read = false;
        std::vector<MUVO_PipeRoute::Station> stations;
        bool tube_pieces_read = false;
        std::vector<MUVO_PipeBranchSegment::TubePiece> tube_pieces;
        std::map<std::pair<int, int>, std::shared_ptr<const NeighbourPiece>> pieces;
    };
    // The piece of the leg the point lies in; null when no station of the
    // leg is found around it.
    const NeighbourPiece* neighboursAt(const D3_Point& point, const MUVO_PipeBranchSegment* leg) const;
    // A piece with the two stations' copies (null: none), their points
    // read; null when both are missing.
    static std::shared_ptr<const NeighbourPiece> readPiece(const MUVO_PipeBranchSegment* leg,
                                                           std::unique_ptr<MUVO_Element> upstream,
                                                           std::unique_ptr<MUVO_Element> downstream);
    // The reads kept for the leg during a drag; null when the drag reads
    // the model at each step (outside a drag, while the database's traces
    // are on or the kernel's short ways off).
    LegReads* keptReads(const MUVO_PipeBranchSegment& leg) const;
    std::shared_ptr<const NeighbourPiece> keptPiece(LegReads& kept, const D3_Point& point) const;
    // The leg's satisfyConstraints and findAlternativePosition, from the
    // kept reads while there are any.
    bool spanFits(const MUVO_PipeBranchSegment& leg, const D3_Point& a, const D3_Point& b) const;
    bool alternativePosition(const MUVO_PipeBranchSegment& leg, const D3_Vector& direction,
                             const D3_Point& reference, const D3_Point& a, const D3_Point& b, D3_Point& moved_a,
                             D3_Point& moved_b) const;
    // The leg's ends as the model has them.
    void legEnds(const MUVO_PipeBranchSegment& leg, D3_Point& start, D3_Point& end) const;
    // The foot of the point on the leg's infinite line; false for a leg
    // whose ends coincide.
    bool legFoot(const MUVO_PipeBranchSegment& leg, const D3_Point& point, D3_Point& foot) const;
    void forgetModelReads() const;

    GFX_PCM_Handle handle_;
    D3_Vector drag_direction_;
    D3_Plane move_plane_;
    MUVO_PipeRoute route_;
    MUVO_PipeBranchSegment* current_branch_segment_ = nullptr;
    MUVO_PipeBranchSegment* bound_branch_segment_ = nullptr;
    D3_Transform component_transform_;
    float last_distance_ = 0.0F;
    bool last_distance_valid_ = false;
    GFX_SetIncrement increment_;
    MUVO_SelectionEnds selected_ends_;
    int32_t distance_reference_ = kFromArriveLeave;
    bool exact_ = false;
    mutable const MUVO_PipeBranchSegment* changes_leg_ = nullptr;
    mutable std::shared_ptr<const NeighbourPiece> piece_;
    bool dragging_ = false;
    mutable std::vector<std::unique_ptr<LegReads>> leg_reads_;
    mutable const MUVO_PipeBranchSegment* branch_end_leg_ = nullptr;
    mutable int branch_end_upstream_ = -1;  // -1 not read, else 0 or 1
    mutable int branch_end_downstream_ = -1;
    mutable const MUVO_PipeBranchSegment* ends_leg_ = nullptr;
    mutable D3_Point ends_start_;
    mutable D3_Point ends_end_;
    mutable D3_Point upstream_change_;
    mutable D3_Point downstream_change_;
};

}  // namespace krv
