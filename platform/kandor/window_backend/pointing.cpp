#include "platform/kandor/window_backend/pointing.h"

#include <algorithm>
#include <vector>

#include "platform/kandor/widgets.h"

namespace kandor {
namespace {

bool mapped(int32_t widget) { return UI_get_int(widget, property::kMapped) != 0; }

// Menus and popups are drawn by rules of their own and take no pointer here.
bool pointable(int32_t widget) {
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

}  // namespace

PointedWidget widget_at(int32_t window, int32_t x, int32_t y) {
    PointedWidget pointed{0, x, y};
    int32_t inside = window;
    for (bool deeper = true; deeper;) {
        deeper = false;
        // An option shows its chosen item only: nothing inside it is pointed at.
        if (inside != window && UI_get_kind(inside) == WidgetKind::option) break;
        const std::vector<int32_t> children = UI_get_children(inside);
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
    for (int32_t up = widget; up != window && UI_widget_exists(up); up = UI_get_parent(up)) {
        const WidgetRect area = UI_get_rect(up);
        pointed.x -= area.x;
        pointed.y -= area.y;
    }
    const WidgetRect area = UI_get_rect(widget);
    pointed.x = std::clamp(pointed.x, 0, std::max(0, area.width - 1));
    pointed.y = std::clamp(pointed.y, 0, std::max(0, area.height - 1));
    return pointed;
}

}  // namespace kandor
