// The view registry over the goal's view: the lookup rule, events down the
// view entry's states, subscribed states, deleting views and the mends of
// a destroyed canvas and the single wheel step.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_event_state.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_event_state.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "tests/graphics/managers/goal_view_fixture.h"

namespace krv::testing {
namespace {

// A subscribed state that takes what it is told to and counts its calls.
class CountingState : public V3_EventState {
public:
    explicit CountingState(bool accepting) : accepting_(accepting) {}
    int32_t start(V3_View* /*view*/, const V3_Event& /*event*/) override { return ++starts, 1; }
    int32_t popupStart(V3_View* /*view*/, const V3_Event& /*event*/) override { return 0; }
    int32_t activate(V3_View* /*view*/) override { return 0; }
    // Returning 0 for a release or Escape ends the drag, and 1 keeps the state running. The press
    // test sees this as active() being 0 after the release.
    int32_t handle(V3_View* /*view*/, const V3_Event& event) override {
        ++handled;
        return is_release(event) || is_escape(event) ? 0 : 1;
    }
    // A refusal is counted too, so a test can tell that the registry asked this state before it
    // went on to the next subscriber.
    bool accepts(V3_View* /*view*/, const V3_Event& /*event*/, const std::array<int32_t, 2>& /*picked*/) override {
        ++asked;
        return accepting_;
    }
    void reset() override { ++resets; }
    // This text appears in the list that printSubscribers writes, so the expected output there has
    // to change with it.
    std::string name() override { return accepting_ ? "TAKER" : "REFUSER"; }
    int starts = 0, handled = 0, asked = 0, resets = 0;

private:
    // Set by the constructor alone; it decides both the answer to a press and the name.
    bool accepting_;
};

// The registry holds bare pointers to subscribed states and outlives the test. A state left over
// from another test could be offered this test's presses, so the list is cleared both before and
// after.
class ViewRegistryTest : public V3ViewTest {
protected:
    void SetUp() override {
        V3ViewTest::SetUp();
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
        registry.clearSubscribers();
    }
    void TearDown() override {
        registry.clearSubscribers();
        registry.deleteAllViews();
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NONE);
        V3ViewTest::TearDown();
    }
    // The detail comes before the modifiers here, while V3_Event holds them the other way round.
    // The event goes to view_, so after a show_view it reaches the newly opened view.
    void send(int32_t kind, int32_t x = 200, int32_t y = 200, int32_t detail = 0, int32_t modifiers = 0) {
        registry.viewEvent(view_, V3_Event{x, y, kind, modifiers, detail});
    }
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
};

TEST_F(ViewRegistryTest, TheLookupRuleMakesOneEntryForAModuleViewAndNoneForAFormsView) {
    V3_ViewEntry* entry = registry.getEntry(view_);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(registry.getEntry(view_), entry) << "the current entry, without the map";
    EXPECT_EQ(registry.views().size(), 1U);
    EXPECT_EQ(registry.currentView(), entry->view());
    // A VOLUME FORMS view keeps the forms routines.
    const int32_t module_view = view_;
    show_view(20.0F, 10.0F, forms_kind::G3D, "PLAIN");
    EXPECT_EQ(registry.getEntry(view_), nullptr);
    // The view that was refused an entry has not disturbed the one already there: the same pointer
    // comes back.
    EXPECT_EQ(registry.getEntry(module_view), entry);
    registry.viewEvent(module_view, 0);
    EXPECT_EQ(entry->currentState(), nullptr) << "kind 0 is dropped";
}

TEST_F(ViewRegistryTest, MiddleDragsAndTheWheelGoThroughTheViewState) {
    V3_ViewEntry* entry = registry.getEntry(view_);
    V3_View* view = entry->view();
    view->mapView();
    // Rotate: below four pixels nothing, then 18 degrees for 40 pixels.
    send(view_event::PRESS, 200, 200, view_button::MIDDLE);
    EXPECT_EQ(entry->currentState(), entry->viewState());
    EXPECT_EQ(entry->viewState()->state(), view_state::ROTATE);
    // Two pixels lie under the threshold of four, so the bearing is still the one the view began
    // with.
    send(view_event::DRAG, 202, 200);
    EXPECT_NEAR(view->bearing(), 135.0, 1e-3);
    // The distance counts from the press at 200 and not from the small drag at 202: 40 pixels at
    // 0.45 degrees each make 18, and 135 becomes 153. Counted from 202 it would be 152.1.
    send(view_event::DRAG, 240, 200);
    EXPECT_NEAR(view->bearing(), 153.0, 1e-3);
    send(view_event::RELEASE, 240, 200);
    EXPECT_EQ(entry->active(), 0);
    // One wheel step away zooms out once.
    send(view_event::WHEEL_OUT);
    // The factor 1.5 stands for a single step; a step carried out twice would give 2.25.
    EXPECT_NEAR(view->radius(), kRadius * 1.5, 1e-2);
    // In Zoomrect mode a band scales by its larger side.
    view->setRadius(kRadius);
    view->setMouseMode(mouse_mode::ZOOMRECT);
    send(view_event::PRESS, 150, 175, view_button::MIDDLE);
    // The band runs from 150 to 250 across and from 175 to 225 down, so it is 100 by 50 pixels and
    // the width is the side that counts.
    send(view_event::DRAG, 250, 225);
    send(view_event::RELEASE, 250, 225);
    EXPECT_NEAR(view->radius(), 515.388, 1e-2);
    // Kinds 6 and 7 do nothing; Escape ends a running drag.
    send(6);
    send(7);
    view->setMouseMode(mouse_mode::ZOOM);
    send(view_event::PRESS, 200, 300, view_button::MIDDLE);
    send(view_event::KEY, 200, 300, kViewEscapeKey);
    // No release has come at this point, so it is Escape itself that takes the state away and puts
    // the cursor back.
    EXPECT_EQ(entry->currentState(), nullptr);
    EXPECT_EQ(view->cursorStyle(), cursor_style::NORMAL);
}

TEST_F(ViewRegistryTest, PressesGoToTheFirstSubscriberThatAcceptsAndOnePopRemovesAState) {
    V3_ViewEntry* entry = registry.getEntry(view_);
    entry->view()->mapView();
    // The refusing state is subscribed first, so the press has to pass it before it reaches the
    // other one.
    CountingState refuser(false), taker(true);
    registry.pushEventState(&refuser);
    registry.pushEventState(&taker);
    // A second subscription of the same state makes a second entry in the list, which the single
    // pop further down has to take out as well.
    registry.pushEventState(&taker);
    EXPECT_EQ(registry.subscribers().size(), 3U);
    send(view_event::PRESS, 200, 200, view_button::LEFT);
    EXPECT_EQ(entry->currentState(), &taker);
    EXPECT_EQ(refuser.asked, 1);
    EXPECT_EQ(taker.starts, 1);
    // The drag and the release both reach handle, which makes the count of two; the release
    // returns 0 and so ends the drag.
    send(view_event::DRAG, 210, 200);
    send(view_event::RELEASE, 210, 200);
    EXPECT_EQ(taker.handled, 2);
    EXPECT_EQ(entry->active(), 0);
    ::testing::internal::CaptureStderr();
    registry.printSubscribers();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "LIST OF EVENT SUBSCRIBERS\n  eventstate REFUSER\n  eventstate TAKER\n  eventstate TAKER\n");
    registry.popEventState(&taker);
    // Both entries of the popped state are gone after one call, and the other subscriber stays
    // where it was.
    EXPECT_EQ(registry.subscribers(), (std::vector<V3_EventState*>{&refuser}));
    // With nobody accepting, a left press goes to the inmode state.
    registry.popEventState(&refuser);
    send(view_event::PRESS, 200, 200, view_button::LEFT);
    EXPECT_EQ(entry->currentState(), static_cast<V3_EventState*>(entry->inmodeState()));
}

