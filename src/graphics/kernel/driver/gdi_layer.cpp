// Canvases, polylines, fills and the copy to the window.
#include "graphics/kernel/driver/gdi_layer.h"

#include <algorithm>
#include <cmath>

#include "platform/token_manager/token_manager.h"
#include "runtime/console/console.h"

namespace krv {

// Carries out numbered operations on canvases, with the ints and reals bringing arguments in and
// taking results out. GKGDI picks the operation from the op block and passes 21 to 29 on to the
// pen code. The canvases vector owns the records, while the token table only points at them.
// Drawing goes to the selected canvas through the shared dc, so a canvas must be opened and
// selected first. That dc is normally the off-screen bitmap's, which operation 11 copies to the
// window.
void gdi_pen_operation(int32_t operation, std::span<const int32_t> op_block, std::span<int32_t> ints);

namespace {

// A word the caller did not pass reads as 0, and the writers below drop results that have no room,
// so short spans are allowed.
int32_t in_word(std::span<const int32_t> ints, std::size_t i) { return i < ints.size() ? ints[i] : 0; }
float in_real(std::span<const float> reals, std::size_t i) { return i < reals.size() ? reals[i] : 0.0F; }
void out_word(std::span<int32_t> ints, std::size_t i, int32_t value) {
    if (i < ints.size()) ints[i] = value;
}
void out_real(std::span<float> reals, std::size_t i, float value) {
    if (i < reals.size()) reals[i] = value;
}

// Truncation toward zero of x + 0.5, kept inside the int range.
int32_t pixel_of(float value) {
    // Below 2^22 adding the half is exact in single precision.
    constexpr float kExactHalves = 4194304.0F;
    // Halves go up and negatives lean toward zero: 2.5 gives 3, -0.7 gives 0 and -1.7 gives -1. A
    // NaN fails both comparisons and takes the slow path.
    if (value > -kExactHalves && value < kExactHalves) return static_cast<int32_t>(value + 0.5F);
    const double v = std::trunc(static_cast<double>(value) + 0.5);
    // The negated test catches a NaN too. The limits keep the cast defined and leave room for the
    // subtraction from the canvas bottom.
    if (!(v > -1.0e9)) return -1000000000;
    if (v > 1.0e9) return 1000000000;
    return static_cast<int32_t>(v);
}

GdiCanvas* find_canvas(int32_t token) {
    void* record = nullptr;
    // Pens have tokens in the same table, so the record must also be found among the canvases; a
    // pen's token gives null.
    if (token_manager::TM_get_pointer(0, gdi_layer().token_table, token, record) == 0) return nullptr;
    for (const auto& c : gdi_layer().canvases) {
        if (c.get() == record) return c.get();
    }
    return nullptr;
}

gdi::HDC drawing_dc(const GdiCanvas& canvas) {
    // Without a bitmap the window is the only place left to draw.
    if (gdi_layer().direct_drawing != 0 || canvas.bitmap == nullptr) return canvas.window_dc;
    return canvas.memory_dc;
}

void create_layer(std::span<int32_t> ints) {
    GdiLayerState& g = gdi_layer();
    const bool made = token_manager::TM_create_table(0, 1000, g.token_table) != 0;
    g.pen_flags.assign(kGdiFirstPenFlags, 0);
    g.direct_drawing = 0;
    g.pen = nullptr;
    g.pen_token = 0;
    out_word(ints, 0, made ? 1 : 0);
}

// Gives back the GDI handles only; the caller still has to drop the record and its token.
void release_canvas(GdiCanvas& canvas) {
    if (canvas.bitmap != nullptr) gdi::DeleteObject(canvas.bitmap);
    if (canvas.selected_pen != nullptr) gdi::DeleteObject(canvas.selected_pen);
    gdi::DeleteDC(canvas.memory_dc);
    gdi::ReleaseDC(canvas.window, canvas.window_dc);
}

void delete_layer() {
    GdiLayerState& g = gdi_layer();
    token_manager::TM_delete_table(0, g.token_table);
    for (auto& c : g.canvases) release_canvas(*c);
    g.canvases.clear();
    g.pens.clear();
    // These point into the lists just cleared and would dangle.
    g.canvas = nullptr;
    g.pen = nullptr;
    g.pen_token = 0;
    g.dc = nullptr;
}

// On entry ints[0] is the window's token, looked up in table 0 and not in the layer's own; on
// return it is the canvas token, or 0 on failure. ints[1] tells whether the bitmap was made;
// without one the canvas still opens. The reals get the highest device coordinates, 799 and 599
// for a window of 800 by 600.
void open_canvas(std::span<int32_t> ints, std::span<float> reals) {
    GdiLayerState& g = gdi_layer();
    void* record = nullptr;
    if (token_manager::TM_get_pointer(0, 0, in_word(ints, 0), record) == 0) {
        out_word(ints, 0, 0);
        return;
    }
    out_word(ints, 1, 1);
    auto canvas = std::make_unique<GdiCanvas>();
    canvas->window = static_cast<gdi::HWND>(record);
    canvas->window_dc = gdi::GetDC(canvas->window);
    gdi::Rect client;
    gdi::GetClientRect(canvas->window, client);
    canvas->width = client.right;
    canvas->height = client.bottom;
    canvas->memory_dc = gdi::CreateCompatibleDC(canvas->window_dc);
    canvas->bitmap = gdi::CreateCompatibleBitmap(canvas->window_dc, canvas->width, canvas->height);
    if (canvas->bitmap == nullptr) {
        CONOUT("BALDUN GDI error: FAILED TO CREATE BITAMP FOR CANVAS");
        out_word(ints, 1, 0);
    } else {
        gdi::SelectObject(canvas->memory_dc, canvas->bitmap);
    }
    int32_t token = 0;
    if (token_manager::TM_create_token(0, g.token_table, canvas.get(), token) == 0) {
        // Leaving the function frees the record but not its GDI handles, so they are released
        // here.
        release_canvas(*canvas);
        out_word(ints, 0, 0);
        return;
    }
    out_word(ints, 0, token);
    out_real(reals, 0, static_cast<float>(canvas->width - 1));
    out_real(reals, 1, static_cast<float>(canvas->height - 1));
    // Moving the pointer leaves the record at the same address, which the token table holds.
    g.canvases.push_back(std::move(canvas));
}

void close_canvas(int32_t token) {
    GdiLayerState& g = gdi_layer();
    GdiCanvas* canvas = find_canvas(token);
    if (canvas == nullptr) return;
    release_canvas(*canvas);
    token_manager::TM_delete_token(0, g.token_table, token);
    // The current pen is kept, and select_canvas realises it in the next canvas.
    if (g.canvas == canvas) {
        g.canvas = nullptr;
        g.dc = nullptr;
    }
    std::erase_if(g.canvases, [canvas](const auto& c) { return c.get() == canvas; });
}

void select_canvas(int32_t token) {
    GdiLayerState& g = gdi_layer();
    GdiCanvas* canvas = find_canvas(token);
    if (canvas == nullptr) return;
    g.canvas = canvas;
    // GKGDIP works on the current canvas, so that is set first. Every canvas has contexts of its
    // own, so the pen is realised again at each selection.
    if (g.pen != nullptr) GKGDIP(*g.pen, g.pen_token);
    g.dc = drawing_dc(*canvas);
}

// ints[0] is the canvas token on entry and 1 or 0 for the bitmap on return. The contexts and their
// pen stay, but the new bitmap does not carry over the old drawing.
void resize_canvas(std::span<int32_t> ints, std::span<float> reals) {
    GdiCanvas* canvas = find_canvas(in_word(ints, 0));
    if (canvas == nullptr) return;
    out_word(ints, 0, 1);
    gdi::Rect client;
    gdi::GetClientRect(canvas->window, client);
    canvas->width = client.right;
    canvas->height = client.bottom;
    if (canvas->bitmap != nullptr) gdi::DeleteObject(canvas->bitmap);
    canvas->bitmap = gdi::CreateCompatibleBitmap(canvas->window_dc, canvas->width, canvas->height);
    if (canvas->bitmap == nullptr) {
        CONOUT("BALDUN GDI Error: FAILED TO CREATE BITAMP FOR CANVAS");
        out_word(ints, 0, 0);
    } else {
        gdi::SelectObject(canvas->memory_dc, canvas->bitmap);
    }
    // The bitmap may have been gained or lost, which changes where drawing goes.
    if (gdi_layer().canvas == canvas) gdi_layer().dc = drawing_dc(*canvas);
    out_real(reals, 0, static_cast<float>(canvas->width - 1));
    out_real(reals, 1, static_cast<float>(canvas->height - 1));
}

// Sends m points from the reals on through the point buffer.
void send_points(gdi::HDC dc, gdi::Point* points, int32_t bottom, const float* from, std::size_t m) {
    // Device y runs up and GDI y runs down: with height 600, y 0 becomes row 599. The buffer
    // limits m to kGdiPointBuffer.
    for (std::size_t i = 0; i < m; ++i) points[i] = gdi::Point{pixel_of(from[2 * i]), bottom - pixel_of(from[2 * i + 1])};
    gdi::Polyline(dc, std::span<const gdi::Point>(points, m));
}

void draw_polylines(std::span<const int32_t> op_block, std::span<const float> reals) {
    GdiLayerState& g = gdi_layer();
    if (g.canvas == nullptr) return;
    // Pen operations such as colour or width only mark the pen, so several changes cost one
    // realisation, made here before the first line that needs it.
    if (g.pen != nullptr && g.pen_token >= 1 && static_cast<std::size_t>(g.pen_token) <= g.pen_flags.size() &&
        g.pen_flags[static_cast<std::size_t>(g.pen_token - 1)] == kPenChanged) {
        GKGDIP(*g.pen, g.pen_token);
    }
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, in_word(op_block, 2))),
                                                    reals.size());
    const std::size_t n = count / 2;
    const int32_t k = in_word(op_block, 3);
    // Hatching sends its spans here by the thousand: what every line needs
    // is read once, not again after each call.
    const int32_t bottom = g.canvas->height - 1;
    gdi::HDC dc = g.dc;
    gdi::Point* points = g.points.data();
    // With k points per line each group is a polyline of its own: 12 reals and k = 2 give three
    // separate segments. Points short of a full group are not drawn. A k of 0 or above the buffer
    // size joins all points into one line.
    if (k > 0 && k <= kGdiPointBuffer) {
        const auto per = static_cast<std::size_t>(k);
        for (std::size_t line = 0; line < n / per; ++line) send_points(dc, points, bottom, reals.data() + 2 * line * per, per);
        return;
    }
    // One connected polyline, in pieces that share their end points.
    std::size_t first = 0;
    std::size_t remaining = n;
    // 2500 points go as 1000, 1000 and 502, starting at points 0, 999 and 1998.
    while (remaining > 1) {
        const std::size_t m = std::min<std::size_t>(remaining, kGdiPointBuffer);
        send_points(dc, points, bottom, reals.data() + 2 * first, m);
        first += m - 1;
        remaining -= m - 1;
    }
}

