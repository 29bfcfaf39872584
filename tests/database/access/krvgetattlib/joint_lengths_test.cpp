// The spans of linear joints: straight or arc by their bulge, their corners
// filleted by the corner values at them.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "database/access/section_lengths.h"

namespace krv {
namespace {

using Point = std::array<float, 3>;

// The spans of an open outline through the points, each vertex with its
// bulge and corner value, summed as a joint sums them.
std::vector<float> spans(const std::vector<Point>& points, const std::vector<float>& bulges,
                         const std::vector<float>& corners, Point normal) {
    std::vector<float> lengths;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        JointSpan span;
        span.start = points[k];
        span.end = points[k + 1];
        span.bulge = bulges[k];
        span.corner = corners[k];
        span.normal = normal;
        if (k > 0) {
            span.has_previous = true;
            span.previous = points[k - 1];
            span.previous_bulge = bulges[k - 1];
        }
        if (k + 2 < points.size()) {
            span.has_after = true;
            span.after = points[k + 2];
            span.end_corner = corners[k + 1];
            span.end_bulge = bulges[k + 1];
        }
        int32_t status = -1;
        lengths.push_back(joint_span_length(span, status));
        EXPECT_EQ(status, 0);
    }
    lengths.push_back(0.0F);  // the last vertex starts no span
    return lengths;
}

float total(const std::vector<float>& lengths) {
    float sum = 0.0F;
    for (const float length : lengths) sum += length;
    return sum;
}

constexpr Point kUp{0, 0, 1};
constexpr Point kDown{0, 0, -1};

TEST(JointSpans, FilletsTakeTheirTangentsAndAddHalfTheirArcs) {
    // Each right-angled corner of radius 100 cuts 100 from both spans and
    // adds 78.54 to each.
    const std::vector<float> square =
        spans({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, {0, 0, 0, 0}, {100, 100, 100, 100}, kUp);
    ASSERT_EQ(square.size(), 4U);
    EXPECT_NEAR(square[0], 978.54F, 0.01F);
    EXPECT_NEAR(square[1], 957.08F, 0.01F);
    EXPECT_NEAR(square[2], 978.54F, 0.01F);
    EXPECT_EQ(square[3], 0.0F);
    EXPECT_NEAR(total(square), 2914.16F, 0.02F);
}

TEST(JointSpans, ANegativeCornerGoesRoundTheOutsideByTheNormalsSide) {
    const std::vector<Point> l_shape{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
    EXPECT_NEAR(total(spans(l_shape, {0, 0, 0}, {0, -50, 0}, kUp)), 1978.54F, 0.02F);
    EXPECT_NEAR(total(spans(l_shape, {0, 0, 0}, {0, -50, 0}, kDown)), 2135.62F, 0.02F);
}

TEST(JointSpans, ArcsByTheirBulgeAndNoFilletBesideThem) {
    struct Case {
        float bulge;
        float expected;
    };
    // A chord of 200: a half circle, a bulge small enough to be straight.
    for (const Case c : {Case{1.0F, 314.16F}, Case{0.0009F, 200.0F}, Case{0.0F, 200.0F}}) {
        EXPECT_NEAR(spans({{0, 0, 0}, {200, 0, 0}}, {c.bulge, 0}, {0, 0}, kUp)[0], c.expected, 0.01F) << c.bulge;
    }
    // The corner between an arc and a straight span keeps both whole.
    const std::vector<float> beside_arc =
        spans({{0, 0, 0}, {200, 0, 0}, {200, 500, 0}}, {1.0F, 0, 0}, {0, 100, 0}, kUp);
    EXPECT_NEAR(beside_arc[0], 314.16F, 0.01F);
    EXPECT_NEAR(beside_arc[1], 500.0F, 0.01F);
}

TEST(JointSpans, ASpanOfNoLengthCannotBeFilleted) {
    float tangent = -1.0F;
    float arc = -1.0F;
    float again = -1.0F;
    int32_t status = 0;
    CALFLP(Point{0, 0, 0}, Point{0, 0, 0}, Point{100, 0, 0}, kUp, 0, 10, 0, tangent, arc, again, status);
    EXPECT_EQ(status, 1);
    // A vertex that is no vertex has no span.
    float length = -1.0F;
    CALSPA(std::array<int32_t, 2>{0, 0}, length, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(length, 0.0F);
}

}  // namespace
}  // namespace krv
