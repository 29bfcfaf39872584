// The graphics benchmarks draw their scenes in the goal's view after the
// navigate mode has started, whose feature manager leaves its own hidden
// segment open: a scene defined under the open segment drew nothing, and
// the fence, pick and feature benchmarks timed picks that found nothing.
// Drawn in a root of its own through the benchmarks' helper, the scene is
// seen by the picks and the fence's rectangle pick.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "bench/graphics/managers/headless_view.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_view.h"
#include "platform/pelvane/pelvane.h"
#include "tests/graphics/managers/goal_view_fixture.h"

namespace krv::testing {
namespace {

constexpr pelvane::SegmentName kScene{0, 7000};

TEST_F(V3ViewTest, ABenchmarksSceneDrawnAfterTheNavigateModeStartsIsPickedAndFenced) {
    GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);

    // The view-event benchmark's cylinders, each in its own segment.
    bench::open_root_segment(kScene);
    const std::array<float, 2> cylinder{40.0F, 1500.0F};
    for (int32_t i = 0; i < 400; ++i) {
        pelvane::GLGOTO(kScene);
        pelvane::GLDFSG(pelvane::kChildSegment, {100 + i, 0});
        const float x = -1000.0F + 100.0F * static_cast<float>(i % 20);
        const float y = -1500.0F + 150.0F * static_cast<float>(i / 20);
        pelvane::GLSMAT(std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, 750.0F, 1});
        pelvane::GLDFPR(2, {1, 0}, {}, cylinder, std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    }
    pelvane::GLVSEG(view_number(), kScene);
    V3_View view(view_);
    view.mapView();
    pelvane::VRG_update(view.window());

    std::array<int32_t, 2> segment{};
    int32_t hits = 0;
    for (int32_t x = 0; x < 400; x += 10) hits += view.pickSegment(x, 200, segment) ? 1 : 0;
    EXPECT_GT(hits, 10) << "the picks along the middle row found the cylinders";
    int32_t count = 0;
    pelvane::VRG_pick_rectangle(view.window(), 100, 100, 300, 250, 0, count);
    EXPECT_GT(count, 20) << "the fence's rectangle met the cylinders";
}

}  // namespace
}  // namespace krv::testing
