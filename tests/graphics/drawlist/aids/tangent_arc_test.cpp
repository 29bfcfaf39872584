// The arc aid's middle point from the meeting point of its end tangents, and
// the cases that make a straight line of it instead.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "graphics/drawlist/aids/aid_drawing.h"

namespace krv {
namespace {

using Point = std::array<float, 3>;

struct TangentCase {
    const char* what;
    Point first;
    Point second;
    Point tangent;
    bool arc;
    Point middle;
};

TEST(TangentArc, MiddlePointOrStraightLine) {
    const float bulge = 100.0F * (std::sqrt(2.0F) - 1.0F);
    const std::vector<TangentCase> cases{
        {"quarter circle", {0, 0, 0}, {200, 0, 0}, {100, 100, 0}, true, {100, bulge, 0}},
        {"out of the XY plane", {0, 0, 0}, {0, 0, 200}, {0, -100, 100}, true, {0, -bulge, 100}},
        // Tangents meeting far off give nearly a half circle.
        {"far meeting point", {0, 0, 0}, {2, 0, 0}, {1, 10000, 0}, true, {1, 1, 0}},
        {"at the chord's middle", {0, 0, 0}, {200, 0, 0}, {100, 0, 0}, false, {}},
        {"on the chord's line", {0, 0, 0}, {200, 0, 0}, {300, 0, 0}, false, {}},
        {"chord too short", {0, 0, 0}, {0.001F, 0, 0}, {0, 5, 0}, false, {}},
        {"bulge too small", {0, 0, 0}, {200, 0, 0}, {100, 0.1F, 0}, false, {}},
    };
    for (const TangentCase& c : cases) {
        SCOPED_TRACE(c.what);
        Point middle{-1, -1, -1};
        ASSERT_EQ(tangent_arc_middle(c.first, c.second, c.tangent, middle), c.arc);
        if (!c.arc) continue;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(middle[i], c.middle[i], 1.0e-3F);
    }
}

}  // namespace
}  // namespace krv
