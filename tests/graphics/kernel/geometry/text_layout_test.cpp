// The text layout of texts in the build's stroke font: lines, fragments,
// level groups and overstrike pairs, their placement and the text box.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/kernel/geometry/text_layout.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/text_fixture.h"

namespace krv::testing {
namespace {

// Lays out short texts with GKTXLY and reads the resulting tree from text_layout().root down: the
// root holds lines, a line holds fragments, pairs or level groups, and a fragment holds a header
// and fixed-size character records. The usual path is an element from text(), then lay_out(), then
// children() and the record readers, with GKTXBX and GKTXEX for the box and its placed corners.
// These read the layout made last, so a test that lays out twice must fetch its nodes again.
// Distances are in units of the text height, in which the font's widths are 24ths.
constexpr float kTolerance = 1e-5f;
// Words 1 and 2 are the origin, 3 and 4 the up vector, whose length is the text height, and 5 the
// extra space between characters. This one gives height 1 at the origin, so results can be
// compared with font fractions directly.
constexpr KernelPlacement kUpright{0, 0, 0, 1, 0, 0};

class TextLayout : public FontTest {
protected:
    // A true result can still come with a code, as when a substitute font is used, so tests that
    // care look at code_ too. The -1 would show a call that never set the code.
    bool lay_out(int32_t element, const KernelPlacement& placement = kUpright) {
        int32_t code = -1;
        const bool done = GKTXLY(element, 1, HQLNIR(element), placement, kIdentityTransform, code);
        code_ = code;
        return done;
    }
    KernelBox box() const {
        KernelBox b{};
        GKTXBX(b);
        return b;
    }
    // Each step writes the next node back into child, which is also where the following step
    // starts. A node without children gives an empty vector.
    static std::vector<int32_t> children(int32_t element) {
        std::vector<int32_t> all;
        int32_t child = 0;
        for (bool more = kernel_tree_step(element, kFirstChild, child); more;
             more = kernel_tree_step(child, kNextSibling, child)) {
            all.push_back(child);
        }
        return all;
    }
    // Derived from the element's length, since whatever follows the header is taken as whole
    // character records.
    static int32_t records(int32_t fragment) {
        return (HQLNIR(fragment) - kFragmentHeaderWords) / kCharacterRecordWords;
    }
    // Word w of character record r (both from 1) of a fragment.
    static int32_t record_word(int32_t fragment, int32_t r, int32_t w) {
        return HGETI1(fragment, kFragmentHeaderWords + (r - 1) * kCharacterRecordWords + w);
    }
    // Same position as record_word, but the word's bits are read as a float.
    static float record_real(int32_t fragment, int32_t r, int32_t w) {
        return real_word(fragment, kFragmentHeaderWords + (r - 1) * kCharacterRecordWords + w);
    }

