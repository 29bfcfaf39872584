#pragma once
// The event state that lets the select cube take a press on one of its
// arrows: the face follows the pointer until it is dropped, Escape puts the
// box back, and a second-button drop ends in the cube's popup.
// Implemented in v3_cube_event_state.cpp.
#include <array>
#include <cstdint>
#include <string>

#include "graphics/managers/views/v3_event_state.h"

namespace krv {

class GFX_SelectCube;

class V3_CubeEventState : public V3_EventState {
public:
    explicit V3_CubeEventState(GFX_SelectCube* cube) : cube_(cube) {}
    int32_t start(V3_View* /*view*/, const V3_Event& /*event*/) override { return state_ = 1; }
    int32_t popupStart(V3_View* /*view*/, const V3_Event& /*event*/) override { return state_ = 2; }
    int32_t activate(V3_View* /*view*/) override { return state_ = 0; }
    int32_t handle(V3_View* view, const V3_Event& event) override;
    bool accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) override;
    void reset() override { state_ = 0; }
    std::string name() override { return "CUBE"; }
    int32_t state() const { return state_; }

private:
    int32_t state_ = 0;
    GFX_SelectCube* cube_;
};

}  // namespace krv
