#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "graphics/kernel/output/line_patterns.h"

namespace krv::testing {
namespace {

LinePattern pattern(int32_t kind, float pitch, float gap, float size = 1.0F) {
    LinePattern p;
    p.found = true;
    p.kind = kind;
    p.pitch = pitch;
    p.gap = gap;
    p.size = size;
    return p;
}

// The x ranges of the pieces of a path along the x axis.
std::vector<std::pair<float, float>> spans(const PatternLayout& layout) {
    std::vector<std::pair<float, float>> out;
    for (const auto& piece : layout.pieces) out.emplace_back(piece.front(), piece[piece.size() - 2]);
    return out;
}

TEST(LinePatterns, GapsByKindAndPitch) {
    struct Case {
        const char* what;
        LinePattern p;
        float length;
        std::vector<float> centres;  // of the symbols, along x
        std::size_t pieces;
    };
    const std::vector<Case> cases{
        {"kind 1, length 2.5 pitches", pattern(1, 4, 1), 10, {2, 6, 10}, 3},
        {"kind 2, fewer gaps", pattern(2, 4, 3.5F), 10, {2.5F, 7.5F}, 3},
        {"kind 2, a short gap", pattern(2, 4, 2), 10, {10.0F / 6, 5, 10 - 10.0F / 6}, 4},
        {"kind 2, no gap cut", pattern(2, 4, 5), 10, {10.0F / 6, 5, 10 - 10.0F / 6}, 1},
        {"unknown kind", pattern(9, 4, 1), 10, {}, 1},
    };
    for (const Case& c : cases) {
        const PatternLayout layout = GKPTGN(c.p, std::vector<float>{0, 0, c.length, 0});
        ASSERT_EQ(layout.symbols.size(), c.centres.size()) << c.what;
        for (std::size_t i = 0; i < c.centres.size(); ++i) {
            EXPECT_NEAR(layout.symbols[i].position[0], c.centres[i], 1e-4) << c.what;
            EXPECT_NEAR(layout.symbols[i].direction[0], 1.0F, 1e-5) << c.what;
        }
        EXPECT_EQ(layout.pieces.size(), c.pieces) << c.what;
    }
    // The last gap of kind 1 reaches past the end: no empty piece after it.
    const auto pieces = spans(GKPTGN(pattern(1, 4, 1), std::vector<float>{0, 0, 10, 0}));
    EXPECT_FLOAT_EQ(pieces.back().second, 9.5F);
}

TEST(LinePatterns, EndSymbolsAndPathsWithoutLength) {
    // Kind 5 with pitch 0: a start symbol against the first tangent.
    const PatternLayout start = GKPTGN(pattern(5, 0, 0, 2), std::vector<float>{0, 0, 0, 10, 5, 10});
    ASSERT_EQ(start.symbols.size(), 1u);
    EXPECT_NEAR(start.symbols[0].direction[0], 0.0F, 1e-6);
    EXPECT_NEAR(start.symbols[0].direction[1], -2.0F, 1e-6);
    // Kind 6 with a pitch: both ends, pointing out of the path.
    const PatternLayout both = GKPTGN(pattern(6, 2, 1), std::vector<float>{0, 0, 10, 0});
    ASSERT_EQ(both.symbols.size(), 2u);
    EXPECT_FLOAT_EQ(both.symbols[0].position[0], 1.0F);
    EXPECT_LT(both.symbols[0].direction[0], 0.0F);
    EXPECT_FLOAT_EQ(both.symbols[1].position[0], 9.0F);
    EXPECT_GT(both.symbols[1].direction[0], 0.0F);
    EXPECT_EQ(both.pieces.size(), 3u);
    // A path of length 0 is one plain piece.
    const PatternLayout none = GKPTGN(pattern(1, 4, 1), std::vector<float>{3, 3, 3, 3});
    EXPECT_EQ(none.pieces.size(), 1u);
    EXPECT_TRUE(none.symbols.empty());
}

TEST(LinePatterns, KindThreeCountsEachSegmentAndLengthsFollowTheArc) {
    const std::vector<float> corner{0, 0, 8, 0, 8, 6};
    const LengthTable table = GKPLLN(corner);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_FLOAT_EQ(table[2][1], 14.0F);
    float u = 0;
    KernelPoint at{};
    KernelPoint tangent{};
    GKPTAT(corner, table, 11.0F, u, at, tangent);
    EXPECT_FLOAT_EQ(u, 1.5F);
    EXPECT_FLOAT_EQ(at[0], 8.0F);
    EXPECT_FLOAT_EQ(at[1], 3.0F);
    const PatternLayout layout = GKPTGN(pattern(3, 4, 1), corner);
    EXPECT_EQ(layout.symbols.size(), 4u);  // two on the first segment, two on the second (6 / 4 rounds to 2)
    // More gaps than a primitive holds: the path is one piece.
    const PatternLayout many = GKPTGN(pattern(1, 1e-3F, 1e-4F), std::vector<float>{0, 0, 1000, 0});
    EXPECT_EQ(many.pieces.size(), 1u);
    EXPECT_TRUE(many.symbols.empty());
}

// Conic data of a half circle of radius 10 about the origin, from (-10, 0)
// over (0, 10) to (10, 0), and the full circle back under it.
const std::vector<float> kHalfCircle{-10, 0, 0, 10, 1, 10, 0};
const std::vector<float> kCircle{-10, 0, 0, 10, 1, 10, 0, 0, -10, 1, -10, 0};
constexpr float kPi = 3.14159265F;

TEST(LinePatterns, ConicLengthsAreSplitUntilEachPartIsKnown) {
    struct Case {
        const char* what;
        std::vector<float> conic;
        float length;
        float within;
    };
    const std::vector<Case> cases{
        {"half circle", kHalfCircle, 10 * kPi, 0.02F},
        {"full circle", kCircle, 20 * kPi, 0.04F},
        {"straight span", {0, 0, 3, 4, 0, 6, 8}, 10, 1e-5F},
        {"a bent parabola", {0, 0, 5, 5, 0, 10, 0}, 14.789F, 0.02F},
        {"middle point on its start", {0, 0, 0, 0, 0.5F, 10, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        const LengthTable table = GKCVLN(c.conic, 0.01F, 1.0F);
        EXPECT_NEAR(table.back()[1], c.length, c.within) << c.what;
        EXPECT_FLOAT_EQ(table.back()[0], static_cast<float>((c.conic.size() - 2) / 5)) << c.what;
        for (std::size_t i = 1; i < table.size(); ++i) {
            EXPECT_GT(table[i][0], table[i - 1][0]) << c.what;
            EXPECT_GE(table[i][1], table[i - 1][1]) << c.what;
        }
    }
    // The straight span is accepted whole; the half circle only in parts.
    EXPECT_EQ(GKCVLN(std::vector<float>{0, 0, 3, 4, 0, 6, 8}, 0.01F, 1.0F).size(), 2u);
    EXPECT_GT(GKCVLN(kHalfCircle, 0.01F, 1.0F).size(), 4u);
    // A pitch below a hundredth of the half chord measures to a tenth of it.
    EXPECT_NEAR(GKCVLN(kHalfCircle, 1e-6F, 0.0F).back()[1], 10 * kPi, 1.0F);
}

TEST(LinePatterns, ASpanThatCannotBeMeasuredCountsByItsChord) {
    // A middle point that is not a number: the span is not split at all.
    const std::vector<float> broken{-10, 0, std::nanf(""), 10, 1, 10, 0};
    const LengthTable table = GKCVLN(broken, 0.01F, 1.0F);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_FLOAT_EQ(table.back()[1], 20.0F);
    EXPECT_EQ(GKPTGN(pattern(1, 4, 1), broken, true).symbols.size(), 5u);
    // Coordinates whose squares overflow count by their chord.
    const std::vector<float> huge{-1e30F, 0, 0, 1e30F, 1, 1e30F, 0};
    EXPECT_GT(GKCVLN(huge, 0.01F, 1.0F).back()[1], 1e30F);
    // Without a length, the path is one plain piece.
    const std::vector<float> endless{0, 0, 1, 1, 0, std::numeric_limits<float>::infinity(), 0};
    const PatternLayout plain = GKPTGN(pattern(1, 4, 1), endless, true);
    ASSERT_EQ(plain.pieces.size(), 1u);
    EXPECT_EQ(plain.pieces[0].size(), endless.size());
}

TEST(LinePatterns, GapsAndSymbolsFollowAConicPath) {
    // Four gaps of 1 at a pitch of a quarter of the half circle's length.
    const float pitch = 10 * kPi / 4;
    const PatternLayout layout = GKPTGN(pattern(1, pitch, 1), kHalfCircle, true);
    EXPECT_TRUE(layout.conic);
    ASSERT_EQ(layout.symbols.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // At the angle of its arc length from (-10, 0), along the tangent.
        const float angle = kPi - (static_cast<float>(i) + 0.5F) * pitch / 10;
        const SymbolPlacement& s = layout.symbols[i];
        EXPECT_NEAR(s.position[0], 10 * std::cos(angle), 0.05F) << i;
        EXPECT_NEAR(s.position[1], 10 * std::sin(angle), 0.05F) << i;
        EXPECT_NEAR(s.direction[0] * s.position[0] + s.direction[1] * s.position[1], 0.0F, 0.1F) << i;
        EXPECT_NEAR(std::hypot(s.direction[0], s.direction[1]), 1.0F, 1e-4F) << i;
    }
    // Five pieces between the gaps, each conic data on the circle.
    ASSERT_EQ(layout.pieces.size(), 5u);
    for (const std::vector<float>& piece : layout.pieces) {
        ASSERT_GE(piece.size(), 7u);
        ASSERT_EQ((piece.size() - 2) % 5, 0u);
        EXPECT_NEAR(std::hypot(piece[0], piece[1]), 10.0F, 0.01F);
        for (std::size_t m = 2; m + 4 < piece.size(); m += 5) {
            EXPECT_NEAR(std::hypot(piece[m], piece[m + 1]), 10.0F, 0.01F) << m;
            EXPECT_NEAR(std::hypot(piece[m + 3], piece[m + 4]), 10.0F, 0.01F) << m;
        }
    }
    // Kind 3 fits its gaps to each span: eight on each half of the circle.
    EXPECT_EQ(GKPTGN(pattern(3, 4, 1), kCircle, true).symbols.size(), 16u);
    EXPECT_NEAR(layout.pieces[0][0], -10.0F, 1e-5F);
    EXPECT_NEAR(layout.pieces.back()[layout.pieces.back().size() - 2], 10.0F, 1e-4F);
}

}  // namespace
}  // namespace krv::testing
