// Menus of a shown form through the routine layer: definition and the uses
// that fix a menu's type, fields named, placed and cleared, items built
// only when a menu opens, popups over gadgets and picks on their fields.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/macro_errors.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/gadget_events.h"

namespace krv::testing {
namespace {

// The form is still being defined when a test body starts, so menus and fields can be added. Tests
// that need widgets call show() once the definitions are done.
class Menus : public ShownFormsTest {
protected:
    void SetUp() override {
        ShownFormsTest::SetUp();
        FDFFRM("M", form_);
        ASSERT_NE(form_, 0);
        button_ = place(form_, forms_kind::BUTTON, "B", "Button");
        other_ = place(form_, forms_kind::BUTTON, "C", "Other");
        ASSERT_NE(other_, 0);
    }
    // The form is finished before it is displayed. A failed ASSERT here leaves only this helper,
    // so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void show() {
        int32_t result = -1;
        FFIFRM(form_, result);
        ASSERT_EQ(FCHFDS(form_, show_mode::kPlain, 0, 0), 0);
        ASSERT_EQ(FZSHOW(), 0);
    }
    // Meant for definitions that must succeed. Tests of refusals call FDFMNU themselves to look at
    // the error token.
    int32_t menu(std::string_view name, int32_t type) const {
        int32_t m = 0;
        int32_t result = -1;
        FDFMNU(form_, name, type, m, result);
        EXPECT_EQ(result, 0);
        return m;
    }
    // An empty label falls back to the name, so most items show their field's name. Pass a label
    // where the test must tell the two apart.
    static int32_t add(int32_t m, std::string_view name, std::string_view type, std::string_view action = "",
                       std::string_view label = "") {
        int32_t field = 0;
        int32_t result = -1;
        FAPMFL(m, name, label.empty() ? name : label, action, type, field, result);
        EXPECT_EQ(result, 0) << name;
        return field;
    }
    static std::string name_of(int32_t field) { return forms_string(field, menu_field_string::NAME); }
    // The error's message number, the error reported and gone.
    static int32_t message_of(int32_t token) {
        int32_t module = 0;
        int32_t message = 0;
        ZEKQER(token, module, message);
        // The module is checked too, or the same message number from another module would pass
        // unnoticed.
        EXPECT_EQ(module, 61);
        return message;
    }
    // Reads the child widgets and not the fields, so it tells what has been built so far. A
    // separator comes out as an empty text.
    static std::vector<std::string> labels(int32_t widget) {
        std::vector<std::string> out;
        for (const int32_t child : kandor::UI_get_children(widget)) {
            out.push_back(kandor::UI_get_char(child, kandor::property::kLabel));
        }
        return out;
    }
    int32_t form_ = 0;
    int32_t button_ = 0;
    int32_t other_ = 0;
};

// A menu's type can come from its definition or from its first use, and later uses must agree with
// it. The steps below build on one another: FILE refers to RECENT, which is then already taken
// when the form asks for it.
TEST_F(Menus, DefinitionReferencesAndTypes) {
    const int32_t file = menu("FILE", menu_type::MAIN);
    ASSERT_NE(file, 0);
    EXPECT_EQ(HQTYPE(file), forms_kind::MENU);
    EXPECT_EQ(HQLNIR(file), 7);
    EXPECT_EQ(HQLNSA(file), 4);
    // The dictionary word tells a defined menu from one that has only been referred to, where it
    // is 0.
    EXPECT_NE(forms_word(file, menu_word::DICTIONARY), 0);
    EXPECT_EQ(forms_string(file, menu_string::PICKED_LABEL), " ");

    int32_t m = 0;
    int32_t result = 0;
    struct Refusal {
        std::string_view what;
        std::string_view name;
        int32_t type;
        int32_t message;
    };
    // Menus and gadgets of a form share one set of names, so the button B blocks a menu called B.
    // Each refusal also has to hand back 0 as the menu.
    for (const Refusal& r : {Refusal{"defined twice", "FILE", menu_type::MAIN, 566},
                             Refusal{"a gadget's name", "B", menu_type::MAIN, 566},
                             // The definition is checked before the type.
                             Refusal{"defined again as a popup", "FILE", menu_type::POPUP, 566}}) {
        SCOPED_TRACE(r.what);
        FDFMNU(form_, r.name, r.type, m, result);
        EXPECT_EQ(m, 0);
        ASSERT_NE(result, 0);
        EXPECT_EQ(message_of(result), r.message);
    }
    // A reference is refused as well when it wants another type: FILE is a main menu and cannot be
    // referred to as a popup.
    FZCRMN(form_, "FILE", menu_type::POPUP, kReference, m, result);
    EXPECT_EQ(message_of(result), 676);

    // A pull-right made by reference before its definition, completed later.
    const int32_t recent_field = add(file, "Recent", "MENU", "RECENT");
    // The action text of a MENU field names the menu it opens. Adding the field makes that menu at
    // once, with type MAIN from its use as a pull-right.
    const int32_t recent = FQUMFS(recent_field);
    ASSERT_TRUE(is_menu(recent));
    EXPECT_EQ(forms_word(recent, menu_word::DICTIONARY), 0);
    EXPECT_EQ(forms_word(recent, menu_word::REFERRER), file);
    EXPECT_EQ(FQMTYP(recent), menu_type::MAIN);
    // Defining RECENT completes the existing element and does not make a second one, so the number
    // held by the field stays right.
    EXPECT_EQ(menu("RECENT", menu_type::NONE), recent);
    EXPECT_NE(forms_word(recent, menu_word::DICTIONARY), 0);

    // A pulldown serves one user; a popup serves any number.
    FZMREF(recent, form_, result);
    EXPECT_EQ(message_of(result), 675);
    // A menu cannot be its own user; this has its own message, apart from the one for a second
    // user.
    FZMREF(file, file, result);
    EXPECT_EQ(message_of(result), 674);
    const int32_t pop = menu("POP", menu_type::POPUP);
    FZMREF(pop, button_, result);
    EXPECT_EQ(result, 0);
    FZMREF(pop, other_, result);
    EXPECT_EQ(result, 0);
    // The refused menu must not be left on the button, so its popup word still reads 0.
    FSTPOP(button_, file, result);
    EXPECT_EQ(message_of(result), 676);
    EXPECT_EQ(FQCPOP(button_), 0);
}

// An empty name asks for a generated one, "**" and the menu's running count. The count belongs to
// the menu and not to the fields present, which is why clearing does not set it back.
TEST_F(Menus, FieldsAreNamedPlacedAndCleared) {
    const int32_t m = menu("EDIT", menu_type::MAIN);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) names.push_back(name_of(add(m, "", "CALLBACK", "", "x")));
    EXPECT_EQ(names, (std::vector<std::string>{"**1", "**2", "**3"}));
    // An empty reference clears the whole menu.
    EXPECT_TRUE(FCLMFL(m, "", menu_field_string::NAME));
    EXPECT_EQ(FQMFNO(m), 0);
    // The count goes on: a generated name is never given twice.
    EXPECT_EQ(name_of(add(m, "", "CALLBACK", "", "x")), "**4");

