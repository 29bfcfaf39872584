// The 3D view gadget's element and widgets: members, the drawing area with
// its footer, the borders, arranging again, and the shared popup's entries.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "support/narrow.h"
#include "support/view_fixture.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/fm3dcanv/view3d_measures.h"
#include "ui/gadgets/fm3dcanv/view_popup_entries.h"
#include "ui/gadgets/gadget_events.h"

namespace krv::testing {
namespace {

// Exercises the 3D view gadget through its routines and checks the outcome on two sides: the words
// stored on the gadget's node, and the toolkit widgets whose handles those words hold. The tests
// that call show_view then work on form_ and view_, while the first one defines its own form and
// leaves it unshown to see the unbuilt state. Slider nodes are reached through words of the view,
// and their widget words read 0 while no widget stands behind them. The last test uses the popup
// of the shared forms record and clears that word once it has deleted the popup.
class ViewGadget : public ViewTest {
protected:
    int32_t area_width() const { return HGETI1(view_, view3d_word::AREA_WIDTH); }
    int32_t area_height() const { return HGETI1(view_, view3d_word::AREA_HEIGHT); }
    static std::string label_of(int32_t widget) { return kandor::UI_get_char(widget, widget_text::LABEL); }
    static kandor::WidgetRect rect(int32_t widget) { return kandor::UI_get_rect(widget); }
};

TEST_F(ViewGadget, TheMembersNameTheViewsWords) {
    int32_t form = 0;
    FDFFRM("MEMBERS", form);
    const int32_t view = FDFGAD(form, "VIEW", forms_kind::G3D);
    struct Member {
        std::string name;
        int32_t storage;
        int32_t index;
        int32_t count;
    };
    // Expected storage, first index and count of each member. An array takes consecutive words, so
    // LIMITS with 6 fills 37 to 42 and PROJECTION follows at 43. EYEMODE and WALKTHROUGH both name
    // word 170, so a change through one name is seen through the other.
    for (const Member& m : {Member{"BORDERS", 2, 33, 0}, Member{"LIMITS", 1, 37, 6}, Member{"SHADED", 2, 44, 0},
                            Member{"PROJECTION", 1, 43, 0}, Member{"EYEMODE", 2, 170, 0}, Member{"WALKTHROUGH", 2, 170, 0},
                            Member{"RADIUS", 1, 54, 0}, Member{"RANGE", 1, 53, 0}, Member{"STEP", 1, 169, 0},
                            Member{"DIRECTION", 1, 45, 3}, Member{"THROUGH", 1, 50, 3}, Member{"MOUSEMODE", 3, 9, 0}}) {
        bool found = false;
        int32_t p = 0;
        int32_t value = 0;
        const int32_t dictionary = HGETI1(view, gadget_word::DICTIONARY);
        FZFNDY(dictionary, narrow<int32_t>(m.name.size()), m.name, found, p, value);
        // A failed lookup has to stop the test here, because p goes straight into FZGDYB below.
        ASSERT_TRUE(found) << m.name;
        // FZGDYB's fields are compared in the order 0, stride, storage, index, count: LIMITS gives
        // {0, 1, 1, 37, 6} and the single word SHADED gives {0, 0, 2, 44, 0}.
        std::array<int32_t, 5> fields{};
        EXPECT_EQ(FZGDYB(dictionary, p, fields), 1) << m.name;
        // The arrays (a count) lie in consecutive words: stride 1.
        EXPECT_EQ(fields, (std::array<int32_t, 5>{0, m.count > 0 ? 1 : 0, m.storage, m.index, m.count})) << m.name;
    }
    // Borders on an unbuilt form only set the flag.
    V3FRAM(view, 1);
    EXPECT_EQ(V3XBRD(view), 1);
    EXPECT_EQ(HGETI1(HGETI1(view, view3d_word::BEARING_SLIDER), slider_word::WIDGET), 0);
    EXPECT_EQ(HGETI1(view, view3d_word::AREA_WIDTH), 0);
    // Taken before FRSG3D, so the check compares with whatever width the definition stored instead
    // of a fixed number.
    const float outer = HGETRF(form, form_word::WIDTH);
    FRSG3D(form, view);
    EXPECT_EQ(HGETRF(form, form_word::WIDTH), outer) << "an unbuilt form is not fitted";
    EXPECT_EQ(FQG3VW(view), 0);
}

TEST_F(ViewGadget, TheDrawingAreaLeavesRoomForTheFooterAndTheBorders) {
    show_view(40.0F, 20.0F);
    const ViewMeasures m = view_measures();
    const int32_t width = static_cast<int32_t>(std::lround(40.0F * m.character_width));
    // The label height comes off the height alone: the footer stands inside the gadget's 20 lines,
    // so the drawing area gives up that strip.
    const int32_t height = static_cast<int32_t>(std::lround(20.0F * m.line_height)) - m.label_height;
    EXPECT_EQ(area_width(), width);
    EXPECT_EQ(area_height(), height);
    EXPECT_EQ(rect(canvas()).width, width);
    EXPECT_EQ(rect(canvas()).height, height);
    EXPECT_EQ(FQG3VW(view_), view_number());
    EXPECT_EQ(FQG3VW(form_), 0);
    // The footer's five labels under the area, 8, 9, 6 and 9 characters apart.
    const int32_t x = rect(canvas()).x;
    const auto c = static_cast<int32_t>(m.character_width);
    // Running sums of the label widths: 8, 8 + 9 = 17, 17 + 6 = 23, 23 + 9 = 32. They multiply c,
    // the character width already cut to whole pixels, so a fraction does not build up along the
    // row.
    const std::array<int32_t, 5> lefts{x, x + 8 * c, x + 17 * c, x + 23 * c, x + 32 * c};
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t label = HGETI1(view_, view3d_word::FOOTER + i);
        EXPECT_EQ(rect(label).x, lefts[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(rect(label).y, rect(canvas()).y + height) << i;
    }

    // Borders take the sliders' room and give it back.
    V3FRAM(view_, 1);
    EXPECT_EQ(area_width(), width - m.slider_width - c - m.label_margin);
    // The starting height is already less the footer's label height, so the footer keeps its place
    // when the borders come on; the bearing slider stands below it.
    EXPECT_EQ(area_height(), height - m.slider_height - static_cast<int32_t>(m.character_height));
    const int32_t bearing = HGETI1(view_, view3d_word::BEARING_SLIDER);
    const int32_t elevation = HGETI1(view_, view3d_word::ELEVATION_SLIDER);
    std::vector<std::string> letters;
    int32_t previous = -1;
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t tick = HGETI1(bearing, slider_word::TICKS + i);
        letters.push_back(label_of(tick));
        EXPECT_GT(rect(tick).x, previous) << "left to right";
        previous = rect(tick).x;
    }
    // Reset because the next loop compares y positions; the last x of the bearing ticks would be a
    // meaningless lower bound.
    previous = -1;
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t tick = HGETI1(elevation, slider_word::TICKS + i);
        letters.push_back(label_of(tick));
        EXPECT_GT(rect(tick).y, previous) << "top to bottom";
        previous = rect(tick).y;
    }
    // Five bearing letters, with S at both ends because the scale comes full circle, then the
    // three of the elevation slider from the top down.
    EXPECT_EQ(letters, (std::vector<std::string>{"S", "W", "N", "E", "S", "U", "O", "D"}));
    // Kept in a local, since V3FRAM(view_, 0) zeroes the node's word and the old handle is still
    // needed to ask whether the widget is gone.
    const int32_t slider = HGETI1(elevation, slider_word::WIDGET);
    EXPECT_EQ(rect(slider).x, x + area_width() + 1);
    EXPECT_EQ(rect(HGETI1(bearing, slider_word::WIDGET)).y, rect(canvas()).y + area_height() + m.label_height);

