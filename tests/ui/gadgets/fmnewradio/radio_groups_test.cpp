// Radio groups of both kinds through the routine layer: the buttons of a
// group and its selection by number and by value, the built widgets, the
// click that picks the callback to run, and the old-style group closed with
// its first toggle on.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <string_view>

#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_values.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/forms_containers.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fmnewradio/radio_group.h"
#include "ui/gadgets/fmradio/old_radio_group.h"
#include "ui/gadgets/fmtoggle/toggle_gadget.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

// The groups are defined on an open form, which only some tests show. Selection and values can be
// checked on the elements alone; widgets, drawing and clicks need show().
class RadioGroups : public ShownFormsTest {
protected:
    void SetUp() override {
        ShownFormsTest::SetUp();
        FDFFRM("R", form_);
        ASSERT_NE(form_, 0);
    }
    // A group of the buttons (tag, value, own callback), finished as the
    // definition command finishes it.
    int32_t group(std::string_view callback,
                  std::initializer_list<std::array<std::string_view, 3>> buttons, std::string_view name = "UNITS") const {
        // The buttons are added before the group is finished, and the first is selected last, when
        // there is one to select. The result of that selection is dropped, so tests check the
        // selected number themselves.
        const int32_t g = FDFGAD(form_, name, forms_kind::RGROUP);
        FSGCBK(g, callback);
        for (const auto& [tag, value, own] : buttons) FADRGB(g, tag, value, own);
        FSGPSN(g, kAutomaticPosition, kAutomaticPosition);
        FFIGDT(g);
        static_cast<void>(FSTRGI(g, 1));
        return g;
    }
    void show() {
        int32_t result = -1;
        FFIFRM(form_, result);
        ASSERT_EQ(FCHFDS(form_, show_mode::kPlain, 0, 0), 0);
        ASSERT_EQ(FZSHOW(), 0);
    }
    // Gives the value of the selected button, such as "MM", not its tag "Metric".
    static std::string value(int32_t g) {
        std::string text;
        FQURGS(g, text);
        return text;
    }
    // The black pixels of the drawn form inside the rectangle.
    static int32_t inked(const gdi::Raster& raster, const kandor::WidgetRect& r) {
        int32_t count = 0;
        for (int32_t y = r.y; y < r.y + r.height; ++y) {
            for (int32_t x = r.x; x < r.x + r.width; ++x) count += raster.pixel(x, y) == 0 ? 1 : 0;
        }
        return count;
    }
    int32_t form_ = 0;
};

