// The widget table. Widget numbers are tokens of table 0, which the canvas
// windows share, so that a number names one or the other, never both.
#include <algorithm>
#include <tuple>

#include "platform/gdi/gdi.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/tty_and_pane_text.h"
#include "platform/token_manager/token_manager.h"

namespace kandor {
namespace {

bool is_window(WidgetKind kind) { return kind == WidgetKind::panel || kind == WidgetKind::main_window; }


// Removes a widget and everything below it, children first. It does not take the number out of the
// parent's `children` or the window list; `UI_destroy_widget` does that for the top of the
// subtree, and the lists further down vanish with their records.
void forget(int32_t widget) {
    ToolkitState& state = toolkit_state();
    const auto found = state.widgets.find(widget);
    if (found == state.widgets.end()) return;
    // Walks a copy, so that the loop does not depend on the list while the subtree is taken apart.
    for (const int32_t child : std::vector<int32_t>(found->second.children)) forget(child);
    // A canvas's window goes with it.
    if (found->second.kind == WidgetKind::canvas) kandor_destroy_canvas(UI_get_int(widget, '?'));
    // The token and record go last, because the canvas's window number above is read through the
    // record.
    token_manager::TM_delete_token(0, 0, widget);
    state.widgets.erase(widget);
}

// The client area of a main window: below its menu bar, above its status bar.
std::pair<int32_t, int32_t> client_size(const Widget& window) {
    if (window.kind != WidgetKind::main_window) return {window.rect.width, window.rect.height};
    // Both bars are taken off whether or not the window has them, and a window lower than the two
    // together has a client height of 0.
    return {window.rect.width, std::max(0, window.rect.height - 2 * kBarHeight)};
}

}  // namespace

// Built on first use and shared by all the calls here. `kandor_reset` assigns over it in place, so
// a reference to it stays good, while pointers to widgets in it do not.
ToolkitState& toolkit_state() {
    static ToolkitState state;
    return state;
}

// Number 0 stands for no widget, so a setter called with it does nothing and reports nothing.
void report_unknown_widget(int32_t widget, std::string_view call) {
    if (widget != 0) kandor_report_error(widget, "BadWidget", call, "no such widget", 2);
}

// The pointer leads into the table itself: changes through it are lasting, and it must not be used
// once the widget is destroyed or the toolkit reset.
Widget* find_widget(int32_t widget) {
    ToolkitState& state = toolkit_state();
    const auto found = state.widgets.find(widget);
    return found != state.widgets.end() ? &found->second : nullptr;
}

// These names go into the text of `kandor_dump`, so changing one changes what its readers must
// match.
std::string_view widget_kind_name(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::panel: return "Panel";
        case WidgetKind::main_window: return "MainWindow";
        case WidgetKind::status_bar: return "StatusBar";
        case WidgetKind::menu_bar: return "MenuBar";
        case WidgetKind::dialog_bar: return "DialogBar";
        case WidgetKind::frame: return "Frame";
        case WidgetKind::label: return "Label";
        case WidgetKind::button: return "Button";
        case WidgetKind::pixmap_button: return "PixmapButton";
        case WidgetKind::toggle: return "Toggle";
        case WidgetKind::text_field: return "Text";
        case WidgetKind::option: return "Option";
        case WidgetKind::list: return "List";
        case WidgetKind::text_pane: return "TextPane";
        case WidgetKind::tty: return "TTY";
        case WidgetKind::radio_group: return "RadioGroup";
        case WidgetKind::framed_radio_group: return "FramedRadioGroup";
        case WidgetKind::radio_button: return "RadioButton";
        case WidgetKind::slider: return "Slider";
        case WidgetKind::canvas: return "Canvas";
        case WidgetKind::scroll_bar: return "ScrollBar";
        case WidgetKind::option_item: return "OptionItem";
        case WidgetKind::popup: return "Popup";
        case WidgetKind::pulldown: return "Pulldown";
        case WidgetKind::pull_right: return "PullRight";
        case WidgetKind::menu_item: return "MenuItem";
        case WidgetKind::toggle_item: return "ToggleItem";
        case WidgetKind::separator: return "Separator";
    }
    return "Unknown";
}

