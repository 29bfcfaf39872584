// The points a box grows by are traced only above level 5 of the layer's
// flag, each as its three local co-ordinates on one line.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "geometry/backend/box_accumulation.h"
#include "runtime/trace/trace_flags.h"
#include "trace_fixture.h"

namespace krv {
namespace {

using PointTrace = testing::TraceTest;

TEST_F(PointTrace, PointsAreTracedAboveLevelFive) {
    const std::array<float, 12> t{1, 0, 0, 0, 1, 0, 0, 0, 1, 10, 20, 30};
    std::array<float, 6> box{};
    int32_t first = -1;
    MTRSFL(kClashDetectionFlag, 5);
    MBXPOI(t, 1.5F, 2, 3, box, first);
    EXPECT_EQ(lines(), std::vector<std::string>{});
    MTRSFL(kClashDetectionFlag, 6);
    MBXPOI(t, 1.5F, 2, 3, box, first);
    MTRSFL(kClashDetectionFlag, 0);
    const std::vector<std::string> traced = lines();
    ASSERT_EQ(traced.size(), 1U);
    const std::string& line = traced[0];
    const auto x = line.find(" X=");
    const auto y = line.find(" Y=");
    const auto z = line.find(" Z=");
    EXPECT_TRUE(x != std::string::npos && x < y && y < z && z != std::string::npos) << line;
    EXPECT_NE(line.find("1.5"), std::string::npos) << line;
}

}  // namespace
}  // namespace krv
