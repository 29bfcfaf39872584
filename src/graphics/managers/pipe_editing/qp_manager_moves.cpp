// The quick-routing move cycle: a drag of the active handle from the press
// to the release, feature picking on the way, nudges and typed values, and
// the leg edit that the release writes as one undo step.
#include <cmath>
#include <memory>

#include "database/objects/db_undo.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "graphics/managers/pipe_editing/gfx_qp_route_leg.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// Turns cursor positions, nudges and typed values into moves of the current frame, and turns a
// finished move into an edit of the pipe leg at that handle. During the move, each step gives the
// feature manager or the frame something to aim at and then goes through makeMove(view), where the
// frame calculates its transform and applies it. On release, endMove compares the frame's last
// position with the stored one and has the operations object extend, reduce or redirect the leg.
// current_role_ picks which stored position, direction and element take part, and pick_state_
// decides what a cursor step may do. endMove has to run before quitMove, because it does nothing
// once no move is active.
constexpr double kQpMoveTolerance = 1e-6;
constexpr int32_t kQpMoveCursor = 2;
constexpr int32_t kQpNoFeaturePicks = 0;
constexpr int32_t kQpVerticesOnly = 1;
constexpr int32_t kQpAllFeatures = 3;

using Ops = MUVO_QPR_Operations;

GFX_FeatureManager& qp_features() { return GFX_FeatureManager::instance(); }

// Without a view the direction falls back to straight down the Z axis, so the transform
// calculation still gets a vector of unit length.
D3_Vector qp_view_direction(const V3_View* view) {
    return view != nullptr ? view->viewDirection() : D3_Vector(0.0, 0.0, -1.0);
}

// qp_world_axis gives the positive axis for both signs of a mode, so callers use this to flip the
// distance. With ZAxisNeg and 50, the offset is (0, 0, 1) times -50.
bool qp_is_negative_axis(const GFX_Movemode& mode) {
    return mode == GFX_Movemode::XAxisNeg() || mode == GFX_Movemode::YAxisNeg() || mode == GFX_Movemode::ZAxisNeg();
}

// The unit axis of an axis mode (its sign left to the caller), else zero.
D3_Vector qp_world_axis(const GFX_Movemode& mode) {
    if (mode == GFX_Movemode::XAxis() || mode == GFX_Movemode::XAxisNeg()) return {1, 0, 0};
    if (mode == GFX_Movemode::YAxis() || mode == GFX_Movemode::YAxisNeg()) return {0, 1, 0};
    if (mode == GFX_Movemode::ZAxis() || mode == GFX_Movemode::ZAxisNeg()) return {0, 0, 1};
    // A mode that is not an axis gives a zero vector, so an offset built from it is zero as well,
    // whatever the distance.
    return {};
}

// One coordinate that is NaN or infinite is enough to fail the whole point or vector.
bool qp_target_finite(const D3_Point& p) { return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z()); }
bool qp_target_finite(const D3_Vector& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

// The element a leg edit starts from: the branch itself for a head or a
// tail (its head tube chosen), else a copy of the pipe element.
std::unique_ptr<MUVO_PipeElement> qp_edit_element(const MUVO_Element* element) {
    // The caller owns the result. A null element fails all three casts and ends in the null
    // return, as does an element of another kind.
    if (const auto* head = dynamic_cast<const MUVO_HposElement*>(element); head != nullptr) {
        std::unique_ptr<MUVO_PipeElement> branch(head->getBranch());
        // A failed selection is only reported on the console. The branch is still returned, and
        // the edit goes on with it.
        if (branch != nullptr && !branch->selectHSTU(-1)) console_output_line("HSTU not selected");
        return branch;
    }
    if (const auto* tail = dynamic_cast<const MUVO_TposElement*>(element); tail != nullptr) {
        std::unique_ptr<MUVO_PipeElement> branch(tail->getBranch());
        if (branch != nullptr && !branch->selectHSTU(-1)) console_output_line("HSTU not selected");
        return branch;
    }
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element); pipe != nullptr) {
        // The copy keeps the edit's source apart from the stored element, which is replaced only
        // after an operation has returned a new one.
        return std::unique_ptr<MUVO_PipeElement>(static_cast<MUVO_PipeElement*>(pipe->objectCopy()));
    }
    return nullptr;
}

}  // namespace

// ---- Starting a drag --------------------------------------------------------------------------

