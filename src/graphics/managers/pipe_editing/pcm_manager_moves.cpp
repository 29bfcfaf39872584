// The component-modification move cycle: a drag of the handle from the
// press to the release with the allowed route and features picked on the
// way, the write of the move as one undo step, the handle sent alone to the
// run's ends, and the typed distances with their checks against the leg.
#include <cmath>
#include <memory>

#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_pcm_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_pcm_handle.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_managers.h"
#include "graphics/managers/pipe_editing/muvo_pipe_route.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_handle_event_state.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "platform/kandor/resource_texts.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// Cursor style shown while a move is running and again while it is being written.
constexpr int32_t kPcmMgrMoveCursor = 2;
// Pick modes for the feature manager during a handle drag: none for a first step within snap
// range, vertices only for a rotation, all for the other modes.
constexpr int32_t kPcmMgrNoFeaturePicks = 0;
constexpr int32_t kPcmMgrVerticesOnly = 1;
constexpr int32_t kPcmMgrAllFeatures = 3;
// Tolerance for both the parallel and the anti-parallel test in pcm_mgr_parallel.
constexpr double kPcmMgrParallel = 1e-6;

GFX_FeatureManager& pcm_mgr_features() { return GFX_FeatureManager::instance(); }

// Without a view the direction falls back to looking straight down the Z axis.
D3_Vector pcm_mgr_view_direction(const V3_View* view) {
    return view != nullptr ? view->viewDirection() : D3_Vector(0.0, 0.0, -1.0);
}

// The offset of a length along the mode's axis of the handle.
D3_Vector pcm_mgr_axis_offset(const GFX_Movemode& mode, double length) {
    // The negative axis gives the same offset as the positive one: a length of 50 is (50, 0, 0)
    // for XAxis and XAxisNeg alike. A caller that wants the other way must change the sign of the
    // length.
    if (mode == GFX_Movemode::XAxis() || mode == GFX_Movemode::XAxisNeg()) return {length, 0.0, 0.0};
    if (mode == GFX_Movemode::YAxis() || mode == GFX_Movemode::YAxisNeg()) return {0.0, length, 0.0};
    if (mode == GFX_Movemode::ZAxis() || mode == GFX_Movemode::ZAxisNeg()) return {0.0, 0.0, length};
    // Modes that are no single axis give a default vector, not an error.
    return {};
}

// Moves without turning: from (10, 0, 0) to (25, 0, 0) each point it is applied to shifts by 15
// along X.
D3_Transform pcm_mgr_translation(const D3_Point& from, const D3_Point& to) {
    D3_Transform t;
    t.translate(to - from);
    return t;
}

// Opposite directions count as parallel too, so the order of the two points behind a difference
// vector does not matter.
bool pcm_mgr_parallel(const D3_Vector& a, const D3_Vector& b) {
    return a.isParallel(b, kPcmMgrParallel) || a.isAntiParallel(b, kPcmMgrParallel);
}

}  // namespace

// ---- Queries ----------------------------------------------------------------------------------

bool GFX_PCM_GraphicsManager::canMove() const {
    // Needs a frame bound to a leg of the branch. The components must be movable as well, unless
    // only the handle travels.
    const GFX_PCM_FrameOfRef* frame = pcmFrame();
    return frame != nullptr && frame->currentBranchSegment() != nullptr &&
           (handle_only_ || GFX_SelectedObjects::instance().isMovable());
}

// More than a query: it binds the frame to the selection, and when that fails it shows the message
// at the last press position. Without a frame it fails silently.
bool GFX_PCM_GraphicsManager::canModify() {
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    if (frame == nullptr) return false;
    if (frame->bindSelection()) return true;
    V3_ViewRegistry::instance().showFeedbackText("Unable to modify component", press_x_, press_y_);
    return false;
}

D3_Point GFX_PCM_GraphicsManager::handlePosition() const {
    return frame_ != nullptr ? frame_->origin() : D3_Point();
}

// ---- Starting a drag --------------------------------------------------------------------------

