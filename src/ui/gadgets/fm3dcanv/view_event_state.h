#pragma once
// The two records the 3D views' events share: the drag of the middle
// button (one view at a time) and the last slider value applied.
#include <cstdint>
#include <string>

namespace krv {

struct ViewDragState {
    bool pressed = false;  // between a press and its release
    int32_t x0 = 0;
    int32_t y0 = 0;
    bool dragging = false;
    int32_t axis = 0;  // 0 undecided, 1 bearing, 2 elevation
    std::string mode;  // the mouse mode at the press, 6 characters
};
ViewDragState& view_drag_state();

inline constexpr int32_t kNoSliderValue = -1000;
struct ViewSliderState {
    int32_t last = 0;
};
ViewSliderState& view_slider_state();

// The view's picture brought up to date with its words: mapped, then redrawn.
void map_and_redraw(int32_t view);
// The middle button's press, move and release on the view.
void view_drag_event(int32_t view, int32_t code);

}  // namespace krv
