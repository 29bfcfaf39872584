// Texts in the build's filled font drawn into the window raster: glyph
// outlines filled with their holes cut out, and character bodies and frames
// filled around the glyphs by the text's area map.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "graphics/kernel/driver/canvas_fixture.h"
#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/geometry/text_layout.h"
#include "graphics/kernel/interface/kernel_text_routines.h"
#include "graphics/kernel/output/text_output.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// A glyph unit is one pixel for a text 24 high; the glyph cell's origin of
// a character at (100, 100) is column 100, row 199 (its base line).
constexpr int32_t kColumn = 100;
constexpr int32_t kBaseRow = 199;

class FilledText : public CanvasTest {
protected:
    // The text in font 2, the block font, filled or outlined, green.
    void show_block(const char* text, bool filled, const char* boxing = "COLOUR 4") {
        const std::string options = std::string("NAMFONT 2,IDFONT 100400002") + (filled ? ",FILLED" : "");
        EXPECT_TRUE(GADTXF(block_font_token(), options));
        open_picture(1);
        bundle("TEXT", 5, boxing);
        GSTTXA("FONT 2");
        const std::array<float, 1> height{24};
        GSTTXG("HEIGHT", height);
        GOPTXS(std::array<float, 2>{100, 100}, text);
        GUPVEW(show(1), 0);
        const auto errors = take_errors();
        EXPECT_TRUE(errors.empty()) << errors.front().first;
    }
    // The pixel of glyph point (x, y) of the first character.
    gdi::Colour glyph(int32_t x, int32_t y) const { return at(kColumn + x, kBaseRow - y); }

    struct Probe {
        int32_t x;
        int32_t y;
        bool lit;
    };
    void expect(const std::vector<Probe>& probes, const char* what) const {
        for (const Probe& p : probes) {
            EXPECT_EQ(glyph(p.x, p.y), p.lit ? kRgbGreen : 0u) << what << " at glyph point " << p.x << "," << p.y;
        }
    }
};

TEST_F(FilledText, GlyphOutlinesAreFilledWithTheirHolesCutOut) {
    // "0": the ring between x 2 and 5 (and 11 and 14) and the half circles
    // above 17 and below 3; its inside is a hole.
    show_block("0", true);
    expect({{3, 10, true}, {13, 10, true}, {8, 19, true}, {8, 1, true}, {8, 10, false}, {7, 14, false},
            {1, 10, false}, {15, 10, false}, {8, 22, false}},
           "filled 0");
}

TEST_F(FilledText, EveryHoleOfAGlyphIsCut) {
    // "8": a block with two windows.
    show_block("8", true);
    expect({{3, 10, true}, {8, 1, true}, {8, 9, true}, {8, 19, true}, {8, 5, false}, {8, 14, false}}, "filled 8");
}

TEST_F(FilledText, AFontDrawnUnfilledShowsOnlyItsOutlines) {
    show_block("0", false);
    expect({{2, 10, true}, {5, 10, true}, {3, 10, false}, {13, 10, false}, {8, 10, false}}, "outlined 0");
}

TEST_F(FilledText, NeighbouringCharactersTakeAlternateAreas) {
    // The second character is an area of its own: it does not cancel the
    // first's, and both are filled.
    show_block("X0", true);
    expect({{8, 10, true}, {3, 19, true}, {16 + 3, 10, true}, {16 + 8, 10, false}, {8, 17, false}}, "filled X0");
}

