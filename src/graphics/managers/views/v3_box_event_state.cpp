// The box and selection event states: clicks, fences and popups of the
// first and second buttons, turned into the manager's selection calls.
#include "graphics/managers/views/v3_box_event_state.h"

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {
namespace {

// Modifier values that select: 0 replaces, 1 extends; others select nothing.
constexpr int32_t kExtendModifier = 1;

// The modifiers are compared as a whole, not bit by bit: 3 has bit 0 set and still selects
// nothing.
bool selects(const V3_Event& event) { return event.modifiers == 0 || event.modifiers == kExtendModifier; }
bool extends(const V3_Event& event) { return event.modifiers == kExtendModifier; }
// The fence endings pass single bits on instead, so for them modifiers of 3 set both flags.
bool bit(const V3_Event& event, int32_t n) { return (event.modifiers & (1 << n)) != 0; }

bool is_model_segment(const std::array<int32_t, 2>& picked) {
    return picked[0] != 0 && picked[1] != 0 && gfx_segment_tag(picked) >= 0;
}

void clear_rectangle(V3_View* view) {
    if (view != nullptr) view->clearRectangle();
}

}  // namespace

// Keeps in hit_ what the press fell on, because later events do not carry the pick; click and
// handleSecondDown read it at the release. An empty pick is accepted with hit_ false, and a
// segment with a negative tag is refused before hit_ is touched.
bool V3_BoxEventState::accepts(V3_View* /*view*/, const V3_Event& /*event*/, const std::array<int32_t, 2>& picked) {
    if (picked[0] == 0 && picked[1] == 0) {
        hit_ = false;
        return true;
    }
    if (gfx_segment_tag(picked) < 0) return false;
    hit_ = true;
    return picked[0] != 0 && picked[1] != 0;
}

// The press point is handed over now, since startBoxSelect is later given only the position of the
// event that asks for the fence.
int32_t V3_BoxEventState::start(V3_View* /*view*/, const V3_Event& event) {
    manager_->setPressPositionHook(event.x, event.y);
    return state_ = box_state::FIRST_DOWN;
}

int32_t V3_BoxEventState::popupStart(V3_View* /*view*/, const V3_Event& event) {
    manager_->setPressPositionHook(event.x, event.y);
    return state_ = box_state::SECOND_DOWN;
}

int32_t V3_BoxEventState::handleFirstDown(V3_View* view, const V3_Event& event) {
    if (is_cancel(event)) {
        clear_rectangle(view);
        return box_state::IDLE;
    }
    const bool released = is_release(event) && event.detail == view_button::LEFT;
    // A CLICK_RELEASE is a click without asking for a fence. A plain RELEASE goes on to
    // startBoxSelect and is a click only if that declines.
    if (event.kind == view_event::CLICK_RELEASE && released) return click(view, event);
    if (!manager_->startBoxSelect(event.x, event.y, view)) return released ? click(view, event) : state_;
    // A release whose last motion the pointer did not report ends the fence
    // it starts at once: a band left open with the button up would take the
    // next press for its end.
    return released ? handleFence(view, event, box_state::FIRST_FENCE) : box_state::FIRST_FENCE;
}

// On a segment, modifiers of 0 replace the selection, 1 extends it and others leave it. On empty
// space only an unmodified click clears, so an extending click that misses loses nothing.
int32_t V3_BoxEventState::click(V3_View* view, const V3_Event& event) {
    if (hit_) {
        if (selects(event)) manager_->StopSelect(event.x, event.y, view, extends(event), false);
    } else if (event.modifiers == 0) {
        manager_->ClearSelection();
    }
    return box_state::IDLE;
}

int32_t V3_BoxEventState::handleSecondDown(V3_View* view, const V3_Event& event) {
    if (is_cancel(event)) {
        clear_rectangle(view);
        return box_state::IDLE;
    }
    if (is_release(event)) {
        if (hit_) {
            // The last argument is true for the second button and false in click, which is how
            // StopSelect tells the two apart.
            if (selects(event)) manager_->StopSelect(event.x, event.y, view, extends(event), true);
        } else {
            V3_ViewRegistry::instance().showPopup(view);
        }
        return box_state::IDLE;
    }
    // Only a DRAG may open the second button's fence; the first button's also opens on a release.
    if (event.kind == view_event::DRAG && manager_->startBoxSelect(event.x, event.y, view)) {
        return box_state::SECOND_FENCE;
    }
    return state_;
}

// The fence state comes as an argument because handleFirstDown calls this while state_ is still
// FIRST_DOWN.
int32_t V3_BoxEventState::handleFence(V3_View* view, const V3_Event& event, int32_t state) {
    if (event.kind == view_event::DRAG) {
        if (view != nullptr) view->dragRectangle(event.x, event.y);
        return state;
    }
    const bool first = state == box_state::FIRST_FENCE;
    // Only a plain RELEASE completes the first button's fence. A CLICK_RELEASE is treated like a
    // cancel below: the rectangle goes and endBoxSelect is not called.
    if (first && event.kind == view_event::RELEASE) {
        manager_->checkGraphicalFeature(event.x, event.y, view);
        manager_->endBoxSelect(event.x, event.y, view, bit(event, 0), bit(event, 1));
        return box_state::IDLE;
    }
    if (first && (is_cancel(event) || event.kind == view_event::CLICK_RELEASE)) {
        manager_->checkGraphicalFeature(event.x, event.y, view);
        clear_rectangle(view);
        return box_state::IDLE;
    }
    if (!first && is_release(event)) {
        // When the manager answers false, the view's own popup is shown instead.
        if (!manager_->stopBoxPopup(event.x, event.y, view, bit(event, 0), bit(event, 1))) {
            V3_ViewRegistry::instance().showPopup(view);
        }
        return box_state::IDLE;
    }
    if (!first && is_cancel(event)) {
        clear_rectangle(view);
        return box_state::IDLE;
    }
    return state;
}

// The helpers return the next state and this method stores it; a helper that returns state_ means
// stay.
int32_t V3_BoxEventState::handle(V3_View* view, const V3_Event& event) {
    switch (state_) {
        case box_state::FIRST_DOWN: state_ = handleFirstDown(view, event); break;
        case box_state::SECOND_DOWN: state_ = handleSecondDown(view, event); break;
        case box_state::FIRST_FENCE:
        case box_state::SECOND_FENCE: state_ = handleFence(view, event, state_); break;
        default: state_ = box_state::IDLE; break;
    }
    return state_;
}

bool V3_SelectionEventState::accepts(V3_View* /*view*/, const V3_Event& /*event*/,
                                     const std::array<int32_t, 2>& picked) {
    // Empty space is refused here, whereas the box state accepts it.
    return is_model_segment(picked);
}

int32_t V3_SelectionEventState::start(V3_View* /*view*/, const V3_Event& event) {
    manager_->setPressPositionHook(event.x, event.y);
    return state_ = 1;
}

int32_t V3_SelectionEventState::popupStart(V3_View* /*view*/, const V3_Event& event) {
    manager_->setPressPositionHook(event.x, event.y);
    return state_ = 2;
}

// State 1 is a first-button press and 2 a second-button press. An event in another state returns
// at once, without the cursor update.
int32_t V3_SelectionEventState::handle(V3_View* view, const V3_Event& event) {
    if (state_ != 1 && state_ != 2) return state_ = 0;
    if (is_release(event)) {
        // state_ must be read here before it is cleared, as it tells StopSelect which button was
        // used.
        if (selects(event)) manager_->StopSelect(event.x, event.y, view, extends(event), state_ == 2);
        state_ = 0;
    } else if (is_cancel(event)) {
        state_ = 0;
    }
    // The cursor is refreshed only by the event that ends the interaction.
    if (state_ == 0) manager_->updateCursor(view);
    return state_;
}

}  // namespace krv