bool GFX_QP_GraphicsManager::StartDragHandle(int32_t x, int32_t y, V3_View* view) {
    // Returns false and changes nothing until isDrag accepts the distance from the press, so it
    // can be called again for later cursor positions of the same press.
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::StartDragHandle");
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr || !isDrag(x, y)) return false;
    frame->setDisplayInfoType(display_info_type_);
    updateMovable();
    // The move starts from the press position and not from x and y. The distance covered before
    // the drag was recognised is therefore part of the move, and the handle does not lag behind
    // the cursor.
    const D3_Point start = view != nullptr ? view->cursorToModel(press_x_, press_y_) : frame->origin();
    const GFX_Movemode* mode = frame->getHandleMoveMode();
    // A missing mode is replaced by NoMove because startMove returns early on a null mode and
    // would leave the frame without any start data.
    startMove(mode != nullptr ? mode : &GFX_Movemode::NoMove(), false, start, &GFX_Movemode::NoMove(),
              qp_view_direction(view));
    // This must be set before the first dragPickAndMove, which moves the handle only in the
    // MODE_DRAG and FEATURE_ONLY states.
    pick_state_ = pick_state::MODE_DRAG;
    const int32_t picks = frame->isRotationMode() ? kQpVerticesOnly : kQpAllFeatures;
    if (isInSnapRange(x, y)) {
        // Within the snap range the first step runs with feature picks set to none, and the real
        // pick mode is set afterwards for the steps that follow. Outside the range the real mode
        // already applies to the first step.
        qp_features().setMode(kQpNoFeaturePicks);
        dragPickAndMove(x, y, view);
        qp_features().setMode(picks);
    } else {
        qp_features().setMode(picks);
        dragPickAndMove(x, y, view);
    }
    return true;
}

// Prepares the selection first, then the frame, then the leg reference points. With no current
// frame or a null mode it returns before anything is touched. A null second mode is allowed and
// counts as NoMove.
void GFX_QP_GraphicsManager::startMove(const GFX_Movemode* mode, bool flag, const D3_Point& start,
                                       const GFX_Movemode* second, const D3_Vector& vector) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::startMove");
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr || mode == nullptr) return;
    V3_View* view = V3_ViewRegistry::instance().currentView();
    if (view != nullptr) view->setCursorStyle(kQpMoveCursor);
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    if (selection.isMovable()) selection.startMove(ghost_mode_);
    setFeatureOnlyMode(true);
    frame->startMove(*mode, flag, start, second != nullptr ? *second : GFX_Movemode::NoMove(), vector);
    D3_Point previous;
    D3_Point origin;
    // getLegPositions reads the frame's routing vector, so it is called after the frame has
    // started its move.
    if (getLegPositions(previous, origin)) {
        frame->setLegOriginPosition(origin);
        frame->setLegPreviousElementPosition(previous);
    } else {
        // Without leg positions both reference points fall back to the stored handle position, so
        // origin and previous element coincide. A role other than END uses the start position.
        const D3_Point& end = current_role_ == FrameRole::END ? end_position_ : start_position_;
        frame->setLegOriginPosition(end);
        frame->setLegPreviousElementPosition(end);
    }
    // Cleared for the new move. makeMove sets it again from a trial when the move mode is
    // rotation-like.
    frame->setCanCreateBendElbow(false);
    // The message does not cancel the start. The refusal itself comes in makeMove, which tests the
    // same condition on each step and returns before the frame is moved.
    if (!handle_only_ && !selection.isMovable()) {
        V3_ViewRegistry::instance().showFeedbackText(krv_format_message(147, 301), press_x_, press_y_);
    }
}

// Starts at the frame's own origin with no second mode and a zero vector. A null mode is passed on
// and rejected by the full overload.
void GFX_QP_GraphicsManager::startMove(const GFX_Movemode* mode, bool flag) {
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr) return;
    startMove(mode, flag, frame->origin(), &GFX_Movemode::NoMove(), D3_Vector());
}

// A rotation needs a start point away from its centre, so an arm as long as the handle is laid out
// from the origin. With a handle size of 40 and YAxis, the arm (0, 40, 0) goes through the frame's
// transform and is added to the origin. The X arm also serves for a null axis.
void GFX_QP_GraphicsManager::startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::startRotate");
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr) return;
    const double s = frame->handleSize();
    D3_Vector arm(s, 0.0, 0.0);
    if (axis != nullptr && *axis == GFX_Movemode::YAxis()) arm = D3_Vector(0.0, s, 0.0);
    if (axis != nullptr && *axis == GFX_Movemode::ZAxis()) arm = D3_Vector(0.0, 0.0, s);
    startMove(rotation, flag, frame->origin() + frame->transform().applyToVector(arm), axis, D3_Vector());
}

// ---- Drag steps -------------------------------------------------------------------------------

void GFX_QP_GraphicsManager::featurePick(int32_t x, int32_t y, V3_View* view) {
    // Tries three targets in a fixed order: a plane offset of the frame, the feature at the
    // inactive handle, then the feature manager. The first hit ends the search, so a later target
    // cannot override it. A current frame is a precondition, which dragPickAndMove checks before
    // it calls.
    GFX_QP_FrameOfRef* frame = currentFrame();
    int32_t choice = 0;
    if (view != nullptr && frame->pickPlaneOffsetFromFeature(x, y, *view, choice)) {
        setPlaneOffsetFromFeature(choice);
        return;
    }
    if (std::unique_ptr<GFX_QPR_EndHandleFeature> end = checkInactiveHandleFeature(x, y, view); end != nullptr) {
        frame->setDisplayOffsetHandles(false);
        frame->setFeature(end.get());
        return;
    }
    GFX_FeatureManager& features = qp_features();
    if (features.hasCurrent()) {
        const GFX_Feature* before = features.currentFeature();
        const GFX_Feature* after = features.pickFeature(x, y, view);
        // The offset handles and the reversed alignment belong to one feature, so they are dropped
        // when the pick gives a different one. Picking the same feature again keeps the user's
        // choice from step to step.
        if (after != before) {
            frame->setDisplayOffsetHandles(false);
            frame->setReverseAlignment(false);
        }
        return;
    }
    frame->setDisplayOffsetHandles(false);
    features.pickFeature(x, y, view);
}

