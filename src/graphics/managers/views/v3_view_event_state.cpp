// Navigation of a view: the middle-button drags of the mouse modes, the
// wheel, the view keys, the awaited picks and the context menu's release.
#include "graphics/managers/views/v3_view_event_state.h"

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

struct ModeStart {
    int32_t state;
    const char* button;
};

// Any mode not listed, ROTATE included, starts a rotation, so a press always has a state and a
// button to show.
ModeStart start_of(int32_t mouse) {
    switch (mouse) {
        case mouse_mode::ZOOMRECT: return {view_state::RECTANGLE, "coreZoomRectButton"};
        case mouse_mode::ZOOM: return {view_state::ZOOM, "coreZoomInOutButton"};
        case mouse_mode::PAN: return {view_state::PAN, "corePanButton"};
        case mouse_mode::WALK: return {view_state::WALK, "coreWalkButton"};
        default: return {view_state::ROTATE, "coreRotateButton"};
    }
}


}  // namespace

// Answers the new state, and the entry keeps sending events to handle while that is not IDLE.
// Drags and picks begin here and finish in handle; wheel, keys and escape are completed here and
// answer IDLE. An event that no branch takes leaves the state as it was.
int32_t V3_ViewEventState::start(V3_View* view, const V3_Event& event) {
    if (is_press(event, view_button::MIDDLE)) {
        // Set for every mode, since a press released without dragging centres the view at this
        // anchor.
        view->setAnchor(event.x, event.y);
        const int32_t mouse = view->getMouseMode();
        const ModeStart s = start_of(mouse);
        if (mouse == mouse_mode::ZOOMRECT) view->startRectangle(event.x, event.y);
        // Saved before the first drag step changes the view, so that the zoom undo command has the
        // starting view to return to.
        if (mouse == mouse_mode::ZOOM) view->saveView(view_slot::ZOOM);
        state_ = s.state;
        view->showModeButton(s.button);
        V3_ViewRegistry::instance().updateMenuStates();
    } else if (is_press(event, view_button::LEFT)) {
        // Tested before the general pick, so the element pick wins if the view answers true to
        // both. With neither pending, the state doesn't change.
        if (view->isElementPickPending()) {
            state_ = view_state::ELEMENT_PICK;
        } else if (view->isPickPending()) {
            state_ = view_state::SCREEN_PICK;
        }
    } else if (event.kind == view_event::WHEEL_IN || event.kind == view_event::WHEEL_OUT) {
        view->wheelZoom(event.kind, event.modifiers);
        state_ = view_state::IDLE;
    } else if (is_escape(event)) {
        if (view->isPickPending()) view->cancelPick();
        state_ = view_state::IDLE;
    } else if (event.kind == view_event::KEY) {
        view->keyCommand(event.detail, event.modifiers);
        state_ = view_state::IDLE;
    }
    return state_;
}

int32_t V3_ViewEventState::popupStart(V3_View* /*view*/, const V3_Event& event) {
    // The press merely arms the menu; handle shows it when the button is released, and escape in
    // between drops it.
    state_ = is_escape(event) ? view_state::IDLE : view_state::POPUP;
    return state_;
}

int32_t V3_ViewEventState::activate(V3_View* /*view*/) {
    state_ = view_state::IDLE;
    // Being activated starts no navigation: with 0 as the activity code, the entry waits for an
    // event that calls start.
    return 0;
}

void V3_ViewEventState::reset() { state_ = view_state::IDLE; }

bool V3_ViewEventState::accepts(V3_View* /*view*/, const V3_Event& /*event*/, const std::array<int32_t, 2>& /*picked*/) {
    return true;
}

// Called from handle in the ZOOM, PAN, ROTATE and WALK states alone, which is why the default case
// can stand for walking.
int32_t V3_ViewEventState::handleDrag(V3_View* view, const V3_Event& event) {
    if (event.kind == view_event::DRAG) {
        switch (state_) {
            case view_state::ZOOM: view->zoomDrag(event.x, event.y, event.modifiers); break;
            case view_state::PAN: view->panDrag(event.x, event.y, event.modifiers); break;
            case view_state::ROTATE: view->rotateDrag(event.x, event.y, event.modifiers); break;
            default: view->walkDrag(event.x, event.y, event.modifiers); break;
        }
        return state_;
    }
    // A click centres the view and then carries on to the release test below. Escape ends the drag
    // without putting back the view it started from.
    if (event.kind == view_event::CLICK_RELEASE) view->centreAtAnchor();
    if (is_release(event) || is_escape(event)) return view_state::IDLE;
    return state_;
}

// Answering state_ keeps the pick waiting, so a miss, an aid or a missing manager lets the user
// try again; it ends with escape or once an element has been zoomed to.
int32_t V3_ViewEventState::pickElement(V3_View* view, const V3_Event& event) {
    if (event.kind == view_event::MOTION) {
        if (GFX_GraphicsManager* manager = gfx_current_manager()) manager->checkGraphicalFeature(event.x, event.y, view);
        return state_;
    }
    if (is_escape(event)) {
        view->cancelPick();
        return view_state::IDLE;
    }
    if (!is_release(event)) return state_;
    std::array<int32_t, 2> segment{};
    if (!view->pickSegment(event.x, event.y, segment)) return state_;
    // Moves to the picked segment so that the tag read below is that segment's.
    pelvane::VRG_goto({segment[0], segment[1]});
    // Aid segments (negative tags) are nothing to move to.
    if (pelvane::VRG_get_attribute(pelvane::kAttributeTag) < 0) return state_;
    GFX_GraphicsManager* manager = gfx_current_manager();
    if (manager == nullptr) return state_;
    view->zoomToLimits(view_box(manager->pickedSegmentLimits(segment)));
    return view_state::IDLE;
}

// Each branch stores its result in state_ before it is returned, so the entry's activity code and
// this object agree. A call while idle falls to the default and answers IDLE.
int32_t V3_ViewEventState::handle(V3_View* view, const V3_Event& event) {
    switch (state_) {
        case view_state::ZOOM:
        case view_state::PAN:
        case view_state::ROTATE:
        case view_state::WALK: state_ = handleDrag(view, event); break;
        case view_state::RECTANGLE:
            if (event.kind == view_event::DRAG) {
                view->dragRectangle(event.x, event.y);
            } else if (is_release(event)) {
                view->finishRectangle(event.x, event.y);
                state_ = view_state::IDLE;
            } else if (is_escape(event)) {
                view->clearRectangle();
                state_ = view_state::IDLE;
            }
            break;
        case view_state::ELEMENT_PICK: state_ = pickElement(view, event); break;
        case view_state::SCREEN_PICK:
            if (is_release(event)) {
                view->centreOnCursor(event.x, event.y);
                state_ = view_state::IDLE;
            } else if (is_escape(event)) {
                view->cancelPick();
                state_ = view_state::IDLE;
            }
            break;
        // The state goes idle after showPopup returns, and escape leaves without showing the menu.
        case view_state::POPUP:
            if (is_release(event)) {
                V3_ViewRegistry::instance().showPopup(view);
                state_ = view_state::IDLE;
            } else if (is_escape(event)) {
                state_ = view_state::IDLE;
            }
            break;
        default: state_ = view_state::IDLE; break;
    }
    return state_;
}

}  // namespace krv