// Returns 0 when the parent is unknown, which is reported, or when no token can be had, which is
// not reported here. Both are checked before anything is recorded, so a failed call leaves the
// table as it was.
int32_t UI_create_widget(WidgetKind kind, int32_t parent, int32_t client_data, std::string_view name,
                         std::string_view text, const WidgetRect& rect) {
    ToolkitState& state = toolkit_state();
    Widget* owner = nullptr;
    if (parent != 0) {
        owner = find_widget(parent);
        if (owner == nullptr) {
            report_unknown_widget(parent, "create");
            return 0;
        }
    }
    int32_t widget = 0;
    // The record of a widget's token is the table itself: only the canvas
    // windows' records are windows.
    if (token_manager::TM_create_token(0, 0, &state, widget) == 0) return 0;
    // Counts widgets made, not widgets alive: destroying one does not lower it.
    ++state.created;
    Widget& made = state.widgets[widget];
    made.kind = kind;
    made.name = std::string(name);
    made.parent = parent;
    made.client_data = client_data;
    made.rect = rect;
    // Panels and main windows start hidden until `kMapped` is set; other kinds start mapped and so
    // appear along with the window that holds them.
    made.mapped = !is_window(kind);
    made.text = std::string(text);
    if (owner != nullptr) {
        // `owner` was found before the new record went in, so the table has to keep records at
        // their addresses as it grows. The order of this list is also the order of drawing and
        // dumping, later children on top.
        owner->children.push_back(widget);
    } else {
        state.windows.push_back(widget);
    }
    return widget;
}

// An unknown number is ignored without a report, so a child may be destroyed again after its
// parent has taken it along.
void UI_destroy_widget(int32_t widget) {
    ToolkitState& state = toolkit_state();
    Widget* gone = find_widget(widget);
    if (gone == nullptr) return;
    // The parent is sure to be found: a widget is created only under an existing one, and goes
    // when that one goes.
    std::vector<int32_t>& siblings = gone->parent != 0 ? find_widget(gone->parent)->children : state.windows;
    // Unlinked before `forget`, while the record that names the parent still exists.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), widget), siblings.end());
    forget(widget);
}

bool UI_widget_exists(int32_t widget) { return find_widget(widget) != nullptr; }

// An unknown widget gives the kind whose value is zero; `UI_widget_exists` tells the two cases
// apart.
WidgetKind UI_get_kind(int32_t widget) {
    const Widget* w = find_widget(widget);
    return w != nullptr ? w->kind : WidgetKind{};
}

// 0 means either a top-level widget or an unknown one.
int32_t UI_get_parent(int32_t widget) {
    const Widget* w = find_widget(widget);
    return w != nullptr ? w->parent : 0;
}

int32_t UI_get_client_data(int32_t widget) {
    const Widget* w = find_widget(widget);
    return w != nullptr ? w->client_data : 0;
}

std::string UI_get_name(int32_t widget) {
    const Widget* w = find_widget(widget);
    return w != nullptr ? w->name : std::string();
}

WidgetRect UI_get_rect(int32_t widget) {
    const Widget* w = find_widget(widget);
    return w != nullptr ? w->rect : WidgetRect{};
}

// Changes the record only; a canvas's own window is resized by `UI_set_int_pair` with a size code.
void UI_set_rect(int32_t widget, const WidgetRect& rect) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "set_rect");
        return;
    }
    w->rect = rect;
}

// Widget 0 lists the top-level widgets. The result is a copy, so a caller may destroy widgets
// while going through it.
std::vector<int32_t> UI_get_children(int32_t widget) {
    if (widget == 0) return toolkit_state().windows;
    const Widget* w = find_widget(widget);
    return w != nullptr ? w->children : std::vector<int32_t>{};
}

void UI_set_int(int32_t widget, int32_t code, int32_t value) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "set_int");
        return;
    }
    // These four codes live in fields of the record, not in `integers`, so `UI_get_int` needs the
    // same cases. Any nonzero flag reads back as 1.
    switch (code) {
        case property::kWidth: w->rect.width = value; return;
        case property::kHeight: w->rect.height = value; return;
        case property::kSensitive: w->sensitive = value != 0; return;
        case property::kMapped: w->mapped = value != 0; return;
        default: w->integers[code] = value;
    }
}

int32_t UI_get_int(int32_t widget, int32_t code) {
    const Widget* w = find_widget(widget);
    if (w == nullptr) return 0;
    switch (code) {
        case property::kWidth: return w->rect.width;
        case property::kHeight: return w->rect.height;
        case property::kSensitive: return w->sensitive ? 1 : 0;
        case property::kMapped: return w->mapped ? 1 : 0;
        default: {
            const auto found = w->integers.find(code);
            return found != w->integers.end() ? found->second : 0;
        }
    }
}

void UI_set_int_pair(int32_t widget, int32_t code, int32_t first, int32_t second) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "set_int_pair");
        return;
    }
    // The position codes share one corner and the size codes one extent, so setting through one
    // code changes what the others read.
    switch (code) {
        case property::kPosition:
        case property::kWindowPosition:
        case property::kDocumentPosition:
            w->rect.x = first;
            w->rect.y = second;
            return;
        case property::kSize:
        case property::kDocumentSize:
            w->rect.width = first;
            w->rect.height = second;
            if (const auto window = w->integers.find(property::kCanvasWindow); window != w->integers.end()) {
                if (gdi::HWND own = kandor_canvas_window(window->second)) {
                    // The canvas's window is kept at least 1 by 1 while the record holds the size
                    // as given: 0 by 50 makes a window of 1 by 50.
                    gdi::resize_window(own, std::max(first, 1), std::max(second, 1));
                }
            }
            return;
        default: w->pairs[code] = {first, second};
    }
}