void GFX_QP_GraphicsManager::dragPickAndMove(int32_t x, int32_t y, V3_View* view) {
    // One step of a drag: pick, move, redraw. The press position is moved to x and y at the end,
    // even without a frame, so later messages and positions taken from press_x_ and press_y_
    // follow the cursor.
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::dragPickAndMove");
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame != nullptr) {
        GFX_FeatureManager& features = qp_features();
        if (GFX_QP_FrameOfRef* other = static_cast<GFX_QP_FrameOfRef*>(other_frame_.get()); other != nullptr) {
            other->setInactiveModeHighlighting(features.isHighlighted());
        }
        inactive_handle_picked_ = checkInactiveHandlePicked(x, y, view);
        const D3_Point point = view != nullptr ? view->cursorToModel(x, y) : frame->origin();
        if (pick_state_ == pick_state::MODE_DRAG) {
            if (view != nullptr && GFX_SelectedObjects::instance().isMovable()) view->panAtEdges(x, y);
            if (features.isHighlighted()) {
                featurePick(x, y, view);
                frame->setSnapState(features.hasFeature() ? 1 : 0);
            } else {
                frame->setSnapState(0);
                // With highlighting off, the model point under the cursor becomes the target, so
                // the step follows the cursor without snapping.
                features.setNullFeature(point);
            }
            makeMove(view);
        } else if (pick_state_ == pick_state::FEATURE_ONLY) {
            if (view != nullptr) view->panAtEdges(x, y);
            // The state before the pick is kept to detect the step that leaves a feature. On that
            // step the handle goes back to its original position. On further steps without a
            // feature, had is false and nothing moves.
            const bool had = features.hasFeature();
            featurePick(x, y, view);
            // Remembered for the release, where endMoveAtSelectedHandle connects the handle to it
            // if connect_pending_ is set.
            picked_connection_ = frame->getPipeConnectionFeature();
            if (features.hasFeature()) {
                makeMove(view);
            } else if (had) {
                setOriginalPosition();
            }
        }
        updateCursor(view);
        if (view != nullptr) view->update();
    }
    setPressPosition(x, y);
}

// This overload and the next two set a new target and then share makeMove(view). A null pointer
// means that there is no value, and the frame keeps its feature.
void GFX_QP_GraphicsManager::makeMove(double* value, V3_View* view) {
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr || value == nullptr) return;
    frame->resetFeature(*value);
    makeMove(view);
}

void GFX_QP_GraphicsManager::makeMove(const D3_Vector& direction, V3_View* view) {
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr) return;
    // The direction is anchored at the frame's present origin, so the frame must exist before the
    // feature can be set.
    qp_features().setDirectionFeature(frame->origin(), direction);
    makeMove(view);
}

void GFX_QP_GraphicsManager::makeMove(const D3_Point& position, V3_View* view) {
    qp_features().setPointFeature(position);
    makeMove(view);
}

// The common end of drag steps, nudges and typed values. An unmovable selection is refused here
// with a tooltip, unless only the handle itself is being moved.
void GFX_QP_GraphicsManager::makeMove(V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::makeMove");
    if (isNoMove()) return;
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (!handle_only_ && !GFX_SelectedObjects::instance().isMovable()) {
        if (view != nullptr) view->showErrorTooltip(krv_format_message(147, 301), press_x_, press_y_);
        return;
    }
    // The order matters: the transform is calculated first, the elbow trial then reads the frame's
    // routing vector, and the frame moves last with the flag already set.
    frame->calcXForm(GFX_SetIncrement::instance(), qp_view_direction(view));
    // The trial sets a database mark and undoes back to it, so it is limited to rotation-like
    // modes and not run for each linear step.
    if (frame->getMoveMode() != nullptr && frame->getMoveMode()->isRotationLike()) {
        frame->setCanCreateBendElbow(canCreateBendElbow());
    }
    frame->makeMove();
    showFeedbackText();
}

// direction scales the increment and carries the sign. With a linear increment of 50, a direction
// of -1 nudges by -50, and 2 nudges by 100. Modes that are neither rotating, linear nor through a
// feature get just a view update.
void GFX_QP_GraphicsManager::nudgeMove(double direction, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::nudgeMove");
    if (isNoMove()) return;
    GFX_QP_FrameOfRef* frame = currentFrame();
    const GFX_SetIncrement& increments = GFX_SetIncrement::instance();
    const GFX_Movemode* mode = frame->getMoveMode();
    if (frame->isRotationMode()) {
        frame->nudgeAngle(direction * increments.angularIncrement());
        makeMove(view);
        // After a nudge, dragPickAndMove matches neither of its two moving states, so a small
        // cursor movement does not pull the handle away from the nudged position.
        pick_state_ = pick_state::NUDGED;
    } else if (mode != nullptr && (mode->isLinear() || GFX_QP_Handle::isThroughFeatureMode(*mode))) {
        frame->nudgeLinear(direction * increments.linearIncrement());
        makeMove(view);
        pick_state_ = pick_state::NUDGED;
    }
    if (view != nullptr) view->update();
}

