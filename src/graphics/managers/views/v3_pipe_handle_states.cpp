// The handle states of the two pipe-editing modes: each state handles what
// differs from the plain handle state and leaves the rest to it.
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_managers.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/views/handle_event_kinds.h"
#include "graphics/managers/views/v3_handle_event_state.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {
namespace pipe_states {

namespace ev = handle_event;
using namespace handle_state;

// Turns events on a pipe handle into manager calls for two modes, component modification and quick
// routing. Each state method tests the event case by case and answers the next state; what it does
// not settle goes to the V3_HandleEventState method of the same name. manager_ serves the calls
// common to all handles, while pcm_ and qp_ hold the pointer under its own type for the calls of
// one mode. Answering through handled() also updates the cursor, whereas a bare return of state_
// swallows the event and stays. The order of the tests matters, because an earlier case hides a
// later one.
bool is_key_h(const V3_Event& e) { return ev::is_key(e, handle_key::H); }

}  // namespace pipe_states

using namespace pipe_states;

// ---- Pipe component modification ------------------------------------------------------------

V3_PCM_HandleEventState::V3_PCM_HandleEventState(GFX_PCM_GraphicsManager* manager)
    : V3_HandleEventState(manager), pcm_(manager) {}

// A release that arrives while still in this state means no drag took over, so the handle is sent
// through DragHandleToArriveLeave() and the interaction ends.
int32_t V3_PCM_HandleEventState::pressed(V3_View* view, const V3_Event& e) {
    if (is_release(e)) {
        pcm_->DragHandleToArriveLeave(e.x, e.y, view);
        return handled(view, IDLE);
    }
    if (ev::is_key(e, handle_key::D)) {
        pcm_->switchDistanceReference(e.x, e.y, view);
        return handled(view, state_);
    }
    // H is swallowed here because the plain state would move the handle alone on it, which this
    // mode does not offer.
    if (is_key_h(e)) return state_;
    return V3_HandleEventState::pressed(view, e);
}

int32_t V3_PCM_HandleEventState::dragging(V3_View* view, const V3_Event& e) {
    if (ev::is_key(e, handle_key::D)) {
        pcm_->switchDistanceReference(e.x, e.y, view);
        return handled(view, state_);
    }
    if (is_key_h(e)) return state_;
    return V3_HandleEventState::dragging(view, e);
}

// Only the left release ends this drag. A right release is swallowed before the plain state can
// act on it, so the drag goes on.
int32_t V3_PCM_HandleEventState::featureDragging(V3_View* view, const V3_Event& e) {
    if (ev::is_left_release(e)) {
        manager_->restoreFeatureHighlight();
        manager_->StopDragHandle();
        return IDLE;
    }
    if (ev::is_right_release(e) || is_key_h(e)) return state_;
    if (ev::is_key(e, handle_key::D)) {
        pcm_->switchDistanceReference(e.x, e.y, view);
        return state_;
    }
    return V3_HandleEventState::featureDragging(view, e);
}

// Keys are settled here completely: F, P and D act and stay, Escape gives the highlight back and
// ends, and any other key is dropped. The plain state thus sees only events that are not keys.
int32_t V3_PCM_HandleEventState::popupPressed(V3_View* view, const V3_Event& e) {
    if (e.kind == view_event::KEY) {
        switch (e.detail) {
            case handle_key::F: manager_->SetFeatureMove(e.x, e.y, view); return handled(view, state_);
            case handle_key::P: manager_->SwitchDerivedPlane(e.x, e.y, view); return handled(view, state_);
            case handle_key::D: pcm_->switchDistanceReference(e.x, e.y, view); return handled(view, state_);
            case handle_key::ESCAPE: manager_->restoreFeatureHighlight(); return handled(view, IDLE);
            default: return state_;
        }
    }
    return V3_HandleEventState::popupPressed(view, e);
}

int32_t V3_PCM_HandleEventState::popupDragging(V3_View* view, const V3_Event& e) {
    // Only a right release without a modifier opens the end-of-drag menu. With a modifier held it
    // matches no case here and reaches the plain state.
    if (ev::is_right_release(e) && !ev::with_modifier(e)) {
        pcm_->showEndDragMenu(view);
        return handled(view, IDLE);
    }
    if (ev::is_key(e, handle_key::D)) {
        pcm_->switchDistanceReference(e.x, e.y, view);
        return handled(view, state_);
    }
    if (is_key_h(e)) return state_;
    if (ev::is_left_view(e)) {
        manager_->quitAndResetViews();
        return handled(view, IDLE);
    }
    return V3_HandleEventState::popupDragging(view, e);
}

