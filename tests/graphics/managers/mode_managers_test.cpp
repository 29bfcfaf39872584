// The navigate, automatic and draw-list managers without a handle: what
// forbidding modify mode does to the navigate mode's states, what an
// abandoned move gives back with no move going, and the draw-list manager
// that never builds a handle.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/modes/gfx_auto_manager.h"
#include "graphics/managers/modes/gfx_idl_graphics_manager.h"
#include "graphics/managers/modes/gfx_nav_graphics_manager.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv::testing {
namespace {

// The names come in the registry's own order, so the comparisons below check the order of the
// states as well as their presence. Each pointer is followed, so no subscriber may have been
// destroyed.
std::vector<std::string> subscribed_names() {
    std::vector<std::string> names;
    for (V3_EventState* state : V3_ViewRegistry::instance().subscribers()) names.push_back(state->name());
    return names;
}

// The view registry is one shared instance, so subscribers are cleared before and after each test
// to keep one test's states from showing up in the next.
class ModeManagersTest : public ::testing::Test {
protected:
    void SetUp() override { V3_ViewRegistry::instance().clearSubscribers(); }
    void TearDown() override { V3_ViewRegistry::instance().clearSubscribers(); }
};

TEST_F(ModeManagersTest, ForbiddingModifyModeDetachesTheNavigateStatesAndAllowingItPutsThemBack) {
    GFX_NAV_GraphicsManager navigate;
    navigate.initialise();
    navigate.reset();
    EXPECT_EQ(subscribed_names(), (std::vector<std::string>{"BOX", "SELECTION"}));
    // Both states leave the registry but are not lost: allowing modify mode again puts them back
    // in the same order without another initialise or reset.
    navigate.modifyModeEnabledChanged(false);
    EXPECT_TRUE(subscribed_names().empty());
    navigate.modifyModeEnabledChanged(true);
    EXPECT_EQ(subscribed_names(), (std::vector<std::string>{"BOX", "SELECTION"})) << "the rectangle first";
    // Without a frame the handle operations and the moves change nothing.
    navigate.clearHandles();
    navigate.makeHandleOnItem(nullptr);
    navigate.startMove(&GFX_Movemode::XAxis(), true);
    navigate.nudgeMove(1.0, nullptr);
    EXPECT_EQ(navigate.frameOfRef(), nullptr);
    EXPECT_TRUE(navigate.isNoMove());
    // A whole turn, and a typed angle that is no number, are refused.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A whole turn either way, NaN and both infinities are refused. The check below accepts 359.9
    // although there is no frame, so the result tells whether the angle is acceptable, not that
    // something was turned.
    for (const double refused : {360.0, -360.0, nan, inf, -inf}) EXPECT_FALSE(navigate.rotateBy(refused, false));
    EXPECT_TRUE(navigate.rotateBy(359.9, false));
}

TEST_F(ModeManagersTest, TheNavigateStatesLeaveTheViewsWithTheirManager) {
    {
        // The inner scope destroys the manager before the check. Its states must leave the
        // registry by then, or the registry would be left with pointers to dead objects.
        GFX_NAV_GraphicsManager navigate;
        navigate.initialise();
        navigate.reset();
    }
    EXPECT_TRUE(subscribed_names().empty());
}

// Empty overrides make the base usable by itself, and returning no frame means that no handle is
// ever built, which leaves just the base's handling of temporary states.
class PlainAuto : public GFX_AutoManager {
public:
    void initialise() override {}
    void reset() override {}
    void clearEventHandlers() override {}
    GFX_FrameOfRef* createFrameOfRef() override { return nullptr; }
};

TEST_F(ModeManagersTest, QuittingWithNoMoveStillGivesBackTheTemporaryStates) {
    PlainAuto manager;
    // The highlight belongs to a shared instance, so it is put into a known state before the
    // manager changes it temporarily.
    GFX_FeatureManager::instance().setHighlight(false);
    manager.setHandleOnly(false);
    manager.setTemporaryHandleOnly(true);
    manager.setTemporaryHandleOnly(false);
    manager.setTemporaryHandleOnly(true);
    manager.setTemporaryFeatureHighlight(true);
    manager.setFeatureOnlyMode(true);
    // No move was started, yet quitting must restore the handle-only flag and the highlight, and
    // also switch off feature-only mode.
    manager.quitMove();
    EXPECT_FALSE(manager.handleOnly()) << "the value from before the first temporary change";
    EXPECT_FALSE(GFX_FeatureManager::instance().isHighlighted());
    EXPECT_FALSE(manager.featureOnlyMode());
    EXPECT_EQ(manager.pickState(), 0);
}

TEST_F(ModeManagersTest, TheDrawListManagerSelectsWithTheCubeAndNeverBuildsAHandle) {
    GFX_IDL_GraphicsManager draw_list;
    draw_list.initialise();
    // Ending a cube selection must work without a handle or a current item. The last check shows
    // that neither this nor initialise subscribes a state to the views.
    draw_list.endCubeSelect(true);
    draw_list.makeHandleOnItem(nullptr);
    EXPECT_EQ(draw_list.frameOfRef(), nullptr);
    EXPECT_FALSE(draw_list.pickHandle(0, 0, nullptr));
    EXPECT_EQ(draw_list.fillContextMenu(nullptr), 0);
    EXPECT_TRUE(subscribed_names().empty());
}

}  // namespace
}  // namespace krv::testing
