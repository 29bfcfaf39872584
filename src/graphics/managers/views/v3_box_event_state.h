#pragma once
// The event states a mode manager selects through: the box state takes a
// press on empty space or on a model segment and turns it into a click, a
// fence dragged with the first button, or one dragged with the second that
// ends in its popup; the selection state takes a press on a model segment
// and turns it into a pick, for the context menu with the second button.
// Implemented in v3_box_event_state.cpp.
#include <array>
#include <cstdint>
#include <string>

#include "graphics/managers/views/v3_event_state.h"

namespace krv {

class GFX_GraphicsManager;

namespace box_state {
enum : int32_t { IDLE = 0, FIRST_DOWN = 1, SECOND_DOWN = 2, FIRST_FENCE = 3, SECOND_FENCE = 4 };
}

class V3_BoxEventState : public V3_EventState {
public:
    explicit V3_BoxEventState(GFX_GraphicsManager* manager) : manager_(manager) {}
    int32_t start(V3_View* view, const V3_Event& event) override;
    int32_t popupStart(V3_View* view, const V3_Event& event) override;
    int32_t activate(V3_View* /*view*/) override { return state_ = box_state::IDLE; }
    int32_t handle(V3_View* view, const V3_Event& event) override;
    bool accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) override;
    void reset() override { state_ = box_state::IDLE; }
    std::string name() override { return "BOX"; }
    int32_t state() const { return state_; }

private:
    int32_t handleFirstDown(V3_View* view, const V3_Event& event);
    int32_t handleSecondDown(V3_View* view, const V3_Event& event);
    // The fence's events in the given fence state; the new state.
    int32_t handleFence(V3_View* view, const V3_Event& event, int32_t state);
    // A first-button click: the element picked, or the selection cleared.
    int32_t click(V3_View* view, const V3_Event& event);

    int32_t state_ = box_state::IDLE;
    GFX_GraphicsManager* manager_;
    // The press was on a model segment.
    bool hit_ = false;
};

class V3_SelectionEventState : public V3_EventState {
public:
    explicit V3_SelectionEventState(GFX_GraphicsManager* manager) : manager_(manager) {}
    int32_t start(V3_View* view, const V3_Event& event) override;
    int32_t popupStart(V3_View* view, const V3_Event& event) override;
    int32_t activate(V3_View* /*view*/) override { return state_ = 0; }
    int32_t handle(V3_View* view, const V3_Event& event) override;
    bool accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) override;
    void reset() override { state_ = 0; }
    std::string name() override { return "SELECTION"; }
    int32_t state() const { return state_; }

private:
    int32_t state_ = 0;
    GFX_GraphicsManager* manager_;
};

}  // namespace krv
