/*
 * Builds a view on a canvas before each test and takes both down after it. A test defines
 * segments, calls render() to draw them and get the picture, then probes that with at() or
 * box_of(). A later change to scene or camera needs another render() before it can be checked.
 */
#pragma once
// A headless view without the forms layer: a kandor canvas of 100 x 100,
// shaded, black, centred on the origin with radius 50 and looking down, over
// the root (0, 1000); colour 3 is red. box_scene() adds the red box of
// 20 x 10 x 4 at (10, 20, 0) in segment (5, 0).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/kandor/kandor.h"
#include "platform/pelvane/pelvane.h"

namespace pelvane_test {

using pelvane::Matrix;
using pelvane::SegmentName;

inline constexpr SegmentName kRoot{0, 1000};
inline constexpr SegmentName kBox{5, 0};
inline constexpr uint32_t kRed = 0xFF0000;

// The offsets sit in elements 12 to 14, so a point multiplies the matrix from the left as a row.
inline Matrix translation(float x, float y, float z) { return Matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}; }

class PelvaneView : public ::testing::Test {
protected:
    void SetUp() override {
        pelvane::GLINIT(0, 0);
        pelvane::GLDFSG(300, kRoot);
        kandor::CTCRGB(3, 1.0F, 0.0F, 0.0F);
        kandor::kandor_create_canvas(100, 100, canvas_);
        view_ = canvas_;
        pelvane::GLVCRE(view_, 0);
        pelvane::GLVSIZ(view_, 100, 100);
        pelvane::GLVSEG(view_, kRoot);
        const std::array<float, 3> centre{0, 0, 0}, up{0, 0, 1};
        pelvane::GLVCEN(view_, centre);
        pelvane::GLVTWT(view_, 0.0F);
        pelvane::GLVDIR(view_, up, 500.0F);
        // Radius 50 across 100 pixels gives one pixel per unit: the box's x from 0 to 20 fills
        // columns 50 to 69.
        pelvane::GLVSCA(view_, 1.0F / 50.0F);
        pelvane::GLVPRJ(view_, 1);
        pelvane::GLVSTY(view_, 2);
    }
    void TearDown() override {
        pelvane::GLVDEL(view_);
        pelvane::GLSTOP();
        kandor::kandor_destroy_canvas(canvas_);
        kandor::CTRSET();
    }

    // Starts from the root so the box hangs there whatever segment was open, and leaves kBox open,
    // so a GLSATT straight after it applies to the box.
    void box_scene(const SegmentName& identifier = {100, 0}) {
        pelvane::GLGOTO(kRoot);
        pelvane::GLDFSG(300, kBox);
        pelvane::GLSATT(1, 3);
        const Matrix at = translation(10, 20, 0);
        const std::array<float, 3> sides{20, 10, 4};
        pelvane::GLDFPR(1, identifier, {}, sides, at);
    }

    pelvane::ViewPicture render() {
        pelvane::GLUPDA(view_);
        pelvane::ViewPicture picture;
        EXPECT_TRUE(pelvane::pelvane_view_picture(view_, picture));
        return picture;
    }

    // Rows run from the top: (60, 30) at width 100 is element 3060. Callers keep x and y inside
    // the picture.
    static uint32_t at(const pelvane::ViewPicture& p, int32_t x, int32_t y) {
        return p.colour[static_cast<std::size_t>(y * p.width + x)];
    }

    struct Box {
        // The first match replaces these extremes; with no match count stays 0 and the edges mean
        // nothing.
        int32_t left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
    };
    // Matches the exact colour, so a face shaded darker is not counted; the edges are inclusive,
    // making the width right - left + 1.
    static Box box_of(const pelvane::ViewPicture& p, uint32_t colour) {
        Box box;
        for (int32_t y = 0; y < p.height; ++y) {
            for (int32_t x = 0; x < p.width; ++x) {
                if (at(p, x, y) != colour) continue;
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
        }
        return box;
    }

    int32_t canvas_ = 0;
    int32_t view_ = 0;
};

}  // namespace pelvane_test