TEST_F(ViewRegistryTest, ADestroyedCanvasIsMappedAnewAndDeletingTheCurrentViewMovesOn) {
    V3_ViewEntry* entry = registry.getEntry(view_);
    V3_View* view = entry->view();
    view->mapView();
    ASSERT_NE(view->window(), 0);
    send(view_event::DESTROYED);
    // A window of 0 marks the canvas as gone while the view itself and its entry stay, so mapping
    // can give it a window again.
    EXPECT_EQ(view->window(), 0);
    registry.mapView(view_);
    EXPECT_EQ(view->window(), view_number());

    const int32_t first = view_;
    show_view(20.0F, 10.0F, forms_kind::GM3D, "SECOND");
    const int32_t second = view_;
    ASSERT_NE(registry.getEntry(second), nullptr);
    ASSERT_NE(registry.getEntry(first), nullptr);
    // Looking the second view up once more makes it current, so the deletion that follows is that
    // of the current view.
    registry.getEntry(second);
    registry.deleteView(second);
    EXPECT_EQ(registry.views().size(), 1U);
    // One entry is left, the first view's, and it has become current without being asked for.
    EXPECT_EQ(registry.currentView()->gadget(), std::min(first, second));
    registry.deleteView(first);
    EXPECT_EQ(registry.currentEntry(), nullptr);
    registry.deleteView(first);
    EXPECT_TRUE(registry.views().empty()) << "deleting never makes an entry";
}

}  // namespace
}  // namespace krv::testing
