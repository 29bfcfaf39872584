// The section-plane mode's event states without a view: the handle state's
// keys that switch orthogonal steps, and the create dialogue's states, which
// Escape ends and a right press followed by anything else only resets.
#include "graphics/handles/section_planes/v3_sp_event_states.h"

#include <gtest/gtest.h>

#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/views/v3_event.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv::testing {
namespace {

V3_Event sp_key(int32_t code) { return {0, 0, view_event::KEY, 0, code}; }

TEST(SectionPlaneEventStates, HandleKeysSwitchOrthogonalStepsAndOtherKindsPassUnhandled) {
    GFX_SP_GraphicsManager manager;
    V3_SP_HandleEventState state(&manager);
    EXPECT_EQ(state.name(), "SECTION PLANE MODIFICATION HANDLE");
    EXPECT_EQ(state.pressed(nullptr, sp_key(handle_key::P)), handle_state::FEATURE_DRAG);
    EXPECT_TRUE(manager.orthogonalSteps());
    EXPECT_EQ(state.dragging(nullptr, sp_key(handle_key::D)), handle_state::FEATURE_DRAG);
    EXPECT_FALSE(manager.orthogonalSteps());
    // A hover is no event of these states: the state stays as it was.
    EXPECT_EQ(state.pressed(nullptr, {0, 0, view_event::MOTION, 0, 0}), state.state());
    EXPECT_EQ(state.pressed(nullptr, sp_key(handle_key::ESCAPE)), handle_state::IDLE);
}

TEST(SectionPlaneEventStates, TheCreateDialogueEndsOnEscapeAndARightPressOnlyResets) {
    GFX_SP_GraphicsManager manager;
    V3_SP_CreateEventState& state = *manager.createState();
    EXPECT_EQ(state.name(), "CREATE SP");
    V3_ViewRegistry::instance().pushEventState(&state);
    EXPECT_EQ(state.popupStart(nullptr, {}), sp_create_state::RIGHT_PRESSED);
    EXPECT_EQ(state.handle(nullptr, sp_key('A')), sp_create_state::IDLE);
    EXPECT_EQ(state.handle(nullptr, sp_key('A')), 0);
    EXPECT_EQ(state.start(nullptr, {}), sp_create_state::PICKING);
    // A release picks no point without a view; Escape ends the dialogue.
    EXPECT_EQ(state.handle(nullptr, {0, 0, view_event::RELEASE, 0, view_button::LEFT}), sp_create_state::PICKING);
    EXPECT_EQ(state.handle(nullptr, sp_key(kViewEscapeKey)), sp_create_state::IDLE);
    EXPECT_TRUE(manager.currentPlane().isNull());
}

}  // namespace
}  // namespace krv::testing