void GFX_QP_GraphicsManager::fineNudgeMove(double direction, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::fineNudgeMove");
    if (isNoMove()) return;
    GFX_QP_FrameOfRef* frame = currentFrame();
    const GFX_Movemode* mode = frame->getMoveMode();
    // Fine steps have no angular counterpart here, so other modes leave the frame and the pick
    // state as they are.
    if (mode != nullptr && (mode->isLinear() || GFX_QP_Handle::isThroughFeatureMode(*mode))) {
        frame->nudgeLinear(direction * GFX_SetIncrement::instance().fineIncrement());
        makeMove(view);
        pick_state_ = pick_state::NUDGED;
    }
    if (view != nullptr) view->update();
}

// ---- Ending and quitting ----------------------------------------------------------------------

void GFX_QP_GraphicsManager::StopDragHandle() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::StopDragHandle");
    // The lock is released before the move ends. endMove then writes the edit while the move is
    // still active, and quitMove clears up last.
    if (frame_ != nullptr && frame_->isLockMove()) lockFrame(false);
    endMove();
    quitMove();
}

void GFX_QP_GraphicsManager::quitHandleEvent() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::quitHandleEvent");
    // Quitting goes straight to quitMove without endMove, so the leg edit is not written. When no
    // move is active, only the feature-only mode has to be switched off.
    if (isNoMove()) {
        setFeatureOnlyMode(false);
        return;
    }
    quitMove();
}

void GFX_QP_GraphicsManager::endMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::endMove");
    if (isNoMove()) return;
    if (V3_View* view = V3_ViewRegistry::instance().currentView(); view != nullptr) {
        view->setCursorStyle(kQpMoveCursor);
    }
    // A record comes back when the release opened an undo step. If nothing was written, selection,
    // notification and saving are all skipped.
    if (GFX_Undoable* record = endMoveAtSelectedHandle(true); record != nullptr) {
        if (start_element_ != nullptr || end_element_ != nullptr) {
            // One end element is enough to try the leg. If the leg is valid but has no element,
            // the list stays empty and the selection is set to that empty list.
            const GFX_QP_RouteLeg leg(start_element_.get(), end_element_.get());
            if (leg.isValid()) {
                MUVO_ElementList list;
                if (MUVO_Element* element = leg.getLegElement(); element != nullptr) list.addObjectToList(element);
                GFX_SelectedObjects::instance().setSelectionNoEvents(list);
            }
        }
        GFX_InteractionManager::instance()->notify();
        krv_flush_zek();
        // The step is closed last, so the selection change, the notification and the flush happen
        // while it is still open.
        endSaveUndoable(record);
    }
    // Both frames get their highlighting back whether or not anything was written.
    for (GFX_QP_FrameOfRef* frame : {startFrame(), endFrame()}) {
        if (frame != nullptr) frame->setInactiveModeHighlighting(true);
    }
}

// Returns the undo step it opened, still open, and the caller must pass it to endSaveUndoable.
// With start_undo false the edit is still made but the result is null, so null alone does not mean
// that nothing changed.
GFX_Undoable* GFX_QP_GraphicsManager::endMoveAtSelectedHandle(bool start_undo) {
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr) return nullptr;
    frame->endMove();
    D3_Point p;
    D3_Vector last_direction;
    frame->getLastMovement(p, last_direction);
    // The factor is set on the shared operations object before any leg edit, because the edit
    // calls themselves do not carry it.
    Ops::instance().setBendRadiusFactor(bend_radius_factor_);
    GFX_Undoable* record = nullptr;
    const bool at_start = current_role_ == FrameRole::START;
    const bool at_end = current_role_ == FrameRole::END;
    if (at_start || at_end) {
        const D3_Point& from = at_start ? start_position_ : end_position_;
        // An unmoved handle writes no leg edit, and the test also keeps a zero vector away from
        // unit(). From (0, 0, 0) to (0, 300, 400), d becomes (0, 0.6, 0.8).
        if (!(p == from)) {
            const D3_Vector d = (p - from).unit();
            // A target that is not finite would be stored as a position:
            // the drag is refused, and the handle goes back where it was.
            if (!qp_target_finite(p) || !qp_target_finite(d) || !qp_target_finite(last_direction)) {
                // The handle is recreated from a translation alone, so its routing vector has to
                // be set again. The return comes before startSaveUndoable, so a refused drag
                // leaves no undo step, and clearing the connection keeps it from being made later.
                frame->createHandle(D3_Transform(D3_Matrix(), from - D3_Point()));
                frame->setHandleRoutingVector(at_start ? start_direction_ : end_direction_);
                picked_connection_.reset();
                connect_pending_ = false;
                return nullptr;
            }
            if (start_undo) record = startSaveUndoable();
            if (at_start) {
                endMoveAtStartHandle(p, d);
            } else {
                endMoveAtEndHandle(p, d);
            }
        }
        if (picked_connection_ != nullptr && connect_pending_) {
            // A connection shares the undo step of the leg edit before it. If the handle did not
            // move there is no such step yet, and the connection opens its own.
            if (start_undo && record == nullptr) record = startSaveUndoable();
            if (at_start) {
                connectStartHandleToPickedFeature();
            } else {
                connectEndHandleToPickedFeature();
            }
            connect_pending_ = false;
        }
    }
    picked_connection_.reset();
    return record;
}

