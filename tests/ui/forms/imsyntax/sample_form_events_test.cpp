// The sample form !!DEMO read from its file, shown on the headless
// workstation and driven through the toolkit's event queue: its coded
// field drawn while typed into and after a failed Enter, values set on it
// by SETVALUE while it is on screen and off it, and another program's
// request reaching a form through event 40.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/macro/macro_variables.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmtext/text_field.h"

namespace krv::testing {
namespace {

class SampleFormEvents : public SampleForms {
protected:
    void SetUp() override {
        SampleForms::SetUp();
        demo_ = FLDFRM("DEMO");
        ASSERT_NE(demo_, 0) << reported_lines();
        ASSERT_EQ(reported_lines(), "");
        ASSERT_EQ(FCHFDS(demo_, show_mode::kPlain, 0, 0), 0);
        ASSERT_EQ(FZSHOW(), 0);
        count_ = VFGNAM(demo_, "COUNT");
        ASSERT_NE(count_, 0);
        ASSERT_NE(widget(count_), 0);
    }

    static int32_t widget(int32_t gadget) { return forms_word(gadget, gadget_word::WIDGET); }
    // The entry area of the field in its form's window, in pixels.
    kandor::WidgetRect entry_area(int32_t field) const {
        const int32_t window = forms_word(demo_, form_word::WINDOW);
        kandor::WidgetRect area = kandor::UI_get_rect(widget(field));
        for (int32_t parent = kandor::UI_get_parent(widget(field)); parent != 0 && parent != window;
             parent = kandor::UI_get_parent(parent)) {
            const kandor::WidgetRect outer = kandor::UI_get_rect(parent);
            area.x += outer.x;
            area.y += outer.y;
        }
        return area;
    }
    // A pixel inside the field's entry area, right of the few characters the
    // tests type.
    gdi::Colour entry_pixel(int32_t field) const {
        const kandor::WidgetRect area = entry_area(field);
        EXPECT_GT(area.width, 4 * kandor::kCharacterWidth);
        return drawn(demo_).pixel(area.x + area.width - 3, area.y + area.height / 2);
    }
    static std::string shown(int32_t field) {
        std::array<char, 256> text{};
        int32_t length = 0;
        kandor::UIGTCH(widget(field), widget_text::VALUE, text, length);
        return {text.data(), static_cast<std::size_t>(length)};
    }
    static int32_t string_object(std::string_view text) {
        const int32_t token = ZEKCV(" ", 1, "STRING", 6, false);
        std::vector<int32_t> words(text.begin(), text.end());
        ZEKSSV(token, words, narrow<int32_t>(words.size()));
        return token;
    }

