/*
 * Keeps the queue of waiting events and the loop that takes them out one by one. Queueing an event
 * appends a record whose prepare closure, where it has one, makes the change that belongs to it
 * (new text, a new size) only when its turn comes. Delivery then publishes the details, calls the
 * widget's own callback or else the main one, and runs the finish closure. The queue, the timers,
 * the clock and the stack of running waits are all kept in toolkit_state(), so nested waits work
 * on the same ones.
 */
#include "platform/kandor/event_queue.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/tty_and_pane_text.h"
#include "platform/os/process.h"

namespace kandor {
namespace {

constexpr int32_t kDeferredUpdates = 43;
constexpr int32_t kPointerPair = 39;
constexpr int32_t kExternalProperty = 'g';
constexpr int32_t kWaitFailureStatus = 70;

void default_wait_failure() {
    std::fputs("kandor: event queue empty while waiting\n", stderr);
    std::fflush(stderr);
    os::exit_process(kWaitFailureStatus);
}

// The target is a widget number, or with identifier set a value that goes to the main callback as
// it stands, with no widget looked up.
void queue(int32_t target, bool identifier, int32_t code, const EventDetails& details,
           std::function<void()> prepare = {}) {
    toolkit_state().queue.push_back({target, identifier, code, details, std::move(prepare), {}});
}

void put_details(const QueuedEvent& event) {
    UI_set_general_int('p', event.details.subtype);
    UI_set_general_int('o', event.details.subtype);
    UI_set_general_int('n', event.details.modifiers);
    UI_set_general_2_int(kPointerPair, event.details.x, event.details.y);
    // An identifier names no widget, so there is nothing to put the value properties on.
    if (event.identifier) return;
    // Written only when the event carries a value; otherwise the widget keeps the one it had.
    if (event.details.real) UI_set_real(event.target, property::kValue, *event.details.real);
    if (event.details.integer) UI_set_int(event.target, property::kValue, *event.details.integer);
}

// The widget's own callback for the event code, null when it has none.
WidgetCallback widget_callback(int32_t widget, int32_t code, void*& handle) {
    const Widget* w = find_widget(widget);
    if (w == nullptr) return nullptr;
    // The handle is filled in even when no callback is found; the caller uses it only together
    // with one.
    handle = w->handle;
    const auto found = w->callbacks.find(code);
    // A callback registered for this very code goes before the widget's general one.
    return found != w->callbacks.end() ? found->second : w->callback;
}

// False when the event was dropped.
bool deliver(const QueuedEvent& event) {
    int32_t identifier = event.target;
    if (!event.identifier) {
        // A widget destroyed while its event waited has nobody to tell.
        if (!UI_widget_exists(event.target)) return false;
        identifier = UI_get_client_data(event.target);
        // Runs before the handed_on test because the toolkit's own steps, scrolling and copying,
        // do all their work in prepare and then stop here without a callback.
        if (event.prepare) event.prepare();
        if (!event.handed_on) return false;
    }
    put_details(event);
    ToolkitState& state = toolkit_state();
    // Read before the call, so a handler that sets another main callback changes it from the next
    // event on.
    const MainCallback callback = state.main_callback;
    // Nested waits hand on events of their own: the outer event is current again afterwards.
    const int32_t outer = std::exchange(state.event_widget, event.identifier ? 0 : event.target);
    void* handle = nullptr;
    // The two callbacks exclude each other: a widget with its own callback does not reach the main
    // one, and the main one gets the client data where the own one gets the handle.
    if (const WidgetCallback own = event.identifier ? nullptr : widget_callback(event.target, event.code, handle)) {
        own(handle, event.code);
    } else if (callback != nullptr) {
        callback(identifier, event.code);
    }
    state.event_widget = outer;
    // The callback may have destroyed the widget, so its existence is checked again.
    if (event.finish && !event.identifier && UI_widget_exists(event.target)) event.finish();
    return true;
}

// The key, button and modifier integers are cleared first, so that code 43 does not appear to
// carry those of the event before it.
void idle() {
    UI_set_general_int('p', 0);
    UI_set_general_int('o', 0);
    UI_set_general_int('n', 0);
    const MainCallback callback = toolkit_state().main_callback;
    if (callback != nullptr) callback(0, kDeferredUpdates);
}

// A TTY window that the user types on or enters a line in shows its end.
void back_to_the_end(int32_t widget) {
    if (Widget* w = find_widget(widget); w != nullptr && w->kind == WidgetKind::tty) w->integers[kTtyScrolledBack] = 0;
}

void text_event(int32_t widget, std::string text, bool append) {
    // The old text is read at the event's turn, not when it is queued: typing "ab" and then "c"
    // into an empty field ends as "abc".
    queue(widget, false, 16, {}, [widget, text = std::move(text), append] {
        const std::string value = append ? UI_get_char(widget, property::kValue) + text : text;
        UI_set_char(widget, property::kValue, value);
        back_to_the_end(widget);
    });
}

// A step of the toolkit's own on a TTY window: it scrolls back by the lines
// the step gives (on for fewer than none).
void scroll_step(int32_t widget, std::function<int32_t(const Widget&)> lines) {
    // The line count is worked out at the event's turn, from the window as it is then. Code 0
    // reaches no callback, since handed_on is switched off below.
    QueuedEvent event{widget, false, 0, {}, [widget, lines = std::move(lines)] {
                          if (Widget* w = find_widget(widget)) scroll_tty(*w, lines(*w));
                      }, {}};
    event.handed_on = false;
    toolkit_state().queue.push_back(std::move(event));
}

bool is_tty(int32_t widget) {
    const Widget* w = find_widget(widget);
    return w != nullptr && w->kind == WidgetKind::tty;
}

constexpr int32_t kPageUpKey = 33;
constexpr int32_t kPageDownKey = 34;
constexpr int32_t kWheelLines = 3;

}  // namespace

void UI_set_main_callback(MainCallback callback) { toolkit_state().main_callback = callback; }
void UI_set_exception_handler(ExceptionHandler handler) { toolkit_state().exception_handler = handler; }
ExceptionHandler kandor_exception_handler() { return toolkit_state().exception_handler; }

void kandor_wait_failed() {
    // Works on a copy, so a hook that replaces itself while running does not destroy the function
    // being executed.
    const std::function<void()> hook = toolkit_state().wait_failure_hook;
    if (hook) return hook();
    default_wait_failure();
}

// Each running wait owns one flag in waits_ended, and its level is that flag's position counted
// from 1. If a handler at level 1 calls UISTRT, the new loop runs at level 2 over the same queue;
// UISPND sets the second flag, the inner loop returns after its current event, and level 1 carries
// on with whatever is still queued.
void UISTRT() {
    ToolkitState& state = toolkit_state();
    state.waits_ended.push_back(false);
    const std::size_t level = state.waits_ended.size();
    // The flag is looked up by index on each round because nested waits lengthen and shorten the
    // container in between.
    while (!state.waits_ended[level - 1]) {
        // The source may itself end the wait (an answer it handed on): look again after it.
        if (state.queue.empty() && state.event_source) {
            const std::function<bool()> source = state.event_source;
            if (source()) continue;
        }
        if (state.queue.empty()) {
            if (level > 1) {
                if (state.wait_failure_hook) {
                    // The hook may leave by an exception: the wait is over then too.
                    std::function<void()> hook = state.wait_failure_hook;
                    // The level is taken off before the hook runs, so the hook already sees the
                    // depth of the wait outside this one.
                    state.waits_ended.resize(level - 1);
                    hook();
                    return;
                }
                default_wait_failure();
            }
            break;
        }
        // The event leaves the queue before it is delivered: its handler may queue more, clear the
        // queue or start a nested wait without disturbing it or meeting it again.
        const QueuedEvent event = std::move(state.queue.front());
        state.queue.pop_front();
        // Dropped events and the toolkit's own steps are not followed by code 43.
        if (deliver(event)) idle();
    }
    state.waits_ended.resize(level - 1);
}

// Only sets a flag, which the loop reads after the current event and its code 43; events still
// queued stay there for the next wait.
void UISPND() {
    ToolkitState& state = toolkit_state();
    if (!state.waits_ended.empty()) state.waits_ended.back() = true;
}

bool UIIFEV(int32_t widget, int32_t code) {
    // The event being handled has already left the queue and does not count.
    for (const QueuedEvent& event : toolkit_state().queue) {
        if (!event.identifier && event.target == widget && event.code == code) return true;
    }
    return false;
}

void UIINTO(int32_t widget, int32_t milliseconds) {
    ToolkitState& state = toolkit_state();
    if (milliseconds <= 0) {
        // Comes before the existence check, so disarming also works for a widget that is gone.
        state.timers.erase(widget);
        return;
    }
    if (!UI_widget_exists(widget)) {
        report_unknown_widget(widget, "UIINTO");
        return;
    }
    // Stored as a time on the clock, not as a remainder: 250 ms armed at clock 1000 falls due at
    // 1250. Arming again replaces the earlier time.
    state.timers[widget] = state.clock + milliseconds;
}

int32_t kandor_wait_depth() { return static_cast<int32_t>(toolkit_state().waits_ended.size()); }

void kandor_queue_event(int32_t widget, int32_t code, const EventDetails& details) {
    queue(widget, false, code, details);
}

void kandor_queue_identifier_event(int32_t identifier, int32_t code, const EventDetails& details) {
    queue(identifier, true, code, details);
}

void kandor_queue_activate(int32_t widget) { queue(widget, false, 4, {}); }
void kandor_queue_release(int32_t widget) { queue(widget, false, 5, {}); }

void kandor_queue_toggle(int32_t widget) {
    const bool on = UI_get_int(widget, property::kValue) == 0;
    queue(widget, false, on ? 4 : 5, {}, [widget, on] { UI_set_int(widget, property::kValue, on ? 1 : 0); });
}
void kandor_queue_type_text(int32_t widget, std::string_view text) { text_event(widget, std::string(text), true); }
void kandor_queue_set_text(int32_t widget, std::string_view text) { text_event(widget, std::string(text), false); }

void kandor_queue_backspace(int32_t widget) {
    queue(widget, false, 16, {}, [widget] {
        std::string value = UI_get_char(widget, property::kValue);
        // An already empty text stays empty, and 16 is sent all the same.
        if (!value.empty()) value.pop_back();
        UI_set_char(widget, property::kValue, value);
        back_to_the_end(widget);
    });
}

void kandor_queue_copy_text(int32_t widget, std::function<void(const std::string&)> take) {
    QueuedEvent event{widget, false, 0, {}, [widget, take = std::move(take)] {
                          take(UI_get_char(widget, property::kValue));
                      }, {}};
    event.handed_on = false;
    toolkit_state().queue.push_back(std::move(event));
}

void kandor_queue_key(int32_t widget, int32_t key, int32_t modifiers) {
    // Tested before the plain key path, so Enter on an input line arrives as code 4 and not as key
    // event 35.
    if (key == kEnterKey && kandor_has_input_line(widget)) {
        // Enter on an input line hands its line on and empties it for the next.
        QueuedEvent event{widget, false, 4, {}, [widget] { back_to_the_end(widget); }, {}};
        // Emptied in finish and not in prepare, so that the callback can still read the line.
        event.finish = [widget] { UI_set_char(widget, property::kValue, ""); };
        toolkit_state().queue.push_back(std::move(event));
        return;
    }
    // Page Up and Page Down scroll a TTY window through the lines it keeps.
    if ((key == kPageUpKey || key == kPageDownKey) && is_tty(widget)) {
        // Positive counts scroll back to older lines, so Page Up gives plus one page and Page Down
        // minus one.
        const int32_t way = key == kPageUpKey ? 1 : -1;
        scroll_step(widget, [way](const Widget& w) { return way * tty_page(w); });
        return;
    }
    EventDetails details;
    details.subtype = key;
    details.modifiers = modifiers;
    queue(widget, false, 35, details);
}

void kandor_queue_wheel(int32_t widget, bool towards_user, int32_t x, int32_t y) {
    // Over a TTY window the wheel scrolls it: away from the user back
    // towards its oldest lines.
    if (is_tty(widget)) {
        scroll_step(widget, [towards_user](const Widget&) { return towards_user ? -kWheelLines : kWheelLines; });
        return;
    }
    EventDetails details;
    details.x = x;
    details.y = y;
    queue(widget, false, towards_user ? 38 : 37, details);
}

void kandor_queue_drag(int32_t widget, int32_t code, int32_t x, int32_t y, int32_t value) {
    EventDetails details;
    details.x = x;
    details.y = y;
    details.integer = value;
    // The value goes out in both forms, so a handler may read the widget's real or its integer
    // property.
    details.real = value;
    queue(widget, false, code, details);
}

void kandor_queue_close(int32_t widget) { queue(widget, false, 11, {}); }

void kandor_queue_resize(int32_t widget, int32_t width, int32_t height) {
    queue(widget, false, 10, {}, [widget, width, height] {
        // Read at the event's turn, so the window keeps the position it has by then and only its
        // size changes.
        WidgetRect rect = UI_get_rect(widget);
        rect.width = width;
        rect.height = height;
        UI_set_rect(widget, rect);
    });
}

void kandor_queue_focus(int32_t identifier) { queue(identifier, true, 12, {}); }

void kandor_queue_external(int32_t widget, std::string_view text, int32_t value) {
    queue(widget, false, 40, {}, [widget, text = std::string(text), value] {
        UI_set_char(widget, kExternalProperty, text);
        UI_set_int(widget, kExternalProperty, value);
    });
}

// Two independent events: if the item is gone at its turn, the popup still gets its 20.
void kandor_queue_popup_pick(int32_t item, int32_t popup) {
    queue(item, false, 4, {});
    queue(popup, false, 20, {});
}

void kandor_advance_clock(int32_t milliseconds) {
    ToolkitState& state = toolkit_state();
    // A negative step is ignored and the clock never runs back; timers already due are still
    // collected.
    if (milliseconds > 0) state.clock += milliseconds;
    // Collected first, because erasing from the map inside the loop over it would invalidate the
    // loop's position.
    std::vector<int32_t> due;
    for (const auto& [widget, when] : state.timers) {
        if (when <= state.clock) due.push_back(widget);
    }
    for (const int32_t widget : due) {
        // Disarmed before its event is handled, so the handler can arm it anew. A long step fires
        // a timer once: with 100 ms armed, an advance of 1000 queues a single 14.
        state.timers.erase(widget);
        queue(widget, false, 14, {});
    }
}

int64_t kandor_clock() { return toolkit_state().clock; }
int32_t kandor_queued_count() { return static_cast<int32_t>(toolkit_state().queue.size()); }
void kandor_clear_queue() { toolkit_state().queue.clear(); }

void kandor_set_wait_failure_hook(std::function<void()> hook) { toolkit_state().wait_failure_hook = std::move(hook); }
std::function<void()> kandor_wait_failure_hook() { return toolkit_state().wait_failure_hook; }
void kandor_set_event_source(std::function<bool()> source) { toolkit_state().event_source = std::move(source); }

}  // namespace kandor
