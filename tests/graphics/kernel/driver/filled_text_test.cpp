// Texts in the build's filled font drawn into the window raster: glyph
// outlines filled with their holes cut out, and character bodies and frames
// filled around the glyphs by the text's area map.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "graphics/kernel/driver/canvas_fixture.h"
#include "graphics/kernel/interface/kernel_text_routines.h"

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
