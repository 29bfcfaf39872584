// The model editor's moves: a handle drag step by step, the typed and
// commanded moves, and the end of a move that writes the model as one undo
// step.
#include "database/objects/undo/undo_manager.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_me_frame_of_ref.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/undo/gfx_undoable.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_me_graphics_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// The first three are modes for the feature manager; a rotation drag picks with the second, other
// drags with the third.
constexpr int32_t kNoFeaturePicks = 0;
constexpr int32_t kVerticesOnly = 1;
constexpr int32_t kVerticesLinesAndFaces = 3;
constexpr int32_t kMoveCursor = 2;

GFX_FeatureManager& features() { return GFX_FeatureManager::instance(); }
GFX_SelectedObjects& selected() { return GFX_SelectedObjects::instance(); }

// Looking down when there is no view to look through.
D3_Vector view_direction_of(const V3_View* view) {
    return view != nullptr ? view->viewDirection() : D3_Vector(0.0, 0.0, -1.0);
}

}  // namespace

// Gives false, with nothing changed here, until the pointer has moved enough to count as a drag
// and a frame exists.
bool GFX_ME_GraphicsManager::StartDragHandle(int32_t x, int32_t y, V3_View* view) {
    if (!isDrag(x, y) || frame_ == nullptr) return false;
    updateMovable();
    // The move starts from the press and not from x, y, so the distance covered before the drag
    // was recognised is part of it. Without a view there is no cursor to convert, and the frame's
    // origin serves.
    const D3_Point start = view != nullptr ? view->cursorToModel(press_x_, press_y_) : frame_->origin();
    const GFX_Movemode* mode = frame_->getHandleMoveMode();
    startMove(mode != nullptr ? mode : &GFX_Movemode::NoMove(), false, start, &GFX_Movemode::NoMove(),
              view_direction_of(view));
    // Must be set before dragPickAndMove, which chooses its branch by this state.
    pick_state_ = pick_state::MODE_DRAG;
    // A first step far from the press is a jump of the pointer, not an aim
    // at a feature: it does not snap.
    const int32_t picks = frame_->isRotationMode() ? kVerticesOnly : kVerticesLinesAndFaces;
    if (isInSnapRange(x, y)) {
        features().setMode(kNoFeaturePicks);
        dragPickAndMove(x, y, view);
        // Picking is switched on again after the step, so that later steps of the drag can snap.
        features().setMode(picks);
    } else {
        features().setMode(picks);
        dragPickAndMove(x, y, view);
    }
    return true;
}

// One step for either pick state. A mode drag follows the pointer and snaps to a feature when
// there is one; the feature-only state moves just while a feature is picked.
void GFX_ME_GraphicsManager::dragPickAndMove(int32_t x, int32_t y, V3_View* view) {
    if (frame_ != nullptr && view != nullptr) {
        const D3_Point point = view->cursorToModel(x, y);
        bool redraw = true;
        if (pick_state_ == pick_state::MODE_DRAG) {
            // The view pans at its edges only when the selection can move.
            if (selected().isMovable()) view->panAtEdges(x, y);
            if (features().isHighlighted()) {
                features().pickFeature(x, y, view);
                frame_->setSnapState(features().hasFeature() ? 1 : 0);
            } else {
                frame_->setSnapState(0);
                // A null feature at the pointer's model point gives makeMove a target, so the
                // handle follows the pointer freely.
                features().setNullFeature(point);
            }
            makeMove(view);
        } else if (pick_state_ == pick_state::FEATURE_ONLY) {
            // Remembered before the pick, which may replace or drop the feature. Losing a feature
            // puts the elements back where they were; having none before and after leaves them
            // alone.
            const bool had = features().hasFeature();
            redraw = features().pickFeature(x, y, view) != nullptr;
            if (features().hasFeature()) {
                makeMove(view);
            } else if (had) {
                setOriginalPosition();
            }
        }
        if (redraw) view->update();
    }
    // Done even without a frame or view, so the next step and the error tooltip use the latest
    // pointer position.
    setPressPosition(x, y);
}

void GFX_ME_GraphicsManager::makeMove(V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_ME_GraphicsManager::makeMove");
    if (isNoMove()) return;
    if (handle_only_ || selected().isMovable()) {
        // The frame calculates the step first; the transform applied to the elements is then read
        // from the feature manager.
        frame_->calcXForm(GFX_SetIncrement::instance(), view_direction_of(view));
        // With handle_only_ set the frame moves alone and the elements stay.
        if (!handle_only_) {
            D3_Transform transform;
            features().getFeatureTransform(transform);
            selected().makeMove(transform);
        }
        frame_->makeMove();
        showFeedbackText();
    } else if (view != nullptr) {
        // A selection that cannot move is reported at the last press position; without a view
        // nothing is shown.
        view->showErrorTooltip(krv_format_message(147, 301), press_x_, press_y_);
    }
}

