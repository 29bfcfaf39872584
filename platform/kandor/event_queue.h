#pragma once
// The toolkit's event loop. Events wait in one queue as (widget, code) with
// the details the forms layer asks for while it handles them; UISTRT hands
// them one by one to the main callback with the widget's client data (the
// identifier the forms layer gave the widget), and after every event it sends
// code 43 on identifier 0, as a toolkit's idle callback does. Tests put
// events into the queue with the kandor_queue_* calls below and move the
// stand-in clock on with kandor_advance_clock, which queues the timer event
// 14 of every timer whose period has run out.
//
// Waits nest: a callback may itself call UISTRT. The outermost wait returns
// when the queue is empty; a nested wait that finds it empty would wait
// forever for a user who is not there, so it calls the wait-failure hook,
// which by default writes "kandor: event queue empty while waiting" on the
// standard error and ends the process with status 70. UISPND ends the
// innermost wait once the event being handled is done.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kandor {

// The main callback (identifier, code) and the exception handler (text); each
// answers 1.
using MainCallback = int (*)(int32_t identifier, int32_t code);
using ExceptionHandler = int (*)(const char* text);
void UI_set_main_callback(MainCallback callback);
void UI_set_exception_handler(ExceptionHandler handler);
ExceptionHandler kandor_exception_handler();

// Runs the loop (see above).
void UISTRT();
// Ends the innermost running wait; nothing outside a wait.
void UISPND();
// True when an event of the code on the widget is waiting in the queue.
bool UIIFEV(int32_t widget, int32_t code);
// Arms the widget's timer to fire after the milliseconds (0 or less: disarmed).
// A timer fires once; its handler arms it again.
void UIINTO(int32_t widget, int32_t milliseconds);
// The depth of running waits (0 outside UISTRT).
int32_t kandor_wait_depth();
// A wait that has nothing to wait for (an alert nobody answered): the
// wait-failure hook, or its default.
void kandor_wait_failed();

// The modifier word's keys, as the forms layer reads them.
inline constexpr int32_t kShiftModifier = 1 << 16;
inline constexpr int32_t kControlModifier = 1 << 17;
inline constexpr int32_t kAltModifier = 1 << 18;

// A pointer on a canvas: the button's bit in the subtype, and the events of
// a button pressed, the pointer moved with a button down or without one, a
// button released (25 when the release ends a click) and the pointer resting.
inline constexpr int32_t kLeftButton = 0x100000;
inline constexpr int32_t kRightButton = 0x200000;
inline constexpr int32_t kMiddleButton = 0x400000;
inline constexpr int32_t kButtonPress = 22;
inline constexpr int32_t kPointerDrag = 23;
inline constexpr int32_t kPointerMotion = 21;
inline constexpr int32_t kButtonRelease = 24;
inline constexpr int32_t kClickRelease = 25;
// What a held button was doing on a canvas is called off (it was let go
// where the canvas could not see it).
inline constexpr int32_t kPointerCancelled = 36;
inline constexpr int32_t kPointerRests = 39;

// What the toolkit reports of an event while it is handled: the subtype (the
// general integers "p" and "o": a key, a button or an action), the modifier
// word (general integer "n"), the pointer (general pair 39), a real value
// (real property 10 of the widget: a slider or scroll position) and an
// integer value (integer property 10 of the widget).
struct EventDetails {
    int32_t subtype = 0;
    int32_t modifiers = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::optional<double> real;
    std::optional<int32_t> integer;
};

// Queues an event on a widget; it is dropped at its turn when the widget no
// longer exists.
void kandor_queue_event(int32_t widget, int32_t code, const EventDetails& details = {});
// Queues an event on an identifier passed as it is (the focus identifiers 1
// and 2, or the client data of a widget that is gone).
void kandor_queue_identifier_event(int32_t identifier, int32_t code, const EventDetails& details = {});

// The events of a user's actions.
void kandor_queue_activate(int32_t widget);  // 4
void kandor_queue_release(int32_t widget);   // 5
// A toggle clicked: its value switched, 4 when it is on then, 5 when off.
void kandor_queue_toggle(int32_t widget);
// Typing appends the text to the widget's text property 10 and sends 16
// once; setting the text replaces it and sends 16 once.
void kandor_queue_type_text(int32_t widget, std::string_view text);
void kandor_queue_set_text(int32_t widget, std::string_view text);
// Backspace in a field: its text loses its last character, read at the
// event's turn so that text typed just before counts; 16 once.
void kandor_queue_backspace(int32_t widget);
// Copy in a field: its text handed to take at the event's turn, so that text
// typed just before counts; no event.
void kandor_queue_copy_text(int32_t widget, std::function<void(const std::string&)> take);
// A key (35); Enter on a TTY window's input line activates it (4) instead, and
// the line is empty once that was handed on.
inline constexpr int32_t kEnterKey = 13;
void kandor_queue_key(int32_t widget, int32_t key, int32_t modifiers = 0);
void kandor_queue_wheel(int32_t widget, bool towards_user, int32_t x, int32_t y);            // 37, 38 towards
void kandor_queue_drag(int32_t widget, int32_t code, int32_t x, int32_t y, int32_t value);   // 21, 26 to 28
void kandor_queue_close(int32_t widget);                                                     // 11
void kandor_queue_resize(int32_t widget, int32_t width, int32_t height);                     // 10
void kandor_queue_focus(int32_t identifier);                                                 // 12
// Another program's request: text property "g" and integer property "g" of
// the widget, then 40.
void kandor_queue_external(int32_t widget, std::string_view text, int32_t value);
// A pick in a popup menu: 4 on the item, then 20 on the popup.
void kandor_queue_popup_pick(int32_t item, int32_t popup);
// Menus (menu_events.cpp): a pulldown opened (18) or a pull-right (19),
// the others of its row closed; an entry chosen (4; a toggle entry switched,
// 4 on and 5 off), its menus closed after it and 20 on its popup; the popup
// button pressed over a widget at (x, y) of its window (24).
void kandor_queue_menu_open(int32_t entry);
void kandor_queue_menu_select(int32_t entry);
void kandor_queue_popup_press(int32_t widget, int32_t x, int32_t y);

// Moves the stand-in clock on (milliseconds since the toolkit's reset).
void kandor_advance_clock(int32_t milliseconds);
int64_t kandor_clock();

int32_t kandor_queued_count();
void kandor_clear_queue();

// The hook a nested wait calls on an empty queue; an empty function restores
// the default.
void kandor_set_wait_failure_hook(std::function<void()> hook);
// The hook set now (empty for the default), for a wait inside a wait to put back.
std::function<void()> kandor_wait_failure_hook();

// What a wait asks before it finds the queue empty: the source queues more
// (or moves the clock) and answers true, or answers false when it has nothing
// left. An empty function: no source.
void kandor_set_event_source(std::function<bool()> source);

}  // namespace kandor
