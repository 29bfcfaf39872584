/*
 * Drives a handle through press, drag, nudge and release by turning view events into calls on the
 * graphics manager. A press, a popup press or an activation sets the first state; handle then
 * passes each event to the method of the current state and stores the state it returns. Left and
 * right presses lead to separate families of drag states, and both can pass into the shared
 * nudging state. The order of the tests within a method matters, since the first match consumes
 * the event. An event that matches nothing leaves the state unchanged.
 */
#include "graphics/managers/views/v3_handle_event_state.h"

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/views/handle_event_kinds.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {
namespace he = handle_event;
using namespace handle_state;

int32_t V3_HandleEventState::start(V3_View* view, const V3_Event& event) {
    manager_->pressAt(event.x, event.y, view);
    return state_ = PRESSED;
}

int32_t V3_HandleEventState::popupStart(V3_View* view, const V3_Event& event) {
    manager_->pressAt(event.x, event.y, view);
    return state_ = POPUP_PRESSED;
}

int32_t V3_HandleEventState::activate(V3_View* /*view*/) { return state_ = ACTIVATED; }

// Asks the manager directly at the cursor; the segment the view picked plays no part.
bool V3_HandleEventState::accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& /*picked*/) {
    return manager_->pickHandle(event.x, event.y, view);
}

// No view is passed in, so the registry's current one is used. The state is already IDLE when the
// manager is called.
void V3_HandleEventState::reset() {
    state_ = IDLE;
    manager_->endHandleEvent(false, V3_ViewRegistry::instance().currentView());
}

int32_t V3_HandleEventState::handle(V3_View* view, const V3_Event& event) {
    switch (state_) {
        case PRESSED: return state_ = pressed(view, event);
        case DRAG: return state_ = dragging(view, event);
        case FEATURE_DRAG: return state_ = featureDragging(view, event);
        case POPUP_PRESSED: return state_ = popupPressed(view, event);
        case POPUP_DRAG: return state_ = popupDragging(view, event);
        case POPUP_FEATURE_DRAG: return state_ = popupFeatureDragging(view, event);
        case NUDGING: return state_ = nudging(view, event);
        case ACTIVATED: return state_ = activated(view, event);
        // Reached when idle: the event is not acted on and 0 is answered.
        default: return 0;
    }
}

// Wraps the return of a handled event so that the cursor is updated after the manager has acted.
// The next state is worked out before the update, being an argument.
int32_t V3_HandleEventState::handled(V3_View* view, int32_t next) {
    manager_->updateCursor(view);
    return next;
}

// True means the key was used and the caller should move to NUDGING. The keypad keys and the
// arrows both pass a step of 1.0 with a sign; the arrows go to the fine variant.
bool V3_HandleEventState::nudge(V3_View* view, const V3_Event& event) {
    if (event.kind != view_event::KEY) return false;
    switch (event.detail) {
        case handle_key::KEYPAD_PLUS: manager_->nudgeMove(+1.0, view); return true;
        case handle_key::KEYPAD_MINUS: manager_->nudgeMove(-1.0, view); return true;
        case handle_key::UP: manager_->fineNudgeMove(+1.0, view); return true;
        case handle_key::DOWN: manager_->fineNudgeMove(-1.0, view); return true;
        default: return false;
    }
}

// With a modifier held, the press position is moved to the pointer and the handle is not dragged.
void V3_HandleEventState::dragStep(V3_View* view, const V3_Event& event) {
    if (he::with_modifier(event)) {
        manager_->movePressPosition(event.x, event.y);
    } else {
        manager_->dragAt(event.x, event.y, view);
    }
}