// Button numbers count from 1. Every way of selecting must leave number and value as they were
// when it refuses, so each refusal is followed by a check of the number.
TEST_F(RadioGroups, ButtonsAreSelectedByNumberOrValueAndRefusalsChangeNothing) {
    const int32_t g = group("", {{"Metric", "MM", ""}, {"Imperial", "INCH", ""}, {"Other", "PT", ""}});
    ASSERT_NE(g, 0);
    EXPECT_EQ(HQLNIR(g), 20);
    EXPECT_EQ(forms_word(g, rgroup_word::SELECTED), 1);
    EXPECT_EQ(value(g), "MM");
    // The buttons are kept in a container element the group points to, not in the group's own
    // words.
    const int32_t buttons = forms_word(g, rgroup_word::BUTTONS);
    EXPECT_EQ(HQTYPE(buttons), forms_kind::CONTAINER);
    EXPECT_EQ(forms_word(buttons, container_word::COUNT), 3);
    std::string text;
    EXPECT_TRUE(FZQRGP(g, 2, text));
    EXPECT_EQ(text, "INCH");
    EXPECT_FALSE(FZQRGP(g, 4, text));

    // Starts from the third button, so that a refusal falling back to the first or to none would
    // show.
    ASSERT_EQ(FSTRGI(g, 3), 0);
    for (const int32_t refused : {0, 4, -1, -100000}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(FSTRGI(g, refused), 1);
        EXPECT_EQ(forms_word(g, rgroup_word::SELECTED), 3);
        EXPECT_EQ(value(g), "PT");
    }
    // A value that no button has is refused with 1 and button 3 stays. "INCH" then moves the
    // selection to 2.
    EXPECT_EQ(FZSERG(g, "FEET"), 1);
    EXPECT_EQ(forms_word(g, rgroup_word::SELECTED), 3);
    EXPECT_EQ(FZSERG(g, "INCH"), 0);
    EXPECT_EQ(forms_word(g, rgroup_word::SELECTED), 2);
    EXPECT_EQ(value(g), "INCH");
    // A restored value finds its button again.
    EXPECT_EQ(FZSRGD(g, "MM"), 0);
    EXPECT_EQ(forms_word(g, rgroup_word::SELECTED), 1);
    EXPECT_EQ(FZSRGD(g, "nothing"), 1);
    EXPECT_EQ(forms_word(g, rgroup_word::SELECTED), 1);

    FSGRGS(g, 2.5F);
    EXPECT_EQ(HGETRF(g, rgroup_word::SPACING), 2.5F);
    // A negative spacing is stored as 0.
    FSGRGS(g, -1.0F);
    EXPECT_EQ(HGETRF(g, rgroup_word::SPACING), 0.0F);
    FSGRGS(g, 1.5F);
    // Setting the direction drops the spacing of 1.5 back to 0, so a caller who wants both must
    // set the direction first.
    FSGRGD(g, rgroup_word::VERTICAL);
    EXPECT_EQ(forms_word(g, rgroup_word::DIRECTION), rgroup_word::VERTICAL);
    EXPECT_EQ(HGETRF(g, rgroup_word::SPACING), 0.0F);
}

// Each group has two buttons with callbacks of their own. Only the group's callback differs, so
// the value of N tells which one ran.
TEST_F(RadioGroups, TheWidgetShowsTheSelectionAndAClickRunsTheGroupsOrTheButtonsCallback) {
    run("!!N = 0");
    struct Case {
        std::string_view group_callback;
        double n;
    };
    // The group's callback wins; one of a single character counts as none.
    const int32_t first = group("!!N = 100", {{"A", "a", "!!N = 1"}, {"B", "b", "!!N = 2"}}, "FIRST");
    const int32_t second = group("X", {{"A", "a", "!!N = 1"}, {"B", "b", "!!N = 2"}}, "SECOND");
    ASSERT_NO_FATAL_FAILURE(show());
    // Each button's tag is drawn inside its outline, within the group's frame.
    const gdi::Raster raster = drawn(form_);
    const kandor::WidgetRect frame = kandor::UI_get_rect(forms_word(first, gadget_word::WIDGET));
    for (int32_t k = 1; k <= 2; ++k) {
        int32_t button = 0;
        ASSERT_EQ(FZCGTI(forms_word(first, rgroup_word::BUTTONS), k, rgroup_button::WIDGET, button), 0);
        // The button's rectangle is relative to the group's frame, so the frame's origin is added.
        // Taking 2 pixels off each side leaves out the outline: a button 40 wide is examined over
        // 36, and black found there must be the tag.
        kandor::WidgetRect r = kandor::UI_get_rect(button);
        r = {r.x + frame.x + 2, r.y + frame.y + 2, r.width - 4, r.height - 4};
        EXPECT_GT(inked(raster, r), 10) << k;
    }
    for (const auto& [g, c] : {std::pair{first, Case{"!!N = 100", 100.0}}, std::pair{second, Case{"X", 2.0}}}) {
        SCOPED_TRACE(c.group_callback);
        // N is reset for each group, or the result of the first could hide a click in the second
        // that ran nothing.
        run("!!N = 0");
        const int32_t widget = forms_word(g, gadget_word::WIDGET);
        ASSERT_NE(widget, 0);
        const int32_t buttons = forms_word(g, rgroup_word::BUTTONS);
        int32_t button_widget = 0;
        EXPECT_EQ(FZCGTI(buttons, 2, rgroup_button::WIDGET, button_widget), 0);
        EXPECT_NE(button_widget, 0);
        // The widget counts its buttons from 0 and the group from 1: button 1 reads as 0, and
        // after selecting button 2 the widget reads 1.
        EXPECT_EQ(kandor::UIGTIN(widget, widget_property::VALUE), 0);
        ASSERT_EQ(FSTRGI(g, 2), 0);
        EXPECT_EQ(kandor::UIGTIN(widget, widget_property::VALUE), 1);
        // The click runs the callback for the button already selected. The first group gives 100
        // from its own callback, the second 2 from that of button 2.
        EXPECT_EQ(FUSRGB(g, 4), 0);
        EXPECT_EQ(number("N"), c.n);
        EXPECT_EQ(value(g), "b");
    }
}

