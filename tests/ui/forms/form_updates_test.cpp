// Built forms kept up to date: the queue of gadgets waiting for a refresh,
// values saved and restored around a show, widgets refreshed by kind, and
// greying while commands run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_layout_fixture.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmutils/forms_lookups.h"

namespace krv::testing {
namespace {

// Toolkit integer that a refresh pass sets to 0 while it works and puts back afterwards. The tests
// set it to 1 first, so a pass that fails to restore it is caught.
constexpr int32_t kRedrawSetting = 115;

class FormUpdates : public FormsLayoutTest {
protected:
    void TearDown() override {
        // Called before the base TearDown, which ends the workstation and then the store, so both
        // are still up here.
        FDFPLG();
        FormsLayoutTest::TearDown();
    }
    // A form with the gadgets, each placed and tagged, shown.
    static int32_t shown_form(std::string_view name, const std::vector<std::pair<int32_t, std::string>>& gadgets) {
        int32_t form = 0;
        FDFFRM(name, form);
        for (const auto& [kind, gadget] : gadgets) place(form, kind, gadget, gadget);
        int32_t result = 0;
        FFIFRM(form, result);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // cannot stand in a function that returns the form.
        EXPECT_EQ(FCHFDS(form, 0, 0, 0), 0);
        FZSHOW();
        return form;
    }
    static int32_t gadget_of(int32_t form, std::string_view name) { return VFGNAM(form, name); }
    static int32_t widget_of(int32_t gadget) { return HGETI1(gadget, gadget_word::WIDGET); }
    // Counts the members under the updates root. The walk starts with the flag false, each step
    // continues from the record the last one gave, and record 0 ends it. There is one record per
    // form with waiting gadgets, not one per gadget.
    static int32_t record_count() {
        bool flag = false;
        int32_t record = 0;
        int32_t count = 0;
        for (FZNXMB(forms_record().updates_root, 0, flag, record); record != 0;
             FZNXMB(forms_record().updates_root, 0, flag, record)) {
            ++count;
        }
        return count;
    }

