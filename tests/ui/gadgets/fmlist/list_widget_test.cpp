// A list's widget as the user meets it: option items, picks of lines and
// items through the toolkit's loop with the callbacks they run, headings,
// and the widget's lines in the dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_fixture.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/list_picks.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/gadgets/gadget_events.h"

namespace krv::testing {
namespace {

using Fields = std::vector<int32_t>;

class ListWidget : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        // Without the registered callbacks a pick would not reach the list. N is set here because
        // the lists' callbacks add to it and need a number to start from.
        fm_register_callbacks();
        run("!!N = 0");
    }
    // The user picks line (or item) n, and the loop hands the event on.
    void pick(int32_t n) {
        // The pick is only queued here. UISTRT works it off and returns, so the list's state can
        // be checked right after the call.
        kandor::kandor_queue_pick(widget(), n);
        kandor::UISTRT();
    }
    std::vector<std::string> lines() const { return kandor::UI_get_items(widget()); }
};

TEST_F(ListWidget, AnOptionShowsItsFieldsAsItemsAndKeepsOneSelected) {
    // A height of 1 makes the list an option widget, where the default height of 4 gives lines.
    define({.height = 1, .callback = "!!N = !!N + 1"});
    add({"a", "bb", "c"});
    ASSERT_NO_FATAL_FAILURE(show());
    ASSERT_EQ(kandor::UI_get_kind(widget()), kandor::WidgetKind::option);
    // A one-character item is blank-padded to two.
    EXPECT_EQ(lines(), (std::vector<std::string>{"a ", "bb", "c "}));
    pick(3);
    EXPECT_EQ(list_selection(list_), Fields{3});
    EXPECT_EQ(value(), "rc");
    EXPECT_EQ(forms_word(list_, list_word::PICKED), 3);
    EXPECT_EQ(number("N"), 1.0);
    // Clearing an option's selection leaves its first field.
    FZCLLV(list_, kClearSelection);
    EXPECT_EQ(list_selection(list_), Fields{1});
    // The widget counts items from 0 and the list counts fields from 1, so field 1 is VALUE 0.
    EXPECT_EQ(kandor::UIGTIN(widget(), widget_property::VALUE), 0);
    EXPECT_NE(kandor::kandor_dump(forms_word(form_, form_word::WINDOW)).find("shows \"a \""), std::string::npos);
}

