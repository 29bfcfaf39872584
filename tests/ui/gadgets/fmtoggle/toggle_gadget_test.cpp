// Toggles through the routine layer: their values and when they count as
// on, their members, the built widget's state and picture, and clicks that
// run their callbacks, alone and as buttons of an old-style radio group.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_pixmaps.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fmtoggle/toggle_gadget.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

class ToggleGadget : public ShownFormsTest {
protected:
    void SetUp() override {
        ShownFormsTest::SetUp();
        FDFFRM("T", form_);
        ASSERT_NE(form_, 0);
    }
    int32_t toggle(std::string_view name, std::string_view callback = "") const {
        const int32_t t = FDFGAD(form_, name, forms_kind::TOGGLE);
        FSGTTL(t, name);
        FSGCBK(t, callback);
        FSGPSN(t, kAutomaticPosition, kAutomaticPosition);
        FFIGDT(t);
        return t;
    }
    void show() {
        int32_t result = -1;
        FFIFRM(form_, result);
        ASSERT_EQ(FCHFDS(form_, show_mode::kPlain, 0, 0), 0);
        ASSERT_EQ(FZSHOW(), 0);
    }
    static bool has_member(int32_t gadget, std::string_view name) {
        bool found = false;
        int32_t p = 0;
        int32_t value = 0;
        FZFNDY(forms_word(gadget, gadget_word::DICTIONARY), static_cast<int32_t>(name.size()), name, found, p, value);
        return found;
    }
    int32_t form_ = 0;
};

TEST_F(ToggleGadget, ValuesAndWhenAToggleIsOn) {
    const int32_t t = toggle("SHADE");
    ASSERT_NE(t, 0);
    EXPECT_EQ(HQLNIR(t), 16);
    EXPECT_EQ(HQLNSA(t), 11);
    EXPECT_TRUE(has_member(t, "ONVALUE"));
    EXPECT_TRUE(has_member(t, "OFFVALUE"));
    EXPECT_EQ(forms_string(t, toggle_string::ON), "ON");
    struct Case {
        std::string_view what;
        std::string_view on;
        std::string_view off;
        bool select;
        std::string_view value;
        bool is_on;
    };
    EXPECT_EQ(forms_string(t, gadget_string::VALUE), "OFF");
    EXPECT_FALSE(toggle_is_on(t));
    for (const Case& c : {Case{"after FSGTST", "YES", "NO", false, "NO", false},
                          Case{"selected", "YES", "NO", true, "YES", true},
                          Case{"empty on value", "", "NO", true, "", false},
                          // The stored lengths differ: not on.
                          Case{"ON against ON blank", "ON", "OFF", false, "ON ", false}}) {
        SCOPED_TRACE(c.what);
        FSGTST(t, c.on, c.off);
        EXPECT_EQ(forms_string(t, gadget_string::VALUE), c.off);
        if (c.select) {
            EXPECT_EQ(FUSTOG(t, 4), 0);
        }
        if (c.what == "ON against ON blank") {
            HPUTS1(t, gadget_string::VALUE, "ON ", 3);
        }
        EXPECT_EQ(forms_string(t, gadget_string::VALUE), c.value);
        EXPECT_EQ(toggle_is_on(t), c.is_on);
    }
}

TEST_F(ToggleGadget, TheWidgetShowsTheStateAndAClickRunsTheCallbackBothWays) {
    run("!!N = 0");
    const int32_t plain = toggle("PLAIN", "!!N = !!N + 1");
    const int32_t lit = toggle("LIT");
    FSGTST(lit, "Y", "N");
    FUSTOG(lit, 4);
    // A pixmap name of one character is a placeholder, not a file.
    FSGPXM(lit, 0.0F, 0.0F, "x", " ", " ");
    ASSERT_NO_FATAL_FAILURE(show());
    const int32_t plain_widget = forms_word(plain, gadget_word::WIDGET);
    const int32_t lit_widget = forms_word(lit, gadget_word::WIDGET);
    ASSERT_NE(plain_widget, 0);
    ASSERT_NE(lit_widget, 0);
    EXPECT_EQ(kandor::UIGTIN(plain_widget, widget_property::VALUE), 0);
    EXPECT_EQ(kandor::UIGTIN(lit_widget, widget_property::VALUE), 1);

    EXPECT_EQ(FUSTOG(plain, 4), 0);
    EXPECT_EQ(forms_string(plain, gadget_string::VALUE), "ON");
    EXPECT_EQ(number("N"), 1.0);
    EXPECT_EQ(FUSTOG(plain, 5), 0);
    EXPECT_EQ(forms_string(plain, gadget_string::VALUE), "OFF");
    EXPECT_EQ(number("N"), 2.0);
    // Codes other than select and unselect change nothing.
    EXPECT_EQ(FUSTOG(plain, 6), 0);
    EXPECT_EQ(number("N"), 2.0);
    EXPECT_EQ(forms_string(plain, gadget_string::VALUE), "OFF");
}

TEST_F(ToggleGadget, ButtonsOfAnOldStyleGroupAreItsChildrenAndUnselectSilently) {
    run("!!N = 0");
    const int32_t group = FDFGAD(form_, "R", forms_kind::RADIO);
    ASSERT_NE(group, 0);
    const int32_t first = toggle("A", "!!N = !!N + 1");
    const int32_t second = toggle("B", "!!N = !!N + 10");
    int32_t parent = 0;
    ASSERT_TRUE(HQTREE(second, forms_tree::kParent, parent));
    EXPECT_EQ(parent, group);
    ASSERT_TRUE(HQTREE(first, forms_tree::kParent, parent));
    EXPECT_EQ(parent, group);
    EXPECT_EQ(FUSTOG(second, 4), 0);
    EXPECT_EQ(number("N"), 10.0);
    int32_t index = -1;
    int32_t button = second;
    FRTTGP(group, index, button);
    EXPECT_EQ(forms_word(group, kind_word::GROUP_SELECTION), index);
    EXPECT_EQ(FUSTOG(second, 5), 0);
    EXPECT_EQ(forms_string(second, gadget_string::VALUE), "OFF");
    EXPECT_EQ(number("N"), 10.0);
}

}  // namespace
}  // namespace krv::testing