void fill_rectangle(std::span<const int32_t> ints, std::span<const float> reals) {
    GdiLayerState& g = gdi_layer();
    if (g.canvas == nullptr) return;
    const int32_t bottom = g.canvas->height - 1;
    // The reals are the low x and y, then the high x and y. The flip makes the high y the top row.
    const gdi::Rect rect{pixel_of(in_real(reals, 0)), bottom - pixel_of(in_real(reals, 3)),
                         pixel_of(in_real(reals, 2)), bottom - pixel_of(in_real(reals, 1))};
    gdi::HGDIOBJ brush = gdi::CreateSolidBrush(gdi_colour(in_word(ints, 1)));
    gdi::FillRect(g.dc, rect, brush);
    gdi::DeleteObject(brush);
}

void copy_to_window(int32_t token) {
    GdiCanvas* canvas = find_canvas(token);
    if (canvas == nullptr || canvas->bitmap == nullptr) return;
    gdi::BitBlt(canvas->window_dc, 0, 0, canvas->width, canvas->height, canvas->memory_dc, 0, 0);
}

void set_direct(int32_t direct) {
    GdiLayerState& g = gdi_layer();
    g.direct_drawing = direct;
    // The selected canvas switches at once; others follow when they are selected.
    if (g.canvas != nullptr) g.dc = drawing_dc(*g.canvas);
}