    // Static, because the plug is a plain function with no test object to write to. The count
    // outlives a test, so a test using it must set it to 0 first.
    static int32_t& refills() {
        static int32_t count = 0;
        return count;
    }
    // Starts at -1, so a fill that never ran cannot be mistaken for one that saw the redraw at 0.
    static int32_t& redraw_seen() {
        static int32_t value = -1;
        return value;
    }
    // A selector whose fill marks it modified again, as a list fill does.
    static void refill_and_queue_again(int32_t gadget, int32_t /*argument*/) {
        ++refills();
        redraw_seen() = kandor::UIGTGI(kRedrawSetting);
        VFGMOD(gadget);
    }
};

TEST_F(FormUpdates, AGadgetIsQueuedOnceAndOnlyWhenItsFormHasAWindow) {
    int32_t unbuilt = 0;
    FDFFRM("U", unbuilt);
    const int32_t loose = place(unbuilt, forms_kind::TOGGLE, "T", "T");
    VFGMOD(loose);
    EXPECT_FALSE(FQGMOD(loose));
    EXPECT_EQ(record_count(), 0);
    int32_t result = 0;
    // The definition has to be finished before shown_form starts the next one, since a second form
    // is refused while one is still being defined.
    FFIFRM(unbuilt, result);

    const int32_t form = shown_form("F", {{forms_kind::TOGGLE, "A"}, {forms_kind::TOGGLE, "B"}});
    const int32_t a = gadget_of(form, "A");
    const int32_t b = gadget_of(form, "B");
    VFGMOD(a);
    VFGMOD(a);
    VFGMOD(b);
    EXPECT_TRUE(FQGMOD(a));
    EXPECT_EQ(record_count(), 1);
    bool flag = false;
    int32_t record = 0;
    FZNXMB(forms_record().updates_root, 0, flag, record);
    // Two gadgets and one further word. Had the repeated VFGMOD of A been entered twice, the
    // length would be 4.
    EXPECT_EQ(HQLNIR(record), 3);

    // A toggle is shown set exactly when its value is its on-value.
    HPUTS1(a, gadget_string::ON_VALUE, "yes", 3);
    HPUTS1(a, gadget_string::VALUE, "yes", 3);
    HPUTS1(b, gadget_string::ON_VALUE, "yes", 3);
    HPUTS1(b, gadget_string::VALUE, "no", 2);
    kandor::UISTGI(kRedrawSetting, 1);
    // Refreshes B alone and takes it off the queue. A stays in the form's record until the full
    // pass below, which also removes the record once it is empty.
    VFUPDG(form, b);
    EXPECT_EQ(kandor::UIGTIN(widget_of(b), widget_property::VALUE), 0);
    EXPECT_FALSE(FQGMOD(b));
    EXPECT_TRUE(FQGMOD(a));
    VFUPDA();
    EXPECT_EQ(kandor::UIGTIN(widget_of(a), widget_property::VALUE), 1);
    EXPECT_EQ(record_count(), 0);
    EXPECT_EQ(kandor::UIGTGI(kRedrawSetting), 1);
    EXPECT_EQ(kandor::UIGTIN(widget_of(a), widget_property::MAPPED), 1);
}

TEST_F(FormUpdates, APassTakesTheQueueAsItStandsAndDropsFormsWithoutWindows) {
    const int32_t form = shown_form("F", {{forms_kind::TOGGLE, "A"}});
    const int32_t gone = shown_form("G", {{forms_kind::TOGGLE, "B"}});
    // Added after the form was shown and never laid out, as only the call of its fill matters
    // here.
    int32_t selector = FDFGAD(form, "S", forms_kind::SELECTOR);
    ASSERT_NE(selector, 0);
    HPUTI1(selector, kind_word::SELECTOR_PLUG, 9);
    ASSERT_TRUE(FSTPLG(SelectorPlug{&refill_and_queue_again}, forms_plug::kSelector));
    refills() = 0;
    VFGMOD(selector);
    VFGMOD(gadget_of(gone, "B"));
    // Cleared after B was queued, so the pass meets a record whose form has no window. It must
    // drop that record, which is why only the selector's form is left below.
    HPUTI1(gone, form_word::WINDOW, 0);  // its window went meanwhile
    kandor::UISTGI(kRedrawSetting, 1);

    VFUPDA();
    // The fill queues its own gadget again, so a pass that also took new entries as they arrived
    // would never finish. One fill per pass shows that it works on the queue as it stood at the
    // start.
    EXPECT_EQ(refills(), 1);
    EXPECT_EQ(redraw_seen(), 0) << "refreshes run with the redraw off";
    EXPECT_EQ(kandor::UIGTGI(kRedrawSetting), 1);
    // The selector queued itself again: it waits for the next pass.
    EXPECT_TRUE(FQGMOD(selector));
    EXPECT_EQ(record_count(), 1);
    VFUPDA();
    EXPECT_EQ(refills(), 2);
    // FUPFAM leads to exactly one more fill, although the selector has queued itself again each
    // time.
    FUPFAM();
    EXPECT_EQ(refills(), 3);
}

TEST_F(FormUpdates, ValuesAreSavedAtShowAndRestoredOnRequest) {
    int32_t form = 0;
    FDFFRM("V", form);
    const int32_t single = FDFGAD(form, "ONE", forms_kind::LIST);
    const int32_t multiple = FDFGAD(form, "MANY", forms_kind::LIST);
    const int32_t toggle = FDFGAD(form, "T", forms_kind::TOGGLE);
    HPUTI1(single, kind_word::LIST_CHOICE, 1);
    HLENSA(single, 9);
    // String 8 is the list's first entry, which the save below must copy into the value.
    HPUTS1(single, 8, "first", 5);
    HPUTI1(multiple, kind_word::LIST_CHOICE, 2);
    const std::vector<int32_t> picked = {2, 3, 5};
    HPUTI1(multiple, kind_word::LIST_SELECTION, 2);
    // Only the first two of the three picked entries are stored, to agree with the count of 2 in
    // the word before them.
    HPUTIA(multiple, kind_word::LIST_SELECTION + 1, picked, 2);
    HPUTS1(toggle, gadget_string::VALUE, "on", 2);
    int32_t result = 0;
    FFIFRM(form, result);

    VFINRS(form, kSaveValues);
    // A single-choice list that must have a selection shows its first entry.
    EXPECT_EQ(HGETI1(single, kind_word::LIST_SELECTION), 1);
    EXPECT_EQ(string_of(single, gadget_string::VALUE), "first");
    EXPECT_EQ(string_of(single, gadget_string::SAVED_VALUE), "first");
    // Taken after the save, so it includes the saved copy: a live block of three words (count 2,
    // entries 2 and 3) and the same three again behind it.
    const int32_t length = HQLNIR(multiple);
    std::vector<int32_t> blocks(6);
    HGETIA(multiple, kind_word::LIST_SELECTION, blocks, 6);
    EXPECT_EQ(blocks, (std::vector<int32_t>{2, 2, 3, 2, 2, 3}));

    // The user changes things; a restore puts back what the show saved.
    HPUTI1(single, kind_word::LIST_SELECTION, 0);
    // Replaces the three-word live block with one of four words, which moves the saved copy one
    // word further on. The restore must find it from the new count and shrink the element back to
    // its old length.
    HEXTIR(multiple, kind_word::LIST_SELECTION, -3);
    const std::vector<int32_t> changed = {3, 1, 4, 6};
    HADDIA(multiple, kind_word::LIST_SELECTION, changed, 4);
    HPUTS1(toggle, gadget_string::VALUE, "off", 3);
    VFINRS(form, kRestoreValues);
    EXPECT_EQ(HGETI1(single, kind_word::LIST_SELECTION), 1);
    EXPECT_EQ(string_of(toggle, gadget_string::VALUE), "on");
    EXPECT_EQ(HQLNIR(multiple), length);
    HGETIA(multiple, kind_word::LIST_SELECTION, blocks, 6);
    EXPECT_EQ(blocks, (std::vector<int32_t>{2, 2, 3, 2, 2, 3}));
}

TEST_F(FormUpdates, GreyingAllFormsIgnoresARepeatedRequest) {
    const int32_t first = shown_form("F", {{forms_kind::BUTTON, "A"}});
    FGREYG(false);
    EXPECT_EQ(kandor::UIGTIN(forms_word(first, form_word::WINDOW), widget_property::SENSITIVE), 0);
    const int32_t second = shown_form("G", {{forms_kind::BUTTON, "B"}});
    // The state is already greyed, so this request does nothing. Form G was shown after the first
    // request and therefore stays sensitive.
    FGREYG(false);
    EXPECT_EQ(kandor::UIGTIN(forms_word(second, form_word::WINDOW), widget_property::SENSITIVE), 1);
    FGREYG(true);
    EXPECT_EQ(kandor::UIGTIN(forms_word(first, form_word::WINDOW), widget_property::SENSITIVE), 1);
    EXPECT_EQ(forms_record().greying_state, -1);
}

TEST_F(FormUpdates, UngreyingLeavesAGadgetGreyedOnItsOwnGrey) {
    int32_t form = 0;
    FDFFRM("W", form);
    place(form, forms_kind::ALPHA, "LOG", "");
    const int32_t on = place(form, forms_kind::BUTTON, "ON", "Go");
    const int32_t off = place(form, forms_kind::BUTTON, "OFF", "No");
    // Greyed on its own before the window is built; ungreying all forms later must not undo it.
    FSGAST(off, 0);
    int32_t result = 0;
    FFIFRM(form, result);
    ASSERT_EQ(FCHFDS(form, 0, 0, 0), 0);
    FZSHOW();
    // A form with a view is greyed gadget by gadget, its words kept.
    FGREYG(false);
    EXPECT_EQ(kandor::UIGTIN(forms_word(form, form_word::WINDOW), widget_property::SENSITIVE), 1);
    EXPECT_EQ(kandor::UIGTIN(widget_of(on), widget_property::SENSITIVE), 0);
    EXPECT_EQ(HGETI1(on, gadget_word::ACTIVE), 1);
    EXPECT_EQ(HGETI1(form, form_word::ACTIVE), 0);
    FGREYG(true);
    EXPECT_EQ(kandor::UIGTIN(widget_of(on), widget_property::SENSITIVE), 1);
    EXPECT_EQ(kandor::UIGTIN(widget_of(off), widget_property::SENSITIVE), 0);

    // Drawn: the greyed gadget's text is grey, the other's black.
    const gdi::Raster raster = drawn(form);
    // Counts the pixels of exactly this colour inside the gadget's rectangle. The outermost pixel
    // on each side is left out because a button's border is black and would count as black text.
    const auto count = [&raster](int32_t gadget, gdi::Colour colour) {
        const kandor::WidgetRect rect = kandor::UI_get_rect(widget_of(gadget));
        int32_t n = 0;
        for (int32_t y = rect.y + 1; y < rect.y + rect.height - 1; ++y) {
            for (int32_t x = rect.x + 1; x < rect.x + rect.width - 1; ++x) n += raster.pixel(x, y) == colour ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(count(off, rgb(128, 128, 128)), 0);
    EXPECT_EQ(count(off, rgb(0, 0, 0)), 0);
    EXPECT_GT(count(on, rgb(0, 0, 0)), 0);
    EXPECT_EQ(count(on, rgb(128, 128, 128)), 0);

    // One form greyed with its words, and back.
    FGREYF(form, false, true);
    // With the last argument true the gadgets' own words change too, unlike FGREYG above, which
    // left this word at 1.
    EXPECT_EQ(HGETI1(on, gadget_word::ACTIVE), 0);
    FGREYF(form, true, true);
    // OFF was inactive on its own account, but ungreying with the words sets every gadget checked
    // here active, so that earlier state is lost.
    EXPECT_EQ(HGETI1(off, gadget_word::ACTIVE), 1);
    // Form 0 stands for no form; the call only has to return.
    FGREYF(0, false, true);
}

}  // namespace
}  // namespace krv::testing