// A null value or a missing frame makes no move. The nudge goes into the frame before the common
// step works from it.
void GFX_ME_GraphicsManager::makeMove(double* value, V3_View* view) {
    if (frame_ == nullptr || value == nullptr) return;
    static_cast<GFX_ME_FrameOfRef*>(frame_.get())->nudge(*value);
    makeMove(view);
}

void GFX_ME_GraphicsManager::makeMove(const D3_Vector& direction, V3_View* view) {
    if (frame_ == nullptr) return;
    // The direction is anchored at the frame's origin, which makes it a feature like a picked one.
    features().setDirectionFeature(frame_->origin(), direction);
    makeMove(view);
}

void GFX_ME_GraphicsManager::makeMove(const D3_Point& position, V3_View* view) {
    if (frame_ == nullptr) return;
    features().setPointFeature(position);
    makeMove(view);
}

// Places the start of the rotation at the end of the axis's arm, in model coordinates. With a
// handle size of 100, YAxis and an unrotated frame at (10, 0, 0), the arm is (0, 100, 0) and the
// start is (10, 100, 0). A null axis uses the X arm.
void GFX_ME_GraphicsManager::startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis) {
    if (frame_ == nullptr) return;
    // Unlike the base, the negative axes start from the end of X.
    const double length = frame_->handleSize();
    D3_Vector arm(length, 0.0, 0.0);
    if (axis != nullptr && *axis == GFX_Movemode::YAxis()) arm = D3_Vector(0.0, length, 0.0);
    if (axis != nullptr && *axis == GFX_Movemode::ZAxis()) arm = D3_Vector(0.0, 0.0, length);
    const D3_Point start = frame_->origin() + frame_->transform().applyToVector(arm);
    startMove(rotation, flag, start, axis, D3_Vector());
}

// Ends the move in one of three ways: the handle alone, the elements written as an undo step, or a
// selection that cannot move and gets a default transform.
void GFX_ME_GraphicsManager::endMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_ME_GraphicsManager:endMove");
    if (isNoMove()) return;
    if (handle_only_) {
        selected().endMove(D3_Transform());
        frame_->endMove();
        setFrameFlag(true);
        return;
    }
    if (selected().isMovable()) {
        GFX_Undoable* record = nullptr;
        // The step is marked before the elements are written, so that it stands ahead of the
        // change it has to undo.
        createUndoable(record);
        if (V3_View* view = V3_ViewRegistry::instance().currentView(); view != nullptr) {
            view->setCursorStyle(kMoveCursor);
        }
        D3_Transform transform;
        features().getFeatureTransform(transform);
        // The selection takes the full transform of the move, read just above, before the frame
        // ends its own.
        selected().endMove(transform);
        frame_->endMove();
        GFX_InteractionManager::instance()->notify();
        krv_flush_zek();
        // Completed last, after the model is written and the notification and flush are done. The
        // record is null if it could not be marked.
        completeUndoable(record);
        return;
    }
    selected().endMove(D3_Transform());
    frame_->setFeature(nullptr);
    frame_->endMove();
}

void GFX_ME_GraphicsManager::StopDragHandle() {
    // A locked move is unlocked before it ends.
    if (frame_ != nullptr && frame_->isLockMove()) lockFrame(false);
    endMove();
    quitMove();
}

void GFX_ME_GraphicsManager::ReverseAlignment(int32_t x, int32_t y, V3_View* view) {
    if (frame_ == nullptr) return;
    features().toggleReverse();
    // Repeats the step at the same pointer position, so the reversed alignment shows at once.
    dragPickAndMove(x, y, view);
}

// Abandons a move without endMove, so no undo step is made here. When no move is running, it
// leaves the feature-only state instead.
void GFX_ME_GraphicsManager::quitHandleEvent() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_ME_GraphicsManager::quitHandleEvent");
    if (isNoMove()) {
        setFeatureOnlyMode(false);
        return;
    }
    // In a handle-only move the elements were not moved, so there is nothing to take back.
    if (!handle_only_) selected().quitMove();
    quitMove();
}

void GFX_ME_GraphicsManager::SwitchDerivedPlane(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_ME_GraphicsManager:SwitchDerivedPlane");
    if (frame_ == nullptr) return;
    const GFX_Movemode* mode = frame_->getMoveMode();
    // A derived plane applies to linear moves while features are highlighted; a rotation leaves
    // here unchanged.
    if (!features().isHighlighted() || mode == nullptr || !mode->isLinear()) return;
    if (features().pickFeature(x, y, view) != nullptr) {
        // The plane changes only if a feature is under the pointer, but the step below runs either
        // way.
        static_cast<GFX_ME_FrameOfRef*>(frame_.get())->setDerivedPlane(x, y, view);
    }
    dragPickAndMove(x, y, view);
}

}  // namespace krv
