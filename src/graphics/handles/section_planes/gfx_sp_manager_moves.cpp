// The section-plane manager's moves: a handle drag step by step, the typed
// and commanded moves and turns, and the end of a move that writes the
// planes, their neighbouring points following, as one undo step.
#include <cmath>
#include <memory>

#include "database/objects/undo/undo_manager.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/gfx_sp_frame_of_ref.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/handles/undo/gfx_undoable.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_list.h"

namespace krv {
namespace {

constexpr int32_t kSpNoFeaturePicks = 0;
constexpr int32_t kSpVerticesOnly = 1;
constexpr int32_t kSpVerticesLinesAndFaces = 3;
constexpr int32_t kSpMoveCursor = 2;
// A turn whose remainder of whole turns is this close to none turns
// nothing (degrees).
constexpr double kSpWholeTurn = 0.001;

GFX_FeatureManager& sp_features() { return GFX_FeatureManager::instance(); }
GFX_SelectedObjects& sp_selected() { return GFX_SelectedObjects::instance(); }

// Without a view the direction falls back to straight down Z, so calcXForm() still gets a
// direction of non-zero length.
D3_Vector sp_view_direction(const V3_View* view) {
    return view != nullptr ? view->viewDirection() : D3_Vector(0.0, 0.0, -1.0);
}

V3_View* sp_current_view() { return V3_ViewRegistry::instance().currentView(); }

}  // namespace

// Returns false, with nothing started, until the cursor has gone far enough to count as a drag.
// After that it starts the move and also makes its first step.
bool GFX_SP_GraphicsManager::StartDragHandle(int32_t x, int32_t y, V3_View* view) {
    if (!isDrag(x, y) || frame_ == nullptr) return false;
    updateMovable();
    // The move starts where the button went down, not at x, y, so the distance covered before the
    // drag was recognised is not lost. It has to be read now, because dragPickAndMove() overwrites
    // the press position.
    const D3_Point start = view != nullptr ? view->cursorToModel(press_x_, press_y_) : frame_->origin();
    const GFX_Movemode* mode = frame_->getHandleMoveMode();
    startMove(mode != nullptr ? mode : &GFX_Movemode::NoMove(), false, start, &GFX_Movemode::NoMove(),
              sp_view_direction(view));
    // Set before the first step, since dragPickAndMove() chooses its branch by this state.
    pick_state_ = pick_state::MODE_DRAG;
    const int32_t picks = frame_->isRotationMode() ? kSpVerticesOnly : kSpVerticesLinesAndFaces;
    // Near the press point the first step is made with feature picks off, so it cannot jump to a
    // feature lying there; the picks are switched on for the steps that follow. Further away, the
    // first step may already snap.
    if (isInSnapRange(x, y)) {
        sp_features().setMode(kSpNoFeaturePicks);
        dragPickAndMove(x, y, view);
        sp_features().setMode(picks);
    } else {
        sp_features().setMode(picks);
        dragPickAndMove(x, y, view);
    }
    return true;
}

void GFX_SP_GraphicsManager::StopDragHandle() {
    // The lock is released before the move ends, while the frame still reports its lock mode.
    if (frame_ != nullptr && frame_->isLockMove()) lockFrame(false);
    endMove();
    quitMove();
}

void GFX_SP_GraphicsManager::startMove(const GFX_Movemode* mode, bool flag, const D3_Point& start,
                                       const GFX_Movemode* second, const D3_Vector& vector) {
    GFX_GraphicsManager::startMove(mode, flag, start, second, vector);
}

void GFX_SP_GraphicsManager::startMove(const GFX_Movemode* mode, bool flag) {
    if (mode == nullptr || frame_ == nullptr) return;
    startMove(mode, flag, frame_->origin(), &GFX_Movemode::NoMove(), D3_Vector());
}

// Starts a turn from the tip of an arm rather than from the origin, as a point on the centre of a
// turn would give no angle. With the origin at (10, 0, 0), a size of 5, an unrotated frame and the
// Y axis, the start is (10, 5, 0). A null axis uses the X arm.
void GFX_SP_GraphicsManager::startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis) {
    if (frame_ == nullptr) return;
    const double size = frame_->handleSize();
    D3_Vector arm(size, 0.0, 0.0);
    if (axis != nullptr && *axis == GFX_Movemode::YAxis()) arm = D3_Vector(0.0, size, 0.0);
    if (axis != nullptr && *axis == GFX_Movemode::ZAxis()) arm = D3_Vector(0.0, 0.0, size);
    const D3_Point start = frame_->origin() + frame_->transform().applyToVector(arm);
    startMove(rotation, flag, start, axis, D3_Vector());
}