// Chooses the operation by comparing the drag direction d with start_direction_. For an element
// that is not BLOB and a direction of (1, 0, 0), a drag towards +X extends the leg, one towards -X
// reduces it, and one towards +Y changes its direction. The mirror method for the end swaps LDIR
// and ADIR.
void GFX_QP_GraphicsManager::endMoveAtStartHandle(const D3_Point& p, const D3_Vector& d) {
    const std::unique_ptr<MUVO_PipeElement> q = qp_edit_element(start_element_.get());
    // With no element to edit, the handle is free, and its new position and direction are simply
    // stored.
    if (q == nullptr) {
        start_position_ = p;
        start_direction_ = d;
        return;
    }
    Ops& ops = Ops::instance();
    const bool blob = q->isBLOB();
    MUVO_PipeElement* s = nullptr;
    // A BLOB element is also tested against its ADIR, with the opposite sense: with ADIR (0, 0,
    // 1), a drag towards -Z extends and one towards +Z reduces. The tests run in order, so
    // start_direction_ wins where both would apply.
    if (d.isParallel(start_direction_, kQpMoveTolerance) ||
        (blob && d.isAntiParallel(q->getADIR(), kQpMoveTolerance))) {
        s = ops.extendLeg_FromLDIR(q.get(), p);
    } else if (d.isParallel(-start_direction_, kQpMoveTolerance)) {
        s = ops.reduceLeg_FromLDIR(q.get(), p);
    } else if (blob && d.isParallel(q->getADIR(), kQpMoveTolerance)) {
        s = ops.reduceLeg_FromLDIR(q.get(), p);
    } else {
        s = ops.changeDirInLeg_FromLDIR(q.get(), p, d);
    }
    if (s != nullptr) {
        // The member takes ownership of the new element and frees the old one. q is a separate
        // object and is released when the method returns.
        start_element_.reset(s);
        if (GFX_QP_FrameOfRef* frame = startFrame(); frame != nullptr) {
            // Insulation lies on both sides of the pipe, so it counts twice: an LOD of 114 with 50
            // of insulation gives 214.
            frame->setPipeBore(s->getLOD() + 2.0 * s->getInsulationThickness());
        }
        s->setCE_NoUpdate();
        // The direction is read back from the edited element because d is only the drag direction.
        // After a reduction d points against the leg, and storing it would turn the handle round.
        start_direction_ = s->getLDIR();
    } else {
        start_direction_ = d;
    }
    // The position is stored even when the operation returned null, so the handle stays where it
    // was released. In that case d serves as its direction.
    start_position_ = p;
}

// Mirrors endMoveAtStartHandle from the other side: the operations work from ADIR, and a BLOB
// element is tested against its LDIR. A change to the case order in one method normally belongs in
// both.
void GFX_QP_GraphicsManager::endMoveAtEndHandle(const D3_Point& p, const D3_Vector& d) {
    const std::unique_ptr<MUVO_PipeElement> q = qp_edit_element(end_element_.get());
    if (q == nullptr) {
        end_position_ = p;
        end_direction_ = d;
        return;
    }
    Ops& ops = Ops::instance();
    const bool blob = q->isBLOB();
    MUVO_PipeElement* s = nullptr;
    if (d.isParallel(end_direction_, kQpMoveTolerance) ||
        (blob && d.isAntiParallel(q->getLDIR(), kQpMoveTolerance))) {
        s = ops.extendLeg_FromADIR(q.get(), p);
    } else if (d.isParallel(-end_direction_, kQpMoveTolerance)) {
        s = ops.reduceLeg_FromADIR(q.get(), p);
    } else if (blob && d.isParallel(q->getLDIR(), kQpMoveTolerance)) {
        s = ops.reduceLeg_FromADIR(q.get(), p);
    } else {
        s = ops.changeDirInLeg_FromADIR(q.get(), p, d);
    }
    if (s != nullptr) {
        end_element_.reset(s);
        if (GFX_QP_FrameOfRef* frame = endFrame(); frame != nullptr) {
            frame->setPipeBore(s->getLOD() + 2.0 * s->getInsulationThickness());
        }
        s->setCE_NoUpdate();
        // Read back from the element as for the start, but from ADIR, since the end handle sits on
        // the arriving side.
        end_direction_ = s->getADIR();
    } else {
        end_direction_ = d;
    }
    end_position_ = p;
}

// ---- Picking ----------------------------------------------------------------------------------

