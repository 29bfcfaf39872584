// The editors' event states, handle and moves: a handle drag step by step,
// the typed and commanded moves, and the end of a move that writes the
// model as one undo step.
#include <optional>

#include "database/objects/undo/undo_manager.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/undo/gfx_undoable.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_editor_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_box_event_state.h"
#include "graphics/managers/views/v3_feature_event_state.h"
#include "graphics/managers/views/v3_handle_event_state.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// Modes for the feature manager during a handle drag. StartDragHandle uses 1 when the frame is in
// a rotation mode and 3 otherwise; 0 holds for a first step that must not snap.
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

// An entry only for an operation the editor traces.
void trace_into(std::optional<MTR_Entry>& entry, const GFX_EditorTrace& trace) {
    // The optional belongs to the caller, so the entry lasts until the caller returns and covers
    // its whole operation, not just this call.
    if (trace.text != nullptr) entry.emplace(trace.channel, trace.text);
}

}  // namespace

// Defaulted here and not in the header, which only forward declares the event states: their
// unique_ptr members need the complete types to destroy them.
template <class Base>
GFX_EditorManager<Base>::GFX_EditorManager() = default;

template <class Base>
GFX_EditorManager<Base>::~GFX_EditorManager() {
    // The states must not stay subscribed once they are gone.
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.popEventState(box_state_.get());
    registry.popEventState(feature_state_.get());
    registry.popEventState(selection_state_.get());
    // clearEventHandlers leaves this state alone, so it is taken off here as well. The base owns
    // it, and base members are still alive while this body runs.
    registry.popEventState(this->handle_event_state_.get());
}

// Must run before reset() and before a frame is made, because those subscribe the states created
// here. The states are built with a pointer back to this manager.
template <class Base>
void GFX_EditorManager<Base>::initialise() {
    box_state_ = std::make_unique<V3_BoxEventState>(this);
    feature_state_ = std::make_unique<V3_FeatureEventState>(this);
    selection_state_ = std::make_unique<V3_SelectionEventState>(this);
    this->handle_event_state_ = std::make_unique<V3_HandleEventState>(this);
    this->resetFeatureState();
}

template <class Base>
void GFX_EditorManager<Base>::reset() {
    // Subscribed once, however often the mode is entered.
    clearEventHandlers();
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.pushEventState(box_state_.get());
    registry.pushEventState(feature_state_.get());
    registry.pushEventState(selection_state_.get());
}

// Takes off the three states that reset() pushes. The handle's state is not among them, since it
// is pushed when a frame is made and not when the mode is entered.
template <class Base>
void GFX_EditorManager<Base>::clearEventHandlers() {
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    registry.popEventState(box_state_.get());
    registry.popEventState(feature_state_.get());
    registry.popEventState(selection_state_.get());
}

template <class Base>
void GFX_EditorManager<Base>::pushFrameState() {
    V3_ViewRegistry::instance().pushEventState(this->handle_event_state_.get());
}

// Makes the frame on first use and returns the same one afterwards. The manager keeps ownership,
// and remakeHandle replaces the frame, so the pointer must not be kept across that call.
template <class Base>
GFX_FrameOfRef* GFX_EditorManager<Base>::createFrameOfRef() {
    if (this->frame_ == nullptr) {
        this->frame_ = newFrame();
        pushFrameState();
    }
    return this->frame_.get();
}

// Unlike createFrameOfRef, this replaces a frame that already exists. The new frame knows nothing
// of the old one's look, so colour and size are set again before createHandle builds the handle at
// the transform. Without a view the frame keeps the size it was made with.
template <class Base>
void GFX_EditorManager<Base>::remakeHandle(V3_View* view, const D3_Transform& transform) {
    std::optional<MTR_Entry> trace;
    trace_into(trace, traceOf(editor_trace::REMAKE_HANDLE));
    this->clearHandles();
    this->frame_ = newFrame();
    pushFrameState();
    this->frame_->setHandleColour(this->handle_colour_);
    if (view != nullptr) this->frame_->setSize(view->modelSizeOfPixels());
    this->frame_->createHandle(transform);
    this->showFeedbackText();
}

template <class Base>
void GFX_EditorManager<Base>::redrawHandle(V3_View* view) {
    if (this->frame_ != nullptr && view != nullptr) this->frame_->fitToView(*view);
}

// Runs two complete alignments, X and then Y, through the same start, move and end calls that
// other moves use. When the selection moves along with the handle, each endMove records a step of
// its own, so one call can leave two undo steps.
template <class Base>
void GFX_EditorManager<Base>::orientateToWorld() {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    this->setFrameMode1(false);
    this->setFrameMode2(false);
    this->setFrameMode3(false);
    startRotate(&GFX_Movemode::AxisAlign(), true, &GFX_Movemode::XAxis());
    makeMove(D3_Vector(1.0, 0.0, 0.0), view);
    endMove();
    // startRotate reads the frame's transform again, so the Y arm is taken from the handle as the
    // X alignment left it. Starting both before ending the first would lose that.
    startRotate(&GFX_Movemode::AxisAlign(), true, &GFX_Movemode::YAxis());
    makeMove(D3_Vector(0.0, 1.0, 0.0), view);
    endMove();
    this->quitMove();
}