void GFX_SP_GraphicsManager::makeMove(double* value, V3_View* view) {
    GFX_SP_FrameOfRef* frame = spFrame();
    if (frame == nullptr || value == nullptr) return;
    // The angle becomes a move: calcXForm works from the current feature.
    frame->turnBy(*value);
    makeMove(view);
}

void GFX_SP_GraphicsManager::makeMove(const D3_Vector& vector, V3_View* view) {
    if (frame_ == nullptr) return;
    // The typed vector is stored as a feature, as the point overload does with its position, so
    // commanded moves run through the same makeMove(view) as a drag.
    sp_features().setDirectionFeature(frame_->origin(), vector);
    makeMove(view);
}

void GFX_SP_GraphicsManager::makeMove(const D3_Point& position, V3_View* view) {
    if (frame_ == nullptr) return;
    sp_features().setPointFeature(position);
    makeMove(view);
}

void GFX_SP_GraphicsManager::makeMove(V3_View* view) {
    if (isNoMove()) return;
    // A selection that may not move stops the step before anything has changed. With handle_only_
    // set the test is skipped, because only the handle moves and the elements stay where they are.
    if (!handle_only_ && !sp_selected().isMovable()) {
        if (view != nullptr) view->showErrorTooltip(krv_format_message(147, 301), press_x_, press_y_);
        return;
    }
    // The transform is worked out first, then applied to the selection, and the frame follows
    // last, so the handle and the elements make the same step.
    frame_->calcXForm(GFX_SetIncrement::instance(), sp_view_direction(view));
    if (!handle_only_) {
        D3_Transform transform;
        sp_features().getFeatureTransform(transform);
        sp_selected().makeMove(transform);
    }
    frame_->makeMove();
    showFeedbackText();
}

// If the mark fails, the user gets the error, null is returned and the step is destroyed without
// reaching the undo manager. On success the undo manager owns the step, and the returned pointer
// is only borrowed for completeUndoable().
GFX_Undoable* GFX_SP_GraphicsManager::startSaveUndoable() {
    auto step = std::make_unique<GFX_SP_Undoable>(this);
    if (!step->mark("Section Planes")) {
        krv_error_alert_message(step->returnError());
        return nullptr;
    }
    GFX_Undoable* record = step.get();
    UndoManager::instance().add(std::move(step));
    return record;
}

void GFX_SP_GraphicsManager::commitMove() {
    // The undo step is marked before the database is touched, so that it covers the planes and the
    // connected points alike.
    GFX_Undoable* record = startSaveUndoable();
    if (V3_View* view = sp_current_view(); view != nullptr) view->setCursorStyle(kSpMoveCursor);
    D3_Transform transform;
    sp_features().getFeatureTransform(transform);
    MUVO_ElementList moved;
    sp_selected().getSelectedObjects(moved);
    sp_selected().endMove(transform);
    endMoveConnectedItems(transform);
    // The graphics of a plane do not follow its points by themselves: the
    // moved planes are drawn again where the database now has them.
    MUVO_ElementList planes;
    for (const MUVO_Element* e = moved.getFirst(); e != nullptr; e = moved.getNext()) {
        if (gfx_sp_is_plane(e->getDBType())) {
            // A copy is added because the element still belongs to the moved list. For a point it
            // is the owning plane that gets redrawn.
            planes.addObjectToList(e->objectCopy());
        } else if (e->getDBType() == NOUN_WPOS) {
            planes.addObjectToList(e->owner());
        }
    }
    drawPlanesIn3DView(planes);
    frame_->endMove();
    GFX_InteractionManager::instance()->notify();
    krv_flush_zek();
    completeUndoable(record);
}

// A move ends in one of three ways. With handle_only_ the elements get an identity transform and
// just the frame keeps its new place; a movable selection is committed to the database with an
// undo step; any other selection gets the identity and its feature is dropped.
void GFX_SP_GraphicsManager::endMove() {
    if (isNoMove()) return;
    if (handle_only_) {
        sp_selected().endMove(D3_Transform());
        frame_->endMove();
        setFrameFlag(true);
        return;
    }
    if (sp_selected().isMovable()) {
        commitMove();
        return;
    }
    sp_selected().endMove(D3_Transform());
    frame_->setFeature(nullptr);
    frame_->endMove();
}

void GFX_SP_GraphicsManager::alignEast() {
    if (frame_ == nullptr) return;
    // Unlike endMove(), this commits without testing the mode or the selection, so the feature
    // manager must already hold the transform to be written.
    commitMove();
}

