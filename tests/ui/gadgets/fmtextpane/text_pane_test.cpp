// Text panes: the element's lines and count, the widget's text written from
// them (cut at 32,000 characters) and read back into them (long lines split
// whole), and the line and insertion-point operations on either side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fmtextpane/text_pane.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

class TextPane : public ShownFormsTest {
protected:
    // A pane of 40 x 5 on a form whose window is a bare panel; built when asked.
    int32_t pane(bool built, std::initializer_list<std::string_view> lines = {}) {
        const int32_t form = make_form("TP");
        const int32_t panel = kandor::UICRPN(0, "!!TP", 0, 0, 600, 400, "TP", 0);
        HPUTI1(form, form_word::WINDOW, panel);
        int32_t gadget = 0;
        FDFTXP(form, "P", gadget);
        FSGTPS(gadget, 40.0F, 5.0F);
        for (const std::string_view line : lines) FZSGTV(gadget, line);
        if (built) {
            int32_t status = -1;
            FZBTPN(gadget, status);
            EXPECT_EQ(status, 0);
        }
        return gadget;
    }
    static int32_t widget_of(int32_t gadget) { return HGETI1(gadget, gadget_word::WIDGET); }
    static std::string shown(int32_t gadget) { return kandor::UI_get_char(widget_of(gadget), widget_text::VALUE); }
    static void type_into(int32_t gadget, std::string_view text) {
        static_cast<void>(kandor::UISTCH(widget_of(gadget), widget_text::VALUE, text));
    }
    static int32_t count(int32_t gadget) { return HGETI1(gadget, pane_word::COUNT); }
    static std::vector<std::string> lines(int32_t gadget) {
        std::vector<std::string> all;
        for (int32_t n = 1; n <= count(gadget); ++n) all.push_back(string_of(gadget, pane_word::kFirstLine - 1 + n));
        return all;
    }
    static std::string line(int32_t gadget, int32_t n, int32_t expected_result = 0) {
        std::string text;
        int32_t result = -1;
        FQUTPL(gadget, n, text, result);
        EXPECT_EQ(result, expected_result) << "line " << n;
        return text;
    }
};

