#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "graphics/kernel/driver/canvas_fixture.h"
#include "graphics/kernel/driver/view_table.h"
#include "graphics/kernel/interface/kernel_text_routines.h"

namespace krv::testing {
namespace {

TEST_F(CanvasTest, APolylineOfAPictureReachesTheWindowAtUpdate) {
    open_picture(1);
    bundle("LINEAR", 5, "COLOUR 3");
    line({10, 10, 110, 10});
    const int32_t view = show(1);
    EXPECT_EQ(lit_pixels(), 0);  // drawn into the bitmap only
    GUPVEW(view, 0);
    ASSERT_TRUE(take_errors().empty());
    EXPECT_EQ(columns(289, kRgbRed), run(10, 109));
    EXPECT_EQ(lit_pixels(), 100);
    // Output after the view opened is drawn at once, shown at the next update.
    line({10, 20, 20, 20});
    EXPECT_EQ(at(15, 279), 0u);
    GUPVEW(view, 0);
    EXPECT_EQ(columns(279, kRgbRed), run(10, 19));
    // The PNG holds the window raster.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("krv_view_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png")).string();
    ASSERT_TRUE(kandor::kandor_write_png(window_, path));
    gdi::Raster read;
    ASSERT_TRUE(kandor::kandor_read_png(path, read));
    EXPECT_EQ(read, raster());
    std::filesystem::remove(path);
}

TEST_F(CanvasTest, AWindowIsFittedWithOneScaleAndCentred) {
    open_picture(1, {0, 0, 200, 100});
    bundle("LINEAR", 5, "COLOUR 3");
    line({0, 0, 200, 0});
    const int32_t view = show(1, {0, 0, 200, 100});
    const KernelTransform t = view_transform(view_find(view));
    EXPECT_FLOAT_EQ(t[0], 1.995F);
    EXPECT_FLOAT_EQ(t[3], 1.995F);
    EXPECT_FLOAT_EQ(t[5], 49.75F);
    GUPVEW(view, 0);
    EXPECT_EQ(columns(249, kRgbRed), run(0, 398));
    EXPECT_EQ(at(399, 249), 0u);
}

TEST_F(CanvasTest, ChangeViewZoomsPansAndRefusesOutOfRangeFactors) {
    open_picture(1, {0, 0, 10, 10});
    const int32_t view = show(1, {0, 0, 10, 10});
    struct Case {
        int32_t mode;
        std::vector<float> values;
        KernelBox before;
        KernelBox after;
    };
    const std::vector<Case> cases{
        {1, {2}, {0, 0, 10, 10}, {2.5F, 2.5F, 7.5F, 7.5F}},
        {1, {0.05F}, {0, 0, 10, 10}, {0, 0, 10, 10}},
        {1, {20}, {0, 0, 10, 10}, {0, 0, 10, 10}},
        {2, {20, 3, 4}, {0, 0, 10, 10}, {-2, -1, 8, 9}},
        {2, {2, 5, 5}, {0, 0, 10, 10}, {2.5F, 2.5F, 7.5F, 7.5F}},
        {3, {4, 1, 4, 9}, {0, 0, 10, 10}, {0, 0, 10, 10}},
        {3, {8, 9, 2, 1}, {0, 0, 10, 10}, {2, 1, 8, 9}},
        {4, {1, -2}, {0, 0, 10, 10}, {1, -2, 11, 8}},
    };
    for (const Case& c : cases) {
        std::vector<float> reset{c.before[0], c.before[1], c.before[2], c.before[3]};
        GCHVEW(view, 3, reset);
        std::vector<float> values = c.values;
        GCHVEW(view, c.mode, values);
        EXPECT_TRUE(take_errors().empty());
        EXPECT_EQ(view_box(view_find(view), view_word::kWindow), c.after) << c.mode << " " << c.values[0];
        EXPECT_EQ(view_int(view_find(view), view_word::kMark), kMustRedraw);
    }
}

TEST_F(CanvasTest, UpdateRedrawsOnlyMarkedViewsAndCopiesTheUnshown) {
    open_picture(1);
    bundle("LINEAR", 5, "COLOUR 3");
    line({10, 10, 110, 10});
    const std::array<int32_t, 3> views{show(1), show(1), show(1)};
    GUPVEW(0, 1);
    const std::array<int32_t, 3> marks{kShown, kMustRedraw, 0};
    for (std::size_t i = 0; i < 3; ++i) set_view_int(view_find(views[i]), view_word::kMark, marks[i]);
    gdi::log_polylines(true);
    GUPVEW(0, 1);
    EXPECT_EQ(gdi::polyline_log().size(), 1u);  // one view redrawn
    for (int32_t v : views) EXPECT_EQ(view_int(view_find(v), view_word::kMark), kShown);
    gdi::log_polylines(false);
}

TEST_F(CanvasTest, TheNinthViewOfAPictureIsRefusedAndItsCanvasClosed) {
    open_picture(1);
    for (int32_t i = 0; i < 8; ++i) show(1);
    const int32_t live = gdi::live_objects();
    int32_t view = 0;
    GSTVEW(window_, 1, {0, 0, 399, 299}, view);
    EXPECT_EQ(take_errors(), (std::vector<std::pair<int32_t, int32_t>>{{57, 2}}));
    EXPECT_EQ(gdi::live_objects(), live);
    EXPECT_EQ(canvas_driver().context_count, 8);
}

TEST_F(CanvasTest, ExclusiveOrTransientDrawingTwiceLeavesTheWindowAsItWas) {
    open_picture(1);
    bundle("LINEAR", 5, "COLOUR 3");
    line({10, 10, 110, 10});
    const int32_t view = show(1);
    GUPVEW(view, 0);
    const gdi::Raster before = raster();
    GSTTMD();
    GSTTMD();
    EXPECT_EQ(take_errors(), (std::vector<std::pair<int32_t, int32_t>>{{101, 2}}));
    line({50, 0, 50, 200});
    EXPECT_EQ(at(50, 150), kRgbRed);  // straight into the window
    line({50, 0, 50, 200});
    GFITMD();
    EXPECT_EQ(raster(), before);
    EXPECT_TRUE(take_errors().empty());
}

TEST_F(CanvasTest, ASolidFillCoversTheInsideOfItsArea) {
    GDFHAT(11, "SEPARATION 0,ANGLE 0");
    open_picture(1);
    bundle("FILL", 5, "HATCH 11,COLOUR 4");
    GOPFLN(4, std::vector<float>{200, 50, 300, 50, 300, 150, 200, 150});
    const int32_t view = show(1);
    GUPVEW(view, 0);
    ASSERT_TRUE(take_errors().empty());
    for (int32_t y = 151; y <= 247; ++y) {
        for (int32_t x = 202; x <= 297; ++x) ASSERT_EQ(at(x, y), kRgbGreen) << x << "," << y;
    }
    EXPECT_EQ(at(150, 100), 0u);
    EXPECT_EQ(at(250, 20), 0u);
}

TEST_F(CanvasTest, AutoBlankingClearsErasableLinesUnderABlankingArea) {
    struct Case {
        bool erasable_line;  // the line's segment is erasable, else normal
        bool auto_blanking;
        bool line_left;
    };
    for (const Case c : {Case{true, true, false}, Case{false, true, true}, Case{true, false, true}}) {
        open_picture(1);
        if (c.erasable_line) GSTSGA(segment_, "ERAS", true);
        bundle("LINEAR", 5, "COLOUR 3");
        line({100, 100, 200, 100});
        int32_t blank = 0;
        GDFSEG("LAST", blank);
        GSTSGA(blank, "BLAN", true);
        GDFPGP(1);
        GOPBLN(4, std::vector<float>{120, 80, 180, 80, 180, 120, 120, 120});
        ASSERT_TRUE(take_errors().empty());
        GSTABL(7, c.auto_blanking);
        const int32_t view = show(1);
        GUPVEW(view, 0);
        EXPECT_TRUE(take_errors().empty());
        EXPECT_EQ(at(110, 199), kRgbRed);
        EXPECT_EQ(at(150, 199) == kRgbRed, c.line_left) << c.erasable_line << c.auto_blanking;
        GFIVEW(view);
        GDLPIC(1);
        take_errors();
    }
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

TEST_F(CanvasTest, AMarkerDrawsItsGlyphScaledAroundThePoint) {
    open_picture(1);
    bundle("MARKER", 5, "CROSS,SCALE 3,COLOUR 3");
    GOPPMK(1, std::vector<float>{100, 200});
    const int32_t view = show(1);
    GUPVEW(view, 0);
    ASSERT_TRUE(take_errors().empty());
    for (const auto& [x, y] : {std::pair{100, 99}, {94, 93}, {106, 93}, {97, 96}, {103, 102}}) {
        EXPECT_EQ(at(x, y), kRgbRed) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{94, 105}, {106, 105}, {100, 93}}) EXPECT_EQ(at(x, y), 0u) << x << "," << y;
    // A marker that reaches over the edge is clipped, one farther out left out.
    GOPPMK(2, std::vector<float>{2, 150, -20, 150});
    GUPVEW(view, 0);
    EXPECT_EQ(at(0, 147), kRgbRed);
    EXPECT_TRUE(take_errors().empty());
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

TEST_F(CanvasTest, ALinePictureFollowsAConicLine) {
    GDFLPI(3, "SIZE 4,REPEAT 20,GAP 8,MODE 1");
    open_picture(1);
    bundle("LINEAR", 5, "COLOUR 3,LPICTURE 3,CROSS");
    // The upper half circle of radius 100 about (200, 100).
    GOPPCN(1, std::vector<float>{100, 100, 200, 200, 1, 300, 100});
    GUPVEW(show(1), 0);
    ASSERT_TRUE(take_errors().empty());
    // Pieces and glyphs stay on the curve: nothing lies farther from it than
    // a glyph reaches (4 units to its corners, 5.7 across).
    int32_t lit = 0;
    for (int32_t y = 0; y < 300; ++y) {
        for (int32_t x = 0; x < 400; ++x) {
            if (at(x, y) == 0u) continue;
            ++lit;
            const double r = std::hypot(x - 200.0, (299 - y) - 100.0);
            EXPECT_NEAR(r, 100.0, 7.0) << x << "," << y;
        }
    }
    // The top lies between the gaps at arc lengths 146 to 154 and 166 to 174.
    EXPECT_EQ(at(200, 99), kRgbRed);
    // 16 gaps of 8 with a glyph in each: less than the arc's 314 pixels of
    // line, more than its pieces alone.
    EXPECT_GT(lit, 180);
    EXPECT_LT(lit, 600);
}

TEST_F(CanvasTest, ALinePictureCutsGapsAndSetsItsGlyphInThem) {
    GDFLPI(3, "SIZE 4,REPEAT 20,GAP 8,MODE 1");
    open_picture(1);
    bundle("LINEAR", 5, "COLOUR 3,LPICTURE 3,CROSS");
    line({0, 100, 100, 100});
    const int32_t view = show(1);
    GUPVEW(view, 0);
    ASSERT_TRUE(take_errors().empty());
    // Gaps from 6 to 14, 26 to 34, ...: the line stops and the CROSS glyph,
    // 4 units from its centre to its corners, stands in each gap.
    EXPECT_EQ(at(3, 199), kRgbRed);
    EXPECT_EQ(at(7, 199), 0u);
    EXPECT_EQ(at(17, 199), kRgbRed);
    EXPECT_EQ(at(10, 199), kRgbRed);  // the glyph's centre
    EXPECT_EQ(at(8, 197), kRgbRed);   // on its diagonal
    EXPECT_EQ(at(27, 199), 0u);
    EXPECT_EQ(at(28, 197), kRgbRed);
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

class CanvasText : public CanvasTest {
protected:
    // "H" in font 1 at (x, y), 24 high, in TEXT bundle 5 with the boxing rule.
    int32_t show_h(const char* boxing, std::array<float, 2> at = {100, 100}, const char* text = "H") {
        EXPECT_TRUE(GADTXF(font_token(), "NAMFONT 1,IDFONT 100400001"));
        open_picture(1);
        bundle("TEXT", 5, boxing);
        GSTTXA("FONT 1");
        const std::array<float, 1> height{24};
        GSTTXG("HEIGHT", height);
        GOPTXS(at, text);
        const int32_t view = show(1);
        GUPVEW(view, 0);
        EXPECT_TRUE(take_errors().empty());
        return view;
    }
};

TEST_F(CanvasText, TheStrokesOfHAndItsFrameReachTheWindow) {
    show_h("COLOUR 3,BOXING 4");
    // The strokes: columns 103 and 113 from the base line (row 199) up 20,
    // the bar across at row 189.
    for (const auto& [x, y] : {std::pair{103, 199}, {103, 180}, {113, 199}, {113, 180}, {108, 189}, {104, 189}}) {
        EXPECT_EQ(at(x, y), kRgbRed) << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{108, 199}, {108, 180}, {105, 195}}) EXPECT_EQ(at(x, y), 0u) << x << "," << y;
    // The frame: the body from 8 below the base line to 24 above it.
    for (const auto& [x, y] : {std::pair{100, 207}, {115, 207}, {100, 175}, {116, 190}}) {
        EXPECT_EQ(at(x, y), kRgbRed) << x << "," << y;
    }
}

struct BoxingCase {
    const char* boxing;
    bool strokes;
    bool frame;
    bool base_line;
};

class CanvasBoxing : public CanvasText, public ::testing::WithParamInterface<BoxingCase> {};

// Rule 2 boxes only texts drawn poorly, which the canvas never does; rule 6
// adds bodies, base lines and origin marks; rule 9 draws the frame alone.
TEST_P(CanvasBoxing, TheRuleDecidesWhatIsDrawn) {
    GDFBOX(9, "ALWAYS,TBOX,EMPTY");
    ASSERT_TRUE(take_errors().empty());
    show_h(GetParam().boxing);
    EXPECT_EQ(at(103, 190) == kRgbRed, GetParam().strokes);
    EXPECT_EQ(at(100, 190) == kRgbRed, GetParam().frame);
    EXPECT_EQ(at(108, 199) == kRgbRed, GetParam().base_line);
}

INSTANTIATE_TEST_SUITE_P(Rules, CanvasBoxing,
                         ::testing::Values(BoxingCase{"COLOUR 3", true, false, false},
                                           BoxingCase{"COLOUR 3,BOXING 2", true, false, false},
                                           BoxingCase{"COLOUR 3,BOXING 6", true, true, true},
                                           BoxingCase{"COLOUR 3,BOXING 9", false, true, false}));

TEST_F(CanvasText, ADecoratedFragmentIsUnderlined) {
    show_h("COLOUR 3", {100, 100}, "H&!HH&!H");
    // 0.95 of the depth below the base line, under the second and third "H" only.
    EXPECT_EQ(columns(207, kRgbRed), run(116, 147));
}

TEST_F(CanvasText, AHalfVisibleTextIsClippedAtTheEdge) {
    show_h("COLOUR 3,BOXING 4", {390, 100});
    EXPECT_EQ(at(393, 190), kRgbRed);
    EXPECT_EQ(at(398, 189), kRgbRed);  // the bar, cut at the edge
    EXPECT_EQ(at(398, 207), kRgbRed);  // the frame's bottom edge
}

}  // namespace
}  // namespace krv::testing
