/*
 * Tests draw into a picture that open_picture leaves open, put it on the window with show, and
 * read the resulting pixels through at, columns and lit_pixels. The members window_ and segment_
 * tie these calls together: SetUp fills the first, open_picture the second. SetUp, open_picture,
 * bundle and TearDown fail on queued errors, so a test that provokes one has to take it before it
 * reaches the next of these.
 */
#pragma once
// The kernel opened with the canvas driver installed, a canvas window of
// 400 x 300 and colours 1 black, 2 white, 3 red and 4 green; pictures built
// through the interface routines and shown in views of the window.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/gdi_fixture.h"
#include "graphics/kernel/interface/kernel_bundles.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_primitives.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "graphics/kernel/kernel_fixture.h"

namespace krv::testing {

class CanvasTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        set_test_colours();
        kandor::kandor_create_canvas(400, 300, window_);
        int32_t slot = 0;
        ASSERT_TRUE(GSTWKS(0, "", slot));
        // The 7 that bundle passes to GDFPRN is this slot, so the two must change together.
        ASSERT_EQ(slot, 7);
        ASSERT_TRUE(take_errors().empty());
    }
    void TearDown() override {
        GFIWKS("");
        const auto errors = take_errors();
        EXPECT_TRUE(errors.empty()) << errors.front().first << " " << errors.front().second;
        kandor::kandor_destroy_canvas(window_);
        KernelTest::TearDown();
        // Counted last, after the window and the kernel are gone, so that an object left by either
        // shows up.
        EXPECT_EQ(gdi::live_objects(), 0);
    }

    // Picture p with its window, open, with a segment and group 1.
    void open_picture(int32_t picture, std::array<float, 4> window = {0, 0, 399, 299}, const char* where = "DFIRST") {
        GDFPIC(picture, window);
        GSTPIC(picture);
        GDFSEG(where, segment_);
        GDFPGP(1);
        ASSERT_TRUE(take_errors().empty());
    }
    void bundle(const char* kind, int32_t number, const char* text) {
        GDFPRN(7, kind, number, text);
        GSTPRN(kind, number);
        const auto errors = take_errors();
        // A fatal assertion leaves only this helper, and the calling test runs on. The message is
        // built only on failure, so front() is not reached on an empty list.
        ASSERT_TRUE(errors.empty()) << kind << " " << text << " " << errors.front().first;
    }
    // The count passed is points less one: {0, 0, 10, 0, 10, 10} is 3 points and gives 2.
    void line(std::vector<float> points) { GOPPLN(static_cast<int32_t>(points.size() / 2) - 1, points); }
    void line_of(std::vector<float> points) { line(std::move(points)); }
    // A view's background or highlight colour.
    static void view_colour(int32_t view, int32_t attribute, int32_t colour) {
        std::array<int32_t, 3> ints{view, attribute, colour};
        std::array<float, 1> reals{};
        GCCVMZ(11, ints, reals);
    }
    static void set_background(int32_t view, int32_t colour) { view_colour(view, 1, colour); }
    static void set_highlight(int32_t view, int32_t colour) { view_colour(view, 2, colour); }
    int32_t show(int32_t picture, std::array<float, 4> window = {0, 0, 399, 299}) {
        int32_t view = 0;
        GSTVEW(window_, picture, window, view);
        // EXPECT, because the ASSERT macros do not compile in a function that returns a value.
        EXPECT_GT(view, 0);
        return view;
    }
    const gdi::Raster& raster() const { return *gdi::window_raster(kandor::kandor_canvas_window(window_)); }
    gdi::Colour at(int32_t x, int32_t y) const { return raster().pixel(x, y); }
    // The columns of a row in the colour.
    std::vector<int32_t> columns(int32_t row, gdi::Colour colour) const {
        std::vector<int32_t> out;
        for (int32_t x = 0; x < raster().width; ++x) {
            if (at(x, row) == colour) out.push_back(x);
        }
        return out;
    }
    // Both ends are included, to compare with columns: run(10, 12) is {10, 11, 12}, and a last
    // below first gives an empty vector.
    static std::vector<int32_t> run(int32_t first, int32_t last) {
        std::vector<int32_t> out;
        for (int32_t x = first; x <= last; ++x) out.push_back(x);
        return out;
    }
    int32_t lit_pixels() const {
        int32_t n = 0;
        for (int32_t y = 0; y < raster().height; ++y) {
            // Black is 0, so a pixel of another colour counts, whichever it is.
            for (int32_t x = 0; x < raster().width; ++x) n += at(x, y) != 0 ? 1 : 0;
        }
        return n;
    }

    int32_t window_ = 0;
    int32_t segment_ = 0;
};

}  // namespace krv::testing