bool GFX_PCM_GraphicsManager::StartDragHandle(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::StartDragHandle");
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    // Until the cursor has gone far enough to count as a drag, the press starts no move.
    if (frame == nullptr || !isDrag(x, y)) return false;
    const GFX_Movemode& handle_mode = frame->pcmHandle().getMoveMode();
    // The markers of the run's ends move the handle on a click, not a drag.
    if (handle_mode == GFX_PCM_Movemodes::PCM_Arrive() || handle_mode == GFX_PCM_Movemodes::PCM_Leave()) return false;
    updateMovable();
    // The drag starts where the button was pressed, not at the present cursor, so the distance
    // already covered counts as part of the move.
    const D3_Point start = view != nullptr ? view->cursorToModel(press_x_, press_y_) : frame->origin();
    const GFX_Movemode* mode = frame->getHandleMoveMode();
    // startMove returns without doing anything on a null mode, so NoMove stands in for a missing
    // one.
    startMove(mode != nullptr ? mode : &GFX_Movemode::NoMove(), false, start, &GFX_Movemode::NoMove(),
              pcm_mgr_view_direction(view));
    // Set after startMove, which calls setFeatureOnlyMode, and before the first dragPickAndMove,
    // which branches on this state.
    pick_state_ = pick_state::MODE_DRAG;
    const int32_t picks = frame->isRotationMode() ? kPcmMgrVerticesOnly : kPcmMgrAllFeatures;
    // While the cursor is still in snap range the first step runs with picking off, so that a
    // feature close to the press cannot pull the handle away at once. The picks are switched on
    // for the steps that follow.
    if (isInSnapRange(x, y)) {
        pcm_mgr_features().setMode(kPcmMgrNoFeaturePicks);
        dragPickAndMove(x, y, view);
        pcm_mgr_features().setMode(picks);
    } else {
        pcm_mgr_features().setMode(picks);
        dragPickAndMove(x, y, view);
    }
    return true;
}

// The other startMove overloads and startRotate end here. The selection starts its move before the
// frame does, and a movable selection is not required: the frame starts in either case.
void GFX_PCM_GraphicsManager::startMove(const GFX_Movemode* mode, bool flag, const D3_Point& start,
                                        const GFX_Movemode* second, const D3_Vector& eye) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::startMove");
    if (frame_ == nullptr || mode == nullptr) return;
    V3_ViewRegistry::instance().setCursorStyle(kPcmMgrMoveCursor);
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    if (selection.isMovable()) selection.startMove(ghost_mode_);
    // Only its message matters here: without a route the move does nothing.
    canModify();
    // Comes before the frame starts; a handle drag sets its own pick state afterwards, while
    // quitHandleEvent switches this mode off again if no move is running.
    setFeatureOnlyMode(true);
    frame_->startMove(*mode, flag, start, second != nullptr ? *second : GFX_Movemode::NoMove(), eye);
    // The user is told that the components stay where they are. A handle-only move needs no such
    // message, as they are not meant to follow.
    if (!handle_only_ && !selection.isMovable()) {
        V3_ViewRegistry::instance().showFeedbackText(krv_format_message(147, 301), press_x_, press_y_);
    }
}

// Starts at the handle's origin with no second mode, for moves begun without a cursor position.
void GFX_PCM_GraphicsManager::startMove(const GFX_Movemode* mode, bool flag) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::startMove");
    if (frame_ == nullptr) return;
    startMove(mode, flag, frame_->origin(), &GFX_Movemode::NoMove(), D3_Vector());
}

// A turn needs a start point away from its centre, so one handle length along the handle's own Z
// axis is added to the origin. With size 100 and an unturned handle at (0, 0, 0) the start is (0,
// 0, 100).
void GFX_PCM_GraphicsManager::startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::startRotate");
    if (frame_ == nullptr) return;
    const D3_Vector arm = frame_->transform().applyToVector(D3_Vector(0.0, 0.0, frame_->handleSize()));
    startMove(rotation, flag, frame_->origin() + arm, axis, D3_Vector());
}

// ---- Drag steps -------------------------------------------------------------------------------

