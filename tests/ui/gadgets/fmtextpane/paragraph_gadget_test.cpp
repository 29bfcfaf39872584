// Paragraphs through the routine layer: their record and members, a text
// paragraph's pane and its new texts, and a pixmap paragraph whose file is
// missing, which shows its tag when built and its name when updated.
#include <gtest/gtest.h>

#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmgadget/gadget_pixmaps.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fmpara/paragraph_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

class Paragraph : public ShownFormsTest {
protected:
    void SetUp() override {
        ShownFormsTest::SetUp();
        FDFFRM("P", form_);
        ASSERT_NE(form_, 0);
    }
    void show() {
        int32_t result = -1;
        FFIFRM(form_, result);
        ASSERT_EQ(FCHFDS(form_, show_mode::kPlain, 0, 0), 0);
        ASSERT_EQ(FZSHOW(), 0);
    }
    int32_t form_ = 0;
};

TEST_F(Paragraph, TextParagraphsShowTheirTextInAPaneOfTheirSize) {
    const int32_t empty = place(form_, forms_kind::PARAGRAPH, "EMPTY", "");
    const int32_t hint = place(form_, forms_kind::PARAGRAPH, "HINT", "");
    ASSERT_NE(hint, 0);
    EXPECT_EQ(HQLNIR(hint), paragraph_word::kWords);
    EXPECT_EQ(HQLNSA(hint), paragraph_word::kStrings);
    bool found = false;
    int32_t p = 0;
    int32_t value = 0;
    FZFNDY(forms_word(hint, gadget_word::DICTIONARY), 10, "BACKGROUND", found, p, value);
    EXPECT_TRUE(found);
    FSGPTX(hint, "Pick a branch");
    FSGPSZ(hint, 13.4F, 1.0F);
    ASSERT_NO_FATAL_FAILURE(show());

    // Never given a text: a pane of no size with no text.
    const int32_t none = forms_word(empty, gadget_word::WIDGET);
    ASSERT_EQ(kandor::UI_get_kind(none), kandor::WidgetKind::text_pane);
    EXPECT_EQ(kandor::UI_get_rect(none).width, kandor::kandor_sample_size(kandor::WidgetKind::text_pane, 0, 0).width);
    EXPECT_EQ(kandor::UI_get_char(none, widget_text::VALUE), "");
    const int32_t widget = forms_word(hint, gadget_word::WIDGET);
    EXPECT_EQ(kandor::UI_get_char(widget, widget_text::VALUE), "Pick a branch");
    EXPECT_EQ(kandor::UI_get_int(widget, 't'), 1);
    // A colour of 0 leaves the toolkit's own.
    EXPECT_EQ(kandor::UI_get_int(widget, widget_property::COLOUR), 0);
    EXPECT_EQ(forms_word(hint, paragraph_word::WIDTH), 13);

    int32_t status = -1;
    FEDPGR(hint, "Pick a tee", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kandor::UI_get_char(widget, widget_text::VALUE), "Pick a tee");
    std::string text;
    EXPECT_TRUE(FQGPTX(hint, text));
    EXPECT_EQ(text, "Pick a tee");
}

TEST_F(Paragraph, AMissingPixmapShowsTheTagThenTheName) {
    const int32_t picture = place(form_, forms_kind::PARAGRAPH, "PICTURE", "No picture");
    const std::string missing = (dir_.path() / "missing.png").string();
    FSGPXM(picture, 0.0F, 0.0F, missing, " ", " ");
    ASSERT_NO_FATAL_FAILURE(show());
    const int32_t widget = forms_word(picture, gadget_word::WIDGET);
    ASSERT_EQ(kandor::UI_get_kind(widget), kandor::WidgetKind::label);
    EXPECT_EQ(kandor::UI_get_char(widget, widget_text::LABEL), "No picture");
    std::string text;
    EXPECT_FALSE(FQGPTX(picture, text));
    EXPECT_EQ(text, missing);
    int32_t status = 0;
    FEDPGR(picture, missing, status);
    EXPECT_EQ(status, kPixmapNotFound);
    EXPECT_EQ(kandor::UI_get_char(forms_word(picture, gadget_word::WIDGET), widget_text::LABEL), "PICTURE");
}

}  // namespace
}  // namespace krv::testing