int32_t V3_PCM_HandleEventState::popupFeatureDragging(V3_View* view, const V3_Event& e) {
    // Motion is taken before anything else, and dragStep() re-anchors the drag only while a
    // modifier is held.
    if (ev::is_motion(e)) {
        dragStep(view, e);
        return handled(view, state_);
    }
    if (is_release(e)) {
        // A modifier held at the release skips the menu and just stops the drag. Both ways end in
        // IDLE.
        if (ev::with_modifier(e)) {
            manager_->StopDragHandle();
        } else {
            pcm_->showEndDragMenu(view);
        }
        return handled(view, IDLE);
    }
    if (ev::is_key(e, handle_key::D)) {
        pcm_->switchDistanceReference(e.x, e.y, view);
        return handled(view, state_);
    }
    if (ev::is_key(e, handle_key::P)) {
        manager_->SwitchDerivedPlane(e.x, e.y, view);
        return handled(view, state_);
    }
    if (is_key_h(e)) return state_;
    return V3_HandleEventState::popupFeatureDragging(view, e);
}

// A right release ends the nudging, with the menu or, under a modifier, without it. The highlight
// is given back in both cases, after the menu call or the stop.
int32_t V3_PCM_HandleEventState::nudging(V3_View* view, const V3_Event& e) {
    if (e.kind == view_event::RELEASE && e.detail == view_button::RIGHT) {
        if (ev::with_modifier(e)) {
            manager_->StopDragHandle();
        } else {
            pcm_->showEndDragMenu(view);
        }
        manager_->restoreFeatureHighlight();
        return IDLE;
    }
    if (is_key_h(e)) return state_;
    return V3_HandleEventState::nudging(view, e);
}

// Every event ends with the cursor updated, handled or not.
int32_t V3_PCM_HandleEventState::activated(V3_View* view, const V3_Event& e) {
    // Starting from state_ lets the F, D and P branches act without naming a next state. The
    // branches must not return early, or the cursor update at the end would be skipped.
    int32_t next = state_;
    if (ev::is_press(e) || is_key_h(e)) {
        next = state_;
    } else if (ev::is_right_release(e)) {
        // The menu needs a feature as well as a release without modifier; if either is lacking,
        // the drag is simply stopped.
        if (!ev::with_modifier(e) && ev::has_feature()) {
            pcm_->showEndDragMenu(view);
        } else {
            manager_->StopDragHandle();
        }
        next = IDLE;
    } else if (ev::is_key(e, handle_key::F)) {
        manager_->SetFeatureMove(e.x, e.y, view);
    } else if (ev::is_key(e, handle_key::D)) {
        pcm_->switchDistanceReference(e.x, e.y, view);
    } else if (ev::is_key(e, handle_key::P)) {
        manager_->SwitchDerivedPlane(e.x, e.y, view);
    } else if (nudge(view, e)) {
        // nudge() in the condition has already dealt with the key, so only the state is left to
        // settle.
        next = state_;
    } else if (ev::is_left_view(e)) {
        manager_->quitAndResetViews();
        next = IDLE;
    } else {
        next = V3_HandleEventState::activated(view, e);
    }
    manager_->updateCursor(view);
    return next;
}

// ---- Quick pipe routing -----------------------------------------------------------------------

V3_QP_HandleEventState::V3_QP_HandleEventState(GFX_QP_GraphicsManager* manager)
    : V3_HandleEventState(manager), qp_(manager) {}

// The pick passed in is ignored: the route does its own pick at the event's position, and its
// result alone decides.
bool V3_QP_HandleEventState::accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& /*picked*/) {
    return qp_->pickHandle2(event.x, event.y, view);
}

// No view is passed to a reset, so the registry's current view stands in for it. Otherwise the
// steps are those of endAndRestore().
void V3_QP_HandleEventState::reset() {
    state_ = IDLE;
    manager_->endHandleEvent(false, V3_ViewRegistry::instance().currentView());
    manager_->restoreFeatureHighlight();
}

