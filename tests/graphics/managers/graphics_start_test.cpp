// The graphics start: without graphics it makes no interaction manager; the
// undo manager's question through its callback: YES undoes, anything else
// does not.
#include <gtest/gtest.h>

#include "graphics/managers/graphics_start.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "platform/kandor/alerts.h"
#include "support/child_process.h"
#include "ui/forms/alert_forms_fixture.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

using GraphicsStartTest = AlertFormsTest;

TEST_F(GraphicsStartTest, TheUndoConfirmationIsAConfirmAlert) {
    forms_mode(true);
    const std::string question = "Undo will revert back to \"Move\" 0h 0m 12s ago, accept?";
    kandor::kandor_queue_alert_answer(1);
    EXPECT_TRUE(gfx_confirm_undo(question));
    ASSERT_NE(kandor::kandor_last_alert(), nullptr);
    EXPECT_EQ(kandor::kandor_last_alert()->title, "Confirm");
    kandor::kandor_queue_alert_answer(2);
    EXPECT_FALSE(gfx_confirm_undo(question));
}

TEST(GraphicsStart, AStartWithoutGraphicsMakesNoInteractionManager) {
    ASSERT_FALSE(in_graphics_mode());
    // In a child, so that no other test's manager is there before the start.
    const int status = run_in_child([] {
        const bool before = GFX_InteractionManager::existing() != nullptr;
        gfx_module_start();
        FAIL_CHILD_IF(!before && GFX_InteractionManager::existing() != nullptr, 1);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace krv::testing
