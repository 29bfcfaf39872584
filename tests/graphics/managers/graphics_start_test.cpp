// The undo manager's question through the graphics start's callback: YES
// undoes, anything else does not.
#include <gtest/gtest.h>

#include "graphics/managers/graphics_start.h"
#include "platform/kandor/alerts.h"
#include "ui/forms/alert_forms_fixture.h"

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

}  // namespace
}  // namespace krv::testing
