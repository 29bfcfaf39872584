// Presses of buttons on shown forms: the called form shown from the button,
// OK hiding the chain deepest first before the callbacks run, CANCEL giving
// back the values, the button's own callback with its reason, and the
// presses that end early.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "language/macro/macro_errors.h"
#include "platform/kandor/event_queue.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

class ButtonPress : public ShownFormsTest {
protected:
    struct ButtonSpec {
        std::string_view name;
        int32_t type;
        std::string_view callback;
        std::string_view calls;
    };
    // A form defined with its OK callback and its buttons.
    static int32_t define(std::string_view name, std::string_view ok_call, std::initializer_list<ButtonSpec> buttons) {
        int32_t form = 0;
        FDFFRM(name, form);
        if (!ok_call.empty()) FSFCBK(form, "OK", ok_call);
        for (const ButtonSpec& b : buttons) {
            const int32_t button = FDFGAD(form, b.name, forms_kind::BUTTON);
            FSGTTL(button, b.name);
            FSGBFM(button, b.calls);
            int32_t result = 0;
            FSGBTP(button, b.type, b.callback, result);
            FSGPSN(button, kAutomaticPosition, kAutomaticPosition);
            FFIGDT(button);
        }
        int32_t result = -1;
        FFIFRM(form, result);
        return form;
    }
    static void show(int32_t form) {
        ASSERT_EQ(FCHFDS(form, show_mode::kPlain, 0, 0), 0);
        ASSERT_EQ(FZSHOW(), 0);
    }
    static int32_t gadget(int32_t form, std::string_view name) {
        int32_t f = 0;
        int32_t g = 0;
        int32_t status = 0;
        FQUFGI(forms_string(form, form_string::NAME), name, f, g, status);
        return g;
    }
    static std::pair<int32_t, int32_t> error_pair(int32_t token) {
        std::pair<int32_t, int32_t> pair{};
        ZEKQER(token, pair.first, pair.second);
        return pair;
    }
};

TEST_F(ButtonPress, ACalledFormShowsFromTheButtonAndOkHidesTheChildBeforeTheParent) {
    run("!!ORDER = 0");
    const int32_t child = define("CHILD", "!!ORDER = !!ORDER * 10 + 1", {{"OK", button_type::kOk, "", ""}});
    const int32_t top = define("TOP", "!!ORDER = !!ORDER * 10 + 2",
                               {{"MORE", button_type::kNormal, "", "CHILD"}, {"OK", button_type::kOk, "", ""}});
    show(top);
    const int32_t more = gadget(top, "MORE");
    EXPECT_EQ(FUSBTN(more, 4), 0);
    ASSERT_NE(forms_word(child, form_word::SLOT), 0);
    EXPECT_EQ(forms_word(child, form_word::PARENT), top);
    // A push button's value flips with every press.
    EXPECT_EQ(FQBTGS(more), 1);

    EXPECT_EQ(FUSBTN(gadget(top, "OK"), 4), 0);
    EXPECT_EQ(forms_word(child, form_word::SLOT), 0);
    EXPECT_EQ(forms_word(top, form_word::SLOT), 0);
    EXPECT_EQ(number("ORDER"), 12.0);
    EXPECT_EQ(forms_record().blocking_state, kNoBlockingForm);
    EXPECT_FALSE(forms_record().cancel_state);
}

TEST_F(ButtonPress, AFormCalledByOkIsShownFromTheParentOfTheFormItHid) {
    const int32_t next = define("NEXT", "", {});
    const int32_t child = define("CHILD", "", {{"OK", button_type::kOk, "", "NEXT"}});
    const int32_t top = define("TOP", "", {{"MORE", button_type::kNormal, "", "CHILD"}});
    show(top);
    ASSERT_EQ(FUSBTN(gadget(top, "MORE"), 4), 0);
    ASSERT_EQ(forms_word(child, form_word::PARENT), top);
    EXPECT_EQ(FUSBTN(gadget(child, "OK"), 4), 0);
    EXPECT_EQ(forms_word(child, form_word::SLOT), 0);
    EXPECT_NE(forms_word(next, form_word::SLOT), 0);
    EXPECT_EQ(forms_word(next, form_word::PARENT), top);
}