int32_t V3_HandleEventState::pressed(V3_View* view, const V3_Event& e) {
    if (he::is_motion(e)) {
        // Motion with a modifier does not start the drag; the press goes on waiting for plain
        // motion.
        if (he::with_modifier(e)) return handled(view, state_);
        manager_->StartDragHandle(e.x, e.y, view);
        // Asked after StartDragHandle, so a highlight that call brings about decides which drag
        // state follows.
        return handled(view, he::highlighting() ? FEATURE_DRAG : DRAG);
    }
    // No drag has begun by pointer motion here, so the ending goes through the highlight alone and
    // not through StopDragHandle.
    if (is_release(e) || is_escape(e) || he::is_cancelled(e)) {
        manager_->restoreFeatureHighlight();
        return handled(view, IDLE);
    }
    // H switches the handle-only setting before the drag; in the dragging state the same key
    // starts the drag again from the pointer.
    if (he::is_key(e, handle_key::H)) {
        manager_->toggleHandleOnly();
        return handled(view, state_);
    }
    if (he::is_key(e, handle_key::F)) {
        manager_->SetFeatureMove(e.x, e.y, view);
        return handled(view, FEATURE_DRAG);
    }
    return state_;
}

int32_t V3_HandleEventState::dragging(V3_View* view, const V3_Event& e) {
    if (he::is_motion(e)) {
        dragStep(view, e);
        return handled(view, state_);
    }
    if (is_release(e)) {
        // A release with a modifier ends the drag by the same call as Escape, while a plain one
        // goes to StopDragHandle.
        if (he::with_modifier(e)) {
            manager_->endHandleEvent(false, view);
        } else {
            manager_->StopDragHandle();
        }
        return handled(view, IDLE);
    }
    // The nudging state has no branch for motion, so after the first nudge the pointer no longer
    // moves the handle.
    if (nudge(view, e)) return handled(view, NUDGING);
    if (he::is_key(e, handle_key::H)) {
        manager_->startDragFromHere(e.x, e.y, view);
        return handled(view, state_);
    }
    if (he::is_key(e, handle_key::F)) {
        manager_->SetFeatureMove(e.x, e.y, view);
        return handled(view, FEATURE_DRAG);
    }
    if (is_escape(e)) {
        manager_->endHandleEvent(false, view);
        return handled(view, IDLE);
    }
    // Losing the interaction passes true to endHandleEvent, where Escape passes false; keep the
    // two branches apart.
    if (he::is_cancelled(e)) {
        manager_->endHandleEvent(true, view);
        return handled(view, IDLE);
    }
    return state_;
}

// The cursor stays as the feature snapping set it.
int32_t V3_HandleEventState::featureDragging(V3_View* view, const V3_Event& e) {
    // Only left-button motion is followed in this state; a right-button drag leaves it unchanged.
    if (he::is_left_motion(e)) {
        dragStep(view, e);
        return state_;
    }
    if (he::is_left_release(e)) {
        manager_->StopDragHandle();
        return IDLE;
    }
    if (he::is_right_release(e)) {
        if (!he::with_modifier(e)) manager_->featurePopup(e.x, e.y, view);
        return IDLE;
    }
    if (nudge(view, e)) return NUDGING;
    if (he::is_key(e, handle_key::P)) {
        manager_->SwitchDerivedPlane(e.x, e.y, view);
        return state_;
    }
    // F swaps the two drag states through the same call: from DRAG it leads here, and a second F
    // leads back to DRAG.
    if (he::is_key(e, handle_key::F)) {
        manager_->SetFeatureMove(e.x, e.y, view);
        return DRAG;
    }
    if (he::is_key(e, handle_key::H)) {
        manager_->startDragFromHere(e.x, e.y, view);
        return state_;
    }
    if (is_escape(e)) {
        manager_->endHandleEvent(false, view);
        return IDLE;
    }
    if (he::is_cancelled(e)) {
        manager_->endHandleEvent(true, view);
        return IDLE;
    }
    return state_;
}

