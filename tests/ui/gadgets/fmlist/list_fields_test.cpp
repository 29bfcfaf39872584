// A list's fields and selection as the element holds them: the first field
// of a single choice, the modes of selection with their refusals, multiple
// choice, selections and texts from arrays, and clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_fixture.h"

namespace krv::testing {
namespace {

using Fields = std::vector<int32_t>;

// Each case gets a form of its own (F1, F2, F3), so no selection carries over. The fixture gives
// display "a" the return text "ra", which is why the plain single choice reads "ra", while the
// other two cases stay empty although two fields were added.
TEST_F(ListTest, TheFirstFieldOfASingleChoiceIsSelectedAtOnceUnlessZeroSelectionIsAllowed) {
    struct Case {
        ListSpec spec;
        Fields selected;
        std::string value;
    };
    int32_t n = 0;
    for (const Case& c : {Case{{}, {1}, "ra"}, Case{{.zero_selection = true}, {}, ""},
                          Case{{.type = kMultipleChoice}, {}, ""}}) {
        define(c.spec, "F" + std::to_string(++n));
        add({"a", "b"});
        EXPECT_EQ(list_selection(list_), c.selected) << c.spec.type << c.spec.zero_selection;
        EXPECT_EQ(value(), c.value);
        // Saved at once too, so that a CANCEL keeps it.
        EXPECT_EQ(forms_string(list_, gadget_string::SAVED_VALUE), c.value);
    }
}

// The table is a chain: a row starts from the selection the row before it left, so rows can't be
// reordered or dropped without changing the later ones. It starts at field 3, set just below. A
// refused row must leave the selection as it was, which is why "selected" repeats after a nonzero
// result.
TEST_F(ListTest, SelectionByNumberTextAndReturnTextWithItsRefusals) {
    define({});
    add({"a", "b ", "c", "d", "e"});
    int32_t result = -1;
    FSGLVL(list_, list_mode::BY_NUMBER, "3", "", result);
    ASSERT_EQ(result, 0);
    struct Case {
        int32_t mode;
        std::string text;
        int32_t result;
        int32_t selected;  // afterwards
    };
    const std::string long_text(257, 'x');
    // By number, "0" steps forward (3 to 4), "-1" steps back (4 to 3) and "-2" goes to the last
    // field (5). A second "0" then has no next field and is refused with 4, like the number 6, the
    // word "two" and "-3". By display text, "b" finds the field "b ", so trailing blanks don't
    // count but letter case does. By return text, "rd" finds field 4 and the bare display "d"
    // finds nothing.
    for (const Case& c : {Case{list_mode::BY_NUMBER, "0", 0, 4}, Case{list_mode::BY_NUMBER, "-1", 0, 3},
                          Case{list_mode::BY_NUMBER, "-2", 0, 5}, Case{list_mode::BY_NUMBER, "0", 4, 5},
                          Case{list_mode::BY_NUMBER, "6", 4, 5}, Case{list_mode::BY_NUMBER, "two", 4, 5},
                          Case{list_mode::BY_NUMBER, "-3", 4, 5}, Case{list_mode::BY_DISPLAY, "b", 0, 2},
                          Case{list_mode::BY_DISPLAY, "  ", 4, 2}, Case{list_mode::BY_DISPLAY, "B", 4, 2},
                          Case{list_mode::BY_RETURN, "rd", 0, 4}, Case{list_mode::BY_RETURN, "d", 4, 4},
                          Case{list_mode::BY_NUMBER, long_text, 3, 4}}) {
        FSGLVL(list_, c.mode, c.text, "", result);
        EXPECT_EQ(result, c.result) << c.mode << " '" << c.text << "'";
        EXPECT_EQ(list_selection(list_), Fields{c.selected}) << c.mode << " '" << c.text << "'";
    }
    // The last row was refused, so the value is still the return text of field 4.
    EXPECT_EQ(value(), "rd");
    // From the field before the first there is nowhere to go.
    FSGLVL(list_, list_mode::BY_NUMBER, "1", "", result);
    FSGLVL(list_, list_mode::BY_NUMBER, "-1", "", result);
    EXPECT_EQ(result, 4);
    // Only lists and selectors have fields.
    const int32_t button = add_gadget(form_, forms_kind::BUTTON, "B");
    FSGLVL(button, list_mode::BY_NUMBER, "1", "", result);
    EXPECT_EQ(result, 5);
    // Matching "b" against "b " must not trim the stored text.
    EXPECT_EQ(displays(), (std::vector<std::string>{"a", "b ", "c", "d", "e"}));
}

TEST_F(ListTest, AMultipleChoiceKeepsTheOrderOfSelectionAndCountsItInItsValue) {
    define({.type = kMultipleChoice});
    add({"a", "b", "c", "d"});
    // The second 3 changes nothing, neither adding an entry nor moving 3 to the end. The value is
    // the number of selected fields, not a return text.
    for (const int32_t f : {3, 1, 3, 4}) FSLLFD(list_, f);
    EXPECT_EQ(list_selection(list_), (Fields{3, 1, 4}));
    EXPECT_EQ(value(), "3");
    int32_t position = 0;
    int32_t count = 0;
    // The position is the place in the order of selection, not the field number: 4 was selected
    // third of three.
    EXPECT_TRUE(FZCHML(list_, 4, position, count));
    EXPECT_EQ(position, 3);
    EXPECT_EQ(count, 3);
    FUNLFD(list_, 1);
    // Field 2 isn't selected, so this must leave the selection and the count alone.
    FUNLFD(list_, 2);
    EXPECT_EQ(list_selection(list_), (Fields{3, 4}));
    EXPECT_EQ(value(), "2");
    // Numbers on a multiple choice are fields only, never moves.
    int32_t result = -1;
    FSGLVL(list_, list_mode::BY_NUMBER, "0", "", result);
    EXPECT_EQ(result, 4);
    // The saved selection lies behind the current one and survives its changes.
    ASSERT_NO_FATAL_FAILURE(show());
    // Showing saved {3, 4}. Selecting 2 and then clearing changes the current selection twice, and
    // the restore must still find both saved fields in their order.
    FSLLFD(list_, 2);
    FZCLLV(list_, kClearSelection);
    EXPECT_TRUE(list_selection(list_).empty());
    VFINRS(form_, kRestoreValues);
    EXPECT_EQ(list_selection(list_), (Fields{3, 4}));
}

TEST_F(ListTest, ASelectionFromNumbersIsCheckedWholeBeforeAnythingChanges) {
    define({.type = kMultipleChoice});
    add({"a", "b", "c"});
    FSLLFD(list_, 2);
    int32_t result = -1;
    // The 1 is a valid field, but the 0 after it is refused with 1, and field 2 must stay selected
    // instead of giving way to a half-applied list.
    FZSLVL(list_, numbers({1, 0}), result);
    EXPECT_EQ(result, 1);
    // Four numbers for three fields give 2. The repeated 1 isn't the reason, since {3, 1, 3} is
    // accepted below with its duplicate dropped.
    FZSLVL(list_, numbers({1, 2, 3, 1}), result);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(list_selection(list_), Fields{2});
    FZSLVL(list_, numbers({3, 1, 3}), result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(list_selection(list_), (Fields{3, 1}));
    EXPECT_EQ(value(), "2");
}

TEST_F(ListTest, TextsFromArraysReplaceFieldsOrTheirValuesAndSelectMatches) {
    define({});
    add({"a", "b"});
    int32_t result = -1;
    // Display texts replace the fields themselves: two fields become three, each new one returns
    // its display text, and field 1 ends up selected.
    FZSLAV(list_, texts({"x", "y", "z"}), kDisplayTexts, result);
    EXPECT_EQ(displays(), (std::vector<std::string>{"x", "y", "z"}));
    for (int32_t f = 1; f <= 3; ++f) EXPECT_EQ(list_return_text(list_, f), list_display_text(list_, f));
    EXPECT_EQ(list_selection(list_), Fields{1});
    // Two return texts don't match three fields, so the call gives 1 and field 1 keeps "x".
    FZSLAV(list_, texts({"1", "2"}), kReturnTexts, result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(list_return_text(list_, 1), "x");
    FZSGLV(list_, list_mode::BY_NUMBER, "2", "", result);
    FZSLAV(list_, texts({"1", "2", "3"}), kReturnTexts, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(value(), "2") << "the selected field's value follows its new return text";

    define({.type = kMultipleChoice}, "G");
    add({"p", "q", "r"});
    const int32_t wanted = texts({"rr", "q ", "rp", "s"});
    int32_t left = -1;
    // "rr" and "rp" match fields 3 and 1, and the selection comes out in field order, not in the
    // order asked. "q " is a display-like text and not the return text "rq", so it stays with "s".
    // The texts left over move to the front of the array and left counts them.
    FZCHMS(list_, wanted, kReturnTexts, left);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(list_selection(list_), (Fields{1, 3}));
    EXPECT_EQ(forms_string(wanted, 1), "q ");
    EXPECT_EQ(forms_string(wanted, 2), "s");
}

TEST_F(ListTest, ClearingTheSelectionOrTheWholeList) {
    define({.zero_selection = true});
    add({"a", "b"});
    FSLLFD(list_, 2);
    // This takes away the selection only, and both fields stay. The call with 1 further down
    // removes the fields too, leaving just the strings common to gadgets.
    FZCLLV(list_, kClearSelection);
    EXPECT_TRUE(list_selection(list_).empty());
    EXPECT_EQ(value(), "");
    EXPECT_EQ(list_field_count(list_), 2);
    FZCLLV(list_, 1);
    EXPECT_EQ(list_field_count(list_), 0);
    EXPECT_EQ(HQLNSA(list_), gadget_string::kCommonStrings);
    // The forms core's clear takes lists and text panes only.
    int32_t result = -1;
    VFLGCL(add_gadget(form_, forms_kind::BUTTON, "B"), 1, result);
    EXPECT_EQ(result, 5);
    VFLGCL(list_, 1, result);
    EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace krv::testing
