// Menu fields under a menu element: their record, flags kept with and
// without a widget, the state only toggle fields have, the look-ups by name,
// label and word, and deletion.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/forms_layout_fixture.h"
#include "ui/gadgets/fmmenu/menu_fields.h"

namespace krv::testing {
namespace {

// The menu is made directly as an element, not through a menu definition, and the window and popup
// are bare toolkit widgets. That is enough to give a field a widget without showing a form.
class MenuFields : public FormsLayoutTest {
protected:
    void SetUp() override {
        FormsLayoutTest::SetUp();
        HCRTEL(FZMAIN(), 1, 1, menu_);
        ASSERT_NE(menu_, 0);
        HTYPEL(menu_, forms_kind::MENU);
        window_ = kandor::UICRPN(0, "W", 0, 0, 200, 100, "W", 0);
        popup_ = kandor::UICRPP(window_, 0, "POP");
        ASSERT_NE(popup_, 0);
    }
    // The action is "$P " plus the name, so add("CALLBACK", "Save", ...) stores "$P Save".
    // Creating a field does not place it: HINSEL hangs it under the menu, where the look-ups
    // search.
    int32_t add(std::string_view type, std::string_view name, std::string_view label, int32_t value = 0) {
        int32_t field = 0;
        FZCRMF(type, name, label, "$P " + std::string(name), value, field);
        EXPECT_NE(field, 0);
        HINSEL(field, menu_, forms_tree::kLastChild);
        return field;
    }
    // Building the widget leaves the field unaware of it. FSTMFW records the number, and the flag
    // routines and the look-up by WIDGET depend on that.
    int32_t item(int32_t field) {
        const int32_t widget = kandor::UIAMNI(popup_, field, forms_string(field, menu_field_string::NAME),
                                              forms_string(field, menu_field_string::LABEL));
        FSTMFW(field, widget);
        return widget;
    }
    int32_t menu_ = 0;
    int32_t window_ = 0;
    int32_t popup_ = 0;
};

TEST_F(MenuFields, ANewFieldIsActiveVisibleWithoutWidgetAndOnlyAToggleHasAState) {
    const int32_t save = add("CALLBACK", "Save", "Save all", 7);
    EXPECT_EQ(HQTYPE(save), forms_kind::MENUFIELD);
    EXPECT_EQ(HQLNIR(save), 6);
    EXPECT_EQ(HQLNSA(save), 4);
    EXPECT_EQ(forms_string(save, menu_field_string::ACTION), "$P Save");
    EXPECT_EQ(FQUMFW(save), 0);
    EXPECT_TRUE(FQUMFA(save));
    EXPECT_TRUE(FQUMFV(save));
    EXPECT_EQ(FQUMFC(save), 0);
    EXPECT_EQ(forms_word(save, menu_field_word::VALUE), 7);

    // A command field has no state: its word stays as it was.
    FSTMFT(save, 1, 1);
    EXPECT_EQ(forms_word(save, menu_field_word::VALUE), 7);
    EXPECT_FALSE(FQUMFT(save));
    // The type is given with two trailing blanks and must still count as TOGGLE.
    const int32_t shaded = add("TOGGLE  ", "Shaded", "Shaded");
    // 3 has bit 0 set, so the toggle goes on.
    FSTMFT(shaded, 3, 0);
    EXPECT_TRUE(FQUMFT(shaded));
    // A toggle in state 1 opens no menu; a MENU field opens its own.
    EXPECT_EQ(FQUMFS(shaded), 0);
    const int32_t recent = add("MENU", "Recent", "Recent", menu_);
    EXPECT_EQ(FQUMFS(recent), menu_);
    // The word of this field is 7, not 0, yet no menu is reported: the type decides whether the
    // word names a menu.
    EXPECT_EQ(FQUMFS(save), 0);
    FSTMFC(save, 1);
    EXPECT_EQ(FQUMFC(save), 1);
}

TEST_F(MenuFields, FlagsReachTheWidgetOnlyWhenAskedTo) {
    const int32_t save = add("CALLBACK", "Save", "Save");
    const int32_t shaded = add("TOGGLE", "Shaded", "Shaded");
    const int32_t widget = item(save);
    const int32_t toggle_widget = item(shaded);
    ASSERT_NE(widget, 0);
    ASSERT_EQ(kandor::UIGTIN(widget, widget_property::SENSITIVE), 1);
    // With a last argument of 0 only the field changes. The widget stays sensitive, so the two
    // disagree until a call passes 1.
    FSTMFA(save, 0, 0);
    EXPECT_FALSE(FQUMFA(save));
    EXPECT_EQ(kandor::UIGTIN(widget, widget_property::SENSITIVE), 1);
    FSTMFA(save, 2, 1);  // bit 0 clear: greyed
    EXPECT_EQ(kandor::UIGTIN(widget, widget_property::SENSITIVE), 0);
    FSTMFA(save, 1, 1);
    EXPECT_EQ(kandor::UIGTIN(widget, widget_property::SENSITIVE), 1);
    FSTMFV(save, 0, 1);
    EXPECT_FALSE(FQUMFV(save));
    EXPECT_EQ(kandor::UIGTIN(widget, widget_property::MAPPED), 0);
    FSTMFT(shaded, 1, 1);
    EXPECT_EQ(kandor::UIGTIN(toggle_widget, widget_property::VALUE), 1);
    EXPECT_EQ(FSHMFI(menu_, toggle_widget, menu_field_word::WIDGET), shaded);
    EXPECT_EQ(FSHMFI(menu_, -5, menu_field_word::WIDGET), 0);

    // FDLMFI destroys the item and keeps the field, whose widget number returns to 0. FDLMFL
    // further down removes the field element itself.
    FDLMFI(save);
    EXPECT_EQ(FQUMFW(save), 0);
    EXPECT_TRUE(HQEXST(save));
    // Nothing to destroy the second time.
    FDLMFI(save);
    EXPECT_TRUE(HQEXST(save));
    FDLMFL(shaded);
    EXPECT_FALSE(HQEXST(shaded));
    EXPECT_EQ(FSHMFS(menu_, 6, "Shaded", menu_field_string::NAME), 0);
}

TEST_F(MenuFields, FieldsAreFoundByNameOrLabelIgnoringCaseAndOtherKindsAreSkipped) {
    // This element carries "SAVE" in string 1 and comes first under the menu. A look-up that did
    // not test the kind would return it in place of the field.
    int32_t other = 0;
    HCRTEL(FZMAIN(), 1, 1, other);
    HPUTS1(other, 1, "SAVE", 4);
    HINSEL(other, menu_, forms_tree::kLastChild);
    const int32_t save = add("CALLBACK", "Save", "Save all");
    const int32_t saved = add("CALLBACK", "Saved", "Saved lately");
    struct Case {
        std::string_view text;
        int32_t length;
        int32_t index;
        int32_t found;
    };
    // Index 1 compares names and 3 labels. A positive length needs the whole text, trailing blanks
    // aside: "save  " finds Save, "SAV" finds nothing. A negative length accepts a part, here the
    // end: "lately" with -6 finds "Saved lately".
    for (const Case& c : {Case{"SAVE", 4, 1, save}, Case{"save  ", 6, 1, save}, Case{"SAVED", 5, 1, saved},
                          Case{"SAV", 3, 1, 0}, Case{"SAVE ALL", 8, 3, save}, Case{"lately", -6, 3, saved},
                          Case{"ave", -3, 1, save}, Case{"Nothing", 7, 1, 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FSHMFS(menu_, c.length, c.text, c.index), c.found);
    }
}

}  // namespace
}  // namespace krv::testing