bool GFX_QP_GraphicsManager::pickHandle(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::pickHandle");
    // Only frame_ is tested here, and the current handle does not change. pickHandle2 is the
    // variant that can switch to the other handle.
    if (frame_ == nullptr) return false;
    const bool picked = frame_->pickMoveMode(x, y, view);
    V3_ViewRegistry::instance().update();
    return picked;
}

bool GFX_QP_GraphicsManager::pickHandle2(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::pickHandle2");
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr) return false;
    auto* other = static_cast<GFX_QP_FrameOfRef*>(other_frame_.get());
    // The active frame is tried first, so where both handles lie under the cursor the active one
    // keeps the pick and no switch takes place.
    if (frame->pickMoveMode(x, y, view)) {
        V3_ViewRegistry::instance().update();
        frame->setHandleState(1);
        if (other != nullptr) other->setHandleState(2);
        redrawHandle(view);
        return true;
    }
    if (other == nullptr) return false;
    if (!other->pickMoveMode(x, y, view)) return false;
    V3_ViewRegistry::instance().update();
    // The picked frame gets state 1 and the other state 2. This uses the pointers read before
    // makeCurrent, so the states land on the right frames whatever the switch does to the members.
    other->setHandleState(1);
    frame->setHandleState(2);
    redrawHandle(view);
    // The role and start_handle_active_ change together and must stay in step. Any role other than
    // START switches to START.
    makeCurrent(current_role_ == FrameRole::START ? FrameRole::END : FrameRole::START);
    start_handle_active_ = !start_handle_active_;
    showFeedbackText();
    return true;
}

void GFX_QP_GraphicsManager::checkGraphicalFeature(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::checkGraphicalFeature");
    // While a value form is open, hovering changes nothing, not even the cursor.
    if (gfx_value_form_open()) return;
    if (frame_ != nullptr) {
        bool over = frame_->pickMoveMode(x, y, view);
        if (!over && other_frame_ != nullptr) over = other_frame_->pickMoveMode(x, y, view);
        over_handle_ = over;
        if (over) {
            // Keeps the press position up with a cursor hovering over a handle, since
            // StartDragHandle takes the start point of a drag from it.
            if (isDrag(x, y)) setPressPosition(x, y);
        } else if (qp_features().isHighlighted()) {
            // Features are tried only when neither handle was hit, so a handle in front of a
            // feature takes precedence.
            qp_features().pickFeature(x, y, view);
        }
        pelvane::VRG_update(0);
    }
    updateCursor(view);
}

bool GFX_QP_GraphicsManager::checkInactiveHandlePicked(int32_t x, int32_t y, V3_View* view) const {
    if (frame_ == nullptr || other_frame_ == nullptr || view == nullptr) return false;
    return static_cast<GFX_QP_FrameOfRef*>(other_frame_.get())->inactiveHandlePicked(x, y, *view);
}

// The caller owns the returned feature. Null stands both for a miss and for a missing frame or
// view.
std::unique_ptr<GFX_QPR_EndHandleFeature> GFX_QP_GraphicsManager::checkInactiveHandleFeature(int32_t x, int32_t y,
                                                                                            V3_View* view) const {
    if (frame_ == nullptr || other_frame_ == nullptr || view == nullptr) return nullptr;
    return static_cast<GFX_QP_FrameOfRef*>(other_frame_.get())->pickInactiveHandleFeature(x, y, *view);
}

// ---- Switches during a drag -------------------------------------------------------------------

bool GFX_QP_GraphicsManager::throughOrLinearSwitchAllowed() const {
    const GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr || frame->getMoveMode() == nullptr) return false;
    const GFX_Movemode& mode = *frame->getMoveMode();
    // A linear mode needs feature highlighting, while a through-feature mode qualifies without it.
    // A true result also means that a current frame exists, and the plane offset methods rely on
    // this when they use currentFrame() directly.
    return (qp_features().isHighlighted() && mode.isLinear()) || GFX_QP_Handle::isThroughFeatureMode(mode);
}

void GFX_QP_GraphicsManager::ReverseAlignment(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::ReverseAlignment");
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr) return;
    if (const GFX_Movemode* mode = frame->getMoveMode(); mode != nullptr) {
        if (*mode == GFX_Movemode::DirectWithFeature()) {
            // The flip survives the drag step below as long as the same feature is picked.
            // featurePick clears it when the current feature changes.
            frame->setReverseAlignment(!frame->getReverseAlignment());
        } else if (*mode == GFX_QP_Movemodes::QP_DirectToFeature()) {
            frame->switchToFeatureIntersection();
        }
    }
    dragPickAndMove(x, y, view);
}

void GFX_QP_GraphicsManager::SwitchDerivedPlane(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::SwitchDerivedPlane");
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr || view == nullptr) return;
    // The inactive handle comes first and does not need throughOrLinearSwitchAllowed. In the other
    // case a feature must be under the cursor, otherwise the plane is not switched and no step is
    // run.
    if (std::unique_ptr<GFX_QPR_EndHandleFeature> end = checkInactiveHandleFeature(x, y, view); end != nullptr) {
        frame->setFeature(end.get());
        frame->switchIntersectionPlane(x, y, *view);
        dragPickAndMove(x, y, view);
        return;
    }
    if (!throughOrLinearSwitchAllowed()) return;
    if (qp_features().pickFeature(x, y, view) != nullptr) {
        frame->switchIntersectionPlane(x, y, *view);
        dragPickAndMove(x, y, view);
    }
}

