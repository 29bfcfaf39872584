// A form's menu bar through the routine layer: entries checked and sized,
// pulldowns built with the form and again in order after an insertion, the
// standard help menu, the window list, and entries that open nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "language/macro/macro_errors.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fmmenu/menu_bar.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menus.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

class MenuBar : public ShownFormsTest {
protected:
    // The form is left open for definition, so tests can add bar entries before show finishes it.
    // The button gives the form something besides its bar.
    void SetUp() override {
        ShownFormsTest::SetUp();
        FDFFRM("M", form_);
        ASSERT_NE(form_, 0);
        FSFTTL(form_, "Main");
        bar_ = FDFGAD(form_, "BAR", forms_kind::BAR);
        ASSERT_NE(bar_, 0);
        place(form_, forms_kind::BUTTON, "B", "Button");
    }
    void show(int32_t form) {
        int32_t result = -1;
        FFIFRM(form, result);
        ASSERT_EQ(FCHFDS(form, show_mode::kPlain, 0, 0), 0);
        ASSERT_EQ(FZSHOW(), 0);
    }
    // Returns 0 when the entry is taken, otherwise an error token for message_of. Without a word
    // the entry goes to the end, and position matters only for words such as kBefore.
    int32_t entry(std::string_view label, std::string_view menu, std::string_view word = kAppend,
                  std::string_view position = "") const {
        int32_t result = -1;
        FINBMF(bar_, label, menu, word, position, result);
        return result;
    }
    static int32_t message_of(int32_t token) {
        int32_t module = 0;
        int32_t message = 0;
        ZEKQER(token, module, message);
        return message;
    }
    // Labels come in the order of the children, which lets the tests check the order of entries.
    static std::vector<std::string> labels(int32_t widget) {
        std::vector<std::string> out;
        for (const int32_t child : kandor::UI_get_children(widget)) {
            out.push_back(kandor::UI_get_char(child, kandor::property::kLabel));
        }
        return out;
    }
    int32_t form_ = 0;
    int32_t bar_ = 0;
};

