#pragma once
// The manager of pipe component modification (mode 5): one handle on a
// contiguous run of selected piping components, which slides the run along
// the straight legs of its branch, turns it about the pipe or jumps it onto
// another leg. A release writes the move and re-orders the run among the
// branch's members when it passed others, as one undo step. Distances are
// measured from a reference the user switches: 0 the arrive or leave point,
// 1 the origin, 2 the nearest change of direction or the branch end.
// Implemented in pcm_manager.cpp (construction, handles, selection, popups,
// undo, re-ordering) and pcm_manager_moves.cpp (the move cycle, typed
// distances and their checks).
#include <array>
#include <cstdint>
#include <memory>

#include "geometry/values/d3_point_vector.h"
#include "graphics/managers/modes/gfx_auto_manager.h"

namespace krv {

class GFX_PCM_FrameOfRef;
class MUVO_PipeBranchSegment;
class MUVO_PipeRoute;
class MUVO_SelectionEnds;
class V3_BoxEventState;
class V3_FeatureEventState;
class V3_SelectionEventState;

class GFX_PCM_GraphicsManager : public GFX_AutoManager {
public:
    GFX_PCM_GraphicsManager();
    ~GFX_PCM_GraphicsManager() override;

    // ---- The base's slots, in their order ---------------------------------------------
    void initialise() override;
    void reset() override;
    void clearEventHandlers() override;
    void redrawHandle(V3_View* view) override;
    bool StartDragHandle(int32_t x, int32_t y, V3_View* view) override;
    void StopDragHandle() override;
    void ReverseAlignment(int32_t x, int32_t y, V3_View* view) override;
    void startMove(const GFX_Movemode* mode, bool flag, const D3_Point& start, const GFX_Movemode* second,
                   const D3_Vector& eye) override;
    void startMove(const GFX_Movemode* mode, bool flag) override;
    void startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis) override;
    void makeMove(double* value, V3_View* view) override;
    void makeMove(const D3_Vector& direction, V3_View* view) override;
    void makeMove(const D3_Point& position, V3_View* view) override;
    void makeMove(V3_View* view) override;
    void endMove() override;
    void quitMove() override;
    void quitHandleEvent() override;
    void SetFeatureMove(int32_t x, int32_t y, V3_View* view) override;
    void featurePopup(int32_t x, int32_t y, V3_View* view) override;
    void remakeHandle(V3_View* view, const D3_Transform& transform) override;
    void makeHandleOnItem(V3_View* view) override;
    void SwitchDerivedPlane(int32_t x, int32_t y, V3_View* view) override;
    bool isHandle(const std::array<int32_t, 2>& segment) override;
    bool acceptsSelection(const MUVO_ElementList& members) override;
    void dragPositionTo(bool handle_only, const GFX_Movemode* mode, int32_t feature_pick_mode) override;
    void restoreSelection(const MUVO_ElementList& list, const MUVO_Element* current,
                          const D3_Transform& transform) override;
    GFX_FrameOfRef* createFrameOfRef() override;
    void dragPickAndMove(int32_t x, int32_t y, V3_View* view) override;
    // Slots of this manager after the base's last.
    virtual void makeEndDragPopup(V3_View* view);
    virtual void endDragPopup(V3_View* view);

    // ---- Popups ------------------------------------------------------------------------
    void makeFeaturePopup(V3_View* view);
    // The event state's name for endDragPopup.
    void showEndDragMenu(V3_View* view) { endDragPopup(view); }

    // ---- Moves -------------------------------------------------------------------------
    bool canMove() const;
    // False, with "Unable to modify component" shown at the press, when
    // the frame does not bind the selection.
    bool canModify();
    // The handle alone to the run's arrive or leave marker.
    void DragHandleToArriveLeave(int32_t x, int32_t y, V3_View* view);
    void setPositionDragHandle(bool to_arrive);

    // ---- Distances ---------------------------------------------------------------------
    // The distance form for the mode (XAxis or XAxisNeg) from the reference.
    void startMove(const GFX_Movemode& mode, int32_t reference);
    // The form's callback: the value typed becomes the distance from the
    // reference; false, after the alert (147, 311), when the run cannot
    // stand there.
    bool setDistanceValue(double value, bool finish);
    void setDistanceReference(int32_t reference);
    int32_t distanceReference() const { return distance_reference_; }
    double currentDistance() const { return current_distance_; }
    // Key "D": the next reference whose point differs from this one's.
    void switchDistanceReference(int32_t x, int32_t y, V3_View* view);
    // Whether the run moved by the distance along the mode's axis of the
    // handle stays on its leg clear of the constraints; position is where
    // the handle would go.
    bool checkConstrainedMove(double distance, V3_View* view, const GFX_Movemode& mode, D3_Point& position) override;
    // The same for a leg length from the neighbour by the distance
    // reference.
    bool checkLegLength(double length, V3_View* view, const GFX_Movemode& mode, D3_Point& position) override;

    // ---- Undo and the member order -----------------------------------------------------
    // One step "Pipe Component Modification" opened; null (after an alert
    // that names the change cannot be undone) when it cannot be marked.
    GFX_Undoable* startSaveUndoable();
    void endSaveUndoable(GFX_Undoable* record) { completeUndoable(record); }
    void reorderDBElements();

    GFX_PCM_FrameOfRef* pcmFrame() const;

private:
    // The allowed route built for the selected members, and its leg that
    // holds the handle; null without one.
    MUVO_PipeBranchSegment* handleLeg(MUVO_PipeRoute& route, MUVO_SelectionEnds& ends) const;
    D3_Point handlePosition() const;
    void redrawMoveRelationship();
    void pushHandleState();

    std::unique_ptr<V3_SelectionEventState> selection_state_;
    std::unique_ptr<V3_BoxEventState> box_state_;
    std::unique_ptr<V3_FeatureEventState> feature_state_;
    int32_t distance_reference_ = 0;
    double current_distance_ = 0.0;
};

}  // namespace krv
