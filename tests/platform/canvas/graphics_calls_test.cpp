// The toolkit as the graphics layer uses it: pointer lines of event scripts
// on a canvas, popups built item by item with their callbacks, resource
// texts, repair regions, the document window, tooltips and the cursor.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "event_fixture.h"
#include "platform/kandor/event_script.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/resource_texts.h"
#include "platform/kandor/toolkit_calls.h"

namespace graphics_calls_test {

using namespace kandor;
using namespace kandor::event_testing;

// An accepted text gives an empty string, which cannot match any of the messages expected below.
std::string pointer_fault_of(std::string_view text) {
    const auto read = read_event_script(text, true);
    if (const auto* fault = std::get_if<ScriptFault>(&read)) return script_fault_text(*fault);
    return "";
}

// On a fault the test is marked as failed and goes on with an empty script, so std::get is never
// called for an alternative that is not held.
EventScript pointer_script_of(std::string_view text) {
    auto read = read_event_script(text, true);
    EXPECT_TRUE(std::holds_alternative<EventScript>(read)) << pointer_fault_of(text);
    return std::holds_alternative<EventScript>(read) ? std::get<EventScript>(std::move(read)) : EventScript{};
}

TEST(PointerScriptLines, AreReadWithTheirButtonsModifiersAndClicks) {
    const EventScript script = pointer_script_of(
        "press !!GOAL.V 200 -3 MIDDLE CTRL SHIFT\n"
        "move !!GOAL.V 240 200\n"
        "release !!GOAL.V 240 200 CLICK\n"
        "release !!GOAL.V\n"
        "rest !!GOAL.V 5 6\n"
        "popup !!GOAL.V 3\n");
    ASSERT_EQ(script.events.size(), 6U);
    EXPECT_EQ(script.events[0].action, ScriptAction::press);
    EXPECT_EQ(script.events[0].second, -3) << "clamped only when played";
    // Each button is one bit: LEFT 0x100000, RIGHT 0x200000 and MIDDLE 0x400000. The same bits
    // come back as the subtype of the played events.
    EXPECT_EQ(script.events[0].button, 0x400000);
    EXPECT_EQ(script.events[0].modifiers, kControlModifier | kShiftModifier);
    EXPECT_EQ(script.events[1].action, ScriptAction::move);
    EXPECT_TRUE(script.events[2].click);
    // The word release stands for two actions, told apart by what follows the name: a point makes
    // it a pointer release, nothing makes it the release of a button widget.
    EXPECT_EQ(script.events[2].action, ScriptAction::pointer_release);
    EXPECT_EQ(script.events[3].action, ScriptAction::release) << "the button's release keeps its form";
    EXPECT_EQ(script.events[4].action, ScriptAction::rest);
    EXPECT_EQ(script.events[5].action, ScriptAction::popup_item);
    // One number after the name chooses an entry of the shown popup; with two numbers the same
    // word reads as ScriptAction::popup with a point.
    EXPECT_EQ(script.events[5].first, 3);

    // The number of values is checked before their meaning. ALT twice after LEFT is refused as a
    // repeated modifier, but with CTRL and SHIFT in front the line is too long, and the count is
    // reported instead.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"press !!V 1 2\n", "events line 1: press takes 4 values"},
        {"press !!V 1 2 UP\n", "events line 1: a button is LEFT, MIDDLE or RIGHT"},
        {"press !!V 1 2 LEFT ALT ALT\n", "events line 1: press modifiers are CTRL, SHIFT and ALT, each once"},
        {"press !!V 1 2 LEFT CTRL SHIFT ALT ALT\n", "events line 1: press takes 4 values"},
        {"move !!V 1\n", "events line 1: move takes 3 values"},
        {"move !!V 1.5 2\n", "events line 1: a pointer's point is two whole numbers of pixels"},
        {"rest !!V x 2\n", "events line 1: a pointer's point is two whole numbers of pixels"},
        {"move !!V 1 99999\n", "events line 1: a pointer's point is two whole numbers of pixels"},
        {"release !!V 1 2 TWICE\n", "events line 1: a release ends with CLICK or its point"},
        {"popup !!V 0\n", "events line 1: a popup's entry is numbered from 1"},
        {"popup !!V '2'\n", "events line 1: a popup's entry is numbered from 1"},
    };
    for (const auto& [text, fault] : refused) EXPECT_EQ(pointer_fault_of("activate !!V\n" + text).substr(0, 14), "events line 2:") << text;
    for (const auto& [text, fault] : refused) EXPECT_EQ(pointer_fault_of(text), fault) << text;
}