int32_t V3_HandleEventState::popupPressed(V3_View* view, const V3_Event& e) {
    if (he::is_motion(e)) {
        if (he::with_modifier(e)) return handled(view, state_);
        manager_->StartDragHandle(e.x, e.y, view);
        // The same choice as after a left press, but into the popup states, where a right release
        // can open the feature popup.
        return handled(view, he::highlighting() ? POPUP_FEATURE_DRAG : POPUP_DRAG);
    }
    // A release before any motion is a plain popup click: releaseAt gets it, or with a modifier
    // only the highlight is restored.
    if (is_release(e)) {
        if (he::with_modifier(e)) {
            manager_->restoreFeatureHighlight();
        } else {
            manager_->releaseAt(view);
        }
        return handled(view, IDLE);
    }
    // Unlike a left press, a popup press can be nudged before it has been dragged.
    if (nudge(view, e)) return handled(view, NUDGING);
    if (he::is_key(e, handle_key::F)) {
        manager_->SetFeatureMove(e.x, e.y, view);
        return handled(view, POPUP_FEATURE_DRAG);
    }
    if (he::is_key(e, handle_key::H)) {
        manager_->toggleHandleOnly();
        return handled(view, state_);
    }
    if (is_escape(e)) {
        manager_->endHandleEvent(false, view);
        return handled(view, IDLE);
    }
    if (he::is_cancelled(e)) {
        manager_->restoreFeatureHighlight();
        return handled(view, IDLE);
    }
    return state_;
}

int32_t V3_HandleEventState::popupDragging(V3_View* view, const V3_Event& e) {
    // A plain press keeps the state; the release that follows is what ends the move.
    if (he::is_press(e) && !he::with_modifier(e)) {
        manager_->endMoveAndFeatureOnly();
        return handled(view, state_);
    }
    if (he::is_motion(e)) {
        dragStep(view, e);
        return handled(view, state_);
    }
    // Motion of the MOTION kind also moves the handle, through dragAt2 and without a look at the
    // modifiers.
    if (he::is_hover(e)) {
        manager_->dragAt2(e.x, e.y, view);
        return handled(view, state_);
    }
    if (he::is_left_release(e)) {
        manager_->StopDragHandle();
        return handled(view, IDLE);
    }
    if (he::is_right_release(e)) {
        // The popup needs both a plain release and a feature to show it for. Otherwise the release
        // is an ordinary drop.
        if (!he::with_modifier(e) && GFX_FeatureManager::instance().hasFeature()) {
            manager_->featurePopup(e.x, e.y, view);
        } else {
            manager_->StopDragHandle();
        }
        return handled(view, IDLE);
    }
    if (nudge(view, e)) return handled(view, NUDGING);
    if (he::is_key(e, handle_key::H)) {
        manager_->toggleHandleOnly();
        return handled(view, state_);
    }
    if (he::is_key(e, handle_key::P)) {
        manager_->SwitchDerivedPlane(e.x, e.y, view);
        return handled(view, state_);
    }
    if (he::is_key(e, handle_key::F)) {
        manager_->SetFeatureMove(e.x, e.y, view);
        return handled(view, POPUP_FEATURE_DRAG);
    }
    if (is_escape(e)) {
        manager_->endHandleEvent(false, view);
        return handled(view, IDLE);
    }
    // Shift is taken here as a key event of its own, not as a modifier bit.
    if (he::is_key(e, handle_key::SHIFT)) {
        manager_->ReverseAlignment(e.x, e.y, view);
        return handled(view, state_);
    }
    if (he::is_cancelled(e)) {
        manager_->endHandleEvent(true, view);
        return handled(view, IDLE);
    }
    return state_;
}