void UI_get_int_pair(int32_t widget, int32_t code, int32_t& first, int32_t& second) {
    // Cleared first, so an unknown widget or a pair never set reads as 0, 0.
    first = 0;
    second = 0;
    const Widget* w = find_widget(widget);
    if (w == nullptr) return;
    switch (code) {
        case property::kPosition:
        case property::kWindowPosition:
        case property::kDocumentPosition:
            first = w->rect.x;
            second = w->rect.y;
            return;
        case property::kSize:
        case property::kDocumentSize:
            first = w->rect.width;
            second = w->rect.height;
            return;
        // Worked out from the rectangle on each read, so it follows every resize.
        case property::kClientSize: std::tie(first, second) = client_size(*w); return;
        default: {
            const auto found = w->pairs.find(code);
            if (found != w->pairs.end()) std::tie(first, second) = found->second;
        }
    }
}

void UI_set_real(int32_t widget, int32_t code, double value) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "set_real");
        return;
    }
    w->reals[code] = value;
}

double UI_get_real(int32_t widget, int32_t code) {
    const Widget* w = find_widget(widget);
    if (w == nullptr) return 0.0;
    const auto found = w->reals.find(code);
    return found != w->reals.end() ? found->second : 0.0;
}

// Returns 1 when the text was taken, and 0 for an unknown widget or a picture that cannot be read.
int32_t UI_set_char(int32_t widget, int32_t code, std::string_view text) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "set_char");
        return 0;
    }
    // Caught before the general cases: an appended line joins the kept lines and is not stored as
    // a property.
    if (w->kind == WidgetKind::tty && code == kTtyAppendLine) {
        append_tty_line(*w, text);
        return 1;
    }
    if (w->kind == WidgetKind::tty && code == property::kValue) {
        // Cut to the input length in force now; a length set later does not shorten text already
        // stored.
        w->texts[code] = tty_input(*w, text);
        return 1;
    }
    switch (code) {
        // Both codes write the one text of the widget, so the later call wins.
        case property::kIconTitle:
        case property::kLabel: w->text = std::string(text); return 1;
        case property::kPixmap:
        case property::kSecondPixmap:
        case property::kThirdPixmap: {
            gdi::Raster picture;
            // Read into a local first, so a failed read leaves the old picture, size and file name
            // in place.
            if (!kandor_read_png(std::string(text), picture)) return 0;
            // Only the first picture's pixels are kept, and they size a pixmap button. For the
            // second and third the read just proves the file good before its name is stored.
            if (code == property::kPixmap) {
                if (w->kind == WidgetKind::pixmap_button) {
                    w->rect.width = picture.width + kPixmapExtra;
                    w->rect.height = picture.height + kPixmapExtra;
                }
                w->pixmap = std::move(picture);
            }
            w->texts[code] = std::string(text);
            return 1;
        }
        default: w->texts[code] = std::string(text); return 1;
    }
}

std::string UI_get_char(int32_t widget, int32_t code) {
    const Widget* w = find_widget(widget);
    if (w == nullptr) return {};
    if (code == property::kLabel || code == property::kIconTitle) return w->text;
    const auto found = w->texts.find(code);
    return found != w->texts.end() ? found->second : std::string();
}

void UI_add_item(int32_t widget, std::string_view text) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "add_item");
        return;
    }
    w->items.emplace_back(text);
}

void UI_clear_items(int32_t widget) {
    Widget* w = find_widget(widget);
    if (w != nullptr) w->items.clear();
}

std::vector<std::string> UI_get_items(int32_t widget) {
    const Widget* w = find_widget(widget);
    return w != nullptr ? w->items : std::vector<std::string>{};
}

void UI_set_error_handler(ErrorHandler handler) { toolkit_state().error_handler = handler; }

// Without a handler the error is dropped.
void kandor_report_error(int32_t widget, std::string_view type, std::string_view call, std::string_view text,
                         int severity) {
    const ErrorHandler handler = toolkit_state().error_handler;
    if (handler == nullptr) return;
    // A view need not end in a null character, so the handler gets copies. They last only for the
    // call, and a handler that keeps the text must copy it.
    const std::string type_text(type);
    const std::string call_text(call);
    const std::string message(text);
    handler(widget, type_text.c_str(), call_text.c_str(), message.c_str(), severity);
}

void kandor_reset() {
    ToolkitState& state = toolkit_state();
    // Goes through `UI_destroy_widget` so that tokens and canvas windows are released too, which
    // assigning a fresh state alone would not do. The copy is needed because each call erases from
    // `state.windows`.
    for (const int32_t window : std::vector<int32_t>(state.windows)) UI_destroy_widget(window);
    // This also drops the error handler, which has to be set again after a reset.
    state = ToolkitState{};
    CTRSET();
}

}  // namespace kandor