void GFX_PCM_GraphicsManager::dragPickAndMove(int32_t x, int32_t y, V3_View* view) {
    // One step of the cursor. In MODE_DRAG the handle follows an allowed route, a picked feature
    // or the bare cursor, in that order of preference; in FEATURE_ONLY it moves for a picked
    // feature alone.
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    if (frame != nullptr) {
        GFX_FeatureManager& features = pcm_mgr_features();
        // Without a view there is no cursor point in the model, so the handle's own origin is
        // used.
        const D3_Point point = view != nullptr ? view->cursorToModel(x, y) : frame->origin();
        bool update = canMove();
        if (pick_state_ == pick_state::MODE_DRAG) {
            if (view != nullptr && GFX_SelectedObjects::instance().isMovable()) view->panAtEdges(x, y);
            D3_Point on_route;
            // The allowed route wins over features. The point found on it, not the cursor point,
            // becomes the target, which keeps the handle on the route.
            if (view != nullptr && frame->pickAllowedRoute(x, y, *view, on_route) != nullptr) {
                frame->setSnapState(1);
                features.setNullFeature(on_route);
            } else if (features.isHighlighted()) {
                // The snap state follows the result of this pick, so it drops back to 0 when the
                // cursor is over no feature.
                features.pickFeature(x, y, view);
                frame->setSnapState(features.hasFeature() ? 1 : 0);
            } else {
                // Free movement: the cursor point itself is the target and nothing is snapped to.
                frame->setSnapState(0);
                features.setNullFeature(point);
            }
            if (canMove()) makeMove(view);
        } else if (pick_state_ == pick_state::FEATURE_ONLY) {
            // Remembered before the new pick replaces it, to tell a feature just lost from one
            // that was never there.
            const bool had = features.hasFeature();
            features.pickFeature(x, y, view);
            if (features.hasFeature()) {
                makeMove(view);
            } else {
                // Leaving a feature sends the move back to its start once; further steps over
                // empty space do nothing.
                if (had) setOriginalPosition();
                update = false;
            }
        }
        if (update && view != nullptr) view->update();
    }
    // Done even without a frame, so that the next step and the messages use the latest cursor
    // position.
    setPressPosition(x, y);
}

// The value is only read. It turns the frame first, and the common step then applies the result; a
// null value means no move.
void GFX_PCM_GraphicsManager::makeMove(double* value, V3_View* view) {
    if (frame_ == nullptr || value == nullptr) return;
    pcmFrame()->rotateTo(*value);
    makeMove(view);
}

// The direction is taken from the handle's origin, so a frame is needed before the feature can be
// set.
void GFX_PCM_GraphicsManager::makeMove(const D3_Vector& direction, V3_View* view) {
    if (frame_ == nullptr) return;
    pcm_mgr_features().setDirectionFeature(frame_->origin(), direction);
    makeMove(view);
}

// Makes the position the picked feature, which lets the common step treat a computed target like
// one picked with the cursor.
void GFX_PCM_GraphicsManager::makeMove(const D3_Point& position, V3_View* view) {
    pcm_mgr_features().setPointFeature(position);
    makeMove(view);
}

// The step shared by the cursor, the typed values and the handle-only moves. It acts on whatever
// feature was set last, so callers set the feature first. Nothing is written to the database as a
// step of its own here; that is left to endMove.
void GFX_PCM_GraphicsManager::makeMove(V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::makeMove");
    // canMove is false without a frame, so frame_ can be used below without another test.
    if (isNoMove() || !canMove()) return;
    // Comes before the feature transform is read and before the handle moves; the set increment
    // and the view direction go into it.
    frame_->calcXForm(GFX_SetIncrement::instance(), pcm_mgr_view_direction(view));
    // In a handle-only move the selection is left out and just the frame moves.
    if (!handle_only_) {
        D3_Transform transform;
        pcm_mgr_features().getFeatureTransform(transform);
        GFX_SelectedObjects::instance().makeMove(transform);
    }
    frame_->makeMove();
    showFeedbackText();
}

// ---- Ending and quitting ----------------------------------------------------------------------

void GFX_PCM_GraphicsManager::StopDragHandle() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::StopDragHandle");
    // The lock is lifted before the move is ended, so it does not outlast the drag.
    if (frame_ != nullptr && frame_->isLockMove()) lockFrame(false);
    // The order matters: endMove still needs the mode and the feature transform of the running
    // move, which quitMove then puts away.
    endMove();
    quitMove();
}