// Used both after a finished move and to abandon one. The block below runs only while a move is
// on; the mouse, the frame modes and the feature highlight are put back in either case.
void GFX_SP_GraphicsManager::quitMove() {
    V3_View* view = sp_current_view();
    if (!isNoMove() && frame_ != nullptr) {
        frame_->pickMoveMode(press_x_, press_y_, view);
        frame_->quitMove();
        // Undoes the narrower picks that StartDragHandle() sets for a turn or for a first step in
        // snap range.
        sp_features().setMode(kSpVerticesLinesAndFaces);
    }
    showFeedbackText();
    if (view != nullptr) view->resetMouse();
    setFeatureOnlyMode(false);
    setFrameMode1(true);
    setFrameMode2(true);
    setFrameMode3(true);
    restoreFeatureHighlight();
}

void GFX_SP_GraphicsManager::quitHandleEvent() {
    if (isNoMove()) {
        setFeatureOnlyMode(false);
        return;
    }
    // With handle_only_ set, makeMove() never moved the elements, so the selection has nothing to
    // take back.
    if (!handle_only_) sp_selected().quitMove();
    quitMove();
}

void GFX_SP_GraphicsManager::dragPickAndMove(int32_t x, int32_t y, V3_View* view) {
    if (frame_ != nullptr && view != nullptr) {
        const D3_Point point = view->cursorToModel(x, y);
        bool redraw = true;
        if (pick_state_ == pick_state::MODE_DRAG) {
            if (sp_selected().isMovable()) view->panAtEdges(x, y);
            // With features highlighted the step follows the picked feature, and the snap state
            // shows whether there is one. Otherwise the bare cursor point stands in as a null
            // feature, so makeMove() has a target either way.
            if (sp_features().isHighlighted()) {
                sp_features().pickFeature(x, y, view);
                frame_->setSnapState(sp_features().hasFeature() ? 1 : 0);
            } else {
                frame_->setSnapState(0);
                sp_features().setNullFeature(point);
            }
            makeMove(view);
        } else if (pick_state_ == pick_state::FEATURE_ONLY) {
            // Remembering the previous state shows when the cursor leaves a feature: only then
            // does the selection go back to its original position. With no feature before or
            // after, nothing moves.
            const bool had = sp_features().hasFeature();
            redraw = sp_features().pickFeature(x, y, view) != nullptr;
            if (sp_features().hasFeature()) {
                makeMove(view);
            } else if (had) {
                setOriginalPosition();
            }
        }
        if (redraw) view->update();
    }
    // Done even without a frame or view, so the next step starts from this cursor position. It
    // comes after makeMove(), whose error tooltip therefore appears at the previous one.
    setPressPosition(x, y);
}

bool GFX_SP_GraphicsManager::rotatePlaneBy(double angle, bool end_move) {
    // Any whole number of turns is as degenerate as one.
    if (!std::isfinite(angle)) return false;
    // Both ends are tested: 720.0005 leaves 0.0005 and 359.9995 is 0.0005 short of a turn, so both
    // are refused. The sign does not matter, and an accepted angle is passed on whole: 450 goes to
    // rotateBy() as 450, not as 90. NaN had to be turned away before this, since it fails every
    // comparison and would pass as a valid turn.
    const double remainder = std::fmod(std::abs(angle), 360.0);
    if (remainder < kSpWholeTurn || 360.0 - remainder < kSpWholeTurn) return false;
    return rotateBy(angle, end_move);
}

void GFX_SP_GraphicsManager::restoreSelection(const MUVO_ElementList& list, const MUVO_Element* current,
                                              const D3_Transform& transform) {
    GFX_SelectedObjects& selection = sp_selected();
    selection.clear();
    if (list.empty()) {
        clearHandles();
        V3_ViewRegistry::instance().update();
        return;
    }
    MUVO_ElementList planes;
    // In edge edit the list holds points, so the plane to redraw is the owner of the first one; in
    // the other modes the listed elements are used directly.
    if (edit_kind_ == sp_edit_mode::INTERNAL) {
        const MUVO_Element* first = list.getFirst();
        if (first != nullptr) planes.addObjectToList(first->owner());
    } else {
        planes = list;
    }
    // The old segments are deleted before the planes are drawn again, so no plane is left on
    // screen twice. The selection is set only after that, on the new graphics.
    for (const MUVO_Element* e = planes.getFirst(); e != nullptr; e = planes.getNext()) deletePlaneSegment(*e);
    drawPlanesIn3DView(planes);
    selection.setSelectionNoEvents(list);
    // The handle comes back only if the current element is part of the restored selection. It must
    // be made current first, because makeHandleOnItem() takes its element from the selection.
    if (current != nullptr && dynamic_cast<GFX_MUVOGraphicalObject*>(selection.getObjectInSelection(current))) {
        selection.setCurrentObject(current);
        makeHandleOnItem(sp_current_view());
        // The transform is not applied here; it only decides the frame flag, which is off for an
        // identity.
        setFrameFlag(!transform.isIdentity());
    }
    V3_ViewRegistry::instance().update();
}

}  // namespace krv