    V3FRAM(view_, 0);
    EXPECT_EQ(area_width(), width);
    EXPECT_EQ(area_height(), height);
    EXPECT_FALSE(kandor::UI_widget_exists(slider)) << "the sliders are gone";
    // The slider nodes outlive their widgets: the handles read earlier still serve, and turning
    // the borders on again fills the same nodes.
    EXPECT_EQ(HGETI1(elevation, slider_word::WIDGET), 0);
    EXPECT_EQ(HGETI1(bearing, slider_word::TICKS), 0);

    // A stale forms tree forgets its slider widgets without touching them.
    V3FRAM(view_, 1);
    const int32_t kept = HGETI1(bearing, slider_word::WIDGET);
    F3BWDL(view_);
    EXPECT_EQ(HGETI1(bearing, slider_word::WIDGET), 0);
    EXPECT_TRUE(kandor::UI_widget_exists(kept));
}

TEST_F(ViewGadget, AResizableFormsViewFillsItAndTheFormFitsItsView) {
    show_view(30.0F, 10.0F, forms_kind::GM3D, "SIZED", true);
    const int32_t form = form_;
    const int32_t panel = HGETI1(form, form_word::WINDOW);
    const ViewMeasures m = view_measures();
    // The module's view without a view object is resized as a plain one.
    kandor::kandor_queue_resize(panel, 500, 400);
    // The resize is only queued until UISTRT runs the event, so the sizes can be checked from here
    // on.
    kandor::UISTRT();
    const kandor::WidgetRect at = rect(canvas());
    // The area ends 4 pixels short of the panel's edge. With the canvas at x = 10 a panel of 500
    // leaves 486; the height gives up the footer's label height as well.
    EXPECT_EQ(area_width(), 500 - at.x - 4);
    EXPECT_EQ(area_height(), 400 - at.y - 4 - m.label_height);

    // Now the panel follows the view. The gadget's 30 columns and 10 lines plus the margins
    // decide, not the 500 by 400 pixels just given.
    FRSG3D(form, view_);
    int32_t width = 0;
    int32_t height = 0;
    kandor::UIGT2I(panel, widget_property::SIZE, width, height);
    EXPECT_EQ(width, at.x + static_cast<int32_t>(std::lround((m.margin_columns + 30.0F) * m.character_width)));
    EXPECT_EQ(height, at.y + static_cast<int32_t>(std::lround((m.margin_lines + 10.0F) * m.line_height)));
    // Fitting the form also stretches the view into the new panel, with the same gap of 4 pixels.
    EXPECT_EQ(area_width(), width - at.x - 4);
    const WorkstationRecord& w = workstation_record();
    // The stored width is a share of the screen and includes both borders: a panel of 790 with
    // borders of 5 and 5 on a screen of 1600 gives 0.5.
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::WIDTH), (static_cast<float>(width) + w.border_left + w.border_right) / w.screen_width);
}