TEST_F(ListWidget, AFieldCountBeyondTheFieldsHeldBuildsOnlyTheFieldsHeld) {
    // As a list read back from a damaged save file may carry it.
    define({.height = 1});
    add({"a", "bb"});
    // The stored count is overwritten while only two fields exist. The count read back must be
    // held to the fields present, or building the widget would run through two billion items.
    HPUTI1(list_, list_word::FIELDS, 2'000'000'000);
    EXPECT_EQ(list_field_count(list_), 2);
    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_EQ(lines(), (std::vector<std::string>{"a ", "bb"}));
}

TEST_F(ListWidget, APixmapOptionLoadsEachFieldsFileIntoItsItem) {
    // Any picture will do: the workstation's own window drawn to a file.
    const int32_t first = make_form("P");
    ASSERT_EQ(FCHFDS(first, show_mode::kPlain, 0, 0), 0);
    ASSERT_EQ(FZSHOW(), 0);
    ASSERT_NO_FATAL_FAILURE(drawn(first));
    const std::string picture = (dir_.path() / "form.png").string();
    // This moves form_ and list_ to a new form, so first keeps the handle of the form that was
    // drawn. The height is 3, so it is FSGOPX and not the height that makes this list an option.
    define({.height = 3});
    FSGOPX(list_, 1);
    // The display text of the field is the path of the picture. The item itself shows a single
    // blank, and both of its pixmap properties name the file.
    add({picture});
    ASSERT_NO_FATAL_FAILURE(show());
    ASSERT_EQ(kandor::UI_get_kind(widget()), kandor::WidgetKind::option);
    EXPECT_EQ(lines(), std::vector<std::string>{" "});
    const std::vector<int32_t> items = kandor::UI_get_children(widget());
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(kandor::UI_get_char(items[0], kandor::property::kPixmap), picture);
    EXPECT_EQ(kandor::UI_get_char(items[0], kandor::property::kSecondPixmap), picture);
}

TEST_F(ListWidget, PickingTheSelectedRowAgainRunsTheCallbackOnlyOnASingleColumnList) {
    for (const bool columns : {true, false}) {
        // Field 1 is already selected when it is added, so pick(1) is a repeat in both rounds. The
        // count goes 0, 1 with columns and 1, 2 without.
        define({.columns = columns, .callback = "!!N = !!N + 1"}, columns ? "MC" : "SC");
        add({"a\t1", "b\t2"});
        ASSERT_NO_FATAL_FAILURE(show());
        run("!!N = 0");
        pick(1);
        EXPECT_EQ(number("N"), columns ? 0.0 : 1.0) << columns;
        pick(2);
        EXPECT_EQ(number("N"), columns ? 1.0 : 2.0) << columns;
        EXPECT_EQ(value(), "rb\t2");
        // Rows count from 0 here, so row 1 is the field "b\t2" that was just picked.
        EXPECT_EQ(kandor::kandor_item_attribute(widget(), 1, widget_property::VALUE), 1);
        EXPECT_EQ(kandor::kandor_item_attribute(widget(), 0, widget_property::VALUE), 0) << "one line of a single choice";
    }
}

TEST_F(ListWidget, APickOnAMultipleChoiceTogglesTheFieldAndItsCount) {
    define({.type = kMultipleChoice, .callback = "!!N = !!N + 1"});
    add({"a", "b", "c"});
    ASSERT_NO_FATAL_FAILURE(show());
    // Three picks run the callback three times: 2 and 3 are selected, then 2 is taken off again.
    // The value follows as the count of selected fields, from "2" to "1".
    pick(2);
    pick(3);
    EXPECT_EQ(list_selection(list_), (Fields{2, 3}));
    EXPECT_EQ(value(), "2");
    pick(2);
    EXPECT_EQ(list_selection(list_), Fields{3});
    EXPECT_EQ(value(), "1");
    EXPECT_EQ(number("N"), 3.0) << "select and unselect both call back";
    // A pick past the lines is no event.
    pick(4);
    EXPECT_EQ(number("N"), 3.0);
}

TEST_F(ListWidget, UnselectingASingleChoiceOnlyClearsItWhenZeroSelectionIsAllowed) {
    for (const bool zero : {false, true}) {
        define({.zero_selection = zero, .callback = "!!N = !!N + 1"}, zero ? "Z" : "NZ");
        add({"a", "b"});
        ASSERT_NO_FATAL_FAILURE(show());
        run("!!N = 0");
        // The widget's VALUE is set to 0 by hand and FUSLIS is called directly, without the event
        // loop. A list that must keep a selection still has field 1 afterwards, while one with
        // zero selection ends empty.
        kandor::UISTIN(widget(), widget_property::VALUE, 0);
        EXPECT_EQ(FUSLIS(list_, 5), 0);
        EXPECT_EQ(list_selection(list_), zero ? Fields{} : Fields{1}) << zero;
        EXPECT_EQ(number("N"), 0.0) << "no callback for an unselect";
    }
}

TEST_F(ListWidget, HeadingsNeedColumnsAndTextsThatFitAndReplacingThemClearsTheFields) {
    define({});
    // Returns the error as module and message, so each refusal can be told from the others.
    const auto refused = [this](int32_t array) {
        int32_t result = 0;
        FSGLHD(list_, array, result);
        return error_pair(result);
    };
    // Without columns, setting headings and looking up a column both fail with 680. The lookup
    // returns 0 as its field and puts the error in result.
    EXPECT_EQ(refused(texts({"A"})), std::make_pair(61, 680));
    int32_t found = -1;
    int32_t result = 0;
    EXPECT_EQ(FQLCLM(list_, 1, "a", result), 0);
    EXPECT_EQ(error_pair(result), std::make_pair(61, 680));

    define({.columns = true}, "G");
    add({"a\tOne", "b\tTwo"});
    EXPECT_EQ(refused(texts({})), std::make_pair(61, 681));
    // Headings are joined by tabs, so these two take 200 + 1 + 56 = 257 characters. An empty array
    // has its own message, 681, and neither refusal leaves a heading behind.
    EXPECT_EQ(refused(texts({std::string(200, 'x'), std::string(56, 'y')})), std::make_pair(61, 682));
    EXPECT_EQ(FQGLNC(list_), 0);
    // Columns are matched whole, letter case ignored.
    found = FQLCLM(list_, 2, "two", result);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(FQLCLM(list_, 2, "tw", result), 0);
    // Columns count from 1, so column 0 matches nothing even though "a" stands in the first one.
    EXPECT_EQ(FQLCLM(list_, 0, "a", result), 0);

    ASSERT_NO_FATAL_FAILURE(show());
    FSGLHD(list_, texts({"Name", "Count"}), result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(FQGLNC(list_), 2);
    // The fields stay in the widget under the new headings.
    EXPECT_EQ(lines(), (std::vector<std::string>{"a\tOne", "b\tTwo"}));
    EXPECT_EQ(kandor::UI_get_char(widget(), kandor::property::kHeadings), "Name\tCount");
    // The first headings left the two fields in place, but replacing existing headings empties the
    // list.
    FSGLHD(list_, texts({"X"}), result);
    EXPECT_EQ(list_field_count(list_), 0);
    EXPECT_EQ(FQGLNC(list_), 1);

    // A widget built again shows the headings line again.
    add({"c\t3"});
    kandor::UIDEST(widget());
    // The word still names the destroyed widget, so it is zeroed before FZBLIS builds a new one.
    HPUTI1(list_, gadget_word::WIDGET, 0);
    int32_t status = -1;
    FZBLIS(list_, status);
    ASSERT_NE(widget(), 0);
    EXPECT_EQ(kandor::UI_get_char(widget(), kandor::property::kHeadings), "X");
    // The list was emptied before this field was added, so it is field 1 and is selected at once,
    // which the dump must show.
    EXPECT_NE(kandor::kandor_dump(widget()).find("  headings \"X\"\n  line 1 selected \"c\t3\"\n"), std::string::npos)
        << kandor::kandor_dump(widget());
}

}  // namespace
}  // namespace krv::testing
