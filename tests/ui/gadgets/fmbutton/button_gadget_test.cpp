// Buttons through the routine layer: their defaults and members, the form's
// OK, CANCEL and HELP buttons with their callbacks, the stored value given
// as text or flipped, and the built widget.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/kandor/widgets.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_pixmaps.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/forms_layout_fixture.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

// Drives buttons through the routines that define, change and build them, reading the outcome from
// the forms tree and, in the last test, from the toolkit widgets. SetUp defines one form and
// button() adds named buttons to it; there are no widgets until FZSHOW. State lies in two places:
// a button holds its type and value, and the form holds its first OK, CANCEL and HELP button. A
// callback goes to the form or stays with the button depending on the type, so both sides are
// checked.
class ButtonGadget : public FormsLayoutTest {
protected:
    void SetUp() override {
        FormsLayoutTest::SetUp();
        FDFFRM("B", form_);
        ASSERT_NE(form_, 0);
    }
    int32_t button(std::string_view name) const { return FDFGAD(form_, name, forms_kind::BUTTON); }
    // Looks the name up in the gadget's own dictionary. The position and value that FZFNDY also
    // returns are dropped, as only the presence matters.
    static bool has_member(int32_t gadget, std::string_view name) {
        bool found = false;
        int32_t p = 0;
        int32_t value = 0;
        FZFNDY(forms_word(gadget, gadget_word::DICTIONARY), static_cast<int32_t>(name.size()), name, found, p, value);
        return found;
    }
    int32_t form_ = 0;
};

TEST_F(ButtonGadget, ANewButtonIsAPushButtonOfNoTypeValuedFalseWithABackgroundMember) {
    const int32_t b = button("GO");
    ASSERT_NE(b, 0);
    // Both lengths of the node are pinned, so a change to the button's layout shows up here.
    EXPECT_EQ(HQLNIR(b), 18);
    EXPECT_EQ(HQLNSA(b), 10);
    for (const int32_t word : {button_word::TYPE, button_word::PIXMAP, button_word::MODE, int32_t{gadget_word::COLOUR}}) {
        EXPECT_EQ(forms_word(b, word), 0) << word;
    }
    EXPECT_EQ(forms_string(b, gadget_string::VALUE), "FALSE");
    EXPECT_EQ(forms_string(b, gadget_string::SAVED_VALUE), "FALSE");
    EXPECT_EQ(FQBTGS(b), 0);
    EXPECT_TRUE(has_member(b, "BACKGROUND"));
    EXPECT_TRUE(has_member(b, "VAL"));
    EXPECT_EQ(forms_word(b, gadget_word::CONTAINER), form_);
}

