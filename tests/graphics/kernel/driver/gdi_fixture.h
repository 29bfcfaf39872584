/*
 * Drives the layer through gdi_call, whose integer and real arrays carry arguments in and results
 * out. SetUp starts the layer with operation 0 and opens the window as a canvas with 2; TearDown
 * closes the canvas with 3 and the layer with 1, and then no GDI object may be left. Tests draw on
 * the selected canvas and compare the off-screen bitmap with the window.
 */
#pragma once
// A fixture for the canvas driver's GDI layer: the layer created, a canvas
// window of 400 x 300 opened as a canvas, and colours 1 black, 2 white,
// 3 red, 4 green in the colour table.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/kernel/driver/gdi_layer.h"
#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"

namespace krv::testing {

inline void set_test_colours() {
    kandor::CTRSET();
    kandor::CTCRGB(1, 0.0F, 0.0F, 0.0F);
    kandor::CTCRGB(2, 1.0F, 1.0F, 1.0F);
    kandor::CTCRGB(3, 1.0F, 0.0F, 0.0F);
    kandor::CTCRGB(4, 0.0F, 1.0F, 0.0F);
}

// Red is in the lowest byte, the reverse of the usual RRGGBB notation.
inline constexpr gdi::Colour kRgbRed = 0x0000FF;
inline constexpr gdi::Colour kRgbGreen = 0x00FF00;
inline constexpr gdi::Colour kRgbWhite = 0xFFFFFF;

class GdiLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        set_test_colours();
        kandor::kandor_create_canvas(400, 300, window_token_);
        std::array<int32_t, 1> done{0};
        gdi_call(0, done, {});
        ASSERT_EQ(done[0], 1);
        std::array<int32_t, 2> ints{window_token_, 0};
        std::array<float, 2> reals{};
        gdi_call(2, ints, reals);
        // The window token went in through ints[0] and the canvas number comes back in its place.
        // The reals are the largest coordinates, one less than 400 and 300.
        canvas_ = ints[0];
        ASSERT_GT(canvas_, 0);
        EXPECT_EQ(ints[1], 1);
        EXPECT_EQ(reals[0], 399.0F);
        EXPECT_EQ(reals[1], 299.0F);
        select(canvas_);
    }
    void TearDown() override {
        // Switched off here so that a test that logs polylines does not leave logging on for the
        // next.
        gdi::log_polylines(false);
        std::array<int32_t, 1> ints{canvas_};
        gdi_call(3, ints, {});
        gdi_call(1, {}, {});
        kandor::kandor_destroy_canvas(window_token_);
        EXPECT_EQ(gdi::live_objects(), 0);
    }

    static void select(int32_t canvas) {
        std::array<int32_t, 1> ints{canvas};
        gdi_call(8, ints, {});
    }
    static int32_t new_pen() {
        std::array<int32_t, 1> ints{0};
        gdi_call(21, ints, {});
        return ints[0];
    }
    static void pen_op(int32_t operation, std::vector<int32_t> ints) { gdi_call(operation, ints, {}); }
    static void polyline(std::vector<float> xy, int32_t per_line = 0) { gdi_call(6, {}, xy, per_line); }
    // The off-screen bitmap of the canvas.
    const gdi::Raster& bitmap() const { return *gdi::dc_raster(gdi_layer().canvases.front()->memory_dc); }
    // Found by the window token, whereas bitmap takes the first canvas in the layer's list and so
    // needs one to be open.
    const gdi::Raster& window() const { return *gdi::window_raster(kandor::kandor_canvas_window(window_token_)); }

    int32_t window_token_ = 0;
    int32_t canvas_ = 0;
};

}  // namespace krv::testing