int32_t V3_HandleEventState::popupFeatureDragging(V3_View* view, const V3_Event& e) {
    // The counterpart of the left-button test in featureDragging: only right-button motion is
    // followed.
    if (he::is_right_motion(e)) {
        dragStep(view, e);
        return handled(view, state_);
    }
    // A left release drops the handle whatever its modifiers; only the right release looks at
    // them.
    if (he::is_left_release(e)) {
        manager_->StopDragHandle();
        return handled(view, IDLE);
    }
    if (he::is_right_release(e)) {
        if (!he::with_modifier(e) && GFX_FeatureManager::instance().hasFeature()) {
            manager_->featurePopup(e.x, e.y, view);
        } else {
            manager_->StopDragHandle();
        }
        return handled(view, IDLE);
    }
    if (nudge(view, e)) return handled(view, NUDGING);
    if (is_escape(e)) {
        manager_->endHandleEvent(false, view);
        return handled(view, IDLE);
    }
    if (he::is_key(e, handle_key::F)) {
        manager_->SetFeatureMove(e.x, e.y, view);
        // F leaves the feature drag for the plain popup drag, where F leads back.
        return handled(view, POPUP_DRAG);
    }
    if (he::is_key(e, handle_key::H)) {
        manager_->startDragFromHere(e.x, e.y, view);
        return handled(view, state_);
    }
    if (he::is_cancelled(e)) {
        manager_->restoreFeatureHighlight();
        return handled(view, IDLE);
    }
    return state_;
}

// Nudging leaves the cursor alone.
int32_t V3_HandleEventState::nudging(V3_View* view, const V3_Event& e) {
    // Only the RELEASE kind ends nudging; a CLICK_RELEASE matches nothing below and the state
    // stays.
    if (e.kind == view_event::RELEASE) {
        if (he::with_modifier(e)) {
            manager_->endHandleEvent(false, view);
        } else {
            manager_->StopDragHandle();
        }
        return IDLE;
    }
    // Further nudges stay in this state, so keys can be pressed repeatedly until the release,
    // Escape or a cancel.
    if (nudge(view, e)) return NUDGING;
    if (he::is_key(e, handle_key::H)) {
        manager_->startDragFromHere(e.x, e.y, view);
        return state_;
    }
    if (is_escape(e)) {
        manager_->endHandleEvent(false, view);
        return IDLE;
    }
    if (he::is_cancelled(e)) {
        manager_->endHandleEvent(true, view);
        return IDLE;
    }
    return state_;
}

// Entered from activate and not from a press, so no button need be down: hovering moves the handle
// and a later press and release finish it. It runs much like popupDragging, but P is not taken.
int32_t V3_HandleEventState::activated(V3_View* view, const V3_Event& e) {
    if (he::is_press(e) && !he::with_modifier(e)) {
        manager_->endMoveAndFeatureOnly();
        return handled(view, state_);
    }
    if (he::is_motion(e)) {
        dragStep(view, e);
        return handled(view, state_);
    }
    if (he::is_hover(e)) {
        manager_->dragAt2(e.x, e.y, view);
        return handled(view, state_);
    }
    if (he::is_left_release(e)) {
        manager_->StopDragHandle();
        return handled(view, IDLE);
    }
    if (he::is_right_release(e)) {
        // The popup is requested here without first asking whether there is a feature, as
        // popupDragging does.
        if (he::with_modifier(e)) {
            manager_->StopDragHandle();
        } else {
            manager_->featurePopup(e.x, e.y, view);
        }
        return handled(view, IDLE);
    }
    if (nudge(view, e)) return handled(view, NUDGING);
    if (he::is_key(e, handle_key::H)) {
        manager_->toggleHandleOnly();
        return handled(view, state_);
    }
    if (he::is_key(e, handle_key::F)) {
        manager_->SetFeatureMove(e.x, e.y, view);
        // From here F leads to the plain popup drag; a further F there leads on to the feature
        // drag.
        return handled(view, POPUP_DRAG);
    }
    if (is_escape(e)) {
        manager_->endHandleEvent(false, view);
        return handled(view, IDLE);
    }
    if (he::is_key(e, handle_key::SHIFT)) {
        manager_->ReverseAlignment(e.x, e.y, view);
        return handled(view, state_);
    }
    if (he::is_cancelled(e)) {
        // A cancel passes false, as Escape does, and then also restores the feature highlight.
        manager_->endHandleEvent(false, view);
        manager_->restoreFeatureHighlight();
        return handled(view, IDLE);
    }
    return state_;
}

}  // namespace krv