// Answers IDLE so that callers can nest it in handled(): the cleanup then runs first and the
// cursor is updated after it.
int32_t V3_QP_HandleEventState::endAndRestore(V3_View* view) {
    manager_->endHandleEvent(false, view);
    manager_->restoreFeatureHighlight();
    return IDLE;
}

bool V3_QP_HandleEventState::routeKeys(V3_View* view, const V3_Event& e) {
    if (e.kind == view_event::KEY) {
        switch (e.detail) {
            case handle_key::O: qp_->SwitchPlaneOffsetFromFeature(e.x, e.y, view); return true;
            case handle_key::P: manager_->SwitchDerivedPlane(e.x, e.y, view); return true;
            case handle_key::D: qp_->switchDisplayInfoType(e.x, e.y, view); return true;
            case handle_key::SHIFT: manager_->ReverseAlignment(e.x, e.y, view); return true;
            // Keys not listed are left to the caller, which may still have its own case for them,
            // as F has in popupDragging().
            default: return false;
        }
    }
    // A rest event counts as taken too, although it is no key: it brings up the offset handles at
    // the cursor.
    if (ev::is_rest(e)) {
        qp_->DisplayOffsetHandles(e.x, e.y, view);
        return true;
    }
    return false;
}

int32_t V3_QP_HandleEventState::pressed(V3_View* view, const V3_Event& e) {
    // This only switches the feedback and does not consume the motion, which runs on to the plain
    // state below. popupPressed() switches the same feedback on instead.
    if (ev::is_motion(e) && !ev::with_modifier(e)) qp_->setShowCompleteRouteFeedback(false);
    if (is_release(e)) {
        // A release before any drag chooses a direction: the picked one becomes the routing
        // vector, and the interaction ends.
        qp_->setRoutingVectorToPickedDirection();
        manager_->restoreFeatureHighlight();
        return handled(view, IDLE);
    }
    if (is_key_h(e)) return state_;
    return V3_HandleEventState::pressed(view, e);
}

int32_t V3_QP_HandleEventState::dragging(V3_View* view, const V3_Event& e) {
    if (ev::is_key(e, handle_key::D)) {
        qp_->switchDisplayInfoType(e.x, e.y, view);
        return handled(view, state_);
    }
    if (is_key_h(e)) return state_;
    return V3_HandleEventState::dragging(view, e);
}

int32_t V3_QP_HandleEventState::featureDragging(V3_View* view, const V3_Event& e) {
    if (ev::is_left_release(e)) {
        manager_->StopDragHandle();
        manager_->restoreFeatureHighlight();
        return IDLE;
    }
    // For P the first test is already true, so routeKeys() is not called and the plane is switched
    // once, by the line below. Dropping that test while keeping the line would switch it twice. O,
    // D, Shift and rest events are handled inside routeKeys().
    if (ev::is_key(e, handle_key::P) || routeKeys(view, e)) {
        if (ev::is_key(e, handle_key::P)) manager_->SwitchDerivedPlane(e.x, e.y, view);
        return state_;
    }
    if (is_key_h(e)) return state_;
    return V3_HandleEventState::featureDragging(view, e);
}

int32_t V3_QP_HandleEventState::popupPressed(V3_View* view, const V3_Event& e) {
    if (ev::is_motion(e) && !ev::with_modifier(e)) qp_->setShowCompleteRouteFeedback(true);
    // Unlike in pressed(), the release is not finished here: the routing vector is set first, and
    // the event then continues to the tests below.
    if (is_release(e)) qp_->setRoutingVectorToPickedDirection();
    if (e.kind == view_event::KEY) {
        if (ev::is_key(e, handle_key::D)) {
            qp_->switchDisplayInfoType(e.x, e.y, view);
            return handled(view, state_);
        }
        if (is_escape(e)) return handled(view, endAndRestore(view));
        // F is the only key that passes on to the plain state. All others, H among them, are
        // dropped here.
        if (!ev::is_key(e, handle_key::F)) return state_;
    }
    if (ev::is_cancelled(e)) return handled(view, endAndRestore(view));
    return V3_HandleEventState::popupPressed(view, e);
}

