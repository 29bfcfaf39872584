#pragma once
// What a 3D view does with its events: the canvas (wheel, middle-button
// drags and clicks, keys), the sliders of its borders, the shared popup
// menu, and the footer texts and colours. V3CVEV, V3SLEV and V3PPEV are
// declared with the dispatcher's other handlers in ui/gadgets/gadget_events.h.
// Implemented in canvas_events.cpp, view_drag.cpp, slider_events.cpp,
// view_popup.cpp and view_footer.cpp.
#include <cstdint>
#include <string>

namespace krv {

namespace footer_part {
enum : int32_t { ALL = 0, DIRECTION = 1, PROJECTION = 2, EYE = 3, MOUSE_MODE = 4, SPEED = 5 };
}

// Rewrites footer part 1 to 5; ALL rewrites parts 1 to 4.
void V3STAT(int32_t view, int32_t part);
// The slider values from the view's bearing and elevation.
void F3BDUP(int32_t view);
// The background colour to canvas and view; the highlight colour to the view.
void V3STCL(int32_t view);
void V3STHL(int32_t view);

// The shared popup: created (element out) and destroyed (handle set to 0).
void V3CRPU(int32_t& popup);
void V3DLPU(int32_t& popup);

// The footer texts themselves: part 1 of a bearing and an elevation, part 2
// of a projection and its angle, part 5 of the held modifiers.
std::string direction_text(float bearing, float elevation);
std::string projection_text(int32_t projection, float radius, float range);
std::string speed_text(bool control, bool shift);

}  // namespace krv