    add(m, "Save", "CALLBACK");
    add(m, "Quit", "CALLBACK");
    int32_t field = 0;
    int32_t result = 0;
    // The place is looked up before anything is made: with an unknown reference no field comes
    // back.
    FINMFL(m, "Copy", "Copy", "", "Nothing", "CALLBACK", kBefore, field, result);
    EXPECT_EQ(field, 0);
    EXPECT_EQ(message_of(result), 558);
    // "SAVE" clashes with "Save", since names are compared without regard to case.
    FAPMFL(m, "SAVE", "Save", "", "CALLBACK", field, result);
    EXPECT_EQ(message_of(result), 566);
    EXPECT_EQ(FQMFNO(m), 3);
    // From **4, Save, Quit, the first insert puts Copy before Quit and the second puts Open after
    // **4, giving **4, Open, Save, Copy, Quit.
    FINMFL(m, "Copy", "Copy", "", "Quit", "CALLBACK", kBefore, field, result);
    EXPECT_EQ(result, 0);
    FINMFL(m, "Open", "Open", "", "**4", "CALLBACK", kAfter, field, result);
    std::vector<std::string> order;
    for (const int32_t f : menu_fields_from(m, 0)) order.push_back(name_of(f));
    EXPECT_EQ(order, (std::vector<std::string>{"**4", "Open", "Save", "Copy", "Quit"}));