TEST_F(FilledText, UnderlinesOfAFramedFilledTextAreBands) {
    // "0&!00&!0" in the block font bound filled: the middle two characters
    // are underlined; with the frame bit at level 4 the underline is a band
    // 0.05 of the height thick, drawn and gathered as area 16.
    const std::array<float, 3> reals{1.0f, 0.0f, 0.0f};
    std::array<int32_t, 2> kinds{}, per_set{}, encoding{};
    ASSERT_TRUE(GKFNLD(2, block_font_token(), 100400002, 1, reals, kinds, per_set, encoding));
    int32_t element = 0;
    HCRTEL(kernel_state().area, 0, 0, element);
    const std::array<int32_t, 4> fonts{2, 0, 0, 0};
    ASSERT_TRUE(GKTXPR("0&!00&!0", font_slot_table(fonts, 38), TextAttributes{1, 1, 1, fonts}, element));
    int32_t code = -1;
    ASSERT_TRUE(GKTXLY(element, 1, HQLNIR(element), KernelPlacement{0, 0, 0, 24, 0, 0}, kIdentityTransform, code));
    GKTXTF(kIdentityTransform, true);
    ASSERT_EQ(GKTXCL({-100, -100, 100, 100}), 2);
    std::vector<std::pair<int32_t, int32_t>> areas;
    std::vector<std::vector<float>> gathered;
    TextDrawing d;
    d.box = {-100, -100, 100, 100};
    d.fill_level = 4;
    d.glyphs.output = [](int32_t, int32_t, bool) {};
    d.glyphs.area_callback = [&](int32_t flag, int32_t area, int32_t, int32_t) {
        if (flag % 2 == 1) areas.emplace_back(flag, area);
    };
    d.lines = [&](std::span<const float> points, bool, bool area) {
        if (area) gathered.emplace_back(points.begin(), points.end());
    };
    // A view to draw in: its output context holds the clipper's buffers.
    open_picture(1);
    show(1);
    ASSERT_EQ(canvas_driver().context_count, 1);
    canvas_driver().current_context = 1;
    int32_t error = -1;
    GKTXGL(text_decoration::kFrame, d, error);
    text_layout_restore();
    ASSERT_EQ(error, 0);
    // Four characters in alternate areas (the zeros with their holes), then the band.
    const std::vector<std::pair<int32_t, int32_t>> expected{{1, 1}, {3, 1}, {3, 2}, {3, 2}, {3, 1}, {3, 1},
                                                            {3, 2}, {3, 2}, {3, 16}};
    EXPECT_EQ(areas, expected);
    ASSERT_EQ(gathered.size(), 1u);
    const std::vector<float>& band = gathered[0];
    ASSERT_EQ(band.size(), 10u);
    // Under the second and third characters, 0.95 of the depth (8) below the
    // base line, and 1.2 high.
    EXPECT_NEAR(band[0], 16.0f, 1e-3f);
    EXPECT_NEAR(band[2], 48.0f, 1e-3f);
    EXPECT_NEAR(band[1], -7.6f, 1e-3f);
    EXPECT_NEAR(band[5] - band[3], 1.2f, 1e-3f);
    EXPECT_EQ(band[8], band[0]);
    EXPECT_EQ(band[9], band[1]);
}

TEST_F(FilledText, TheTextWorkStateStartsAfreshWithTheTables) {
    show_block("0", true);
    ASSERT_TRUE(font_state().slots[0].loaded());
    canvas_driver().fill_open = true;
    GKTXWS();
    for (std::size_t s = 0; s < 4; ++s) EXPECT_FALSE(font_state().slots[s].loaded()) << s;
    EXPECT_FALSE(canvas_driver().fill_open);
}

class FilledBoxing : public FilledText, public ::testing::WithParamInterface<const char*> {};

// With character bodies (level 3) the body is filled and the glyph cut out
// of it, the glyph's hole filled again; with a frame alone (a font that fills
// at level 4) the frame is filled the same way.
TEST_P(FilledBoxing, BodiesAndFramesAreFilledAroundTheGlyphs) {
    GDFBOX(9, GetParam());
    ASSERT_TRUE(take_errors().empty());
    show_block("0", true, "COLOUR 4,BOXING 9");
    expect({{3, 10, false}, {13, 10, false}, {8, 10, true}, {1, 10, true}, {8, 22, true}, {8, -6, true}}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rules, FilledBoxing, ::testing::Values("ALWAYS,CHBODY", "ALWAYS,TBOX"));

}  // namespace
}  // namespace krv::testing