// Returns false with nothing started while the pointer has not moved far enough to count as a
// drag, or when there is no handle.
template <class Base>
bool GFX_EditorManager<Base>::StartDragHandle(int32_t x, int32_t y, V3_View* view) {
    if (!this->isDrag(x, y) || this->frame_ == nullptr) return false;
    this->updateMovable();
    // The move starts where the button was pressed, not at (x, y). This has to be read before the
    // first step, because dragPickAndMove overwrites the press position.
    const D3_Point start =
        view != nullptr ? view->cursorToModel(this->press_x_, this->press_y_) : this->frame_->origin();
    const GFX_Movemode* mode = this->frame_->getHandleMoveMode();
    this->startMove(mode != nullptr ? mode : &GFX_Movemode::NoMove(), false, start, &GFX_Movemode::NoMove(),
                    view_direction_of(view));
    // dragPickAndMove chooses its branch by this state, so it is set before the first step below.
    this->pick_state_ = pick_state::MODE_DRAG;
    // A first step far from the press is a jump of the pointer, not an aim
    // at a feature: it does not snap.
    const int32_t picks = this->frame_->isRotationMode() ? kVerticesOnly : kVerticesLinesAndFaces;
    if (this->isInSnapRange(x, y)) {
        features().setMode(kNoFeaturePicks);
        dragPickAndMove(x, y, view);
        // Turned on only after the first step, so that the later steps of the same drag can snap.
        features().setMode(picks);
    } else {
        features().setMode(picks);
        dragPickAndMove(x, y, view);
    }
    return true;
}

// One pointer step. In a drag the target is the feature under the pointer or else the pointer's
// own model point, so the selection keeps following; in feature-only mode there is movement only
// while a feature is hit. Without a frame or a view, only the press position changes.
template <class Base>
void GFX_EditorManager<Base>::dragPickAndMove(int32_t x, int32_t y, V3_View* view) {
    if (this->frame_ != nullptr && view != nullptr) {
        const D3_Point point = view->cursorToModel(x, y);
        bool redraw = true;
        if (this->pick_state_ == pick_state::MODE_DRAG) {
            if (selected().isMovable()) view->panAtEdges(x, y);
            if (features().isHighlighted()) {
                features().pickFeature(x, y, view);
                this->frame_->setSnapState(features().hasFeature() ? 1 : 0);
            } else {
                this->frame_->setSnapState(0);
                // With features not highlighted, the pointer's model point becomes the target,
                // which keeps makeMove(view) working from a current position and not from an
                // earlier feature.
                features().setNullFeature(point);
            }
            makeMove(view);
        } else if (this->pick_state_ == pick_state::FEATURE_ONLY) {
            // Remembered before the new pick, which may lose the feature. The original position is
            // then put back on the step that leaves a feature, and not again on later steps over
            // empty space.
            const bool had = features().hasFeature();
            redraw = features().pickFeature(x, y, view) != nullptr;
            if (features().hasFeature()) {
                makeMove(view);
            } else if (had) {
                this->setOriginalPosition();
            }
        }
        if (redraw) view->update();
    }
    // Set last: while makeMove(view) runs, the press position is still that of the previous step,
    // and this is where its error tooltip appears.
    this->setPressPosition(x, y);
}

// The other makeMove overloads end here after setting their target. It shows an intermediate
// position; endMove makes it final and records the undo step.
template <class Base>
void GFX_EditorManager<Base>::makeMove(V3_View* view) {
    std::optional<MTR_Entry> trace;
    trace_into(trace, traceOf(editor_trace::MAKE_MOVE));
    // frame_ is used below without a null check of its own, so a move may be under way only while
    // a frame exists.
    if (this->isNoMove()) return;
    if (this->handle_only_ || selected().isMovable()) {
        this->frame_->calcXForm(GFX_SetIncrement::instance(), view_direction_of(view));
        // A handle-only move shifts the tripod alone. The selected elements take the feature
        // transform only when they are meant to move with it.
        if (!this->handle_only_) {
            D3_Transform transform;
            features().getFeatureTransform(transform);
            selected().makeMove(transform);
        }
        this->frame_->makeMove();
        this->showFeedbackText();
    } else if (view != nullptr) {
        // A selection that cannot be moved leaves both elements and handle where they are, and the
        // user is told why at the pointer. Without a view the refusal is silent.
        view->showErrorTooltip(krv_format_message(147, 301), this->press_x_, this->press_y_);
    }
}

template <class Base>
void GFX_EditorManager<Base>::makeMove(double* value, V3_View* view) {
    if (this->frame_ == nullptr || value == nullptr) return;
    nudgeFrame(*value);
    makeMove(view);
}

// The direction is set as a feature at the handle's origin, so a typed or commanded direction
// takes the same path as a picked one.
template <class Base>
void GFX_EditorManager<Base>::makeMove(const D3_Vector& direction, V3_View* view) {
    if (this->frame_ == nullptr) return;
    features().setDirectionFeature(this->frame_->origin(), direction);
    makeMove(view);
}