// An old-style group holds no buttons of its own. It collects the toggles defined on the form
// while it is open, and finishing it ends that.
TEST_F(RadioGroups, AnOldStyleGroupClosesWithItsFirstToggleOnAndBuildsAButtonPerToggle) {
    const int32_t g = FDFGAD(form_, "OLD", forms_kind::RADIO);
    ASSERT_NE(g, 0);
    // While this flag is set, new toggles are counted into the group; that is how COUNT reaches 3
    // without any call naming the group.
    EXPECT_TRUE(definition_layout().defining_radio);
    std::array<int32_t, 3> toggles{};
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const std::string name = "T" + std::to_string(i);
        toggles[i] = FDFGAD(form_, name, forms_kind::TOGGLE);
        FSGTTL(toggles[i], name);
        // The texts for on and off become the toggle's value, so the state can be read and set as
        // "YES" or "NO".
        FSGTST(toggles[i], "YES", "NO");
        FSGPSN(toggles[i], kAutomaticPosition, kAutomaticPosition);
        FFIGDT(toggles[i]);
    }
    EXPECT_EQ(forms_word(g, radio_word::COUNT), 3);
    FSGPSN(g, kAutomaticPosition, kAutomaticPosition);
    // Finishing the group switches the first toggle on, so a group does not start with nothing
    // selected.
    FFIGDT(g);
    EXPECT_FALSE(definition_layout().defining_radio);
    EXPECT_EQ(forms_string(toggles[0], gadget_string::VALUE), "YES");
    EXPECT_TRUE(toggle_is_on(toggles[0]));
    EXPECT_FALSE(toggle_is_on(toggles[1]));
    // FRTTGP works both ways. A negative index asks for the place of the given toggle, here 2 for
    // the third; an index from 0 asks for the toggle there. Index 3 is past the end and gives 0.
    int32_t index = -1;
    int32_t toggle = toggles[2];
    FRTTGP(g, index, toggle);
    EXPECT_EQ(index, 2);
    index = 1;
    FRTTGP(g, index, toggle);
    EXPECT_EQ(toggle, toggles[1]);
    index = 3;
    FRTTGP(g, index, toggle);
    EXPECT_EQ(toggle, 0);

    ASSERT_NO_FATAL_FAILURE(show());
    const int32_t widget = forms_word(g, gadget_word::WIDGET);
    ASSERT_NE(widget, 0);
    for (const int32_t t : toggles) EXPECT_NE(forms_word(t, gadget_word::WIDGET), 0);
    // Here group and widget both count from 0, unlike the newer groups, whose selected number
    // starts at 1.
    EXPECT_EQ(kandor::UIGTIN(widget, widget_property::VALUE), 0);
    // Selecting the third through its value switches the first off.
    FZSGVL(toggles[2], "YES");
    // Giving one toggle its on value moves the group's selection and sets the toggle that was on
    // to "NO", so at most one stays on.
    EXPECT_EQ(forms_word(g, radio_word::SELECTED), 2);
    EXPECT_EQ(forms_string(toggles[0], gadget_string::VALUE), "NO");
}

}  // namespace
}  // namespace krv::testing