    int32_t demo_ = 0;
    int32_t count_ = 0;
};

TEST_F(SampleFormEvents, TypingColoursTheEntryAreaAndAFailedEnterTurnsItGoldWithTheFocus) {
    const gdi::Colour normal = entry_pixel(count_);
    EXPECT_NE(normal, rgb(255, 255, 224));
    kandor::kandor_queue_type_text(widget(count_), "7a");
    kandor::UISTRT();
    EXPECT_EQ(entry_pixel(count_), rgb(255, 255, 224)) << "light yellow while typed into";
    EXPECT_EQ(reported_lines(), "");

    kandor::kandor_queue_activate(widget(count_));
    kandor::UISTRT();
    EXPECT_EQ(entry_pixel(count_), rgb(255, 215, 0)) << "gold after the failed check";
    EXPECT_EQ(kandor::UIGTIN(widget(count_), widget_property::FOCUS), 1);
    EXPECT_EQ(shown(count_), "7a") << "the user's text stays";
    const std::string errors = reported_lines();
    EXPECT_NE(errors.find("!!DEMO.COUNT"), std::string::npos) << "the error is reported: " << errors;

    // Mended, the field takes its own colour again.
    kandor::kandor_queue_set_text(widget(count_), "7");
    kandor::kandor_queue_activate(widget(count_));
    kandor::UISTRT();
    EXPECT_EQ(entry_pixel(count_), normal);
    EXPECT_EQ(string_of(count_, gadget_string::VALUE), "7");
    EXPECT_EQ(reported_lines(), "");
}

TEST_F(SampleFormEvents, AClearedTypedFieldShowsUnsetUntilTheUserTypes) {
    const int32_t length = VFGNAM(demo_, "LENGTH");
    ASSERT_NE(length, 0);
    FZCLTX(length);
    EXPECT_EQ(shown(length), "Unset");
    kandor::kandor_queue_type_text(widget(length), "4");
    kandor::UISTRT();
    EXPECT_EQ(shown(length), "4") << "the typing replaced Unset";
    kandor::kandor_queue_activate(widget(length));
    kandor::UISTRT();
    EXPECT_EQ(reported_lines(), "");
    double value = 0.0;
    ASSERT_TRUE(ZEKGRV(FQGFTK(length), value));
    EXPECT_DOUBLE_EQ(value, 4.0);
}

TEST_F(SampleFormEvents, SetValueOnAShownFormReportsAFailedCheckAtOnceAndLeavesTheFieldToMend) {
    int32_t result = -1;
    FZSTXV(count_, string_object("11"), 1, result);
    EXPECT_EQ(result, 0) << "no error goes back to the caller";
    const std::string errors = reported_lines();
    EXPECT_NE(errors.find("!!DEMO.COUNT"), std::string::npos) << "reported at once: " << errors;
    EXPECT_EQ(entry_pixel(count_), rgb(255, 215, 0));
    EXPECT_EQ(kandor::UIGTIN(widget(count_), widget_property::FOCUS), 1);
    EXPECT_EQ(HGETI1(count_, text_word::MODIFIED), 1);
    EXPECT_EQ(shown(count_), "11");

    // A good value with the flag runs the field's callback with SELECT.
    const std::string callback = "$P count selected";
    HPUTS1(count_, gadget_string::CALLBACK, callback, narrow<int32_t>(callback.size()));
    FZSTXV(count_, string_object("4"), 1, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(reported_lines(), "count selected\n");
    EXPECT_EQ(shown(count_), "4");
    EXPECT_EQ(HGETI1(count_, text_word::MODIFIED), 0);
    EXPECT_NE(entry_pixel(count_), rgb(255, 215, 0));
    FZSTXV(count_, string_object("5"), 0, result);
    EXPECT_EQ(reported_lines(), "") << "without the flag no callback";

    // Off the screen the error goes back and nothing is reported.
    FHDFRM(demo_, false);
    reported_lines();
    FZSTXV(count_, string_object("0"), 1, result);
    EXPECT_NE(result, 0);
    EXPECT_EQ(reported_lines(), "");
}

TEST_F(SampleFormEvents, AnotherProgramsRequestArrivesAsEvent40) {
    const int32_t window = forms_word(demo_, form_word::WINDOW);
    FSFCBK(demo_, "EXTERNAL", "$P external");
    kandor::kandor_queue_external(window, "go", 3);
    kandor::UISTRT();
    EXPECT_EQ(reported_lines(), "external\n") << "a complete command runs as it is";

    // An open method call takes the value and the text as its arguments; a
    // text that would end its quotes runs nothing and is reported once.
    FSFCBK(demo_, "EXTERNAL", "!!DEMO.ext(");
    RegisteredCollector debug;
    collect(kDebugStream, debug);
    const int32_t level = MTRSFL(kDebugListingFlag, 3);
    kandor::kandor_queue_external(window, "go", 3);
    kandor::kandor_queue_external(window, "x| ) !!EVIL = 1", 1);
    kandor::UISTRT();
    MTRSFL(kDebugListingFlag, level);
    std::vector<std::string> commands;
    for (const std::string& line : debug.lines) {
        if (line.starts_with("command ")) commands.push_back(line);
    }
    EXPECT_EQ(commands, std::vector<std::string>{"command !!DEMO.ext(3, |go| )"});
    EXPECT_EQ(ZEKGTK("EVIL", 4, true), 0) << "the request ran nothing";
    const std::string errors = reported_lines();
    const std::string refusal = "holds a character it may not hold: x| ) !!EVIL = 1\n";
    EXPECT_NE(errors.find(refusal), std::string::npos) << errors;
    EXPECT_EQ(errors.find(refusal), errors.rfind(refusal)) << "reported once: " << errors;

    // Only forms take requests: a gadget's string 9 is no EXTERNAL callback.
    HPUTS1(count_, text_string::VALIDATECALL, "$P validated", 12);
    kandor::kandor_queue_external(widget(count_), "go", 1);
    kandor::UISTRT();
    EXPECT_EQ(reported_lines(), "");
}

}  // namespace
}  // namespace krv::testing
