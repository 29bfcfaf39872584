#pragma once
// The main loop's dispatch of toolkit events: the main callback, the
// dispatcher and its handlers of forms and gadgets, 2D and 3D views and
// popups, the close request and the external call of a form, its resize and
// re-parent, and the timers.
// Implemented in main_loop.cpp, event_dispatch.cpp, element_events.cpp,
// view_events.cpp, form_events.cpp and timers.cpp.
#include <array>
#include <cstdint>

#include "ui/forms/fmplug/forms_plugs.h"

namespace krv {

// Event codes the dispatcher tells apart.
namespace event_code {
enum : int32_t {
    SELECT = 4, ACTIVATE = 6, ICONIFIED = 8, RESTORED = 9, RESIZE = 10, CLOSE = 11, FOCUS = 12, TIMER = 14,
    REGION = 15, MODIFIED = 16, POPUP_CLOSED = 20, POPUP_PRESS = 24, POPUP_RELEASE = 25, KEY = 35, WHEEL_AWAY = 37,
    WHEEL_TOWARDS = 38, EXTERNAL = 40, REPARENT = 41, UPDATE_REQUEST = 42, DEFERRED_UPDATES = 43,
};
}  // namespace event_code

// The focus identifiers of the main and the prompt form.
inline constexpr int32_t kMainFormIdentifier = 1;
inline constexpr int32_t kPromptFormIdentifier = 2;
// Packet subtypes: the escape key, the popup button, the window-drag button.
inline constexpr int32_t kEscapeKey = 27;
inline constexpr int32_t kPopupButton = 2'097'152;
inline constexpr int32_t kDragButton = 4'194'304;

// Installs the main callback and the exception handler with the toolkit.
void fm_register_callbacks();
// The toolkit's main callback: dispatches, answers 1.
extern "C" int fm_main_callback(int32_t widget, int32_t code);
void UIEVNT(int32_t widget, int32_t code);

// The level-3 event trace (pointer motion never).
void trace_event(int32_t element, int32_t code);
void FZEVGD(int32_t element, int32_t code);
void FZEV2D(int32_t view, int32_t code);
void FZEV3D(int32_t element, int32_t code);
void FZEVST(int32_t element, int32_t code);
void FZQUIT(int32_t form);
void FZEVXC(int32_t element);
void FZRPFM(int32_t form, int32_t code);

// What a key does to a 2D view whose requested window is 2 half_width by 2
// half_height: pan by (x, y), zoom by the factor, reset to the limits, or
// pass the key on to the application.
struct ViewKeyAction {
    enum class Kind { pan, zoom, reset, pass } kind = Kind::pass;
    std::array<float, 2> values{};  // the pan vector, or the factor first
};
// flags are the packet's modifier bits (bit 0 Control, bit 1 Shift).
ViewKeyAction view_key_action(int32_t key, int32_t flags, float half_width, float half_height);

// Timers: FMPCAL makes one firing every seconds, calling the routine
// through the timeout plug; false, with nothing made, for seconds of 0 or
// less or above kLongestTimerSeconds. FMTOUT is its event.
inline constexpr int32_t kLongestTimerSeconds = 2'147'483;  // the milliseconds fit 32 bits
bool FMPCAL(int32_t seconds, ActionPlug routine);
void FMTOUT(int32_t timer);
// True when a press (event 4) on the gadget's widget is waiting.
bool FMSTOP(int32_t gadget);

}  // namespace krv
