// The widget tree as text, for tests and the debug command.
#include <algorithm>
#include <string>

#include "platform/kandor/list_lines.h"
#include "platform/kandor/tag_layout.h"
#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/tty_and_pane_text.h"

namespace kandor {
namespace {

std::string text_property(const Widget& w, int32_t code) {
    const auto found = w.texts.find(code);
    return found != w.texts.end() ? found->second : std::string();
}

// What the graphics layer sets on a widget, once it has set it: the cursor
// style, the tooltip and the error tooltip with its place.
std::string graphics_properties(const Widget& w) {
    std::string text;
    if (const auto cursor = w.integers.find(property::kCursor); cursor != w.integers.end() && cursor->second != 0) {
        text += " cursor=" + std::to_string(cursor->second);
    }
    if (const std::string tip = text_property(w, property::kTooltip); !tip.empty()) text += " tooltip=\"" + tip + "\"";
    if (w.error_tooltip_shown) {
        text += " error_tooltip=\"" + text_property(w, property::kErrorTooltip) + "\"";
        if (w.error_tooltip_at) {
            text += " at " + std::to_string(w.error_tooltip_at->first) + "," + std::to_string(w.error_tooltip_at->second);
        }
    }
    return text;
}

void dump_widget(int32_t widget, int32_t depth, std::string& text) {
    const Widget* w = find_widget(widget);
    if (w == nullptr) return;
    text.append(static_cast<std::size_t>(2 * depth), ' ');
    text += widget_kind_name(w->kind);
    text += " \"" + w->name + "\" client=" + std::to_string(w->client_data);
    text += " x=" + std::to_string(w->rect.x) + " y=" + std::to_string(w->rect.y);
    text += " w=" + std::to_string(w->rect.width) + " h=" + std::to_string(w->rect.height);
    text += w->mapped ? " mapped=1" : " mapped=0";
    text += w->sensitive ? " sensitive=1" : " sensitive=0";
    text += " text=\"" + w->text + "\"";
    // A tag apart from its box: both, where the x and y above count from.
    if (const TagPlace place = tag_place(*w); place.apart) {
        const auto rect = [&](const WidgetRect& r) {
            return std::to_string(w->rect.x + r.x) + "," + std::to_string(w->rect.y + r.y) + "," +
                   std::to_string(r.width) + "," + std::to_string(r.height);
        };
        text += " tag=" + rect(place.tag) + " box=" + rect(place.box);
    }
    text += graphics_properties(*w) + "\n";
    for (const int32_t child : w->children) dump_widget(child, depth + 1, text);
    dump_text(*w, depth + 1, text);
    text += list_lines_dump(*w, depth + 1);
}

// The last alert shown: a dialog gone by the time anyone dumps, kept so that
// what it told the user can still be read.
void dump_alert(const AlertRecord& alert, std::string& text) {
    text += "Alert \"" + alert.name + "\" kind=" + std::to_string(alert.kind);
    text += " x=" + std::to_string(alert.x) + " y=" + std::to_string(alert.y);
    text += " title=\"" + alert.title + "\" buttons=\"" + alert.first + "\",\"" + alert.second + "\"";
    if (!alert.cancel.empty()) text += " cancel=\"" + alert.cancel + "\"";
    text += " answer=" + std::to_string(alert.answer) + "\n";
    std::size_t from = 0;
    while (from <= alert.message.size()) {
        const std::size_t end = std::min(alert.message.find('\n', from), alert.message.size());
        text += "  line \"" + alert.message.substr(from, end - from) + "\"\n";
        from = end + 1;
    }
}

}  // namespace

std::string kandor_dump(int32_t widget) {
    std::string text;
    if (widget != 0) {
        dump_widget(widget, 0, text);
        return text;
    }
    for (const int32_t window : toolkit_state().windows) dump_widget(window, 0, text);
    if (const AlertRecord* alert = kandor_last_alert()) dump_alert(*alert, text);
    return text;
}

}  // namespace kandor