// The toolkit is given a plain function as callback, which cannot carry a test's own state, so its
// calls are noted in these variables. CanvasScript::SetUp resets them for each test.
int handle_calls = 0;
void* last_handle = nullptr;
std::vector<int32_t> reasons;

// Reasons are kept in order of arrival, while last_handle holds only the handle of the latest
// call.
int item_callback(void* handle, int32_t reason) {
    ++handle_calls;
    last_handle = handle;
    reasons.push_back(reason);
    return 1;
}

class CanvasScript : public EventQueue {
protected:
    void SetUp() override {
        // The base SetUp has to come first, since the canvas is created on its panel_.
        EventQueue::SetUp();
        // At 40 by 30 pixels, the canvas has 39 and 29 as the largest coordinates a pointer can be
        // clamped to.
        canvas_ = UIACNV(panel_, 11, "!!F.V", 0, 0, 40, 30);
        handle_calls = 0;
        last_handle = nullptr;
        reasons.clear();
    }
    std::vector<Seen> played() const {
        std::vector<Seen> events;
        for (const Seen& s : seen()) {
            // Code 43 is left out so that the rest can be counted and indexed against the script's
            // lines.
            if (s.code != 43) events.push_back(s);
        }
        return events;
    }
    int32_t canvas_ = 0;
};

TEST_F(CanvasScript, PointerLinesPlayClampedWithButtonDownMotionAndModifiers) {
    kandor_play_event_script(pointer_script_of("move !!F.V 3 4\n"
                                       "press !!F.V 50 -7 RIGHT ALT\n"
                                       "move !!F.V 10 12\n"
                                       "release !!F.V 10 12\n"
                                       "move !!F.V 1 1\n"
                                       "press !!F.V 2 2 LEFT\n"
                                       "release !!F.V 2 2 CLICK\n"
                                       "rest !!F.V 7 8\n"),
                             "");
    UISTRT();
    const std::vector<Seen> events = played();
    ASSERT_EQ(events.size(), 8U);
    std::vector<int32_t> codes;
    for (const Seen& s : events) codes.push_back(s.code);
    // The same word gives different codes depending on the state: a move is 21 with no button held
    // and 23 between press and release. A release is 24, or 25 when it ends with CLICK; the last
    // line, rest, gives 39.
    EXPECT_EQ(codes, (std::vector<int32_t>{21, 22, 23, 24, 21, 22, 25, 39}));
    EXPECT_EQ(events[1].identifier, 11);
    // The script asked for 50,-7, which becomes 39,0: each axis is clamped by itself.
    EXPECT_EQ(events[1].x, 39) << "clamped to the canvas";
    EXPECT_EQ(events[1].y, 0);
    EXPECT_EQ(events[1].subtype, 0x200000);
    EXPECT_EQ(events[1].modifiers, kAltModifier);
    EXPECT_EQ(events[2].x, 10);
    EXPECT_EQ(events[2].y, 12);
    // The drag and the release carry the button held; motion after it none.
    std::vector<int32_t> buttons;
    for (const Seen& s : events) buttons.push_back(s.subtype);
    // Move and release lines name no button, so playing has to remember the one from the last
    // press and forget it after the release.
    EXPECT_EQ(buttons, (std::vector<int32_t>{0, 0x200000, 0x200000, 0x200000, 0, 0x100000, 0x100000, 0}));
    EXPECT_EQ(events[7].x, 7);
}