void convert(std::span<int32_t> ints, std::span<float> reals) {
    // A nonzero ints[1] marks a distance, where only the direction of y turns: (10, 20) gives (10,
    // -20). Otherwise it is a position on the canvas, which for height 600 gives (10, 579).
    if (in_word(ints, 1) != 0) {
        out_real(reals, 0, static_cast<float>(in_word(ints, 2)));
        out_real(reals, 1, static_cast<float>(-in_word(ints, 3)));
        return;
    }
    const GdiCanvas* canvas = find_canvas(in_word(ints, 0));
    if (canvas == nullptr) return;
    out_real(reals, 0, static_cast<float>(in_word(ints, 2)));
    out_real(reals, 1, static_cast<float>(canvas->height - 1 - in_word(ints, 3)));
}

}  // namespace

GdiLayerState& gdi_layer() {
    static GdiLayerState state;
    return state;
}

void GKGDI(std::span<const int32_t> op_block, std::span<int32_t> ints, std::span<float> reals) {
    const int32_t operation = in_word(op_block, 0);
    // Numbers without a case below are counted too, and otherwise do nothing.
    if (operation >= 0 && operation < static_cast<int32_t>(gdi_layer().calls.size())) {
        ++gdi_layer().calls[static_cast<std::size_t>(operation)];
    }
    switch (operation) {
        case 0: return create_layer(ints);
        case 1: return delete_layer();
        case 2: return open_canvas(ints, reals);
        case 3: return close_canvas(in_word(ints, 0));
        case 6: return draw_polylines(op_block, reals);
        case 8: return select_canvas(in_word(ints, 0));
        case 9: return resize_canvas(ints, reals);
        case 10: return fill_rectangle(ints, reals);
        case 11: return copy_to_window(in_word(ints, 0));
        case 13: return set_direct(1);
        case 14: return set_direct(0);
        case 15: return convert(ints, reals);
        default:
            if (operation >= 21 && operation <= 29) gdi_pen_operation(operation, op_block, ints);
            return;
    }
}

void gdi_call(int32_t operation, std::span<int32_t> ints, std::span<float> reals, int32_t points_per_line) {
    // The counts come from the spans themselves, so draw_polylines sees exactly the reals passed.
    const std::array<int32_t, 4> op_block{operation, static_cast<int32_t>(ints.size()),
                                          static_cast<int32_t>(reals.size()), points_per_line};
    GKGDI(op_block, ints, reals);
}

}  // namespace krv
