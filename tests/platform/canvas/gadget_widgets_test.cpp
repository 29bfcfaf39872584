#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/list_lines.h"
#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "support/temp_dir.h"

namespace {

using namespace kandor;

class GadgetWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        kandor_reset();
        panel_ = UICRPN(1, "!!F", 0, 0, 200, 120, "F", 0);
    }
    void TearDown() override { kandor_reset(); }

    gdi::Raster drawn() const {
        const std::string path = dir_.file("w.png");
        gdi::Raster picture;
        EXPECT_TRUE(kandor_write_png(panel_, path));
        EXPECT_TRUE(kandor_read_png(path, picture));
        return picture;
    }

    krv::testing::TempDir dir_;
    int32_t panel_ = 0;
};

TEST_F(GadgetWidgets, CreatorsGiveKindsSizesAndClientData) {
    const int32_t button = UIABTN(panel_, 21, "!!F.B", 4, 6, "Apply");
    EXPECT_EQ(UI_get_kind(button), WidgetKind::button);
    EXPECT_EQ(UI_get_client_data(button), 21);
    EXPECT_EQ(UI_get_rect(button).x, 4);
    EXPECT_EQ(UI_get_rect(button).width, kandor_sample_size(WidgetKind::button, 5, 1).width);
    // A field's tag stands beside its entry area of 12 characters.
    const int32_t field = UIAFLD(panel_, 22, "!!F.T", 10, 40, "Name", "abc", 12);
    EXPECT_EQ(UI_get_rect(field).width, kandor_sample_size(WidgetKind::text_field, 12 + 4, 1).width);
    EXPECT_EQ(UI_get_char(field, property::kValue), "abc");

    // Style 2 stacks a group's buttons down it, style 1 sets them side by
    // side; a titled group is framed.
    const int32_t group = UIARDG(panel_, 23, "!!F.R", 100, 0, "Pick", 2);
    EXPECT_EQ(UI_get_kind(group), WidgetKind::framed_radio_group);
    const int32_t first = UIARDB(group, 24, "!!F.R.1", "One");
    const int32_t second = UIARDB(group, 25, "!!F.R.2", "Two");
    EXPECT_GT(UI_get_rect(second).y, UI_get_rect(first).y) << "buttons stack down the group";
    EXPECT_GE(UI_get_rect(group).height, UI_get_rect(second).y + UI_get_rect(second).height);
    const int32_t row = UIARDG(panel_, 35, "!!F.W", 100, 100, "", 1);
    EXPECT_EQ(UI_get_kind(row), WidgetKind::radio_group);
    UI_set_int(row, kGroupSpacing, 6);
    const int32_t left = UIARDB(row, 36, "!!F.W.1", "One");
    const int32_t right = UIARDB(row, 37, "!!F.W.2", "Two");
    EXPECT_EQ(UI_get_rect(right).y, UI_get_rect(left).y) << "buttons side by side";
    EXPECT_EQ(UI_get_rect(right).x, UI_get_rect(left).x + UI_get_rect(left).width + 6);
    EXPECT_GE(UI_get_rect(row).width, UI_get_rect(right).x + UI_get_rect(right).width);
    EXPECT_EQ(UIARDB(987654, 0, "x", "x"), 0);

    const int32_t slider = UIASLD(panel_, 26, "!!F.S", 0, 80, "", 1, 150, 0, 100);
    EXPECT_EQ(UIGTIN(slider, property::kValue), 100) << "the start is kept inside the range";

    const int32_t option = UIACYC(panel_, 27, "!!F.O", 0, 100, "Colour");
    const int32_t item = UIACYI(option, 28, "!!F.O.1", "Red");
    EXPECT_EQ(UI_get_items(option), std::vector<std::string>{"Red"});
    EXPECT_EQ(UI_get_client_data(item), 28);
    UICLR(option);
    EXPECT_FALSE(UI_widget_exists(item));
    EXPECT_TRUE(UI_get_items(option).empty());

    const int32_t list = UIALST(panel_, 29, "!!F.L", 0, 0, 80, 60, "", 0);
    UIAPLI(list, "a");
    UIAPLI(list, "b");
    UISTLI(list, 1, 's', 1);
    EXPECT_EQ(kandor_item_attribute(list, 1, 's'), 1);
    UICLLS(list);
    EXPECT_TRUE(UI_get_items(list).empty());
    EXPECT_EQ(kandor_item_attribute(list, 1, 's'), 0);

    const int32_t canvas = UIACNV(panel_, 30, "!!F.V", 0, 0, 64, 48);
    // Its native handle is a canvas window of its size, which goes with it.
    const gdi::HWND window = kandor_canvas_window(UIGTPO(canvas, '?'));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gdi::window_raster(window)->width, 64);
    EXPECT_EQ(gdi::window_raster(window)->height, 48);
    EXPECT_EQ(UIGTPO(canvas, '@'), canvas);
    const int32_t bar = UIASCB(canvas, "!!F.V.S", 2);
    EXPECT_EQ(UI_get_rect(bar).height, 48);
    const int32_t token = UIGTPO(canvas, '?');
    UIDEST(canvas);
    EXPECT_EQ(kandor_canvas_window(token), nullptr);
    EXPECT_EQ(gdi::live_objects(), 0);
}

