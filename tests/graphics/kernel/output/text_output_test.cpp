// Text per view in the build's stroke font: the layout moved into a view,
// characters classed against the view's box, decorations and the driver's
// text routine at character precision.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "graphics/kernel/geometry/text_layout.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/output/text_output.h"
#include "graphics/kernel/text_fixture.h"

namespace krv::testing {
namespace {

// "H" is 16 units wide and its body runs from -8 to 24 in the stroke font:
// at height 24 a unit is one device unit.
constexpr KernelPlacement kHeight24{0, 0, 0, 24, 0, 0};

class TextOutput : public FontTest {
protected:
    void lay_out(std::string_view markup, const KernelPlacement& placement = kHeight24, int32_t path = 1) {
        const int32_t element = text(markup, path);
        int32_t code = -1;
        ASSERT_TRUE(GKTXLY(element, 1, HQLNIR(element), placement, kIdentityTransform, code));
    }
    // The fragments of the only line.
    static std::vector<int32_t> fragments() {
        std::vector<int32_t> all;
        int32_t line = 0;
        EXPECT_TRUE(kernel_tree_step(text_layout().root, kFirstChild, line));
        int32_t child = 0;
        for (bool more = kernel_tree_step(line, kFirstChild, child); more; more = kernel_tree_step(child, kNextSibling, child)) {
            all.push_back(child);
        }
        return all;
    }
    // The visibility words of the characters of a fragment.
    static std::vector<int32_t> visibility(int32_t fragment) {
        std::vector<int32_t> out;
        for (int32_t at = kFragmentHeaderWords + 3; at <= HQLNIR(fragment); at += kCharacterRecordWords) {
            out.push_back(HGETI1(fragment, at));
        }
        return out;
    }
    // A drawing that records every list of points.
    TextDrawing recorder(KernelBox box = {-1000, -1000, 1000, 1000}) {
        TextDrawing d;
        d.box = box;
        d.lines = [this](std::span<const float> points, bool clip, bool) {
            lines_.emplace_back(points.begin(), points.end());
            clipped_.push_back(clip);
        };
        return d;
    }
    std::vector<std::vector<float>> lines_;
    std::vector<bool> clipped_;
};

TEST_F(TextOutput, CharactersAreClassedAgainstTheWindow) {
    struct Case {
        KernelBox window;
        int32_t summary;
        std::vector<int32_t> characters;
        int32_t string;
    };
    // "HH": bodies (0, -8)-(16, 24) and (16, -8)-(32, 24).
    const std::vector<Case> cases{
        {{-1, -9, 33, 25}, 2, {1, 1}, 1},
        {{-1, -9, 20, 25}, 2, {1, -1}, -1},
        {{-1, -9, 10, 25}, 1, {-1, 0}, -1},
        {{40, -9, 60, 25}, 0, {0, 0}, 0},
    };
    lay_out("HH");
    for (const Case& c : cases) {
        GKTXTF(kIdentityTransform, true);
        EXPECT_EQ(GKTXCL(c.window), c.summary) << c.window[2];
        const std::vector<int32_t> f = fragments();
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(visibility(f[0]), c.characters) << c.window[2];
        EXPECT_EQ(HGETI1(f[0], 10), c.string) << c.window[2];
    }
}

TEST_F(TextOutput, ATextOfZeroHeightIsMarkedEmpty) {
    lay_out("HH", {0, 0, 0, 0, 0, 0});
    GKTXTF(kIdentityTransform, true);
    EXPECT_EQ(GKTXCL({-100, -100, 100, 100}), 0);
    EXPECT_EQ(HGETI1(fragments()[0], 10), 0);
}

TEST_F(TextOutput, EveryViewStartsFromTheUntransformedLayout) {
    lay_out("H");
    const KernelTransform doubled{2, 0, 0, 2, 10, 0};
    GKTXTF(doubled, true);
    EXPECT_EQ(text_layout().origin, (KernelPoint{10, 0}));
    EXPECT_EQ(text_layout().up, (KernelPoint{0, 48}));
    EXPECT_FLOAT_EQ(text_layout().extent[4], 10 + 2 * 16.0f);
    GKTXTF(doubled, false);
    EXPECT_EQ(text_layout().origin, (KernelPoint{10, 0}));
    EXPECT_EQ(text_layout().up, (KernelPoint{0, 48}));
    text_layout_restore();
    EXPECT_EQ(text_layout().origin, (KernelPoint{0, 0}));
    EXPECT_EQ(text_layout().up, (KernelPoint{0, 24}));
}

TEST_F(TextOutput, DecorationsOfCharactersAndTheFrame) {
    lay_out("HH");
    GKTXTF(kIdentityTransform, true);
    ASSERT_EQ(GKTXCL({-1, -9, 20, 25}), 2);
    GKTXCR(text_decoration::kBody | text_decoration::kBaseLine | text_decoration::kFrame, recorder());
    const std::vector<std::vector<float>> expected{
        {0, -8, 16, -8, 16, 24, 0, 24, 0, -8}, {0, 0, 16, 0},
        {16, -8, 32, -8, 32, 24, 16, 24, 16, -8}, {16, 0, 32, 0},
        {0, 24, 32, 24, 32, -8, 0, -8, 0, 24},
    };
    ASSERT_EQ(lines_.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(lines_[i].size(), expected[i].size()) << i;
        for (std::size_t k = 0; k < expected[i].size(); ++k) EXPECT_NEAR(lines_[i][k], expected[i][k], 1e-4f) << i << " " << k;
    }
    // The first character lies wholly inside and is not clipped; the second
    // and the frame are.
    EXPECT_EQ(clipped_, (std::vector<bool>{false, false, true, true, true}));
}

TEST_F(TextOutput, CharactersStandOnTheirLinesAndInTheirColumns) {
    struct Case {
        const char* markup;
        int32_t path;
        std::vector<std::vector<float>> bodies;
        KernelPlacement placement = kHeight24;
    };
    const std::vector<Case> cases{
        // A superscript at half size, its base line raised by half the height.
        {"H&>H", 1, {{0, -8, 16, -8, 16, 24, 0, 24, 0, -8}, {16, 8, 24, 8, 24, 24, 16, 24, 16, 8}}},
        // Downwards, on the base alignment: the first body on the origin's base
        // line, each centred on the column (20 wide, the font's widest).
        {"HH", 3, {{2, -8, 18, -8, 18, 24, 2, 24, 2, -8}, {2, -40, 18, -40, 18, -8, 2, -8, 2, -40}}},
        // Up to the left: the text runs upwards from the origin.
        {"H", 1, {{8, 0, 8, 16, -24, 16, -24, 0, 8, 0}}, {0, 0, -24, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        lines_.clear();
        lay_out(c.markup, c.placement, c.path);
        GKTXTF(kIdentityTransform, true);
        ASSERT_EQ(GKTXCL({-100, -100, 100, 100}), 2);
        GKTXCR(text_decoration::kBody, recorder());
        ASSERT_EQ(lines_.size(), c.bodies.size());
        for (std::size_t i = 0; i < c.bodies.size(); ++i) {
            ASSERT_EQ(lines_[i].size(), c.bodies[i].size()) << i;
            for (std::size_t k = 0; k < c.bodies[i].size(); ++k) EXPECT_NEAR(lines_[i][k], c.bodies[i][k], 1e-4f) << i << " " << k;
        }
    }
}

TEST_F(TextOutput, CharacterPrecisionCallsTheDriverPerWhollyVisibleCharacter) {
    lay_out("HHH");
    GKTXTF(kIdentityTransform, true);
    ASSERT_EQ(GKTXCL({-1, -9, 40, 25}), 2);
    struct Call {
        int32_t mode;
        int32_t index;
        std::array<long, 2> at;  // rounded
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    int32_t achieved = 0;
    GKTXCP({-1, -9, 40, 25}, [&](int32_t mode, const KernelPoint& at, int32_t, int32_t index) {
        calls.push_back({mode, index, {std::lround(at[0]), std::lround(at[1])}});
        return 3;
    }, achieved);
    EXPECT_EQ(achieved, 3);
    const std::vector<Call> expected{{4, 0, {0, 0}}, {2, 1, {0, 0}}, {1, 1, {0, 0}}, {2, 2, {16, 0}}, {1, 2, {16, 0}}};
    EXPECT_EQ(calls, expected);
    // A driver that answers below 2 ends the string.
    calls.clear();
    GKTXCP({-1, -9, 40, 25}, [&](int32_t mode, const KernelPoint& at, int32_t, int32_t index) {
        calls.push_back({mode, index, {std::lround(at[0]), std::lround(at[1])}});
        return 1;
    }, achieved);
    EXPECT_EQ(achieved, 1);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TextOutput, FilledFontsSendBodiesAndTheFrameAsAreas) {
    // The block font bound filled as font 2: its fill mode 4 is the text's.
    const std::array<float, 3> reals{1.0f, 0.0f, 0.0f};
    std::array<int32_t, 2> kinds{}, per_set{}, encoding{};
    ASSERT_TRUE(GKFNLD(2, block_font_token(), 100400002, 1, reals, kinds, per_set, encoding));
    const int32_t element = text("00", 1, 1, 1, {2, 0, 0, 0});
    int32_t code = -1;
    ASSERT_TRUE(GKTXLY(element, 1, HQLNIR(element), kHeight24, kIdentityTransform, code));
    EXPECT_EQ(GKTXLV(), 4);
    GKTXTF(kIdentityTransform, true);
    ASSERT_EQ(GKTXCL({-100, -100, 100, 100}), 2);
    std::vector<std::pair<int32_t, int32_t>> areas;
    std::vector<bool> gathered;
    TextDrawing d = recorder();
    d.fill_level = 4;
    d.glyphs.area_callback = [&](int32_t flag, int32_t area, int32_t, int32_t) { areas.emplace_back(flag, area); };
    d.lines = [&](std::span<const float> points, bool, bool area) {
        lines_.emplace_back(points.begin(), points.end());
        gathered.push_back(area);
    };
    GKTXCR(text_decoration::kBody | text_decoration::kBaseLine | text_decoration::kFrame, d);
    // Each body drawn and then gathered as the area of its character's turn
    // (4, then 8); no base lines in a filled font; the frame last, as area 16.
    EXPECT_EQ(areas, (std::vector<std::pair<int32_t, int32_t>>{{3, 4}, {3, 8}, {3, 16}}));
    EXPECT_EQ(gathered, (std::vector<bool>{false, true, false, true, false, true}));
    ASSERT_EQ(lines_.size(), 6u);
    EXPECT_EQ(lines_[0], lines_[1]);
    EXPECT_EQ(lines_[4], lines_[5]);
    EXPECT_NEAR(lines_[2][0], 16.0f, 1e-4f);
}

TEST_F(TextOutput, TheStrokeFontNeedsNoAreas) {
    lay_out("H");
    EXPECT_EQ(GKTXLV(), 0);
}

}  // namespace
}  // namespace krv::testing
