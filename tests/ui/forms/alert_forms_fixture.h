#pragma once
// The status form and the confirm form defined over a started workstation,
// prompts as at the start, and forms mode off again after each test.
#include "forms_layout_fixture.h"
#include "ui/forms/fmalert/alerts.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/iminit/start_picture.h"

namespace krv::testing {

class AlertFormsTest : public FormsLayoutTest {
protected:
    void SetUp() override {
        FormsLayoutTest::SetUp();
        prompt_record() = PromptRecord{};
        VWSTLN();
        VWCFAL();
    }
    void TearDown() override {
        prompt_record() = PromptRecord{};
        startup_state() = StartupState{};
        FCLFXP();
        FormsLayoutTest::TearDown();
    }
    static void forms_mode(bool on) { startup_state().graphics = on ? 1 : 0; }
};

}  // namespace krv::testing