TEST_F(TextPane, TheCountAndValueFollowTheLinesAndClearEmptiesBothSides) {
    const int32_t gadget = pane(false, {"one", "two", "three"});
    EXPECT_EQ(HQTYPE(gadget), forms_kind::TEXTPANE);
    EXPECT_EQ(count(gadget), 3);
    EXPECT_EQ(string_of(gadget, gadget_string::VALUE), "3");
    EXPECT_EQ(HGETI1(gadget, pane_word::EDITABLE), 1);
    bool found = false;
    int32_t index = 0;
    int32_t type = 0;
    FSHNAM(gadget, "COUNT", found, index, type);
    EXPECT_TRUE(found) << "the pane's object has its COUNT";
    int32_t status = -1;
    FZBTPN(gadget, status);
    EXPECT_EQ(shown(gadget), "one\ntwo\nthree") << "lines appended before the build reach the widget with it";
    EXPECT_EQ(kandor::UIGTIN(widget_of(gadget), kPaneEditableAttribute), 1);
    // An array's strings replace every line, in the element and the widget.
    int32_t strings = 0;
    HCRTEL(forms_record().main_area, 0, 2, strings);
    HPUTS1(strings, 1, "x", 1);
    HPUTS1(strings, 2, "y", 1);
    FSTTPV(gadget, strings);
    HDLTEL(strings);
    EXPECT_EQ(lines(gadget), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(string_of(gadget, gadget_string::VALUE), "2");
    EXPECT_EQ(shown(gadget), "x\ny");
    FCLTPV(gadget);
    EXPECT_EQ(count(gadget), 0);
    EXPECT_EQ(string_of(gadget, gadget_string::VALUE), "0");
    EXPECT_EQ(shown(gadget), "");
    EXPECT_EQ(HQLNSA(gadget), pane_word::kStrings) << "the line strings are gone";
}

TEST_F(TextPane, TypedTextIsFoundByLineWithOrWithoutAFinalBreak) {
    const int32_t gadget = pane(true, {"old"});
    for (const std::string_view typed : {"first\n\nthird", "first\n\nthird\n"}) {
        type_into(gadget, typed);
        EXPECT_EQ(line(gadget, 1), "first");
        EXPECT_EQ(line(gadget, 2), "");
        EXPECT_EQ(line(gadget, 3), "third");
        EXPECT_EQ(count(gadget), 3) << typed;
        EXPECT_EQ(string_of(gadget, gadget_string::VALUE), "3");
        line(gadget, 0, kPaneLineOutside);
        line(gadget, 4, kPaneLineOutside);
    }
    int32_t result = -1;
    type_into(gadget, "");
    line(gadget, 1, kPaneLineOutside);
    EXPECT_EQ(count(gadget), 0) << "an emptied widget leaves no lines";
    EXPECT_EQ(string_of(gadget, gadget_string::VALUE), "0");
    type_into(gadget, "first\n\nthird");
    FSTTPL(gadget, 2, "second", result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shown(gadget), "first\nsecond\nthird");
    FSTTPL(gadget, 4, "fourth", result);
    EXPECT_EQ(result, kPaneLineOutside);
    EXPECT_EQ(shown(gadget), "first\nsecond\nthird") << "a line outside changes nothing";
}

TEST_F(TextPane, TwoHundredLongLinesEndInTheTruncationMarkAtThe32000thCharacter) {
    const int32_t gadget = pane(false);
    const std::string long_line(200, 'x');
    for (int n = 0; n < 200; ++n) FZSGTV(gadget, long_line);
    int32_t status = -1;
    FZBTPN(gadget, status);
    const std::string text = shown(gadget);
    ASSERT_EQ(text.size(), static_cast<std::size_t>(kPaneTextLimit));
    EXPECT_TRUE(text.ends_with(kPaneTruncated));
    // 159 lines and their breaks fit; the 160th would pass the limit.
    std::string fitting;
    for (int n = 0; n < 159; ++n) fitting += long_line + "\n";
    EXPECT_EQ(text.substr(0, fitting.size()), fitting);
    EXPECT_EQ(text.substr(fitting.size(), kPaneTextLimit - kPaneTruncated.size() - fitting.size()),
              std::string(kPaneTextLimit - kPaneTruncated.size() - fitting.size(), ' '))
        << "no part of the line that did not fit is shown";
    EXPECT_EQ(count(gadget), 200) << "the element keeps every line";
}

TEST_F(TextPane, ALineLongerThanAPaneKeepsIsSplitWithNothingLost) {
    const int32_t gadget = pane(true);
    const std::string typed = std::string(256, 'a') + std::string(256, 'b') + "tail\nnext";
    type_into(gadget, typed);
    // The insertion point in "tail", 2 characters in.
    kandor::UISTIN(widget_of(gadget), kPaneInsertionAttribute, 514);
    FRTTPV(gadget);
    EXPECT_EQ(lines(gadget), (std::vector<std::string>{std::string(256, 'a'), std::string(256, 'b'), "tail", "next"}));
    EXPECT_EQ(HGETI1(gadget, pane_word::LINE), 3);
    EXPECT_EQ(HGETI1(gadget, pane_word::COLUMN), 2);
    // Set lines are cut to a line's length.
    int32_t result = -1;
    FSTTPL(gadget, 4, std::string(300, 'c'), result);
    EXPECT_EQ(string_of(gadget, pane_word::kFirstLine + 3), std::string(256, 'c'));
}

TEST_F(TextPane, TheInsertionPointAndEditableSettingWithAndWithoutAWidget) {
    const int32_t gadget = pane(false, {"ab", "cd", "ef"});
    int32_t result = -1;
    FSTTPP(gadget, 4, 1, result);
    EXPECT_EQ(result, kPaneLineOutside) << "no widget: a line past the last";
    FSTTPP(gadget, 2, 1, result);
    EXPECT_EQ(result, 0);
    int32_t at_line = 0;
    int32_t at_column = 0;
    FQUTPP(gadget, at_line, at_column, result);
    EXPECT_EQ(at_line, 2);
    EXPECT_EQ(at_column, 1);
    FSTTPE(gadget, 2);
    EXPECT_EQ(HGETI1(gadget, pane_word::EDITABLE), 0) << "bit 0 of the flag";
    int32_t status = -1;
    FZBTPN(gadget, status);
    EXPECT_EQ(kandor::UIGTIN(widget_of(gadget), kPaneEditableAttribute), 0);
    EXPECT_EQ(kandor::UIGTIN(widget_of(gadget), kPaneInsertionAttribute), 4) << "line 2, column 1 of \"ab\\ncd\\nef\"";
    FSTTPP(gadget, 3, 2, result);
    EXPECT_EQ(result, 0);
    FQUTPP(gadget, at_line, at_column, result);
    EXPECT_EQ(at_line, 3);
    EXPECT_EQ(at_column, 2);
    FSTTPE(gadget, 1);
    EXPECT_EQ(kandor::UIGTIN(widget_of(gadget), kPaneEditableAttribute), 1);
    // Reading the lines back and writing one keeps the insertion point.
    kandor::UISTIN(widget_of(gadget), kPaneInsertionAttribute, 4);
    FSTTPL(gadget, 1, "AB", result);
    EXPECT_EQ(kandor::UIGTIN(widget_of(gadget), kPaneInsertionAttribute), 4);
}

TEST_F(TextPane, TheWidgetIsSizedInCharactersAndItsLinesAreDrawnAndDumped) {
    const int32_t gadget = pane(true, {"alpha", "beta"});
    const kandor::WidgetRect rect = kandor::UI_get_rect(widget_of(gadget));
    const kandor::WidgetRect sample = kandor::kandor_sample_size(kandor::WidgetKind::text_pane, 40, 5);
    EXPECT_EQ(rect.width, sample.width);
    EXPECT_EQ(rect.height, sample.height);
    const std::string dump = kandor::kandor_dump(widget_of(gadget));
    EXPECT_TRUE(dump.starts_with("TextPane \"" + kandor::UI_get_name(widget_of(gadget)) + "\"")) << dump;
    EXPECT_NE(dump.find("\n  line \"alpha\"\n  line \"beta\"\n"), std::string::npos) << dump;
    // The first line is drawn in black inside the pane's rectangle.
    const gdi::Raster raster = drawn(HGETI1(gadget, gadget_word::CONTAINER));
    int32_t inked = 0;
    for (int32_t y = rect.y + 4; y < rect.y + 20; ++y) {
        for (int32_t x = rect.x + 4; x < rect.x + 4 + 5 * 8; ++x) inked += raster.pixel(x, y) == 0 ? 1 : 0;
    }
    EXPECT_GT(inked, 20);
}

}  // namespace
}  // namespace krv::testing
