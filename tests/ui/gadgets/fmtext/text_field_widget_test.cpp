// A text field's entry widget on the headless workstation: built from the
// element, coloured while typed into and when its check fails, and the
// "Unset" a typed field shows giving way to what the user types.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

// Builds a field's widget and plays the user on it: type_text puts text in the widget and calls
// FMOTXT as a change would, and FUSTXT stands for pressing Enter. An echoing field is checked
// while its MODIFIED word is set; a passed check clears the word and stores the text, a failed one
// leaves it set. Colour, focus, store and reported lines then show what happened. FZVTFF and
// FZVTFM run the same check over the fields of a list of forms or of one form.
class TextFieldWidget : public ShownFormsTest {
protected:
    // A field of the kind in a form whose window is a bare panel; built.
    int32_t built_field(int32_t code, std::string_view type = "STRING", int32_t echo = 1) {
        const int32_t form = make_form("!!TW");
        const int32_t panel = kandor::UICRPN(0, "!!TW", 0, 0, 400, 100, "TW", 0);
        // The window must be in place before the field is built. A form with 0 here counts as not
        // on screen, as the last test shows.
        HPUTI1(form, form_word::WINDOW, panel);
        int32_t field = 0;
        FDFTXT(form, "F", field);
        FSGFTY(field, code);
        FSGFTS(field, type);
        FSGFRG(field, 1.0F, 10.0F);
        FSGFWI(field, 200);
        FSGFSC(field, 132);
        FSGFEC(field, echo);
        int32_t status = -1;
        FZBTEX(field, status);
        EXPECT_EQ(status, 0);
        return field;
    }
    static int32_t widget_of(int32_t field) { return HGETI1(field, gadget_word::WIDGET); }
    static std::string shown(int32_t field) {
        std::array<char, 256> text{};
        int32_t length = 0;
        kandor::UIGTCH(widget_of(field), widget_text::VALUE, text, length);
        return {text.data(), static_cast<std::size_t>(length)};
    }
    static void type_text(int32_t field, std::string_view text) {
        // The widget gets its text before FMOTXT runs, because that handler looks at what the
        // widget now holds. Setting the text alone leaves MODIFIED as it was, which some tests
        // rely on.
        static_cast<void>(kandor::UISTCH(widget_of(field), widget_text::VALUE, text));
        FMOTXT(field, 0);
    }
    static int32_t colour_of(int32_t field) { return kandor::UIGTIN(widget_of(field), widget_property::COLOUR); }
};

TEST_F(TextFieldWidget, TypingColoursTheFieldAndAFailedCheckTurnsItGold) {
    const int32_t field = built_field(text_code::INTEGER);
    ASSERT_NE(widget_of(field), 0);
    // The field asks for a width of 200 and a scroll width of 132, and the larger is used.
    EXPECT_EQ(kandor::UIGTIN(widget_of(field), 18), 200) << "the scroll width is at least the width";
    EXPECT_EQ(colour_of(field), kFieldColour);
    type_text(field, "7a");
    EXPECT_EQ(colour_of(field), kModifiedFieldColour);
    EXPECT_NE(FUSTXT(field, 0), 0);
    EXPECT_EQ(colour_of(field), kFieldInErrorColour);
    EXPECT_EQ(kandor::UIGTIN(widget_of(field), widget_property::FOCUS), 1);
    EXPECT_EQ(shown(field), "7a") << "the user's text stays";
    // Staying modified is what makes the next Enter check the field again.
    EXPECT_EQ(HGETI1(field, text_word::MODIFIED), 1);
    type_text(field, "7");
    EXPECT_EQ(FUSTXT(field, 0), 0);
    EXPECT_EQ(colour_of(field), kFieldColour);
    EXPECT_EQ(HGETI1(field, text_word::MODIFIED), 0);
    EXPECT_EQ(string_of(field, gadget_string::VALUE), "7");
    // Nothing changed since: Enter checks nothing.
    static_cast<void>(kandor::UISTCH(widget_of(field), widget_text::VALUE, "bad"));
    // "bad" is no integer and would fail, so the 0 means that no check was made.
    EXPECT_EQ(FUSTXT(field, 0), 0);
}

