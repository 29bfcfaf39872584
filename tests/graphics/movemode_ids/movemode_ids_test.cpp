// The move modes take their ids from one counter in the order the graphics
// start makes them: the framework's 1 to 23, quick routing's 24 to 46,
// component modification's 47 to 50, and the next free id after them is 51,
// whichever mode is used first later.
#include <gtest/gtest.h>

#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/graphics_start.h"
#include "graphics/managers/pipe_editing/gfx_pcm_handle.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"

namespace krv::testing {
namespace {

TEST(MovemodeIds, TheRangesAfterTheGraphicsStart) {
    gfx_module_start();
    EXPECT_EQ(GFX_Movemode::NoMove().id(), 1);
    EXPECT_EQ(GFX_Movemode::DirectWithFeature().id(), 5);
    EXPECT_EQ(GFX_Movemode::XAxis().id(), 6);
    EXPECT_EQ(GFX_Movemode::YAboutZ().id(), 23);
    EXPECT_EQ(GFX_QP_Movemodes::QP_NoInstigated().id(), 24);
    EXPECT_EQ(GFX_QP_Movemodes::QP_InactiveBase().id(), 28);
    EXPECT_EQ(GFX_QP_Movemodes::QP_ThroughFeature().id(), 34);
    EXPECT_EQ(GFX_QP_Movemodes::QP_Direction().id(), 44);
    EXPECT_EQ(GFX_QP_Movemodes::QP_RoutingVector().id(), 45);
    EXPECT_EQ(GFX_QP_Movemodes::QP_ExplicitDir().id(), 46);
    EXPECT_EQ(GFX_PCM_Movemodes::PCM_DistanceFeedback().id(), 47);
    EXPECT_EQ(GFX_PCM_Movemodes::PCM_AllowedRoute().id(), 48);
    EXPECT_EQ(GFX_PCM_Movemodes::PCM_Arrive().id(), 49);
    EXPECT_EQ(GFX_PCM_Movemodes::PCM_Leave().id(), 50);
    EXPECT_EQ(GFX_Movemode("Next").id(), 51);
}

}  // namespace
}  // namespace krv::testing