TEST_F(ViewGadget, ReparentingGivesTheViewANewLibraryViewOnlyWhenItHadOne) {
    show_view(20.0F, 10.0F);
    HPUTI1(view_, view3d_word::VIEW_NUMBER, 0);
    const int32_t area = area_width();
    // No arranging could give a negative width, so finding -5 again shows that FRP3VW left the
    // view alone.
    HPUTI1(view_, view3d_word::AREA_WIDTH, -5);
    FRP3VW(view_, 41);
    EXPECT_EQ(area_width(), -5) << "nothing without a library view";
    EXPECT_EQ(view_number(), 0);
    HPUTI1(view_, view3d_word::VIEW_NUMBER, 77);
    FRP3VW(view_, 41);
    EXPECT_EQ(area_width(), area) << "arranged again";
    EXPECT_NE(view_number(), 77) << "the old library view was deleted";
}

TEST_F(ViewGadget, TheSharedPopupHoldsItsTwentyTwoEntries) {
    const int32_t popup = forms_record().view_popup;
    ASSERT_NE(popup, 0);
    const int32_t menu = HGETI1(popup, view_popup_word::MENU);
    EXPECT_EQ(kandor::UI_get_name(menu), "FM3DPopup");
    std::vector<std::string> keys;
    int32_t entry = 0;
    // HQTREE steps from entry and puts the next node back into it; its false result ends the walk.
    for (bool more = HQTREE(popup, forms_tree::kFirstChild, entry); more;
         more = HQTREE(entry, forms_tree::kNextSibling, entry)) {
        EXPECT_EQ(HQTYPE(entry), forms_kind::POPITEM);
        // An end marker has no strings, so string 1 is read only where the node has some.
        keys.push_back(HQLNSA(entry) > 0 ? forms_string(entry, 1) : "<end>");
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Zoom  ", "Pan   ", "Rotate", "Walk  ", "------", "Option", "Eye   ",
                                              "Shade ", "Border", "Persp ", "<end>", "Restor", "R 1   ", "R 2   ",
                                              "R 3   ", "R 4   ", "<end>", "Save  ", "S 1   ", "S 2   ", "S 3   ",
                                              "S 4   "}));
    // entry() counts from 1 in the order of the walk: 6 is Option, 7 Eye, 11 the first end marker
    // and 12 Restor.
    EXPECT_EQ(HGETI1(popup, view_popup_word::entry(11)), 0) << "end markers have no widget";
    const int32_t options = HGETI1(popup, view_popup_word::entry(6));
    const int32_t eye = HGETI1(popup, view_popup_word::entry(7));
    EXPECT_EQ(kandor::UI_get_name(eye), "FM3DPopup.Eye      F7");
    EXPECT_EQ(kandor::UI_get_parent(eye), options) << "under its pull-right";
    // The marker at 11 closes Option's pull-right, which is why 12 hangs on the menu again while 7
    // hangs on 6.
    EXPECT_EQ(kandor::UI_get_parent(HGETI1(popup, view_popup_word::entry(12))), menu) << "back on the menu";

    // V3DLPU zeroes the variable it is given, so it gets a copy and popup can still be asked about
    // afterwards.
    int32_t handle = popup;
    V3DLPU(handle);
    EXPECT_EQ(handle, 0);
    EXPECT_FALSE(HQEXST(popup));
    EXPECT_FALSE(kandor::UI_widget_exists(menu));
    // The record still holds the deleted node's handle, and whoever read it next would take it for
    // a live popup.
    forms_record().view_popup = 0;
}

}  // namespace
}  // namespace krv::testing
