// The cube's event state: a face dragged, dropped or put back.
#include "graphics/managers/views/v3_cube_event_state.h"

#include "graphics/managers/selection/gfx_select_cube.h"
#include "graphics/managers/views/v3_view.h"

namespace krv {
// A face under the cursor is taken with either button. Failing that, the right button alone may
// also land on a segment of the cube.
bool V3_CubeEventState::accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) {
    const bool first = is_press(event, view_button::LEFT);
    const bool second = is_press(event, view_button::RIGHT);
    if (!first && !second) return false;
    if (cube_->pickFace(event.x, event.y, view) != 0) return true;
    return second && (picked[0] != 0 || picked[1] != 0) && GFX_SelectCube::isCubeSegment(picked);
}

int32_t V3_CubeEventState::handle(V3_View* view, const V3_Event& event) {
    if (state_ != 1 && state_ != 2) return state_ = 0;
    // Tested before the button states, so a cancel restores the cube in both of them.
    if (is_cancel(event)) {
        cube_->restoreCube(view);
        return state_ = 0;
    }
    if (event.kind == view_event::DRAG) {
        cube_->dragFace(event.x, event.y, view);
        return state_;
    }
    // With the first button a RELEASE drops the face, while a CLICK_RELEASE ends the interaction
    // without a drop.
    if (state_ == 1) {
        if (event.kind == view_event::RELEASE) {
            cube_->dropFace(event.x, event.y, view);
            state_ = 0;
        } else if (event.kind == view_event::CLICK_RELEASE) {
            state_ = 0;
        }
        return state_;
    }
    // The second button drops on either kind of release, and the drop comes before the popup call.
    if (is_release(event)) {
        cube_->dropFace(event.x, event.y, view);
        cube_->stopPopup(event.x, event.y, view);
        state_ = 0;
    }
    return state_;
}

}  // namespace krv