TEST_F(ButtonGadget, TheFormsOwnButtonsAndWhereTheirCallbacksGo) {
    const int32_t ok = button("OK");
    const int32_t ok2 = button("OK2");
    const int32_t cancel = button("CANCEL");
    const int32_t cancel2 = button("CANCEL2");
    const int32_t help = button("HELP");
    const int32_t help2 = button("HELP2");
    const int32_t apply = button("APPLY");
    // The form had a CANCEL callback already: the button's does not replace it.
    HPUTS1(form_, form_string::CANCEL, "$P had", 6);
    struct TypeCase {
        int32_t button;
        int32_t type;
        std::string_view callback;
        int32_t result;
    };
    // A second button of a type is refused with a code of its own: 1 for OK, 2 for CANCEL, 3 for
    // HELP. The first of each type and APPLY give 0. cancel2 is refused although it brings no
    // callback, so it is the button that counts as the duplicate.
    for (const TypeCase& c : {TypeCase{ok, button_type::kOk, "$P ok", 0}, TypeCase{ok2, button_type::kOk, "$P ok2", 1},
                              TypeCase{cancel, button_type::kCancel, "$P cancel", 0},
                              TypeCase{cancel2, button_type::kCancel, "", 2}, TypeCase{help, button_type::kHelp, "$P help", 0},
                              TypeCase{help2, button_type::kHelp, "$P help2", 3},
                              TypeCase{apply, button_type::kApply, "$P apply", 0}}) {
        int32_t result = -1;
        FSGBTP(c.button, c.type, c.callback, result);
        EXPECT_EQ(result, c.result) << c.callback;
        // The type is stored also when refused.
        EXPECT_EQ(forms_word(c.button, button_word::TYPE), c.type) << c.callback;
    }
    // The form keeps its first button of each type and the first callback.
    EXPECT_EQ(forms_word(form_, form_word::OK_BUTTON), ok);
    EXPECT_EQ(forms_word(form_, form_word::CANCEL_BUTTON), cancel);
    EXPECT_EQ(forms_word(form_, form_word::HELP_BUTTON), help);
    EXPECT_EQ(forms_string(form_, form_string::OK), "$P ok");
    EXPECT_EQ(forms_string(form_, form_string::CANCEL), "$P had");
    // ok has no callback of its own because its text went to the form, whereas help keeps its text
    // although the form knows it as the HELP button. The callbacks of the refused ok2 and help2
    // are stored on neither button.
    for (const auto& [gadget, own] : {std::pair{ok, ""}, std::pair{ok2, ""}, std::pair{help, "$P help"}, std::pair{help2, ""},
                                      std::pair{apply, "$P apply"}}) {
        EXPECT_EQ(forms_string(gadget, gadget_string::CALLBACK), own) << gadget;
    }
    // A callback given later goes where the type puts it.
    FSGBCB(ok, "$P new ok");
    // cancel2 was refused as the form's CANCEL button, yet its type was stored, and that is what
    // sends the text to the form. Unlike FSGBTP, FSGBCB replaces the "$P had" already there.
    FSGBCB(cancel2, "$P new cancel");
    FSGBCB(apply, "$P new apply");
    EXPECT_EQ(forms_string(form_, form_string::OK), "$P new ok");
    EXPECT_EQ(forms_string(form_, form_string::CANCEL), "$P new cancel");
    EXPECT_EQ(forms_string(apply, gadget_string::CALLBACK), "$P new apply");
    EXPECT_EQ(forms_string(ok, gadget_string::CALLBACK), "");
}

TEST_F(ButtonGadget, ValuesGivenAsTextAndFlipped) {
    const int32_t b = button("T");
    struct TextCase {
        std::string_view text;
        std::string_view stored;
    };
    // Case and trailing blanks do not matter, but apart from them the whole text must be TRUE. A
    // shortened or longer word, a second word or a leading blank stores FALSE without any error.
    for (const TextCase& c : {TextCase{"TRUE", "TRUE"}, TextCase{"true", "TRUE"}, TextCase{"TrUe   ", "TRUE"},
                              TextCase{"TRU", "FALSE"}, TextCase{"", "FALSE"}, TextCase{"TRUEX", "FALSE"},
                              TextCase{"TRUE X", "FALSE"}, TextCase{" TRUE", "FALSE"}, TextCase{"FALSE", "FALSE"}}) {
        FZSBTV(b, c.text);
        EXPECT_EQ(forms_string(b, gadget_string::VALUE), c.stored) << "'" << c.text << "'";
    }
    // The last case above stored FALSE, so the first flip gives TRUE and the second goes back.
    FZBTGL(b);
    EXPECT_EQ(forms_string(b, gadget_string::VALUE), "TRUE");
    EXPECT_EQ(FQBTGS(b), 1);
    FZBTGL(b);
    EXPECT_EQ(forms_string(b, gadget_string::VALUE), "FALSE");
    // Anything but a leading TRUE flips to TRUE.
    HPUTS1(b, gadget_string::VALUE, "maybe", 5);
    // The text was put in with HPUTS1 because FZSBTV would have stored FALSE for it.
    FZBTGL(b);
    EXPECT_EQ(forms_string(b, gadget_string::VALUE), "TRUE");
    EXPECT_FALSE(FZCHOZ(form_));
}

