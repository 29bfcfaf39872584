/*
 * Carries the forms layer's calls to the widget table and the toolkit's one shared state. Most
 * setters and getters pass straight through, while the creators first work out a rectangle, then
 * make the widget, and set its properties only if a widget was made. UIINIT and UISTOP bracket a
 * session by switching the started flag that UIGTDP answers from.
 */
#include "platform/kandor/toolkit_calls.h"

#include <algorithm>
#include <string>

#include "platform/kandor/resource_texts.h"
#include "platform/kandor/toolkit_state.h"

namespace kandor {
namespace {

// Attributes share one map with the general integers: attribute 14 is kept under 1000014, well
// clear of character codes such as 'v'.
constexpr int32_t kAttributeBase = 1'000'000;  // attributes beside the general integers

// Capped at 1048576 before the cast, so the length stays positive however long the text is.
int32_t text_length(std::string_view text) { return static_cast<int32_t>(std::min<std::size_t>(text.size(), 1U << 20)); }

// The origin is zeroed because a child's position counts from its parent's corner, not from the
// screen.
WidgetRect parent_area(int32_t parent) {
    const WidgetRect r = UI_get_rect(parent);
    return {0, 0, r.width, r.height};
}

}  // namespace

void UISTIN(int32_t widget, int32_t code, int32_t value) { UI_set_int(widget, code, value); }
int32_t UIGTIN(int32_t widget, int32_t code) { return UI_get_int(widget, code); }
void UIST2I(int32_t widget, int32_t code, int32_t first, int32_t second) {
    UI_set_int_pair(widget, code, first, second);
}
void UIGT2I(int32_t widget, int32_t code, int32_t& first, int32_t& second) {
    UI_get_int_pair(widget, code, first, second);
}
void UISTRL(int32_t widget, int32_t code, float value) { UI_set_real(widget, code, value); }
float UIGTRL(int32_t widget, int32_t code) { return static_cast<float>(UI_get_real(widget, code)); }
int32_t UISTCH(int32_t widget, int32_t code, std::string_view text) { return UI_set_char(widget, code, text); }

// Blanks go in first, so no old characters remain after a short value: 3 characters in a field of
// 8 leave 5 blanks and a length of 3. A longer value is cut and the length is the field's size. No
// terminating null is added.
void UIGTCH(int32_t widget, int32_t code, std::span<char> text, int32_t& length) {
    const std::string value = UI_get_char(widget, code);
    std::fill(text.begin(), text.end(), ' ');
    const std::size_t n = std::min(value.size(), text.size());
    std::copy_n(value.begin(), n, text.begin());
    length = text_length(std::string_view(value).substr(0, n));
}

void UISTGI(int32_t code, int32_t value) { UI_set_general_int(code, value); }
// A code never set answers 0, and '$' answers the character height whatever was stored under it.
int32_t UIGTGI(int32_t code) { return UI_get_general_int(code); }
void UIGG2I(int32_t code, int32_t& first, int32_t& second) { UI_get_general_2_int(code, first, second); }
void UISTAI(int32_t attribute, int32_t value) { UI_set_general_int(kAttributeBase + attribute, value); }
int32_t kandor_attribute(int32_t attribute) { return UI_get_general_int(kAttributeBase + attribute); }

// The text is 9 characters long; a shorter field gets its beginning, and the status is 0 even
// then.
void UIVRSN(std::span<char> text, int32_t& status) {
    constexpr std::string_view kVersion = "VIRLO 1.0";
    std::fill(text.begin(), text.end(), ' ');
    std::copy_n(kVersion.begin(), std::min(kVersion.size(), text.size()), text.begin());
    status = 0;
}

void UIDEST(int32_t widget) { UI_destroy_widget(widget); }

void UISTT(int32_t type, bool on) {
    toolkit_state().trace_type = type;
    toolkit_state().trace_on = on;
}

void kandor_trace_setting(int32_t& type, bool& on) {
    type = toolkit_state().trace_type;
    on = toolkit_state().trace_on;
}

// Nothing is redrawn; the call only reports a number that is not in the widget table.
void UIRFWD(int32_t widget) {
    if (!UI_widget_exists(widget)) report_unknown_widget(widget, "UIRFWD");
}

void UIRFSH() {}

void UI_refresh() { UIRFSH(); }

void UIBELL() { ++toolkit_state().bells; }
int32_t kandor_bell_count() { return toolkit_state().bells; }

// A refused start returns before any state changes, so the started flag keeps the value it had.
int32_t UIINIT(int32_t /*application*/, std::string_view /*text*/) {
    ToolkitState& state = toolkit_state();
    if (state.refuse_start) return 0;
    state.started = true;
    // The resource texts are read at start, so a damaged table is told at once.
    static_cast<void>(UI_get_resource_string({}));
    return 1;
}

void UISTOP() {
    ToolkitState& state = toolkit_state();
    // Runs over a copy of the window list, so destroying a window may change the list without
    // upsetting the loop.
    for (const int32_t window : std::vector<int32_t>(state.windows)) UI_destroy_widget(window);
    state.started = false;
}

// Kept among the general integers, so UIGTGI with 'v' reads it back and UISTGI with 'v' replaces
// it.
void UISTNV(int32_t value) { UI_set_general_int('v', value); }
void UISTFM(int32_t character_set) { UI_set_general_int('f', character_set); }
int32_t UIGTDP() { return toolkit_state().started ? 1 : 0; }
bool kandor_started() { return toolkit_state().started; }

void UICLCH(int32_t /*entry*/) {}

int32_t UICRPN(int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width, int32_t height,
               std::string_view title, int32_t resizable) {
    const int32_t panel = UI_create_widget(WidgetKind::panel, 0, client, name, title, {x, y, width, height});
    // 0 means no panel was made, so there is nothing to set the property on.
    if (panel != 0) UI_set_int(panel, kResizable, resizable);
    return panel;
}

int32_t UICRMP(int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width, int32_t height,
               std::string_view title, int32_t maximised) {
    const int32_t window = UI_create_widget(WidgetKind::main_window, 0, client, name, title, {x, y, width, height});
    if (window != 0) {
        // The main window is shown as it is made.
        UI_set_int(window, property::kMapped, 1);
        UI_set_int(window, property::kMaximised, maximised);
    }
    return window;
}

// Placed from the window's size at the time of the call: a height of 300 puts the bar at 276, and
// a window lower than the bar puts it at 0.
int32_t UIASTB(int32_t window, int32_t code, std::string_view name) {
    const WidgetRect area = parent_area(window);
    const int32_t bar = UI_create_widget(WidgetKind::status_bar, window, 0, name, {},
                                         {0, std::max(0, area.height - kBarHeight), area.width, kBarHeight});
    if (bar != 0) UI_set_int(bar, 'c', code);
    return bar;
}

void UISTSP(int32_t bar, int32_t part, int32_t width) { UI_set_int_pair(bar, 's', part, width); }

int32_t UIAMNB(int32_t parent, int32_t client, std::string_view name, int32_t /*first*/, int32_t /*second*/) {
    return UI_create_widget(WidgetKind::menu_bar, parent, client, name, {}, {0, 0, parent_area(parent).width, kBarHeight});
}

// Leaves one bar height free above and below: a window 300 high gives a bar from 24 to 276. Below
// 48 the height is held at 0.
int32_t UIADBA(int32_t window, int32_t code, std::string_view name, int32_t /*first*/, int32_t /*second*/) {
    const WidgetRect area = parent_area(window);
    const int32_t bar = UI_create_widget(WidgetKind::dialog_bar, window, 0, name, {},
                                         {0, kBarHeight, area.width, std::max(0, area.height - 2 * kBarHeight)});
    if (bar != 0) UI_set_int(bar, 'c', code);
    return bar;
}

// The size comes from the tag's length as one line of text; only the position is the caller's.
int32_t UIALBL(int32_t parent, std::string_view name, int32_t x, int32_t y, std::string_view tag) {
    WidgetRect r = kandor_sample_size(WidgetKind::label, text_length(tag), 1);
    r.x = x;
    r.y = y;
    return UI_create_widget(WidgetKind::label, parent, 0, name, tag, r);
}

int32_t UIAFRM(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height, std::string_view tag, int32_t flag) {
    const int32_t frame = UI_create_widget(WidgetKind::frame, parent, client, name, tag, {x, y, width, height});
    if (frame != 0) UI_set_int(frame, 'f', flag);
    return frame;
}

// UIINIT reads this flag without clearing it, so starts are refused until this is called with
// false.
void kandor_refuse_start(bool refuse) { toolkit_state().refuse_start = refuse; }
void kandor_refuse_colour_table(bool refuse) { toolkit_state().refuse_colour_table = refuse; }
// Names add up over calls, and giving one twice changes nothing because they are kept in a set.
void kandor_refuse_colour_name(std::string_view name) {
    toolkit_state().refused_colour_names.insert(std::string(name));
}

}  // namespace kandor
