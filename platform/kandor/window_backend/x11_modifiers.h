#pragma once
// The modifier keys held at an X event of the keyboard or the pointer, as
// the event itself records them. SDL's own modifier state is that of the
// last key event it handled, and SDL makes up key events of its own when
// the pointer enters a window or a window gains the focus, from the
// keyboard as it is when SDL gets round to them, not as it was at the
// event: under load Shift held for a command typed later reached a drag
// before it.
#include <cstdint>
#include <optional>

namespace kandor {

// The parts of an X event that say which modifiers were held.
struct XInputState {
    int type = 0;        // the X event type
    unsigned state = 0;  // its key and button mask
};

// The toolkit's modifier word at the event; none for an event that does not
// record the keys held.
std::optional<int32_t> x11_event_modifiers(const XInputState& event);

}  // namespace kandor
