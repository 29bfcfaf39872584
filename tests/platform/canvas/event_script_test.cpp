/*
 * Checks the event script reader and the playing of scripts. The reading tests give text to
 * read_event_script, which answers with either an EventScript or a ScriptFault, and compare the
 * fields or the fault's whole message. The playing tests pass a script to
 * kandor_play_event_script, run the loop with UISTRT and then look at the recorded events, the
 * widgets or the files written. The script has to be handed over before UISTRT, because the loop
 * takes its lines while it runs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "event_fixture.h"
#include "platform/kandor/alerts.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/event_script.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "support/temp_dir.h"

namespace script_test {

using namespace kandor;
using namespace kandor::event_testing;

// The events handed on, the idle ones left out.
std::vector<Seen> played() {
    // The order of seen() is kept, so a test can index the result. Code 43 is dropped because
    // counts and indexes would otherwise shift with each such event recorded.
    std::vector<Seen> events;
    for (const Seen& s : seen()) {
        if (s.code != 43) events.push_back(s);
    }
    return events;
}

// Gives an empty string when the text was accepted, so a test expecting a fault fails with a plain
// comparison. With snapshots false, snapshot lines are refused.
std::string fault_of(std::string_view text, bool snapshots = true) {
    const auto read = read_event_script(text, snapshots);
    if (const auto* fault = std::get_if<ScriptFault>(&read)) return script_fault_text(*fault);
    return "";
}

// A faulty text is recorded as a failure but does not stop the test: the empty script returned
// instead keeps std::get from throwing on the wrong alternative. The text is read a second time
// only on failure, to put the fault in the message.
EventScript script_of(std::string_view text) {
    auto read = read_event_script(text, true);
    EXPECT_TRUE(std::holds_alternative<EventScript>(read)) << fault_of(text);
    return std::holds_alternative<EventScript>(read) ? std::get<EventScript>(std::move(read)) : EventScript{};
}

using EventScriptTest = EventQueue;

TEST(EventScriptReading, EveryLineFormIsReadWithItsValues) {
    const EventScript script = script_of(
        "# a session\n"
        "\n"
        "  activate !!F.T\r\n"
        "release !!F.T\n"
        "type !!F.T 'it''s'\n"
        "set !!F.T ''\n"
        "key !!F.T 13 CTRL ALT\n"
        "wheel !!F DOWN\n"
        "pick !!F.L 3\n"
        "close !!F\n"
        "resize !!F 640 480\n"
        "external !!F -5 'run me'\n"
        "alert 12\n"
        "alert 'typed answer'\n"
        "snapshot after-1.0\n"
        "advance 250\n"
        "select !!F.M.FIELD\n"
        "popup !!F.P 12 34\n"
        "toggle !!F.T\n"
        "pick !!F.V 120 -4\n");
    // Twenty lines go in, and the comment and the blank line give no event, which leaves 18.
    // ASSERT is used because the checks below index up to 17.
    ASSERT_EQ(script.events.size(), 18U);
    const ScriptEvent& type = script.events[2];
    EXPECT_EQ(type.action, ScriptAction::type);
    EXPECT_EQ(type.text, "it's") << "a doubled quote stands for one";
    EXPECT_EQ(type.line, 5);
    EXPECT_EQ(script.events[4].first, 13);
    // The modifier words are joined into one set of bits in second, while first holds the key
    // code.
    EXPECT_EQ(script.events[4].second, kControlModifier | kAltModifier);
    EXPECT_EQ(script.events[5].first, 1) << "DOWN turns towards the user";
    EXPECT_EQ(script.events[8].first, 640);
    EXPECT_EQ(script.events[8].second, 480);
    EXPECT_EQ(script.events[9].first, -5);
    EXPECT_EQ(script.events[9].text, "run me");
    EXPECT_EQ(script.events[10].first, 12);
    EXPECT_TRUE(script.events[11].text_answer);
    EXPECT_EQ(script.events[11].text, "typed answer");
    EXPECT_EQ(script.events[12].widget, "after-1.0");
    EXPECT_EQ(script.events[13].first, 250);
    EXPECT_EQ(script.events[14].action, ScriptAction::select);
    EXPECT_EQ(script.events[14].widget, "!!F.M.FIELD");
    EXPECT_EQ(script.events[15].action, ScriptAction::popup);
    EXPECT_EQ(script.events[15].first, 12);
    EXPECT_EQ(script.events[15].second, 34);
    EXPECT_EQ(script.events[16].action, ScriptAction::toggle);
    EXPECT_EQ(script.events[6].action, ScriptAction::pick) << "one value picks a list line";
    EXPECT_EQ(script.events[17].action, ScriptAction::canvas_pick) << "two pick a canvas's point";
    EXPECT_EQ(script.events[17].first, 120);
    EXPECT_EQ(script.events[17].second, -4);
}

TEST(EventScriptReading, AMalformedLineIsNamedWithItsNumberAndReason) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // The whole message is compared, so the wording and the line number are both fixed. The first
    // row puts a good line before the bad one to show that the count moves on. Several rows sit
    // just outside a limit, such as 0 for a size that starts at 1.
    const std::vector<Case> cases{
        {"activate !!F\njump !!F\n", "events line 2: unknown event \"jump\""},
        {"type !!F.T 'open\n", "events line 1: unclosed quote"},
        {"type !!F.T text\n", "events line 1: the text is quoted"},
        {"type !!F.T 'a'b\n", "events line 1: no blank after a quoted text"},
        {"activate\n", "events line 1: activate takes 1 values"},
        {"activate F.T\n", "events line 1: a widget name begins with !! and has at most 256 characters"},
        {"activate !!" + std::string(300, 'A') + "\n",
         "events line 1: a widget name begins with !! and has at most 256 characters"},
        {"key !!F.T -1\n", "events line 1: a key code is 0 to 65535"},
        {"key !!F.T 13 CTRL CTRL\n", "events line 1: key modifiers are CTRL, SHIFT and ALT, each once"},
        {"wheel !!F LEFT\n", "events line 1: a wheel turns UP or DOWN"},
        {"pick !!F.L 0\n", "events line 1: a pick names an item from 1"},
        {"pick !!F.V 10 x\n", "events line 1: a pointer's point is two whole numbers of pixels"},
        {"pick !!F.V 10 20 30\n", "events line 1: pick takes 2 values"},
        {"resize !!F 0 10\n", "events line 1: a size is 1 to 16384 pixels each way"},
        {"external !!F x 'y'\n", "events line 1: external takes a number and a quoted text"},
        {"alert 3\n", "events line 1: an alert answer is 1, 2, 12 or a quoted text"},
        {"snapshot ../escape\n", "events line 1: a snapshot name is letters, digits, '-', '_' and '.'"},
        {"advance -1\n", "events line 1: advance takes milliseconds from 0 to 86400000"},
        {"popup !!F.P 1 -1\n", "events line 1: a popup's point is 0 to 16384 pixels each way"},
        {"popup !!F.P 1 2 3\n", "events line 1: popup takes 3 values"},
        {"select 'F'\n", "events line 1: a widget name begins with !! and has at most 256 characters"},
        {"type !!F.T 'a\tb\x01'\n", "events line 1: a control character"},
        {"type !!F.T '" + std::string(5000, 'x') + "'\n", "events line 1: a line has at most 4096 characters"},
    };
    // The text shown on failure is cut to 60 characters, since the longest case runs past 5000.
    for (const Case& c : cases) EXPECT_EQ(fault_of(c.text), c.fault) << c.text.substr(0, 60);
    // A snapshot line with a valid name is still refused when the reader is told there is nowhere
    // to write it.
    EXPECT_EQ(fault_of("snapshot first\n", false), "events line 1: snapshot without a snapshot directory");
}

TEST_F(EventScriptTest, TheScriptFeedsTheLoopWhenItsQueueRunsDryAndEndsItWhenUsedUp) {
    // Names are looked up when their line is played: the field made after
    // the script was given is the one typed into.
    UIDEST(field_);
    const int32_t panel = panel_;
    kandor_play_event_script(script_of("activate !!F\ntype !!F.T 'ab'\ntype !!f.t 'c'\nkey !!F 13 SHIFT\n"), "");
    field_ = UI_create_widget(WidgetKind::text_field, panel, 8, "!!F.T", "", {4, 4, 80, 20});
    UISTRT();
    // Each of the four lines hands on one event: code 4 for the activate, 16 for a type and 35 for
    // the key. UISTRT returns by itself once the script is used up, so the checks can follow it
    // directly.
    ASSERT_EQ(played().size(), 4U);
    EXPECT_EQ(played()[0].code, 4);
    EXPECT_EQ(played()[0].identifier, 7);
    EXPECT_EQ(played()[1].code, 16);
    EXPECT_EQ(played()[3].code, 35);
    EXPECT_EQ(played()[3].subtype, 13);
    EXPECT_EQ(played()[3].modifiers, kShiftModifier);
    EXPECT_EQ(UI_get_char(field_, property::kValue), "abc") << "typing appends, to a name in either case";
    // The wait that UISTRT opened is closed again, so no depth is left over for a later loop.
    EXPECT_EQ(kandor_wait_depth(), 0);
}

TEST_F(EventScriptTest, ALineOfAWidgetThatIsGoneIsReportedAndSkipped) {
    kandor_play_event_script(script_of("activate !!G.X\nactivate !!F.T\n"), "");
    // Capturing can start after the script is handed over, because the missing name is noticed
    // only when its line is played.
    testing::internal::CaptureStderr();
    UISTRT();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "events line 1: no widget !!G.X\n");
    ASSERT_EQ(played().size(), 1U);
    EXPECT_EQ(played()[0].identifier, 8);
}

TEST_F(EventScriptTest, ANestedWaitTakesTheScriptsNextLinesBeforeItWouldFail) {
    UI_set_main_callback([](int32_t identifier, int32_t code) {
        // This callback takes the place of the fixture's, so it has to record events itself or
        // played() would stay empty.
        record(identifier, code);
        if (identifier == 7 && code == 4) UISTRT();  // a wait inside the callback, ended by the release
        if (code == 5) UISPND();
        return 1;
    });
    // The first line calls back with identifier 7 and code 4, which opens the inner UISTRT. That
    // wait takes the release line, whose code 5 calls UISPND and ends the inner wait only. The
    // outer loop then plays the third line.
    kandor_play_event_script(script_of("activate !!F\nrelease !!F\nactivate !!F.T\n"), "");
    UISTRT();
    ASSERT_EQ(played().size(), 3U);
    EXPECT_EQ(played()[1].code, 5);
    EXPECT_EQ(played()[2].identifier, 8) << "the outer loop goes on after the nested wait";
}

TEST_F(EventScriptTest, AlertAnswersWaitForTheNextAlertAndAPickSelectsAListLine) {
    const int32_t list = UI_create_widget(WidgetKind::list, panel_, 9, "!!F.L", "", {4, 30, 80, 40});
    UI_add_item(list, "first");
    UI_add_item(list, "second");
    kandor_play_event_script(script_of("alert 12\nalert 'typed'\npick !!F.L 2\n"), "");
    UISTRT();
    EXPECT_EQ(kandor_queued_alert_answers(), 2) << "both answers wait for their alerts";
    // The alert lines only queue answers and hand on no event, so the pick is the single one
    // recorded.
    ASSERT_EQ(played().size(), 1U);
    EXPECT_EQ(played()[0].identifier, 9);
    EXPECT_EQ(played()[0].code, 4) << "the pick selected the line";
    // The script counts list lines from 1 and the list's value counts from 0, so pick 2 reads back
    // as 1.
    EXPECT_EQ(UI_get_int(list, property::kValue), 1) << "line 2 is the current item";
}

TEST_F(EventScriptTest, ASnapshotWritesTheDumpAndAPictureOfEachMappedWindow) {
    // Only mapped windows get a picture, so the panel is mapped here while the second window stays
    // unmapped as the counterexample.
    UISTIN(panel_, property::kMapped, 1);
    const int32_t hidden = UICRPN(9, "!!HIDDEN", 0, 0, 50, 50, "H", 1);
    ASSERT_NE(hidden, 0);
    krv::testing::TempDir directory;
    kandor_play_event_script(script_of("resize !!F 120 90\nsnapshot s1\n"), directory.path().string());
    UISTRT();
    std::ifstream dump(directory.file("s1.dump"));
    std::stringstream text;
    text << dump.rdbuf();
    // Nothing changes the widgets after the snapshot line, so a dump taken now has to match the
    // file exactly.
    EXPECT_EQ(text.str(), kandor_dump()) << "the dump is taken after the events before it";
    EXPECT_NE(text.str().find("!!F.T"), std::string::npos);
    gdi::Raster picture;
    // A picture is named after the snapshot and the window without its leading !!, so s1 and !!F
    // give s1-F.png.
    EXPECT_TRUE(kandor_read_png(directory.file("s1-F.png"), picture));
    EXPECT_EQ(picture.width, 120) << "the window as the resize before the snapshot left it";
    EXPECT_FALSE(std::filesystem::exists(directory.file("s1-HIDDEN.png"))) << "an unmapped window is not drawn";
}

}  // namespace script_test
