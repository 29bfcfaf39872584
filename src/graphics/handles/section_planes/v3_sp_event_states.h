#pragma once
// The section-plane mode's two event states: dragging a plane's handle,
// with the keys that switch orthogonal steps, and picking the points of a
// stepped plane until Escape ends the dialogue.
// Implemented in v3_sp_event_states.cpp.
#include <cstdint>
#include <string>

#include "graphics/managers/views/v3_handle_event_state.h"

namespace krv {

class GFX_SP_GraphicsManager;

class V3_SP_HandleEventState final : public V3_HandleEventState {
public:
    explicit V3_SP_HandleEventState(GFX_SP_GraphicsManager* manager);
    ~V3_SP_HandleEventState() override;
    std::string name() override { return "SECTION PLANE MODIFICATION HANDLE"; }
    int32_t pressed(V3_View* view, const V3_Event& event) override;
    int32_t dragging(V3_View* view, const V3_Event& event) override;

private:
    GFX_SP_GraphicsManager* sp_;
};

namespace sp_create_state {
enum : int32_t { IDLE = 0, PICKING = 1, RIGHT_PRESSED = 2 };
}

class V3_SP_CreateEventState final : public V3_EventState {
public:
    explicit V3_SP_CreateEventState(GFX_SP_GraphicsManager* manager) : manager_(manager) {}
    ~V3_SP_CreateEventState() override;
    int32_t start(V3_View* view, const V3_Event& event) override;
    int32_t popupStart(V3_View* view, const V3_Event& event) override;
    int32_t activate(V3_View* view) override;
    int32_t handle(V3_View* view, const V3_Event& event) override;
    bool accepts(V3_View* /*view*/, const V3_Event& /*event*/, const std::array<int32_t, 2>& /*picked*/) override {
        return true;
    }
    void reset() override { state_ = sp_create_state::IDLE; }
    std::string name() override { return "CREATE SP"; }
    int32_t state() const { return state_; }

private:
    int32_t createEvent(V3_View* view, const V3_Event& event);
    int32_t cancelEvent(V3_View* view, const V3_Event& event);

    int32_t state_ = sp_create_state::IDLE;
    GFX_SP_GraphicsManager* manager_;
};

}  // namespace krv