void GFX_QP_GraphicsManager::SwitchPlaneOffsetFromFeature(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::SwitchPlaneOffsetFromFeature");
    if (!throughOrLinearSwitchAllowed()) return;
    currentFrame()->switchPlaneOffsetFromFeature();
    dragPickAndMove(x, y, view);
}

int32_t GFX_QP_GraphicsManager::setPlaneOffsetFromFeature(int32_t choice) {
    if (!throughOrLinearSwitchAllowed()) return 0;
    currentFrame()->setPlaneOffsetFromFeature(choice);
    // The value is read back from the frame, so the caller sees the offset in effect and not just
    // its own choice. Zero is also the answer when the switch is not allowed.
    return currentFrame()->getPlaneOffsetFromFeature();
}

void GFX_QP_GraphicsManager::DisplayOffsetHandles(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::DisplayOffsetHandles");
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr || view == nullptr) return;
    // featurePick turns this off again when the picked feature changes, when no feature was
    // current, or when the inactive handle is hit.
    frame->setDisplayOffsetHandles(true);
    frame->placeOffsetHandles(x, y, *view);
    dragPickAndMove(x, y, view);
}

// ---- Leg positions and typed values -----------------------------------------------------------

bool GFX_QP_GraphicsManager::getLegPositions(D3_Point& previous, D3_Point& origin) const {
    // Finds the two reference points for the leg at the current handle. On false the output points
    // may be partly filled and must not be used, which is why startMove then sets its own.
    const GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr || current_role_ == FrameRole::NONE) return false;
    const D3_Vector v = frame->getRoutingVector();
    const Ops& ops = Ops::instance();
    if (current_role_ == FrameRole::START) {
        const std::unique_ptr<MUVO_Element> e(ops.getSignificantLegElement_FromLDIR(start_element_.get(), v, true));
        if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(e.get()); pipe != nullptr) {
            const D3_Vector leave = pipe->getLDIR();
            // If the element found leaves across the routing vector, both points are its LPOS.
            // With a leave direction of (1, 0, 0) and a routing vector of (0, 1, 0) this case
            // applies. With (-1, 0, 0) the two lookups below decide.
            if (!leave.isParallel(v, kQpMoveTolerance) && !leave.isAntiParallel(v, kQpMoveTolerance)) {
                previous = origin = pipe->getLPOS();
                return true;
            }
        }
        // The two lookups differ in their last argument: false gives the previous position, true
        // the origin. The second runs only if the first succeeds.
        return ops.getSignificantLegElementPosition_FromLDIR(start_element_.get(), v, Ops::COMPONENT_POSITION,
                                                             previous, false) &&
               ops.getSignificantLegElementPosition_FromLDIR(start_element_.get(), v, Ops::COMPONENT_POSITION, origin,
                                                             true);
    }
    const std::unique_ptr<MUVO_Element> e(ops.getSignificantLegElement_FromADIR(end_element_.get(), v, true));
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(e.get()); pipe != nullptr) {
        const D3_Vector arrive = pipe->getADIR();
        if (!arrive.isParallel(v, kQpMoveTolerance) && !arrive.isAntiParallel(v, kQpMoveTolerance)) {
            previous = origin = pipe->getAPOS();
            return true;
        }
    }
    return ops.getSignificantLegElementPosition_FromADIR(end_element_.get(), v, Ops::COMPONENT_POSITION, previous,
                                                         false) &&
           ops.getSignificantLegElementPosition_FromADIR(end_element_.get(), v, Ops::COMPONENT_POSITION, origin, true);
}

// A distance makes sense if the two lookups find different elements. If they find the same one, it
// must not be the branch head for the start handle or the tail for the end handle.
bool GFX_QP_GraphicsManager::canSetDistanceFromOrigin() const {
    const GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr || current_role_ == FrameRole::NONE) return false;
    const D3_Vector v = frame->getRoutingVector();
    const Ops& ops = Ops::instance();
    const bool start = current_role_ == FrameRole::START;
    const MUVO_Element* end = start ? start_element_.get() : end_element_.get();
    const std::unique_ptr<MUVO_Element> a(start ? ops.getSignificantLegElement_FromLDIR(end, v, false)
                                                : ops.getSignificantLegElement_FromADIR(end, v, false));
    const std::unique_ptr<MUVO_Element> b(start ? ops.getSignificantLegElement_FromLDIR(end, v, true)
                                                : ops.getSignificantLegElement_FromADIR(end, v, true));
    if (a == nullptr || b == nullptr) return false;
    // The elements are compared by value because each lookup hands back an object of its own, so
    // comparing pointers would not tell whether they match.
    if (!(*a == *b)) return true;
    if (start) return dynamic_cast<const MUVO_HposElement*>(a.get()) == nullptr;
    return dynamic_cast<const MUVO_TposElement*>(a.get()) == nullptr;
}