// Ends in one of three ways: the handle alone is set down, the move is written as an undo step, or
// nothing is written and the selection goes back. Callers follow it with quitMove.
void GFX_PCM_GraphicsManager::endMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager:endMove");
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    if (frame == nullptr) return;
    // Refreshed first, so the test for a bound leg below looks at the current route.
    frame->refreshRoute();
    if (isNoMove() || frame->currentBranchSegment() == nullptr) return;
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    if (handle_only_) {
        // The default transform ends the selection's move without shifting the components; only
        // the frame keeps its new place.
        selection.endMove(D3_Transform());
        frame->endMove();
        // The handle now stands apart from the components.
        setFrameFlag(true);
        return;
    }
    D3_Transform transform;
    // The whole move since its start, not just the last step, is what gets tested and written
    // below.
    pcm_mgr_features().getFeatureTransform(transform);
    // A move that ends where it began (a turn below a thousandth of a
    // degree is none) writes nothing and makes no undo step.
    if (selection.isMovable() && !transform.isIdentity()) {
        // A step that cannot be marked still writes the move; the alert has
        // told the user it cannot be undone.
        GFX_Undoable* record = startSaveUndoable();
        V3_ViewRegistry::instance().setCursorStyle(kPcmMgrMoveCursor);
        // The write, the re-ordering and the flush all lie between opening and closing the undo
        // record, so that one undo covers them together.
        selection.endMove(transform);
        frame->endMove();
        // Has to follow the write, since the neighbours are looked up for the run where it now
        // lies.
        reorderDBElements();
        GFX_InteractionManager::instance()->notify();
        krv_flush_zek();
        endSaveUndoable(record);
        return;
    }
    // Reached when the components cannot move or the transform is identity: the selection ends its
    // move unshifted.
    selection.endMove(D3_Transform());
    if (!selection.isMovable()) frame->setFeature(nullptr);
    frame->endMove();
}

// The base class ends the move first; the route is then refreshed and the distance reference
// applied anew.
void GFX_PCM_GraphicsManager::quitMove() {
    GFX_AutoManager::quitMove();
    if (GFX_PCM_FrameOfRef* frame = pcmFrame(); frame != nullptr) frame->refreshRoute();
    // Passes the stored value back to the frame and redraws the distances, which would otherwise
    // still show the finished move.
    setDistanceReference(distance_reference_);
}

// Gives up a running move of the components without writing it. With no move running it only
// leaves the feature-only mode.
void GFX_PCM_GraphicsManager::quitHandleEvent() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::quitHandleEvent");
    if (isNoMove()) {
        setFeatureOnlyMode(false);
        return;
    }
    // A handle-only move is left running here.
    if (!handle_only_) {
        GFX_SelectedObjects::instance().quitMove();
        // The leg bound at the start is restored before quitMove refreshes the route from it.
        if (GFX_PCM_FrameOfRef* frame = pcmFrame(); frame != nullptr) frame->restoreBoundSegment();
        quitMove();
    }
}

// ---- Keys and picks during a move -------------------------------------------------------------

void GFX_PCM_GraphicsManager::ReverseAlignment(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::ReverseAlignment");
    if (frame_ == nullptr) return;
    // Only this mode aligns the handle with a feature's direction, so only here does reversing
    // have a meaning.
    if (const GFX_Movemode* mode = currentMoveMode(); mode != nullptr && *mode == GFX_Movemode::DirectWithFeature()) {
        pcm_mgr_features().toggleReverse();
    }
    // The step is repeated at the cursor so that the change shows without a mouse movement.
    dragPickAndMove(x, y, view);
}

void GFX_PCM_GraphicsManager::SwitchDerivedPlane(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager:SwitchDerivedPlane");
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    // Derived planes matter for linear moves with highlighted features; in other cases the key
    // does nothing, not even a repeated step.
    if (frame == nullptr || !pcm_mgr_features().isHighlighted() || !frame->isLinearMove()) return;
    // The plane changes only if a feature lies under the cursor, but the step below is repeated
    // either way.
    if (pcm_mgr_features().pickFeature(x, y, view) != nullptr) frame->switchDerivedPlane();
    dragPickAndMove(x, y, view);
}

// The base class does the pick; the frame's route is refreshed afterwards so that it matches the
// new state.
void GFX_PCM_GraphicsManager::SetFeatureMove(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::SetFeatureMove");
    GFX_AutoManager::SetFeatureMove(x, y, view);
    if (GFX_PCM_FrameOfRef* frame = pcmFrame(); frame != nullptr) frame->refreshRoute();
}

// The base class sets up the pick; the route is highlighted after it to show where the run may go.
void GFX_PCM_GraphicsManager::dragPositionTo(bool handle_only, const GFX_Movemode* mode, int32_t feature_pick_mode) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::dragPositionTo");
    GFX_AutoManager::dragPositionTo(handle_only, mode, feature_pick_mode);
    if (GFX_PCM_FrameOfRef* frame = pcmFrame(); frame != nullptr) frame->highlightRoute(true);
}

