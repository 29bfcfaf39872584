// Gadgets defined on a form: the common words and members, refused
// definitions, the common setters, values as text and pixmaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_layout_fixture.h"
#include "language/macro/macro_errors.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_pixmaps.h"
#include "ui/forms/fmgadget/gadget_values.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

// Defines gadgets on one form per test and reads back what the calls stored, as element words
// through HGETI1 and as strings through string_of. SetUp makes the form "F", and FDFGAD hangs
// gadgets on it and returns an element id, or 0 when it refuses. Setters write to that element
// first; a widget exists after FFIGDT, FCHFDS and FZSHOW have run, and the setters then reach it
// too. Refusals come back in different ways, as a zero id, a status, an error token or a reported
// line, so each test checks the one its call uses.
class GadgetDefinition : public FormsLayoutTest {
protected:
    void SetUp() override {
        FormsLayoutTest::SetUp();
        FDFFRM("F", form_);
        // A fatal failure here makes gtest skip the test body, so the tests may use form_ without
        // checking it again.
        ASSERT_NE(form_, 0);
    }
    // Splits an error token into its two numbers, so that a refusal can be compared in one step
    // with a pair such as (61, 105).
    static std::pair<int32_t, int32_t> error_pair(int32_t token) {
        std::pair<int32_t, int32_t> pair{};
        ZEKQER(token, pair.first, pair.second);
        return pair;
    }
    int32_t form_ = 0;
};

TEST_F(GadgetDefinition, AGadgetGetsItsCommonWordsMembersAndDictionaryEntry) {
    const int32_t gadget = FDFGAD(form_, "APPLY", forms_kind::BUTTON);
    ASSERT_NE(gadget, 0);
    EXPECT_EQ(definition_layout().gadget, gadget);
    // The loop below reads the words in number order from ACTIVE to CONTROLLED, nine in all, so
    // this list must keep that order. A word added between the two constants would shift the
    // values. The sixth value is the id of the owning form.
    const std::vector<int32_t> expected = {1, 1, 0, 0, 0, form_, -1, -1, 0};
    std::vector<int32_t> words;
    for (int32_t word = gadget_word::ACTIVE; word <= gadget_word::CONTROLLED; ++word) words.push_back(HGETI1(gadget, word));
    EXPECT_EQ(words, expected);
    // Defining a gadget makes the element but no widget; the word stays 0 until the form is built.
    EXPECT_EQ(HGETI1(gadget, gadget_word::WIDGET), 0);
    bool found = false;
    int32_t p = 0;
    int32_t value = 0;
    // The 5 is the length of the name. The entry's value is the gadget's element id, which is how
    // a name leads back to its gadget.
    FZFNDY(HGETI1(form_, form_word::DICTIONARY), 5, "APPLY", found, p, value);
    EXPECT_TRUE(found);
    EXPECT_EQ(value, gadget);
    const int32_t members = HGETI1(gadget, gadget_word::DICTIONARY);
    // The six members of every gadget and the button's BACKGROUND.
    EXPECT_EQ(dictionary_size(members), 7);
    FZFNDY(members, 7, "VISIBLE", found, p, value);
    std::array<int32_t, 5> out{};
    ASSERT_TRUE(found);
    // Here p is the position that the lookup of VISIBLE returned, so it means something only after
    // found has been asserted.
    EXPECT_EQ(FZGDYB(members, p, out), dictionary_entry::MEMBER);
    EXPECT_EQ(out, (std::array<int32_t, 5>{0, 0, 2, 8, 0}));

    // A selector is a list given its own kind.
    const int32_t selector = FDFGAD(form_, "SEL", forms_kind::SELECTOR);
    EXPECT_EQ(HQTYPE(selector), forms_kind::SELECTOR);
    EXPECT_EQ(HQLNIR(selector), 33);
}

