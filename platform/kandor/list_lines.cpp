#include "platform/kandor/list_lines.h"

#include <string_view>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/tag_layout.h"

namespace kandor {
namespace {

std::string_view shown_item(const Widget& option) {
    const auto value = option.integers.find(property::kValue);
    const std::size_t item = value != option.integers.end() && value->second > 0 ? static_cast<std::size_t>(value->second) : 0;
    return item < option.items.size() ? std::string_view(option.items[item]) : std::string_view();
}

}  // namespace

bool picks_several(const Widget& list) {
    const auto policy = list.integers.find(kPolicyProperty);
    return policy != list.integers.end() && policy->second == kMultiplePolicy;
}

int32_t list_lines_top(const Widget& list) {
    return tag_place(list).box.y + 2 + (list.texts.contains(property::kHeadings) ? kCharacterHeight : 0);
}

int32_t list_line_at(const Widget& list, int32_t y) {
    const int32_t top = list_lines_top(list);
    if (y < top) return -1;
    const int32_t line = (y - top) / kCharacterHeight;
    // Only whole lines are drawn.
    if (static_cast<std::size_t>(line) >= list.items.size() || top + (line + 1) * kCharacterHeight > list.rect.height) {
        return -1;
    }
    return line;
}

bool line_selected(const Widget& list, int32_t item) {
    const auto found = list.item_integers.find({item, property::kValue});
    return found != list.item_integers.end() && found->second == 1;
}

std::string list_lines_dump(const Widget& w, int32_t depth) {
    const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
    std::string text;
    if (w.kind == WidgetKind::option) {
        if (!w.items.empty()) text += indent + "shows \"" + std::string(shown_item(w)) + "\"\n";
        return text;
    }
    if (w.kind != WidgetKind::list) return text;
    if (const auto headings = w.texts.find(property::kHeadings); headings != w.texts.end()) {
        text += indent + "headings \"" + headings->second + "\"\n";
    }
    for (std::size_t i = 0; i < w.items.size(); ++i) {
        const auto item = static_cast<int32_t>(i);
        text += indent + "line " + std::to_string(i + 1) + (line_selected(w, item) ? " selected" : "") + " \"" +
                w.items[i] + "\"\n";
    }
    return text;
}

std::string option_shown_item(const Widget& option) { return std::string(shown_item(option)); }

std::string option_shown_text(const Widget& option) {
    const std::string_view item = shown_item(option);
    if (option.text.empty()) return std::string(item);
    return item.empty() ? option.text : option.text + " " + std::string(item);
}

}  // namespace kandor
