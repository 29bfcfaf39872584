// Alpha windows: their definition, channel words and bindings, the toolkit
// window built for each channel, the lines written into it (with the escape
// sequences' pairing under a multi-byte character set), its emptying and
// stretching, REMOVEREQUESTS, and Enter in a command window's input line
// through the event loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/macro/macro_errors.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv::testing {
namespace {

// Checks alpha windows on three levels: the words and strings of the gadget's node, the toolkit
// widget FZBGAL builds from them, and the channel bindings that VUSTIO sets and FQUCHN answers.
// window() puts gadgets on one form made on first use and normally builds them at once; a test
// that must change a word before building asks for an unbuilt gadget and calls FZBGAL itself. The
// Enter test goes round window() and shows a full form, so that binding, building and key events
// take the usual path. The forms record and the workstation record are shared state that the tests
// change directly.
class AlphaWindow : public ShownFormsTest {
protected:
    // The character set lives in the shared workstation record. Resetting it here covers a test
    // that stops halfway, which would otherwise leave the multi-byte rule on for the next one.
    void TearDown() override {
        workstation_record().character_set = 0;
        ShownFormsTest::TearDown();
    }
    // A window on a form whose window is a bare panel, with its channel; built when asked.
    int32_t window(std::string_view name, std::string_view channel, bool built = true) {
        // The first call makes the form and later calls add to it. Its WINDOW word is given a bare
        // panel of 800 by 600, which lets a gadget be built without defining and showing a whole
        // form.
        if (form_ == 0) {
            form_ = make_form("AW");
            HPUTI1(form_, form_word::WINDOW, kandor::UICRPN(0, "!!AW", 0, 0, 800, 600, "AW", 0));
        }
        int32_t gadget = 0;
        FDFALP(form_, name, gadget);
        // With an empty channel FSGACH is not called at all, so the gadget keeps the channel it
        // was defined with.
        if (!channel.empty()) FSGACH(gadget, channel);
        if (built) {
            // Starts at -1 so that a build which never sets the status fails the check.
            int32_t status = -1;
            FZBGAL(gadget, status);
            EXPECT_EQ(status, 0);
        }
        return gadget;
    }
    static int32_t widget_of(int32_t gadget) { return HGETI1(gadget, gadget_word::WIDGET); }
    static std::string channel_of(int32_t gadget) { return string_of(gadget, alpha_string::CHANNEL); }
    static std::vector<std::string> shown(int32_t gadget) { return kandor::kandor_tty_lines(widget_of(gadget)); }