TEST_F(ButtonPress, OwnCallbacksRunWithTheirReasonAndOnlyPressAndReleaseCount) {
    run("!!N = 0");
    run("!!RAN = 0");
    const int32_t form = define("F", "", {{"ADD", button_type::kNormal, "!!N = !!N + 1", ""},
                                         {"ONE", button_type::kApply, "x", ""},
                                         {"CANCEL", button_type::kCancel, "!!RAN = 1", ""}});
    show(form);
    const int32_t add = gadget(form, "ADD");
    for (const int32_t event : {4, 5, 1, 16, 43}) EXPECT_EQ(FUSBTN(add, event), 0) << event;
    EXPECT_EQ(number("N"), 2.0);
    // Two presses leave the value as it was; other events leave it alone.
    EXPECT_EQ(FQBTGS(add), 0);
    // An open method call is completed with the button and the reason.
    const int32_t open = FDFGAD(form, "OPEN", forms_kind::BUTTON);
    FSGBCB(open, "!!F.m(");
    trace_everything();
    EXPECT_NE(FUSBTN(open, 5), 0);
    EXPECT_EQ(debug_lines(), (std::vector<std::string>{"command !!F.m( !!F.OPEN, |UNSELECT| )"}));
    MTRSFL(kDebugListingFlag, 0);
    reported_lines();
    // A one-character callback is no callback: nothing runs.
    EXPECT_EQ(FUSBTN(gadget(form, "ONE"), 4), 0);
    EXPECT_EQ(number("N"), 2.0);
    // CANCEL hides the form, runs the form's CANCEL callback and sets the
    // cancel-pressed flag.
    EXPECT_EQ(FUSBTN(gadget(form, "CANCEL"), 4), 0);
    EXPECT_EQ(forms_word(form, form_word::SLOT), 0);
    EXPECT_EQ(number("RAN"), 1.0);
    EXPECT_TRUE(forms_record().cancel_state);
}

TEST_F(ButtonPress, AFailedCallbackEndsThePressAndAMissingCalledFormIsReportedAfterIt) {
    run("!!N = 0");
    const int32_t form = define("E", "", {{"BAD", button_type::kNormal, "!!N = !!NOSUCH + 1", "SHOWN"},
                                         {"LOST", button_type::kNormal, "!!N = 5", "NOSUCHFORM"}});
    define("SHOWN", "", {});
    show(form);
    ::testing::internal::CaptureStdout();
    const int32_t failed = FUSBTN(gadget(form, "BAD"), 4);
    static_cast<void>(::testing::internal::GetCapturedStdout());
    EXPECT_NE(failed, 0);
    // The called form is not shown after a failed callback.
    int32_t shown = 0;
    int32_t g = 0;
    int32_t status = 0;
    FQUFGI("SHOWN", "", shown, g, status);
    EXPECT_EQ(forms_word(shown, form_word::SLOT), 0);

    ::testing::internal::CaptureStdout();
    const int32_t lost = FUSBTN(gadget(form, "LOST"), 4);
    static_cast<void>(::testing::internal::GetCapturedStdout());
    EXPECT_EQ(error_pair(lost), (std::pair<int32_t, int32_t>{61, 123}));
    // The callbacks of the press ran before the report.
    EXPECT_EQ(number("N"), 5.0);
}