TEST_F(GadgetWidgets, MenusPopupsMessagesAndTheCurrentForm) {
    const int32_t bar = UIAMNB(panel_, 0, "!!F.BAR", 0, 0);
    const int32_t menu = UIAPLD(bar, 31, "!!F.M", "File");
    const int32_t open = UIAMNI(menu, 32, "!!F.M.O", "Open");
    UIAMNS(menu, "sep");
    const int32_t toggle = UIAMNT(menu, 33, "!!F.M.T", "Grid", 1);
    EXPECT_EQ(UIGTIN(toggle, property::kValue), 1);
    EXPECT_GT(UI_get_rect(toggle).y, UI_get_rect(open).y);
    UICLMN(menu);
    EXPECT_TRUE(UI_get_children(menu).empty());

    const int32_t popup = UICRPP(panel_, 34, "!!F.P");
    EXPECT_EQ(UIGTIN(popup, property::kMapped), 0);
    UI_set_general_2_int(39, 40, 50);
    UISHPP(popup);
    EXPECT_EQ(UIGTIN(popup, property::kMapped), 1);
    EXPECT_EQ(UI_get_rect(popup).x, 40);

    UISEM(panel_, 2, "ready");
    EXPECT_EQ(kandor_message(panel_, 2), "ready");

    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    EXPECT_EQ(UIGTRG(x0, y0, x1, y1), 1);
    kandor_set_expose_region(30, 20, 10, 5);
    EXPECT_EQ(UIGTRG(x0, y0, x1, y1), 0);
    EXPECT_EQ(x0, 10);
    EXPECT_EQ(y1, 20);

    // Inside an event the current form is its window's client data.
    static int32_t current = -1;
    current = -1;
    UI_set_main_callback([](int32_t, int32_t code) {
        if (code == 4) current = UIGMCF();
        return 1;
    });
    kandor_queue_activate(open);
    UISTRT();
    EXPECT_EQ(current, 1);
    EXPECT_EQ(UIGMCF(), 0);
}

