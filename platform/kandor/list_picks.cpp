#include "platform/kandor/list_picks.h"

#include <utility>

#include "platform/kandor/event_queue.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/list_lines.h"
#include "platform/kandor/toolkit_state.h"

namespace kandor {
namespace {

constexpr int32_t kSelect = 4;
constexpr int32_t kUnselect = 5;

void pick_line(const Widget& list, int32_t widget, int32_t line) {
    const bool off = picks_several(list) && line_selected(list, line);
    EventDetails details;
    details.integer = line;
    QueuedEvent event;
    event.target = widget;
    event.code = off ? kUnselect : kSelect;
    event.details = details;
    event.prepare = [widget, line, off] { UISTLI(widget, line, property::kValue, off ? 0 : 1); };
    toolkit_state().queue.push_back(std::move(event));
}

}  // namespace

void kandor_queue_pick(int32_t widget, int32_t item) {
    const Widget* w = find_widget(widget);
    if (w == nullptr || item < 1) return;
    if (w->kind == WidgetKind::list) {
        if (static_cast<std::size_t>(item) <= w->items.size()) pick_line(*w, widget, item - 1);
        return;
    }
    // An option's item or a radio group's button, chosen as a click does.
    const bool group = w->kind == WidgetKind::radio_group || w->kind == WidgetKind::framed_radio_group;
    if ((w->kind != WidgetKind::option && !group) || static_cast<std::size_t>(item) > w->children.size()) return;
    const int32_t chosen = w->children[static_cast<std::size_t>(item - 1)];
    QueuedEvent event;
    event.target = chosen;
    event.code = kSelect;
    event.prepare = [widget, item] { UI_set_int(widget, property::kValue, item - 1); };
    toolkit_state().queue.push_back(std::move(event));
}

}  // namespace kandor
