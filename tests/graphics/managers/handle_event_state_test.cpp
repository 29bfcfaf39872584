// The handle event state's machine against a manager that logs the calls it
// gets: which events start, carry on, re-anchor and end a drag, which keys
// nudge or switch the feature snapping, and after which the cursor follows.
#include <gtest/gtest.h>

#include <string>

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_managers.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/views/v3_handle_event_state.h"

namespace krv::testing {
namespace {

class LoggingManager : public GFX_GraphicsManager {
public:
    void initialise() override {}
    void reset() override {}
    void clearEventHandlers() override {}
    GFX_FrameOfRef* createFrameOfRef() override { return nullptr; }
    bool pickHandle(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) override { return true; }
    bool StartDragHandle(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) override { return log("start"), true; }
    void StopDragHandle() override { log("stop"); }
    void dragPickAndMove(int32_t x, int32_t y, V3_View* /*view*/) override {
        log("move");
        setPressPosition(x, y);
    }
    void nudgeMove(double d, V3_View* /*view*/) override { log(d > 0 ? "nudge+" : "nudge-"); }
    void fineNudgeMove(double d, V3_View* /*view*/) override { log(d > 0 ? "fine+" : "fine-"); }
    void SetFeatureMove(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) override { log("feature"); }
    void featurePopup(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) override { log("popup"); }
    void quitHandleEvent() override { log("quit"); }
    void updateCursor(V3_View* /*view*/) override { log("cursor"); }
    void log(const std::string& call) { calls += (calls.empty() ? "" : " ") + call; }
    std::string calls;
};

constexpr int32_t kLeft = view_button::LEFT;

V3_Event drag_event(int32_t x, int32_t modifiers = 0) { return {x, 100, view_event::DRAG, modifiers, kLeft}; }
V3_Event release_event(int32_t x, int32_t kind = view_event::RELEASE) { return {x, 100, kind, 0, kLeft}; }
V3_Event key_event(int32_t code) { return {0, 0, view_event::KEY, 0, code}; }

class HandleEventStateTest : public ::testing::Test {
protected:
    void SetUp() override { GFX_FeatureManager::instance().setHighlight(false); }
    void TearDown() override { GFX_FeatureManager::instance().setHighlight(false); }
    // The state after each event, then the calls.
    std::string run(std::initializer_list<V3_Event> events) {
        std::string states = std::to_string(state.start(nullptr, {100, 100, view_event::PRESS, 0, kLeft}));
        for (const V3_Event& e : events) states += " " + std::to_string(state.handle(nullptr, e));
        return states + " | " + manager.calls;
    }
    LoggingManager manager;
    V3_HandleEventState state{&manager};
};

TEST_F(HandleEventStateTest, EventSequencesDriveTheDragAndEndIt) {
    const struct {
        const char* what;
        std::initializer_list<V3_Event> events;
        std::string expected;
    } cases[] = {
        // No motion: back to idle, nothing started.
        {"click", {release_event(100)}, "1 0 | cursor cursor"},
        {"drag", {drag_event(110), drag_event(120), release_event(120)}, "1 2 2 0 | cursor start cursor move cursor stop cursor"},
        // A held modifier re-anchors the press: no drag step reaches the manager.
        {"modifier", {drag_event(110), drag_event(115, 1), drag_event(118, 1)}, "1 2 2 2 | cursor start cursor cursor cursor"},
        // F switches to feature snapping and back, the drag going on; in
        // state 3 the cursor is left alone.
        {"F", {drag_event(110), key_event(handle_key::F), key_event(handle_key::F), drag_event(120)},
         "1 2 3 2 2 | cursor start cursor feature cursor feature move cursor"},
        // Keypad plus nudges again in state 7; a click's release there is
        // not the end.
        {"nudges", {drag_event(110), key_event(handle_key::KEYPAD_PLUS), key_event(handle_key::KEYPAD_PLUS), key_event(handle_key::UP),
                    release_event(110, view_event::CLICK_RELEASE), release_event(110)},
         "1 2 7 7 7 7 0 | cursor start cursor nudge+ cursor nudge+ fine+ stop"},
        {"escape", {drag_event(110), key_event(handle_key::ESCAPE)}, "1 2 0 | cursor start cursor quit cursor"},
    };
    for (const auto& c : cases) {
        LoggingManager fresh;
        V3_HandleEventState machine(&fresh);
        std::string states = std::to_string(machine.start(nullptr, {100, 100, view_event::PRESS, 0, kLeft}));
        for (const V3_Event& e : c.events) states += " " + std::to_string(machine.handle(nullptr, e));
        EXPECT_EQ(states + " | " + fresh.calls, c.expected) << c.what;
    }
}

// With feature highlighting on, the first motion goes to the snapping drag.
TEST_F(HandleEventStateTest, HighlightedFeaturesMakeTheDragSnap) {
    GFX_FeatureManager::instance().setHighlight(true);
    EXPECT_EQ(run({drag_event(110), drag_event(120)}), "1 3 3 | cursor start cursor move");
    EXPECT_EQ(state.name(), "HANDLE");
    EXPECT_EQ(state.activate(nullptr), handle_state::ACTIVATED);
}

// H before the drag only flips the handle-only flag, restored when the
// press ends.
TEST_F(HandleEventStateTest, HBeforeADragIsUndoneByTheRelease) {
    manager.setHandleOnly(false);
    state.start(nullptr, {100, 100, view_event::PRESS, 0, kLeft});
    state.handle(nullptr, key_event(handle_key::H));
    EXPECT_TRUE(manager.handleOnly());
    EXPECT_EQ(state.handle(nullptr, release_event(100)), 0);
    EXPECT_FALSE(manager.handleOnly());
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// The pipe-editing states keep the base's drag but not its H: F from the
// right-button snapping drag goes back to the plain one, as in the base.
TEST(PipeHandleStates, TheyKeepTheDragAndTradeHForTheirOwnKeys) {
    GFX_FeatureManager::instance().setHighlight(true);
    GFX_PCM_GraphicsManager component;
    component.setHandleOnly(false);
    V3_PCM_HandleEventState pcm(&component);
    EXPECT_EQ(pcm.name(), "PIPE COMPONENT MODIFICATION HANDLE");
    EXPECT_EQ(pcm.popupStart(nullptr, {100, 100, view_event::PRESS, 0, view_button::RIGHT}), 4);
    EXPECT_EQ(pcm.handle(nullptr, {110, 100, view_event::DRAG, 0, view_button::RIGHT}), 6);
    EXPECT_EQ(pcm.handle(nullptr, key_event(handle_key::F)), 5);
    EXPECT_EQ(pcm.handle(nullptr, key_event(handle_key::H)), 5);
    EXPECT_FALSE(component.handleOnly()) << "no H in the component states";
    GFX_FeatureManager::instance().setHighlight(false);

    GFX_QP_GraphicsManager routing;
    V3_QP_HandleEventState qp(&routing);
    EXPECT_EQ(qp.name(), "QUICK ROUTING HANDLE");
    EXPECT_FALSE(qp.accepts(nullptr, {100, 100, view_event::PRESS, 0, view_button::LEFT}, {0, 0}))
        << "the route's own pick";
    qp.start(nullptr, {100, 100, view_event::PRESS, 0, view_button::LEFT});
    EXPECT_EQ(qp.handle(nullptr, release_event(100)), 0);
}

}  // namespace
}  // namespace krv::testing
