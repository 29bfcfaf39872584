// Moves of the selection or its handle driven by the frame of reference:
// starting them, the value-driven moves of the menus and value forms, and
// the key nudges. A manager without a frame moves nothing.
#include <cmath>

#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {
namespace {

// A move goes through the frame in a fixed order: startMove opens it, makeMove applies it, and
// endMove with quitMove closes it. The fix methods run the whole order in one call. The drag
// methods and those that open a value form stop after the start, so the move stays open for later
// input. Nudges act on a move that is already open and do not close it. The methods share frame_,
// handle_only_ and pick_state_.
constexpr int32_t kMoveCursor = 2;

V3_View* current_view() { return V3_ViewRegistry::instance().currentView(); }

}  // namespace

void GFX_GraphicsManager::startMove(const GFX_Movemode* mode, bool flag, const D3_Point& start,
                                    const GFX_Movemode* second, const D3_Vector& vector) {
    if (frame_ == nullptr || mode == nullptr) return;
    V3_View* view = current_view();
    if (view != nullptr) view->setCursorStyle(kMoveCursor);
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    // A selection that cannot move is not started, yet the frame still is. Unless the move is for
    // the handle only, feedback text then appears at the press position.
    if (selection.isMovable()) selection.startMove(ghost_mode_);
    setFeatureOnlyMode(true);
    frame_->startMove(*mode, flag, start, second != nullptr ? *second : GFX_Movemode::NoMove(), vector);
    if (!handle_only_ && !selection.isMovable()) {
        V3_ViewRegistry::instance().showFeedbackText(krv_format_message(147, 301), press_x_, press_y_);
    }
}

void GFX_GraphicsManager::startMove(const GFX_Movemode* mode, bool flag) {
    // Both tests must come before the call below, because frame_->origin() is read to build its
    // arguments.
    if (mode == nullptr || frame_ == nullptr) return;
    startMove(mode, flag, frame_->origin(), &GFX_Movemode::NoMove(), D3_Vector());
}

void GFX_GraphicsManager::startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis) {
    if (frame_ == nullptr) return;
    const double length = frame_->handleSize();
    // The drag starts at the tip of an arm as long as the handle, laid along the axis in the
    // frame's own directions; a null axis gives X. A negative axis gets the same arm as its
    // positive one. With size 100, ZAxisNeg, an unrotated frame and origin (10, 20, 30), the start
    // is (10, 20, 130).
    D3_Vector arm(length, 0.0, 0.0);
    if (axis != nullptr) {
        if (*axis == GFX_Movemode::YAxis() || *axis == GFX_Movemode::YAxisNeg()) arm = D3_Vector(0.0, length, 0.0);
        if (*axis == GFX_Movemode::ZAxis() || *axis == GFX_Movemode::ZAxisNeg()) arm = D3_Vector(0.0, 0.0, length);
    }
    const D3_Point start = frame_->origin() + frame_->transform().applyToVector(arm);
    startMove(rotation, flag, start, axis, D3_Vector());
}

void GFX_GraphicsManager::setFrameMode1(bool on) {
    if (frame_ != nullptr) frame_->setShowFeedbackText(on);
}

void GFX_GraphicsManager::setFrameMode2(bool on) {
    if (frame_ != nullptr) frame_->setShowMoveRelationship(on);
}

void GFX_GraphicsManager::setFrameMode3(bool on) {
    if (frame_ != nullptr) frame_->setShowStartFeedback(on);
}

void GFX_GraphicsManager::fixPosition(bool handle_only, const GFX_Movemode* mode, const D3_Point& position) {
    setTemporaryHandleOnly(handle_only);
    // The flags go off before startMove, so the frame already has them when the move begins. This
    // method does not turn them on again.
    setFrameMode1(false);
    setFrameMode2(false);
    setFrameMode3(false);
    startMove(mode, true);
    makeMove(position, current_view());
    endMove();
    quitMove();
}

