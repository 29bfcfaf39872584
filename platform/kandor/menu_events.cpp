// The events of a user's work with menus: a pulldown or pull-right opened, a
// menu entry chosen (a toggle entry switched), and the popup button pressed
// over a widget. The open menus and the popup close once an entry is chosen.
#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_state.h"

namespace kandor {
namespace {

constexpr int32_t kOpenPulldown = 18;
constexpr int32_t kOpenPullRight = 19;
constexpr int32_t kChosen = 4;
constexpr int32_t kUnchosen = 5;
constexpr int32_t kPopupFinished = 20;
constexpr int32_t kPopupPress = 24;
constexpr int32_t kPopupButtonSubtype = 2'097'152;

void close_menus_above(int32_t entry) {
    for (int32_t up = UI_get_parent(entry); up != 0; up = UI_get_parent(up)) {
        const WidgetKind kind = UI_get_kind(up);
        if (kind == WidgetKind::pulldown || kind == WidgetKind::pull_right) UI_set_int(up, kMenuOpen, 0);
        if (kind == WidgetKind::popup) UI_set_int(up, property::kMapped, 0);
    }
}

int32_t popup_above(int32_t entry) {
    for (int32_t up = UI_get_parent(entry); up != 0; up = UI_get_parent(up)) {
        if (UI_get_kind(up) == WidgetKind::popup) return up;
    }
    return 0;
}

}  // namespace

void kandor_queue_menu_open(int32_t entry) {
    const WidgetKind kind = UI_get_kind(entry);
    if (kind != WidgetKind::pulldown && kind != WidgetKind::pull_right) return;
    QueuedEvent event{entry, false, kind == WidgetKind::pulldown ? kOpenPulldown : kOpenPullRight, {}, {}, {}};
    event.prepare = [entry] {
        // One menu of a row is open at a time.
        for (const int32_t sibling : UI_get_children(UI_get_parent(entry))) UI_set_int(sibling, kMenuOpen, 0);
        UI_set_int(entry, kMenuOpen, 1);
    };
    toolkit_state().queue.push_back(std::move(event));
}

void kandor_queue_menu_select(int32_t entry) {
    const WidgetKind kind = UI_get_kind(entry);
    if (kind == WidgetKind::pulldown || kind == WidgetKind::pull_right) return kandor_queue_menu_open(entry);
    if (kind != WidgetKind::menu_item && kind != WidgetKind::toggle_item) return;
    const bool switched_on = kind == WidgetKind::toggle_item && UI_get_int(entry, property::kValue) == 0;
    const int32_t code = kind == WidgetKind::toggle_item && !switched_on ? kUnchosen : kChosen;
    QueuedEvent event{entry, false, code, {}, {}, {}};
    if (kind == WidgetKind::toggle_item) {
        event.prepare = [entry, switched_on] { UI_set_int(entry, property::kValue, switched_on ? 1 : 0); };
    }
    event.finish = [entry] { close_menus_above(entry); };
    const int32_t popup = popup_above(entry);
    toolkit_state().queue.push_back(std::move(event));
    if (popup != 0) kandor_queue_event(popup, kPopupFinished);
}

void kandor_queue_popup_press(int32_t widget, int32_t x, int32_t y) {
    EventDetails details;
    details.subtype = kPopupButtonSubtype;
    details.x = x;
    details.y = y;
    kandor_queue_event(widget, kPopupPress, details);
}

}  // namespace kandor