    int32_t form_ = 0;
};

TEST_F(AlphaWindow, ANewWindowHasItsDefaultsAndTheViewWords) {
    const int32_t gadget = window("W", "", false);
    EXPECT_EQ(HQTYPE(gadget), forms_kind::ALPHA);
    EXPECT_EQ(HGETI1(gadget, alpha_word::COLUMNS), 60);
    EXPECT_EQ(HGETI1(gadget, alpha_word::LINES), 10);
    EXPECT_EQ(HGETI1(gadget, alpha_word::KEPT), 1000);
    // No channel is stored as one blank, not as an empty string; a request window has the same
    // blank after its requests are removed.
    EXPECT_EQ(channel_of(gadget), " ");
    EXPECT_EQ(HGETI1(gadget, view_word::BACKGROUND), kViewBackground);
    EXPECT_EQ(HGETI1(gadget, view_word::HIGHLIGHT), kViewHighlight);
    EXPECT_EQ(HGETI1(gadget, view_word::CURSOR), kViewCursor);
    EXPECT_EQ(HGETI1(gadget, view_word::INMODE), 0);
    bool found = false;
    int32_t index = 0;
    int32_t type = 0;
    FSHNAM(gadget, "CHANNEL", found, index, type);
    EXPECT_TRUE(found);
    EXPECT_EQ(widget_of(gadget), 0);
    // There is no widget to write to or to empty yet. Nothing is compared here: the point is that
    // both calls return.
    FZALWR(gadget, "nowhere");
    VACLEA(gadget);
    int32_t result = 0;
    FDLARQ(gadget, result);
    ASSERT_NE(result, 0) << "REMOVEREQUESTS on a window that is not built";
    // FDLARQ only hands back a result; the text is looked for after ZEKOPE has been given it.
    ZEKOPE(result);
    EXPECT_NE(reported_lines().find(" !!AW.W is not on the screen: it has no request output to remove\n"),
              std::string::npos);
}

TEST_F(AlphaWindow, AddingAChannelOfTheOtherLengthMakesBoth) {
    struct Case {
        std::string_view first;
        std::string_view then;
        std::string_view channel;
    };
    // Two different words join to BOTH, and BOTH stays BOTH when RQUEST is added. Repeating the
    // same word changes nothing, and neither does an empty one.
    for (const Case& c : {Case{"RQUEST", "COMMANDS", "BOTH"}, Case{"BOTH", "RQUEST", "BOTH"},
                          Case{"RQUEST", "RQUEST", "RQUEST"}, Case{"COMMANDS", "", "COMMANDS"}}) {
        // Both words go into the name, WRQUESTCOMMANDS for instance, so each case gets its own
        // gadget on the shared form.
        const int32_t gadget = window("W" + std::string(c.first) + std::string(c.then), c.first, false);
        FSGACH(gadget, c.then);
        EXPECT_EQ(channel_of(gadget), c.channel) << c.first << " + " << c.then;
    }
}

TEST_F(AlphaWindow, ARequestWindowIsOutputOnlyAndTwoLinesTallerACommandWindowHasItsInputLine) {
    const int32_t requests = window("R", "RQUEST");
    const int32_t commands = window("C", "COMMANDS");
    const int32_t both = window("B", "BOTH");
    // A new window has 10 lines and a request window is built 2 taller, so the sample is measured
    // at 12. The windows with an input line are compared with a sample of 10.
    const kandor::WidgetRect expected = kandor::kandor_sample_size(kandor::WidgetKind::tty, 60, 12);
    EXPECT_EQ(kandor::UI_get_rect(widget_of(requests)).height, expected.height);
    EXPECT_FALSE(kandor::kandor_dump(widget_of(requests)).find("input") != std::string::npos);
    for (const int32_t typed : {commands, both}) {
        EXPECT_EQ(kandor::UI_get_rect(widget_of(typed)).height,
                  kandor::kandor_sample_size(kandor::WidgetKind::tty, 60, 10).height)
            << "the input line in the last of its ten";
        EXPECT_EQ(kandor::UIGTIN(widget_of(typed), 18), kAlphaInputLength);
        EXPECT_NE(kandor::kandor_dump(widget_of(typed)).find("  input \"\""), std::string::npos);
    }
    EXPECT_EQ(kandor::UI_get_client_data(widget_of(requests)), requests);
}

TEST_F(AlphaWindow, WrittenLinesAreKeptUpToTheWindowsCountAndClearedByVACLEA) {
    const int32_t gadget = window("W", "RQUEST", false);
    // Set while the window is unbuilt, so that FZBGAL finds the count when it makes the widget.
    HPUTI1(gadget, alpha_word::KEPT, 3);
    int32_t status = -1;
    FZBGAL(gadget, status);
    for (const std::string_view line : {"1", "2", "3", "4"}) FZALWR(gadget, line);
    // With room for 3 the fourth line pushes out the oldest, so "1" is gone and the order of the
    // rest is kept.
    EXPECT_EQ(shown(gadget), (std::vector<std::string>{"2", "3", "4"}));
    EXPECT_NE(kandor::kandor_dump(widget_of(gadget)).find("  line \"4\"\n"), std::string::npos);
    VACLEA(gadget);
    EXPECT_TRUE(shown(gadget).empty());
}

TEST_F(AlphaWindow, AnOddEscapeSequenceLosesItsLastCharacterUnderAMultiByteSet) {
    const int32_t gadget = window("W", "RQUEST");
    struct Case {
        std::string_view line;
        std::string_view shown;
    };
    workstation_record().character_set = 1;
    // What stands between "&~" and the closing " &" must have an even number of characters. ABC is
    // 3, so C is dropped; ABCD is 4 and stays; nothing between them counts as even. Without an
    // opening "&~" the line is left alone. In the last case D goes, while the earlier opening and
    // its A stay.
    for (const Case& c : {Case{"x &~ABC &", "x &~AB &"}, Case{"x &~ABCD &", "x &~ABCD &"},
                          Case{"no opening &", "no opening &"}, Case{" &", " &"}, Case{"&~ &", "&~ &"},
                          Case{"&~A &~BCD &", "&~A &~BC &"}}) {
        // The window keeps earlier lines, so it is emptied before each case to let the check
        // expect exactly one.
        VACLEA(gadget);
        FZALWR(gadget, c.line);
        EXPECT_EQ(shown(gadget), std::vector<std::string>{std::string(c.shown)}) << c.line;
    }
    workstation_record().character_set = 0;
    VACLEA(gadget);
    FZALWR(gadget, "x &~ABC &");
    EXPECT_EQ(shown(gadget), std::vector<std::string>{"x &~ABC &"}) << "a single-byte set leaves it";
}

TEST_F(AlphaWindow, BindingReplacesTheChannelsWindowAndRemoveRequestsGivesItBack) {
    FormsRecord& record = forms_record();
    const int32_t system = window("SYS", "BOTH");
    const int32_t mine = window("MINE", "BOTH");
    // Puts the record back to the state before FZALIN, in which VUSTIO must bind nothing.
    record.alpha_channels_ready = false;
    VUSTIO(system, "BOTH");
    EXPECT_EQ(FQUCHN("RQUEST"), 0) << "not before the channels are ready";
    FZALIN();
    // The early VUSTIO was dropped, not saved up: after FZALIN the channel is still free and has
    // to be bound again.
    EXPECT_EQ(FQUCHN("COMMANDS"), 0);
    VUSTIO(system, "BOTH");
    // Marks the system's window, the one that the removals below expect to end up with the
    // requests.
    record.both_window = system;
    EXPECT_EQ(FQUCHN("RQUEST"), system);
    EXPECT_EQ(FQUCHN("COMMANDS"), system);
    // BOTH is a way of binding two channels at once, not a channel of its own, so asking for it
    // finds no window.
    EXPECT_EQ(FQUCHN("BOTH"), 0);
    VUSTIO(mine, "RQUEST");
    EXPECT_EQ(FQUCHN("RQUEST"), mine);
    EXPECT_EQ(FQUCHN("COMMANDS"), system);
    VUSTIO(mine, "OTHER");
    EXPECT_EQ(FQUCHN("RQUEST"), mine) << "another word binds nothing";

    int32_t result = -1;
    FDLARQ(mine, result);
    EXPECT_EQ(result, 0);
    // Only the request half is taken away: BOTH becomes COMMANDS, and further down RQUEST alone
    // becomes the blank.
    EXPECT_EQ(channel_of(mine), "COMMANDS");
    EXPECT_EQ(FQUCHN("RQUEST"), system) << "requests go back to the system's window";
    FDLARQ(system, result);
    EXPECT_EQ(channel_of(system), "BOTH") << "the system's own window keeps them";
    EXPECT_EQ(FQUCHN("RQUEST"), system);
    const int32_t requests = window("REQ", "RQUEST");
    FDLARQ(requests, result);
    EXPECT_EQ(channel_of(requests), " ");
    FDLARQ(mine, result);
    EXPECT_EQ(channel_of(mine), "COMMANDS") << "a command window has no requests to remove";
}

TEST_F(AlphaWindow, EnterInTheCommandWindowRunsTheLineOrTheCallbackAndAnEmptyLineNothing) {
    fm_register_callbacks();
    // A shown form with a command window: showing it binds the window and builds it.
    int32_t form = 0;
    FDFFRM("SHOWN", form);
    const int32_t gadget = place(form, forms_kind::ALPHA, "CMD", "");
    FSGACH(gadget, "COMMANDS");
    int32_t done = 0;
    FFIFRM(form, done);
    ASSERT_EQ(FCHFDS(form, 0, 0, 0), 0);
    FZSHOW();
    // Checked because Enter runs a line only in the window this word names; the end of the test
    // sets it to 0 to turn that off.
    EXPECT_EQ(forms_record().command_window, gadget);
    const int32_t widget = widget_of(gadget);
    ASSERT_NE(widget, 0);
    kandor::kandor_queue_key(widget, kandor::kEnterKey);
    kandor::UISTRT();
    EXPECT_EQ(reported_lines(), "") << "an empty line runs nothing";
    kandor::kandor_queue_type_text(widget, "$P typed");
    kandor::kandor_queue_key(widget, kandor::kEnterKey);
    kandor::UISTRT();
    EXPECT_EQ(commands.lines, std::vector<std::string>{"$P typed"}) << "the line is echoed on the command stream";
    // The output of the run comes first and the echoed line second. reported_lines gives what was
    // added since it was last read, which is why the callback's check below expects "called"
    // alone.
    EXPECT_EQ(reported_lines(), "typed\n$P typed\n");
    // The typed line moves to the gadget's VALUE string, while the widget's own text is emptied.
    EXPECT_EQ(string_of(gadget, gadget_string::VALUE), "$P typed");
    EXPECT_EQ(kandor::UI_get_char(widget, widget_text::VALUE), "") << "the input line is empty for the next";
    // The last argument is the length of the text, 9 characters here.
    HPUTS1(gadget, gadget_string::CALLBACK, "$P called", 9);
    kandor::kandor_queue_type_text(widget, "$P not run");
    kandor::kandor_queue_key(widget, kandor::kEnterKey);
    kandor::UISTRT();
    EXPECT_EQ(reported_lines(), "called\n") << "a callback runs in place of the line, which is not echoed";
    // Another key, or the window not bound to the commands, runs nothing.
    kandor::kandor_queue_type_text(widget, "x");
    kandor::kandor_queue_key(widget, 65);
    forms_record().command_window = 0;
    kandor::kandor_queue_key(widget, kandor::kEnterKey);
    kandor::UISTRT();
    EXPECT_EQ(reported_lines(), "");
    EXPECT_EQ(FUSALP(gadget, 5), 0);
}

TEST_F(AlphaWindow, SizingFitsTheFormAroundTheWindowAndStretchingFillsItsContainer) {
    const int32_t gadget = window("W", "RQUEST", false);
    HPUTI1(gadget, alpha_word::COLUMNS, 20);
    HPUTI1(gadget, alpha_word::LINES, 4);
    // A tag of 30 characters over 20 columns, so that the tag decides the width.
    HPUTS1(gadget, gadget_string::TAG, std::string(30, 't'), 30);
    FRSALP(form_, gadget);
    const WorkstationRecord& w = workstation_record();
    // Gadget sizes are in characters, so the widget's allowance in pixels is divided by the
    // character width: an allowance of 20 at 10 pixels a character makes 30 into 32.
    const float columns = 30.0F + adjustment(w, MeasuredWidget::tty).horizontal / w.character_width;
    EXPECT_FLOAT_EQ(HGETRF(gadget, gadget_word::WIDTH), columns) << "the tag is wider than the columns";
    EXPECT_FLOAT_EQ(HGETRF(gadget, gadget_word::HEIGHT),
                    4.0F + adjustment(w, MeasuredWidget::tty).vertical / w.character_height + 1.0F);
    int32_t status = -1;
    FZBGAL(gadget, status);
    const int32_t widget = widget_of(gadget);
    // The widget's offset counts in both directions below: it is added when the form is fitted and
    // taken off when the window is stretched.
    kandor::UIST2I(widget, widget_property::POSITION, 10, 20);
    FRSALP(form_, gadget);
    const int32_t panel = HGETI1(form_, form_word::WINDOW);
    const kandor::WidgetRect form_rect = kandor::UI_get_rect(panel);
    // 4 pixels are left at the right edge, and adding 0.5 before the cut rounds to whole pixels.
    // For 32 columns of 10 pixels the panel is 10 + 324 = 334 wide, and the stretched window 334 -
    // 10 - 4 = 320, which is 32 columns again.
    EXPECT_EQ(form_rect.width, 10 + static_cast<int32_t>((4.0F / w.character_width + columns) * w.character_width + 0.5F));
    const kandor::WidgetRect stretched = kandor::UI_get_rect(widget);
    EXPECT_EQ(stretched.width, form_rect.width - 10 - 4);
    EXPECT_EQ(stretched.height, form_rect.height - 20 - 4);
    // Stretching writes the new size back to the gadget in characters, so its words and its widget
    // agree.
    EXPECT_FLOAT_EQ(HGETRF(gadget, gadget_word::WIDTH), static_cast<float>(stretched.width) / w.character_width);
    EXPECT_FLOAT_EQ(HGETRF(form_, form_word::WIDTH),
                    (static_cast<float>(form_rect.width) + w.border_left + w.border_right) / w.character_width);
    // A container too small to stretch into leaves the window as it is.
    kandor::UIST2I(panel, widget_property::SIZE, 30, 30);
    // With the widget at 10, 20 a panel of 30 by 30 leaves only 16 by 6 pixels, and the earlier
    // width must survive the call.
    VAARNG(gadget);
    EXPECT_EQ(kandor::UI_get_rect(widget).width, stretched.width);
}

}  // namespace
}  // namespace krv::testing