// Turns a typed distance into a target position. With YAxisNeg and 250, d is -250 and the offset
// (0, -250, 0), which handleTransform then carries into place. The result is always true, and a
// mode without an axis or routing direction gives a zero offset.
bool GFX_QP_GraphicsManager::checkConstrainedMove(double distance, V3_View* /*view*/, const GFX_Movemode& mode,
                                                  D3_Point& position) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::checkConstrainedMove");
    const double d = qp_is_negative_axis(mode) ? -distance : distance;
    D3_Vector offset = qp_world_axis(mode) * d;
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (mode == GFX_QP_Movemodes::QP_RoutingVector() && frame != nullptr) offset = frame->getRoutingVector() * d;
    position = handleTransform().apply(D3_Point() + offset);
    if (frame != nullptr) frame->setDisplayInfoType(2);
    return true;
}

bool GFX_QP_GraphicsManager::checkLegLength(double length, V3_View* /*view*/, const GFX_Movemode& mode,
                                            D3_Point& position) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::checkLegLength");
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr || current_role_ == FrameRole::NONE) return false;
    const D3_Vector v = frame->getRoutingVector();
    // The same flag goes to the element lookup and the position lookup below, so that direction
    // and base point are asked for under the same condition.
    const bool whole = !leg_length_mode_;
    const Ops& ops = Ops::instance();
    const bool start = current_role_ == FrameRole::START;
    const MUVO_Element* end = start ? start_element_.get() : end_element_.get();
    const std::unique_ptr<MUVO_Element> e(start ? ops.getSignificantLegElement_FromLDIR(end, v, whole)
                                                : ops.getSignificantLegElement_FromADIR(end, v, whole));
    if (e == nullptr) return false;
    D3_Vector leg_direction;
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(e.get()); pipe != nullptr) {
        leg_direction = start ? pipe->getLDIR() : pipe->getADIR();
    } else if (const auto* head = dynamic_cast<const MUVO_HposElement*>(e.get()); start && head != nullptr) {
        leg_direction = head->getHDIR();
    } else if (const auto* tail = dynamic_cast<const MUVO_TposElement*>(e.get()); !start && tail != nullptr) {
        leg_direction = tail->getTDIR();
    } else {
        return false;
    }
    D3_Point p;
    const bool found =
        start ? ops.getSignificantLegElementPosition_FromLDIR(end, v, Ops::COMPONENT_POSITION, p, whole)
              : ops.getSignificantLegElementPosition_FromADIR(end, v, Ops::COMPONENT_POSITION, p, whole);
    if (!found) return false;
    const double l = qp_is_negative_axis(mode) ? -length : length;
    D3_Vector offset = qp_world_axis(mode) * l;
    if (mode == GFX_QP_Movemodes::QP_RoutingVector()) {
        // If the leg runs along the routing vector in either sense, its own direction sets the
        // sign. With a leg direction of (1, 0, 0), a routing vector of (-1, 0, 0) and a length of
        // 500, the offset is (500, 0, 0). A routing vector of (0, 1, 0) lies across the leg and
        // gives (0, 500, 0).
        const bool along = leg_direction.isParallel(v, kQpMoveTolerance) ||
                           leg_direction.isAntiParallel(v, kQpMoveTolerance);
        offset = (along ? leg_direction : v) * l;
    }
    position = p + offset;
    // The display type records which length was typed: 1 in leg length mode, 0 otherwise.
    // checkConstrainedMove uses 2.
    frame->setDisplayInfoType(leg_length_mode_ ? 1 : 0);
    return true;
}

// ---- Trial of a fitting -----------------------------------------------------------------------

bool GFX_QP_GraphicsManager::canCreateBendElbow() {
    GFX_QP_FrameOfRef* frame = currentFrame();
    if (frame == nullptr || current_role_ == FrameRole::NONE) return false;
    const bool start = current_role_ == FrameRole::START;
    const std::unique_ptr<MUVO_PipeElement> element = qp_edit_element(start ? start_element_.get() : end_element_.get());
    if (element == nullptr) return false;
    // The trial runs between a database mark of its own and the undo back
    // to it: the undo steps are not touched, so the step before keeps its
    // marks. (A step opened, closed and dropped again would take that
    // step's end mark with it.)
    DB_Undo& database = *DB_Undo::instance();
    // Without a mark of its own the trial must not start, because the undo below would then have
    // no matching point to go back to.
    if (!database.lowLevelMark()) return false;
    Ops& ops = Ops::instance();
    // The argument order is reversed between the two sides: the start passes its negated direction
    // before the routing vector, the end passes the routing vector before its negated direction.
    const bool can = start ? ops.canCreate_BendElbow_FromLDIR(element.get(), start_position_, -start_direction_,
                                                             frame->getRoutingVector())
                           : ops.canCreate_BendElbow_FromADIR(element.get(), end_position_, frame->getRoutingVector(),
                                                             -end_direction_);
    // The undo runs whether the trial succeeded or not, and the answer is held in can beforehand,
    // so nothing the trial wrote to the database remains.
    database.undo();
    return can;
}

}  // namespace krv
