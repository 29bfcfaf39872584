#pragma once
// One event of a 3D view as the view entries and event states see it: the
// cursor in canvas pixels (y downwards), the kind, the modifier bits and the
// detail (the button bit of a press, the key code of a key).
#include <cstdint>

namespace krv {

struct V3_Event {
    int32_t x = 0;
    int32_t y = 0;
    int32_t kind = 0;
    int32_t modifiers = 0;
    int32_t detail = 0;
};

namespace view_event {
enum : int32_t {
    IGNORED_6 = 6, IGNORED_7 = 7, RESIZED = 10, EXPOSED = 15, MOTION = 21, PRESS = 22, DRAG = 23, RELEASE = 24,
    CLICK_RELEASE = 25, KEY = 35, CANCELLED = 36, WHEEL_IN = 37, WHEEL_OUT = 38, REST = 39, DESTROYED = 41,
};
}
namespace view_button {
enum : int32_t { LEFT = 0x100000, RIGHT = 0x200000, MIDDLE = 0x400000 };
}
inline constexpr int32_t kViewEscapeKey = 27;

inline bool is_press(const V3_Event& e, int32_t button) { return e.kind == view_event::PRESS && e.detail == button; }
inline bool is_escape(const V3_Event& e) { return e.kind == view_event::KEY && e.detail == kViewEscapeKey; }
// Escape, or the interaction called off (the view lost the pointer).
inline bool is_cancel(const V3_Event& e) { return is_escape(e) || e.kind == view_event::CANCELLED; }
inline bool is_release(const V3_Event& e) {
    return e.kind == view_event::RELEASE || e.kind == view_event::CLICK_RELEASE;
}

}  // namespace krv