TEST_F(TextFieldWidget, ClearShowsUnsetAndTypingReplacesIt) {
    const int32_t field = built_field(text_code::TYPED, "REAL");
    FZCLTX(field);
    EXPECT_EQ(shown(field), "Unset");
    // This is what the widget holds when the user types 4 after the word. The first five
    // characters go and "4" stays.
    type_text(field, "Unset4");
    EXPECT_EQ(shown(field), "4");
    EXPECT_EQ(FUSTXT(field, 0), 0);
    EXPECT_EQ(string_of(field, gadget_string::VALUE), "4");
    // In any letter case, and only the first five characters.
    FZCLTX(field);
    // Makes the typing below count as the first change since the field was cleared.
    HPUTI1(field, text_word::MODIFIED, 0);
    type_text(field, "uNSEt12");
    EXPECT_EQ(shown(field), "12");
}

TEST_F(TextFieldWidget, AGoodCheckRunsTheValidationThenTheCallback) {
    const int32_t field = built_field(text_code::INTEGER);
    HPUTS1(field, gadget_string::CALLBACK, "$P selected", 11);
    HPUTS1(field, text_string::VALIDATECALL, "$P checked", 10);
    // An integer, but outside the bounds 1 to 10 set by built_field.
    type_text(field, "55");
    EXPECT_NE(FUSTXT(field, 0), 0);
    EXPECT_EQ(reported_lines(), "") << "a failed check runs neither";
    type_text(field, "5");
    EXPECT_EQ(FUSTXT(field, 0), 0);
    EXPECT_EQ(reported_lines(), "checked\nselected\n");
}

TEST_F(TextFieldWidget, ANoEchoFieldIsCheckedOnEveryActivation) {
    const int32_t field = built_field(text_code::INTEGER, "STRING", 0);
    EXPECT_EQ(kandor::UIGTIN(widget_of(field), 24), 0) << "characters hidden";
    // The text arrives without FMOTXT. In the same situation the echoing field of the first test
    // was not checked.
    static_cast<void>(kandor::UISTCH(widget_of(field), widget_text::VALUE, "x"));
    EXPECT_NE(FUSTXT(field, 0), 0) << "checked although never modified";
}

TEST_F(TextFieldWidget, AFormsModifiedFieldsAreCheckedInOrder) {
    const int32_t field = built_field(text_code::INTEGER);
    const int32_t form = HGETI1(field, gadget_word::CONTAINER);
    int32_t second = 0;
    // Added by hand to the first field's form, since built_field would make another form.
    FDFTXT(form, "G", second);
    FSGFTY(second, text_code::WORD);
    int32_t status = -1;
    FZBTEX(second, status);
    type_text(field, "5");
    type_text(second, "two words");
    int32_t list = 0;
    // A list of one form, whose element is put in slot 1; the test made it and deletes it at the
    // end.
    HCRTEL(forms_record().main_area, 1, 0, list);
    HPUTI1(list, 1, form);
    int32_t result = 0;
    FZVTFF(list, result);
    EXPECT_NE(result, 0) << "the second field fails";
    // The failure of the second field does not undo the first, which has already been stored and
    // marked as done.
    EXPECT_EQ(HGETI1(field, text_word::MODIFIED), 0) << "the first passed and is done";
    EXPECT_EQ(colour_of(field), kFieldColour);
    EXPECT_EQ(colour_of(second), kFieldInErrorColour);
    type_text(second, "ONE");
    FZVTFM(form, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(string_of(second, gadget_string::VALUE), "ONE");
    // A form that is not on screen is not checked.
    HPUTI1(form, form_word::WINDOW, 0);
    HPUTI1(second, text_word::MODIFIED, 1);
    static_cast<void>(kandor::UISTCH(widget_of(second), widget_text::VALUE, "two words"));
    FZVTFM(form, result);
    EXPECT_EQ(result, 0);
    HDLTEL(list);
}

}  // namespace
}  // namespace krv::testing