TEST_F(ButtonPress, AnInvalidTextFieldStopsOkButNotCancel) {
    run("!!RAN = 0");
    int32_t form = 0;
    FDFFRM("V", form);
    FSFCBK(form, "OK", "!!RAN = 1");
    FSFCBK(form, "CANCEL", "!!RAN = 2");
    const int32_t field = FDFGAD(form, "COUNT", forms_kind::TEXT);
    FSGFTY(field, text_code::INTEGER);
    FSGFWI(field, 5);
    FSGPSN(field, kAutomaticPosition, kAutomaticPosition);
    FFIGDT(field);
    for (const auto& [name, type] : {std::pair{"OK", button_type::kOk}, std::pair{"CANCEL", button_type::kCancel}}) {
        const int32_t button = FDFGAD(form, name, forms_kind::BUTTON);
        int32_t result = 0;
        FSGBTP(button, type, "", result);
        FSGPSN(button, kAutomaticPosition, kAutomaticPosition);
        FFIGDT(button);
    }
    int32_t result = -1;
    FFIFRM(form, result);
    show(form);
    static_cast<void>(kandor::UISTCH(forms_word(field, gadget_word::WIDGET), widget_text::VALUE, "7a"));
    HPUTI1(field, text_word::MODIFIED, 1);
    ::testing::internal::CaptureStdout();
    const int32_t refused = FUSBTN(gadget(form, "OK"), 4);
    static_cast<void>(::testing::internal::GetCapturedStdout());
    EXPECT_EQ(error_pair(refused), (std::pair<int32_t, int32_t>{61, 573}));
    EXPECT_NE(forms_word(form, form_word::SLOT), 0);
    EXPECT_EQ(number("RAN"), 0.0);
    // CANCEL checks nothing.
    EXPECT_EQ(FUSBTN(gadget(form, "CANCEL"), 4), 0);
    EXPECT_EQ(forms_word(form, form_word::SLOT), 0);
    EXPECT_EQ(number("RAN"), 2.0);
}

TEST_F(ButtonPress, ResetAndApplyMoveValuesBetweenCurrentAndSaved) {
    const int32_t form = define("R", "", {{"RESET", button_type::kReset, "", ""}, {"APPLY", button_type::kApply, "", ""},
                                         {"T", button_type::kNormal, "", ""}});
    const int32_t t = gadget(form, "T");
    FSGBMD(t, 1);
    show(form);
    FSGBTV(t, true);
    EXPECT_EQ(FUSBTN(gadget(form, "RESET"), 4), 0);
    EXPECT_EQ(FQBTGS(t), 0);
    FSGBTV(t, true);
    EXPECT_EQ(FUSBTN(gadget(form, "APPLY"), 4), 0);
    EXPECT_EQ(forms_string(t, gadget_string::SAVED_VALUE), "TRUE");
    EXPECT_EQ(FUSBTN(gadget(form, "RESET"), 4), 0);
    EXPECT_EQ(FQBTGS(t), 1);
}

struct StatusPresses {
    int32_t button = 0;
    int32_t events = 0;
};
StatusPresses g_status;

int press_status_button(int32_t /*identifier*/, int32_t code) {
    if (code != 4) return 1;
    ++g_status.events;
    SCURIN(true);
    EXPECT_EQ(FUSBTN(g_status.button, 4), 0);
    SCURIN(false);
    return 1;
}

// The status line's Escape clears the line and ends a pending pick, and does
// nothing else: no hide, no callback, even though it is a CANCEL button.
TEST_F(ButtonPress, TheStatusFormsButtonOnlyClearsTheLineAndEndsAPick) {
    run("!!RAN = 0");
    VWSTLN();
    const int32_t form = forms_record().prompt_form;
    FSGBCB(gadget(form, "CANCEL"), "!!RAN = 1");
    FSTSTL("Pick an element");
    g_status = {.button = gadget(form, "CANCEL"), .events = 0};
    EXPECT_EQ(FUSBTN(g_status.button, 4), 0);
    EXPECT_EQ(status_line_text(), " ");
    EXPECT_NE(forms_word(form, form_word::SLOT), 0);
    EXPECT_EQ(number("RAN"), 0.0);
    // With a pick pending the press ends the wait it runs in: the second
    // queued event is left for the next wait.
    kandor::UI_set_main_callback(&press_status_button);
    const int32_t widget = forms_word(form, form_word::WINDOW);
    kandor::kandor_queue_activate(widget);
    kandor::kandor_queue_activate(widget);
    kandor::UISTRT();
    EXPECT_EQ(g_status.events, 1);
    EXPECT_EQ(kandor::kandor_queued_count(), 1);
    kandor::kandor_clear_queue();
    forms_record().prompt_form = 0;
}

}  // namespace
}  // namespace krv::testing
