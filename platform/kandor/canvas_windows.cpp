// A canvas window's toolkit token is its window's token in table 0, which is
// where the canvas driver looks its window up.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/token_manager/token_manager.h"

namespace kandor {

void kandor_create_canvas(int32_t width, int32_t height, int32_t& token) {
    token = 0;
    gdi::HWND window = gdi::create_window(width, height);
    if (token_manager::TM_create_token(0, 0, window, token) == 0) {
        gdi::destroy_window(window);
        token = 0;
    }
}

gdi::HWND kandor_canvas_window(int32_t token) {
    // Widgets share the token table; theirs are not windows.
    if (UI_widget_exists(token)) return nullptr;
    void* record = nullptr;
    if (token_manager::TM_get_pointer(0, 0, token, record) == 0) return nullptr;
    return static_cast<gdi::HWND>(record);
}

bool kandor_show_picture(int32_t token, const gdi::Raster& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const gdi::HWND window = kandor_canvas_window(token);
    if (window == nullptr) return false;
    return gdi::copy_into_window(window, picture, gdi::Rect{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1,
                                                           std::max(y0, y1) + 1});
}

bool kandor_show_colours(int32_t token, std::span<const uint32_t> colours, int32_t width, int32_t height, int32_t x0,
                         int32_t y0, int32_t x1, int32_t y1) {
    const gdi::HWND window = kandor_canvas_window(token);
    if (window == nullptr) return false;
    return gdi::copy_colours_into_window(window, colours, width, height,
                                         gdi::Rect{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1,
                                                   std::max(y0, y1) + 1});
}

uint64_t kandor_canvas_writes(int32_t token) {
    const gdi::HWND window = kandor_canvas_window(token);
    return window == nullptr ? 0 : gdi::window_writes(window);
}

void kandor_destroy_canvas(int32_t token) {
    gdi::HWND window = kandor_canvas_window(token);
    if (window == nullptr) return;
    token_manager::TM_delete_token(0, 0, token);
    gdi::destroy_window(window);
}

}  // namespace kandor