TEST_F(GadgetDefinition, ADuplicateNameOrAnUnknownKindDefinesNothing) {
    ASSERT_NE(FDFGAD(form_, "OK", forms_kind::BUTTON), 0);
    // Taken before the two refused calls; the same length afterwards shows that neither left an
    // entry in the form's dictionary.
    const int32_t children = HQLNIR(HGETI1(form_, form_word::DICTIONARY));
    ::testing::internal::CaptureStdout();
    // The kind differs from that of the first OK, yet the call is refused: the name alone decides.
    // Both refusals print to stdout, so the captured text holds their messages in call order.
    EXPECT_EQ(FDFGAD(form_, "OK", forms_kind::TOGGLE), 0);
    EXPECT_EQ(FDFGAD(form_, "NEW", 99), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              " ERROR GADGET OK already exists !\n On form F ! Please rename\n FDFGDT - unknown gadget type\n");
    EXPECT_EQ(HQLNIR(HGETI1(form_, form_word::DICTIONARY)), children);
    int32_t gadget = 0;
    int32_t count = 0;
    // The walk starts from 0 and gives 0 again after the last gadget. Passing the same variable in
    // and out moves it on.
    for (FZNXGD(form_, 0, gadget); gadget != 0; FZNXGD(form_, 0, gadget)) ++count;
    EXPECT_EQ(count, 1);
}

TEST_F(GadgetDefinition, CommonSettersKeepTheirRules) {
    const int32_t gadget = FDFGAD(form_, "B", forms_kind::BUTTON);
    FSGCOL(gadget, 7);
    // Colours of 0 and below are ignored, so the 7 set first is still there after both calls.
    FSGCOL(gadget, 0);
    FSGCOL(gadget, -3);
    EXPECT_EQ(HGETI1(gadget, gadget_word::COLOUR), 7);
    FSGDOC(gadget, 2);
    // Dock and anchor exclude each other. Setting anchor 5 puts the dock of 2 back to -1, and
    // setting dock 3 afterwards puts the anchor back to -1.
    FSGANC(gadget, 5);
    EXPECT_EQ(FQGDOC(gadget), -1);
    EXPECT_EQ(FQGANC(gadget), 5);
    FSGDOC(gadget, 3);
    EXPECT_EQ(FQGANC(gadget), -1);

    const int32_t alpha = FDFGAD(form_, "A", forms_kind::ALPHA);
    // The two sizes are judged separately: 20.4 is stored as 20 whole columns, while the -1 is
    // passed over for the lines.
    FSGVSZ(alpha, 20.4F, -1.0F);
    EXPECT_EQ(HGETI1(alpha, gadget_word::ALPHA_COLUMNS), 20);
    EXPECT_EQ(HGETI1(alpha, gadget_word::ALPHA_LINES), 10) << "a size of 0 or less leaves the default";

    // Once built, the widget follows the setters, and the mapped state is
    // read back from it.
    const int32_t paragraph = FDFGAD(form_, "P", forms_kind::PARAGRAPH);
    FSGTTL(paragraph, "before");
    FSGTTL(gadget, "Go");
    FSGPSN(gadget, kAutomaticPosition, kAutomaticPosition);
    FFIGDT(gadget);
    ASSERT_EQ(FCHFDS(form_, 0, 0, 0), 0);
    FZSHOW();
    const int32_t widget = HGETI1(gadget, gadget_word::WIDGET);
    ASSERT_NE(widget, 0);
    EXPECT_EQ(FZGCON(gadget), HGETI1(form_, form_word::WINDOW));
    EXPECT_EQ(FQGFRA(gadget), 0);
    FSGTTL(gadget, "Stop");
    FSGTTL(paragraph, "after");
    EXPECT_EQ(kandor::UI_get_char(widget, widget_text::LABEL), "Stop");
    // A paragraph shows no tag: its pane keeps the empty one it was made with.
    EXPECT_EQ(kandor::UI_get_char(HGETI1(paragraph, gadget_word::WIDGET), widget_text::LABEL), " ");
    EXPECT_EQ(string_of(paragraph, gadget_string::TAG), "after");
    FSGAST(gadget, 0);
    EXPECT_EQ(kandor::UIGTIN(widget, widget_property::SENSITIVE), 0);
    // This writes to the widget directly and goes round the forms setters, so the 0 that FQGVIS
    // returns has to come from the widget.
    kandor::UISTIN(widget, widget_property::MAPPED, 0);  // as a window manager might
    EXPECT_EQ(FQGVIS(gadget), 0);
    EXPECT_EQ(HGETI1(gadget, gadget_word::VISIBLE), 0);
    float width = 0.0F;
    float height = 0.0F;
    FQUGDS(gadget, width, height);
    EXPECT_EQ(width, 4.0F);
    EXPECT_EQ(height, 1.5F);
}

