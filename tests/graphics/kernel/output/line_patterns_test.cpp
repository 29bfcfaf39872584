#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
}  // namespace krv::testing
