#pragma once
// The toolkit's one record: its widgets, its settings, the screen, the
// started flags and the test hooks. Internal to platform/kandor/.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/kandor/alerts.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/widgets.h"

namespace kandor {

// A pixmap button is its picture and this much more each way.
inline constexpr int32_t kPixmapExtra = 8;
// The height of a main window's menu, status and dialog bar rows.
inline constexpr int32_t kBarHeight = 24;

struct Widget {
    WidgetKind kind = WidgetKind::panel;
    std::string name;
    int32_t parent = 0;
    int32_t client_data = 0;
    WidgetRect rect;
    bool mapped = true;
    bool sensitive = true;
    std::string text;
    std::map<int32_t, int32_t> integers;
    std::map<int32_t, std::pair<int32_t, int32_t>> pairs;
    std::map<int32_t, double> reals;
    std::map<int32_t, std::string> texts;
    std::vector<std::string> items;
    std::deque<std::string> lines;  // a TTY window's, oldest first
    std::map<std::pair<int32_t, int32_t>, int32_t> item_integers;  // (item, code) -> value
    std::map<int32_t, std::string> messages;                       // number -> last text sent
    std::vector<int32_t> children;
    std::optional<gdi::Raster> pixmap;
    // Its own callbacks: by reason, and one for every other reason.
    void* handle = nullptr;
    std::map<int32_t, WidgetCallback> callbacks;
    WidgetCallback callback = nullptr;
    // The error tooltip's place and whether it shows.
    std::optional<std::pair<int32_t, int32_t>> error_tooltip_at;
    bool error_tooltip_shown = false;
};

// An event waiting in the queue; prepare puts its details into the widget
// just before it is handed on, finish tidies the widget up after.
struct QueuedEvent {
    int32_t target = 0;
    bool identifier = false;  // the target passes as it is, not as a widget
    int32_t code = 0;
    EventDetails details;
    std::function<void()> prepare;
    std::function<void()> finish;  // after it was handed on, while the widget exists
    bool handed_on = true;          // false: a step of the toolkit's own, at its turn
};

// An alert's answer queued ahead: a button, or a text typed into it.
struct QueuedAlertAnswer {
    int32_t button = 0;
    std::optional<std::string> text;
};

struct ToolkitState {
    std::map<int32_t, Widget> widgets;
    std::vector<int32_t> windows;  // top-level widgets in creation order
    std::map<int32_t, int32_t> general;
    std::map<int32_t, std::pair<int32_t, int32_t>> general_pairs;
    int32_t created = 0;  // widgets made since the start of the process or the last reset
    int32_t screen_width = kDefaultScreenWidth;
    int32_t screen_height = kDefaultScreenHeight;
    ErrorHandler error_handler = nullptr;
    bool started = false;
    bool colours_started = false;
    int32_t colour_failure = 0;  // CTQERR's code of the last refused redefinition
    int32_t bells = 0;
    int32_t trace_type = 0;  // the toolkit trace asked for (UISTT)
    bool trace_on = false;
    // The event loop.
    MainCallback main_callback = nullptr;
    ExceptionHandler exception_handler = nullptr;
    std::deque<QueuedEvent> queue;
    std::vector<bool> waits_ended;  // one per running wait, innermost last
    std::map<int32_t, int64_t> timers;  // widget -> when it fires
    int64_t clock = 0;
    std::function<void()> wait_failure_hook;
    std::function<bool()> event_source;
    std::function<bool(const std::string&)> snapshot_writer;
    int32_t event_widget = 0;  // the widget whose event is being handed on
    int32_t shown_popup = 0;   // the popup shown last
    bool pointer_motion_events = false;
    std::optional<WidgetRect> expose_region;
    // Test hooks.
    bool refuse_start = false;
    bool refuse_colour_table = false;
    std::set<std::string> refused_colour_names;
    // Alerts: the answers waiting, the next cancel label, what was shown last
    // and the help requests.
    std::deque<QueuedAlertAnswer> alert_answers;
    std::string cancel_label;
    std::optional<AlertRecord> last_alert;
    AlertPresenter alert_presenter;
    int32_t alerts_shown = 0;
    std::vector<HelpRequest> help_requests;
};

ToolkitState& toolkit_state();

// The widget of a number, null when there is none.
Widget* find_widget(int32_t widget);
// Names compared in either case (colour names, toolkit names).
bool same_name(std::string_view a, std::string_view b);
// Reports a call on a widget that is not in the table (0 is never reported).
void report_unknown_widget(int32_t widget, std::string_view call);

}  // namespace kandor
