// Alerts, the status line and the prompt queue over a started workstation,
// the toolkit's answers queued ahead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alert_forms_fixture.h"
#include "platform/kandor/alerts.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmalert/alerts.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmuserdat/user_data.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/imsyntax/forms_command_record.h"

namespace krv::testing {
namespace {

class AlertsTest : public AlertFormsTest {
protected:

    static int32_t status_gadget(std::string_view name) {
        bool found = false;
        int32_t gadget = 0;
        FSHGAD(forms_record().prompt_form, name, found, gadget);
        return gadget;
    }
    static std::string confirm_user_data() {
        bool found = false;
        int32_t user_data = 0;
        FSHGAD(forms_record().alert_form, kUserDataName, found, user_data);
        return std::string(trim_right(forms_string(user_data, gadget_string::VALUE)));
    }
    static void prompt_step(int32_t step) { PRSTA(step); }
    // Every prompt queued, first first, taken out.
    static std::vector<std::string> drain_prompts() {
        std::vector<std::string> texts;
        for (std::string text = FRTPRM(); !text.empty(); text = FRTPRM()) texts.push_back(text);
        return texts;
    }
};

TEST_F(AlertsTest, TheKindsTurnTheToolkitsAnswerIntoTheirOwn) {
    struct Case {
        std::string_view kind;
        int32_t queued;
        int32_t answer;
        bool cancelled;
        std::string_view name;
    };
    const Case cases[] = {
        {"CONFIRM", 1, kAlertYes, false, "calert"},  {"CONFIRM", 2, kAlertNo, true, "calert"},
        {"QUESTION", 12, kAlertOther, true, "qalert"}, {"QUESTION", 2, kAlertNo, false, "qalert"},
        {"ERROR", 1, kAlertYes, false, "ealert"},     {"ERROR", 2, kAlertOther, false, "ealert"},
        {"MESSAGE  ", 2, kAlertOther, false, "malert"}, {"WARNING", 1, kAlertYes, false, "walert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.queued));
        forms_record().cancel_state = !c.cancelled;
        kandor::kandor_queue_alert_answer(c.queued);
        EXPECT_EQ(FDSALR(c.kind, "Go on?"), c.answer);
        EXPECT_EQ(VUXCAN(), c.cancelled);
        EXPECT_EQ(kandor::kandor_last_alert()->name, c.name);
    }
    EXPECT_EQ(kandor::kandor_queued_alert_answers(), 0);
    // The confirm form keeps a CONFIRM alert's answer.
    kandor::kandor_queue_alert_answer(2);
    FDSALR("CONFIRM", "Delete?");
    EXPECT_EQ(confirm_user_data(), "NO");
    kandor::kandor_queue_alert_answer(1);
    FDSALR("CONFIRM", "Delete?");
    EXPECT_EQ(confirm_user_data(), "YES");
    // A question offers its cancel button; a confirmation does not.
    kandor::kandor_queue_alert_answer(1);
    FDSALR("QUESTION", "Save?");
    EXPECT_EQ(kandor::kandor_last_alert()->cancel, "CANCEL");
    EXPECT_EQ(kandor::kandor_last_alert()->title, "Question");
}

TEST_F(AlertsTest, AnInputAlertHandsBackTheEditedTextAndAnUnknownKindShowsNothing) {
    std::string input = "first";
    std::string answer;
    kandor::kandor_queue_alert_text("BOX-7");
    FZALRT("INPUT", "Name?", false, 0.0F, 0.0F, input, answer);
    EXPECT_EQ(input, "BOX-7");
    EXPECT_EQ(answer, "BOX-7");
    kandor::kandor_queue_alert_text("BOX-8");
    EXPECT_EQ(FDSALR("INPUT", "Name?"), kAlertOther);
    const int32_t shown = kandor::kandor_alert_count();
    EXPECT_EQ(FDSALR("NOTICE", "Hello"), kAlertOther);
    EXPECT_EQ(kandor::kandor_alert_count(), shown);
}

TEST_F(AlertsTest, TheMessageIsLaidOutInLinesOfAtMostFortyCharacters) {
    EXPECT_EQ(alert_message("Ten chars!"), "Ten chars!");
    std::string words;
    while (words.size() < 100) words += "abcdefg ";
    words.resize(100);
    const std::string message = alert_message(words);
    std::size_t longest = 0;
    int32_t lines = 0;
    for (std::size_t from = 0; from <= message.size(); ++lines) {
        const std::size_t end = std::min(message.find('\n', from), message.size());
        longest = std::max(longest, end - from);
        from = end + 1;
    }
    EXPECT_EQ(longest, 40U);
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(alert_message("one\n\ntwo"), "one\n \ntwo");
    // Lines past the buffer are dropped, and said to be.
    std::string many;
    for (int i = 0; i < 60; ++i) many += std::string(30, 'x') + "\n";
    const std::string cut = alert_message(many);
    EXPECT_LE(cut.size(), 1023U);
    EXPECT_EQ(cut.size(), 33U * 31U - 1U);
}

TEST_F(AlertsTest, AFixedPointPlacesTheAlertInsideTheWindowBorders) {
    FSTFXP("AT", 0.25F, 0.5F);
    kandor::kandor_queue_alert_answer(1);
    FDSALR("MESSAGE", "Here");
    const kandor::AlertRecord* alert = kandor::kandor_last_alert();
    EXPECT_EQ(alert->x, 316);
    EXPECT_EQ(alert->y, 488);
    EXPECT_EQ(alert->placement, 1);
    // The position held for one alert.
    EXPECT_EQ(fixed_position().mode, 0);
    kandor::kandor_queue_alert_answer(1);
    FDSALR("MESSAGE", "There");
    EXPECT_EQ(kandor::kandor_last_alert()->x, 0);
    EXPECT_EQ(kandor::kandor_last_alert()->placement, 2);
}

TEST_F(AlertsTest, TheStatusLineShowsItsFormAndItsEscape) {
    const int32_t form = forms_record().prompt_form;
    EXPECT_EQ(FQFTTL(form), " Status Form");
    EXPECT_FALSE(FQFBAT(form, form_bit::REPLACEABLE));
    EXPECT_EQ(forms_word(form, form_word::SLOT), 0);
    FSSTLN("Pick an element", true);
    EXPECT_NE(forms_word(form, form_word::SLOT), 0);
    const int32_t paragraph_widget = forms_word(status_gadget("PARA1"), gadget_word::WIDGET);
    EXPECT_EQ(kandor::UI_get_char(paragraph_widget, kandor::property::kLabel), "Pick an element");
    EXPECT_TRUE(FQUCPR());
    const int32_t escape = forms_word(status_gadget("CANCEL"), gadget_word::WIDGET);
    EXPECT_EQ(kandor::UIGTIN(escape, kandor::property::kSensitive), 1);
    FHDPRM();
    EXPECT_EQ(status_line_text(), "");
    EXPECT_FALSE(FQUCPR());
    EXPECT_EQ(kandor::UIGTIN(escape, kandor::property::kSensitive), 0);
}

// With an application window its status bar shows the line; the status form
// stays off the screen.
TEST_F(AlertsTest, TheApplicationWindowsStatusBarReplacesTheStatusForm) {
    FAPWIN();
    FZBWIN();
    const int32_t bar = forms_word(forms_record().application_window, appwin_word::STATUS_BAR);
    ASSERT_NE(bar, 0);
    FSSTLN("Pick a point", true);
    EXPECT_EQ(kandor::kandor_status_text(bar, 0), "Pick a point");
    EXPECT_EQ(status_line_text(), "Pick a point");
    EXPECT_TRUE(FQUCPR());
    EXPECT_EQ(forms_word(forms_record().prompt_form, form_word::SLOT), 0);
    EXPECT_EQ(forms_word(forms_record().prompt_form, form_word::WINDOW), 0);
}

TEST_F(AlertsTest, EditingTheStatusLineKeepsItsLabel) {
    struct Case {
        std::string_view shown;
        std::string_view text;
        std::string_view line;
    };
    for (const Case& c : {Case{"Distance: 3", "12.5", "Distance: 12.5"}, Case{"Distance", "12.5", "Distance: 12.5"},
                          Case{"", "12.5", "12.5"}}) {
        SCOPED_TRACE(c.shown);
        prompt_record().last_edit = " ";
        FSTSTL(c.shown);
        FEDSTL(c.text);
        EXPECT_EQ(status_line_text(), c.line);
    }
    // The same text again changes nothing; the line is held to 100 characters.
    FSTSTL("Other");
    FEDSTL("12.5");
    EXPECT_EQ(status_line_text(), "Other");
    FSTSTL(std::string(98, 'a'));
    FEDSTL("bcd");
    EXPECT_EQ(status_line_text(), std::string(98, 'a') + ": ");
}

TEST_F(AlertsTest, PromptsQueueFirstInFirstOutUnlessFixed) {
    EXPECT_EQ(FADPRM("PROMPT", "first"), kPromptQueued);
    EXPECT_EQ(FADPRM("ESCAPE  ", "second"), kPromptQueued);
    EXPECT_EQ(FADPRM("OTHER", "third"), kPromptKindUnknown);
    // A prompt asking for the queue shows its head instead of its own text.
    FDSPRM("PROMPT", "given", true);
    EXPECT_EQ(status_line_text(), "first");
    EXPECT_FALSE(FQUCPR());
    EXPECT_EQ(drain_prompts(), std::vector<std::string>{"second"});
    FDSPRM("ESCAPE", "given", true);
    EXPECT_EQ(status_line_text(), "given");
    EXPECT_TRUE(FQUCPR());
    // Fixing empties the queue and refuses more.
    FADPRM("PROMPT", "kept?");
    FSTPRM(1);
    EXPECT_EQ(FADPRM("PROMPT", "refused"), kPromptsFixed);
    FSTPRM(0);
    EXPECT_EQ(drain_prompts(), std::vector<std::string>{});
}

TEST_F(AlertsTest, ThePromptCommandRefusesToQueueWhileFixed) {
    prompt_step(1);
    EXPECT_TRUE(prompt_record().fixed);
    prompt_step(8);
    EXPECT_NE(reported_lines().find("The prompt cannot be queued"), std::string::npos);
    prompt_step(2);
    prompt_step(7);
    EXPECT_EQ(prompt_record().kind, "PROMPT  ");
    prompt_step(6);
    EXPECT_EQ(prompt_record().kind, "ESCAPE  ");
    forms_command_record().position_pair = {0.3F, 0.4F};
    prompt_step(4);
    EXPECT_EQ(fixed_position().mode, 1);
    EXPECT_FLOAT_EQ(fixed_position().x, 0.3F);
    FSTSTL("something");
    prompt_step(3);
    EXPECT_EQ(status_line_text(), "");
}

}  // namespace
}  // namespace krv::testing