TEST_F(GadgetDefinition, ValuesAsTextByName) {
    const int32_t toggle = FDFGAD(form_, "T", forms_kind::TOGGLE);
    FDFGAD(form_, "FR", forms_kind::FRAME);
    FDFGAD(form_, "L", forms_kind::LIST);
    const int32_t field = FDFGAD(form_, "X", forms_kind::TEXT);
    // One call of FSGVAL and the status it must return: 1 for an unknown form, 2 for an unknown
    // gadget, otherwise a named constant or 0.
    struct ValueCase {
        std::string form;
        std::string gadget;
        int32_t length;
        int32_t status;
    };
    // Longer than any length in the table, so the length argument alone decides how much text is
    // taken.
    const std::string text(300, 'v');
    // Lengths of 255 and 256 stand on either side of the limit. The case with length 3 must stay
    // last, because the checks after the loop expect its "vvv" in place of the 255 characters
    // stored before it.
    for (const ValueCase& c : {ValueCase{"NOSUCH", "T", 1, 1}, ValueCase{"F", "NOSUCH", 1, 2},
                               ValueCase{"F", "T", 256, kValueTooLong}, ValueCase{"F", "T", -1, kValueTooLong},
                               ValueCase{"F", "FR", 1, kTakesNoValue}, ValueCase{"F", "L", 1, kTakesNoValue},
                               ValueCase{"F", "T", 255, 0}, ValueCase{"", "T", 3, 0}}) {
        EXPECT_EQ(FSGVAL(c.form, c.gadget, text, c.length), c.status) << c.form << "." << c.gadget << " " << c.length;
    }
    EXPECT_EQ(string_of(toggle, gadget_string::VALUE), "vvv");
    std::string value;
    int32_t status = -1;
    FQGVAL("F", "T", value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, "vvv");
    FQGVAL("F", "FR", value, status);
    EXPECT_EQ(status, kTakesNoValue);

    // An untyped text field refuses a value.
    reported_lines();
    // The status is 0 although nothing is stored; the refusal shows in the empty value and in the
    // reported line.
    EXPECT_EQ(FSGVAL("F", "X", "12", 2), 0);
    EXPECT_EQ(string_of(field, gadget_string::VALUE), "");
    EXPECT_NE(reported_lines().find("The text field has no data type"), std::string::npos);
    FZMVSV(toggle, -42);
    EXPECT_EQ(string_of(toggle, gadget_string::VALUE), "-42");
}

TEST_F(GadgetDefinition, AnOldStyleRadioToggleTakesOnlyItsOnValue) {
    const int32_t group = FDFGAD(form_, "R", forms_kind::RADIO);
    std::vector<int32_t> buttons;
    for (const std::string_view name : {"A", "B"}) {
        int32_t button = 0;
        FDFTGL(form_, name, button);
        // The toggle is taken from where FDFTGL put it and added as the group's last child, so A
        // gets index 0 and B index 1.
        HRMVEL(button);
        HINSEL(button, group, forms_tree::kLastChild);
        HPUTS1(button, gadget_string::ON_VALUE, name, 1);
        HPUTS1(button, gadget_string::OFF_VALUE, "off", 3);
        buttons.push_back(button);
    }
    // The group counts its toggles from 0.
    FZSGVL(buttons[0], "A");
    EXPECT_EQ(HGETI1(group, kind_word::GROUP_SELECTION), 0);
    // Text other than the ON_VALUE switches the toggle off and stores the fixed word "OFF", not
    // the toggle's own "off". The group's selection does not move.
    FZSGVL(buttons[1], "not B");
    EXPECT_EQ(HGETI1(group, kind_word::GROUP_SELECTION), 0);
    EXPECT_EQ(string_of(buttons[1], gadget_string::VALUE), "OFF");
    // Choosing B also switches A off, and this time A receives its own OFF_VALUE, in lower case.
    FZSGVL(buttons[1], "B");
    EXPECT_EQ(HGETI1(group, kind_word::GROUP_SELECTION), 1);
    EXPECT_EQ(string_of(buttons[0], gadget_string::VALUE), "off");
    EXPECT_EQ(string_of(buttons[1], gadget_string::VALUE), "B");
}

