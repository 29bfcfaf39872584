/*
 * Finds what lies under a point of a window by walking the widget table afresh on each call, with
 * no state kept in between. Rectangles are relative to the parent, so the walks add corners on the
 * way down or subtract them from the point. Menus have a search of their own, menu_entry_at, which
 * has to be asked before widget_at because menus lie on top. The answer of widget_at, already in
 * the widget's own pixels, is what pick_at expects.
 */
#include "platform/kandor/window_backend/pointing.h"

#include <algorithm>
#include <vector>

#include "platform/kandor/list_lines.h"
#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/widgets.h"

namespace kandor {
namespace {

bool mapped(int32_t widget) { return UI_get_int(widget, property::kMapped) != 0; }

// Menus and popups are drawn by rules of their own and take no pointer here.
bool pointable(int32_t widget) {
    // A kind listed here hides its children from widget_at too, as the search does not enter it.
    switch (UI_get_kind(widget)) {
        case WidgetKind::popup:
        case WidgetKind::pulldown:
        case WidgetKind::pull_right:
        case WidgetKind::menu_item:
        case WidgetKind::toggle_item:
        case WidgetKind::separator:
        case WidgetKind::option_item: return false;
        default: return true;
    }
}

bool is_menu_entry(WidgetKind kind) {
    return kind == WidgetKind::menu_item || kind == WidgetKind::toggle_item || kind == WidgetKind::pull_right ||
           kind == WidgetKind::separator;
}

bool inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height) {
    return x >= left && y >= top && x < left + width && y < top + height;
}

// The entry at (x, y) of the holder's column whose corner is at (left, top),
// as the window draws it: every entry as wide as the widest, an open
// pull-right's column over it.
int32_t column_entry_at(int32_t holder, int32_t left, int32_t top, int32_t x, int32_t y) {
    std::vector<int32_t> entries;
    int32_t width = 0;
    for (const int32_t child : UI_get_children(holder)) {
        if (!mapped(child) || !is_menu_entry(UI_get_kind(child))) continue;
        entries.push_back(child);
        width = std::max(width, UI_get_rect(child).width);
    }
    // Open pull-rights are searched before this column's own entries. Their entries count from the
    // pull-right's corner: with this column at (10, 20) and the pull-right at (0, 16) in it, from
    // (10, 36).
    for (const int32_t entry : entries) {
        if (UI_get_kind(entry) != WidgetKind::pull_right || UI_get_int(entry, kMenuOpen) != 1) continue;
        const WidgetRect area = UI_get_rect(entry);
        if (const int32_t found = column_entry_at(entry, left + area.x, top + area.y, x, y)) return found;
    }
    for (const int32_t entry : entries) {
        const WidgetRect area = UI_get_rect(entry);
        if (!inside(x, y, left + area.x, top + area.y, width, area.height)) continue;
        return UI_get_kind(entry) == WidgetKind::separator ? 0 : entry;
    }
    return 0;
}

// Each mapped widget under the one with its corner in the window.
struct Placed {
    int32_t widget;
    int32_t left;
    int32_t top;
};
// Walks with a stack and adds each child's offset to its parent's corner: a child at (8, 4) in a
// panel at (100, 50) is placed at (108, 54). An unmapped child is left out with all below it, and
// so is the window itself.
std::vector<Placed> placed_under(int32_t window) {
    std::vector<Placed> placed;
    std::vector<Placed> pending{{window, 0, 0}};
    while (!pending.empty()) {
        const Placed at = pending.back();
        pending.pop_back();
        for (const int32_t child : UI_get_children(at.widget)) {
            if (!mapped(child)) continue;
            const WidgetRect area = UI_get_rect(child);
            placed.push_back({child, at.left + area.x, at.top + area.y});
            pending.push_back(placed.back());
        }
    }
    return placed;
}

}  // namespace