TEST_F(GadgetWidgets, ATextFieldShowsItsValueOnItsColour) {
    ASSERT_TRUE(CTINIT(1, 255, "SHARE"));
    ASSERT_TRUE(CTCRGB(9, 1.0F, 215.0F / 255.0F, 0.0F));
    const int32_t field = UIAFLD(panel_, 2, "!!F.T", 10, 10, "Tag", "", 10);
    UISTIN(field, property::kColour, 9);
    const gdi::Raster empty = drawn();
    // The entry area begins a character after the tag's three.
    const int32_t entry = 10 + 4 * 8;
    EXPECT_EQ(empty.pixel(entry + 2, 12), 0x00D7FFU) << "gold in the entry area";
    EXPECT_NE(empty.pixel(entry - 2, 12), 0x00D7FFU) << "the tag beside it is not";
    UISTCH(field, property::kValue, "WWWW");
    const gdi::Raster typed = drawn();
    int differing = 0;
    for (int32_t y = 10; y < 10 + UI_get_rect(field).height; ++y) {
        for (int32_t x = 10; x < 10 + UI_get_rect(field).width; ++x) differing += empty.pixel(x, y) != typed.pixel(x, y);
    }
    EXPECT_GT(differing, 20) << "the value is drawn";
}

// A list draws its headings and lines from its top, its selected line white
// on black; a single choice has one such line. An option shows its tag and
// the item it is on, whichever was picked.
TEST_F(GadgetWidgets, ListsDrawTheirSelectedLineAndOptionsTheirChosenItem) {
    constexpr int32_t kChoicePolicy = 15;  // 1: one line at a time
    UISTGI(kChoicePolicy, 1);
    const int32_t list = UIALST(panel_, 41, "!!F.L", 0, 0, 120, 60, "", 1);
    UISTCH(list, property::kHeadings, "Head");
    for (const char* line : {"one", "two"}) UIAPLI(list, line);
    UISTLI(list, 0, property::kValue, 1);
    UISTLI(list, 1, property::kValue, 1);
    EXPECT_EQ(kandor_item_attribute(list, 0, property::kValue), 0);
    EXPECT_EQ(UIGTIN(list, property::kValue), 1);
    EXPECT_EQ(kandor_dump(list).substr(kandor_dump(list).find('\n') + 1),
              "  headings \"Head\"\n  line 1 \"one\"\n  line 2 selected \"two\"\n");
    const gdi::Raster picture = drawn();
    // Rows of 16 from y 2: the headings, line 1, then line 2 filled black
    // from x 1 (where the text, starting at x 4, leaves it).
    EXPECT_EQ(picture.pixel(2, 2 + 2 * kCharacterHeight + 1), 0x000000U);
    EXPECT_EQ(picture.pixel(2, 2 + kCharacterHeight + 1), 0xFFFFFFU);

    const int32_t option = UIACYC(panel_, 42, "!!F.O", 0, 80, "");
    for (const char* item : {"Red", "Blue"}) UIACYI(option, 43, "!!F.O.i", item);
    UISTIN(option, property::kValue, 1);
    EXPECT_NE(kandor_dump(option).find("  shows \"Blue\"\n"), std::string::npos);
}

// The line a click at a height of a list picks is the one drawn there: none
// on the headings, past the last line or on a line cut off at the bottom.
TEST_F(GadgetWidgets, AListsLineAtAHeightIsTheOneDrawnThere) {
    const int32_t list = UIALST(panel_, 41, "!!F.L", 0, 0, 120, 56, "", 1);
    for (const char* line : {"one", "two", "three", "four"}) UIAPLI(list, line);
    const Widget& drawn_list = *find_widget(list);
    const auto lines_at = [&](std::initializer_list<int32_t> heights) {
        std::vector<int32_t> lines;
        for (const int32_t y : heights) lines.push_back(list_line_at(drawn_list, y));
        return lines;
    };
    // Lines of 16 from 2: 2 to 17, 18 to 33, 34 to 49; the fourth does not fit 56.
    EXPECT_EQ(lines_at({0, 1, 2, 17, 18, 49, 50, 55}), (std::vector<int32_t>{-1, -1, 0, 0, 1, 2, -1, -1}));
    UISTCH(list, property::kHeadings, "Head");
    EXPECT_EQ(lines_at({2, 17, 18, 33, 34, 49, 50}), (std::vector<int32_t>{-1, -1, 0, 0, 1, 1, -1}));
}

}  // namespace