TEST_F(CanvasScript, APopupBuiltItemByItemIsChosenFromAndCallsBack) {
    // Only the addresses of these two are used, as handles that tell the callbacks apart; their
    // values play no part.
    int first = 0, second = 0;
    const int32_t popup = UI_create_popup(canvas_, "Popup", 0);
    UI_add_menu_item(popup, &first, 0, "Zoom in");
    UI_add_menu_separator(popup);
    const int32_t toggle = UI_add_menu_toggle(popup, &second, 0, "Shaded");
    const int32_t more = UI_add_pullright(popup, "More");
    UI_add_menu_item(more, &first, 0, "Inner");
    UI_set_callback(UI_get_children(popup)[0], 4, &item_callback);
    UI_set_callback(toggle, 4, &item_callback);
    UI_set_callback(toggle, 5, &item_callback);
    // The popup gets a callback of its own besides those of its entries, with the same handle as
    // the toggle.
    UI_set_callback_and_handle(popup, &second, &item_callback);
    EXPECT_EQ(kandor_shown_popup(), 0);

    // Before it is shown there is nothing to choose from.
    kandor_play_event_script(pointer_script_of("popup !!F.V 1\n"), "");
    // Playing the line is what finds that no popup is shown, so the capture only has to surround
    // UISTRT.
    testing::internal::CaptureStderr();
    UISTRT();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "events line 1: no popup shown\n");

    UI_show_popup(popup);
    EXPECT_EQ(kandor_shown_popup(), popup);
    EXPECT_NE(kandor_dump().find("Popup \"Popup\""), std::string::npos);
    kandor_play_event_script(pointer_script_of("popup !!F.V 2\n"), "");
    UISTRT();
    // The toggle has callbacks for reasons 4 and 5, and switching it on calls only the one for 4.
    // The popup's own callback follows with 20, so the entry has been handled by the time the
    // popup reports its closing.
    EXPECT_EQ(reasons, (std::vector<int32_t>{4, 20})) << "the toggle switched on, then the popup closed";
    // The toggle and the popup were both given &second, so the last call leaves this handle.
    EXPECT_EQ(last_handle, &second);
    EXPECT_EQ(UI_get_int(toggle, property::kValue), 1);
    EXPECT_EQ(kandor_shown_popup(), 0) << "choosing closes it";
    EXPECT_TRUE(played().empty()) << "the main callback heard nothing";

    UI_show_popup(popup);
    kandor_play_event_script(pointer_script_of("popup !!F.V 4\n"), "");
    testing::internal::CaptureStderr();
    UISTRT();
    // The separator is not counted, and the pullright counts as one entry without its inner item:
    // Zoom in, Shaded and More make 3. That is also why number 2 above chose the toggle.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "events line 1: the popup has 3 entries\n");
    UI_clear_menu(popup);
    EXPECT_TRUE(UI_get_children(popup).empty());
}

TEST_F(CanvasScript, RegionDocumentWindowTooltipsAndCursorShowInTheDump) {
    // Starting from -1 shows that the call writes the values even when it returns 0 for having no
    // region.
    int32_t x = -1, y = -1, w = -1, h = -1;
    EXPECT_EQ(UI_get_region(x, y, w, h), 0);
    EXPECT_EQ(x + y + w + h, 0);
    kandor_set_expose_region(5, 6, 14, 9);
    EXPECT_EQ(UI_get_region(x, y, w, h), 1);
    // The region is set by its corners, both included, and read back as origin and size: 14 - 5 +
    // 1 gives 10 and 9 - 6 + 1 gives 4.
    EXPECT_EQ((std::vector<int32_t>{x, y, w, h}), (std::vector<int32_t>{5, 6, 10, 4}));
    kandor_clear_expose_region();

    EXPECT_EQ(UI_get_most_recent_mdi_child(), 0) << "no form window is shown";
    UISTIN(panel_, property::kMapped, 1);
    EXPECT_EQ(UI_get_most_recent_mdi_child(), 0) << "no main window holds it";
    UICRMP(0, "MAIN", 0, 0, 800, 600, "Main", 0);
    const int32_t later = UICRPN(9, "!!G", 0, 0, 50, 50, "G", 1);
    // The second form exists by now but is not mapped, so the first one is still the answer.
    // Mapping it below makes it the most recent.
    EXPECT_EQ(UI_get_most_recent_mdi_child(), panel_);
    UISTIN(later, property::kMapped, 1);
    EXPECT_EQ(UI_get_most_recent_mdi_child(), later);

    UI_set_int(canvas_, property::kCursor, 3);
    UI_set_char(canvas_, property::kTooltip, "/E1");
    UI_set_char(canvas_, property::kErrorTooltip, "Too far");
    UI_move_error_tooltip(canvas_, 12, 13);
    // Setting the text and the position is not enough; the error tooltip enters the dump only
    // after the show call, and leaves it again when that is called with 0.
    EXPECT_EQ(kandor_dump(canvas_).find("error_tooltip"), std::string::npos) << "not shown yet";
    UI_show_error_tooltip(canvas_, 1);
    EXPECT_NE(kandor_dump(canvas_).find(" cursor=3 tooltip=\"/E1\" error_tooltip=\"Too far\" at 12,13\n"), std::string::npos)
        << kandor_dump(canvas_);
    UI_show_error_tooltip(canvas_, 0);
    EXPECT_EQ(kandor_dump(canvas_).find("error_tooltip"), std::string::npos);

    UI_set_pointer_motion_events(1);
    EXPECT_TRUE(kandor_pointer_motion_events());
    UI_set_pointer_motion_events(0);
    EXPECT_FALSE(kandor_pointer_motion_events());
}

