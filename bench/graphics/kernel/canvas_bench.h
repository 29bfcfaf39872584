#pragma once
// What the drawing benchmarks share: the kernel with the canvas driver on a
// canvas window, a picture of one segment whose groups hold the primitives,
// its view, and a plain raster that the reference loops draw into.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/graphics/kernel/kernel_bench.h"
#include "graphics/kernel/interface/kernel_bundles.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"

namespace krv::bench {

inline constexpr int32_t kCanvasSide = 1000;

struct CanvasView {
    int32_t window = 0;
    int32_t view = 0;
};

// The kernel with the canvas driver installed, once for the program;
// colours 1 black, 2 white, 3 red, 4 green.
inline void start_canvas_driver() {
    static const bool started = [] {
        open_kernel();
        kandor::CTCRGB(1, 0.0F, 0.0F, 0.0F);
        kandor::CTCRGB(2, 1.0F, 1.0F, 1.0F);
        kandor::CTCRGB(3, 1.0F, 0.0F, 0.0F);
        kandor::CTCRGB(4, 0.0F, 1.0F, 0.0F);
        int32_t slot = 0;
        return GSTWKS(0, "", slot);
    }();
    (void)started;
}

// A canvas window of 1000 x 1000 showing picture p with an identity view.
inline CanvasView open_canvas_view(int32_t picture) {
    start_canvas_driver();
    CanvasView c;
    kandor::kandor_create_canvas(kCanvasSide, kCanvasSide, c.window);
    const std::array<float, 4> window{0, 0, kCanvasSide - 1, kCanvasSide - 1};
    GSTVEW(c.window, picture, window, c.view);
    return c;
}

inline const gdi::Raster& window_raster(const CanvasView& c) {
    return *gdi::window_raster(kandor::kandor_canvas_window(c.window));
}

// A device point's pixel, as the GDI layer rounds it.
inline gdi::Point pixel_of(float x, float y) {
    return {static_cast<int32_t>(x + 0.5F), kCanvasSide - 1 - static_cast<int32_t>(y + 0.5F)};
}

// The reference line: Bresenham from the first pixel, the last left out.
inline void plain_line(std::vector<uint8_t>& rgb, gdi::Point a, gdi::Point b, const std::array<uint8_t, 3>& colour) {
    const int32_t dx = std::abs(b.x - a.x);
    const int32_t dy = std::abs(b.y - a.y);
    const int32_t sx = a.x < b.x ? 1 : -1;
    const int32_t sy = a.y < b.y ? 1 : -1;
    const bool x_major = dx >= dy;
    const int32_t steps = x_major ? dx : dy;
    int32_t error = steps / 2;
    int32_t x = a.x;
    int32_t y = a.y;
    for (int32_t i = 0; i < steps; ++i) {
        uint8_t* p = &rgb[(static_cast<std::size_t>(y) * kCanvasSide + static_cast<std::size_t>(x)) * 3];
        p[0] = colour[0];
        p[1] = colour[1];
        p[2] = colour[2];
        if (x_major) {
            x += sx;
            error -= dy;
            if (error < 0) {
                y += sy;
                error += dx;
            }
        } else {
            y += sy;
            error -= dx;
            if (error < 0) {
                x += sx;
                error += dy;
            }
        }
    }
}

}  // namespace krv::bench