TEST_F(ButtonGadget, TheWidgetShowsTheButtonsSettingsAndOnlyAToggleFollowsItsValue) {
    const int32_t push = button("PUSH");
    FSGTTL(push, "Push");
    FSGTIP(push, "Pushes");
    FSGCOL(push, 5);
    FSGANC(push, 5);
    FSGBAS(push, 0);
    const int32_t toggle = button("TOG");
    FSGTTL(toggle, "Toggle");
    // Mode 1 makes this a toggle; the push button keeps the default 0, and the widget's 'h'
    // property shows the difference below.
    FSGBMD(toggle, 1);
    FSGBTV(toggle, true);
    const int32_t pixmap = button("PIX");
    // The path names no picture on purpose, so that the failed load can be followed through to the
    // status at the end.
    FSGPXM(pixmap, 16.0F, 16.0F, "/no/such/picture.png", "", "");
    // Each gadget's definition is ended after its settings, and FFIFRM then ends the form, before
    // FCHFDS and FZSHOW put it on the screen.
    for (const int32_t b : {push, toggle, pixmap}) {
        FSGPSN(b, kAutomaticPosition, kAutomaticPosition);
        FFIGDT(b);
    }
    int32_t result = -1;
    FFIFRM(form_, result);
    ASSERT_EQ(FCHFDS(form_, 0, 0, 0), 0);
    ::testing::internal::CaptureStdout();
    // The missing picture must not make the showing fail: the result is still 0. What is printed
    // meanwhile is captured and dropped.
    EXPECT_EQ(FZSHOW(), 0);
    static_cast<void>(::testing::internal::GetCapturedStdout());
    const int32_t w = forms_word(push, gadget_word::WIDGET);
    ASSERT_NE(w, 0);
    EXPECT_EQ(kandor::UI_get_kind(w), kandor::WidgetKind::button);
    EXPECT_EQ(kandor::UI_get_parent(w), forms_word(form_, form_word::WINDOW));
    // The widget carries its gadget's handle, which is the way back from the widget to the forms
    // tree.
    EXPECT_EQ(kandor::UI_get_client_data(w), push);
    // The name joins "!!", the form's name B and the gadget's name with a point.
    EXPECT_EQ(kandor::UI_get_name(w), "!!B.PUSH");
    EXPECT_EQ(kandor::UI_get_char(w, 'a'), "Pushes");
    EXPECT_EQ(kandor::UI_get_int(w, widget_property::COLOUR), 5);
    EXPECT_EQ(kandor::UI_get_int(w, widget_property::SENSITIVE), 0);
    EXPECT_EQ(kandor::UI_get_int(w, 'h'), 0);
    const int32_t t = forms_word(toggle, gadget_word::WIDGET);
    EXPECT_EQ(kandor::UI_get_int(t, 'h'), 1);
    EXPECT_EQ(kandor::UI_get_int(t, widget_property::VALUE), 1);

    // A push button's value is stored only; a toggle's reaches its widget;
    // the active state reaches both.
    FSGBTV(push, true);
    EXPECT_EQ(kandor::UI_get_int(w, widget_property::VALUE), 0);
    EXPECT_EQ(forms_string(push, gadget_string::VALUE), "TRUE");
    FSGBTV(toggle, false);
    EXPECT_EQ(kandor::UI_get_int(t, widget_property::VALUE), 0);
    // The argument counts as a yes or no: the 3 is stored as 1, and the widget becomes sensitive.
    FSGBAS(push, 3);
    EXPECT_EQ(kandor::UI_get_int(w, widget_property::SENSITIVE), 1);
    EXPECT_EQ(forms_word(push, gadget_word::ACTIVE), 1);

    // A pixmap that cannot be loaded leaves a complete widget and its status.
    const int32_t p = forms_word(pixmap, gadget_word::WIDGET);
    EXPECT_NE(p, 0);
    int32_t status = -1;
    ::testing::internal::CaptureStdout();
    // FZSHOW reported nothing about this one button, so it is built once more by itself to read
    // its status.
    FZBBTN(pixmap, status);
    static_cast<void>(::testing::internal::GetCapturedStdout());
    EXPECT_EQ(status, kPixmapNotFound);
    // Read again from the gadget, since p is the handle from the first build.
    EXPECT_NE(forms_word(pixmap, gadget_word::WIDGET), 0);
}

}  // namespace
}  // namespace krv::testing
