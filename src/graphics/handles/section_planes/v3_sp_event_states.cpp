/*
 * Turns view events into calls on the section plane manager and into the number of the next state.
 * For a handle, pressed starts a drag on the first plain motion and dragging carries it on; both
 * compute the next state first and then pass it to handled. The create dialogue keeps its own
 * state_: start and popupStart choose which of createEvent and cancelEvent will get the events
 * that handle receives.
 */
#include "graphics/handles/section_planes/v3_sp_event_states.h"

#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/views/handle_event_kinds.h"
#include "graphics/managers/views/v3_event.h"

namespace krv {
namespace {

namespace spe = handle_event;
using namespace handle_state;

// The kinds after which the cursor follows: drags, releases, keys and the
// cancel.
bool sp_followed_by_cursor(const V3_Event& e) {
    return e.kind == view_event::DRAG || e.kind == view_event::RELEASE || e.kind == view_event::CLICK_RELEASE ||
           e.kind == view_event::KEY || e.kind == view_event::CANCELLED;
}

bool sp_is_release(const V3_Event& e) {
    return e.kind == view_event::RELEASE || e.kind == view_event::CLICK_RELEASE;
}

}  // namespace

V3_SP_HandleEventState::V3_SP_HandleEventState(GFX_SP_GraphicsManager* manager)
    : V3_HandleEventState(manager), sp_(manager) {}

V3_SP_HandleEventState::~V3_SP_HandleEventState() = default;

int32_t V3_SP_HandleEventState::pressed(V3_View* view, const V3_Event& e) {
    // An event of another kind returns before handled is reached, so neither the state nor the
    // manager is touched.
    if (!sp_followed_by_cursor(e)) return state_;
    int32_t next = state_;
    if (spe::is_motion(e)) {
        // Motion with a modifier held starts nothing and leaves the state as it was, so a later
        // plain motion can still begin the drag, from its own position.
        if (!spe::with_modifier(e)) {
            sp_->StartDragHandle(e.x, e.y, view);
            next = spe::highlighting() ? FEATURE_DRAG : DRAG;
        }
    } else if (sp_is_release(e) || spe::is_cancelled(e)) {
        sp_->restoreFeatureHighlight();
        next = IDLE;
    } else {
        // Motion, releases and the cancel are dealt with above, so detail is read as a key code
        // here. H keeps the state, while F, P and D enter FEATURE_DRAG without waiting for motion.
        switch (e.detail) {
            case handle_key::H: sp_->toggleHandleOnly(); break;
            case handle_key::F: sp_->SwitchFeatureHighlighting(); next = FEATURE_DRAG; break;
            case handle_key::P: sp_->setOrthogonalSteps(true); next = FEATURE_DRAG; break;
            case handle_key::D: sp_->setOrthogonalSteps(false); next = FEATURE_DRAG; break;
            case handle_key::ESCAPE: sp_->restoreFeatureHighlight(); next = IDLE; break;
            default: break;
        }
    }
    return handled(view, next);
}

int32_t V3_SP_HandleEventState::dragging(V3_View* view, const V3_Event& e) {
    if (!sp_followed_by_cursor(e)) return state_;
    int32_t next = state_;
    if (spe::is_motion(e)) {
        dragStep(view, e);
    } else if (sp_is_release(e)) {
        // Both kinds of release end in IDLE; the modifier only decides whether the drag ends
        // through endHandleEvent or StopDragHandle.
        if (spe::with_modifier(e)) {
            sp_->endHandleEvent(false, view);
        } else {
            sp_->StopDragHandle();
        }
        next = IDLE;
    } else if (spe::is_cancelled(e)) {
        // Only a cancelled event passes true; Escape and a release with a modifier pass false.
        sp_->endHandleEvent(true, view);
        // nudge is asked before the switch, so a key that it takes never reaches the letter cases
        // below.
        next = IDLE;
    } else if (nudge(view, e)) {
        next = NUDGING;
    } else {
        switch (e.detail) {
            case handle_key::H: sp_->startDragFromHere(e.x, e.y, view); break;
            case handle_key::F: sp_->SetFeatureMove(e.x, e.y, view); next = FEATURE_DRAG; break;
            case handle_key::P: sp_->setOrthogonalSteps(true); next = FEATURE_DRAG; break;
            case handle_key::D: sp_->setOrthogonalSteps(false); next = FEATURE_DRAG; break;
            case handle_key::ESCAPE: sp_->endHandleEvent(false, view); next = IDLE; break;
            default: break;
        }
    }
    return handled(view, next);
}

// ---- The create dialogue ------------------------------------------------------------------------

V3_SP_CreateEventState::~V3_SP_CreateEventState() = default;

int32_t V3_SP_CreateEventState::start(V3_View* /*view*/, const V3_Event& /*event*/) {
    return state_ = sp_create_state::PICKING;
}

int32_t V3_SP_CreateEventState::popupStart(V3_View* /*view*/, const V3_Event& /*event*/) {
    return state_ = sp_create_state::RIGHT_PRESSED;
}

int32_t V3_SP_CreateEventState::activate(V3_View* /*view*/) { return state_ = sp_create_state::IDLE; }

// In IDLE the event is dropped and 0 comes back, which is also the value of IDLE.
int32_t V3_SP_CreateEventState::handle(V3_View* view, const V3_Event& event) {
    switch (state_) {
        case sp_create_state::PICKING: return createEvent(view, event);
        case sp_create_state::RIGHT_PRESSED: return cancelEvent(view, event);
        default: return 0;
    }
}

int32_t V3_SP_CreateEventState::createEvent(V3_View* view, const V3_Event& e) {
    constexpr int32_t kNoModifier = 0;
    constexpr int32_t kOrthogonalModifier = 1;
    if (is_escape(e) || spe::is_cancelled(e)) {
        manager_->endCreate();
        state_ = sp_create_state::IDLE;
    } else if (spe::is_hover(e)) {
        manager_->pickFeature(e.x, e.y, view);
    } else if (sp_is_release(e) && e.detail == view_button::LEFT) {
        // The modifiers are compared for equality, not tested as bits: 0 makes a plain point, 1 an
        // orthogonal one, and a value such as 3 makes none. The state stays PICKING, so further
        // points can follow.
        if (e.modifiers == kNoModifier) manager_->createPoint(view, e.x, e.y, false);
        if (e.modifiers == kOrthogonalModifier) manager_->createPoint(view, e.x, e.y, true);
    }
    return state_;
}

// One event is enough to leave RIGHT_PRESSED, whatever its kind; Escape also ends the creation in
// the manager.
int32_t V3_SP_CreateEventState::cancelEvent(V3_View* /*view*/, const V3_Event& e) {
    if (is_escape(e)) manager_->endCreate();
    return state_ = sp_create_state::IDLE;
}

}  // namespace krv
