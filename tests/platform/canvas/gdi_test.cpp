/*
 * Checks the drawing calls pixel by pixel. The tests draw through a memory context into a 40 by 30
 * bitmap and read it back as a Raster; those for BitBlt also copy it to the window's own raster.
 * Two edge rules run through the expectations: a line leaves out its last point, and a rectangle
 * leaves out its right column and bottom row. The fixture owns the window, contexts, bitmap and
 * current pen, while a test must delete the brushes it creates, because TearDown requires that no
 * object is left alive.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/gdi/gdi.h"

namespace {

using namespace gdi;

// A colour holds red in its lowest byte, then green, then blue.
constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x00FF00;

// A window with a memory context drawing into a bitmap of the window's size.
class GdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = create_window(40, 30);
        window_dc_ = GetDC(window_);
        memory_dc_ = CreateCompatibleDC(window_dc_);
        bitmap_ = CreateCompatibleBitmap(window_dc_, 40, 30);
        // A fatal failure in SetUp keeps the test body from running, so no test draws without its
        // bitmap.
        ASSERT_NE(bitmap_, nullptr);
        // From here on, drawing on memory_dc_ lands in bitmap_, which raster() reads back.
        SelectObject(memory_dc_, bitmap_);
    }
    void TearDown() override {
        // pen_ is still null here in a test that never called use_pen.
        DeleteObject(pen_);
        DeleteObject(bitmap_);
        DeleteDC(memory_dc_);
        ReleaseDC(window_, window_dc_);
        destroy_window(window_);
        // A brush that a test forgot to delete shows up here as a failure of that test.
        EXPECT_EQ(live_objects(), 0);
    }
    // Replaces the fixture's pen and deletes the one before, so a test can change pens in a loop
    // without leaving objects behind. The dashes matter for kPenUserStyle; other styles pass none.
    void use_pen(uint32_t style, int32_t width, Colour colour, std::vector<uint32_t> dashes = {}) {
        DeleteObject(pen_);
        pen_ = ExtCreatePen(style, width, colour, dashes);
        ASSERT_NE(pen_, nullptr);
        SelectObject(memory_dc_, pen_);
    }
    const Raster& raster() const { return *dc_raster(memory_dc_); }
    // Lit means not black, so this is useful only on a black background. Tests on a white one
    // compare pixels directly.
    std::vector<int32_t> lit_columns(int32_t row) const {
        std::vector<int32_t> lit;
        for (int32_t x = 0; x < raster().width; ++x) {
            if (raster().pixel(x, row) != 0) lit.push_back(x);
        }
        return lit;
    }

    HWND window_ = nullptr;
    HDC window_dc_ = nullptr;
    HDC memory_dc_ = nullptr;
    HGDIOBJ bitmap_ = nullptr;
    HGDIOBJ pen_ = nullptr;
};

TEST_F(GdiTest, PolylinesDrawEachVertexOnceAndLeaveOutTheLastPoint) {
    use_pen(kPenCosmetic, 1, kRed | kPaletteRelative);
    const std::array<Point, 3> points{Point{2, 5}, Point{6, 5}, Point{6, 8}};
    ASSERT_TRUE(Polyline(memory_dc_, points));
    // The corner at 6,5 is left out as the end of the first segment and drawn as the start of the
    // second, so column 6 is lit once. Only the end of the whole polyline, 6,8, stays black.
    EXPECT_EQ(lit_columns(5), (std::vector<int32_t>{2, 3, 4, 5, 6}));
    // The pen was made with kPaletteRelative, yet the pixel equals plain kRed: the flag does not
    // reach the raster.
    EXPECT_EQ(raster().pixel(6, 7), kRed);
    EXPECT_EQ(raster().pixel(6, 8), 0u);
    // A diagonal steps one pixel on each axis; points outside are dropped.
    const std::array<Point, 2> off{Point{-3, -3}, Point{3, 3}};
    Polyline(memory_dc_, off);
    EXPECT_EQ(raster().pixel(0, 0), kRed);
    EXPECT_EQ(raster().pixel(2, 2), kRed);
    EXPECT_EQ(raster().pixel(3, 3), 0u);
}

TEST_F(GdiTest, RowsAreDrawnInEitherDirectionAndCutAtTheEdges) {
    struct Case {
        Point a;
        Point b;
        std::vector<int32_t> lit;
    };
    // The last point is left out before the cut at the edges. From -5 to 4 the run is -5 to 3, of
    // which 0 to 3 are visible; from 45 down to 36 it is 45 to 37, which leaves 37 to 39. Equal
    // ends draw nothing.
    const std::vector<Case> cases{
        {{-5, 3}, {4, 3}, {0, 1, 2, 3}},
        {{45, 3}, {36, 3}, {37, 38, 39}},
        {{8, 3}, {5, 3}, {6, 7, 8}},
        {{5, 3}, {5, 3}, {}},
        {{2, -1}, {9, -1}, {}},
    };
    use_pen(kPenCosmetic, 1, kRed);
    for (const Case& c : cases) {
        HGDIOBJ black = CreateSolidBrush(0);
        // The row is blackened for each case, since pixels of the case before would count as lit.
        FillRect(memory_dc_, Rect{0, 0, 40, 30}, black);
        DeleteObject(black);
        const std::array<Point, 2> line{c.a, c.b};
        Polyline(memory_dc_, line);
        EXPECT_EQ(lit_columns(3), c.lit) << c.a.x << " to " << c.b.x;
    }
}

TEST_F(GdiTest, GeometricPensDrawRunsAcrossTheMajorAxis) {
    struct Case {
        int32_t width;
        int32_t first_row;
        int32_t last_row;
    };
    // A pen of width w covers w rows, starting (w - 1) / 2 rows above the line in whole numbers.
    // At row 10, width 3 starts at 9 and ends at 11, width 4 runs from 9 to 12 and width 2 from 10
    // to 11, so an even width has its extra row below.
    for (const Case c : {Case{3, 9, 11}, Case{4, 9, 12}, Case{2, 10, 11}}) {
        SelectObject(memory_dc_, bitmap_);
        const Rect all{0, 0, 40, 30};
        HGDIOBJ black = CreateSolidBrush(0);
        FillRect(memory_dc_, all, black);
        DeleteObject(black);
        use_pen(kPenGeometric | kPenEndFlat, c.width, kGreen);
        const std::array<Point, 2> line{Point{5, 10}, Point{15, 10}};
        Polyline(memory_dc_, line);
        for (int32_t y = 0; y < 30; ++y) {
            const bool in = y >= c.first_row && y <= c.last_row;
            EXPECT_EQ(raster().pixel(5, y), in ? kGreen : 0u) << c.width << " row " << y;
            // Column 15 is the line's last point, and the flat end leaves it black in every row.
            EXPECT_EQ(raster().pixel(15, y), 0u);
        }
    }
}

TEST_F(GdiTest, UserStyledDashesCountStepsAndCarryAcrossSegmentsOfOneCall) {
    use_pen(kPenGeometric | kPenUserStyle | kPenEndFlat, 1, kRed, {10, 5});
    const std::array<Point, 3> line{Point{0, 3}, Point{12, 3}, Point{39, 3}};
    Polyline(memory_dc_, line);
    // Ten lit and five dark pixels repeat every 15. The vertex at 12 falls inside the first gap,
    // 10 to 14, so a pattern that began again at each segment would wrongly light 12 to 14.
    for (int32_t x = 0; x < 39; ++x) EXPECT_EQ(raster().pixel(x, 3) != 0, x % 15 < 10) << x;
    // The next call starts on again.
    const std::array<Point, 2> again{Point{12, 6}, Point{20, 6}};
    Polyline(memory_dc_, again);
    // All eight pixels fit in the first dash of ten, although columns 12 to 14 were dark in the
    // call before.
    EXPECT_EQ(lit_columns(6), (std::vector<int32_t>{12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(GdiTest, ExclusiveOrTwiceRestoresAndCopyWritesTheColour) {
    const Rect box{0, 0, 10, 10};
    HGDIOBJ brush = CreateSolidBrush(0x336699);
    FillRect(memory_dc_, box, brush);
    DeleteObject(brush);
    // This has to be a copy: a reference would follow the drawing and the comparison below would
    // always hold.
    const Raster before = raster();
    use_pen(kPenCosmetic, 1, 0x00FFFF);
    // SetROP2 returns the mode it replaces, which also shows that a new context starts in copy
    // mode.
    EXPECT_EQ(SetROP2(memory_dc_, kMixXorPen), kMixCopyPen);
    const std::array<Point, 2> line{Point{0, 4}, Point{10, 4}};
    Polyline(memory_dc_, line);
    // The pen's green and red bytes are FF and its blue is 0, so 0x336699 turns into 0x339966.
    EXPECT_EQ(raster().pixel(3, 4), static_cast<Colour>(0x33 << 16 | (0x66 ^ 0xFF) << 8 | (0x99 ^ 0xFF)));
    Polyline(memory_dc_, line);
    EXPECT_EQ(raster(), before);
    SetROP2(memory_dc_, kMixCopyPen);
    Polyline(memory_dc_, line);
    EXPECT_EQ(raster().pixel(3, 4), 0x00FFFFu);
}

TEST_F(GdiTest, FillRectCoversUpToRightAndBottomLessOneAndBitBltCopies) {
    HGDIOBJ brush = CreateSolidBrush(kGreen | kPaletteRelative);
    ASSERT_TRUE(FillRect(memory_dc_, Rect{0, 0, 39, 29}, brush));
    DeleteObject(brush);
    EXPECT_EQ(raster().pixel(38, 28), kGreen);
    EXPECT_EQ(raster().pixel(39, 10), 0u);
    EXPECT_EQ(raster().pixel(10, 29), 0u);
    // The memory context has drawn only into its own bitmap; the window stays black until BitBlt.
    EXPECT_EQ(window_raster(window_)->pixel(5, 5), 0u);
    ASSERT_TRUE(BitBlt(window_dc_, 0, 0, 40, 30, memory_dc_, 0, 0));
    EXPECT_EQ(*window_raster(window_), raster());
}

TEST_F(GdiTest, RunsAndRectanglesTouchNothingPastTheirEnds) {
    // Level lines of every short length, both ways, on a white row: exactly
    // their pixels turn red, the last point's left out.
    use_pen(kPenCosmetic, 1, kRed);
    for (int32_t length = 0; length <= 9; ++length) {
        for (const bool backwards : {false, true}) {
            HGDIOBJ white = CreateSolidBrush(0xFFFFFF);
            FillRect(memory_dc_, Rect{0, 0, 40, 30}, white);
            DeleteObject(white);
            // With length 3 the forward line from 10 to 13 lights 10, 11 and 12, and the backward
            // one from 23 to 20 lights 23, 22 and 21. Length 0 lights nothing.
            const int32_t from = backwards ? 20 + length : 10;
            const int32_t to = backwards ? 20 : 10 + length;
            const std::array<Point, 2> line{Point{from, 7}, Point{to, 7}};
            ASSERT_TRUE(Polyline(memory_dc_, line));
            for (int32_t x = 0; x < 40; ++x) {
                const bool lit = backwards ? x > 20 && x <= 20 + length : x >= 10 && x < 10 + length;
                EXPECT_EQ(raster().pixel(x, 7), lit ? kRed : 0xFFFFFFu) << length << " " << backwards << " " << x;
            }
            // Column 15 lies under the forward runs of length 6 and more, so these rows show that
            // the line is one pixel thick.
            EXPECT_EQ(raster().pixel(15, 6), 0xFFFFFFu);
            EXPECT_EQ(raster().pixel(15, 8), 0xFFFFFFu);
        }
    }
    // A rectangle reaching over the raster's edges fills the part inside.
    HGDIOBJ green = CreateSolidBrush(kGreen);
    // Of this rectangle only columns 0 to 2 and rows 25 to 29 lie inside the raster.
    ASSERT_TRUE(FillRect(memory_dc_, Rect{-5, 25, 3, 40}, green));
    DeleteObject(green);
    EXPECT_EQ(raster().pixel(0, 29), kGreen);
    EXPECT_EQ(raster().pixel(2, 25), kGreen);
    EXPECT_EQ(raster().pixel(3, 25), 0xFFFFFFu);
    EXPECT_EQ(raster().pixel(2, 24), 0xFFFFFFu);
}

TEST_F(GdiTest, BitBltCopiesTheOverlapOfBothRasters) {
    struct Case {
        int32_t x, y, width, height, sx, sy;
    };
    // Shifted, reaching past the target's and the source's edges on each side.
    for (const Case c : {Case{5, 3, 10, 10, 0, 0}, Case{-4, -2, 20, 20, 0, 0}, Case{30, 25, 20, 20, 1, 1},
                         Case{0, 0, 40, 30, -6, -3}, Case{2, 2, 40, 30, 20, 10}, Case{0, 0, 0, 5, 0, 0}}) {
        for (int32_t y = 0; y < 30; ++y) {
            for (int32_t x = 0; x < 40; ++x) {
                // Every source pixel gets its own value, as x stays below 64, and the added 1
                // keeps it from being black. A pixel copied from the wrong place, or not at all,
                // is therefore noticed.
                HGDIOBJ brush = CreateSolidBrush(static_cast<Colour>(x + 64 * y + 1));
                FillRect(memory_dc_, Rect{x, y, x + 1, y + 1}, brush);
                DeleteObject(brush);
            }
        }
        HGDIOBJ black = CreateSolidBrush(0);
        FillRect(window_dc_, Rect{0, 0, 40, 30}, black);
        DeleteObject(black);
        ASSERT_TRUE(BitBlt(window_dc_, c.x, c.y, c.width, c.height, memory_dc_, c.sx, c.sy));
        const Raster& window = *window_raster(window_);
        for (int32_t y = 0; y < 30; ++y) {
            for (int32_t x = 0; x < 40; ++x) {
                // The source point that belongs to a target pixel. With the source starting at
                // -6,-3, target 0,0 would come from outside and stays black, while target 6,3
                // takes source 0,0.
                const int32_t fx = x - c.x + c.sx;
                const int32_t fy = y - c.y + c.sy;
                const bool copied = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height && fx >= 0 &&
                                    fx < 40 && fy >= 0 && fy < 30;
                ASSERT_EQ(window.pixel(x, y), copied ? raster().pixel(fx, fy) : 0u) << c.x << "," << c.sx << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(GdiTest, StaleHandlesAndEmptyBitmapsAreRefused) {
    EXPECT_EQ(CreateCompatibleBitmap(window_dc_, 0, 10), nullptr);
    // The two sides multiply to 2 to the power of 32, one more than an unsigned 32-bit count can
    // hold.
    EXPECT_EQ(CreateCompatibleBitmap(window_dc_, 1 << 16, 1 << 16), nullptr);
    HGDIOBJ brush = CreateSolidBrush(kRed);
    EXPECT_TRUE(DeleteObject(brush));
    // A deleted handle is recognised as stale, both by a second delete and by a call that would
    // draw with it.
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(FillRect(memory_dc_, Rect{0, 0, 5, 5}, brush));
    EXPECT_EQ(SelectObject(window_dc_, bitmap_), nullptr);  // a window context takes no bitmap
    Rect client;
    ASSERT_TRUE(GetClientRect(window_, client));
    EXPECT_EQ(client.right, 40);
    EXPECT_EQ(client.bottom, 30);
}

}  // namespace