// ---- The handle alone to the run's ends -------------------------------------------------------

void GFX_PCM_GraphicsManager::DragHandleToArriveLeave(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::DragHandleToArriveLeave");
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    if (frame == nullptr) return;
    const bool kept = handle_only_;
    // Makes endMove take its handle-only branch and keeps makeMove away from the components, so
    // the click moves the handle and writes nothing.
    handle_only_ = true;
    const GFX_Movemode& mode = frame->pcmHandle().getMoveMode();
    if (mode == GFX_PCM_Movemodes::PCM_Arrive()) {
        setPositionDragHandle(true);
    } else if (mode == GFX_PCM_Movemodes::PCM_Leave()) {
        setPositionDragHandle(false);
    }
    // Restored whichever marker was hit, and also when the mode was neither of the two.
    handle_only_ = kept;
}

// Runs a complete move cycle in one call, without a drag: start, one step, end, quit. It reads
// handle_only_ but does not set it, so a caller that wants the components left alone must do so
// first.
void GFX_PCM_GraphicsManager::setPositionDragHandle(bool to_arrive) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager:setPositionDragHandle");
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    if (frame == nullptr) return;
    startMove(&GFX_Movemode::PtToPt(), true);
    // Hidden for the whole cycle, including the redraw that quitMove causes, and shown again only
    // after it.
    frame->hideDistanceFeedback(true);
    const MUVO_SelectionEnds ends = frame->selectedEnds();
    // The arrive end belongs to the first component of the run, the leave end to the last.
    const D3_Point target = to_arrive ? ends.firstArrivePosition() : ends.lastLeavePosition();
    makeMove(target, V3_ViewRegistry::instance().currentView());
    endMove();
    quitMove();
    frame->hideDistanceFeedback(false);
    // Clears what the handle state remembers of the click, as the handle is no longer under the
    // cursor.
    if (handle_event_state_ != nullptr) handle_event_state_->reset();
}

// ---- Distances --------------------------------------------------------------------------------

void GFX_PCM_GraphicsManager::redrawMoveRelationship() {
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    // Distances are shown for linear moves only; in a rotation this does nothing.
    if (frame != nullptr && frame->isLinearMove()) frame->drawMoveRelationship(D3_Vector(), D3_Vector(), D3_Vector());
}

// Stores the choice here as well as in the frame, because a frame made later is given the stored
// value. Without a frame the new value is dropped.
void GFX_PCM_GraphicsManager::setDistanceReference(int32_t reference) {
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    if (frame == nullptr) return;
    distance_reference_ = reference;
    frame->setDistanceReference(reference);
    redrawMoveRelationship();
    pelvane::VRG_update(0);
}

// Steps to the next reference that gives a different point. With all three distinct the order is
// 0, 1, 2, 0; if 0 and 1 coincide it goes 0, 2, 0; if all coincide the reference stays.
void GFX_PCM_GraphicsManager::switchDistanceReference(int32_t x, int32_t y, V3_View* view) {
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    if (frame == nullptr) return;
    const auto same = [frame](int32_t a, int32_t b) { return frame->referencesCoincide(a, b); };
    int32_t next = distance_reference_;
    if (distance_reference_ == 0) {
        if (same(0, 1)) {
            if (!same(0, 2)) next = 2;
        } else {
            // Where 1 and 2 fall together, 2 is taken directly, which saves the user a key press
            // that would change nothing.
            next = same(1, 2) ? 2 : 1;
        }
    } else if (distance_reference_ == 1) {
        if (!same(1, 2)) {
            next = 2;
        } else if (!same(1, 0)) {
            next = 0;
        }
    } else {
        // Handles 2 and any other value. If 2 and 0 coincide it falls back to 1, so the keys then
        // go 0, 1, 2, 1.
        if (!same(2, 0)) {
            next = 0;
        } else if (!same(2, 1)) {
            next = 1;
        }
    }
    distance_reference_ = next;
    frame->setDistanceReference(next);
    // The step is repeated with the new reference before the distances are redrawn.
    dragPickAndMove(x, y, view);
    redrawMoveRelationship();
    pelvane::VRG_update(0);
}

