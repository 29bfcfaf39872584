/*
 * Drives the GDI layer through numbered calls and checks what reaches the polyline log, the
 * bitmap, the window and the layer's pen records. Calls take arguments and hand back results in
 * the same int and real arrays. The canvas is 400 by 300 with y counted upwards, so device y lies
 * in pixel row 299 - y. Drawing goes into the bitmap and call 11 copies it to the window, while
 * call 13 sends drawing straight to the window. Call 24 selects a pen, and edits to the selected
 * pen take effect at the next polyline.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/kernel/driver/gdi_fixture.h"

namespace krv::testing {
namespace {

TEST_F(GdiLayerTest, LongPolylinesGoOutInPiecesOfAThousandPointsSharingTheirEnds) {
    struct Case {
        int32_t points;
        int32_t per_line;
        std::vector<int32_t> calls;       // points per Polyline call
        std::vector<int32_t> first_index;  // the point each call starts with (0-based)
    };
    // With per_line 0 a call begins at the point that ended the one before: 2500 points go out as
    // 0 to 999, 999 to 1998 and 1998 to 2499, the last holding 502. A small positive per_line cuts
    // separate lines without shared ends, so 5 points by 2 start at 0 and 2, and the fifth, left
    // without a partner, is not drawn.
    const std::vector<Case> cases{
        {2500, 0, {1000, 1000, 502}, {0, 999, 1998}},
        {1, 0, {}, {}},
        {0, 0, {}, {}},
        {5, 2, {2, 2}, {0, 2}},
        {2500, 1500, {1000, 1000, 502}, {0, 999, 1998}},  // k above the buffer: as k = 0
    };
    for (const Case& c : cases) {
        std::vector<float> xy;
        for (int32_t i = 0; i < c.points; ++i) {
            // Wrapping the point number into rows of 400 lets a call's first pixel tell which
            // point it was: point 1998 has x 398 and y 4, so pixel row 295.
            xy.push_back(static_cast<float>(i % 400));
            xy.push_back(static_cast<float>(i / 400));
        }
        // Needed for each case, because the size check below counts the calls of that case alone.
        gdi::log_polylines(true);
        polyline(xy, c.per_line);
        const auto& log = gdi::polyline_log();
        ASSERT_EQ(log.size(), c.calls.size()) << c.points;
        for (std::size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].count, c.calls[i]);
            const int32_t first = c.first_index[i];
            EXPECT_EQ(log[i].first.x, first % 400);
            EXPECT_EQ(log[i].first.y, 299 - first / 400);
        }
    }
}

TEST_F(GdiLayerTest, DevicePointsRoundToPixelsFromTheBottomLeft) {
    struct Case {
        float x;
        float y;
        int32_t column;
        int32_t row;
    };
    // Halves round up: y 1.5 becomes 2, which is row 299 - 2 = 297. An x of -0.7 still lands in
    // column 0, where rounding to the nearest whole number would give -1.
    for (const Case c : {Case{0.49F, 0.49F, 0, 299}, Case{-0.7F, 0.0F, 0, 299}, Case{0.5F, 1.5F, 1, 297},
                         Case{399.0F, 299.0F, 399, 0}}) {
        gdi::log_polylines(true);
        polyline({c.x, c.y, 10.0F, 10.0F});
        ASSERT_EQ(gdi::polyline_log().size(), 1u);
        EXPECT_EQ(gdi::polyline_log()[0].first.x, c.column) << c.x;
        EXPECT_EQ(gdi::polyline_log()[0].first.y, c.row) << c.y;
    }
    // Pixels back to device coordinates: a point flips against the height, a
    // displacement needs no canvas.
    std::array<int32_t, 4> point{canvas_, 0, 5, 7};
    std::array<float, 2> reals{};
    // The ints are the canvas token, a displacement flag, the column and the row. Row 7 as a point
    // gives 299 - 7 = 292; as a displacement, 7 rows down gives -7.
    gdi_call(15, point, reals);
    EXPECT_EQ(reals, (std::array<float, 2>{5.0F, 292.0F}));
    std::array<int32_t, 4> displacement{0, 1, 5, 7};
    gdi_call(15, displacement, reals);
    EXPECT_EQ(reals, (std::array<float, 2>{5.0F, -7.0F}));
}

TEST_F(GdiLayerTest, FillingTheDeviceBoxLeavesTheLastColumnAndRow) {
    std::array<int32_t, 2> ints{0, 4};
    // The right and lower edges of the filled pixels are exclusive, so this box covers columns 0
    // to 398 and rows 0 to 298. Row 299, left empty, is device y = 0.
    std::array<float, 4> box{0.0F, 0.0F, 399.0F, 299.0F};
    gdi_call(10, ints, box);
    EXPECT_EQ(bitmap().pixel(0, 0), kRgbGreen);
    EXPECT_EQ(bitmap().pixel(398, 298), kRgbGreen);
    EXPECT_EQ(bitmap().pixel(399, 100), 0u);
    EXPECT_EQ(bitmap().pixel(100, 299), 0u);
    // Nothing reaches the window until the copy.
    EXPECT_EQ(window().pixel(5, 5), 0u);
    std::array<int32_t, 1> canvas{canvas_};
    gdi_call(11, canvas, {});
    EXPECT_EQ(window(), bitmap());
}

TEST_F(GdiLayerTest, PensAreRealisedAsCosmeticGeometricOrStyledPens) {
    struct Case {
        int32_t width;
        std::vector<int32_t> dashes;
        uint32_t style;
        std::vector<uint32_t> gdi_dashes;
    };
    // A dash list with a single entry counts as solid, so the first pen stays cosmetic. Width 3
    // calls for a geometric pen, and so do two dash lengths even at width 1.
    const std::vector<Case> cases{
        {1, {1}, gdi::kPenCosmetic | gdi::kPenSolid, {}},
        {3, {}, gdi::kPenGeometric | gdi::kPenEndFlat, {}},
        {1, {4, 2}, gdi::kPenGeometric | gdi::kPenEndFlat | gdi::kPenUserStyle, {4, 2}},
    };
    for (const Case& c : cases) {
        const int32_t pen = new_pen();
        pen_op(27, {pen, c.width});
        std::vector<int32_t> ints{pen, 0, static_cast<int32_t>(c.dashes.size())};
        ints.insert(ints.end(), c.dashes.begin(), c.dashes.end());
        pen_op(28, ints);
        pen_op(24, {pen});
        gdi::PenInfo info;
        ASSERT_TRUE(gdi::selected_pen(gdi_layer().canvases.front()->memory_dc, info));
        EXPECT_EQ(info.style, c.style) << c.width;
        EXPECT_EQ(info.dashes, c.gdi_dashes);
        pen_op(22, {pen});
    }
}

TEST_F(GdiLayerTest, PenColoursMixWithTheSecondColourInExclusiveOrMode) {
    const int32_t pen = new_pen();
    pen_op(25, {pen, 1, 3, 2});
    pen_op(29, {pen, 1});
    pen_op(24, {pen});
    gdi::PenInfo info;
    ASSERT_TRUE(gdi::selected_pen(gdi_layer().canvases.front()->memory_dc, info));
    // The low three bytes are blue, green and red, so this is cyan: red exclusive-or white. Over
    // white it gives red, and over that red it gives white again.
    EXPECT_EQ(info.colour, 0x02FFFF00u);
    // Drawn twice over white, the line shows red and then restores white.
    std::array<int32_t, 2> fill{0, 2};
    std::array<float, 4> box{0.0F, 0.0F, 399.0F, 299.0F};
    gdi_call(10, fill, box);
    polyline({10.0F, 100.0F, 50.0F, 100.0F});
    EXPECT_EQ(bitmap().pixel(20, 199), kRgbRed);
    polyline({10.0F, 100.0F, 50.0F, 100.0F});
    EXPECT_EQ(bitmap().pixel(20, 199), kRgbWhite);
}

TEST_F(GdiLayerTest, AChangedPenIsRealisedAgainAtTheNextPolylineNotAtAFill) {
    const int32_t pen = new_pen();
    pen_op(25, {pen, 0, 3, 0});
    pen_op(24, {pen});
    // Looks the flag up afresh at each use, since its value changes between the checks. Tokens
    // count from 1 and the table from 0.
    const auto flag = [pen] { return gdi_layer().pen_flags[static_cast<std::size_t>(pen - 1)]; };
    EXPECT_EQ(flag(), kPenRealised);
    pen_op(25, {pen, 0, 4, 0});
    EXPECT_EQ(flag(), kPenChanged);
    std::array<int32_t, 2> fill{0, 2};
    std::array<float, 4> box{0.0F, 0.0F, 5.0F, 5.0F};
    gdi_call(10, fill, box);
    EXPECT_EQ(flag(), kPenChanged);
    polyline({10.0F, 10.0F, 20.0F, 10.0F});
    EXPECT_EQ(flag(), kPenRealised);
    EXPECT_EQ(bitmap().pixel(12, 289), kRgbGreen);
    // A copy marks the destination changed; a copy onto itself keeps the pen.
    const int32_t other = new_pen();
    pen_op(23, {pen, other});
    EXPECT_EQ(gdi_layer().pen_flags[static_cast<std::size_t>(other - 1)], kPenChanged);
    pen_op(23, {pen, pen});
    polyline({10.0F, 20.0F, 20.0F, 20.0F});
    EXPECT_EQ(bitmap().pixel(12, 279), kRgbGreen);
}

TEST_F(GdiLayerTest, APenTokenPastTheFlagTableDoublesIt) {
    // Canvases and pens share the layer's token table: token 100 still fits
    // the first 100 flags, token 101 doubles them.
    EXPECT_EQ(gdi_layer().pen_flags.size(), 100u);
    std::vector<int32_t> pens{new_pen()};
    while (pens.back() < 100) pens.push_back(new_pen());
    EXPECT_EQ(pens.back(), 100);
    EXPECT_EQ(gdi_layer().pen_flags.size(), 100u);
    // Token 101 needs index 100, the first one past a table of 100 flags.
    pens.push_back(new_pen());
    EXPECT_EQ(pens.back(), 101);
    EXPECT_EQ(gdi_layer().pen_flags.size(), 200u);
    for (int32_t p : pens) pen_op(22, {p});
}

TEST_F(GdiLayerTest, DashLengthsAreReadOnlyFromTheIntsPassed) {
    const int32_t pen = new_pen();
    std::array<int32_t, 5> ints{pen, 0, 40, 4, 2};  // claims 40 lengths, passes 2
    // The second word states that 5 ints are passed. Three of them are the token, the 0 and the
    // claimed count, which leaves 5 - 3 = 2 lengths to read.
    std::array<int32_t, 4> op_block{28, 5, 0, 0};
    GKGDI(op_block, ints, {});
    const GdiPen& record = *gdi_layer().pens.back();
    EXPECT_EQ(record.dashes, (std::vector<uint32_t>{4, 2}));
}

TEST_F(GdiLayerTest, UnknownTokensAndAClosedCanvasDoNothing) {
    std::array<int32_t, 2> unknown{987654, 0};
    std::array<float, 2> reals{};
    // Call 2 takes the window token in ints[0] and returns the canvas token in the same place, so
    // a 0 there means that no canvas was opened.
    gdi_call(2, unknown, reals);
    EXPECT_EQ(unknown[0], 0);
    pen_op(25, {4242, 0, 3, 0});
    pen_op(24, {4242});
    EXPECT_EQ(gdi_layer().pen, nullptr);
    // Drawing straight into the window, then without a current canvas.
    const int32_t pen = new_pen();
    pen_op(25, {pen, 0, 3, 0});
    pen_op(24, {pen});
    gdi_call(13, {}, {});
    polyline({10.0F, 10.0F, 20.0F, 10.0F});
    EXPECT_EQ(window().pixel(12, 289), kRgbRed);
    EXPECT_EQ(bitmap().pixel(12, 289), 0u);
    gdi_call(14, {}, {});
    std::array<int32_t, 1> canvas{canvas_};
    gdi_call(3, canvas, {});
    EXPECT_EQ(gdi_layer().canvas, nullptr);
    polyline({10.0F, 20.0F, 20.0F, 20.0F});
    EXPECT_EQ(window().pixel(12, 279), 0u);
    // Reopen so that the fixture's close has a canvas to close.
    std::array<int32_t, 2> ints{window_token_, 0};
    gdi_call(2, ints, reals);
    canvas_ = ints[0];
    EXPECT_GT(canvas_, 0);
}

}  // namespace
}  // namespace krv::testing