    // The count stops at its largest value: no name is made twice.
    HPUTI1(m, menu_word::NAME_COUNTER, std::numeric_limits<int32_t>::max());
    FAPMFL(m, "", "Last", "", "CALLBACK", field, result);
    EXPECT_EQ(field, 0);
    EXPECT_EQ(message_of(result), 566);
    // The refused field leaves both the count and the five fields as they were. Counting on from
    // the largest int32_t would overflow.
    EXPECT_EQ(forms_word(m, menu_word::NAME_COUNTER), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(FQMFNO(m), 5);

    // Clearing from a field takes it and every later one.
    EXPECT_FALSE(FCLMFL(m, "Paste", menu_field_string::NAME));
    // Save is third of five, so Save, Copy and Quit go and two fields stay. The reference is found
    // in lower case.
    EXPECT_TRUE(FCLMFL(m, "save", menu_field_string::NAME));
    EXPECT_EQ(FQMFNO(m), 2);
}

// Fields exist from the definition on, items only once their menu is opened. State set in between
// is kept in the field and handed to the item when it is built.
TEST_F(Menus, ItemsAreBuiltOnOpeningAndASeparatorGreysItsGroup) {
    const int32_t file = menu("FILE", menu_type::MAIN);
    const int32_t recent_field = add(file, "Recent", "MENU", "RECENT");
    add(file, "New", "CALLBACK");
    add(file, "S1", "SEPARATOR");
    add(file, "Open", "CALLBACK");
    const int32_t shaded = add(file, "Shaded", "TOGGLE");
    add(file, "S2", "SEPARATOR");
    add(file, "Quit", "CALLBACK");
    const int32_t recent = FQUMFS(recent_field);
    add(recent, "One", "CALLBACK");
    ASSERT_NO_FATAL_FAILURE(show());
    // The toggle is switched on while it has no widget. The value 1 read from its widget further
    // down shows that building carries the state over.
    ASSERT_TRUE(FSMFTS(file, "Shaded", menu_field_string::NAME, true));

    // A popup widget made by hand takes the place of the pulldown, so the test can build the menu
    // without opening it from a bar.
    const int32_t pulldown = kandor::UICRPP(forms_word(form_, 11), 0, "PD");
    EXPECT_EQ(FQUMFW(shaded), 0);
    FZBMNU(pulldown, file);
    EXPECT_EQ(forms_word(file, menu_word::BUILT), 1);
    EXPECT_EQ(labels(pulldown), (std::vector<std::string>{"Recent", "New", "", "Open", "Shaded", "", "Quit"}));
    EXPECT_EQ(kandor::UI_get_kind(FQUMFW(recent_field)), kandor::WidgetKind::pull_right);
    EXPECT_EQ(kandor::UIGTIN(FQUMFW(shaded), widget_property::VALUE), 1);
    // The pull-right's own items wait for it to open.
    EXPECT_EQ(FQUMFW(FSHMFS(recent, 3, "One", menu_field_string::NAME)), 0);
    // This event on the pull-right field builds the items of RECENT, which the build of FILE had
    // left out.
    EXPECT_EQ(FUSMNU(recent_field, 19), 0);
    EXPECT_EQ(labels(FQUMFW(recent_field)), (std::vector<std::string>{"One"}));

    // Switching off a separator reaches up to the next one: S1, Open and Shaded go grey, while S2
    // and Quit stay active.
    ASSERT_TRUE(FSMFAS(file, "S1", menu_field_string::NAME, false));
    std::vector<bool> active;
    for (const int32_t f : menu_fields_from(file, 0)) active.push_back(FQUMFA(f));
    EXPECT_EQ(active, (std::vector<bool>{true, true, false, false, false, true, true}));
    EXPECT_EQ(kandor::UIGTIN(FQUMFW(shaded), widget_property::SENSITIVE), 0);
    // No separator follows S2, so its group runs to the end of the menu and takes Quit with it.
    ASSERT_TRUE(FSMFAS(file, "S2", menu_field_string::NAME, false));
    bool quit_active = true;
    ASSERT_TRUE(FQMFAS(file, "Quit", menu_field_string::NAME, quit_active));
    EXPECT_FALSE(quit_active);
    EXPECT_FALSE(FSMFAS(file, "Nothing", menu_field_string::NAME, false));

    // Inserting destroys the items from the place on; they come back in order.
    int32_t field = 0;
    int32_t result = 0;
    FINMFL(file, "Close", "Close", "", "Quit", "CALLBACK", kBefore, field, result);
    // The insert clears the built mark. Without that the next build would take the items as
    // complete and Close would not appear.
    EXPECT_EQ(forms_word(file, menu_word::BUILT), 0);
    FZBMNU(pulldown, file);
    EXPECT_EQ(labels(pulldown),
              (std::vector<std::string>{"Recent", "New", "", "Open", "Shaded", "", "Close", "Quit"}));
}

// Two buttons share one popup menu. The form's popup base remembers the gadget it was last shown
// on, which decides both whether items are kept and which gadget a pick is noted for.
TEST_F(Menus, PopupsReuseTheirItemsOnTheSameGadgetAndNoteThePick) {
    // N starts at 0 because the actions add to it: Count adds 1 and Shade adds 10, so the total
    // tells which ran and how often.
    run("!!N = 0");
    const int32_t pop = menu("POP", menu_type::POPUP);
    const int32_t count = add(pop, "Count", "CALLBACK", "!!N = !!N + 1", "Count it");
    const int32_t shade = add(pop, "Shade", "TOGGLE", "!!N = !!N + 10");
    int32_t result = -1;
    FSTPOP(button_, pop, result);
    ASSERT_EQ(result, 0);
    FSTPOP(other_, pop, result);
    ASSERT_EQ(FQCPOP(other_), pop);
    ASSERT_NO_FATAL_FAILURE(show());

    FSHPOP(button_);
    const int32_t base = forms_word(form_, kFormPopupBaseWord);
    ASSERT_EQ(HQTYPE(base), forms_kind::POPUPBASE);
    const int32_t popup = forms_word(base, popup_base_word::WIDGET);
    EXPECT_EQ(kandor::UIGTIN(popup, widget_property::MAPPED), 1);
    const int32_t first_item = FQUMFW(count);
    ASSERT_NE(first_item, 0);
    // Widget numbers are given again once free: the count of widgets made
    // tells a rebuild.
    const int32_t made = kandor::kandor_created_count();
    // A second showing on the same gadget keeps the items: same widget number, and no widget made.
    FSHPOP(button_);
    EXPECT_EQ(FQUMFW(count), first_item);
    EXPECT_EQ(kandor::kandor_created_count(), made);
    // On another gadget the two items are built again, so the count rises by exactly 2. The popup
    // widget itself is used again.
    FSHPOP(other_);
    EXPECT_EQ(kandor::kandor_created_count(), made + 2);
    EXPECT_EQ(labels(popup), (std::vector<std::string>{"Count it", "Shade"}));
    EXPECT_EQ(forms_word(base, popup_base_word::ELEMENT), other_);

    EXPECT_EQ(FUSMNU(count, 4), 0);
    EXPECT_EQ(number("N"), 1.0);
    // The pick is noted on the gadget the popup was last shown on. The button has the same menu
    // but reports no pick.
    EXPECT_EQ(FQPPOP(other_), "Count it");
    EXPECT_EQ(forms_string(pop, menu_string::PICKED_NAME), "Count");
    EXPECT_EQ(forms_word(pop, menu_word::PICKED_ON), other_);
    EXPECT_EQ(FQPPOP(button_), "");

    // Picking the toggle runs its action both when it goes on and when it goes off: 1 from Count,
    // then 10 and 10, make 21.
    EXPECT_EQ(FUSMNU(shade, 4), 0);
    EXPECT_TRUE(FQUMFT(shade));
    EXPECT_EQ(FUSMNU(shade, 5), 0);
    EXPECT_FALSE(FQUMFT(shade));
    EXPECT_EQ(number("N"), 21.0);

    // A gadget killed after the popup showed on it is no longer named.
    FZDLEL(other_);
    EXPECT_EQ(FUSMNU(count, 4), 0);
    EXPECT_EQ(forms_word(pop, menu_word::PICKED_ON), 0);
}

// The popup belongs to the form itself here, which goes through the same calls as a popup on a
// gadget.
TEST_F(Menus, ClearingAShownPopupEmptiesItsWidget) {
    const int32_t pop = menu("POP", menu_type::POPUP);
    add(pop, "A", "CALLBACK");
    add(pop, "B", "CALLBACK");
    int32_t result = -1;
    FSTPOP(form_, pop, result);
    ASSERT_NO_FATAL_FAILURE(show());
    FSHPOP(form_);
    const int32_t popup = forms_word(forms_word(form_, kFormPopupBaseWord), popup_base_word::WIDGET);
    EXPECT_EQ(labels(popup).size(), 2U);
    // FQMUSR reports the widget the menu's items are in; it must be the one the form's popup base
    // holds.
    int32_t user = 0;
    int32_t widget = 0;
    FQMUSR(pop, user, widget);
    EXPECT_EQ(widget, popup);
    // Clearing destroys the items but keeps the popup widget, which the later showing fills again.
    EXPECT_TRUE(FCLMFL(pop, "", menu_field_string::NAME));
    EXPECT_TRUE(labels(popup).empty());
    add(pop, "C", "CALLBACK");
    // This is the same form as before, so kept items would be used again if clearing had left the
    // menu marked as built.
    FSHPOP(form_);
    EXPECT_EQ(labels(popup), (std::vector<std::string>{"C"}));
}

}  // namespace
}  // namespace krv::testing