template <class Base>
void GFX_EditorManager<Base>::makeMove(const D3_Point& position, V3_View* view) {
    if (this->frame_ == nullptr) return;
    features().setPointFeature(position);
    makeMove(view);
}

// The move starts from the tip of an arm as long as the handle, turned by the frame's transform.
// With handle size 50, origin (10, 0, 0), an unturned frame and the Y axis, the arm is (0, 50, 0)
// and the start (10, 50, 0). A null axis uses the X arm.
template <class Base>
void GFX_EditorManager<Base>::startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis) {
    if (this->frame_ == nullptr) return;
    // Unlike the base, the negative axes start from the end of X.
    const double length = this->frame_->handleSize();
    D3_Vector arm(length, 0.0, 0.0);
    if (axis != nullptr && *axis == GFX_Movemode::YAxis()) arm = D3_Vector(0.0, length, 0.0);
    if (axis != nullptr && *axis == GFX_Movemode::ZAxis()) arm = D3_Vector(0.0, 0.0, length);
    const D3_Point start = this->frame_->origin() + this->frame_->transform().applyToVector(arm);
    this->startMove(rotation, flag, start, axis, D3_Vector());
}

// Ends a move in one of three ways: the handle alone keeps its new place, a movable selection is
// written to the model as an undo step, or an immovable selection is released unchanged. Does
// nothing when no move is going.
template <class Base>
void GFX_EditorManager<Base>::endMove() {
    std::optional<MTR_Entry> trace;
    trace_into(trace, traceOf(editor_trace::END_MOVE));
    if (this->isNoMove()) return;
    if (this->handle_only_) {
        selected().endMove(D3_Transform());
        this->frame_->endMove();
        // Marks the handle as standing away from its element; restoreSelection sets the same flag
        // when it rebuilds a handle with an offset.
        this->setFrameFlag(true);
        return;
    }
    if (selected().isMovable()) {
        GFX_Undoable* record = nullptr;
        // Taken before the selection's endMove changes the model, so the step can hold the state
        // from before the move. The record may come back null when no mark could be set, and the
        // move is still carried out.
        this->createUndoable(record);
        if (V3_View* view = V3_ViewRegistry::instance().currentView(); view != nullptr) {
            view->setCursorStyle(kMoveCursor);
        }
        D3_Transform transform;
        features().getFeatureTransform(transform);
        selected().endMove(transform);
        this->frame_->endMove();
        // The order matters: observers are told and the draw list is flushed while the step is
        // still open, and the record is completed only after that.
        GFX_InteractionManager::instance()->notify();
        krv_flush_zek();
        this->completeUndoable(record);
        return;
    }
    selected().endMove(D3_Transform());
    this->frame_->setFeature(nullptr);
    this->frame_->endMove();
}

// The lock is lifted before the move ends. quitMove follows even if endMove found no move, so the
// temporary states of a drag are given back either way.
template <class Base>
void GFX_EditorManager<Base>::StopDragHandle() {
    if (this->frame_ != nullptr && this->frame_->isLockMove()) this->lockFrame(false);
    endMove();
    this->quitMove();
}

// Repeats the drag step at the same pointer position, so the flipped alignment shows at once and
// not on the next mouse move.
template <class Base>
void GFX_EditorManager<Base>::ReverseAlignment(int32_t x, int32_t y, V3_View* view) {
    if (this->frame_ == nullptr) return;
    features().toggleReverse();
    dragPickAndMove(x, y, view);
}

// Cancelling works in two stages: during a move it abandons the move, and otherwise it leaves
// feature-only mode.
template <class Base>
void GFX_EditorManager<Base>::quitHandleEvent() {
    std::optional<MTR_Entry> trace;
    trace_into(trace, traceOf(editor_trace::QUIT_HANDLE_EVENT));
    if (this->isNoMove()) {
        this->setFeatureOnlyMode(false);
        return;
    }
    // In a handle-only move the elements were never shifted, so there is nothing of theirs to take
    // back.
    if (!this->handle_only_) selected().quitMove();
    this->quitMove();
}

// Acts only during a linear move with features highlighted. The frame's plane changes only if a
// feature is hit, but the drag step runs in both cases so the handle follows the pointer.
template <class Base>
void GFX_EditorManager<Base>::SwitchDerivedPlane(int32_t x, int32_t y, V3_View* view) {
    std::optional<MTR_Entry> trace;
    trace_into(trace, traceOf(editor_trace::SWITCH_DERIVED_PLANE));
    if (this->frame_ == nullptr) return;
    const GFX_Movemode* mode = this->frame_->getMoveMode();
    if (!features().isHighlighted() || mode == nullptr || !mode->isLinear()) return;
    if (features().pickFeature(x, y, view) != nullptr) deriveFramePlane(x, y, view);
    dragPickAndMove(x, y, view);
}

// The definitions live in this source file and the header declares both instantiations extern. A
// further base needs a line here and one in the header, or its users will not link.
template class GFX_EditorManager<GFX_AutoManager>;
template class GFX_EditorManager<GFX_GraphicsManager>;

}  // namespace krv
