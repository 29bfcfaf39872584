// The sample forms !!TOP and !!CHILD read from their files and pressed on a
// headless workstation in graphics mode, the presses queued and pumped by
// the main loop: the called form shown from its
// button, and OK hiding the chain and running the forms' OK callbacks
// deepest first.
#include <gtest/gtest.h>

#include <string>

#include "database/dictionary/attlib.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/sources/file_manager.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "tests/ui/forms/forms_layout_fixture.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fmbutton/button_gadget.h"

namespace krv::testing {

class SampleFormCallbacks : public SampleForms {};

namespace {

TEST_F(SampleFormCallbacks, TheChildShowsAtItsButtonAndOkRunsTheChildsCallbackBeforeTheTops) {
    const int32_t top = FLDFRM("TOP");
    const int32_t child = FLDFRM("CHILD");
    ASSERT_NE(top, 0);
    ASSERT_NE(child, 0);
    ASSERT_EQ(reported_lines(), "");
    ASSERT_EQ(FCHFDS(top, show_mode::kPlain, 0, 0), 0);
    ASSERT_EQ(FZSHOW(), 0);

    const int32_t more = VFGNAM(top, "MORE");
    press(more);
    const int32_t child_slot = forms_word(child, form_word::SLOT);
    const int32_t top_slot = forms_word(top, form_word::SLOT);
    ASSERT_NE(child_slot, 0);
    EXPECT_EQ(forms_word(child, form_word::PARENT), top);
    // The child's corner is the button's centre on the screen.
    const auto [top_x, top_y] = position(forms_word(top, form_word::WINDOW));
    const auto [button_x, button_y] = position(forms_word(more, gadget_word::WIDGET));
    int32_t width = 0;
    int32_t height = 0;
    kandor::UIGT2I(forms_word(more, gadget_word::WIDGET), kandor::property::kSize, width, height);
    ASSERT_GT(width, 0);
    const auto [child_x, child_y] = position(forms_word(child, form_word::WINDOW));
    EXPECT_NEAR(child_x, top_x + button_x + width / 2, 1);
    EXPECT_NEAR(child_y, top_y + button_y + height / 2, 1);
    EXPECT_EQ(forms_record().blocking_state, kNoBlockingForm);

    press(VFGNAM(top, "OK"));
    EXPECT_EQ(forms_word(child, form_word::SLOT), 0);
    EXPECT_EQ(forms_word(top, form_word::SLOT), 0);
    EXPECT_EQ(VUFRID(child_slot), 0) << "the child's slot is free";
    EXPECT_EQ(VUFRID(top_slot), 0) << "top's slot is free";
    const std::string reports = reported_lines();
    const std::size_t child_ok = reports.find("child ok");
    const std::size_t top_ok = reports.find("top ok");
    ASSERT_NE(child_ok, std::string::npos) << reports;
    ASSERT_NE(top_ok, std::string::npos) << reports;
    EXPECT_LT(child_ok, top_ok) << reports;
    EXPECT_EQ(forms_record().blocking_state, kNoBlockingForm);
}

}  // namespace
}  // namespace krv::testing