void GFX_GraphicsManager::fixPositionTo(bool handle_only, const GFX_Movemode* mode) {
    V3_View* view = current_view();
    // A handle-only call made while the frame has a move mode first restarts the drag from the
    // press position. The null test must precede the comparison, which dereferences the mode.
    if (handle_only && frame_ != nullptr && frame_->getMoveMode() != nullptr &&
        !(*frame_->getMoveMode() == GFX_Movemode::NoMove())) {
        startDragFromHere(press_x_, press_y_, view);
    }
    setTemporaryHandleOnly(handle_only);
    setFrameMode1(false);
    setFrameMode2(false);
    setFrameMode3(false);
    startMove(mode, true);
    makeMove(view);
    endMove();
    quitMove();
}

void GFX_GraphicsManager::dragPositionTo(bool handle_only, const GFX_Movemode* mode, int32_t feature_pick_mode) {
    setTemporaryHandleOnly(handle_only);
    // A point-to-point drag turns off the feedback text and the move relationship but leaves the
    // start feedback alone; another mode leaves all three as they were.
    if (mode != nullptr && *mode == GFX_Movemode::PtToPt()) {
        setFrameMode1(false);
        setFrameMode2(false);
    }
    V3_ViewEntry* entry = V3_ViewRegistry::instance().currentEntry();
    // The entry gets a plain pointer while the manager keeps ownership, so the state must outlive
    // its use by the view.
    if (entry != nullptr && handle_event_state_ != nullptr) entry->setViewEventState(handle_event_state_.get());
    startMove(mode, true);
    GFX_FeatureManager::instance().setMode(feature_pick_mode);
    V3_ViewRegistry::instance().update();
}

void GFX_GraphicsManager::fixRotateTo(bool handle_only, const GFX_Movemode* rotation, const GFX_Movemode* axis) {
    setTemporaryHandleOnly(handle_only);
    setFrameMode1(false);
    setFrameMode2(false);
    setFrameMode3(false);
    startRotate(rotation, true, axis);
    makeMove(current_view());
    endMove();
    quitMove();
}

void GFX_GraphicsManager::dragRotateTo(bool handle_only, const GFX_Movemode* rotation, const GFX_Movemode* axis,
                                       int32_t feature_pick_mode) {
    setTemporaryHandleOnly(handle_only);
    GFX_FeatureManager::instance().setMode(feature_pick_mode);
    V3_ViewEntry* entry = V3_ViewRegistry::instance().currentEntry();
    if (entry != nullptr && handle_event_state_ != nullptr) entry->setViewEventState(handle_event_state_.get());
    startRotate(rotation, true, axis);
    V3_ViewRegistry::instance().update();
}

void GFX_GraphicsManager::setPosition(bool absolute, double /*value*/) {
    if (frame_ == nullptr) return;
    // The move is opened before the form is asked, so that an entered value has a move to act on.
    // The mode is then read back from the frame, with point-to-point as the fallback when it has
    // none.
    startMove(&GFX_Movemode::PtToPt(), true);
    const GFX_Movemode& mode = frame_->getMoveMode() != nullptr ? *frame_->getMoveMode() : GFX_Movemode::PtToPt();
    if (absolute) {
        GFX_SetPosition::instance().request(frame_->origin(), mode, handle_only_);
    } else {
        GFX_SetOffset::instance().request(mode, handle_only_);
    }
}

void GFX_GraphicsManager::setRotation(const GFX_Movemode* rotation, const GFX_Movemode* axis) {
    if (frame_ == nullptr || rotation == nullptr) return;
    startRotate(rotation, true, axis);
    // A rotation other than XAboutY or YAboutZ counts as being about X. YAboutZ with handle_only_
    // false gives the key ID_PRESENTATION_ROTATE_SELECTION_ABOUT_Z.
    const char* about = "X";
    if (*rotation == GFX_Movemode::XAboutY()) about = "Y";
    if (*rotation == GFX_Movemode::YAboutZ()) about = "Z";
    const std::string key =
        std::string("ID_PRESENTATION_ROTATE_") + (handle_only_ ? "HANDLE" : "SELECTION") + "_ABOUT_" + about;
    // The callback holds a plain pointer to this manager, which must therefore live for as long as
    // the form can call it.
    GFX_SetAngle::instance().request(gfx_resource_text(key, {}), gfx_resource_text("ID_PRESENTATION_ENTER_VALUE", {}),
                                     [this](double angle, bool end) { return rotateBy(angle, end); });
}