    int32_t code_ = 0;
};

TEST_F(TextLayout, OneLineOfOneFragmentInTheStrokeFont) {
    ASSERT_TRUE(lay_out(text("HI")));
    const std::vector<int32_t> lines = children(text_layout().root);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<int32_t> fragments = children(lines[0]);
    ASSERT_EQ(fragments.size(), 1u);
    EXPECT_EQ(HQTYPE(fragments[0]), layout_type::kFragment);
    EXPECT_EQ(records(fragments[0]), 2);
    EXPECT_EQ(record_word(fragments[0], 1, 1), 'H');
    EXPECT_EQ(record_word(fragments[0], 1, 2), 16);
    EXPECT_NEAR(record_real(fragments[0], 1, 4), 16.0f / 24.0f, kTolerance);
    EXPECT_NEAR(record_real(fragments[0], 2, 4), 6.0f / 24.0f, kTolerance);
    const KernelBox b = box();
    EXPECT_NEAR(b[0], 0.0f, kTolerance);
    EXPECT_NEAR(b[1], -1.0f / 3.0f, kTolerance);
    EXPECT_NEAR(b[2], 0.916667f, kTolerance);
    EXPECT_NEAR(b[3], 1.0f, kTolerance);
    // The root's words 7 to 10 hold the box as well.
    EXPECT_NEAR(real_word(text_layout().root, 9), 0.916667f, kTolerance);
}

TEST_F(TextLayout, HorizontalAlignmentsPlaceTheLine) {
    // The line is 22/24 long, so centring puts 11/24 = 0.458333 on either side of the origin, and
    // right alignment ends the line at 0.
    const struct {
        int32_t alignment;
        float from;
        float to;
    } cases[] = {{kLeftBody, 0, 0.916667f}, {kCentre, -0.458333f, 0.458333f}, {kRightBody, -0.916667f, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(lay_out(text("HI", 1, c.alignment)));
        EXPECT_NEAR(box()[0], c.from, kTolerance) << c.alignment;
        EXPECT_NEAR(box()[2], c.to, kTolerance) << c.alignment;
    }
}

TEST_F(TextLayout, LinesFollowEachOtherByTheLineHeight) {
    ASSERT_TRUE(lay_out(text("H&/I")));
    const std::vector<int32_t> lines = children(text_layout().root);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(real_word(lines[0], 2), -1.0f / 3.0f, kTolerance);
    // The box of one line spans -1/3 to 1, a height of 4/3. The second line is offset by that much
    // and lands at 1.
    EXPECT_NEAR(real_word(lines[1], 2), -1.0f / 3.0f + 4.0f / 3.0f, kTolerance);
    EXPECT_EQ(text_layout().lines, 2);
}

TEST_F(TextLayout, AnOverstrikeMakesAPairOfCentredFragments) {
    ASSERT_TRUE(lay_out(text("a&Hb")));
    const std::vector<int32_t> line = children(children(text_layout().root)[0]);
    // The struck characters take one place on the line: the pair is the line's child, and the two
    // fragments sit one level further down.
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(HQTYPE(line[0]), layout_type::kPair);
    const std::vector<int32_t> members = children(line[0]);
    ASSERT_EQ(members.size(), 2u);
    for (const int32_t member : members) {
        EXPECT_EQ(HQTYPE(member), layout_type::kFragment);
        EXPECT_EQ(records(member), 1);
    }
    // Equal values in word 7 show that both characters share a centre, whatever their widths.
    EXPECT_NEAR(record_real(members[0], 1, 7), record_real(members[1], 1, 7), kTolerance);
    // The line counts the longer only.
    EXPECT_NEAR(real_word(line[0], 3), 16.0f / 24.0f, kTolerance);
}

TEST_F(TextLayout, ASuperscriptAtTheLineStartMakesNoLevelGroup) {
    ASSERT_TRUE(lay_out(text("&>2")));
    const std::vector<int32_t> line = children(children(text_layout().root)[0]);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(HQTYPE(line[0]), layout_type::kFragment);
    // With no group to carry the level, the fragment's own words 8 and 9 show it.
    EXPECT_FLOAT_EQ(real_word(line[0], 8), 0.5f);
    EXPECT_FLOAT_EQ(real_word(line[0], 9), 0.5f);
    // Further on a line it does.
    ASSERT_TRUE(lay_out(text("x&>2")));
    const std::vector<int32_t> later = children(children(text_layout().root)[0]);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(HQTYPE(later[1]), layout_type::kLevelGroup);
}

TEST_F(TextLayout, ASlotSelectedOnceHoldsForOneCharacter) {
    // Both slots name font 1, so the break between a and b comes from the slot number and not from
    // a change of font.
    ASSERT_TRUE(lay_out(text("&1ab", 1, 1, 1, {1, 1, 0, 0})));
    std::vector<int32_t> line = children(children(text_layout().root)[0]);
    ASSERT_EQ(line.size(), 2u);
    // The low six bits of word 7 hold the slot, counted from 1: the selected slot reads 2 and the
    // first slot 1. The mask keeps the word's other bits out of the comparison.
    EXPECT_EQ(HGETI1(line[0], 7) & 63, 2);
    EXPECT_EQ(HGETI1(line[1], 7) & 63, 1);
    ASSERT_TRUE(lay_out(text("&1&1ab", 1, 1, 1, {1, 1, 0, 0})));
    // The node numbers held so far belong to the previous layout, so the line is fetched again.
    line = children(children(text_layout().root)[0]);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(HGETI1(line[0], 7) & 63, 2);
    EXPECT_EQ(records(line[0]), 2);
}

TEST_F(TextLayout, VerticalTextAdvancesByTheLineHeight) {
    ASSERT_TRUE(lay_out(text("HI", kPathDown, kCentre, kTopBody)));
    const int32_t fragment = children(children(text_layout().root)[0])[0];
    EXPECT_NEAR(record_real(fragment, 1, 4), 4.0f / 3.0f, kTolerance);
    EXPECT_NEAR(record_real(fragment, 2, 4), 4.0f / 3.0f, kTolerance);
    const KernelBox b = box();
    // Down the page: the column straddles the origin, the text runs below it.
    EXPECT_NEAR(b[0], -10.0f / 24.0f, kTolerance);
    EXPECT_NEAR(b[2], 10.0f / 24.0f, kTolerance);
    // Two advances of 4/3 reach 8/3 below the origin. This is a bound and not an exact value, so
    // the box may go lower.
    EXPECT_LE(b[1], -8.0f / 3.0f + kTolerance);
    EXPECT_NEAR(b[3], 0, kTolerance);
}

TEST_F(TextLayout, CharactersWithoutAGlyphTakeTheDefaultCode) {
    ASSERT_TRUE(lay_out(text("\x7f")));
    const int32_t fragment = children(children(text_layout().root)[0])[0];
    // Code 256 replaces the character's own code 127, and the record takes its width of 16 units
    // from that default.
    EXPECT_EQ(record_word(fragment, 1, 1), 256);
    EXPECT_EQ(record_word(fragment, 1, 2), 16);
    // The upper-half characters come from the extension font, one fragment with the rest.
    ASSERT_TRUE(
        lay_out(text("1\xb0"
                     "C")));
    const std::vector<int32_t> line = children(children(text_layout().root)[0]);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(records(line[0]), 3);
    // 176 is 0xb0 read as an unsigned byte; as a signed one it would be -80. The literal above is
    // split before C because a hex escape would otherwise take the C as one more digit.
    EXPECT_EQ(record_word(line[0], 2, 1), 176);
}

TEST_F(TextLayout, ABoundLineWidthGivesEveryCharacterThatAdvance) {
    ASSERT_TRUE(bind(1, 0.5f));
    ASSERT_TRUE(lay_out(text("HIM")));
    const int32_t fragment = children(children(text_layout().root)[0])[0];
    for (int32_t r = 1; r <= 3; ++r) EXPECT_FLOAT_EQ(record_real(fragment, r, 4), 0.5f) << r;
    EXPECT_EQ(record_word(fragment, 1, 2), 3016);  // wider than the width: kerned at both ends
    EXPECT_EQ(record_word(fragment, 2, 2), 6);
}

TEST_F(TextLayout, CharacterSpacingSeparatesCharacters) {
    ASSERT_TRUE(lay_out(text("HI"), {0, 0, 0, 1, 0.5f, 0}));
    // Two characters have one gap, so the 0.5 is added once and nothing follows the last
    // character.
    EXPECT_NEAR(box()[2], 0.916667f + 0.5f, kTolerance);
}

TEST_F(TextLayout, ScaledAndRotatedPlacement) {
    // The up vector (-2, 0) is a quarter turn to the left from upright. The top of the text at the
    // start of the line is therefore at (10 - 2, 20).
    ASSERT_TRUE(lay_out(text("HI"), {10, 20, -2, 0, 0, 0}));  // height 2, upright to the left
    TextExtent extent{};
    GKTXEX(extent);
    // Corner 1 (across min, along min) lies at the origin plus one height up.
    EXPECT_NEAR(extent[0], 10 - 2, 1e-4);
    EXPECT_NEAR(extent[1], 20, 1e-4);
    // The box stays in the character frame.
    EXPECT_NEAR(box()[2], 0.916667f, kTolerance);
    EXPECT_NEAR(box()[3], 1.0f, kTolerance);
}

TEST_F(TextLayout, AnUpVectorWithoutLengthGivesAnEmptyBox) {
    // The layout still succeeds: the missing direction leaves the tree alone and collapses the box
    // and its corners.
    ASSERT_TRUE(lay_out(text("HI"), {3, 4, 0, 0, 0, 0}));
    EXPECT_EQ(box(), (KernelBox{0, 0, 0, 0}));
    TextExtent extent{};
    GKTXEX(extent);
    // The extent is four corners as x, y pairs, and here each falls on the origin (3, 4).
    for (std::size_t i = 0; i < 8; i += 2) {
        EXPECT_FLOAT_EQ(extent[i], 3);
        EXPECT_FLOAT_EQ(extent[i + 1], 4);
    }
}

TEST_F(TextLayout, FontsMissingFromTheTable) {
    const int32_t element = text("HI", 1, 1, 1, {1, 0, 0, 0});
    // Word 1 of the element packs the attributes, so overwriting it makes the text ask for font 9,
    // which the table lacks.
    HPUTI1(element, 1, pack_text_attributes({1, 1, 1, {9, 0, 0, 0}}));
    EXPECT_TRUE(lay_out(element));  // the first font stands in
    EXPECT_EQ(code_, 65);
    // With the table emptied there is no first font to stand in, so the substitution reported as
    // 65 becomes the failure 64.
    HLENIR(font_state().font_table, 0);
    EXPECT_FALSE(lay_out(element));
    EXPECT_EQ(code_, 64);
}

}  // namespace
}  // namespace krv::testing
