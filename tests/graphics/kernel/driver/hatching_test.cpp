/*
 * Checks how scan_fill cuts filled areas into horizontal spans. The helper areas() builds a buffer
 * from closed outlines, and scan() runs the scan and pairs the crossings of each line into spans.
 * The tests vary spacing, width, overlap and direction, mostly on one 10 by 10 square, so the
 * expected counts can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/kernel/driver/hatching.h"

namespace krv::testing {
namespace {

struct Span {
    float y;
    float x1;
    float x2;
};

std::vector<Span> scan(const FillBuffer& buffer, float phase, float spacing) {
    std::vector<Span> spans;
    scan_fill(buffer, phase, spacing, [&spans](float y, std::span<const float> crossings) {
        // Crossings alternate between entering and leaving the fill, so they are taken two at a
        // time.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) spans.push_back({y, crossings[i], crossings[i + 1]});
    });
    return spans;
}

// Areas of one FILL PRN (5) as closed polylines.
FillBuffer areas(const std::vector<std::pair<int32_t, std::vector<float>>>& outlines, std::vector<int32_t> table = {5}) {
    FillBuffer b;
    // The table is indexed by the combination of areas covering a place, less one: area 1 alone is
    // combination 1, area 2 alone is 2, both together 3. Places whose entry equals filling are
    // filled.
    b.area_table = std::move(table);
    b.filling = 5;
    for (const auto& [area, points] : outlines) {
        b.pieces.insert(b.pieces.end(), {0, area});
        fill_buffer_add(b, points, false);
    }
    return b;
}

const std::vector<float> kSquare{0, 0, 10, 0, 10, 10, 0, 10, 0, 0};

TEST(Hatching, ScanLinesFallAboveLowerEndsAndUpToUpperEnds) {
    const std::vector<Span> spans = scan(areas({{1, kSquare}}), 0.0F, 1.0F);
    // Lines fall at y 1 to 10. Counting the upper end but not the lower gives 10 lines instead of
    // 11.
    ASSERT_EQ(spans.size(), 10u);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_FLOAT_EQ(spans[i].y, static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(spans[i].x1, 0.0F);
        EXPECT_FLOAT_EQ(spans[i].x2, 10.0F);
    }
}

TEST(Hatching, SpacingsCountLinesRaiseTinyOnesAndZeroDrawsNothing) {
    struct Case {
        float spacing;
        std::size_t lines;
        float pitch;
    };
    // A negative spacing is a number of lines, so -4 over a height of 10 gives a pitch of 2.5. A
    // spacing of 0.05 is raised to 0.1, which gives 100 lines.
    for (const Case c : {Case{-4.0F, 4, 2.5F}, Case{0.05F, 100, 0.1F}, Case{0.0F, 0, 0.0F}, Case{2.0F, 5, 2.0F}}) {
        const std::vector<Span> spans = scan(areas({{1, kSquare}}), 0.0F, c.spacing);
        EXPECT_EQ(spans.size(), c.lines) << c.spacing;
        if (spans.size() > 1) {
            EXPECT_NEAR(spans[1].y - spans[0].y, c.pitch, 1e-4) << c.spacing;
        }
    }
}

TEST(Hatching, SliversAreDroppedAndOverlapsFollowTheAreaTable) {
    const std::vector<float> sliver{0, 0, 0.3F, 0, 0.3F, 10, 0, 10, 0, 0};
    EXPECT_TRUE(scan(areas({{1, sliver}}), 0.0F, 1.0F).empty());
    // Areas 1 and 2 overlapping from x 5 to 10: combination 3 is left empty.
    const std::vector<float> right{5, 0, 15, 0, 15, 10, 5, 10, 5, 0};
    const std::vector<Span> spans = scan(areas({{1, kSquare}, {2, right}}, {5, 5, 0}), 0.0F, 1.0F);
    // Each of the 10 lines yields two spans, 0 to 5 and 10 to 15, with the overlap left out
    // between them.
    ASSERT_EQ(spans.size(), 20u);
    EXPECT_FLOAT_EQ(spans[0].x1, 0.0F);
    EXPECT_FLOAT_EQ(spans[0].x2, 5.0F);
    EXPECT_FLOAT_EQ(spans[1].x1, 10.0F);
    EXPECT_FLOAT_EQ(spans[1].x2, 15.0F);
}

TEST(Hatching, AnAngleTurnsTheBoundaryAndTheSpansBack) {
    // Scanned at 90 degrees through the driver's pass: the buffer turned by
    // -90 degrees gives spans whose ends turn back into vertical lines.
    FillBuffer b = areas({{1, kSquare}});
    const float c = std::cos(90.0F / 57.29579F);
    const float s = std::sin(90.0F / 57.29579F);
    FillBuffer turned = b;
    for (std::size_t i = 0; i + 1 < turned.coordinates.size(); i += 2) {
        const float x = b.coordinates[i];
        const float y = b.coordinates[i + 1];
        // At 90 degrees this takes (x, y) to about (y, -x), so the square then spans y from -10 to
        // 0.
        turned.coordinates[i] = c * x + s * y;
        turned.coordinates[i + 1] = -s * x + c * y;
    }
    const std::vector<Span> spans = scan(turned, 0.0F, 1.0F);
    ASSERT_EQ(spans.size(), 10u);
    for (const Span& sp : spans) {
        // The opposite turn makes x the negated scan height: a span at y = -9 becomes a line at x
        // = 9. Rounding in the sine and cosine calls for the tolerance.
        const float x1 = c * sp.x1 - s * sp.y;
        const float x2 = c * sp.x2 - s * sp.y;
        EXPECT_NEAR(x1, x2, 1e-4);  // a vertical line
    }
}

}  // namespace
}  // namespace krv::testing
