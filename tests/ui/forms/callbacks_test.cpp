// Callback texts: their kinds, the completion of open method calls with the
// form, gadget and action, the 256-character limit, other programs'
// requests, a pending pick, and the deferred update after a command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmform/form_building.h"
#include "shown_forms_fixture.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/forms_update.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

class Callbacks : public ShownFormsTest {
protected:
    void TearDown() override {
        SCURIN(false);
        FDFPLG();
        ShownFormsTest::TearDown();
    }
    // The scratch callback element set with the text for the element.
    static int32_t scratch(int32_t argument, std::string_view text) {
        const int32_t callback = forms_record().callback_element;
        FSTCBK(callback, argument, text);
        return callback;
    }
};

TEST_F(Callbacks, TheKindOfATextIsDecidedOnItsTrimmedText) {
    const std::vector<std::pair<std::string, int32_t>> cases{
        {"", -1},           {"   ", -1},         {"x", 1},         {"(", 1},
        {"!!f.m(", 0},      {"  !!f.m(   ", 0},  {"!!f.m(x)", 1},  {"f.m(", 1},
        {"!!f.m(a, b(", 1}, {"!this.press(", 0}, {"$P done", 1},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(FCHCBK(text), kind) << '"' << text << '"';
}

TEST_F(Callbacks, TheElementKeepsTextKindAndArgumentAndTheScratchCopyIsTakenOut) {
    const int32_t form = make_form("F");
    int32_t callback = 0;
    FDFCBK(form, callback);
    ASSERT_NE(callback, 0);
    int32_t owner = 0;
    EXPECT_TRUE(HQTREE(callback, forms_tree::kParent, owner));
    EXPECT_EQ(owner, form);
    std::string text;
    int32_t length = -1;
    int32_t kind = 5;
    int32_t argument = -1;
    FQUCBK(callback, text, length, kind, argument);
    EXPECT_EQ(std::make_tuple(text, length, kind, argument), std::make_tuple(std::string(), 0, -1, 0));

    FSTCBK(callback, form, " !!F.pressed( ");
    FQUCBK(callback, text, length, kind, argument);
    EXPECT_EQ(std::make_tuple(text, length, kind, argument), std::make_tuple(std::string("!!F.pressed("), 12, 0, form));

    FZSTCB("!!N = 1");
    EXPECT_EQ(FZGTCB(), "!!N = 1");
    EXPECT_EQ(FZGTCB(), "") << "taking the text out clears the element";
}

TEST_F(Callbacks, AnOpenMethodCallIsCompletedWithTheFormOrGadgetAndTheAction) {
    const int32_t form = make_form("F");
    const int32_t ok = add_gadget(form, forms_kind::BUTTON, "OK");
    trace_everything();
    FEXCBK(scratch(form, "!!f.m("), "SELECT");
    FEXCBK(scratch(ok, "!!f.pressed( "), "SELECT");
    FEXCBK(scratch(ok, "!!f.m(x)"), "SELECT");
    FEXCBK(scratch(ok, "X"), "SELECT");
    EXPECT_EQ(debug_lines(), (Lines{"command !!f.m( !!F, |SELECT| )", "command !!f.pressed( !!F.OK, |SELECT| )",
                                    "command !!f.m(x)", "command X"}));
    reported_lines();

    // A complete command runs with the form's object as THIS.
    FEXCBK(scratch(ok, "!!N = 7"), "SELECT");
    EXPECT_EQ(number("N"), 7.0);
    EXPECT_EQ(FEXCBK(scratch(form, "  "), "SELECT"), 0);
    EXPECT_EQ(debug_lines(), (Lines{"command !!N = 7"})) << "an empty callback runs nothing";
}

TEST_F(Callbacks, ACommandLongerThan256CharactersIsReportedAndNeverRun) {
    const int32_t form = make_form("F");
    trace_everything();
    // " !!F, |SELECT| )" adds 16 characters to the callback's text.
    const std::string fits = "!!F." + std::string(256 - 16 - 5, 'M') + "(";
    FEXCBK(scratch(form, fits), "SELECT");
    const Lines ran = debug_lines();
    ASSERT_EQ(ran.size(), 1U);
    EXPECT_EQ(ran[0].size(), std::string("command ").size() + 256);
    reported_lines();

    FEXCBK(scratch(form, "!!F.M" + fits.substr(4)), "SELECT");
    EXPECT_EQ(debug_lines(), Lines{});
    const std::string report = reported_lines();
    EXPECT_NE(report.find("A callback cannot run: it is longer than 256 characters"), std::string::npos) << report;

    // A complete command is not cut to fit either.
    const std::string assignment = "!!N = '" + std::string(260, 'a') + "'";
    EXPECT_EQ(FEXCBK(scratch(form, assignment), "SELECT"), 0);
    EXPECT_EQ(FEXACT(scratch(form, assignment), "SELECT"), 0);
    EXPECT_EQ(debug_lines(), Lines{});
    EXPECT_EQ(number("N"), -1.0);
    EXPECT_NE(reported_lines().find("cannot run"), std::string::npos);
}

TEST_F(Callbacks, AnotherProgramsRequestIsOneQuotedArgumentOrIsRefused) {
    const int32_t form = make_form("F", {{"EXTERNAL", "!!F.ext("}});
    trace_everything();
    FZXPEC(form, 3, "go");
    EXPECT_EQ(debug_lines(), Lines{"command !!F.ext(3, |go| )"});
    reported_lines();

    // Text that would end the quotes and run as commands of its own.
    for (const std::string& text : std::vector<std::string>{"x| ) !!RAN = 1", "| )" + std::string(60, 'z'), "a\nb", "tab\there"}) {
        EXPECT_EQ(FZXPEC(form, 1, text), 1) << text;
        EXPECT_EQ(debug_lines(), Lines{}) << text;
        std::string shown = text.substr(0, 40);
        std::replace_if(shown.begin(), shown.end(), [](char c) { return c < ' '; }, ' ');
        const std::string report = reported_lines();
        EXPECT_NE(report.find("cannot run: it is longer than 256 characters or holds a character it may not hold: " +
                              shown + "\n"),
                  std::string::npos)
            << report;
    }
    EXPECT_EQ(number("RAN"), -1.0);

    // A complete EXTERNAL command runs as it is.
    const int32_t g = make_form("G", {{"EXTERNAL", "!!RAN = 1"}});
    FZXPEC(g, 9, "anything|");
    EXPECT_EQ(number("RAN"), 1.0);
}

// A pick waits in a loop of its own; a press meanwhile ends that wait and
// runs nothing.
struct PickRun {
    int32_t callback = 0;
    int32_t press_widget = 0;
    int32_t events = 0;
    bool wait_failed = false;
    bool pick_ended = false;
};
PickRun g_pick;

int pick_handler(int32_t /*identifier*/, int32_t code) {
    if (code != 4) return 1;
    if (++g_pick.events == 1) {
        SCURIN(true);
        kandor::kandor_queue_activate(g_pick.press_widget);
        kandor::UISTRT();
        g_pick.pick_ended = true;
        SCURIN(false);
    } else {
        EXPECT_EQ(FEXCBK(g_pick.callback, "SELECT"), 0);
    }
    return 1;
}

TEST_F(Callbacks, APressDuringAPickRunsNothingAndEndsThePick) {
    const int32_t form = make_form("F");
    ASSERT_EQ(FCHFDS(form, show_mode::kPlain, 0, 0), 0);
    ASSERT_EQ(FZSHOW(), 0);
    g_pick = {};
    g_pick.callback = scratch(form, "!!N = 1");
    g_pick.press_widget = forms_word(form, form_word::WINDOW);
    trace_everything();
    kandor::kandor_set_wait_failure_hook([] { g_pick.wait_failed = true; });
    kandor::UI_set_main_callback(&pick_handler);
    kandor::kandor_queue_activate(g_pick.press_widget);
    kandor::UISTRT();
    kandor::kandor_set_wait_failure_hook({});
    EXPECT_EQ(g_pick.events, 2);
    EXPECT_TRUE(g_pick.pick_ended);
    EXPECT_FALSE(g_pick.wait_failed) << "the press ended the pick's wait";
    EXPECT_EQ(debug_lines(), Lines{});
    EXPECT_EQ(number("N"), -1.0);
}

int32_t g_updates = 0;
void count_deferred_update() { ++g_updates; }

TEST_F(Callbacks, TheDeferredUpdateCallsThePlugAndLeavesTheToolkitIdle) {
    g_updates = 0;
    ASSERT_TRUE(FSTPLG(ActionPlug{&count_deferred_update}, forms_plug::kUpdate));
    FZEVOF();
    EXPECT_EQ(kandor::UIGTGI('s'), 0);
    EXPECT_EQ(kandor::UIGTGI('V'), 2);
    FZXUPD();
    EXPECT_EQ(g_updates, 1);
    EXPECT_EQ(kandor::UIGTGI('s'), 1);
    EXPECT_EQ(kandor::UIGTGI('V'), 0);

    // Greyed forms are made active again.
    FGREYG(false);
    EXPECT_EQ(forms_record().greying_state, 0);
    EXPECT_EQ(FZXCMD("!!N = 1"), 0);
    EXPECT_EQ(g_updates, 2);
    EXPECT_EQ(forms_record().greying_state, -1);
}

}  // namespace
}  // namespace krv::testing