void GFX_GraphicsManager::setDirection(const GFX_Movemode* axis, const GFX_Movemode* rotation) {
    if (frame_ == nullptr) return;
    startRotate(rotation, true, axis);
    D3_Vector direction;
    // Read after startRotate, so that the direction comes from the drag just set up.
    frame_->getDragDirection(direction, axis);
    GFX_SetDirection::instance().request(axis != nullptr ? *axis : GFX_Movemode::XAxis(), handle_only_, direction);
}

void GFX_GraphicsManager::setLegLength(const GFX_Movemode& mode) {
    if (frame_ == nullptr) return;
    startMove(&GFX_Movemode::PtToPt(), true);
    if (V3_View* view = current_view(); view != nullptr) view->update();
    GFX_SetLegLength::instance().request(mode);
}

void GFX_GraphicsManager::setConstrainedMove(const GFX_Movemode& mode) {
    if (frame_ == nullptr) return;
    startMove(&GFX_Movemode::PtToPt(), true);
    GFX_SetConstrainedMove::instance().request(mode);
}

// Both ends of the range are excluded: 359.5 turns, while 360 and -360 return false and leave the
// move as it was. With end false the angle is applied and the move stays open, so another value
// can follow.
bool GFX_GraphicsManager::rotateBy(double angle, bool end) {
    // A typed angle that is not finite is refused like a whole turn.
    if (!std::isfinite(angle) || angle <= -360.0 || angle >= 360.0) return false;
    makeMove(&angle, current_view());
    if (end) {
        endMove();
        quitMove();
    }
    return true;
}

void GFX_GraphicsManager::nudgeMove(double direction, V3_View* view) {
    if (isNoMove()) return;
    const GFX_SetIncrement& increments = GFX_SetIncrement::instance();
    if (frame_->isRotationMode()) {
        // The direction scales the increment and gives it its sign: -1 with an angular increment
        // of 5 nudges by -5. A mode that is neither rotational nor linear moves nothing, but the
        // view is still updated.
        frame_->nudgeAngle(direction * increments.angularIncrement(), view);
        makeMove(view);
        pick_state_ = pick_state::NUDGED;
    } else if (frame_->isLinearMove()) {
        frame_->nudgeLinear(direction * increments.linearIncrement(), view);
        makeMove(view);
        pick_state_ = pick_state::NUDGED;
    }
    if (view != nullptr) view->update();
}

void GFX_GraphicsManager::fineNudgeMove(double direction, V3_View* view) {
    if (isNoMove()) return;
    if (frame_->isLinearMove()) {
        GFX_SetIncrement& increments = GFX_SetIncrement::instance();
        const double linear = increments.linearIncrement();
        // The fine step temporarily replaces the shared linear increment, so nudgeLinear and
        // makeMove both run with it in force. With a linear increment of 100, a fine one of 10 and
        // direction -1, the nudge is -10 and the increment is then put back to 100. An early
        // return in between would leave the fine step in place.
        increments.setLinearIncrement(increments.fineIncrement());
        frame_->nudgeLinear(direction * increments.linearIncrement(), view);
        makeMove(view);
        increments.setLinearIncrement(linear);
        pick_state_ = pick_state::NUDGED;
    }
    if (view != nullptr) view->update();
}

bool GFX_GraphicsManager::isNoMove() {
    // This test lets the nudges dereference frame_ once isNoMove() has returned false. A set mode
    // alone is not enough, since an IDLE pick state also counts as no move.
    if (frame_ == nullptr) return true;
    const GFX_Movemode* mode = frame_->getMoveMode();
    return mode == nullptr || *mode == GFX_Movemode::NoMove() || pick_state_ == pick_state::IDLE;
}

}  // namespace krv