TEST_F(MenuBar, EntriesAreCheckedSizedAndBuiltWithTheForm) {
    EXPECT_EQ(HQLNIR(bar_), 15);
    EXPECT_EQ(HQLNSA(bar_), 6);
    EXPECT_EQ(dictionary_size(forms_word(bar_, gadget_word::DICTIONARY)), 0);
    // The form already has a menu height before it is shown or has any entries.
    EXPECT_GT(HGETRF(form_, form_word::MENU_HEIGHT), 0.0F);
    ASSERT_EQ(entry("File", "FILE"), 0);
    ASSERT_EQ(entry("Edit", "EDIT"), 0);
    // The label and the menu are checked separately: a repeated label gives 678 even with a new
    // menu, a menu already in use gives 566, and an unknown place to insert before gives 558.
    const int32_t twice = entry("File", "OTHER");
    EXPECT_EQ(message_of(twice), 678);
    EXPECT_EQ(message_of(entry("Again", "FILE")), 566);
    EXPECT_EQ(message_of(entry("View", "VIEW", kBefore, "NOTHING")), 558);
    int32_t menus = 0;
    int32_t characters = 0;
    FQBSIZ(bar_, menus, characters);
    // The three refused entries leave no trace: two menus, and 4 + 4 characters for "File" and
    // "Edit".
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(characters, 8);

    // A pulldown serves one entry only.
    const int32_t file = FQUMFS(FSHMFS(bar_, 4, "FILE", menu_field_string::NAME));
    ASSERT_TRUE(is_menu(file));
    EXPECT_EQ(FQMTYP(file), menu_type::MAIN);
    int32_t field = 0;
    int32_t result = 0;
    const int32_t edit = FQUMFS(FSHMFS(bar_, 4, "EDIT", menu_field_string::NAME));
    // The field is accepted, but FILE already belongs to the bar's entry, so the new field has no
    // menu to open.
    FAPMFL(edit, "", "File again", "FILE", "MENU", field, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(FQUMFS(field), 0);
    FAPMFL(file, "New", "New", "", "CALLBACK", field, result);

    ASSERT_NO_FATAL_FAILURE(show(form_));
    const int32_t widget = forms_word(bar_, gadget_word::WIDGET);
    ASSERT_EQ(kandor::UI_get_kind(widget), kandor::WidgetKind::menu_bar);
    EXPECT_EQ(labels(widget), (std::vector<std::string>{"File", "Edit"}));
    const int32_t file_entry = FSHMFS(bar_, 4, "FILE", menu_field_string::NAME);
    // Showing the form builds the pulldowns empty. FUSMNU fills one when it opens, so "New"
    // appears only after that call.
    EXPECT_TRUE(labels(FQUMFW(file_entry)).empty());
    EXPECT_EQ(FUSMNU(file_entry, 18), 0);
    EXPECT_EQ(labels(FQUMFW(file_entry)), (std::vector<std::string>{"New"}));
    // Drawn, a closed pulldown shows only its title; an open one its column
    // of entries below the bar's row.
    const int32_t pulldown = FQUMFW(file_entry);
    const kandor::WidgetRect cell = kandor::UI_get_rect(pulldown);
    // Counts black pixels in a strip 24 pixels wide within one menu row, leaving out the row's
    // first and last pixel lines so that borders there don't count.
    const auto inked_row = [&](const gdi::Raster& picture, int32_t top) {
        int32_t dark = 0;
        for (int32_t y = top + 1; y < top + kandor::kMenuRowHeight - 1; ++y) {
            for (int32_t x = cell.x + 16; x < cell.x + 40; ++x) dark += picture.pixel(x, y) == 0 ? 1 : 0;
        }
        return dark;
    };
    // The closed picture is the baseline for the same strip, and the open one must have more than
    // 10 further dark pixels to count as showing text.
    const int32_t closed = inked_row(drawn(form_), kandor::kMenuRowHeight);
    kandor::UI_set_int(pulldown, kandor::kMenuOpen, 1);
    EXPECT_GT(inked_row(drawn(form_), kandor::kMenuRowHeight), closed + 10) << "New";
    kandor::UI_set_int(pulldown, kandor::kMenuOpen, 0);

    // Inserting before the first entry of a shown bar rebuilds every pulldown
    // in the new order, their menus' items forgotten.
    ASSERT_EQ(entry("Tools", "TOOLS", kBefore, "FILE"), 0);
    EXPECT_EQ(labels(widget), (std::vector<std::string>{"Tools", "File", "Edit"}));
    EXPECT_EQ(forms_word(file, menu_word::BUILT), 0);
    // The widget is asked for again, because the rebuild made new pulldowns and the handle in
    // pulldown dates from before it. The entry's own handle still finds its place after the
    // insertion.
    EXPECT_TRUE(labels(FQUMFW(file_entry)).empty());
    EXPECT_EQ(FUSMNU(file_entry, 18), 0);
    EXPECT_EQ(labels(FQUMFW(file_entry)), (std::vector<std::string>{"New"}));

    // Clearing from an entry drops it and the later ones, freeing their menus.
    EXPECT_TRUE(FCLBMF(bar_, "File"));
    EXPECT_EQ(labels(widget), (std::vector<std::string>{"Tools"}));
    EXPECT_EQ(forms_word(file, menu_word::REFERRER), 0);
    EXPECT_FALSE(FCLBMF(bar_, "Nothing"));
}

TEST_F(MenuBar, TheHelpEntryTheWindowListAndAnEntryWithoutAMenu) {
    // No fields are added to this menu, so the four labels seen when it opens are supplied for it.
    ASSERT_EQ(entry("Help", "HELP"), 0);
    ASSERT_EQ(entry("Window", "WINDOW"), 0);
    ASSERT_NO_FATAL_FAILURE(show(form_));
    const int32_t help = FSHMFS(bar_, 4, "HELP", menu_field_string::NAME);
    EXPECT_EQ(FUSMNU(help, 18), 0);
    EXPECT_EQ(labels(FQUMFW(help)), (std::vector<std::string>{"Contents", "Index", "Search", "About"}));

    // The child has a title but isn't displayed yet, so the first opening lists only "Main". The
    // list is made anew at each opening, and the child appears in the second one once it is shown.
    const int32_t child = make_form("CHILD");
    FSFTTL(child, "The child");
    const int32_t window = FSHMFS(bar_, 6, "WINDOW", menu_field_string::NAME);
    EXPECT_EQ(FUSMNU(window, 18), 0);
    // Forms appear by title and not by name: "Main" stands for the form M.
    EXPECT_EQ(labels(FQUMFW(window)), (std::vector<std::string>{"", "Main"}));
    ASSERT_EQ(FCHFDS(child, show_mode::kPlain, 0, 0), 0);
    ASSERT_EQ(FZSHOW(), 0);
    EXPECT_EQ(FUSMNU(window, 18), 0);
    EXPECT_EQ(labels(FQUMFW(window)), (std::vector<std::string>{"", "Main", "The child"}));
    // A window field names its form by handle.
    const int32_t list = FQUMFS(window);
    // The child was displayed last and is the last field. Its action is the form's handle written
    // as decimal digits, and choosing it must succeed.
    const int32_t last = menu_fields_from(list, 0).back();
    EXPECT_EQ(forms_string(last, menu_field_string::ACTION), std::to_string(child));
    EXPECT_EQ(FUSMNU(last, 4), 0);

    // An entry whose menu could not be made stays, and opening it says so.
    const int32_t pop = [&] {
        int32_t m = 0;
        int32_t result = 0;
        // POP is made beforehand as a popup, so the name is taken by a menu of another type when
        // the bar entry asks for it.
        FDFMNU(form_, "POP", menu_type::POPUP, m, result);
        return m;
    }();
    ASSERT_NE(pop, 0);
    // The bar is already shown, so adding the entry must create widgets at once, even with no menu
    // behind it. The rising count shows that it did.
    const int32_t before = kandor::kandor_created_count();
    ASSERT_EQ(entry("Pop", "POP"), 0);
    const int32_t dead = FSHMFS(bar_, 3, "POP", menu_field_string::NAME);
    ASSERT_NE(dead, 0);
    EXPECT_GT(kandor::kandor_created_count(), before);
    EXPECT_EQ(message_of(FUSMNU(dead, 18)), 563);
}

}  // namespace
}  // namespace krv::testing