TEST_F(GadgetDefinition, PixmapsAreRefusedWhereTheGadgetTakesNoneAndFilesAreChecked) {
    const int32_t button = FDFGAD(form_, "B", forms_kind::BUTTON);
    const int32_t paragraph = FDFGAD(form_, "P", forms_kind::PARAGRAPH);
    // Until FSGPXM has been called for a gadget, FAGPXM refuses with (61, 105).
    EXPECT_EQ(error_pair(FAGPXM(button, true, 0, "a.png")), std::pair(61, 105));
    EXPECT_EQ(HGETI1(button, 17), 0);
    // Sizes of 0 give the button 4.0 by 2.0. The three file names go to strings 8, 9 and 10, so
    // the index FAGPXM takes is added to 8: index 1 replaces string 9 and leaves string 8 alone.
    FSGPXM(button, 0.0F, 0.0F, "a.png", "b.png", "c.png");
    EXPECT_EQ(HGETRF(button, gadget_word::WIDTH), 4.0F);
    EXPECT_EQ(HGETRF(button, gadget_word::HEIGHT), 2.0F);
    EXPECT_EQ(string_of(button, 10), "c.png");
    EXPECT_EQ(FAGPXM(button, true, 1, "d.png"), 0);
    EXPECT_EQ(string_of(button, 9), "d.png");
    EXPECT_EQ(string_of(button, 8), "a.png");

    EXPECT_EQ(error_pair(FAGPXM(paragraph, true, 0, "p.png")), std::pair(61, 105));
    // A paragraph keeps its one pixmap name as its value. Index 0 is the one it has, so 1 and 7
    // are refused with (61, 106) and "p.png" stays.
    FSGPXM(paragraph, 2.0F, 3.0F, "p.png", "", "");
    EXPECT_EQ(HGETI1(paragraph, 16), 5);
    EXPECT_EQ(error_pair(FAGPXM(paragraph, true, 1, "q.png")), std::pair(61, 106));
    EXPECT_EQ(error_pair(FAGPXM(paragraph, false, 7, "q.png")), std::pair(61, 106));
    EXPECT_EQ(string_of(paragraph, gadget_string::VALUE), "p.png");
    reported_lines();

    // Files: a good picture is taken, a missing or broken one gets its line.
    const WorkingFolder here(dir_.path());
    const int32_t panel = kandor::UICRPN(0, "!!PICTURE", 0, 0, 24, 24, "", 0);
    ASSERT_TRUE(kandor::kandor_write_png(panel, "good.png"));
    // The file holds the eight signature bytes of a PNG and nothing after them, so it is found but
    // cannot be read as a picture. That separates kPixmapRefused from kPixmapNotFound.
    write_whole_file(dir_.path() / "broken.png", "\x89PNG\r\n\x1a\n");
    const int32_t widget = kandor::UI_create_widget(kandor::WidgetKind::pixmap_button, panel, 0, "PB", "", {});
    EXPECT_EQ(FDFPXS(widget, "good.png", widget_text::PIXMAP), 0);
    EXPECT_EQ(FDFPXS(widget, "nosuch.png", widget_text::PIXMAP_SELECTED), kPixmapNotFound);
    EXPECT_EQ(FDFPXS(widget, "broken.png", widget_text::PIXMAP_INSENSITIVE), kPixmapRefused);
    const std::string lines = reported_lines();
    EXPECT_NE(lines.find("The pixmap file nosuch.png is not found"), std::string::npos) << lines;
    EXPECT_NE(lines.find("The pixmap file broken.png cannot be read"), std::string::npos) << lines;
}

}  // namespace
}  // namespace krv::testing