int32_t menu_entry_at(int32_t window, int32_t x, int32_t y) {
    const std::vector<Placed> placed = placed_under(window);
    // Open menus first: they are drawn over the rest.
    for (const Placed& at : placed) {
        const WidgetKind kind = UI_get_kind(at.widget);
        // A popup counts as open merely by being mapped, as placed_under gives no others. A
        // pulldown needs its open flag and a menu bar as parent; pull-rights are reached through
        // the column that holds them.
        const bool open = kind == WidgetKind::popup ||
                          (kind == WidgetKind::pulldown && UI_get_int(at.widget, kMenuOpen) == 1 &&
                           UI_get_kind(UI_get_parent(at.widget)) == WidgetKind::menu_bar);
        if (!open) continue;
        if (const int32_t found = column_entry_at(at.widget, at.left, at.top, x, y)) return found;
    }
    for (const Placed& at : placed) {
        if (UI_get_kind(at.widget) != WidgetKind::pulldown || UI_get_kind(UI_get_parent(at.widget)) != WidgetKind::menu_bar) {
            continue;
        }
        const WidgetRect area = UI_get_rect(at.widget);
        if (inside(x, y, at.left, at.top, area.width, area.height)) return at.widget;
    }
    return 0;
}

Pick pick_at(const PointedWidget& pointed) {
    const Widget* w = find_widget(pointed.widget);
    if (w == nullptr) return {};
    if (w->kind == WidgetKind::list) {
        const int32_t line = list_line_at(*w, pointed.y);
        // Lines count from 0 and picks from 1; a negative line means that none was hit.
        return line < 0 ? Pick{} : Pick{pointed.widget, line + 1};
    }
    if (w->kind == WidgetKind::option) {
        const auto count = static_cast<int32_t>(w->children.size());
        // An empty option leaves here, before the remainder below would divide by zero. The value
        // counts from 0: of three items, 0 shown picks item 2, and 2 shown wraps round to item 1.
        if (count == 0) return {};
        const int32_t shown = UI_get_int(pointed.widget, property::kValue);
        return {pointed.widget, (shown + 1) % count + 1};
    }
    if (w->kind == WidgetKind::radio_button) {
        const int32_t group = UI_get_parent(pointed.widget);
        const WidgetKind kind = UI_get_kind(group);
        if (kind != WidgetKind::radio_group && kind != WidgetKind::framed_radio_group) return {};
        const std::vector<int32_t> buttons = UI_get_children(group);
        const auto found = std::find(buttons.begin(), buttons.end(), pointed.widget);
        // The pick names the group, not the button, and the place counts all the group's children.
        return {group, static_cast<int32_t>(found - buttons.begin()) + 1};
    }
    return {};
}

PointedWidget widget_at(int32_t window, int32_t x, int32_t y) {
    PointedWidget pointed{0, x, y};
    // The widget whose children are searched next; the name hides the helper function inside()
    // here.
    int32_t inside = window;
    for (bool deeper = true; deeper;) {
        deeper = false;
        // An option shows its chosen item only: nothing inside it is pointed at.
        if (inside != window && UI_get_kind(inside) == WidgetKind::option) break;
        const std::vector<int32_t> children = UI_get_children(inside);
        // Newest first, so that the child drawn last wins an overlap. The first hit is entered at
        // once and its siblings are never tried, even when nothing deeper is hit.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (!mapped(*child) || !pointable(*child)) continue;
            const WidgetRect area = UI_get_rect(*child);
            const int32_t cx = pointed.x - area.x, cy = pointed.y - area.y;
            if (cx < 0 || cy < 0 || cx >= area.width || cy >= area.height) continue;
            pointed = {*child, cx, cy};
            inside = *child;
            deeper = true;
            break;
        }
    }
    return pointed;
}

PointedWidget point_in(int32_t window, int32_t widget, int32_t x, int32_t y) {
    PointedWidget pointed{widget, x, y};
    // Takes off the widget's offset and those of its parents, but not the window's, whose
    // rectangle is a place on the screen.
    for (int32_t up = widget; up != window && UI_widget_exists(up); up = UI_get_parent(up)) {
        const WidgetRect area = UI_get_rect(up);
        pointed.x -= area.x;
        pointed.y -= area.y;
    }
    const WidgetRect area = UI_get_rect(widget);
    // A widget 100 wide turns x = 130 into 99 and x = -5 into 0. The inner maximum keeps the upper
    // bound at 0 for a width of 0, since std::clamp is undefined when its bounds cross.
    pointed.x = std::clamp(pointed.x, 0, std::max(0, area.width - 1));
    pointed.y = std::clamp(pointed.y, 0, std::max(0, area.height - 1));
    return pointed;
}

}  // namespace kandor
