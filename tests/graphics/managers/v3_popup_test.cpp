// The popup builder and the module's view context menu: its entries and
// their commands, the items' states set from the view before it shows, the
// builder's items by code and the wrapping builder that never shows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_event.h"
#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_commands.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/event_queue.h"
#include "tests/graphics/managers/goal_view_fixture.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"

namespace krv::testing {
namespace {

// Builds the view's context menu on a live test view, then checks its widget tree, its map from
// item code to widget, and the state of its items. The fixture owns the menu and lends the
// registry a plain pointer, so a right click sent through the registry reaches the same widgets
// the tests inspect. Items take their state from the view when updateItems runs, which a right
// click causes before the menu shows and other tests call directly.
class ViewPopupTest : public V3ViewTest {
protected:
    void SetUp() override {
        V3ViewTest::SetUp();
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
        registry.clearSubscribers();
        ASSERT_NE(registry.getEntry(view_), nullptr);
        // Made once the toolkit has started, as the module's is.
        owned_ = std::make_unique<V3_KorvalViewPopup>();
        owned_->build();
        // The registry gets a borrowed pointer here; owned_ keeps the menu alive until the fixture
        // is destroyed.
        registry.setPopup(owned_.get());
    }
    void TearDown() override {
        // One test leaves cursor input pending with SCURIN(1); resetting it keeps that state out
        // of the next test.
        SCURIN(0);
        // Detached while owned_ is still alive, so the registry never holds a pointer to a
        // destroyed menu.
        registry.setPopup(nullptr);
        registry.deleteAllViews();
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NONE);
        V3ViewTest::TearDown();
    }
    std::vector<int32_t> entries(int32_t menu) const { return kandor::UI_get_children(menu); }
    // Walks two levels with unchecked indexes: item(10, 3) is the fourth child of the eleventh
    // top-level entry. Separators count as entries but have no children, so an entry index must
    // name a pull-right.
    int32_t item(int32_t entry, std::size_t index) const { return entries(entries(owned_->menu())[entry])[index]; }
    // The code must be one the builder has mapped, since findItem gives -1 for others and that is
    // no widget.
    bool sensitive(int32_t code) { return kandor::UI_get_int(owned_->builder().findItem(code), widget_property::SENSITIVE) != 0; }
    bool on(int32_t code) { return kandor::UI_get_int(owned_->builder().findItem(code), widget_property::VALUE) != 0; }
    V3_View& view() { return *registry.currentView(); }
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    std::unique_ptr<V3_KorvalViewPopup> owned_;
};

// The view menu's entries: nine pull-rights and Cancel, between separators.
constexpr int32_t kModesEntry = 0, kZoomToEntry = 2, kIsometricEntry = 10, kCancelEntry = 14;

TEST_F(ViewPopupTest, TheViewMenuHoldsItsEntriesInOrderWithTheirItemCodes) {
    const std::vector<int32_t> top = entries(owned_->menu());
    ASSERT_EQ(top.size(), 15U);
    // The zeros at 1, 4, 7, 11 and 13 are the separators and the one at 14 is Cancel; the nine
    // other numbers are the pull-rights' item counts.
    const std::vector<std::size_t> sizes{5, 0, 3, 3, 0, 4, 4, 0, 6, 4, 4, 0, 3, 0, 0};
    for (std::size_t i = 0; i < top.size(); ++i) EXPECT_EQ(entries(top[i]).size(), sizes[i]) << i;
    EXPECT_EQ(kandor::UI_get_kind(top[1]), kandor::WidgetKind::separator);
    EXPECT_EQ(kandor::UI_get_kind(item(kModesEntry, 0)), kandor::WidgetKind::toggle_item);
    EXPECT_EQ(kandor::UI_get_kind(top[kCancelEntry]), kandor::WidgetKind::menu_item);
    // The mouse modes in the menu's order: zoom rectangle, zoom, rotate, pan, walk.
    const V3_Popup& builder = owned_->builder();
    EXPECT_EQ(builder.findItem(28), item(kModesEntry, 0));
    // Codes do not follow menu positions: 31 sits at index 2, ahead of 30 at index 3.
    EXPECT_EQ(builder.findItem(31), item(kModesEntry, 2));
    EXPECT_EQ(builder.findItem(30), item(kModesEntry, 3));
    EXPECT_EQ(builder.findItem(46), item(kZoomToEntry, 1));
    EXPECT_EQ(builder.findItem(13), item(6, 3)) << "restore slot 4";
    EXPECT_EQ(builder.findItem(53), item(12, 2));
    EXPECT_EQ(builder.findItem(33), -1) << "no display toggles";
    for (const int32_t code : {28, 29, 30, 31, 32}) EXPECT_FALSE(on(code)) << "built off";
}

TEST_F(ViewPopupTest, ARightClickOnEmptySpaceOpensItAndIsometricFourTurnsTheView) {
    // Turned away from the isometric direction first, so the angles checked at the end must come
    // from the pick.
    registry.command(view_command::LOOK_DOWN)->execute(kToggledOn);
    view().setMouseMode(mouse_mode::ROTATE);
    registry.viewEvent(view_, V3_Event{390, 390, view_event::PRESS, 0, view_button::RIGHT});
    registry.viewEvent(view_, V3_Event{390, 390, view_event::CLICK_RELEASE, 0, view_button::RIGHT});
    ASSERT_EQ(kandor::kandor_shown_popup(), owned_->menu());
    EXPECT_TRUE(on(31)) << "the items were set from the view first";
    EXPECT_FALSE(on(28));

    // The pick is only queued here; UISTRT then processes it and runs the item's command.
    kandor::kandor_queue_popup_pick(item(kIsometricEntry, 3), owned_->menu());
    kandor::UISTRT();
    EXPECT_FLOAT_EQ(HGETRF(view_, view3d_word::BEARING), 135.0F);
    EXPECT_NEAR(HGETRF(view_, view3d_word::ELEVATION), -35.264389, 1e-4);
    EXPECT_TRUE(kandor::kandor_pointer_motion_events()) << "on again once it closed";
}

TEST_F(ViewPopupTest, ItemStatesFollowTheModeTheProjectionPendingPicksAndSavedSlots) {
    view().setMouseMode(mouse_mode::WALK);
    // Read back rather than assumed, because the view may not take walk mode while it is parallel;
    // the toggle must match whatever mode the view reports.
    const int32_t mode = view().getMouseMode();
    owned_->updateItems(&view());
    // Parallel: Walk is greyed but shows whether it is the mode.
    EXPECT_FALSE(sensitive(32));
    EXPECT_EQ(on(32), mode == mouse_mode::WALK);
    EXPECT_FALSE(sensitive(10));
    for (const int32_t code : {45, 46, 47, 49, 52, 53}) EXPECT_TRUE(sensitive(code)) << code;

    view().setPerspective(true);
    view().saveView(1);
    // The four pick items were sensitive in the first half, so their greying below comes from this
    // pending input.
    SCURIN(1);
    // Needed again because the items keep their earlier states until the next update.
    owned_->updateItems(&view());
    EXPECT_TRUE(sensitive(32));
    EXPECT_TRUE(sensitive(10));
    EXPECT_FALSE(sensitive(11));
    // While a command waits for cursor input only the picks are greyed.
    for (const int32_t code : {46, 49, 52, 53}) EXPECT_FALSE(sensitive(code)) << code;
    for (const int32_t code : {45, 47, 48, 50, 51}) EXPECT_TRUE(sensitive(code)) << code;
}

TEST_F(ViewPopupTest, TheBuilderSetsItemsByCodeAndAWrappingBuilderNeverShows) {
    V3_Popup builder(this);
    ASSERT_NE(builder.menu(), 0);
    // The last two arguments are the starting value and sensitivity: true, false gives VALUE 1 and
    // SENSITIVE 0, and the calls by code below reverse both.
    const int32_t toggle = builder.addToggle("T", nullptr, viewCommandCallback, true, false);
    builder.setItem(7, toggle);
    EXPECT_EQ(kandor::UI_get_int(toggle, widget_property::VALUE), 1);
    EXPECT_EQ(kandor::UI_get_int(toggle, widget_property::SENSITIVE), 0);
    builder.setItemSensitive(7, true);
    builder.setItemToggle(7, false);
    EXPECT_EQ(kandor::UI_get_int(toggle, widget_property::SENSITIVE), 1);
    EXPECT_EQ(kandor::UI_get_int(toggle, widget_property::VALUE), 0);
    builder.setItemToggle(8, true);  // no item: nothing
    EXPECT_EQ(builder.findItem(8), -1);

    // The view's items of a manager's menu start a new item map.
    V3_View::addZoomWalkItems(builder);
    EXPECT_EQ(builder.findItem(7), -1);
    // Only the code map was reset; the old toggle widget stays in the menu, so one plus four new
    // children makes five.
    EXPECT_EQ(entries(builder.menu()).size(), 5U) << "the toggle, zoom, walk, a separator and cancel";
    builder.clear();
    // After clear the menu is empty, so the two children are a separator and Cancel.
    V3_View::addCancelItem(builder);
    EXPECT_EQ(entries(builder.menu()).size(), 2U);

    // Wraps the same menu widget the first builder made. It is shown first, while no popup is up,
    // so the zero proves that its show did nothing.
    V3_Popup wrapping(builder.menu(), this);
    wrapping.show();
    EXPECT_EQ(kandor::kandor_shown_popup(), 0);
    EXPECT_TRUE(kandor::kandor_pointer_motion_events());
    builder.show();
    EXPECT_EQ(kandor::kandor_shown_popup(), builder.menu());
    EXPECT_FALSE(kandor::kandor_pointer_motion_events()) << "off while it is up";
}

}  // namespace
}  // namespace krv::testing