int32_t V3_QP_HandleEventState::popupDragging(V3_View* view, const V3_Event& e) {
    // Further presses during the drag are ignored, so a second button cannot disturb it; only its
    // release counts.
    if (ev::is_press(e) || is_key_h(e)) return state_;
    if (ev::is_left_view(e) || is_escape(e)) return handled(view, endAndRestore(view));
    if (ev::is_left_release(e)) {
        manager_->StopDragHandle();
        manager_->restoreFeatureHighlight();
        return handled(view, IDLE);
    }
    if (ev::is_right_release(e)) {
        if (ev::with_modifier(e)) {
            manager_->StopDragHandle();
        } else {
            manager_->featurePopup(e.x, e.y, view);
        }
        manager_->restoreFeatureHighlight();
        return handled(view, IDLE);
    }
    if (ev::is_key(e, handle_key::F)) {
        // The feature move is open only in pick state 3. In any other state F is swallowed and the
        // drag goes on unchanged.
        if (manager_->pickState() != 3) return state_;
        manager_->SetFeatureMove(e.x, e.y, view);
        return handled(view, POPUP_FEATURE_DRAG);
    }
    if (routeKeys(view, e)) return handled(view, state_);
    if (ev::is_cancelled(e)) {
        // A cancel passes true to endHandleEvent(), whereas leaving the view or Escape passes
        // false through endAndRestore(). The two cases must therefore stay apart.
        manager_->endHandleEvent(true, view);
        manager_->restoreFeatureHighlight();
        return handled(view, IDLE);
    }
    return V3_HandleEventState::popupDragging(view, e);
}

int32_t V3_QP_HandleEventState::popupFeatureDragging(V3_View* view, const V3_Event& e) {
    if (ev::is_motion(e)) {
        dragStep(view, e);
        return handled(view, state_);
    }
    if (is_release(e)) {
        if (!ev::with_modifier(e)) manager_->featurePopup(e.x, e.y, view);
        return handled(view, IDLE);
    }
    if (ev::is_left_view(e) || is_escape(e) || ev::is_cancelled(e)) return handled(view, endAndRestore(view));
    // Hover events move the handle through dragAt2(), not through dragStep() as motion does.
    if (ev::is_hover(e)) {
        manager_->dragAt2(e.x, e.y, view);
        return handled(view, state_);
    }
    if (routeKeys(view, e)) return handled(view, state_);
    if (is_key_h(e)) return state_;
    return V3_HandleEventState::popupFeatureDragging(view, e);
}

// The same course as in component modification, but a right release without a modifier opens the
// feature popup in place of the end-of-drag menu.
int32_t V3_QP_HandleEventState::nudging(V3_View* view, const V3_Event& e) {
    if (e.kind == view_event::RELEASE && e.detail == view_button::RIGHT) {
        if (ev::with_modifier(e)) {
            manager_->StopDragHandle();
        } else {
            manager_->featurePopup(e.x, e.y, view);
        }
        manager_->restoreFeatureHighlight();
        return IDLE;
    }
    if (is_key_h(e)) return state_;
    return V3_HandleEventState::nudging(view, e);
}

int32_t V3_QP_HandleEventState::activated(V3_View* view, const V3_Event& e) {
    // F is ignored in this state, while component modification starts a feature move on it here.
    if (ev::is_press(e) || is_key_h(e) || ev::is_key(e, handle_key::F)) return state_;
    if (ev::is_left_release(e)) {
        manager_->StopDragHandle();
        manager_->restoreFeatureHighlight();
        return handled(view, IDLE);
    }
    if (ev::is_right_release(e)) {
        // The popup needs both a feature and a release without modifier. A right release with no
        // feature therefore stops the drag, exactly as one with a modifier does.
        if (!ev::with_modifier(e) && ev::has_feature()) {
            manager_->featurePopup(e.x, e.y, view);
        } else {
            manager_->StopDragHandle();
        }
        manager_->restoreFeatureHighlight();
        return handled(view, IDLE);
    }
    if (ev::is_left_view(e) || is_escape(e) || ev::is_cancelled(e)) return handled(view, endAndRestore(view));
    // The route's keys come before the plain state, so its own handling of O, P, D, Shift or a
    // rest event is not reached from here.
    if (routeKeys(view, e)) return handled(view, state_);
    return V3_HandleEventState::activated(view, e);
}

}  // namespace krv
