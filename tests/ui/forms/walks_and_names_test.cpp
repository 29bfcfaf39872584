// Walks over gadgets and forms, lookups by name and the toolkit names.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/forms_fixture.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_walks.h"

namespace krv::testing {
namespace {

// Every test starts from the base fixture's store and builds its own forms in it, so the expected
// lists hold just the element numbers the test itself was given.
class FormsWalks : public FormsStoreTest {
protected:
    // Collects one whole walk in visiting order. FZNXGD takes current as both cursor and result: 0
    // starts the walk, the gadget last handed out continues it, and 0 coming back ends it. The
    // loop therefore tests current and not k, which is the kind of the gadget just found and must
    // agree with its element type.
    static std::vector<int32_t> gadgets(int32_t form, int32_t kind) {
        std::vector<int32_t> found;
        int32_t current = 0;
        for (int32_t k = FZNXGD(form, kind, current); current != 0; k = FZNXGD(form, kind, current)) {
            EXPECT_EQ(k, HQTYPE(current));
            found.push_back(current);
        }
        return found;
    }
    // Puts the forms in the shown-forms table's slots (0: an empty slot).
    static void show(const std::vector<int32_t>& slots) {
        const int32_t table = forms_record().shown_forms;
        // The length is set before the slots are written, so entries of an earlier, longer table
        // cannot stay behind. The table counts from 1: slots[0] goes to word 1.
        HLENIR(table, narrow<int32_t>(slots.size()));
        for (std::size_t i = 0; i < slots.size(); ++i) HPUTI1(table, narrow<int32_t>(i) + 1, slots[i]);
    }
};

// The kind argument has three forms. A positive kind filters, 0 asks for gadgets of whatever kind,
// and -1 picks just the 3D view out of the gadgets made here. Toggles owned by a group show up
// when toggles are asked for, while a walk with 0 reports the group and passes over its buttons.
TEST_F(FormsWalks, GadgetWalkEntersOldStyleRadioGroupsOnlyForToggles) {
    const int32_t form = define_form("F");
    const int32_t group = add_gadget(form, forms_kind::RADIO, "G");
    const int32_t a = add_gadget(form, forms_kind::TOGGLE, "A", group);
    const int32_t b = add_gadget(form, forms_kind::TOGGLE, "B", group);
    const int32_t c = add_gadget(form, forms_kind::TOGGLE, "C", group);
    const int32_t lock = add_gadget(form, forms_kind::TOGGLE, "Lock");
    const int32_t view = add_gadget(form, forms_kind::G3D, "View");
    const int32_t empty = add_gadget(form, forms_kind::RADIO, "E");
    const int32_t ok = add_gadget(form, forms_kind::BUTTON, "OK");

    EXPECT_EQ(gadgets(form, forms_kind::TOGGLE), (std::vector<int32_t>{a, b, c, lock}));
    EXPECT_EQ(gadgets(form, 0), (std::vector<int32_t>{group, lock, view, empty, ok}))
        << "the user data and the dictionary are no gadgets; the group's buttons are not visited";
    EXPECT_EQ(gadgets(form, -1), (std::vector<int32_t>{view}));
    EXPECT_EQ(gadgets(form, forms_kind::RADIO), (std::vector<int32_t>{group, empty}));
    EXPECT_TRUE(gadgets(define_form("BARE"), 0).empty());
}

// Read backwards, the expected list is B, C, AB. That is neither the order of definition (B, AB,
// C) nor the alphabetical one (AB, B, C), so the walk follows the places the names have in the
// table of forms, and code that uses it must not count on creation order.
TEST_F(FormsWalks, FormWalksGoFromTheLastEntryToTheFirst) {
    const int32_t b = define_form("B");
    const int32_t ab = define_form("AB");
    const int32_t c = define_form("C");
    std::vector<int32_t> defined;
    int32_t index = 0;
    bool flag = false;
    int32_t form = -1;
    for (FZNXFM(index, flag, form); flag; FZNXFM(index, flag, form)) defined.push_back(form);
    EXPECT_EQ(defined, (std::vector<int32_t>{ab, c, b}));
    // The call that ends the walk also sets the form to 0, so no caller keeps the last form by
    // mistake.
    EXPECT_EQ(form, 0);

    show({b, 0, c});
    // The index is not set back between the two walks: the second relies on the finished first one
    // leaving it at a value that starts a new walk. The 0 in slot 2 is passed over and does not
    // end the walk, so b in slot 1 is still reached.
    std::vector<int32_t> shown;
    for (FZNXSF(index, flag, form); flag; FZNXSF(index, flag, form)) shown.push_back(form);
    EXPECT_EQ(shown, (std::vector<int32_t>{c, b}));
}

TEST_F(FormsWalks, MemberWalksOverAllFormsAndTheFormsOnScreen) {
    const int32_t one = define_form("ONE");
    const int32_t two = define_form("TWO");
    const int32_t three = define_form("THREE");
    const int32_t v1 = add_gadget(one, forms_kind::G2D, "V");
    const int32_t v3 = add_gadget(three, forms_kind::G2D, "V");
    add_gadget(two, forms_kind::BUTTON, "B");

    // Drives either member walk through an adapter that binds the kind. The flag ends the loop,
    // and member, index and form must start at 0 and be handed back untouched, as the walk keeps
    // its place in them.
    const auto walk = [](auto step) {
        std::vector<int32_t> members;
        bool flag = false;
        int32_t member = 0;
        int32_t index = 0;
        int32_t form = 0;
        for (step(flag, member, index, form); flag; step(flag, member, index, form)) members.push_back(member);
        return members;
    };
    EXPECT_EQ(walk([](bool& f, int32_t& m, int32_t& i, int32_t& fm) { FZNXVW(forms_kind::G2D, f, m, i, fm); }),
              (std::vector<int32_t>{v3, v1}));
    // Kind 0 gives 3 gadgets and 3 user data members, 6 in all. This differs from FZNXGD, whose
    // walk with kind 0 leaves the user data out.
    EXPECT_EQ(walk([](bool& f, int32_t& m, int32_t& i, int32_t& fm) { FZNXVW(0, f, m, i, fm); }).size(), 6U)
        << "a gadget of each form and each form's user data";
    // Views exist in two forms by now, but none of those forms is in the shown-forms table, and
    // FQUDGV goes by that table.
    EXPECT_FALSE(FQUDGV());
    show({two, one});
    // v3 belongs to THREE, which is not shown, and TWO is shown but has no 2D view, so v1 alone
    // remains.
    EXPECT_EQ(walk([](bool& f, int32_t& m, int32_t& i, int32_t& fm) { FZNXDV(forms_kind::G2D, f, m, i, fm); }),
              (std::vector<int32_t>{v1}));
    EXPECT_TRUE(FQUDGV());
}

// INFRAME is a text, a kind that is not left out as such; it is missing from the result because
// its last argument makes the frame its owner. The frame, the bar and the old-style group drop out
// by their kind.
TEST_F(FormsWalks, TheDirectGadgetsOfAFormLeaveOutFramesBarsAndOldStyleGroups) {
    const int32_t form = define_form("F");
    const int32_t frame = add_gadget(form, forms_kind::FRAME, "FR");
    add_gadget(form, forms_kind::BAR, "BAR");
    add_gadget(form, forms_kind::RADIO, "G");
    const int32_t ok = add_gadget(form, forms_kind::BUTTON, "OK");
    add_gadget(form, forms_kind::TEXT, "INFRAME", 0, frame);
    const int32_t list = add_gadget(form, forms_kind::LIST, "L");
    int32_t found = 0;
    FCRTMP(0, 0, found);
    FZQDBG(form, found);
    // The result is an element whose length is the number of gadgets found. An empty one is not
    // read, so the comparison below reports the mismatch.
    std::vector<int32_t> words(static_cast<std::size_t>(HQLNIR(found)));
    if (!words.empty()) HGETIA(found, 1, words, narrow<int32_t>(words.size()));
    EXPECT_EQ(words, (std::vector<int32_t>{ok, list}));
}

TEST_F(FormsWalks, GadgetsAndMenusAreLookedUpByTheirDictionaryType) {
    const int32_t form = define_form("F");
    const int32_t ok = add_gadget(form, forms_kind::BUTTON, "OK");
    int32_t menu = 0;
    // The menu is built by hand: an element in the forms store, given the menu kind and then
    // entered in the form's dictionary under a name. The lookups judge by the entry's type in the
    // dictionary.
    HCRTEL(FZMAIN(), 16, 7, menu);
    HTYPEL(menu, forms_kind::MENU);
    enter(form, "FILE", dictionary_entry::MENU, menu);

    EXPECT_EQ(VFGNAM(form, "OK"), ok);
    EXPECT_EQ(VFGNAM(form, "ok"), ok);
    EXPECT_EQ(VFGNAM(form, "FILE"), 0) << "a menu is no gadget";
    EXPECT_EQ(VFGNAM(form, "NONE"), 0);
    // A lookup by name does reach the user data, although the gadget walk never reports it.
    EXPECT_NE(VFGNAM(form, "USERDATA"), 0);
    bool found = false;
    int32_t handle = 0;
    FSHMNU(form, "FILE", found, handle);
    EXPECT_TRUE(found);
    EXPECT_EQ(handle, menu);
    // The name exists, but as a gadget, so the menu lookup must answer not found. FSHNAM below has
    // no such filter: it returns the entry whatever it is and hands out its type.
    FSHMNU(form, "OK", found, handle);
    EXPECT_FALSE(found);
    FSHGAD(form, "OK", found, handle);
    EXPECT_TRUE(found);
    EXPECT_EQ(handle, ok);
    int32_t index = 0;
    int32_t type = 0;
    FSHNAM(form, "FILE", found, index, type);
    EXPECT_TRUE(found);
    EXPECT_EQ(type, dictionary_entry::MENU);
    // The index is a position in the dictionary, which the form keeps in its word 1; reading the
    // name back at that position proves it.
    EXPECT_EQ(string_of(HGETI1(form, 1), index), "FILE");
    FSHNAM(ok, "FILE", found, index, type);
    EXPECT_FALSE(found) << "a gadget without a dictionary has no names";
}

// Names found through one look-up of the dictionary are those its routines
// find: gadgets and menus, case folded, absent names, a gadget's name asked
// as a menu, the form's own members, and a dictionary word that names no
// dictionary.
TEST_F(FormsWalks, NamesFoundInPlaceAreTheRoutinesOnes) {
    const int32_t form = define_form("F");
    std::vector<std::string> names;
    // The numbers step by 37 modulo 1000, which gives Gad0, G37, Gad74, G111 and, after the wrap
    // at i = 28, Gad36. As 37 and 1000 share no factor, the 60 numbers differ, so no name is
    // entered twice, and they arrive unsorted.
    for (int i = 0; i < 60; ++i) {
        const std::string name = (i % 2 == 0 ? "Gad" : "G") + std::to_string((i * 37) % 1000);
        add_gadget(form, forms_kind::BUTTON, name);
        names.push_back(name);
    }
    for (const char* name : {"FILE", "EDIT"}) {
        int32_t menu = 0;
        HCRTEL(FZMAIN(), 16, 7, menu);
        HTYPEL(menu, forms_kind::MENU);
        enter(form, name, dictionary_entry::MENU, menu);
        names.emplace_back(name);
    }
    for (const char* extra : {"file", "gad0", "GAD74", "NOSUCH", "", "A", "G9999999999"}) names.emplace_back(extra);
    // And every name the dictionary holds, the form's own members among them.
    const int32_t dictionary = HGETI1(form, 1);
    for (int32_t p = 1; p <= HQLNSA(dictionary); ++p) names.push_back(string_of(dictionary, p));
    // Runs every name through the four lookups in one mode and writes all their outputs into one
    // text per name. The outputs start at -1 or false for each name, so one that a routine leaves
    // alone looks the same in both modes. The error count is zeroed once and then runs on, so an
    // extra error in one mode shows in that name's text and in those after it.
    const auto lookups = [&](bool in_place) {
        fm_set_dictionary_views(in_place);
        store_errors() = 0;
        std::vector<std::string> seen;
        for (const std::string& name : names) {
            bool gadget_found = false;
            bool menu_found = false;
            int32_t gadget = -1;
            int32_t menu = -1;
            bool found = false;
            int32_t index = -1;
            int32_t type = -1;
            FSHGAD(form, name, gadget_found, gadget);
            FSHMNU(form, name, menu_found, menu);
            // The entry, or where an absent name would be entered.
            FSHNAM(form, name, found, index, type);
            seen.push_back(name + ":" + std::to_string(VFGNAM(form, name)) + "," + std::to_string(gadget_found) +
                           std::to_string(gadget) + "," + std::to_string(menu_found) + std::to_string(menu) + "," +
                           std::to_string(found) + std::to_string(index) + "," + std::to_string(type) + "," +
                           std::to_string(store_errors()));
        }
        // The mode is a global switch, so it is set back to true whichever mode was run.
        fm_set_dictionary_views(true);
        return seen;
    };
    const std::vector<std::string> whole = lookups(true);
    EXPECT_EQ(whole, lookups(false));
    // A form whose dictionary word names an element of another kind has no names.
    HPUTI1(form, 1, HGETI1(dictionary, 2));
    // Both modes must agree on the broken form too, down to the number of store errors, which is
    // part of each text.
    const std::vector<std::string> none = lookups(true);
    EXPECT_NE(none, whole);
    EXPECT_EQ(none, lookups(false));
    // The form gets its own dictionary back, and errors provoked by the wrong word are cleared, so
    // neither outlasts the test.
    HPUTI1(form, 1, dictionary);
    store_errors() = 0;
}

TEST_F(FormsWalks, FormQualifiedGadgetNames) {
    const int32_t form = define_form("MAIN");
    const int32_t ok = add_gadget(form, forms_kind::BUTTON, "OK");
    struct Case {
        std::string_view form_name;
        std::string_view gadget_name;
        int32_t form;
        int32_t gadget;
        int32_t status;
    };
    // Trailing blanks do not count in either name. When the form is known and the gadget is not,
    // the form is still returned; when the form is unknown, both results are 0. A blank form name
    // fails here because no current form has been pushed yet.
    const Case cases[] = {
        {"MAIN", "OK", form, ok, 0},
        {"MAIN  ", "OK  ", form, ok, 0},
        {"MAIN", "NONE", form, 0, kNoSuchGadget},
        {"MAIN", "", form, 0, kNoSuchGadget},
        {"NONE", "OK", 0, 0, kNoSuchForm},
        {"", "OK", 0, 0, kNoSuchForm},
    };
    for (const Case& c : cases) {
        int32_t found_form = -1;
        int32_t gadget = -1;
        int32_t status = -1;
        FQUFGI(c.form_name, c.gadget_name, found_form, gadget, status);
        EXPECT_EQ(status, c.status) << c.form_name << "." << c.gadget_name;
        EXPECT_EQ(found_form, c.form) << c.form_name << "." << c.gadget_name;
        EXPECT_EQ(gadget, c.gadget) << c.form_name << "." << c.gadget_name;
    }
    // A blank form name is the current form of the forms context stack.
    FZSPUS(forms_record().context_stack, std::array<int32_t, 3>{3, form, 0});
    int32_t found_form = 0;
    int32_t gadget = 0;
    int32_t status = -1;
    // The same arguments as in the last case now succeed: the pushed triple {3, form, 0} carries
    // the form as its second word.
    FQUFGI("", "OK", found_form, gadget, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(found_form, form);
    EXPECT_EQ(gadget, ok);
}

// The buffer is filled with question marks first, so the check proves that FZMKNM itself writes
// blanks behind the name. When the name fills the whole buffer, the search starts at its end,
// finds nothing and passes.
std::string name_of(int32_t element, std::size_t capacity = 40) {
    std::string text(capacity, '?');
    const int32_t length = FZMKNM(element, text);
    EXPECT_EQ(text.find_first_not_of(' ', static_cast<std::size_t>(length)), std::string::npos) << "blank-padded";
    return text.substr(0, static_cast<std::size_t>(length));
}

TEST_F(FormsWalks, ToolkitNamesJoinTheFormTheOwnerAndTheElement) {
    const int32_t form = define_form("MAIN");
    const int32_t ok = add_gadget(form, forms_kind::BUTTON, "OK");
    const int32_t group = add_gadget(form, forms_kind::RADIO, "G");
    const int32_t radio = add_gadget(form, forms_kind::TOGGLE, "A", group);
    const int32_t slider = add_gadget(form, forms_kind::SLIDER, "S", group);
    const int32_t item = add_gadget(form, forms_kind::CYCLEITEM, "I", group);
    const int32_t other = add_gadget(form, forms_kind::BUTTON, "X", group);
    HPUTI1(slider, 16, 1);
    HPUTI1(item, 3, 42);
    EXPECT_EQ(name_of(form), "!!MAIN");
    EXPECT_EQ(name_of(ok), "!!MAIN.OK");
    EXPECT_EQ(name_of(radio), "!!MAIN.G.A");
    EXPECT_EQ(name_of(slider), "!!MAIN.G.h-slider");
    HPUTI1(slider, 16, 2);
    EXPECT_EQ(name_of(slider), "!!MAIN.G.v-slider");
    EXPECT_EQ(name_of(item), "!!MAIN.G.42");
    EXPECT_EQ(name_of(other), "!!MAIN.G." + std::to_string(other));
    EXPECT_EQ(name_of(-1), "!!Explorer");
    EXPECT_EQ(name_of(0), "");
    // The full name !!MAIN.G.A has 10 characters, of which the first 7 fit; the returned length is
    // that of the cut text.
    EXPECT_EQ(name_of(radio, 7), "!!MAIN.") << "cut to the capacity";
}

// Kinds 1 to 100 have an entry, and an entry without a name of its own reads unused, as for 17 and
// 100. Numbers outside that range, such as 0, 101 and -3, give unknown and never index the table.
TEST_F(FormsWalks, KindNamesComeFromTheTableOfAHundred) {
    struct Case {
        int32_t kind;
        std::string_view name;
    };
    const Case cases[] = {{1, "FORM"},      {17, "unused"},    {0, "unknown"},    {101, "unknown"},
                          {-3, "unknown"},  {67, "HEADINGS"},  {100, "unused"},   {15, "RADIO"}};
    for (const Case& c : cases) {
        std::array<char, 24> text{};
        const int32_t length = FZERRN(c.kind, text);
        EXPECT_EQ(std::string_view(text.data(), static_cast<std::size_t>(length)), c.name) << c.kind;
    }
    // The table's entry has a fixed width, whereas FZERRN returns the length of the name alone,
    // such as 4 for FORM.
    EXPECT_EQ(forms_kind_name(5).size(), kFormsKindNameLength);
}

}  // namespace
}  // namespace krv::testing