TEST(ResourceTexts, TheTableIsReadWholeOrNotAtAll) {
    const ResourceTexts read = read_resource_texts(
        "# head\n\nKEY_A \"First\"\nKEY_B   \"say \"\"hi\"\"\"\nKEY_A \"Last\"\r\nKEY_C \"\"\n");
    // A fault would leave the table empty and make the at() calls below throw, so the test stops
    // here instead.
    ASSERT_FALSE(read.fault);
    EXPECT_EQ(read.texts.at("KEY_A"), "Last") << "a key given twice takes its last text";
    EXPECT_EQ(read.texts.at("KEY_B"), "say \"hi\"");
    EXPECT_EQ(read.texts.at("KEY_C"), "");
    const std::vector<std::pair<std::string, std::string>> refused{
        {"\"No key\"\n", "a line begins with its key"},
        {"  KEY \"indented\"\n", "a line begins with its key"},
        {"KEY \"open\n", "the text is not closed"},
        {"KEY text\n", "a key is followed by blanks and a quoted text"},
        {"KEY\"close\"\n", "a key is followed by blanks and a quoted text"},
        {"KEY \"a\" b\n", "nothing follows the text"},
        {"KEY-X \"a\"\n", "a key is followed by blanks and a quoted text"},
    };
    for (const auto& [text, reason] : refused) {
        const ResourceTexts bad = read_resource_texts("GOOD \"kept?\"\n" + text);
        // The fault is dereferenced next, so a text accepted by mistake has to end the test here.
        ASSERT_TRUE(bad.fault) << text;
        EXPECT_EQ(bad.fault->line, 2) << text;
        EXPECT_EQ(bad.fault->reason, reason) << text;
        EXPECT_TRUE(bad.texts.empty()) << text;
    }
}

TEST(ResourceTexts, TheBuildsTableHoldsTheModeTextsAndADamagedOneAnswersKeys) {
    const ResourceTexts built = read_resource_texts(kandor_built_in_resource_texts());
    // The table is read directly first, so that a damaged one is reported with its line and reason
    // rather than as a row of wrong texts.
    ASSERT_FALSE(built.fault) << built.fault->line << ": " << built.fault->reason;
    EXPECT_EQ(UI_get_resource_string("ID_PRESENTATION_MODE_NAVIGATE"), "Navigate");
    EXPECT_EQ(UI_get_resource_string("ID_PRESENTATION_MODE_MODIFY"), "Model editor");
    EXPECT_EQ(UI_get_resource_string("iD_PRESENTATION_MODE_EE"), "Equipment editor");
    EXPECT_EQ(UI_get_resource_string("ID_PRESENTATION_MODE_QPR"), "Quick pipe routing");
    EXPECT_EQ(UI_get_resource_string("ID_PRESENTATION_MODE_PCM"), "Pipe component modification");
    // A key that is not in the table comes back unchanged as its own text.
    EXPECT_EQ(UI_get_resource_string("ID_PRESENTATION_NO_SUCH_KEY"), "ID_PRESENTATION_NO_SUCH_KEY");

    testing::internal::CaptureStderr();
    // The first line is sound, but the fault in the second discards the whole table, including
    // what was loaded before. The key that answered with its text above now answers with itself.
    kandor_load_resource_texts("ID_PRESENTATION_MODE_NAVIGATE \"Navigate\"\nBROKEN \"open\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kandor: resources line 2: the text is not closed\n");
    EXPECT_EQ(UI_get_resource_string("ID_PRESENTATION_MODE_NAVIGATE"), "ID_PRESENTATION_MODE_NAVIGATE");
    // The loaded table is shared by the whole program and outlives this test, so the built-in one
    // is put back for whatever runs next.
    kandor_load_resource_texts(kandor_built_in_resource_texts());
    EXPECT_EQ(UI_get_resource_string("ID_PRESENTATION_MODE_NAVIGATE"), "Navigate");
}

}  // namespace graphics_calls_test