// Starts a move by typed distance: measures the present distance to the reference, starts the move
// along the mode and opens the value form, whose answers come in through setDistanceValue.
void GFX_PCM_GraphicsManager::startMove(const GFX_Movemode& mode, int32_t reference) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager::startMove");
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    if (frame == nullptr) return;
    // XAxis selects the arrive and branch head titles; every other mode gets those for leave and
    // tail.
    const bool upstream = mode == GFX_Movemode::XAxis();
    const char* title = "ID_PRESENTATION_DISTANCE_FROM_ORIGIN";
    if (reference == 0) {
        title = upstream ? "ID_PRESENTATION_DISTANCE_FROM_ARRIVE" : "ID_PRESENTATION_DISTANCE_FROM_LEAVE";
    } else if (reference == 2) {
        // Reference 2 is either the end of the branch or a change of direction, and the title has
        // to say which. Reference 1 keeps the origin title set above.
        if (frame->isBranchEndReference(mode)) {
            title = upstream ? "ID_PRESENTATION_DISTANCE_FROM_BRANCH_HEAD" : "ID_PRESENTATION_DISTANCE_FROM_BRANCH_TAIL";
        } else {
            title = "ID_PRESENTATION_DISTANCE_FROM_FROM_DIRECTION_CHANGE";
        }
    }
    frame->setDistanceReference(reference);
    frame->drawMoveRelationship(D3_Vector(), D3_Vector(), D3_Vector());
    D3_Point point;
    D3_Point from;
    // Kept as the base for typed values, which are absolute distances; when nothing can be
    // measured they count from 0.
    current_distance_ = frame->measureDistance(point, from, reference) ? point.distance(from) : 0.0;
    startMove(&mode, true);
    // The callback holds a bare this, so the manager must live as long as the form can call it.
    GFX_SetDistance::instance().request(kandor::UI_get_resource_string(title),
                                        kandor::UI_get_resource_string("ID_PRESENTATION_DISTANCE"), mode,
                                        [this](const GFX_Movemode& /*along*/, double value, bool finish) {
                                            return setDistanceValue(value, finish);
                                        },
                                        current_distance_);
}

// Takes one typed distance, returning false after an alert if it is refused; in that case nothing
// is moved.
bool GFX_PCM_GraphicsManager::setDistanceValue(double value, bool finish) {
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    const GFX_Movemode* mode = currentMoveMode();
    D3_Point position;
    // Infinite values and NaN are turned away before any arithmetic, since they would spread into
    // the position.
    if (!std::isfinite(value)) {
        krv_error_alert(147, 309);
        return false;
    }
    // The typed value is absolute but the check wants the change: with 200 measured at the start
    // and 250 typed, 50 is checked.
    if (frame == nullptr || mode == nullptr ||
        !checkConstrainedMove(value - current_distance_, V3_ViewRegistry::instance().currentView(), *mode, position)) {
        krv_error_alert(147, 311);
        return false;
    }
    V3_View* view = V3_ViewRegistry::instance().currentView();
    // The checked position is set as a bare target, so the step goes exactly there and does not
    // snap.
    pcm_mgr_features().setNullFeature(position);
    makeMove(view);
    // Without finish the move stays open as a preview, and nothing is written until a value comes
    // with finish set.
    if (finish) {
        endMove();
        quitMove();
    }
    return true;
}

// Builds the route for the selected members and finds the leg the handle stands on. The result
// points into route, so the caller must keep route alive while using it. ends is filled even when
// the result is null.
MUVO_PipeBranchSegment* GFX_PCM_GraphicsManager::handleLeg(MUVO_PipeRoute& route, MUVO_SelectionEnds& ends) const {
    MUVO_ElementList members;
    GFX_SelectedObjects::instance().getSelectedMembers(members);
    ends = MUVO_SelectionEnds(members);
    const D3_Point at = handlePosition();
    if (route.build(members, at, ends, false) == nullptr) return nullptr;
    // A negative index means that the handle lies on no leg of the route.
    const int index = route.findSegmentContaining(at);
    return index < 0 ? nullptr : route.segmentAt(index);
}

