// The toolkit calls of the graphics layer: popups built item by item,
// widget callbacks, pointer motion, repair regions, the document window and
// error tooltips.
#include <algorithm>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/toolkit_state.h"

namespace kandor {
namespace {

int32_t with_handle(int32_t item, void* handle) {
    if (Widget* w = find_widget(item)) w->handle = handle;
    return item;
}

}  // namespace

int32_t UI_create_popup(int32_t owner, std::string_view name, int32_t /*zero*/) { return UICRPP(owner, 0, name); }

int32_t UI_add_menu_item(int32_t menu, void* handle, int32_t /*zero*/, std::string_view label) {
    return with_handle(UIAMNI(menu, 0, label, label), handle);
}

int32_t UI_add_menu_toggle(int32_t menu, void* handle, int32_t /*zero*/, std::string_view label) {
    return with_handle(UIAMNT(menu, 0, label, label, 0), handle);
}

int32_t UI_add_menu_separator(int32_t menu) { return UIAMNS(menu, ""); }

int32_t UI_add_pullright(int32_t menu, std::string_view label) { return UIAPLR(menu, 0, label, label); }

void UI_clear_menu(int32_t menu) { UICLMN(menu); }

void UI_show_popup(int32_t menu) {
    UISHPP(menu);
    if (UI_get_kind(menu) == WidgetKind::popup) toolkit_state().shown_popup = menu;
}

int32_t kandor_shown_popup() {
    const int32_t popup = toolkit_state().shown_popup;
    return UI_widget_exists(popup) && UI_get_int(popup, property::kMapped) != 0 ? popup : 0;
}

void UI_set_callback(int32_t widget, int32_t reason, WidgetCallback function) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "UI_set_callback");
        return;
    }
    if (function == nullptr) {
        w->callbacks.erase(reason);
    } else {
        w->callbacks[reason] = function;
    }
}

void UI_set_callback_and_handle(int32_t widget, void* handle, WidgetCallback function) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "UI_set_callback_and_handle");
        return;
    }
    w->handle = handle;
    w->callback = function;
}

void UI_set_pointer_motion_events(int32_t on) { toolkit_state().pointer_motion_events = on != 0; }
bool kandor_pointer_motion_events() { return toolkit_state().pointer_motion_events; }

int32_t UI_get_region(int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
    const std::optional<WidgetRect>& region = toolkit_state().expose_region;
    if (!region) {
        x = y = width = height = 0;
        return 0;
    }
    x = region->x;
    y = region->y;
    width = region->width + 1;
    height = region->height + 1;
    return 1;
}

int32_t UI_get_most_recent_mdi_child() {
    const std::vector<int32_t>& windows = toolkit_state().windows;
    // Form windows are document windows only inside an application's main window.
    const bool main_window = std::any_of(windows.begin(), windows.end(), [](int32_t window) {
        return UI_get_kind(window) == WidgetKind::main_window;
    });
    if (!main_window) return 0;
    const auto found = std::find_if(windows.rbegin(), windows.rend(), [](int32_t window) {
        return UI_get_kind(window) == WidgetKind::panel && UI_get_int(window, property::kMapped) != 0;
    });
    return found != windows.rend() ? *found : 0;
}

void UI_move_error_tooltip(int32_t widget, int32_t x, int32_t y) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "UI_move_error_tooltip");
        return;
    }
    w->error_tooltip_at = std::pair{x, y};
}

void UI_show_error_tooltip(int32_t widget, int32_t on) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "UI_show_error_tooltip");
        return;
    }
    w->error_tooltip_shown = on != 0;
}

}  // namespace kandor
