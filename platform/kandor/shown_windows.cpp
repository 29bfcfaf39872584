// The snapshots keep a form's drawing and its views' pictures apart (each
// view is written beside the form); a screen shows them together.
#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/widget_drawing.h"

namespace kandor {
namespace {

void paste_picture(const gdi::Raster& picture, int32_t x, int32_t y, int32_t width, int32_t height, gdi::Raster& into) {
    const int32_t left = std::max(x, 0);
    const int32_t top = std::max(y, 0);
    const int32_t right = std::min({x + width, x + picture.width, into.width});
    const int32_t bottom = std::min({y + height, y + picture.height, into.height});
    if (left >= right) return;
    for (int32_t row = top; row < bottom; ++row) {
        const auto from = (static_cast<std::size_t>(row - y) * static_cast<std::size_t>(picture.width) +
                           static_cast<std::size_t>(left - x)) * 3;
        const auto to = (static_cast<std::size_t>(row) * static_cast<std::size_t>(into.width) +
                         static_cast<std::size_t>(left)) * 3;
        std::memcpy(into.rgb.data() + to, picture.rgb.data() + from, static_cast<std::size_t>(right - left) * 3);
    }
}

// Walks the mapped widgets as the drawing does, each at its place in the
// window; an option's items are not widgets shown.
void paste_canvases(const Widget& w, int32_t x, int32_t y, gdi::Raster& into) {
    if (w.kind == WidgetKind::canvas) {
        const auto token = w.integers.find(property::kCanvasWindow);
        const gdi::Raster* picture =
            token == w.integers.end() ? nullptr : gdi::window_raster(kandor_canvas_window(token->second));
        if (picture != nullptr) paste_picture(*picture, x, y, w.rect.width, w.rect.height, into);
    }
    if (w.kind == WidgetKind::option) return;
    for (const int32_t child : w.children) {
        const Widget* inside = find_widget(child);
        if (inside != nullptr && inside->mapped) paste_canvases(*inside, x + inside->rect.x, y + inside->rect.y, into);
    }
}

}  // namespace

gdi::Raster draw_window_as_shown(int32_t window) {
    gdi::Raster raster = draw_window(window);
    const Widget* w = find_widget(window);
    if (w != nullptr && raster.width > 0 && raster.height > 0) paste_canvases(*w, 0, 0, raster);
    return raster;
}

}  // namespace kandor