// Works out where the handle would land and asks the leg whether both ends of the run still fit
// there. position is set once a leg is found, also when the answer is false.
bool GFX_PCM_GraphicsManager::checkConstrainedMove(double distance, V3_View* /*view*/, const GFX_Movemode& mode,
                                                   D3_Point& position) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager:checkConstrainedMove");
    if (frame_ == nullptr) return false;
    MUVO_PipeRoute route;
    MUVO_SelectionEnds ends;
    const MUVO_PipeBranchSegment* leg = handleLeg(route, ends);
    if (leg == nullptr) return false;
    // The axis offset ignores the sign of the mode, so it is turned here: 30 along XAxisNeg
    // becomes the offset (-30, 0, 0).
    const double d = mode == GFX_Movemode::XAxisNeg() ? -distance : distance;
    // The offset is in the handle's own axes; the frame's transform brings it into the model.
    position = frame_->transform().apply(D3_Point() + pcm_mgr_axis_offset(mode, d));
    // Standing still is accepted without asking the leg, so confirming the present distance is not
    // refused.
    if (distance == 0.0) return true;
    // The run moves with the handle, so its two ends are shifted by the same vector before they
    // are tested.
    const D3_Transform moved = pcm_mgr_translation(handlePosition(), position);
    return leg->satisfyConstraints(moved.apply(ends.firstArrivePosition()), moved.apply(ends.lastLeavePosition()));
}

// Finds the position for a length measured from a neighbour of the run, then tests it as
// checkConstrainedMove does. The early returns leave position untouched.
bool GFX_PCM_GraphicsManager::checkLegLength(double length, V3_View* /*view*/, const GFX_Movemode& mode,
                                             D3_Point& position) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_GraphicsManager:checkLegLength");
    GFX_PCM_FrameOfRef* frame = pcmFrame();
    if (frame == nullptr) return false;
    MUVO_PipeRoute route;
    MUVO_SelectionEnds ends;
    const MUVO_PipeBranchSegment* leg = handleLeg(route, ends);
    if (leg == nullptr) return false;
    // A first guess along the handle's axis. It is used to look up the neighbours, and stays the
    // answer if they are not both found.
    D3_Point q = frame_->transform().apply(D3_Point() + pcm_mgr_axis_offset(mode, length));
    MUVO_ElementList members;
    GFX_SelectedObjects::instance().getSelectedMembers(members);
    MUVO_Element* before_raw = nullptr;
    MUVO_Element* after_raw = nullptr;
    if (route.findNeighbours(members, q, before_raw, after_raw, leg) && before_raw != nullptr && after_raw != nullptr) {
        // For a leg without constraints the neighbours are the leg's own
        // end wrappers; otherwise they are ours to free.
        const std::unique_ptr<MUVO_Element> own_before(before_raw != leg->startElement() ? before_raw : nullptr);
        const std::unique_ptr<MUVO_Element> own_after(after_raw != leg->endElement() ? after_raw : nullptr);
        D3_Point p1 = q;
        D3_Point p2 = q;
        D3_Vector d1;
        D3_Vector d2;
        // Reference 1 measures from the neighbours' own positions; the directions stay those of
        // leaving the one before and arriving at the one after.
        if (distance_reference_ == 1) {
            p1 = before_raw->getPosition();
            d1 = MUVO_PipeSegment::leaveDirection(before_raw);
            p2 = after_raw->getPosition();
            d2 = MUVO_PipeSegment::arriveDirection(after_raw);
        } else if (distance_reference_ == 0) {
            // Reference 0 measures from the facing ends of the neighbours: the leave point of the
            // one before and the arrive point of the one after.
            p1 = MUVO_PipeSegment::leavePoint(before_raw);
            d1 = MUVO_PipeSegment::leaveDirection(before_raw);
            p2 = MUVO_PipeSegment::arrivePoint(after_raw);
            d2 = MUVO_PipeSegment::arriveDirection(after_raw);
        }
        D3_Vector drag;
        frame->getDragDirection(drag, mode == GFX_Movemode::XAxisNeg() ? &GFX_Movemode::XAxisNeg()
                                                                        : &GFX_Movemode::XAxis());
        // If the line between the two points runs along the drag, either way round, the length
        // counts from the later neighbour, otherwise from the earlier one. With p2 at (500, 0, 0),
        // d2 as (-1, 0, 0) and length 120, q is (380, 0, 0).
        q = pcm_mgr_parallel(p2 - p1, drag) ? p2 + d2 * length : p1 + d1 * length;
    }
    position = q;
    // position is already set here, so a false answer still leaves the caller the place that was
    // refused.
    const D3_Transform moved = pcm_mgr_translation(handlePosition(), position);
    return leg->satisfyConstraints(moved.apply(ends.firstArrivePosition()), moved.apply(ends.lastLeavePosition()));
}

}  // namespace krv
