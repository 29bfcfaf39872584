#include "platform/kandor/window_backend/x11_modifiers.h"

#include <X11/X.h>

#include "platform/kandor/event_queue.h"

namespace kandor {

std::optional<int32_t> x11_event_modifiers(const XInputState& event) {
    switch (event.type) {
        case KeyPress:
        case KeyRelease:
        case ButtonPress:
        case ButtonRelease:
        case MotionNotify:
        case EnterNotify:
        case LeaveNotify: break;
        default: return std::nullopt;
    }
    // Alt is the first of X's spare modifiers on every keyboard map in use.
    int32_t modifiers = 0;
    if ((event.state & ShiftMask) != 0) modifiers |= kShiftModifier;
    if ((event.state & ControlMask) != 0) modifiers |= kControlModifier;
    if ((event.state & Mod1Mask) != 0) modifiers |= kAltModifier;
    return modifiers;
}

}  // namespace kandor
